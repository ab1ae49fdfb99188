#pragma once
// The member tables of the `reflection` module: what kind of value a type is, the members of each
// record type with their default values (Type_s / Member_s), making objects of a type, element and key
// types of collections, and the attribute look-ups over the data attributes the tables carry.
//
// A type is seen through its run-time value operations (`const ValueOps*`, Ptr<T> for a class record).
#include <cstdint>
#include <memory>
#include <optional>
#include <typeinfo>
#include <vector>

#include "core/array.h"
#include "core/data_attributes.h"
#include "core/dictionary.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/value_ops.h"
#include "model/reflection_values.h"
#include "model/type_info.h"

namespace StoneFinchGames::TheGame::reflection {

using CommonLib::Dictionary;
using CommonLib::MemberAttributes;

// ---- value kinds ----------------------------------------------------------------------------------------

// The roots of all objects, of value types and of enumerations. The walkers never hold a value of
// such a root type, so this is false for every type they see; it exists for the rules that name it.
bool is_root_type(const ValueOps* type);
// Numbers, booleans, characters, the text type and enumerations.
bool is_primitive(const ValueOps* type);
// A class record (held by reference): not the text type, not a collection, not a value type.
bool is_class(const ValueOps* type);
// A value record: a value type that is neither primitive nor an enumeration.
bool is_struct(const ValueOps* type);
bool is_record(const ValueOps* type);
// Has a count: lists, arrays, dictionaries and keyed pair lists (DicoList).
bool is_collection(const ValueOps* type);
// Indexed elements: arrays and growable lists.
bool is_list(const ValueOps* type);
// Keyed entries.
bool is_dictionary(const ValueOps* type);
// The object's run-time type; an absent object raises NullReferenceException.
bool is_list(const Value& object);
bool is_dictionary(const Value& object);

// ---- member tables --------------------------------------------------------------------------------------

// Per-member counter shared by every copy of one member.
struct MemberDynamicInfo {
    int32_t count = 0;  // plain integer, no synchronisation
};

// One member of a table: its descriptor, its value in a fresh object of the table's type, and its
// shared dynamic counter. The empty member (no descriptor) is what lookups give when nothing is found.
struct Member_s {
    const MemberView* memberInfo = nullptr;
    Value defaultValue;
    Ptr<MemberDynamicInfo> dynamicInfo;

    const MemberView* AttributeProvider() const { return memberInfo; }
    const std::type_info* DeclaringType() const { return memberInfo ? memberInfo->declaring : nullptr; }
    // The operations of the member's type; null for the empty member.
    const ValueOps* Type() const { return memberInfo ? memberInfo->ops() : nullptr; }
    // "" for the empty member.
    String Name() const { return String(memberInfo ? memberInfo->name : ""); }
    String ToString() const { return Name(); }
    int32_t Tag() const { return memberInfo ? memberInfo->tag : 0; }
    // The member's TagAttribute (absent for the empty member).
    std::optional<CommonLib::TagAttribute> GetTagAttribute() const;
    // The TagAttribute display name unless it is absent or white space, else Name().
    String DisplayName() const;
    bool IsNull() const { return memberInfo == nullptr; }
    bool IsList() const;
    // The name of the member's CustomGUIAttribute, or null.
    String CustomGUIName() const;
    const Value& DefaultValue() const { return defaultValue; }

    // The member's value in a present record of the table's type (or a type derived from it).
    Value get_value(const Value& object) const;
    template <class T>
    T get_value(const Value& object) const {
        return get_value(object).template as<T>();
    }
    // Stores the value (a value record is changed in `object` only). An array member given a list of
    // another type receives a new array of its own element type holding the elements.
    void set_value(Value& object, const Value& value) const;

    // All attributes of type A on the member (at most one per type here).
    template <class A>
    Array<A> get_attribute_array() const;

    void increment_dynamic_count() const;
    int32_t get_dynamic_count() const;

    // Whether the value equals the member's default value, by the rules of the member tables.
    bool is_default_value(const Value& value) const;
};

// The member table of one exact type.
struct Type_s {
    const ValueOps* type = nullptr;
    std::vector<Member_s> memberArray;      // base members first (topmost base down), then the type's own
    std::vector<Member_s> yamlMemberArray;  // the members whose TagAttribute has yaml set
    // Member names (a later member hides an earlier one), then previous names not already taken.
    Dictionary<String, Member_s> memberByName;

    // The member of that name or previous name, or the empty member.
    Member_s get_member_by_name(const String& name) const;
};

// The shared empty member array.
const std::vector<Member_s>& emptyMemberArray();

// The table of a type, built on first use and kept. Building fails (and stores nothing) when no
// default object of the type can be made. Safe under concurrent first use.
const Type_s& get_cached_type(const ValueOps* type);
// The yaml members or all members of the object's run-time type; the empty array for an absent object.
const std::vector<Member_s>& get_member_array(const Value& object, bool yaml);
const std::vector<Member_s>& get_member_array(const ValueOps* type, bool yaml);
// The member of that name (or previous name) in the table, as a Member_s; the empty member when none.
// (`get_member_by_name` of reflection_values gives the same member as its bare descriptor.)
Member_s find_member(const Value& object, const String& name);
Member_s find_member(const ValueOps* type, const String& name);
// The member with that field number in the object's run-time table. Rule: the last such member in table
// order, so a derived type's own member wins over a base member with the same number; the empty
// member when none has it or the object is absent.
Member_s get_member_by_tag(const Value& object, int32_t tag);
// Does nothing.
void editor_initialize(const Value& object);
// False for an absent object or one whose run-time type is not exactly `type`; else whether every member
// of the type's table holds its default value.
bool is_default_value(const Value& object, const ValueOps* type);

// ---- instantiation and collections ----------------------------------------------------------------------

// A new object of the type: "" for the text type; an abstract class becomes its first instantiable
// derived class (IndexOutOfRangeException when there is none); a list type gives an empty list (an
// array of length 0); else the parameterless construction. With a template, each member of the
// template's table whose name and exact type match a member of the type's table is given to the new
// object unchanged (not copied).
Value create_instance(const ValueOps* type, const Value& template_object = Value());
template <class T>
T create_instance() {
    return create_instance(CommonLib::value_ops<T>()).template as<T>();
}

// An array's or list's element type, a dictionary's value type, a DicoList's KeyValue_s pair type;
// InvalidOperationException for any other type. The object form gives null for an absent object.
const ValueOps* get_collection_element_type(const ValueOps* type);
const ValueOps* get_collection_element_type(const Value& object);
// A dictionary's key type, else null.
const ValueOps* get_collection_element_key_type(const ValueOps* type);
// Whether a value of a can be used where b is expected: the same type, or a class record deriving from
// b. False when b is null.
bool can_be_cast_to(const ValueOps* a, const ValueOps* b);

// "null" for an absent object; the object's Name when it offers one (INamed); else the display name of
// its run-time type (a registered type's DisplayName / Tag attribute names count).
String get_display_name(const Value& object);

// Deep equality over the member tables (yaml clear): absent values, empty texts and empty lists equal
// one another; lists element by element; records member by member; other values by their own equality.
bool deep_equals_values(const Value& a, const Value& b);

// ---- attributes -----------------------------------------------------------------------------------------

// Attribute sources: a member descriptor (its table attributes; TagAttribute from the descriptor) or a
// registered type (DisplayNameAttribute, TagAttribute display name). Members carry only their own
// attributes, so the inherit flag changes nothing for them; a type's attributes are its own.
template <class A>
std::optional<A> get_custom_attribute(const MemberView* source, bool inherit = true);
template <class A>
std::optional<A> get_custom_attribute(const TypeInfo* source, bool inherit = true);

template <class A, class Source>
bool try_get_attribute(const Source& source, A& attribute, bool inherit = true, A fallback = A()) {
    std::optional<A> found = get_custom_attribute<A>(source, inherit);
    attribute = found ? *found : fallback;
    return found.has_value();
}
template <class A, class Source>
bool has_attribute(const Source& source, bool inherit = true) {
    return get_custom_attribute<A>(source, inherit).has_value();
}

// ---- definitions ----------------------------------------------------------------------------------------

template <class A>
std::optional<A> get_custom_attribute(const MemberView* source, bool) {
    if (!source) return std::nullopt;
    if constexpr (std::is_same_v<A, CommonLib::TagAttribute>) {
        const char* display = source->attributes ? source->attributes->display_name : nullptr;
        return CommonLib::TagAttribute(source->tag, display, (source->flags & CommonLib::member_yaml) != 0,
                                       (source->flags & CommonLib::member_hidden) != 0);
    } else {
        if (!source->attributes) return std::nullopt;
        const A* a = source->attributes->template find<A>();
        return a ? std::optional<A>(*a) : std::nullopt;
    }
}

template <class A>
std::optional<A> get_custom_attribute(const TypeInfo* source, bool) {
    if (!source) return std::nullopt;
    if constexpr (std::is_same_v<A, CommonLib::DisplayNameAttribute>) {
        if (source->display_name.IsNull()) return std::nullopt;
        return CommonLib::DisplayNameAttribute(source->display_name.c_str());
    } else if constexpr (std::is_same_v<A, CommonLib::TagAttribute>) {
        // A record subtype's tag is the number under which its base carries it.
        std::optional<int32_t> tag;
        if (const TypeInfo* base = source->base())
            for (const auto& [number, subtype] : base->subtypes())
                if (subtype == source) tag = number;
        if (!tag && source->tag_display_name.IsNull()) return std::nullopt;
        return CommonLib::TagAttribute(tag.value_or(0),
                                       source->tag_display_name.IsNull() ? nullptr : source->tag_display_name.c_str());
    } else {
        return std::nullopt;
    }
}

template <class A>
Array<A> Member_s::get_attribute_array() const {
    std::optional<A> a = get_custom_attribute<A>(memberInfo, true);
    Array<A> out = Array<A>::New(a ? 1 : 0);
    if (a) out[0] = *a;
    return out;
}

}  // namespace StoneFinchGames::TheGame::reflection

#pragma once
// The run-time side of the `reflection` module: values of any record, list or primitive type seen
// through the member tables, collection editing, the search for child objects and value paths
// ("items.1.name": member names on records, decimal indices on lists).
#include <any>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "core/array.h"
#include "core/core_records.h"  // the tables of the core value types, seen alike by every walker
#include "core/exceptions.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/value_ops.h"

namespace StoneFinchGames::TheGame::reflection {

using CommonLib::Array;
using CommonLib::List;
using CommonLib::MemberView;
using CommonLib::Ptr;
using CommonLib::RecordView;
using CommonLib::String;
using CommonLib::ValueKind;
using CommonLib::ValueOps;

// A value of any type the member tables know, or absent. A present class record is always held as its
// exact run-time type, so its member table is the runtime type's. Lists and class records are shared
// references (editing one through a Value edits the object); a value record is a copy.
struct Value {
    std::any value;
    const ValueOps* ops = nullptr;  // null exactly when the value is absent

    Value() = default;
    // Wraps a held value; an absent reference (null Ptr, Array, List or String) gives an absent Value.
    Value(std::any v, const ValueOps* type);

    template <class T>
    static Value of(const T& v) {
        return Value(std::any(v), CommonLib::value_ops<T>());
    }

    bool IsNull() const { return ops == nullptr; }
    ValueKind kind() const { return ops ? ops->kind : ValueKind::Other; }
    bool is_record() const { return kind() == ValueKind::ClassRecord || kind() == ValueKind::StructRecord; }
    bool is_list() const { return kind() == ValueKind::List; }
    // The member table of the runtime type (null for values that are not records).
    const RecordView* view() const { return is_record() ? ops->view() : nullptr; }
    // The referenced object (class records, lists, texts), null for values held by copy.
    const void* identity() const;

    // The value as T: a class record as Ptr<T> of the runtime type or one of its bases (null when it is
    // neither), anything else by exact type; T{} for an absent value. InvalidCastException otherwise.
    template <class T>
    T as() const {
        if (IsNull()) return T{};
        if (ops->type == &typeid(T) || *ops->type == typeid(T)) return std::any_cast<T>(value);
        if constexpr (CommonLib::is_ptr_v<T>) {
            std::any out;
            if (ops->upcast && ops->upcast(value, typeid(typename T::element_type), out))
                return std::any_cast<T>(out);
            return T{};
        }
        throw CommonLib::InvalidCastException("Unable to cast a value to the requested type.");
    }
};

// One step of a value path and the value it reaches.
struct IdValuePair_s {
    String id;
    Value value;
};

// ---- member tables --------------------------------------------------------------------------------------

// The members of the value's runtime type (empty for an absent value or a value that is not a record).
const std::vector<MemberView>& get_member_array(const Value& object);
// The member of that name (a later member of the same name hides an earlier one), else the member that
// lists it among its previous names (YamlPreviousNameAttribute), or null.
const MemberView* get_member_by_name(const Value& object, const String& name);
const MemberView* get_member_by_name(const ValueOps* type, const String& name);
// The member's value in a present record.
Value get_member_value(const MemberView& member, Value& object);
// Stores the value into the member of a present record (a value record is changed in `object` only).
// An absent value stores the type's absent value; a class record is stored as the member's record
// type; an array member given another kind of list receives a new array holding its elements.
void set_member_value(const MemberView& member, Value& object, const Value& value);

// ---- names and texts ------------------------------------------------------------------------------------

// The type's name without namespace or enclosing types ("Int32", "FixVec2", "E").
String get_plain_type_name(const ValueOps* type);
// The display name of a type: a List<T> as "<T>", an array as "T[]", else the plain name.
String get_display_name(const ValueOps* type);
// The value's own text: invariant numbers, "True"/"False", the text itself, the enumerator's name, the
// type's own text form, else the type's full name. An absent value gives "null".
String value_to_text(const Value& value);

// ---- collections ----------------------------------------------------------------------------------------

// The count of a list or dictionary (0 for anything else or an absent value).
int32_t get_collection_count(const Value& value);
// A list of the list type made with the one argument n: an array of length n, an empty list with room for n.
Value create_list_instance(const ValueOps* list_type, int32_t n);
// A new list of the list type holding the source's elements in order.
Value create_list(const ValueOps* list_type, const Value& source);
// A negative index counts from the end: index + count + 1 (−1 appends). An array gives a new array (an
// index beyond the count raises IndexOutOfRangeException); a list is made when absent and edited in place.
Value insert_element(const Value& list, const ValueOps* list_type, int32_t index, const Value& value);
// A negative index becomes index + count. An array gives a new array without the element; a list loses
// it in place.
Value remove_element(const Value& list, const ValueOps* list_type, int32_t index);

template <class L, class E>
L insert_element(const L& list, int32_t index, const E& value) {
    return insert_element(Value::of(list), CommonLib::value_ops<L>(), index, Value::of(value))
        .template as<L>();
}
template <class L>
L remove_element(const L& list, int32_t index) {
    return remove_element(Value::of(list), CommonLib::value_ops<L>(), index).template as<L>();
}

// Every object found under the object (itself included) whose type is `type` or derives from it, in
// visiting order: lists by element, records by member in table order, searching below a match too.
std::vector<std::any> find_children(const Value& object, const std::type_info& type);

// get_child_array: T a class record gives Array<Ptr<T>>, a value record Array<T>.
template <class T>
auto get_child_array(const Value& object) {
    using Item = std::conditional_t<CommonLib::RecordTraits<T>::is_value_type, T, Ptr<T>>;
    const std::vector<std::any> found = find_children(object, typeid(T));
    Array<Item> out = Array<Item>::New(static_cast<int32_t>(found.size()));
    for (size_t i = 0; i < found.size(); ++i) out[static_cast<int32_t>(i)] = std::any_cast<Item>(found[i]);
    return out;
}

// ---- value paths ----------------------------------------------------------------------------------------

// An empty or white-space step: the object; on a list, the element at the step's index clamped into
// the list (absent for an empty list; a step that is not a number raises FormatException); on a record,
// the member's value (absent for an unknown name).
Value get_value_at_id(const Value& object, const String& step);
Value get_value_at_path(const Value& object, const String& path);
// One step on an object and its static type; both are updated (see the module notes in the .cpp).
void get_object_and_type_at_id(Value& object, const ValueOps*& type, const String& step);
const ValueOps* get_type_at_path(const Value& object, const ValueOps* type, const String& path);
// Writes the value at the step and returns the object (absent for an absent object or an unknown
// member). A list index at or beyond the count writes nothing and logs under "Reflection".
Value set_value_at_id(const Value& object, const String& step, const Value& value);
// Writes the value at the path and returns the root (the value itself for an empty path). Every object
// along the path is written back into its parent, so paths through value records take effect.
Value set_value_at_path(const Value& root, const String& path, const Value& value);
// The path from the root to the target object (same object), with the suffix appended; absent when
// the target is not found.
String find_object_and_get_value_path(const Value& root, const Value& target,
                                      const String& suffix = String(""));
String append_value_path(const String& a, const String& b);
String get_value_path(const List<String>& steps, int32_t count_adjustment = 0);
String get_value_path(const List<IdValuePair_s>& steps, int32_t count_adjustment = 0);
Array<IdValuePair_s> get_id_value_pair_array(const Value& object, const String& path);

}  // namespace StoneFinchGames::TheGame::reflection

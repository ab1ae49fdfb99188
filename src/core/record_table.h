#pragma once
// The member table of a record type: one description per type, written once next to the type, from
// which the binary record format, reflection, deep copy, deep equality, the settings file and text
// dumps are all derived. The table is compile-time data; engines expand it into straight-line code.
//
// A record type declares its table by specialising RecordTraits (deriving from RecordDefaults for the
// facts it does not need to state):
//
//   template <> struct RecordTraits<FixVec2> : RecordDefaults {
//       static constexpr const char* full_name = "StoneFinchGames.CommonLib.FixVec2";
//       static constexpr auto members = std::make_tuple(
//           field(1, "x", &FixVec2::x),
//           field(2, "y", &FixVec2::y));
//   };
//
// Members are listed in copy/equality order: properties before fields, each group in declaration order.
// Base members are not repeated: a derived type names its base and lists only its own members. The
// binary writer orders members by field number by itself.
//
// Type facts, all optional except full_name and members:
//   using base = Base;                      // the record base class, or void
//   static constexpr bool is_value_type;    // a struct, held by value (classes are held by Ptr)
//   static constexpr bool is_abstract;      // no instance of the type itself is ever made
//   static constexpr auto subtypes = std::make_tuple(subtype<Sub>(tag), ...);  // direct subtypes
//   static constexpr int32_t copy_index;    // copy/equality registration index, -1 for none
//   using type_arguments = std::tuple<A, B>; // a generic instance: full_name is its definition ("Name`2")
//   static Ptr<T> create();                 // factory when the parameterless constructor is not enough
//   static constexpr auto public_fields = std::make_tuple(field(0, "name", &T::name), ...);
//                                           // every public per-object field, tagged or not, in
//                                           // declaration order (the settings file walks these); the
//                                           // default is the tagged members that are fields
//   static constexpr const char* display_name;  // the type's DisplayNameAttribute name
//   static constexpr const char* tag_display_name;  // the display name of the type's own TagAttribute
//
// A member's attributes besides TagAttribute (previous names, custom editor view, tooltips, ...) are
// attached to its descriptor with `.with(MemberAttributes{...})`; see core/data_attributes.h.
#include <any>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "core/array.h"
#include "core/data_attributes.h"
#include "core/ptr.h"

namespace StoneFinchGames::CommonLib {

// Flags of a member, as the serializer, copy, equality, reflection and text writers need them.
enum MemberFlags : uint32_t {
    member_none = 0,
    member_yaml = 1u << 0,     // part of the settings/text member list (TagAttribute yaml)
    member_hidden = 1u << 1,   // hidden from editors (TagAttribute hidden)
    member_no_copy = 1u << 2,  // skipped by the copy and equality engines
};
inline constexpr uint32_t member_default = member_yaml;

// A member stored in a field of the owner.
template <class Owner, class T>
struct FieldDesc {
    using owner_type = Owner;
    using value_type = T;
    static constexpr bool is_property = false;

    int32_t tag;
    const char* name;
    T Owner::*ptr;
    uint32_t flags;
    MemberAttributes attributes{};  // the member's attributes besides its TagAttribute

    // The same member with these attributes (see core/data_attributes.h).
    constexpr FieldDesc with(const MemberAttributes& a) const {
        FieldDesc d = *this;
        d.attributes = a;
        return d;
    }

    constexpr T& ref(Owner& o) const { return o.*ptr; }
    constexpr const T& get(const Owner& o) const { return o.*ptr; }
    void set(Owner& o, T v) const { o.*ptr = std::move(v); }
};

// A member reached through a getter and a setter (a property). `storage` optionally names the field
// behind the property, for engines that copy or compare the stored value without running the setter.
template <class Owner, class T, class Getter, class Setter, class Storage = std::nullptr_t>
struct PropertyDesc {
    using owner_type = Owner;
    using value_type = T;
    static constexpr bool is_property = true;
    static constexpr bool has_storage = !std::is_same_v<Storage, std::nullptr_t>;

    int32_t tag;
    const char* name;
    Getter getter;
    Setter setter;
    uint32_t flags;
    Storage storage = nullptr;
    MemberAttributes attributes{};  // the member's attributes besides its TagAttribute

    constexpr PropertyDesc with(const MemberAttributes& a) const {
        PropertyDesc d = *this;
        d.attributes = a;
        return d;
    }

    T get(const Owner& o) const { return (o.*getter)(); }
    void set(Owner& o, T v) const { (o.*setter)(std::move(v)); }
};

template <class Owner, class T>
constexpr FieldDesc<Owner, T> field(int32_t tag, const char* name, T Owner::*ptr, uint32_t flags = member_default) {
    return {tag, name, ptr, flags};
}

template <class Owner, class R, class Arg>
constexpr auto property(int32_t tag, const char* name, R (Owner::*getter)() const, void (Owner::*setter)(Arg),
                        uint32_t flags = member_default) {
    using T = std::remove_cvref_t<R>;
    return PropertyDesc<Owner, T, R (Owner::*)() const, void (Owner::*)(Arg)>{tag, name, getter, setter, flags};
}

template <class Owner, class R, class Arg, class S>
constexpr auto property(int32_t tag, const char* name, R (Owner::*getter)() const, void (Owner::*setter)(Arg),
                        S Owner::*storage, uint32_t flags = member_default) {
    using T = std::remove_cvref_t<R>;
    return PropertyDesc<Owner, T, R (Owner::*)() const, void (Owner::*)(Arg), S Owner::*>{tag,    name,  getter,
                                                                                          setter, flags, storage};
}

// A direct subtype and the tag under which its base's record carries its part.
template <class S>
struct SubtypeDesc {
    using type = S;
    int32_t tag;
};
template <class S>
constexpr SubtypeDesc<S> subtype(int32_t tag) {
    return {tag};
}

// The type argument that names a member type in generic instances: a class record held by Ptr<T> is T
// ("KeyValue_s<String, DamageTypeData>").
template <class T>
struct record_type_argument {
    using type = T;
};
template <class T>
struct record_type_argument<Ptr<T>> {
    using type = T;
};
template <class T>
using record_type_argument_t = typename record_type_argument<T>::type;

template <class T>
struct RecordTraits;  // specialised per record type

struct RecordDefaults {
    using base = void;
    static constexpr bool is_value_type = false;  // true for a struct (held by value, not by Ptr)
    static constexpr bool is_abstract = false;
    static constexpr std::tuple<> subtypes{};
    static constexpr int32_t copy_index = -1;
};

template <class T>
concept Record = requires {
    RecordTraits<T>::members;
    RecordTraits<T>::full_name;
};

template <Record T>
using record_base_t = typename RecordTraits<T>::base;

// The topmost record ancestor of T (T itself for a type without a record base).
template <class T, class B = record_base_t<T>>
struct record_root {
    using type = typename record_root<B>::type;
};
template <class T>
struct record_root<T, void> {
    using type = T;
};
template <class T>
using record_root_t = typename record_root<T>::type;

// True when B is T or one of T's record ancestors.
template <class T, class B>
constexpr bool record_derives_from() {
    if constexpr (std::is_same_v<T, B>)
        return true;
    else if constexpr (std::is_void_v<record_base_t<T>>)
        return false;
    else
        return record_derives_from<record_base_t<T>, B>();
}

template <Record T>
constexpr bool record_has_subtypes() {
    return std::tuple_size_v<std::remove_cvref_t<decltype(RecordTraits<T>::subtypes)>> != 0;
}

template <Record T>
constexpr size_t own_member_count() {
    return std::tuple_size_v<std::remove_cvref_t<decltype(RecordTraits<T>::members)>>;
}

// Calls f(descriptor) for each of T's own members, in table order.
template <Record T, class F>
constexpr void for_each_own_member(F&& f) {
    std::apply([&](const auto&... m) { (f(m), ...); }, RecordTraits<T>::members);
}

// Calls f(descriptor) for every member of T, base members first (copy/equality/reflection order).
// A descriptor of a base member has the base as owner_type; a T converts to it.
template <Record T, class F>
constexpr void for_each_member(F&& f) {
    if constexpr (!std::is_void_v<record_base_t<T>>) for_each_member<record_base_t<T>>(f);
    for_each_own_member<T>(f);
}

// Calls f(subtype descriptor) for each direct subtype of T, in table order.
template <Record T, class F>
constexpr void for_each_subtype(F&& f) {
    std::apply([&](const auto&... s) { (f(s), ...); }, RecordTraits<T>::subtypes);
}

// The positions of T's own members in ascending field-number order (the binary writing order).
template <Record T>
constexpr auto own_members_by_tag() {
    constexpr size_t n = own_member_count<T>();
    std::array<int32_t, n> tags{};
    size_t i = 0;
    for_each_own_member<T>([&](const auto& m) { tags[i++] = m.tag; });
    std::array<size_t, n> order{};
    for (size_t k = 0; k < n; ++k) order[k] = k;
    for (size_t a = 1; a < n; ++a)
        for (size_t b = a; b > 0 && tags[order[b - 1]] > tags[order[b]]; --b)
            std::swap(order[b - 1], order[b]);
    return order;
}

// True when T's own members and direct subtypes carry distinct positive field numbers: a shared number
// would make the reader store one member's field into another (or open a subtype at a member's field).
template <Record T>
constexpr bool own_tags_are_distinct() {
    constexpr size_t n = own_member_count<T>();
    constexpr size_t s = std::tuple_size_v<std::remove_cvref_t<decltype(RecordTraits<T>::subtypes)>>;
    std::array<int32_t, n + s> tags{};
    size_t i = 0;
    for_each_own_member<T>([&](const auto& m) { tags[i++] = m.tag; });
    for_each_subtype<T>([&](const auto& d) { tags[i++] = d.tag; });
    for (size_t a = 0; a < tags.size(); ++a) {
        if (tags[a] < 1) return false;
        for (size_t b = a + 1; b < tags.size(); ++b)
            if (tags[a] == tags[b]) return false;
    }
    return true;
}

// How a collection travels as a repeated member: element type, enumeration, and rebuilding from the
// elements of one run. Specialised for Array and List here, and by other containers next to them.
template <class C>
struct RepeatedTraits;

template <class T>
struct RepeatedTraits<Array<T>> {
    using element_type = T;
    static constexpr bool skips_null_elements = true;  // an array's null elements are not written
    static bool is_null(const Array<T>& c) { return c.IsNull(); }
    template <class F>
    static void for_each(const Array<T>& c, F&& f) {
        for (const auto& e : c) f(e);
    }
    static Array<T> from_vector(std::vector<T>&& v) { return Array<T>::from(v.begin(), v.end()); }
};

template <class T>
struct RepeatedTraits<List<T>> {
    using element_type = T;
    static constexpr bool skips_null_elements = false;  // a list never holds null elements
    static bool is_null(const List<T>& c) { return c.IsNull(); }
    template <class F>
    static void for_each(const List<T>& c, F&& f) {
        for (const auto& e : c) f(e);
    }
    static List<T> from_vector(std::vector<T>&& v) { return List<T>::from(v.begin(), v.end()); }
};

template <class C>
concept RepeatedType = requires {
    typename RepeatedTraits<C>::element_type;
};

struct ValueOps;  // core/value_ops.h
template <class V>
const ValueOps* value_ops();

// Run-time view of a table, for reflection, value paths, the settings file and dumps.
struct MemberView {
    int32_t tag = 0;
    const char* name = "";
    uint32_t flags = 0;
    bool is_property = false;
    const std::type_info* type = nullptr;          // the member's C++ type
    const std::type_info* declaring = nullptr;     // the record type that declares it
    std::any (*get)(const void* owner) = nullptr;  // owner: the record viewed (the T of record_view<T>)
    void (*set)(void* owner, const std::any& value) = nullptr;  // bad_any_cast for a value of another type
    const ValueOps* (*ops)() = nullptr;  // operations on a value of the member's type
    const MemberAttributes* attributes = nullptr;  // in the table itself; never null for a table member
};

struct RecordView {
    const char* full_name = "";
    std::vector<MemberView> members;  // base members first
    // The public per-object fields, tagged or not, for the settings file: the type's own in declaration
    // order, then its bases'. A type lists them as `public_fields` in its table; without that list they
    // are the tagged members that are fields.
    std::vector<MemberView> public_fields;

    const MemberView* find_public_field(std::string_view name) const {
        for (const auto& m : public_fields)
            if (name == m.name) return &m;
        return nullptr;
    }

    const MemberView* find(std::string_view name) const {
        const MemberView* found = nullptr;  // a later member of the same name hides an earlier one
        for (const auto& m : members)
            if (name == m.name) found = &m;
        return found;
    }
};

template <class T>
concept HasPublicFieldList = requires { RecordTraits<T>::public_fields; };

namespace detail {
// The tagged members (Public false) or the public fields (Public true) of Owner's own table.
template <class Owner, bool Public>
constexpr const auto& member_list() {
    if constexpr (Public && HasPublicFieldList<Owner>) return RecordTraits<Owner>::public_fields;
    else return RecordTraits<Owner>::members;
}

template <class T, class Owner, size_t I, bool Public = false>
MemberView make_member_view() {
    const auto& m = std::get<I>(member_list<Owner, Public>());
    using D = std::remove_cvref_t<decltype(m)>;
    using V = typename D::value_type;
    MemberView v;
    v.tag = m.tag;
    v.name = m.name;
    v.flags = m.flags;
    v.is_property = D::is_property;
    v.type = &typeid(V);
    v.declaring = &typeid(Owner);
    v.ops = &value_ops<V>;
    v.attributes = &m.attributes;
    v.get = [](const void* o) -> std::any {
        const auto& d = std::get<I>(member_list<Owner, Public>());
        return std::any(V(d.get(static_cast<const Owner&>(*static_cast<const T*>(o)))));
    };
    v.set = [](void* o, const std::any& value) {
        const auto& d = std::get<I>(member_list<Owner, Public>());
        d.set(static_cast<Owner&>(*static_cast<T*>(o)), std::any_cast<V>(value));
    };
    return v;
}
template <class T, class Owner, size_t... I>
void append_member_views(std::vector<MemberView>& out, std::index_sequence<I...>) {
    (out.push_back(make_member_view<T, Owner, I>()), ...);
}
template <class T, class Owner>
void append_all_member_views(std::vector<MemberView>& out) {
    if constexpr (!std::is_void_v<record_base_t<Owner>>)
        append_all_member_views<T, record_base_t<Owner>>(out);
    append_member_views<T, Owner>(out, std::make_index_sequence<own_member_count<Owner>()>());
}
template <class T, class Owner, size_t... I>
void append_public_field_views(std::vector<MemberView>& out, std::index_sequence<I...>) {
    [[maybe_unused]] auto add = [&](auto index) {
        constexpr size_t K = decltype(index)::value;
        using D = std::remove_cvref_t<decltype(std::get<K>(member_list<Owner, true>()))>;
        if constexpr (!D::is_property) out.push_back(make_member_view<T, Owner, K, true>());
    };
    (add(std::integral_constant<size_t, I>{}), ...);
}
template <class T, class Owner>
void append_all_public_field_views(std::vector<MemberView>& out) {
    constexpr size_t n = std::tuple_size_v<std::remove_cvref_t<decltype(member_list<Owner, true>())>>;
    append_public_field_views<T, Owner>(out, std::make_index_sequence<n>());
    if constexpr (!std::is_void_v<record_base_t<Owner>>)
        append_all_public_field_views<T, record_base_t<Owner>>(out);
}
}  // namespace detail

template <Record T>
const RecordView& record_view() {
    static const RecordView view = [] {
        RecordView v;
        v.full_name = RecordTraits<T>::full_name;
        detail::append_all_member_views<T, T>(v.members);
        detail::append_all_public_field_views<T, T>(v.public_fields);
        return v;
    }();
    return view;
}

}  // namespace StoneFinchGames::CommonLib

#include "core/value_ops.h"  // the definitions behind MemberView::ops

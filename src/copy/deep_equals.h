#pragma once
// Deep equality, derived from the member tables.
//
// generated::deep_equals<T>(a, b): two nulls are equal, one null is not; objects of different run-time
// classes are not; a declared class with subtypes hands an object of another run-time class to the
// equality registry entry of that class; otherwise the record members are compared in table order, base
// members first, and the first difference ends the comparison. There is no shortcut for one object
// compared with itself (a NaN member makes it unequal to itself).
//
// Kinds: numbers, enumerations and plain values by their stored value; floats as IEEE numbers (NaN
// unequal to everything, +0 equal to -0); strings ordinally, null unequal to empty; value records member by
// member (an asset reference by its Path property); arrays, lists and DicoLists by count, null counting as
// empty, then element by element (pairs key first); dictionaries by count and key lookup, null unequal to
// empty, the order of insertion not mattering. Members flagged member_no_copy are not compared.
#include <cmath>
#include <type_traits>
#include <typeinfo>

#include "copy/copy_registry.h"
#include "copy/member_kinds.h"
#include "model/record_model.h"

namespace StoneFinchGames::TheGame::generated {

template <CommonLib::Record T>
bool deep_equals(const Ptr<T>& a, const Ptr<T>& b);

namespace detail {

template <class V>
bool equals_value(const V& a, const V& b);

template <CommonLib::Record T>
bool equal_members(const T& a, const T& b) {
    bool equal = true;
    // Once a member differs, no later member is read.
    CommonLib::for_each_member<T>([&](const auto& d) {
        if (!equal || !copy_kinds::member_is_copied(d)) return;
        using Owner = typename std::remove_cvref_t<decltype(d)>::owner_type;
        using D = std::remove_cvref_t<decltype(d)>;
        const Owner& oa = static_cast<const Owner&>(a);
        const Owner& ob = static_cast<const Owner&>(b);
        equal = equals_value<typename D::value_type>(d.get(oa), d.get(ob));
    });
    return equal;
}

template <class V>
bool equals_value(const V& a, const V& b) {
    if constexpr (std::is_floating_point_v<V>) {
        return a == b;  // IEEE: NaN is unequal to itself, +0 equals -0
    } else if constexpr (std::is_same_v<V, String>) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
        return a == b;
    } else if constexpr (copy_kinds::PlainValue<V>) {
        return a == b;
    } else if constexpr (copy_kinds::ClassRecordPtr<V>) {
        return deep_equals<copy_kinds::class_of<V>>(a, b);
    } else if constexpr (copy_kinds::dico_list_of<V>::value) {
        const int32_t n = copy_kinds::count_or_zero(a);
        if (n != copy_kinds::count_or_zero(b)) return false;
        for (int32_t i = 0; i < n; ++i) {
            const auto& pa = a->_list[i];
            const auto& pb = b->_list[i];
            if (!equals_value(pa.key, pb.key) || !equals_value(pa.value, pb.value)) return false;
        }
        return true;
    } else if constexpr (copy_kinds::ValueRecord<V>) {
        return equal_members<V>(a, b);
    } else if constexpr (copy_kinds::key_value_of<V>::value) {
        return equals_value(a.key, b.key) && equals_value(a.value, b.value);
    } else if constexpr (copy_kinds::array_of<V>::value || copy_kinds::list_of<V>::value) {
        const int32_t n = copy_kinds::count_or_zero(a);
        if (n != copy_kinds::count_or_zero(b)) return false;
        for (int32_t i = 0; i < n; ++i)
            if (!equals_value(a[i], b[i])) return false;
        return true;
    } else if constexpr (copy_kinds::dictionary_of<V>::value) {
        if (a.IsNull() || b.IsNull()) return a.IsNull() && b.IsNull();
        if (a.Count() != b.Count()) return false;
        for (const auto& kv : a) {
            const auto* other = b.find(kv.Key);
            if (!other || !equals_value(kv.Value, *other)) return false;
        }
        return true;
    } else {
        static_assert(sizeof(V) == 0, "no equality rule for this member type");
    }
}

}  // namespace detail

template <CommonLib::Record T>
bool deep_equals(const Ptr<T>& a, const Ptr<T>& b) {
    static_assert(!RecordTraits<T>::is_value_type, "value records are compared inline");
    if (!a || !b) return !a && !b;
    if (typeid(*a) != typeid(*b)) return false;
    if constexpr (CommonLib::record_has_subtypes<T>()) {
        if (typeid(*a) != typeid(T)) {
            const EqualsAdapter adapter = reflection::generatedDeepEqualsByType()[runtime_type_of(*a)];
            return adapter(object_ref::borrow(a), object_ref::borrow(b));
        }
    }
    KELVARN_COPY_PATH_GUARD(a.get(), "Deep equality");
    return detail::equal_members<T>(*a, *b);
}

// Two values of any member kind compared by the rules above.
template <class V>
bool values_equal(const V& a, const V& b) {
    return detail::equals_value(a, b);
}

}  // namespace StoneFinchGames::TheGame::generated

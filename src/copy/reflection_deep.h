#pragma once
// The reflection module's generic deep operations: the deep clone (always a walk of the member tables),
// the deep copy into an existing object and the deep equality (both through the registries when the
// run-time class has an entry, else a walk of the member tables).
#include <cmath>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "copy/copy_registry.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "copy/member_kinds.h"
#include "core/exceptions.h"
#include "model/record_model.h"

namespace StoneFinchGames::TheGame::reflection {

namespace detail {

template <class T>
struct type_tag {
    using type = T;
};

// Calls f(type_tag<S>) for the registered class S that is exactly the run-time class of obj (T or one of
// its subtypes at any depth); false when the run-time class is not in T's table of subtypes.
template <CommonLib::Record T, class F>
bool visit_runtime_class(const T& obj, F&& f) {
    if (typeid(obj) == typeid(T)) {
        f(type_tag<T>{});
        return true;
    }
    bool found = false;
    CommonLib::for_each_subtype<T>([&](const auto& s) {
        using S = typename std::remove_cvref_t<decltype(s)>::type;
        if (found) return;
        if (const S* p = dynamic_cast<const S*>(&obj)) found = visit_runtime_class<S>(*p, f);
    });
    return found;
}

template <class V>
bool is_null_or_empty(const V& v) {
    if constexpr (std::is_same_v<V, String>)
        return v.IsNull() || v.Length() == 0;
    else if constexpr (copy_kinds::ClassRecordPtr<V>)
        return !v;
    else if constexpr (copy_kinds::array_of<V>::value)
        return v.length_or_zero() == 0;
    else if constexpr (copy_kinds::list_of<V>::value || copy_kinds::dictionary_of<V>::value)
        return v.count_or_zero() == 0;
    else if constexpr (copy_kinds::dico_list_of<V>::value)
        return !v || v->Count() == 0;
    else
        return false;
}

}  // namespace detail

// A new object graph equal to x: texts and plain values shared or assigned, containers made new with their
// elements cloned (dictionary keys shared), a class record made new of x's exact run-time class by its
// parameterless construction with every record member cloned into it. The registries are not used.
template <class V>
V get_deep_clone(const V& x) {
    if constexpr (std::is_same_v<V, String> || copy_kinds::PlainValue<V>) {
        return x;
    } else if constexpr (copy_kinds::ClassRecordPtr<V>) {
        using T = copy_kinds::class_of<V>;
        if (!x) return nullptr;
        V result;
        const bool known = detail::visit_runtime_class<T>(*x, [&](auto tag) {
            using S = typename decltype(tag)::type;
            if constexpr (copy_kinds::is_abstract_record<S>()) {
                return;
            } else {
                const S& from = static_cast<const S&>(*x);
                Ptr<S> made = record_io::create_record<S>(nullptr);
                CommonLib::for_each_member<S>([&](const auto& d) {
                    using Owner = typename std::remove_cvref_t<decltype(d)>::owner_type;
                    d.set(static_cast<Owner&>(*made), get_deep_clone(d.get(static_cast<const Owner&>(from))));
                });
                result = made;
            }
        });
        if (!known) record_io::throw_unexpected_subtype(typeid(*x));
        return result;
    } else if constexpr (copy_kinds::ValueRecord<V>) {
        V result = x;
        CommonLib::for_each_member<V>([&](const auto& d) { d.set(result, get_deep_clone(d.get(x))); });
        return result;
    } else if constexpr (copy_kinds::key_value_of<V>::value) {
        return V(get_deep_clone(x.key), get_deep_clone(x.value));
    } else if constexpr (copy_kinds::array_of<V>::value) {
        if (x.IsNull()) return V();
        V result = V::New(x.Length());
        for (int32_t i = 0; i < x.Length(); ++i) result[i] = get_deep_clone(x[i]);
        return result;
    } else if constexpr (copy_kinds::list_of<V>::value) {
        if (x.IsNull()) return V();
        V result = V::New();
        for (const auto& e : x) result.Add(get_deep_clone(e));
        return result;
    } else if constexpr (copy_kinds::dictionary_of<V>::value) {
        if (x.IsNull()) return V();
        V result = V::New();
        for (const auto& kv : x) result.Add(kv.Key, get_deep_clone(kv.Value));
        return result;
    } else if constexpr (copy_kinds::dico_list_of<V>::value) {
        if (!x) return nullptr;
        V result = CommonLib::make<typename V::element_type>();
        for (int32_t i = 0; i < x->Count(); ++i) result->Add(get_deep_clone(x->_list[i]));
        return result;
    } else {
        static_assert(sizeof(V) == 0, "no clone rule for this type");
    }
}

template <class V>
V reflection_deep_clone(const V& x) {
    return get_deep_clone(x);
}

// The member-by-member copy over T's table, never through the registry.
template <CommonLib::Record T>
void deep_copy_old(const Ptr<T>& src, const Ptr<T>& dst) {
    if (!src) throw CommonLib::ArgumentNullException("Value cannot be null. (Parameter 'src')");
    if (!dst) throw CommonLib::ArgumentNullException("Value cannot be null. (Parameter 'dst')");
    CommonLib::for_each_member<T>([&](const auto& d) {
        using Owner = typename std::remove_cvref_t<decltype(d)>::owner_type;
        d.set(static_cast<Owner&>(*dst), get_deep_clone(d.get(static_cast<const Owner&>(*src))));
    });
}

// Makes dst a deep copy of src. Through the copy registry entry of src's run-time class when there is
// one, else member by member over T's table with get_deep_clone. Both objects must be present, and dst
// must be of src's run-time class: the copy reaches the caller only through dst.
template <CommonLib::Record T>
void deep_copy(const Ptr<T>& src, const Ptr<T>& dst) {
    if (!src) throw CommonLib::ArgumentNullException("Value cannot be null. (Parameter 'src')");
    if (!dst) throw CommonLib::ArgumentNullException("Value cannot be null. (Parameter 'dst')");
    CopyAdapter adapter = nullptr;
    if (generatedDeepCopyByType().TryGetValue(runtime_type_of(*src), adapter)) {
        const Object target = Object::box(dst);
        const Object result = adapter(Object::box(src), target);
        if (result.ptr.get() != target.ptr.get()) {
            throw CommonLib::InvalidOperationException(
                "Deep copy into an object of type " + object_type_name(target) +
                " cannot hold a copy of an object of type " + object_type_name(Object::box(src)));
        }
        return;
    }
    deep_copy_old<T>(src, dst);
}

// Deep equality of two values of one static type. Null, the empty text and empty collections are all
// equal to one another; objects of different run-time classes are unequal; a class with an equality
// registry entry is compared by it (unless yaml), anything else by a walk of the member tables (only the
// yaml members of the outermost record when yaml is set). On this path a NaN equals a NaN.
template <class V>
bool deep_equals(const V& a, const V& b, bool yaml = false) {
    if (detail::is_null_or_empty(a)) return detail::is_null_or_empty(b);
    if (detail::is_null_or_empty(b)) return false;
    if constexpr (copy_kinds::ClassRecordPtr<V>) {
        using T = copy_kinds::class_of<V>;
        if (typeid(*a) != typeid(*b)) return false;
        EqualsAdapter adapter = nullptr;
        if (!yaml && generatedDeepEqualsByType().TryGetValue(runtime_type_of(*a), adapter))
            return adapter(Object::box(a), Object::box(b));
        bool equal = true;
        const bool known = detail::visit_runtime_class<T>(*a, [&](auto tag) {
            using S = typename decltype(tag)::type;
            const S& sa = static_cast<const S&>(*a);
            const S& sb = static_cast<const S&>(*b);
            CommonLib::for_each_member<S>([&](const auto& d) {
                if (!equal || (yaml && (d.flags & CommonLib::member_yaml) == 0)) return;
                using Owner = typename std::remove_cvref_t<decltype(d)>::owner_type;
                equal =
                    deep_equals(d.get(static_cast<const Owner&>(sa)), d.get(static_cast<const Owner&>(sb)));
            });
        });
        if (!known) record_io::throw_unexpected_subtype(typeid(*a));
        return equal;
    } else if constexpr (copy_kinds::ValueRecord<V>) {
        bool equal = true;
        CommonLib::for_each_member<V>([&](const auto& d) {
            if (!equal || (yaml && (d.flags & CommonLib::member_yaml) == 0)) return;
            equal = deep_equals(d.get(a), d.get(b));
        });
        return equal;
    } else if constexpr (copy_kinds::key_value_of<V>::value) {
        return deep_equals(a.key, b.key) && deep_equals(a.value, b.value);
    } else if constexpr (copy_kinds::array_of<V>::value || copy_kinds::list_of<V>::value) {
        const int32_t n = copy_kinds::count_or_zero(a);
        if (n != copy_kinds::count_or_zero(b)) return false;
        for (int32_t i = 0; i < n; ++i)
            if (!deep_equals(a[i], b[i], yaml)) return false;
        return true;
    } else if constexpr (copy_kinds::dico_list_of<V>::value) {
        if (a->Count() != b->Count()) return false;
        for (int32_t i = 0; i < a->Count(); ++i)
            if (!deep_equals(a->_list[i], b->_list[i], yaml)) return false;
        return true;
    } else if constexpr (copy_kinds::dictionary_of<V>::value) {
        if (a.Count() != b.Count()) return false;
        for (const auto& kv : a) {
            const auto* other = b.find(kv.Key);
            if (!other || !deep_equals(kv.Value, *other)) return false;
        }
        return true;
    } else if constexpr (std::is_floating_point_v<V>) {
        return a == b || (std::isnan(a) && std::isnan(b));
    } else if constexpr (std::is_same_v<V, String> || copy_kinds::PlainValue<V>) {
        return a == b;
    } else {
        static_assert(sizeof(V) == 0, "no equality rule for this type");
    }
}

}  // namespace StoneFinchGames::TheGame::reflection

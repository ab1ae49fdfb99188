#pragma once
// Deep copy into an existing destination, derived from the member tables.
//
// generated::deep_copy<T>(src, dst) makes dst a copy of src and returns the object that now holds the
// copy: null for a null src (dst untouched), dst itself when it could be reused, a new T (made by its
// parameterless construction) otherwise. The caller stores the result where dst came from.
//
// Members are copied in table order, base members first, each by its kind:
// - numbers, enumerations and plain values are assigned; strings are shared;
// - a class member is copied in place through the copy of its declared class; a declared class with
//   subtypes dispatches: a source of exactly that (concrete) class is copied inline, into a destination
//   of exactly that class or a new one; any other source goes through the copy registry entry of its
//   run-time class, which receives the destination only when it is of the same run-time class;
// - a value record is rebuilt: a default value, the source's members copied into it, then stored whole,
//   so nothing of the destination's old value survives (an asset reference thus keeps only its path);
// - an array is reused only when its length equals the source's; a list keeps its object, grows at the
//   end and shrinks from the front, its elements copied in place; a dictionary is a new dictionary on
//   every copy, filled in the source's order; a DicoList keeps its object and is brought to the source's
//   pairs like a list, each pair rebuilt;
// - a member flagged member_no_copy is left as it is.
// A table may name static void after_copy(T& copy): called on the destination once all members of an
// object of exactly T are copied, to rebuild what the type derives from its members (never records).
// Nothing of the source is shared except texts, and no record of visited objects is kept: an object
// reached twice is copied twice.
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "copy/copy_registry.h"
#include "copy/member_kinds.h"
#include "model/record_model.h"

namespace StoneFinchGames::TheGame::generated {

template <CommonLib::Record T>
Ptr<T> deep_copy(const Ptr<T>& src, Ptr<T> dst);

namespace detail {

template <class T>
concept HasAfterCopyHook = requires(T& v) { RecordTraits<T>::after_copy(v); };

template <class V>
void copy_into(const V& src, V& dst);

// A value record rebuilt from the source's value.
template <class V>
V rebuild_value(const V& src) {
    V fresh{};
    CommonLib::for_each_member<V>([&](const auto& d) {
        if (!copy_kinds::member_is_copied(d)) return;
        using D = std::remove_cvref_t<decltype(d)>;
        if constexpr (D::is_property) {
            auto value = d.get(fresh);
            copy_into(d.get(src), value);
            d.set(fresh, std::move(value));
        } else {
            copy_into(d.get(src), d.ref(fresh));
        }
    });
    return fresh;
}

// One member of `dst` from the same member of `src`.
template <class Owner, class D>
void copy_member(const D& d, const Owner& src, Owner& dst) {
    if (!copy_kinds::member_is_copied(d)) return;
    if constexpr (D::is_property) {
        // Through the accessors: the setter receives the copy of what the source's getter yields. An array
        // is copied into the one the getter returns and goes through the setter only when it was made anew.
        auto value = d.get(dst);
        if constexpr (copy_kinds::array_of<std::remove_cvref_t<decltype(value)>>::value) {
            const auto before = value;
            copy_into(d.get(src), value);
            if (!(value.same(before) && !value.IsNull())) d.set(dst, std::move(value));
        } else {
            copy_into(d.get(src), value);
            d.set(dst, std::move(value));
        }
    } else {
        copy_into(d.get(src), d.ref(dst));
    }
}

template <class K, class V>
void copy_dico_list(const Ptr<CommonLib::DicoList<K, V>>& src, Ptr<CommonLib::DicoList<K, V>>& dst) {
    using Dico = CommonLib::DicoList<K, V>;
    using Pair = CommonLib::KeyValue_s<K, V>;
    if (!src) {
        dst = nullptr;
        return;
    }
    const int32_t n = src->Count();
    if (!dst) dst = CommonLib::make<Dico>(n);
    while (dst->Count() < n) dst->Add(Pair());
    while (dst->Count() > n) dst->remove_at(0);
    for (int32_t i = 0; i < n; ++i) {
        const Pair& from = src->_list[i];
        Pair pair;
        copy_into(from.key, pair.key);
        copy_into(from.value, pair.value);
        dst->set_Item(i, pair);
    }
}

template <class V>
void copy_into(const V& src, V& dst) {
    if constexpr (std::is_same_v<V, String> || copy_kinds::PlainValue<V>) {
        dst = src;
    } else if constexpr (copy_kinds::ClassRecordPtr<V>) {
        dst = deep_copy<copy_kinds::class_of<V>>(src, std::move(dst));
    } else if constexpr (copy_kinds::dico_list_of<V>::value) {
        copy_dico_list(src, dst);
    } else if constexpr (copy_kinds::ValueRecord<V>) {
        dst = rebuild_value(src);
    } else if constexpr (copy_kinds::key_value_of<V>::value) {
        V fresh;
        copy_into(src.key, fresh.key);
        copy_into(src.value, fresh.value);
        dst = std::move(fresh);
    } else if constexpr (copy_kinds::array_of<V>::value) {
        using E = typename copy_kinds::array_of<V>::element;
        if (src.IsNull()) {
            dst = V();
            return;
        }
        const int32_t n = src.Length();
        if (dst.IsNull() || dst.Length() != n) dst = V::New(n);
        for (int32_t i = 0; i < n; ++i) copy_into<E>(src[i], dst[i]);
    } else if constexpr (copy_kinds::list_of<V>::value) {
        using E = typename copy_kinds::list_of<V>::element;
        if (src.IsNull()) {
            dst = V();
            return;
        }
        const int32_t n = src.Count();
        if (dst.IsNull()) dst = V::New(n);
        while (dst.Count() < n) dst.Add(E{});
        while (dst.Count() > n) dst.RemoveAt(0);
        for (int32_t i = 0; i < n; ++i) copy_into<E>(src[i], dst[i]);
    } else if constexpr (copy_kinds::dictionary_of<V>::value) {
        using K = typename copy_kinds::dictionary_of<V>::key;
        using M = typename copy_kinds::dictionary_of<V>::mapped;
        if (src.IsNull()) {
            dst = V();
            return;
        }
        V fresh = V::New();
        for (const auto& kv : src) {
            K key{};
            copy_into(kv.Key, key);
            M value{};
            copy_into(kv.Value, value);
            fresh.Add(key, std::move(value));
        }
        dst = std::move(fresh);
    } else {
        static_assert(sizeof(V) == 0, "no copy rule for this member type");
    }
}

// Copies every record member of T (base members first) from src into dst.
template <CommonLib::Record T>
void copy_members(const T& src, T& dst) {
    CommonLib::for_each_member<T>([&](const auto& d) {
        using Owner = typename std::remove_cvref_t<decltype(d)>::owner_type;
        copy_member<Owner>(d, static_cast<const Owner&>(src), static_cast<Owner&>(dst));
    });
}

// The copy of an object whose run-time class is exactly T.
template <CommonLib::Record T>
Ptr<T> copy_exact(const Ptr<T>& src, Ptr<T> dst) {
    KELVARN_COPY_PATH_GUARD(src.get(), "Deep copy");
    if (!dst) dst = record_io::create_record<T>(nullptr);
    copy_members<T>(*src, *dst);
    if constexpr (HasAfterCopyHook<T>) RecordTraits<T>::after_copy(*dst);
    return dst;
}

// Through the copy registry entry of the source's run-time class.
template <CommonLib::Record T>
Ptr<T> copy_dispatched(const Ptr<T>& src, Ptr<T> dst) {
    if (dst && typeid(*dst) != typeid(*src)) dst = nullptr;
    const CopyAdapter adapter = reflection::generatedDeepCopyByType()[runtime_type_of(*src)];
    // The source is only read during the call, so it is lent, not shared.
    Object result = adapter(object_ref::borrow(src), object_ref::take(std::move(dst)));
    if (!result) return nullptr;
    Ptr<T> typed = object_ref::take_as<T>(std::move(result));
    if (!typed) record_io::throw_invalid_cast(object_type_name(result), RecordTraits<T>::full_name);
    return typed;
}

}  // namespace detail

template <CommonLib::Record T>
Ptr<T> deep_copy(const Ptr<T>& src, Ptr<T> dst) {
    static_assert(!RecordTraits<T>::is_value_type, "value records are rebuilt, not copied in place");
    if (!src) return nullptr;
    if constexpr (CommonLib::record_has_subtypes<T>()) {
        if constexpr (!copy_kinds::is_abstract_record<T>()) {
            if (typeid(*src) == typeid(T)) {
                if (dst && typeid(*dst) != typeid(T)) dst = nullptr;
                return detail::copy_exact<T>(src, std::move(dst));
            }
        }
        return detail::copy_dispatched<T>(src, std::move(dst));
    } else {
        return detail::copy_exact<T>(src, std::move(dst));
    }
}

// A value of any member kind copied by the rules above (a value record rebuilt, a class with no
// destination made new): the copy of a value held outside any member.
template <class V>
V copy_value(const V& src) {
    V out{};
    detail::copy_into(src, out);
    return out;
}

}  // namespace StoneFinchGames::TheGame::generated

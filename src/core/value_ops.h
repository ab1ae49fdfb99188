#pragma once
// Type-erased operations on a value of a member's type, for the walkers that see values only at run time
// (value paths, text dumps, the settings file). One ValueOps exists per C++ type; a member view points
// at the ops of its member's type. Values travel as std::any holding exactly that C++ type: a class
// record as Ptr<T>, a value record, number, enumeration or text by value, a list as Array<T> / List<T>.
#include <any>
#include <cstdint>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "core/array.h"
#include "core/dictionary.h"
#include "core/enum_info.h"
#include "core/exceptions.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/value_traits.h"

namespace StoneFinchGames::CommonLib {

enum class ValueKind : int32_t {
    Primitive,     // numbers, booleans, characters
    Text,          // String
    Enum,          // a described enumeration
    ClassRecord,   // Ptr<T> of a record class
    StructRecord,  // a value record
    List,          // Array<T> or List<T>
    Other,         // anything else (dictionaries, references to non-records, ...)
};

struct ValueOps {
    ValueKind kind = ValueKind::Other;
    const std::type_info* type = nullptr;  // the C++ type held in the any
    bool is_array = false;                 // List kind: a fixed-length Array<T>
    int32_t enum_size = 0;                 // Enum kind: size of the underlying integer in bytes

    std::any (*default_value)() = nullptr;  // T{}: null for references
    bool (*is_absent)(const std::any&) = nullptr;
    String (*own_text)(const std::any&) = nullptr;  // the type's own text form (ToString), when it has one
    const void* (*identity)(const std::any&) = nullptr;  // the referenced object; null for values

    // Enum kind.
    const EnumInfo* (*enum_info)() = nullptr;
    int64_t (*enum_to_int)(const std::any&) = nullptr;
    std::any (*enum_from_int)(int64_t) = nullptr;

    // Record kinds. to_runtime turns a Ptr<Base> holding a registered subtype into Ptr<Subtype>.
    // `ops` receives the operations of the result's type.
    std::any (*to_runtime)(const std::any&, const ValueOps** ops) = nullptr;
    const std::type_info* record_type = nullptr;  // the record type itself (T of a Ptr<T>)
    const RecordView* (*view)() = nullptr;
    void* (*object)(std::any&) = nullptr;  // the record itself (inside the any for a value record)
    // Out = the value as `target` when the record is that type or derives from it.
    bool (*upcast)(const std::any&, const std::type_info& target, std::any& out) = nullptr;

    // List kind. Elements are read and written in the shared storage of the list.
    const ValueOps* (*element_ops)() = nullptr;
    int32_t (*count)(const std::any&) = nullptr;  // 0 for an absent list
    std::any (*element)(const std::any&, int32_t index) = nullptr;
    void (*set_element)(const std::any&, int32_t index, const std::any& value) = nullptr;
    std::any (*create)(int32_t n) = nullptr;  // an array of length n, or an empty list with room for n
    // Array: a new array; List: the same list edited in place (made first when absent).
    std::any (*insert)(const std::any& list, int32_t index, const std::any& value) = nullptr;
    std::any (*remove)(const std::any& list, int32_t index) = nullptr;

    // The value's own equality (Equals / ==; a reference compares by identity), when the type has one.
    bool (*equals)(const std::any&, const std::any&) = nullptr;
    // Asset references (types offering a Path): the referenced path, "" for none.
    String (*asset_path)(const std::any&) = nullptr;
    // Class records: a new object by the type's parameterless construction (its factory); null for an
    // abstract type.
    std::any (*make)() = nullptr;
    // Abstract class records: a new object of the first concrete class below the type in its table of
    // subtypes (depth first, table order); an empty any when there is none.
    std::any (*make_derived)() = nullptr;
    // Records: the operations of the record base (Ptr<Base> for a class record), null without a base.
    const ValueOps* (*base_ops)() = nullptr;
    // Class records offering a Name (the INamed interface): the object's name.
    String (*object_name)(const std::any&) = nullptr;
    // Keyed pair lists (DicoList): the operations of their KeyValue_s pairs.
    const ValueOps* (*pair_ops)() = nullptr;
    int32_t (*pair_count)(const std::any&) = nullptr;  // 0 for an absent list
    std::any (*pair_element)(const std::any&, int32_t index) = nullptr;
    void (*pair_add)(const std::any& list, const std::any& pair) = nullptr;  // appends a pair
    // Class records: the type lists subtypes of its own.
    bool has_subtypes = false;
    // Dictionaries (Other kind): keyed entries, their key and value types and the entry count.
    bool is_dictionary = false;
    const ValueOps* (*key_ops)() = nullptr;
    const ValueOps* (*value_ops)() = nullptr;
    int32_t (*dictionary_count)(const std::any&) = nullptr;
    // The values of the entries in enumeration order (the dictionary's identity is `identity`).
    std::vector<std::any> (*dictionary_values)(const std::any&) = nullptr;
};

template <class V>
const ValueOps* value_ops();

namespace detail {

template <class T>
struct list_traits {
    static constexpr bool is_list = false;
};
template <class T>
struct list_traits<Array<T>> {
    static constexpr bool is_list = true;
    static constexpr bool is_array = true;
    using element_type = T;
};
template <class T>
struct list_traits<List<T>> {
    static constexpr bool is_list = true;
    static constexpr bool is_array = false;
    using element_type = T;
};

template <class T>
struct dictionary_traits {
    static constexpr bool is_dictionary = false;
};
template <class K, class V>
struct dictionary_traits<Dictionary<K, V>> {
    static constexpr bool is_dictionary = true;
    using key_type = K;
    using value_type = V;
};

template <class V>
concept AssetReference = requires(const V& v, V& m) {
    { v.get_Path() } -> std::convertible_to<String>;
    m.set_Path(String());
};

template <class T>
struct ptr_target {
    using type = void;
};
template <class T>
struct ptr_target<std::shared_ptr<T>> {
    using type = T;
};

// Finds, among S and its registered subtypes, the exact run-time type of p; out receives p as that type.
template <class S, class B>
bool find_runtime_record(const Ptr<B>& p, std::any& out, const ValueOps** ops) {
    bool found = false;
    for_each_subtype<S>([&](const auto& sd) {
        using X = typename std::remove_cvref_t<decltype(sd)>::type;
        if (!found) found = find_runtime_record<X, B>(p, out, ops);
    });
    if (!found && typeid(*p) == typeid(S)) {
        out = std::any(Ptr<S>(std::static_pointer_cast<S>(p)));
        *ops = value_ops<Ptr<S>>();
        found = true;
    }
    return found;
}

// A new object of the first concrete class among S and its subtypes (depth first), as Ptr<R>.
template <class R, class S>
std::any make_first_concrete() {
    if constexpr (!RecordTraits<S>::is_abstract && !std::is_abstract_v<S>) {
        if constexpr (requires { RecordTraits<S>::create(); })
            return std::any(Ptr<R>(RecordTraits<S>::create()));
        else
            return std::any(Ptr<R>(std::make_shared<S>()));
    } else {
        std::any out;
        for_each_subtype<S>([&](const auto& sd) {
            using X = typename std::remove_cvref_t<decltype(sd)>::type;
            if (!out.has_value()) out = make_first_concrete<R, X>();
        });
        return out;
    }
}

template <class S, class P>
bool upcast_record(const P& p, const std::type_info& target, std::any& out) {
    if (typeid(S) == target) {
        if constexpr (is_ptr_v<P>)
            out = std::any(Ptr<S>(p));
        else
            out = std::any(S(p));
        return true;
    }
    if constexpr (!std::is_void_v<record_base_t<S>>)
        return upcast_record<record_base_t<S>>(p, target, out);
    else
        return false;
}

template <class V>
ValueOps make_value_ops() {
    ValueOps o;
    o.type = &typeid(V);
    o.default_value = [] { return std::any(V{}); };
    o.is_absent = [](const std::any& a) { return !a.has_value() || is_absent(std::any_cast<const V&>(a)); };
    if constexpr (requires(const V& v) {
                      { v.ToString() } -> std::convertible_to<String>;
                  })
        o.own_text = [](const std::any& a) { return String(std::any_cast<const V&>(a).ToString()); };
    if constexpr (
        is_ptr_v<V> || detail::is_array_ref<V>::value || std::is_arithmetic_v<V> ||
        requires(const V& a, const V& b) {
            { a.Equals(b) } -> std::convertible_to<bool>;
        } ||
        requires(const V& a, const V& b) {
            { a == b } -> std::convertible_to<bool>;
        })
        o.equals = [](const std::any& a, const std::any& b) {
            return value_equals(std::any_cast<const V&>(a), std::any_cast<const V&>(b));
        };
    if constexpr (AssetReference<V>)
        o.asset_path = [](const std::any& a) { return String(std::any_cast<const V&>(a).get_Path()); };
    using P = typename ptr_target<V>::type;
    if constexpr (dictionary_traits<V>::is_dictionary) {
        o.is_dictionary = true;
        o.key_ops = [] { return value_ops<typename dictionary_traits<V>::key_type>(); };
        o.value_ops = [] { return value_ops<typename dictionary_traits<V>::value_type>(); };
        o.dictionary_count = [](const std::any& a) -> int32_t {
            const V& d = std::any_cast<const V&>(a);
            return d.IsNull() ? 0 : d.Count();
        };
        o.dictionary_values = [](const std::any& a) {
            std::vector<std::any> values;
            const V& d = std::any_cast<const V&>(a);
            if (!d.IsNull())
                for (const auto& kv : d) values.emplace_back(kv.Value);
            return values;
        };
        o.identity = [](const std::any& a) { return std::any_cast<const V&>(a).identity(); };
        o.make = [] { return std::any(V::New()); };
    }
    if constexpr (std::is_same_v<V, String>) {
        o.kind = ValueKind::Text;
        o.identity = [](const std::any& a) { return std::any_cast<const String&>(a).identity(); };
    } else if constexpr (std::is_arithmetic_v<V>) {
        o.kind = ValueKind::Primitive;
    } else if constexpr (DescribedEnum<V>) {
        o.kind = ValueKind::Enum;
        o.enum_size = static_cast<int32_t>(sizeof(V));
        o.enum_info = [] { return &CommonLib::enum_info<V>(); };
        o.enum_to_int = [](const std::any& a) { return static_cast<int64_t>(std::any_cast<V>(a)); };
        o.enum_from_int = [](int64_t v) { return std::any(static_cast<V>(v)); };
    } else if constexpr (list_traits<V>::is_list) {
        using E = typename list_traits<V>::element_type;
        o.kind = ValueKind::List;
        o.is_array = list_traits<V>::is_array;
        o.identity = [](const std::any& a) { return std::any_cast<const V&>(a).identity(); };
        o.element_ops = [] { return value_ops<E>(); };
        o.count = [](const std::any& a) -> int32_t {
            if (!a.has_value()) return 0;
            const V& l = std::any_cast<const V&>(a);
            if constexpr (list_traits<V>::is_array)
                return l.length_or_zero();
            else
                return l.count_or_zero();
        };
        o.element = [](const std::any& a, int32_t i) { return std::any(E(std::any_cast<const V&>(a)[i])); };
        o.set_element = [](const std::any& a, int32_t i, const std::any& v) {
            std::any_cast<const V&>(a)[i] = std::any_cast<const E&>(v);
        };
        o.create = [](int32_t n) {
            if constexpr (list_traits<V>::is_array)
                return std::any(V::New(n));
            else
                return std::any(V::New(n));
        };
        o.insert = [](const std::any& a, int32_t index, const std::any& v) {
            V l = a.has_value() ? std::any_cast<const V&>(a) : V();
            const E& e = std::any_cast<const E&>(v);
            if constexpr (list_traits<V>::is_array) {
                const int32_t n = l.length_or_zero();
                if (index < 0 || index > n) throw_index_out_of_range();
                V out = V::New(n + 1);
                for (int32_t i = 0; i < index; ++i) out[i] = l[i];
                out[index] = e;
                for (int32_t i = index; i < n; ++i) out[i + 1] = l[i];
                return std::any(out);
            } else {
                if (l.IsNull()) l = V::New();
                l.Insert(index, e);
                return std::any(l);
            }
        };
        o.remove = [](const std::any& a, int32_t index) {
            const V& l = std::any_cast<const V&>(a);
            if constexpr (list_traits<V>::is_array) {
                const int32_t n = l.Length();
                if (index < 0 || index >= n) throw_index_out_of_range();
                V out = V::New(n - 1);
                for (int32_t i = 0, k = 0; i < n; ++i)
                    if (i != index) out[k++] = l[i];
                return std::any(out);
            } else {
                l.RemoveAt(index);
                return std::any(l);
            }
        };
    } else if constexpr (!std::is_void_v<P> && Record<P>) {
        o.kind = ValueKind::ClassRecord;
        o.identity = [](const std::any& a) -> const void* { return std::any_cast<const V&>(a).get(); };
        o.record_type = &typeid(P);
        o.has_subtypes = record_has_subtypes<P>();
        if constexpr (requires(const P& r) {
                          { r.ToString() } -> std::convertible_to<String>;
                      })
            o.own_text = [](const std::any& a) { return String(std::any_cast<const V&>(a)->ToString()); };
        o.to_runtime = [](const std::any& a, const ValueOps** ops) {
            const V& p = std::any_cast<const V&>(a);
            *ops = value_ops<V>();
            if constexpr (std::is_polymorphic_v<P>) {
                std::any out;
                if (p && find_runtime_record<P, P>(p, out, ops)) return out;
            }
            return a;
        };
        o.view = [] { return &record_view<P>(); };
        o.object = [](std::any& a) -> void* { return std::any_cast<V&>(a).get(); };
        if constexpr (requires(const P& r) {
                          { r.Name() } -> std::convertible_to<String>;
                      })
            o.object_name = [](const std::any& a) { return String(std::any_cast<const V&>(a)->Name()); };
        if constexpr (requires {
                          typename P::Pair;
                          P::_list;
                      })
        {
            o.pair_ops = [] { return value_ops<typename P::Pair>(); };
            o.pair_count = [](const std::any& a) -> int32_t {
                const V& p = std::any_cast<const V&>(a);
                return p ? p->Count() : 0;
            };
            o.pair_element = [](const std::any& a, int32_t i) {
                return std::any(typename P::Pair(std::any_cast<const V&>(a)->_list[i]));
            };
            o.pair_add = [](const std::any& a, const std::any& pair) {
                std::any_cast<const V&>(a)->Add(std::any_cast<const typename P::Pair&>(pair));
            };
        }
        if constexpr (!std::is_void_v<record_base_t<P>>)
            o.base_ops = [] { return value_ops<Ptr<record_base_t<P>>>(); };
        if constexpr (RecordTraits<P>::is_abstract || std::is_abstract_v<P>) {
            o.make_derived = [] { return make_first_concrete<P, P>(); };
        } else {
            o.make = [] {
                if constexpr (requires { RecordTraits<P>::create(); })
                    return std::any(V(RecordTraits<P>::create()));
                else
                    return std::any(V(std::make_shared<P>()));
            };
        }
        o.upcast = [](const std::any& a, const std::type_info& t, std::any& out) {
            return upcast_record<P>(std::any_cast<const V&>(a), t, out);
        };
    } else if constexpr (Record<V>) {
        if constexpr (RecordTraits<V>::is_value_type) {
            o.kind = ValueKind::StructRecord;
            o.record_type = &typeid(V);
            o.to_runtime = [](const std::any& a, const ValueOps** ops) {
                *ops = value_ops<V>();
                return a;
            };
            o.view = [] { return &record_view<V>(); };
            o.object = [](std::any& a) -> void* { return &std::any_cast<V&>(a); };
            o.upcast = [](const std::any& a, const std::type_info& t, std::any& out) {
                if (typeid(V) != t) return false;
                out = a;
                return true;
            };
        }
    }
    return o;
}

}  // namespace detail

template <class V>
const ValueOps* value_ops() {
    static const ValueOps ops = detail::make_value_ops<V>();
    return &ops;
}

}  // namespace StoneFinchGames::CommonLib

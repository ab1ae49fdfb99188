#pragma once
// The element-type rules that the generic containers share: default equality, hash codes, whether a
// key is absent, reference identity, the text form of a value and the display name of a value.
//
// Equality follows the .NET default comparer: value types and texts compare by value (a type's own
// Equals or ==), reference types (Ptr, Array, List) by identity, two absent references are equal.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cxxabi.h>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/array.h"
#include "core/enum_info.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

namespace detail {
template <class T>
struct is_ptr : std::false_type {};
template <class T>
struct is_ptr<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct is_array_ref : std::false_type {};
template <class T>
struct is_array_ref<Array<T>> : std::true_type {};
template <class T>
struct is_array_ref<List<T>> : std::true_type {};
}  // namespace detail

template <class T>
inline constexpr bool is_ptr_v = detail::is_ptr<T>::value;

// A type whose values may be absent (no object): texts and references.
template <class T>
inline constexpr bool can_be_absent_v =
    is_ptr_v<T> || std::is_same_v<T, String> || detail::is_array_ref<T>::value;

template <class T>
bool is_absent(const T& v) {
    if constexpr (is_ptr_v<T>)
        return !v;
    else if constexpr (std::is_same_v<T, String> || detail::is_array_ref<T>::value)
        return v.IsNull();
    else
        return false;
}

// Default equality of an element type.
template <class T>
bool value_equals(const T& a, const T& b) {
    if constexpr (is_ptr_v<T>) {
        return a == b;
    } else if constexpr (detail::is_array_ref<T>::value) {
        return a.same(b);
    } else if constexpr (std::is_floating_point_v<T>) {
        return a == b || (std::isnan(a) && std::isnan(b));  // .NET Equals: NaN equals NaN
    } else if constexpr (requires {
                             { a.Equals(b) } -> std::convertible_to<bool>;
                         }) {
        return a.Equals(b);
    } else {
        return a == b;
    }
}

// Same object (reference identity); for values that are not references this is never true.
template <class T>
bool reference_equals(const T& a, const T& b) {
    if constexpr (is_ptr_v<T>)
        return a == b;
    else if constexpr (detail::is_array_ref<T>::value)
        return a.same(b);
    else if constexpr (std::is_same_v<T, String>)
        return a.identity() == b.identity();
    else
        return false;
}

// Hash code of an element (0 for an absent object). Numbers hash as .NET does; other types use their own
// GetHashCode; references without one hash their identity. Never persisted.
template <class T>
int32_t value_hash(const T& v) {
    if constexpr (is_ptr_v<T>) {
        if (!v) return 0;
        if constexpr (requires {
                          { v->GetHashCode() } -> std::convertible_to<int32_t>;
                      }) {
            return v->GetHashCode();
        } else {
            const auto bits = reinterpret_cast<uintptr_t>(v.get());
            return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (static_cast<uint64_t>(bits) >> 32)));
        }
    } else if constexpr (detail::is_array_ref<T>::value) {
        const auto bits = reinterpret_cast<uintptr_t>(v.identity());
        return static_cast<int32_t>(static_cast<uint32_t>(bits ^ (static_cast<uint64_t>(bits) >> 32)));
    } else if constexpr (requires {
                             { v.GetHashCode() } -> std::convertible_to<int32_t>;
                         }) {
        return v.GetHashCode();
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? 1 : 0;
    } else if constexpr (std::is_enum_v<T>) {
        return value_hash(static_cast<std::underlying_type_t<T>>(v));
    } else if constexpr (std::is_same_v<T, int16_t> || std::is_same_v<T, char16_t>) {
        const uint32_t u = static_cast<uint16_t>(v);
        return static_cast<int32_t>(u | (static_cast<uint32_t>(static_cast<int32_t>(v)) << 16));
    } else if constexpr (std::is_integral_v<T> && sizeof(T) <= 4) {
        return static_cast<int32_t>(static_cast<uint32_t>(v));
    } else if constexpr (std::is_integral_v<T>) {
        const uint64_t u = static_cast<uint64_t>(v);
        return static_cast<int32_t>(static_cast<uint32_t>(u) ^ static_cast<uint32_t>(u >> 32));
    } else if constexpr (std::is_same_v<T, float>) {
        if (v == 0.0f || std::isnan(v)) return v == 0.0f ? 0 : 0x7FC00000;
        uint32_t bits;
        std::memcpy(&bits, &v, 4);
        return static_cast<int32_t>(bits);
    } else if constexpr (std::is_same_v<T, double>) {
        if (v == 0.0 || std::isnan(v)) return v == 0.0 ? 0 : static_cast<int32_t>(0x7FF80000u);
        uint64_t bits;
        std::memcpy(&bits, &v, 8);
        return static_cast<int32_t>(static_cast<uint32_t>(bits) ^ static_cast<uint32_t>(bits >> 32));
    } else {
        return static_cast<int32_t>(static_cast<uint32_t>(std::hash<T>()(v)));
    }
}

// The name of a C++ type without namespaces and enclosing types, as a fallback display name.
inline String plain_type_name(const std::type_info& t) {
    int status = 0;
    char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string full = (status == 0 && d) ? std::string(d) : std::string(t.name());
    std::free(d);
    // Strip template arguments, then everything up to the last "::".
    const size_t lt = full.find('<');
    std::string head = lt == std::string::npos ? full : full.substr(0, lt);
    const size_t colon = head.rfind("::");
    if (colon != std::string::npos) head = head.substr(colon + 2);
    return String(head);
}

// Display name of a value's type where the value offers no Name: the .NET names of the built-in types,
// otherwise the type's plain name. A type may declare `static String DisplayTypeName()` to name itself.
template <class T>
String type_display_name() {
    if constexpr (requires {
                      { T::DisplayTypeName() } -> std::convertible_to<String>;
                  })
        return T::DisplayTypeName();
    else if constexpr (std::is_same_v<T, bool>)
        return "Boolean";
    else if constexpr (std::is_same_v<T, int32_t>)
        return "Int32";
    else if constexpr (std::is_same_v<T, uint32_t>)
        return "UInt32";
    else if constexpr (std::is_same_v<T, int64_t>)
        return "Int64";
    else if constexpr (std::is_same_v<T, uint64_t>)
        return "UInt64";
    else if constexpr (std::is_same_v<T, int16_t>)
        return "Int16";
    else if constexpr (std::is_same_v<T, uint16_t>)
        return "UInt16";
    else if constexpr (std::is_same_v<T, uint8_t>)
        return "Byte";
    else if constexpr (std::is_same_v<T, int8_t>)
        return "SByte";
    else if constexpr (std::is_same_v<T, float>)
        return "Single";
    else if constexpr (std::is_same_v<T, double>)
        return "Double";
    else if constexpr (std::is_same_v<T, String>)
        return "String";
    else
        return plain_type_name(typeid(T));
}

// Display name of a value: "null" for an absent object, its Name when it has one, else the display name of
// its (run-time) type.
template <class T>
String display_name_of(const T& v) {
    if constexpr (is_ptr_v<T>) {
        if (!v) return "null";
        if constexpr (requires {
                          { v->Name() } -> std::convertible_to<String>;
                      }) {
            return v->Name();
        } else {
            using E = typename T::element_type;
            if constexpr (requires {
                              { E::DisplayTypeName() } -> std::convertible_to<String>;
                          })
                return E::DisplayTypeName();
            else
                return plain_type_name(typeid(*v));
        }
    } else if constexpr (std::is_same_v<T, String> || detail::is_array_ref<T>::value) {
        if (v.IsNull()) return "null";
        return type_display_name<T>();
    } else if constexpr (requires {
                             { v.Name() } -> std::convertible_to<String>;
                         }) {
        return v.Name();
    } else {
        return type_display_name<T>();
    }
}

// The text form of a value as string formatting shows it ({0}): texts as they are (absent as empty), numbers
// in invariant form, Booleans as True/False, enumerations by member name, other types by their ToString.
template <class T>
String text_of(const T& v) {
    if constexpr (std::is_same_v<T, String>) {
        return v.IsNull() ? String("") : v;
    } else if constexpr (std::is_same_v<T, bool>) {
        return v ? "True" : "False";
    } else if constexpr (std::is_integral_v<T>) {
        return String(std::to_string(v));
    } else if constexpr (std::is_enum_v<T>) {
        if constexpr (DescribedEnum<T>) {
            const auto name = enum_info<T>().name_of(static_cast<int32_t>(v));
            if (!name.empty()) return String(name);
        }
        return String(std::to_string(static_cast<std::underlying_type_t<T>>(v)));
    } else if constexpr (requires {
                             { v.ToString() } -> std::convertible_to<String>;
                         }) {
        return v.ToString();
    } else if constexpr (is_ptr_v<T>) {
        if (!v) return String("");
        if constexpr (requires {
                          { v->ToString() } -> std::convertible_to<String>;
                      })
            return v->ToString();
        else
            return display_name_of(v);
    } else {
        return type_display_name<T>();
    }
}

}  // namespace StoneFinchGames::CommonLib

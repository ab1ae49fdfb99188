#pragma once
// The name lists of enumerations in the `reflection` module: the names in the order of their values
// without the "count" sentinel, the same names sorted as text, and the value of a name.
#include <cstdint>
#include <optional>

#include "core/array.h"
#include "core/enum_info.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib::reflection {

// The enumeration's names in the order of their values (as unsigned 32-bit numbers, so a negative
// member comes last; names sharing a value in declaration order), with the first name "count" removed.
// Computed once per enumeration; every call returns the same shared array.
Array<String> get_enum_name_array(const EnumInfo& info);

// A copy of the name array sorted by the invariant culture's text comparison. Computed once.
Array<String> get_enum_sorted_name_array(const EnumInfo& info);

// The value of a name of the name array; "count" and unknown names give nullopt. Each name is paired
// with its own value, also where "count" is not the last value.
std::optional<int32_t> get_enum_value_by_name(const EnumInfo& info, const String& name);

template <DescribedEnum E>
Array<String> get_enum_name_array() {
    return get_enum_name_array(enum_info<E>());
}
template <DescribedEnum E>
Array<String> get_enum_sorted_name_array() {
    return get_enum_sorted_name_array(enum_info<E>());
}
template <DescribedEnum E>
std::optional<E> get_enum_value_by_name(const String& name) {
    auto v = get_enum_value_by_name(enum_info<E>(), name);
    if (!v) return std::nullopt;
    return static_cast<E>(*v);
}

}  // namespace StoneFinchGames::CommonLib::reflection

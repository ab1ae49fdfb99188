#pragma once
// Short forms for writing fixed-point values in the geometry tests: F(n) is the integer n, R(raw) the raw
// 16.16 value, V(x, y) the vector of two integers.
#include <cstdint>

#include "core/fix.h"
#include "core/fix_vec.h"

namespace fix_literals {
using StoneFinchGames::CommonLib::Fix;
using StoneFinchGames::CommonLib::FixVec2;

inline Fix F(int32_t n) {
    return Fix::from_int(n);
}
inline Fix R(int32_t raw) {
    return Fix(raw);
}
inline FixVec2 V(int32_t x, int32_t y) {
    return {F(x), F(y)};
}
}  // namespace fix_literals

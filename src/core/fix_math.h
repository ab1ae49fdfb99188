#pragma once
// The elementary functions of Fix as operations of the `math` module. The work is done by the Fix
// statics (Fix::Sqrt, Fix::CosRaw, Fix::Atan2, Fix::Log2, ...); these give the same results under
// the module's names, plus the radian forms, powers and angle conversions. Everything here is
// integer arithmetic and bit-identical on every machine.
#include <cstdint>

#include "core/fix.h"

namespace StoneFinchGames::CommonLib::math {

inline Fix sqrt(Fix a) {
    return Fix::Sqrt(a);
}
// Floor of the square root, for every 64-bit x.
uint32_t sqrt_ulong(uint64_t x);
inline Fix cos_degrees(Fix a) {
    return Fix::cos_degrees(a);
}
inline Fix sin_degrees(Fix a) {
    return Fix::sin_degrees(a);
}
inline Fix tan_degrees(Fix a) {
    return Fix::tan_degrees(a);
}
// The table cosine of a × 180 / pi degrees.
Fix cos_radians(Fix a);
Fix sin_radians(Fix a);
// Fix::Atan2 with v.x as its first argument and v.y as its second: (0, 1.0) gives 0 and (1.0, 0)
// about 90.0 (raw 5898306). V is a fixed-point vector (FixVec2).
template <class V>
requires requires(const V& v) {
    v.x.raw;
    v.y.raw;
}
Fix atan2_degrees(const V& v) {
    return Fix::Atan2(v.x, v.y);
}
// The nearest of the eight directions (multiples of pi / 4), in radians.
Fix get_closest_8_dir_angle_radians(Fix a);
// a to the power b: square-and-multiply for whole b, 2^(b log2 a) by series otherwise.
Fix pow(Fix a, Fix b);
inline Fix exp(Fix b) {
    return pow(Fix::e, b);
}
// 180 / pi (raw 3754944) × a.
constexpr Fix rad_to_deg(Fix a) {
    return Fix(3754944) * a;
}
// pi / 180 (raw 1144) × a.
constexpr Fix deg_to_rad(Fix a) {
    return Fix(1144) * a;
}

}  // namespace StoneFinchGames::CommonLib::math

#include "core/fix_vec.h"

#include <string>
#include <string_view>
#include <vector>

#include "core/fix_math.h"

namespace StoneFinchGames::CommonLib {

namespace {

// The integer square root of 4 m2 halved with rounding: one extra bit, rounded away.
int32_t rounded_root_raw(uint64_t m2) {
    const uint64_t s = math::sqrt_ulong(m2 << 2);
    return static_cast<int32_t>(static_cast<uint32_t>((s + 1) >> 1));
}

// Splits at every space, keeping empty pieces.
std::vector<std::string_view> split_spaces(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t p = text.find(' ', start);
        if (p == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, p - start));
        start = p + 1;
    }
}

// Piece k of a vector text: a text with fewer pieces repeats its last one.
Fix piece(const std::vector<std::string_view>& pieces, size_t k) {
    return Fix::parse(pieces[k < pieces.size() ? k : pieces.size() - 1]);
}

}  // namespace

FixVec2 FixVec2::new_direction_degrees(Fix a) {
    return {Fix::CosRaw(a.raw), Fix::CosRaw(wrap::sub(a.raw, 5898240))};
}

FixVec2 FixVec2::new_direction_radians(Fix a) {
    return {math::cos_radians(a), math::sin_radians(a)};
}

Fix FixVec2::get_magnitude() const {
    const uint64_t m2 = get_raw_magnitude_squared();
    if (m2 < (uint64_t{1} << 48)) return Fix(rounded_root_raw(m2));
    return Fix(static_cast<int32_t>(math::sqrt_ulong(m2)));
}

Fix FixVec2::get_distance(FixVec2 o) const {
    return (o - *this).get_magnitude_can_be_zero();
}

Fix FixVec2::get_manhattan_distance(FixVec2 o) const {
    const Fix dx = o.x - x;
    const Fix dy = o.y - y;
    return (dx.raw < 0 ? -dx : dx) + (dy.raw < 0 ? -dy : dy);
}

void FixVec2::normalize() {
    const Fix m = get_magnitude();
    x = x / m;
    y = y / m;
}

FixVec2 FixVec2::get_normalized() const {
    FixVec2 v = *this;
    v.normalize();
    return v;
}

void FixVec2::normalize_can_be_zero() {
    if (!get_IsZero()) normalize();
}

FixVec2 FixVec2::get_normalized_can_be_zero() const {
    if (get_IsZero()) return zero;
    return get_normalized();
}

Fix FixVec2::normalize_and_get_magnitude_can_be_zero() {
    const Fix m = get_magnitude_can_be_zero();
    if (m.raw == 0) return m;
    x = x / m;
    y = y / m;
    return m;
}

void FixVec2::rotate_radians(Fix a) {
    const Fix s = math::sin_radians(a);
    const Fix c = math::cos_radians(a);
    const Fix nx = c * x - s * y;
    const Fix ny = s * x + c * y;
    x = nx;
    y = ny;
}

FixVec2 FixVec2::get_rotated_radians(Fix a) const {
    FixVec2 v = *this;
    v.rotate_radians(a);
    return v;
}

void FixVec2::linear_damping(FixVec2 target, Fix step) {
    FixVec2 d = target - *this;
    const Fix len = d.normalize_and_get_magnitude_can_be_zero();
    if (len < step) {
        *this = target;
        return;
    }
    *this = *this + d * step;
}

String FixVec2::ToString() const {
    std::string s;
    x.append_to(s);
    s += ' ';
    y.append_to(s);
    return String(std::move(s));
}

FixVec2 FixVec2::parse(const String& text) {
    const auto pieces = split_spaces(text.view());
    const Fix px = piece(pieces, 0);
    const Fix py = piece(pieces, 1);
    return {px, py};
}

Fix FixVec3::get_magnitude() const {
    const uint64_t sum = x.RawMagnitudeSquared() + y.RawMagnitudeSquared() + z.RawMagnitudeSquared();
    return Fix(rounded_root_raw(sum));
}

Fix FixVec3::get_distance(const FixVec3& o) const {
    return (o - *this).get_magnitude_can_be_zero();
}

FixVec3 FixVec3::get_normalized() const {
    if (get_IsZero()) return zero;
    const Fix m = get_magnitude();
    return {x / m, y / m, z / m};
}

void FixVec3::lerp(const FixVec3& target, Fix t, Fix maxStep) {
    if (maxStep.raw <= 0) return;
    const FixVec3 d = (target - *this) * t;
    const Fix m = d.get_magnitude_can_be_zero();
    if (m < maxStep) {
        *this = *this + d;
        return;
    }
    *this = *this + (d / m) * maxStep;
}

String FixVec3::ToString() const {
    std::string s;
    x.append_to(s);
    s += ' ';
    y.append_to(s);
    s += ' ';
    z.append_to(s);
    return String(std::move(s));
}

FixVec3 FixVec3::parse(const String& text) {
    const auto pieces = split_spaces(text.view());
    const Fix px = piece(pieces, 0);
    const Fix py = piece(pieces, 1);
    const Fix pz = piece(pieces, 2);
    return {px, py, pz};
}

}  // namespace StoneFinchGames::CommonLib

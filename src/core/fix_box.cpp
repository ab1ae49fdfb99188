#include "core/fix_box.h"

#include <algorithm>

#include "core/math.h"

namespace StoneFinchGames::CommonLib {

namespace {
// The most samples a segment test takes: beyond 16384 units along the longer axis the half-unit spacing
// would need more steps than a Fix count can hold, so the samples spread out instead.
constexpr int64_t kMaxLineSamples = 32767;
}  // namespace

bool FixBoundingBox2d_s::is_line_inside(FixVec2 a, FixVec2 b) const {
    if (is_point_inside(a) || is_point_inside(b)) return true;
    const FixBoundingBox2d_s s = new_from_points(a, b);
    if (!(min.x <= s.max.x && min.y <= s.max.y && s.min.x <= max.x && s.min.y <= max.y)) return false;
    // The difference in 64 bits: a segment of 32768 units or more does not wrap to a negative length.
    const int64_t dx = static_cast<int64_t>(b.x.raw) - a.x.raw;
    const int64_t dy = static_cast<int64_t>(b.y.raw) - a.y.raw;
    const int64_t m = std::max(dx < 0 ? -dx : dx, dy < 0 ? -dy : dy);
    // Ceiling(m / 0.5) as a whole count.
    int64_t n = (m * 2 + 0xFFFF) >> 16;
    if (n > kMaxLineSamples) n = kMaxLineSamples;
    // The quotient by the Fix value n, ((2 d) / n + 1) >> 1.
    const auto part = [n](int64_t v) { return Fix(wrap::low32(((2 * v) / n + 1) >> 1)); };
    const FixVec2 step(part(dx), part(dy));
    for (int64_t i = 0; i < n; ++i) {
        a = a + step;
        if (is_point_inside(a)) return true;
    }
    return false;
}

void FixBoundingBox2d_s::rotate_radians(Fix angle) {
    *this = new_from_points(
        FixVec2(min.x, min.y).get_rotated_radians(angle), FixVec2(max.x, min.y).get_rotated_radians(angle),
        FixVec2(min.x, max.y).get_rotated_radians(angle), FixVec2(max.x, max.y).get_rotated_radians(angle));
}

void FixBoundingBox3d_s::rotate_radians(Fix angle) {
    FixBoundingBox2d_s b{FixVec2(min), FixVec2(max)};
    b.rotate_radians(angle);
    min.set_Xy(b.min);
    max.set_Xy(b.max);
}

void FixBoundingBox3d_s::scale_centered(Fix x, Fix y, Fix z) {
    auto axis = [](Fix& lo, Fix& hi, Fix s) {
        const Fix size = (hi - lo) * s;
        const Fix c = (lo + hi) / Fix::from_int(2);
        const Fix h = fixbox::half(size);
        lo = c - h;
        hi = c + h;
    };
    axis(min.x, max.x, x);
    axis(min.y, max.y, y);
    axis(min.z, max.z, z);
}

Fix FixBoundingBox3d_s::get_penetration_x(const FixBoundingBox3d_s& other) const {
    const Fix c = min.x + fixbox::half(max.x - min.x);
    const Fix oc = other.min.x + fixbox::half(other.max.x - other.min.x);
    if (c < oc) return max.x - other.min.x;
    return min.x - other.max.x;
}

FixBoundingBox3d_s FixBoundingBox3d_s::transform_bounding_box(const FixBoundingBox2d_s& bb, Fix halfDepth,
                                                              const FixVec3& pos, FixVec2 offset,
                                                              Fix rotation, Fix zOffset, FixVec2 scale,
                                                              Fix direction) {
    FixBoundingBox2d_s b(bb.min * scale, bb.max * scale);
    FixVec2 o = offset * scale;
    b.rotate_radians(rotation);
    if (direction.raw == -65536) {
        b.flip_x();
        o.x = -o.x;
    }
    b.translate(FixVec2(pos.x, pos.y));
    b.translate(o);
    return {FixVec3(b.min, pos.z - halfDepth + zOffset), FixVec3(b.max, pos.z + halfDepth + zOffset)};
}

}  // namespace StoneFinchGames::CommonLib

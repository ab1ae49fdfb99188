#pragma once
// FixBoundingBox2d_s and FixBoundingBox3d_s: the axis-aligned boxes of the deterministic simulation (hurt,
// hit, grab and detection boxes). All arithmetic is on Fix raws: wrapping sums, rounded products and
// quotients; halving a raw v is (v + 1) >> 1. No operation keeps min at or below max: inverted boxes are
// ordinary values.
#include <cstdint>

#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/float_box.h"

namespace StoneFinchGames::CommonLib {

namespace fixbox {
// (v + 1) >> 1 with an arithmetic shift, the rounded half of a raw (5 -> 3, -5 -> -2).
constexpr Fix half(Fix v) {
    return Fix(wrap::low32((static_cast<int64_t>(v.raw) + 1) >> 1));
}
constexpr FixVec2 half(FixVec2 v) {
    return {half(v.x), half(v.y)};
}
}  // namespace fixbox

struct FixBoundingBox2d_s {
    FixVec2 min;
    FixVec2 max;

    constexpr FixBoundingBox2d_s() = default;
    constexpr explicit FixBoundingBox2d_s(FixVec2 minMax) : min(minMax), max(minMax) {}
    constexpr FixBoundingBox2d_s(FixVec2 min_, FixVec2 max_) : min(min_), max(max_) {}
    constexpr FixBoundingBox2d_s(Fix minX, Fix minY, Fix maxX, Fix maxY) : min(minX, minY), max(maxX, maxY) {}
    // Each float by the saturating float-to-Fix conversion.
    constexpr explicit FixBoundingBox2d_s(const BoundingBox2d_s& b) : min(b.min), max(b.max) {}

    static const FixBoundingBox2d_s zero, invalidInfinite;

    static constexpr FixBoundingBox2d_s new_from_points(FixVec2 v1, FixVec2 v2) {
        return {v1.get_min(v2), v1.get_max(v2)};
    }
    static constexpr FixBoundingBox2d_s new_from_points(FixVec2 v1, FixVec2 v2, FixVec2 v3, FixVec2 v4) {
        return {v1.get_min(v2).get_min(v3).get_min(v4), v1.get_max(v2).get_max(v3).get_max(v4)};
    }
    // An odd raw size gives a box one raw unit larger than the size.
    static constexpr FixBoundingBox2d_s new_expand_around(FixVec2 center, FixVec2 size) {
        const FixVec2 h = fixbox::half(size);
        return {center - h, center + h};
    }
    static constexpr FixBoundingBox2d_s new_expand_around(FixVec2 center, Fix distanceX, Fix distanceY) {
        return {FixVec2(center.x - distanceX, center.y - distanceY),
                FixVec2(center.x + distanceX, center.y + distanceY)};
    }

    constexpr explicit operator BoundingBox2d_s() const { return {Vec2(min), Vec2(max)}; }

    constexpr Fix Left() const { return min.x; }
    constexpr void set_Left(Fix v) { min.x = v; }
    constexpr Fix Right() const { return max.x; }
    constexpr void set_Right(Fix v) { max.x = v; }
    constexpr Fix Top() const { return max.y; }
    constexpr Fix Bottom() const { return min.y; }
    // The corner names read y down while Top and Bottom read it up: TopLeft's y equals Bottom.
    constexpr FixVec2 TopLeft() const { return {min.x, min.y}; }
    constexpr FixVec2 TopRight() const { return {max.x, min.y}; }
    constexpr FixVec2 BottomLeft() const { return {min.x, max.y}; }
    constexpr FixVec2 BottomRight() const { return {max.x, max.y}; }
    constexpr Fix Width() const { return max.x - min.x; }
    constexpr Fix Height() const { return max.y - min.y; }
    constexpr FixVec2 Size() const { return {Width(), Height()}; }
    constexpr FixVec2 Center() const { return fixbox::half(min + max); }
    constexpr bool IsZero() const { return min.get_IsZero() && max.get_IsZero(); }
    constexpr bool IsPoint() const { return min == max; }
    constexpr bool IsValid() const;

    // Edges and corners are inside.
    constexpr bool is_point_inside(FixVec2 p) const {
        return min.x <= p.x && p.x <= max.x && min.y <= p.y && p.y <= max.y;
    }
    // Whether the segment touches the box, sampled at most half a unit apart along its longer axis.
    bool is_line_inside(FixVec2 pointA, FixVec2 pointB) const;
    // Boxes that only touch intersect.
    constexpr bool intersects(const FixBoundingBox2d_s& o) const {
        return !(o.max.x < min.x || o.max.y < min.y || max.x < o.min.x || max.y < o.min.y);
    }
    constexpr FixBoundingBox2d_s get_intersection(const FixBoundingBox2d_s& o) const {
        return {min.get_max(o.min), max.get_min(o.max)};
    }
    constexpr void expand(Fix distance) { expand(FixVec2(distance)); }
    constexpr void expand(FixVec2 distance) {
        min = min - distance;
        max = max + distance;
    }
    constexpr FixBoundingBox2d_s get_expanded(FixVec2 distance) const {
        FixBoundingBox2d_s b = *this;
        b.expand(distance);
        return b;
    }
    constexpr void translate(FixVec2 v) {
        min = min + v;
        max = max + v;
    }
    constexpr FixBoundingBox2d_s get_translated(FixVec2 v) const { return {min + v, max + v}; }
    constexpr FixBoundingBox2d_s get_scaled(FixVec2 v) const {
        return new_expand_around(Center(), FixVec2(Width() * v.x, Height() * v.y));
    }
    constexpr void union_(const FixBoundingBox2d_s& o) {
        min = min.get_min(o.min);
        max = max.get_max(o.max);
    }
    constexpr FixBoundingBox2d_s get_union(const FixBoundingBox2d_s& o) const {
        FixBoundingBox2d_s b = *this;
        b.union_(o);
        return b;
    }
    // The box swept along a displacement.
    constexpr void union_(FixVec2 displacement) {
        const FixVec2 a = min + displacement;
        const FixVec2 b = max + displacement;
        min = min.get_min(a);
        max = max.get_max(b);
    }
    // The four corners turned about the origin; the box becomes their bounds.
    void rotate_radians(Fix angle);
    // Mirror about x = 0.
    constexpr void flip_x() {
        const Fix nmin = -max.x;
        max.x = -min.x;
        min.x = nmin;
    }

    constexpr bool operator==(const FixBoundingBox2d_s&) const = default;
    constexpr bool Equals(const FixBoundingBox2d_s& o) const { return *this == o; }
    constexpr int32_t GetHashCode() const {
        return wrap::add(wrap::add(wrap::add(min.x.raw, min.y.raw), max.x.raw), max.y.raw);
    }
};

constexpr FixBoundingBox2d_s operator*(const FixBoundingBox2d_s& b, FixVec2 v) {
    return {b.min * v, b.max * v};
}
constexpr FixBoundingBox2d_s operator/(const FixBoundingBox2d_s& b, FixVec2 v) {
    return {b.min / v, b.max / v};
}
constexpr FixBoundingBox2d_s operator+(const FixBoundingBox2d_s& b, FixVec2 v) {
    return {b.min + v, b.max + v};
}

inline constexpr FixBoundingBox2d_s FixBoundingBox2d_s::zero{};
inline constexpr FixBoundingBox2d_s FixBoundingBox2d_s::invalidInfinite{Fix(INT32_MAX), Fix(INT32_MAX),
                                                                        Fix(INT32_MIN), Fix(INT32_MIN)};
constexpr bool FixBoundingBox2d_s::IsValid() const {
    return *this != invalidInfinite;
}

struct FixBoundingBox3d_s {
    FixVec3 min;
    FixVec3 max;

    constexpr FixBoundingBox3d_s() = default;
    constexpr FixBoundingBox3d_s(const FixVec3& min_, const FixVec3& max_) : min(min_), max(max_) {}
    constexpr FixBoundingBox3d_s(Fix minX, Fix minY, Fix minZ, Fix maxX, Fix maxY, Fix maxZ)
        : min(minX, minY, minZ), max(maxX, maxY, maxZ) {}
    constexpr FixBoundingBox3d_s(const FixBoundingBox2d_s& bb, Fix minZ, Fix maxZ)
        : min(bb.min, minZ), max(bb.max, maxZ) {}

    static const FixBoundingBox3d_s zero, invalidInfinite;

    static constexpr FixBoundingBox3d_s new_from_points(const FixVec3& v1, const FixVec3& v2) {
        return {v1.get_min(v2), v1.get_max(v2)};
    }
    static constexpr FixBoundingBox3d_s new_from_points(const FixVec3& v1, const FixVec3& v2,
                                                        const FixVec3& v3, const FixVec3& v4) {
        return {v1.get_min(v2).get_min(v3).get_min(v4), v1.get_max(v2).get_max(v3).get_max(v4)};
    }

    constexpr explicit operator FixBoundingBox2d_s() const { return {FixVec2(min), FixVec2(max)}; }
    // The framework's box (fields Min and Max of its three-float vector type).
    template <class BoundingBox, class Vector3>
    constexpr BoundingBox to_framework() const {
        BoundingBox b;
        b.Min = min.to_vector3<Vector3>();
        b.Max = max.to_vector3<Vector3>();
        return b;
    }

    constexpr void translate(const FixVec3& t) {
        min = min + t;
        max = max + t;
    }
    constexpr void translate(FixVec2 t) {
        min = min + t;
        max = max + t;
    }
    constexpr bool intersects(const FixBoundingBox3d_s& o) const {
        return !(o.max.x < min.x || o.max.y < min.y || o.max.z < min.z || max.x < o.min.x ||
                 max.y < o.min.y || max.z < o.min.z);
    }
    constexpr FixBoundingBox3d_s get_intersection(const FixBoundingBox3d_s& o) const {
        return {min.get_max(o.min), max.get_min(o.max)};
    }
    constexpr void union_(const FixBoundingBox3d_s& o) {
        min = min.get_min(o.min);
        max = max.get_max(o.max);
    }
    constexpr FixBoundingBox3d_s get_union(const FixBoundingBox3d_s& o) const {
        FixBoundingBox3d_s b = *this;
        b.union_(o);
        return b;
    }
    // The x-y part turned as the 2-D box; z unchanged.
    void rotate_radians(Fix angle);
    constexpr void flip_x() {
        const Fix nmin = -max.x;
        max.x = -min.x;
        min.x = nmin;
    }
    constexpr FixVec3 Center() const {
        const FixVec3 s = min + max;
        return {fixbox::half(s.x), fixbox::half(s.y), fixbox::half(s.z)};
    }
    constexpr FixVec3 Size() const { return max - min; }
    constexpr Fix Width() const { return max.x - min.x; }
    constexpr Fix Height() const { return max.y - min.y; }
    constexpr Fix Left() const { return min.x; }
    constexpr void set_Left(Fix v) { min.x = v; }
    constexpr Fix Right() const { return max.x; }
    constexpr void set_Right(Fix v) { max.x = v; }
    constexpr bool IsZero() const { return min.get_IsZero() && max.get_IsZero(); }
    constexpr bool IsPoint() const { return min == max; }
    constexpr bool IsValid() const;

    // Each axis scaled about the centre by its factor.
    void scale_centered(Fix x, Fix y, Fix z);
    // Positive when this box lies left of other and they overlap on x, negative when it lies right.
    Fix get_penetration_x(const FixBoundingBox3d_s& other) const;
    // The box of a 2-D box placed at pos: scaled, turned about the origin, mirrored for direction -1.0,
    // moved by pos and the (scaled, mirrored, never turned) offset, and given the depth pos.z +- halfDepth.
    static FixBoundingBox3d_s transform_bounding_box(const FixBoundingBox2d_s& bb, Fix halfDepth,
                                                     const FixVec3& pos, FixVec2 offset, Fix rotation,
                                                     Fix zOffset, FixVec2 scale, Fix direction);

    constexpr bool operator==(const FixBoundingBox3d_s&) const = default;
    constexpr bool Equals(const FixBoundingBox3d_s& o) const { return *this == o; }
};

constexpr FixBoundingBox3d_s operator+(const FixBoundingBox3d_s& b, const FixVec3& t) {
    return {b.min + t, b.max + t};
}
constexpr FixBoundingBox3d_s operator-(const FixBoundingBox3d_s& b, const FixVec3& t) {
    return {b.min - t, b.max - t};
}
constexpr FixBoundingBox3d_s operator*(const FixBoundingBox3d_s& b, FixVec2 s) {
    return {b.min * s, b.max * s};
}

inline constexpr FixBoundingBox3d_s FixBoundingBox3d_s::zero{};
inline constexpr FixBoundingBox3d_s FixBoundingBox3d_s::invalidInfinite{
    Fix(INT32_MAX), Fix(INT32_MAX), Fix(INT32_MAX), Fix(INT32_MIN), Fix(INT32_MIN), Fix(INT32_MIN)};
constexpr bool FixBoundingBox3d_s::IsValid() const {
    return *this != invalidInfinite;
}

}  // namespace StoneFinchGames::CommonLib

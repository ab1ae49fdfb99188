#pragma once
// FixEllipse_s, the axis-aligned ellipse of the simulation (body footprints, interaction radii), and
// FixLineSegment2d_s, one wall segment of a collision query with its unit normal on the free side.
#include <cstdint>

#include "core/dynamic_array.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/float_box.h"

namespace StoneFinchGames::CommonLib {

struct FixEllipse_s {
    FixVec2 position;  // centre
    FixVec2 radius;    // half extent along x and y

    constexpr FixEllipse_s() = default;
    constexpr FixEllipse_s(FixVec2 position_, FixVec2 radius_) : position(position_), radius(radius_) {}

    constexpr explicit operator Ellipse_s() const { return {Vec2(position), Vec2(radius)}; }

    // A point on the rim counts as inside; an ellipse with a zero radius on either axis contains no point.
    bool is_point_inside(FixVec2 point) const;
    // The distance from the centre to the rim along direction. A zero direction or a zero radius component
    // gives 0 (there is no rim to reach along it).
    Fix get_radius(FixVec2 direction) const;

    constexpr bool operator==(const FixEllipse_s&) const = default;
    constexpr bool Equals(const FixEllipse_s& o) const { return *this == o; }
    constexpr int32_t GetHashCode() const {
        return wrap::add(
            wrap::add(wrap::add(wrap::mul(wrap::add(position.x.raw, position.y.raw), -1521134295), 34826653),
                      radius.x.raw),
            radius.y.raw);
    }
};

struct FixLineSegment2d_s {
    FixVec2 v1;
    FixVec2 v2;
    FixVec2 n;  // unit normal: the direction turned a quarter turn clockwise (y up)
    uint32_t uid = 0;
    int32_t zoneId = 0;
    bool isContigousWithPrevious = false;
    bool isInfinite = false;

    constexpr FixLineSegment2d_s() = default;
    // A zero n is computed from v1 and v2 (it stays zero for a segment of no length).
    FixLineSegment2d_s(FixVec2 v1_, FixVec2 v2_, FixVec2 n_, uint32_t uid_, int32_t zoneId_, bool infinite);

    // The normal of the segment v1 -> v2, each component divided by the length; zero for equal points.
    static FixVec2 compute_normal(FixVec2 v1, FixVec2 v2);

    // Floor-like: 4 |n.y| > |n.x| on raws, true unless the normal lies within about 14 degrees of the x axis.
    constexpr bool IsVertical() const {
        const int32_t ax = n.x.raw < 0 ? wrap::neg(n.x.raw) : n.x.raw;
        const int32_t ay = n.y.raw < 0 ? wrap::neg(n.y.raw) : n.y.raw;
        return wrap::mul(ay, 4) > ax;
    }

    // The calling thread's scratch list, emptied; the same list on every call from one thread. A caller that
    // needs two lists at once cannot use it twice.
    static ListOfStruct<FixLineSegment2d_s>& TempList();

    constexpr bool operator==(const FixLineSegment2d_s&) const = default;
};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// Zone_s: a closed polygon on the ground plane of the simulation (walkable areas, walls, obstacles, hazard
// and interaction areas). Each edge A -> B has the normal (B.y - A.y, A.x - B.x) / |B - A| and stops only
// movement running against it: wound clockwise (y up) the polygon keeps a body inside, counter-clockwise it
// keeps a body out. All tests are exact Fix arithmetic.
//
// A Zone_s refers to its arrays: copies share one point array (translate through one copy moves the points
// seen by all of them). create_clone, get_inverted, get_scaled, get_rotated and the rectangle constructor
// make new arrays.
#include <cstdint>

#include "core/array.h"
#include "core/collision.h"
#include "core/fix_box.h"
#include "core/fix_ellipse.h"
#include "core/fix_vec.h"
#include "core/float_box.h"

namespace StoneFinchGames::CommonLib {

struct Zone_s {
    Array<FixVec2> pointArray;      // the polygon's points in order; may be absent
    Array<FixVec2> _triangleArray;  // cache of get_triangulated; absent until first computed

    Zone_s() = default;
    explicit Zone_s(Array<FixVec2> points) : pointArray(std::move(points)) {}
    // Four points around (rect.x, rect.y) read as the centre, wound clockwise.
    explicit Zone_s(const Rect_s& rect);

    // Absent, or fewer than 2 points.
    bool IsEmpty() const { return pointArray.length_or_zero() < 2; }
    // The point at i taken cyclically (i = -1 is the last point, i = count the first), for i >= -count.
    FixVec2 point_at(int32_t i) const;
    Zone_s create_clone() const;

    // Moves the ellipse by displacement (in: requested, out: allowed) against the edges in sub-steps of at
    // most half its radius vector; normal receives the normalised sum of the contact normals. True when an
    // edge was met; the sub-steps after the first contact are dropped. An ellipse with a zero radius on
    // either axis meets nothing.
    bool simulate_collision(const FixEllipse_s& startEllipse, FixVec2& displacement, FixVec2& normal) const;

    BoundingBox2d_s get_bounds() const;
    FixBoundingBox2d_s get_fixBounds() const;
    // Adds v to every point in place (the cached triangles are left as they were).
    void translate(FixVec2 v);
    void translate(Vec2 v) { translate(FixVec2(v)); }
    Zone_s get_inverted() const;

    // Appends the edges whose bounds overlap bb (edges included) to lineList, moved by offset and mirrored in
    // x when flipX; each runs from the later point to the earlier when inverseNormals xor flipX. A zone
    // without points adds nothing.
    void add_potential_collision_lines(SegmentList& lineList, const FixBoundingBox2d_s& bb, uint32_t uid,
                                       int32_t zoneId, FixVec2 offset, bool inverseNormals, bool flipX) const;
    bool is_normal_outwards() const { return false; }
    // Whether the points run clockwise with y up.
    bool IsNormalInward() const;
    // Winding test: the ray runs toward -x; the lower end of an edge is excluded, the upper end included.
    bool is_point_inside(FixVec2 pos) const;

    // Ear-clipping triangulation (three points per triangle), computed once and cached.
    Array<FixVec2> get_triangulated();
    // The fan from the first point; not cached. Fewer than 3 points give an empty array.
    Array<FixVec2> triangulated_naive() const;
    // The points of get_inverted, each moved to center + (point - center) x scale.
    Zone_s get_scaled(FixVec2 center, FixVec2 scale) const;
    // The points, each turned about center by angle (radians).
    Zone_s get_rotated(FixVec2 center, Fix angle) const;
};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// Collision routines of the `math` module: a moving axis-aligned ellipse against directed segments (worked
// in the space where the ellipse is the unit circle, sliding or stopping and reporting every contact), the
// side-scrolling camera box kept inside the level, the push-apart of two ellipses, and the triangle tests
// of zone triangulation. Everything is Fix arithmetic with the rounded product and quotient, so results
// are identical on every machine.
//
// new_simulate_collision, scale_collisions, contract_collisions and the camera routine rewrite the segments
// of the list in place (contract_collisions also appends): a caller that needs its segments unchanged
// passes a copy.
#include <cstdint>

#include "core/array.h"
#include "core/dynamic_array.h"
#include "core/fix.h"
#include "core/fix_ellipse.h"
#include "core/fix_vec.h"

namespace StoneFinchGames::CommonLib {

// One contact reported by the collision routines.
struct ContactPoint_s {
    FixVec2 position;  // the closest point of the segment
    FixVec2 normal;    // the contact normal
    uint32_t objectUid = 0;
    int32_t zoneId = 0;
    bool sliding = false;  // true when the motion slid along the segment, false when it was stopped

    constexpr bool operator==(const ContactPoint_s&) const = default;
};

using SegmentList = ListOfStruct<FixLineSegment2d_s>;

namespace math {

// The correction factor 1.001 (raw 65601) that keeps a corrected shape just off the segment.
inline constexpr Fix kCollisionCorrection{65601};
// The x nudge (about 0.01) given to one of two ellipses with the same centre.
inline constexpr int32_t kSamePositionNudgeRaw = 655;

// Moves the ellipse by displacement against the segments; displacement becomes the allowed displacement
// and contacts (if contactList is present) are appended in level space. maxIteration is the budget of
// correction steps shared by all sub-steps. An empty list, a zero displacement or a zero radius changes
// nothing and answers false.
bool new_simulate_collision(const FixEllipse_s& startEllipse, FixVec2& displacement, SegmentList& lineList,
                            const List<ContactPoint_s>& contactList, Fix noSlidingThreshold,
                            int32_t maxIteration);

// One correction step in unit-circle space and its recursion; toScreen converts to level space.
bool simulate_collision_internal(FixVec2 start, FixVec2& displacement, SegmentList& lineList, int32_t& iter,
                                 const List<ContactPoint_s>& contactList, Fix noSlidingThreshold,
                                 FixVec2 toScreen);

// Signed distance of p from the segment a-b along n (n holds the segment normal on entry and becomes the
// direction from an end point when p lies beyond one); c receives the closest point.
Fix point_segment_distance(FixVec2 p, FixVec2 a, FixVec2 b, FixVec2& n, FixVec2& c);

// Every segment scaled per component; normals divided by the scale and renormalised.
void scale_collisions(SegmentList& lineList, FixVec2 scale);

// Whether the ellipses overlap; dispA and dispB separate them.
bool ellipses_collision(const FixEllipse_s& a, const FixEllipse_s& b, FixVec2& dispA, FixVec2& dispB,
                        bool squashedCircle);
bool intersect_ellipses(const FixEllipse_s& a, const FixEllipse_s& b, FixVec2* contactPoint = nullptr);

// Keeps the centre of a camera box of size (sizeX, sizeY) inside the level: displacement becomes the
// allowed move. The segments are contracted (and, when scrolling vertically, left with x and y swapped).
void simulate_camera_collision_side_scroller(SegmentList& lineList, FixVec2 pos, Fix sizeX, const Fix& sizeY,
                                             FixVec2& displacement, bool isVerticalScrolling);

// Moves every segment inward by the camera half size and appends the extension and cap segments that keep
// the contracted outline closed.
void contract_collisions(SegmentList& lineList, FixVec2 offset);

// A strictly clockwise turn a -> b -> c with y up.
bool is_convex(FixVec2 a, FixVec2 b, FixVec2 c);
// Whether the point lies strictly inside one of the triangles (three points each).
bool is_point_on_triangle(const Array<FixVec2>& triangles, FixVec2 point);

}  // namespace math
}  // namespace StoneFinchGames::CommonLib

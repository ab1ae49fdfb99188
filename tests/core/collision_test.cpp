#include <gtest/gtest.h>

#include <cstdlib>

#include "core/collision.h"
#include "core/exceptions.h"
#include "core/fix_ellipse.h"
#include "fix_literals.h"

using namespace StoneFinchGames::CommonLib;
using namespace fix_literals;

namespace {

// A floor from (-100, 0) to (100, 0) with its normal up.
SegmentList floor_list() {
    SegmentList l;
    l.add(FixLineSegment2d_s(V(-100, 0), V(100, 0), V(0, 1), 7, 3, false));
    return l;
}
}  // namespace

TEST(Collision, PointSegmentDistance) {
    FixVec2 n = V(0, 1), c;
    EXPECT_EQ(math::point_segment_distance(V(0, 2), V(-1, 0), V(1, 0), n, c), F(2));
    EXPECT_EQ(c, V(0, 0));
    EXPECT_EQ(n, V(0, 1));
    n = V(0, 1);
    EXPECT_EQ(math::point_segment_distance(V(3, 0), V(-1, 0), V(1, 0), n, c), F(2));
    EXPECT_EQ(c, V(1, 0));
    EXPECT_EQ(n, V(1, 0));
    // The vertical shortcut: the distance along the normal's x.
    n = V(-1, 0);
    EXPECT_EQ(math::point_segment_distance(V(-3, 1), V(0, 0), V(0, 5), n, c), F(3));
    EXPECT_EQ(c, V(0, 1));
    // Long segments are halved until they fit for the projection: the closest point is approximate, the
    // distance along the normal stays exact.
    n = V(0, 1);
    EXPECT_EQ(math::point_segment_distance(V(50, 2), V(-1000, 0), V(1000, 0), n, c), F(2));
    EXPECT_EQ(c.y, F(0));
    EXPECT_NEAR(static_cast<double>(c.x), 50.0, 0.1);
}

TEST(Collision, UnitCircleIntoAFloorStopsJustOffIt) {
    SegmentList lines = floor_list();
    List<ContactPoint_s> contacts = List<ContactPoint_s>::New();
    FixVec2 d = V(0, -2);
    const FixEllipse_s e(V(0, 2), V(1, 1));
    EXPECT_TRUE(math::new_simulate_collision(e, d, lines, contacts, R(-32768), 10));
    EXPECT_EQ(e.position + d, FixVec2(F(0), math::kCollisionCorrection));  // 1.0 x 1.001 above the floor
    ASSERT_EQ(contacts.Count(), 1);
    EXPECT_FALSE(contacts[0].sliding);
    EXPECT_EQ(contacts[0].objectUid, 7u);
    EXPECT_EQ(contacts[0].zoneId, 3);
    EXPECT_EQ(contacts[0].normal, V(0, 1));
}

TEST(Collision, DiagonalMoveSlidesAlongTheFloor) {
    SegmentList lines = floor_list();
    List<ContactPoint_s> contacts = List<ContactPoint_s>::New();
    FixVec2 d = V(2, -2);
    const FixEllipse_s e(V(0, 2), V(1, 1));
    EXPECT_TRUE(math::new_simulate_collision(e, d, lines, contacts, R(-58982), 10));  // threshold -0.9
    ASSERT_GE(contacts.Count(), 1);
    EXPECT_TRUE(contacts[0].sliding);
    const FixVec2 end = e.position + d;
    EXPECT_GE(end.y, F(1));
    EXPECT_LT(end.y, R(65536 + 200));
    EXPECT_GT(end.x, F(1));
}

TEST(Collision, LongMovesAreCutIntoRadiusSteps) {
    // 2.5 radii take three sub-steps; the budget of one correction per step shows it.
    SegmentList lines;
    FixVec2 d = FixVec2(R(5 * 65536 / 2 * 2), F(0));  // 5.0 with a radius of 2.0: 2.5 radii
    const FixEllipse_s e(V(0, 0), V(2, 2));
    lines.add(FixLineSegment2d_s(V(100, -10), V(100, 10), V(-1, 0), 0, 0, false));
    EXPECT_FALSE(math::new_simulate_collision(e, d, lines, List<ContactPoint_s>(), R(-32768), 10));
    // Ceiling(2.5) = 3 steps of 5.0 / 3 each (in unit space: 2.5 / 3, rounded), then back to level space.
    const Fix step = Fix(R(163840) / 3);
    EXPECT_EQ(d, FixVec2((step * F(2)) + (step * F(2)) + (step * F(2)), F(0)));
}

TEST(Collision, SegmentsFacingAlongTheMotionAreIgnored) {
    SegmentList lines;
    lines.add(
        FixLineSegment2d_s(V(-100, 0), V(100, 0), V(0, -1), 0, 0, false));  // normal points down, along d
    FixVec2 d = V(0, -4);
    EXPECT_FALSE(math::new_simulate_collision(FixEllipse_s(V(0, 2), V(1, 1)), d, lines,
                                              List<ContactPoint_s>(), R(-32768), 10));
    EXPECT_EQ(d, V(0, -4));
}

TEST(Collision, DegenerateInputsDoNotCrash) {
    SegmentList lines = floor_list();
    FixVec2 d = V(0, -2);
    // Zero radius: no unit-circle space, nothing changes.
    EXPECT_FALSE(math::new_simulate_collision(FixEllipse_s(V(0, 2), V(0, 1)), d, lines,
                                              List<ContactPoint_s>(), R(-32768), 10));
    EXPECT_EQ(d, V(0, -2));
    // A zero-length segment is skipped.
    SegmentList dot;
    dot.add(FixLineSegment2d_s(V(0, 0), V(0, 0), V(0, 1), 0, 0, false));
    FixVec2 d2 = V(0, -2);
    EXPECT_NO_THROW(math::new_simulate_collision(FixEllipse_s(V(0, 2), V(1, 1)), d2, dot,
                                                 List<ContactPoint_s>(), R(-32768), 10));
    SegmentList empty;
    FixVec2 d3 = V(1, 1);
    EXPECT_FALSE(math::new_simulate_collision(FixEllipse_s(V(0, 2), V(1, 1)), d3, empty,
                                              List<ContactPoint_s>(), R(-32768), 10));
    EXPECT_EQ(d3, V(1, 1));
}

TEST(Collision, EllipsesPushEachOtherApart) {
    FixVec2 a, b;
    const FixEllipse_s e1(V(0, 0), V(1, 1));
    const FixEllipse_s e2(FixVec2(R(98304), F(0)), V(1, 1));
    EXPECT_TRUE(math::ellipses_collision(e1, e2, a, b, true));
    EXPECT_EQ(a, FixVec2(R(-32768), F(0)));
    EXPECT_EQ(b, FixVec2(R(32768), F(0)));
    EXPECT_TRUE(math::ellipses_collision(e1, e2, a, b, false));
    EXPECT_LT(a.x.raw, 0);
    EXPECT_GT(b.x.raw, 0);
    const FixEllipse_s far(V(5, 0), V(1, 1));
    EXPECT_FALSE(math::ellipses_collision(e1, far, a, b, true));
    EXPECT_EQ(a, FixVec2::zero);
    EXPECT_FALSE(math::ellipses_collision(e1, far, a, b, false));
    // Same centre: the unsquashed form nudges one of them and still separates.
    EXPECT_TRUE(math::ellipses_collision(e1, e1, a, b, false));
    EXPECT_LT(a.x.raw, 0);
    FixVec2 cp;
    EXPECT_TRUE(math::intersect_ellipses(e1, e2, &cp));
    EXPECT_EQ(cp, FixVec2(R(49152), F(0)));
}

TEST(Collision, CameraWiderThanTheRoomIsCentred) {
    // A room from x = 0 to x = 10 (walls facing inward) with a floor and a ceiling.
    SegmentList lines;
    lines.add(FixLineSegment2d_s(V(0, 0), V(0, 10), V(1, 0), 0, 0, false));     // left wall
    lines.add(FixLineSegment2d_s(V(0, 10), V(10, 10), V(0, -1), 0, 0, false));  // ceiling
    lines.add(FixLineSegment2d_s(V(10, 10), V(10, 0), V(-1, 0), 0, 0, false));  // right wall
    lines.add(FixLineSegment2d_s(V(10, 0), V(0, 0), V(0, 1), 0, 0, false));     // floor
    FixVec2 d = V(1, 0);
    const Fix sizeY = F(4);
    math::simulate_camera_collision_side_scroller(lines, V(5, 5), F(16), sizeY, d, false);
    EXPECT_EQ((V(5, 5) + d).x, F(5));
    // A narrow camera moving right stops at the right wall minus its half width.
    SegmentList lines2;
    lines2.add(FixLineSegment2d_s(V(0, 0), V(0, 10), V(1, 0), 0, 0, false));
    lines2.add(FixLineSegment2d_s(V(0, 10), V(10, 10), V(0, -1), 0, 0, false));
    lines2.add(FixLineSegment2d_s(V(10, 10), V(10, 0), V(-1, 0), 0, 0, false));
    lines2.add(FixLineSegment2d_s(V(10, 0), V(0, 0), V(0, 1), 0, 0, false));
    FixVec2 d2 = V(10, 0);
    math::simulate_camera_collision_side_scroller(lines2, V(5, 5), F(2), sizeY, d2, false);
    EXPECT_EQ(V(5, 5) + d2, V(9, 5));
}

TEST(Collision, ConvexityAndTriangles) {
    EXPECT_TRUE(math::is_convex(V(0, 0), V(0, 1), V(1, 1)));   // clockwise with y up
    EXPECT_FALSE(math::is_convex(V(0, 0), V(1, 1), V(0, 1)));  // counter-clockwise
    const Array<FixVec2> tri{V(0, 0), V(0, 4), V(4, 0)};
    EXPECT_TRUE(math::is_point_on_triangle(tri, V(1, 1)));
    EXPECT_FALSE(math::is_point_on_triangle(tri, V(0, 2)));  // on an edge: not strictly inside
    EXPECT_FALSE(math::is_point_on_triangle(tri, V(5, 5)));
    EXPECT_FALSE(math::is_point_on_triangle(Array<FixVec2>(), V(1, 1)));
}

TEST(FixEllipse, PointInsideAndRadius) {
    const FixEllipse_s e(V(0, 0), V(2, 1));
    EXPECT_TRUE(e.is_point_inside(V(2, 0)));
    EXPECT_TRUE(e.is_point_inside(V(0, 1)));
    EXPECT_FALSE(e.is_point_inside(FixVec2(F(2), Fix(1, 100))));
    EXPECT_FALSE(FixEllipse_s(V(0, 0), V(0, 1)).is_point_inside(V(0, 0)));
    EXPECT_EQ(e.get_radius(V(1, 0)), F(2));
    EXPECT_EQ(e.get_radius(V(0, 5)), F(1));
    EXPECT_EQ(e.get_radius(V(0, 0)), F(0));
    EXPECT_EQ(FixEllipse_s(V(0, 0), V(0, 1)).get_radius(V(1, 0)), F(0));
}

TEST(FixLineSegment, NormalsAndTempList) {
    const FixLineSegment2d_s s(V(0, 0), V(1, 0), FixVec2::zero, 1, 2, false);
    EXPECT_EQ(s.n, V(0, -1));
    EXPECT_FALSE(s.isContigousWithPrevious);
    EXPECT_EQ(FixLineSegment2d_s(V(0, 0), V(1, 0), V(0, 1), 1, 2, true).n, V(0, 1));
    EXPECT_EQ(FixLineSegment2d_s(V(1, 1), V(1, 1), FixVec2::zero, 0, 0, false).n, FixVec2::zero);
    EXPECT_TRUE(FixLineSegment2d_s(V(0, 0), V(1, 0), V(0, 1), 0, 0, false).IsVertical());
    EXPECT_FALSE(FixLineSegment2d_s(V(0, 0), V(0, 1), V(1, 0), 0, 0, false).IsVertical());
    SegmentList& a = FixLineSegment2d_s::TempList();
    a.add(s);
    SegmentList& b = FixLineSegment2d_s::TempList();
    EXPECT_EQ(&a, &b);
    EXPECT_EQ(b.Count(), 0);
}

TEST(Collision, ContractingExtendsSlantedFloorsBesideWalls) {
    SegmentList lines;
    lines.add(FixLineSegment2d_s(V(10, -2), V(0, 0), FixVec2::zero, 5, 5, false));  // slanted floor, n.x > 0
    lines.add(FixLineSegment2d_s(V(0, 0), V(0, 10), FixVec2::zero, 6, 6, false));   // wall, n = (1, 0)
    ASSERT_TRUE(lines.Array()[0].IsVertical());
    ASSERT_FALSE(lines.Array()[1].IsVertical());
    const FixVec2 floorNormal = lines.Array()[0].n;
    math::contract_collisions(lines, V(1, 2));
    ASSERT_EQ(lines.Count(), 4);
    const FixLineSegment2d_s* s = lines.Array().data();
    EXPECT_EQ(s[0].v1, V(11, 0));
    EXPECT_EQ(s[0].v2, V(1, 2));
    EXPECT_EQ(s[1].v1, V(1, 0));
    EXPECT_EQ(s[1].v2, V(1, 10));
    // Extensions of the floor beyond both ends, with the floor's normal and no owner.
    EXPECT_EQ(s[2].v1, V(11, 0));
    EXPECT_EQ(s[2].v2, V(21, -2));
    EXPECT_EQ(s[3].v1, V(1, 2));
    EXPECT_EQ(s[3].v2, V(-9, 4));
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(s[i].n, floorNormal);
        EXPECT_EQ(s[i].uid, 0u);
        EXPECT_EQ(s[i].zoneId, -1);
        EXPECT_FALSE(s[i].isContigousWithPrevious);
    }
}

TEST(Collision, ContractingCapsTheGapBetweenContiguousWalls) {
    SegmentList lines;
    lines.add(FixLineSegment2d_s(V(0, 0), V(0, 5), FixVec2::zero, 1, 1, false));   // n = (1, 0)
    lines.add(FixLineSegment2d_s(V(0, 5), V(-1, 0), FixVec2::zero, 1, 1, false));  // n.x < 0, n.y > 0
    math::contract_collisions(lines, V(1, 0));
    EXPECT_TRUE(lines.Array()[1].isContigousWithPrevious);
    ASSERT_EQ(lines.Count(), 3);
    const FixLineSegment2d_s cap = lines.Array()[2];
    EXPECT_EQ(cap.v1, V(1, 5));
    EXPECT_EQ(cap.v2, V(-1, 5));
    EXPECT_EQ(cap.n, V(0, 1));
    EXPECT_TRUE(cap.isContigousWithPrevious);
    EXPECT_FALSE(cap.isInfinite);
    EXPECT_EQ(cap.zoneId, -1);
}

TEST(Collision, ScalingSegmentsRenormalisesTheirNormals) {
    SegmentList lines;
    lines.add(FixLineSegment2d_s(V(0, 0), V(2, 2), FixVec2::zero, 0, 0, false));
    math::scale_collisions(lines, V(2, 1));
    const FixLineSegment2d_s s = lines.Array()[0];
    EXPECT_EQ(s.v1, V(0, 0));
    EXPECT_EQ(s.v2, V(4, 2));
    // The normal of the scaled segment is perpendicular to it again.
    EXPECT_LE(std::abs((s.v2 - s.v1).dot(s.n).raw), 16);
    EXPECT_NEAR(static_cast<double>(s.n.get_magnitude()), 1.0, 1e-4);
}

// A step in a floor so small that its squared length rounds to 0 is skipped: it is neither an endless wall
// through its point nor a contact without a normal.
TEST(Collision, SegmentsTooShortToMeasureAreSkipped) {
    // Floor at y = 0 up to x = 0, a 0.001-unit step up, floor at y = 0.001 beyond (raw 65 = 0.001).
    SegmentList lines;
    lines.add(FixLineSegment2d_s(V(-100, 0), V(0, 0), V(0, 1), 1, 0, false));
    lines.add(FixLineSegment2d_s(V(0, 0), FixVec2(F(0), R(65)), V(-1, 0), 2, 0, false));
    lines.add(FixLineSegment2d_s(FixVec2(F(0), R(65)), FixVec2(F(100), R(65)), V(0, 1), 3, 0, false));
    List<ContactPoint_s> contacts = List<ContactPoint_s>::New();
    FixVec2 d = V(6, 0);
    const FixEllipse_s body(FixVec2(F(-3), F(1) + R(700)), V(1, 1));
    math::new_simulate_collision(body, d, lines, contacts, R(-32768), 10);
    EXPECT_GT(d.x, F(5)) << "the body walks over the step";
    for (const ContactPoint_s& c : contacts) EXPECT_NE(c.objectUid, 2u);

    // A zero-length segment makes no contact at all.
    SegmentList dot;
    dot.add(FixLineSegment2d_s(V(0, 0), V(0, 0), FixVec2::zero, 9, 0, false));
    List<ContactPoint_s> none = List<ContactPoint_s>::New();
    FixVec2 d2 = V(0, -2);
    EXPECT_FALSE(math::new_simulate_collision(FixEllipse_s(V(0, 2), V(1, 1)), d2, dot, none, R(-32768), 10));
    EXPECT_EQ(d2, V(0, -2));
    EXPECT_EQ(none.Count(), 0);
}

// Cases where the sub-step count or the unit-circle scale leave the range.
TEST(Collision, OutOfRangeMovesAndRadiiDoNotMoveThroughWalls) {
    // |d| = 32767.5 rounds up past the largest value and wraps: no sub-step, no move.
    SegmentList lines = floor_list();
    FixVec2 d = FixVec2(R(0x7FFF8000), F(0));
    EXPECT_FALSE(math::new_simulate_collision(FixEllipse_s(V(0, 2), V(1, 1)), d, lines,
                                              List<ContactPoint_s>(), R(-32768), 10));
    EXPECT_EQ(d, FixVec2::zero);
    // A radius of one raw step (either sign) has no unit-circle space: no division by zero, no change.
    for (int32_t raw : {1, -1}) {
        SegmentList l = floor_list();
        FixVec2 m = V(0, -2);
        EXPECT_FALSE(math::new_simulate_collision(FixEllipse_s(V(0, 2), FixVec2(R(raw), F(1))), m, l,
                                                  List<ContactPoint_s>(), R(-32768), 10))
            << raw;
        EXPECT_EQ(m, V(0, -2));
    }
}

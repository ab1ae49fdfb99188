#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/zone.h"
#include "fix_literals.h"

using namespace StoneFinchGames::CommonLib;
using namespace fix_literals;

namespace {
double D(Fix f) {
    return static_cast<double>(f);
}
const FixEllipse_s kUnitCircle(V(0, 0), V(1, 1));
}  // namespace

TEST(Zone, RectangleZoneIsClockwiseAroundItsCentre) {
    const Zone_s z(Rect_s(0, 0, 2, 2));
    ASSERT_EQ(z.pointArray.Length(), 4);
    EXPECT_EQ(z.pointArray[0], V(-1, -1));
    EXPECT_EQ(z.pointArray[1], V(-1, 1));
    EXPECT_EQ(z.pointArray[2], V(1, 1));
    EXPECT_EQ(z.pointArray[3], V(1, -1));
    EXPECT_TRUE(z.IsNormalInward());
    EXPECT_FALSE(z.get_inverted().IsNormalInward());
    EXPECT_FALSE(z._triangleArray);
}

TEST(Zone, PointInsideEdgeRules) {
    const Zone_s z(Rect_s(0, 0, 2, 2));
    struct Case {
        FixVec2 p;
        bool inside;
    };
    for (const Case c :
         {Case{V(0, 0), true}, Case{V(1, 0), true}, Case{V(-1, 0), false}, Case{V(0, 1), true},
          Case{V(0, -1), false}, Case{V(1, 1), true}, Case{V(-1, -1), false}, Case{V(2, 0), false}}) {
        EXPECT_EQ(z.is_point_inside(c.p), c.inside) << D(c.p.x) << " " << D(c.p.y);
    }
    // The winding test does not depend on the direction of the points.
    EXPECT_TRUE(z.get_inverted().is_point_inside(V(0, 0)));
    // A triangle: the crossing of a slanted edge decides.
    const Zone_s tri(Array<FixVec2>{V(0, 0), V(0, 4), V(4, 0)});
    EXPECT_TRUE(tri.is_point_inside(V(1, 1)));
    EXPECT_FALSE(tri.is_point_inside(V(3, 3)));
}

TEST(Zone, AbsentPointsAreEmpty) {
    Zone_s z;
    EXPECT_TRUE(z.IsEmpty());
    EXPECT_FALSE(z.is_point_inside(V(0, 0)));
    EXPECT_EQ(z.get_bounds(), BoundingBox2d_s::zero);
    EXPECT_EQ(z.get_fixBounds(), FixBoundingBox2d_s::zero);
    FixVec2 d = V(1, 0), n;
    EXPECT_FALSE(z.simulate_collision(kUnitCircle, d, n));
    EXPECT_EQ(d, V(1, 0));
    SegmentList lines;
    z.add_potential_collision_lines(lines, FixBoundingBox2d_s(V(-9, -9), V(9, 9)), 1, 2, FixVec2::zero, false,
                                    false);
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(z.get_triangulated().Length(), 0);
    EXPECT_TRUE(Zone_s(Array<FixVec2>{V(1, 1)}).IsEmpty());
}

TEST(Zone, PointAtIsCyclic) {
    const Zone_s z(Rect_s(0, 0, 2, 2));
    EXPECT_EQ(z.point_at(-1), V(1, -1));
    EXPECT_EQ(z.point_at(4), V(-1, -1));
    EXPECT_EQ(z.point_at(-4), V(-1, -1));
    EXPECT_EQ(z.point_at(5), V(-1, 1));
    // Outside the contract the operation stops with an index error instead of reading elsewhere.
    EXPECT_THROW(z.point_at(-9), IndexOutOfRangeException);
    EXPECT_THROW(Zone_s(Array<FixVec2>::New(0)).point_at(0), IndexOutOfRangeException);
}

TEST(Zone, EllipseStopsAtTheWallOfAWalkableArea) {
    const Zone_s z(Rect_s(0, 0, 10, 10));
    FixVec2 d = V(10, 0), n;
    EXPECT_TRUE(z.simulate_collision(kUnitCircle, d, n));
    EXPECT_NEAR(D(d.x), 3.99989, 2e-5);
    EXPECT_LT(d.x, F(4));
    EXPECT_EQ(d.y, F(0));
    EXPECT_EQ(n, V(-1, 0));
}

TEST(Zone, EllipseSlidesAlongTheWall) {
    const Zone_s z(Rect_s(0, 0, 10, 10));
    FixVec2 d = V(10, 3), n;
    EXPECT_TRUE(z.simulate_collision(kUnitCircle, d, n));
    EXPECT_NEAR(D(d.x), 3.9999, 2e-4);
    EXPECT_NEAR(D(d.y), 1.2, 2e-3);
    EXPECT_EQ(n, V(-1, 0));
}

TEST(Zone, ShortMoveMeetsNothing) {
    const Zone_s z(Rect_s(0, 0, 10, 10));
    FixVec2 d = FixVec2(R(32768), F(0)), n;
    EXPECT_FALSE(z.simulate_collision(kUnitCircle, d, n));
    EXPECT_EQ(d, FixVec2(R(32768), F(0)));
    EXPECT_EQ(n, FixVec2::zero);
    // A move of one raw step still makes one sub-step.
    FixVec2 tiny = FixVec2(R(1), F(0));
    EXPECT_FALSE(z.simulate_collision(kUnitCircle, tiny, n));
    EXPECT_EQ(tiny, FixVec2(R(1), F(0)));
}

TEST(Zone, InvertedZoneKeepsABodyOut) {
    const Zone_s z = Zone_s(Rect_s(0, 0, 10, 10)).get_inverted();
    FixVec2 d = V(10, 0), n;
    EXPECT_TRUE(z.simulate_collision(FixEllipse_s(V(-8, 0), V(1, 1)), d, n));
    EXPECT_NEAR(D(d.x), 2.0, 2e-4);
    EXPECT_LT(d.x, F(2));
    EXPECT_EQ(n, V(-1, 0));
}

TEST(Zone, ZeroRadiusAndRepeatedPointsDoNotCrash) {
    const Zone_s z(Array<FixVec2>{V(-5, -5), V(-5, 5), V(-5, 5), V(5, 5), V(5, -5)});
    FixVec2 d = V(10, 0), n;
    EXPECT_TRUE(z.simulate_collision(kUnitCircle, d, n));
    FixVec2 d2 = V(10, 0);
    EXPECT_FALSE(z.simulate_collision(FixEllipse_s(V(0, 0), V(0, 1)), d2, n));
    EXPECT_EQ(d2, V(10, 0));
    // A target exactly on a corner.
    FixVec2 d3 = V(4, 4);
    EXPECT_NO_THROW(z.simulate_collision(FixEllipse_s(V(0, 0), V(1, 1)), d3, n));
}

TEST(Zone, CollisionLinesMirrorAndReverse) {
    const Zone_s z(Array<FixVec2>{V(0, 0), V(0, 1), V(1, 1)});
    const FixBoundingBox2d_s all(V(-10, -10), V(10, 10));
    SegmentList plain, flipped, both;
    z.add_potential_collision_lines(plain, all, 9, 4, FixVec2::zero, false, false);
    z.add_potential_collision_lines(flipped, all, 9, 4, FixVec2::zero, false, true);
    z.add_potential_collision_lines(both, all, 9, 4, V(1, 0), true, true);
    ASSERT_EQ(plain.Count(), 3);
    ASSERT_EQ(flipped.Count(), 3);
    ASSERT_EQ(both.Count(), 3);
    const FixLineSegment2d_s& p0 = plain.Array()[0];
    EXPECT_EQ(p0.v1, V(0, 0));
    EXPECT_EQ(p0.v2, V(0, 1));
    EXPECT_EQ(p0.n, V(1, 0));
    EXPECT_EQ(p0.uid, 9u);
    EXPECT_EQ(p0.zoneId, 4);
    // Mirrored: from the later point to the earlier.
    EXPECT_EQ(flipped.Array()[1].v1, V(-1, 1));
    EXPECT_EQ(flipped.Array()[1].v2, V(0, 1));
    // Both set: from the earlier point to the later, moved by the offset.
    EXPECT_EQ(both.Array()[1].v1, V(1, 1));
    EXPECT_EQ(both.Array()[1].v2, V(0, 1));
    SegmentList none;
    z.add_potential_collision_lines(none, FixBoundingBox2d_s(V(5, 5), V(6, 6)), 0, 0, FixVec2::zero, false,
                                    false);
    EXPECT_EQ(none.Count(), 0);
}

TEST(Zone, TriangulationCoversTheZoneAndIsCached) {
    Zone_s square(Rect_s(0, 0, 2, 2));
    const Array<FixVec2> t = square.get_triangulated();
    EXPECT_EQ(t.Length(), 6);
    EXPECT_TRUE(square.get_triangulated().same(t));
    EXPECT_TRUE(math::is_point_on_triangle(t, FixVec2(R(32768), R(-32768))));
    EXPECT_TRUE(math::is_point_on_triangle(t, FixVec2(R(-32768), R(32768))));
    Zone_s tri(Array<FixVec2>{V(0, 0), V(0, 4), V(4, 0)});
    const Array<FixVec2> tt = tri.get_triangulated();
    ASSERT_EQ(tt.Length(), 3);
    Zone_s two(Array<FixVec2>{V(0, 0), V(1, 1)});
    EXPECT_EQ(two.get_triangulated().Length(), 0);
    EXPECT_EQ(two.triangulated_naive().Length(), 0);
    // A concave L-shape: 6 points, 4 triangles, none covering the notch.
    Zone_s l(Array<FixVec2>{V(0, 0), V(0, 4), V(2, 4), V(2, 2), V(4, 2), V(4, 0)});
    const Array<FixVec2> lt = l.get_triangulated();
    EXPECT_EQ(lt.Length(), 12);
    EXPECT_FALSE(math::is_point_on_triangle(lt, FixVec2(R(3 * 65536), R(3 * 65536))));
    EXPECT_TRUE(math::is_point_on_triangle(lt, FixVec2(R(65536 / 2), R(7 * 65536 / 2))));
    EXPECT_EQ(l.triangulated_naive().Length(), 12);
}

TEST(Zone, CopiesShareThePointsAndClonesDoNot) {
    Zone_s a(Rect_s(0, 0, 2, 2));
    Zone_s shared = a;
    const Zone_s clone = a.create_clone();
    a.translate(V(1, 0));
    EXPECT_EQ(shared.pointArray[0], V(0, -1));
    EXPECT_EQ(clone.pointArray[0], V(-1, -1));
    EXPECT_EQ(a.get_fixBounds(), FixBoundingBox2d_s(V(0, -1), V(2, 1)));
    EXPECT_EQ(a.get_bounds(), BoundingBox2d_s(0, -1, 2, 1));
}

TEST(Zone, ScaledZoneIsReversedAndRotatedZoneKeepsOrder) {
    const Zone_s z(Rect_s(0, 0, 2, 2));
    const Zone_s s = z.get_scaled(FixVec2::zero, FixVec2::one);
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(s.pointArray[i], z.pointArray[3 - i]);
    const Zone_s s2 = z.get_scaled(V(1, 1), V(2, 3));
    EXPECT_EQ(s2.pointArray[0], V(1, -5));  // (1, -1) moved to (1, 1) + (0, -2) x (2, 3)
    const Zone_s r = z.get_rotated(FixVec2::zero, R(102944));
    // (-1, -1) turned a quarter with the table sine 1.0 and cosine of raw -1: (1.0 + 1 raw, -1.0 + 1 raw).
    EXPECT_EQ(r.pointArray[0], FixVec2(R(65537), R(-65535)));
}

// A movement whose sub-step count wraps takes no step, and a radius of one raw step does not divide by zero.
TEST(Zone, OutOfRangeMovesAndRadiiDoNotMoveThroughWalls) {
    const Zone_s z(Rect_s(0, 0, 10, 10));
    // h = 46341 raw for the unit circle; 1518456000 / h rounds up past the largest value.
    FixVec2 d = FixVec2(R(1518456000), F(0)), n;
    EXPECT_FALSE(z.simulate_collision(kUnitCircle, d, n));
    EXPECT_EQ(d, FixVec2::zero);
    for (int32_t raw : {1, -1}) {
        FixVec2 m = V(10, 0);
        EXPECT_FALSE(z.simulate_collision(FixEllipse_s(V(0, 0), FixVec2(R(raw), F(1))), m, n)) << raw;
        EXPECT_EQ(m, V(10, 0));
    }
}

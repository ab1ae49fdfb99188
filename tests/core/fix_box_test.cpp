#include <gtest/gtest.h>

#include "core/fix_box.h"
#include "fix_literals.h"

using namespace StoneFinchGames::CommonLib;
using namespace fix_literals;

namespace {
FixBoundingBox2d_s B(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    return {V(x0, y0), V(x1, y1)};
}
}  // namespace

TEST(FixBox, HalvingRoundsTowardPlusInfinity) {
    struct Case {
        int32_t v, half;
    };
    for (const Case c : {Case{5, 3}, Case{-5, -2}, Case{-3, -1}, Case{4, 2}, Case{INT32_MAX, 1 << 30}})
        EXPECT_EQ(fixbox::half(R(c.v)).raw, c.half) << c.v;
    EXPECT_EQ(FixBoundingBox2d_s(FixVec2(R(-3), F(0)), FixVec2(R(0), F(0))).Center().x, R(-1));
    EXPECT_EQ(FixBoundingBox2d_s(FixVec2(R(0), F(0)), FixVec2(R(1), F(0))).Center().x, R(1));
    const FixBoundingBox2d_s e = FixBoundingBox2d_s::new_expand_around(FixVec2::zero, FixVec2(R(3), R(3)));
    EXPECT_EQ(e, FixBoundingBox2d_s(R(-2), R(-2), R(2), R(2)));
}

TEST(FixBox, UnionValidityAndIntersection) {
    const FixBoundingBox2d_s inv = FixBoundingBox2d_s::invalidInfinite;
    EXPECT_FALSE(inv.IsValid());
    EXPECT_EQ(inv.get_union(B(1, 2, 3, 4)), B(1, 2, 3, 4));
    EXPECT_FALSE(inv.get_union(inv).IsValid());
    EXPECT_TRUE(FixBoundingBox2d_s::zero.IsValid());
    EXPECT_TRUE(B(3, 3, 1, 1).IsValid());
    EXPECT_TRUE(B(0, 0, 1, 1).intersects(B(1, 1, 2, 2)));  // corners touch
    EXPECT_FALSE(B(0, 0, 1, 1).intersects(B(2, 0, 3, 1)));
    const FixBoundingBox2d_s gap = B(0, 0, 1, 1).get_intersection(B(2, 0, 3, 1));
    EXPECT_GT(gap.min.x, gap.max.x);
    EXPECT_TRUE(gap.IsValid());
    FixBoundingBox2d_s swept = B(0, 0, 1, 1);
    swept.union_(V(2, -1));
    EXPECT_EQ(swept, B(0, -1, 3, 1));
}

TEST(FixBox, CornersAndMirror) {
    const FixBoundingBox2d_s b = B(0, 0, 1, 2);
    EXPECT_EQ(b.TopLeft(), V(0, 0));
    EXPECT_EQ(b.Top(), F(2));
    EXPECT_EQ(b.BottomRight(), V(1, 2));
    FixBoundingBox2d_s f = B(1, 0, 3, 1);
    f.flip_x();
    EXPECT_EQ(f, B(-3, 0, -1, 1));
    EXPECT_EQ(B(0, 0, 2, 1) * V(-1, 1), B(0, 0, -2, 1));  // a negative factor leaves an inverted box
    EXPECT_EQ(B(0, 0, 2, 4).get_scaled(V(2, 1)), B(-1, 0, 3, 4));
    EXPECT_EQ(B(1, 2, 3, 4).GetHashCode(), (1 + 2 + 3 + 4) << 16);
}

TEST(FixBox, LineInsideSamplesTheSegment) {
    const FixBoundingBox2d_s b = B(0, 0, 2, 2);
    EXPECT_TRUE(b.is_line_inside(V(-5, 1), V(5, 1)));    // through the middle, both ends outside
    EXPECT_FALSE(b.is_line_inside(V(-5, 5), V(-5, 5)));  // equal ends outside
    EXPECT_TRUE(b.is_line_inside(V(1, 1), V(9, 9)));     // one end inside
    EXPECT_FALSE(b.is_line_inside(V(-5, 3), V(5, 3)));   // passes above
    // Longer than 16384 units along x: the samples spread out instead of overflowing the count.
    EXPECT_TRUE(B(-100, -1, 100, 1).is_line_inside(V(-20000, 0), V(12000, 0)));
}

TEST(FixBox, RotationAboutTheOrigin) {
    FixBoundingBox2d_s b = B(1, 0, 2, 1);
    b.rotate_radians(R(102944));  // a quarter turn
    EXPECT_EQ(b.min.x, R(-65536 - 2));
    EXPECT_EQ(b.max.x, R(-1));
    // The table cosine of a quarter turn is raw -1: (1, 1) turns to (-1.0 - 1 raw, 1.0 - 1 raw).
    EXPECT_EQ(b.min.y, R(65535));
    EXPECT_EQ(b.max.y, F(2));
}

TEST(FixBox3d, TransformMirrorsOnlyForMinusOne) {
    const FixBoundingBox2d_s bb = B(0, 0, 2, 1);
    const FixVec3 pos(F(10), F(0), F(5));
    const FixBoundingBox3d_s plain =
        FixBoundingBox3d_s::transform_bounding_box(bb, F(1), pos, V(1, 0), F(0), F(0), FixVec2::one, F(1));
    EXPECT_EQ(plain, FixBoundingBox3d_s(F(11), F(0), F(4), F(13), F(1), F(6)));
    const FixBoundingBox3d_s mirrored =
        FixBoundingBox3d_s::transform_bounding_box(bb, F(1), pos, V(1, 0), F(0), F(1), FixVec2::one, F(-1));
    EXPECT_EQ(mirrored, FixBoundingBox3d_s(F(7), F(0), F(5), F(9), F(1), F(7)));
    const FixBoundingBox3d_s other =
        FixBoundingBox3d_s::transform_bounding_box(bb, F(1), pos, V(1, 0), F(0), F(0), FixVec2::one, F(-2));
    EXPECT_EQ(other, plain);
    const FixBoundingBox3d_s scaled =
        FixBoundingBox3d_s::transform_bounding_box(bb, F(1), pos, V(1, 0), F(0), F(0), V(2, 2), F(1));
    EXPECT_EQ(scaled, FixBoundingBox3d_s(F(12), F(0), F(4), F(16), F(2), F(6)));
}

TEST(FixBox3d, PenetrationAndScaling) {
    const FixBoundingBox3d_s a(F(0), F(0), F(0), F(2), F(1), F(1));
    const FixBoundingBox3d_s b(F(1), F(0), F(0), F(3), F(1), F(1));
    EXPECT_EQ(a.get_penetration_x(b), F(1));
    EXPECT_EQ(b.get_penetration_x(a), F(-1));
    EXPECT_EQ(a.get_penetration_x(a), F(-2));  // same centre: min.x - other.max.x
    FixBoundingBox3d_s s = a;
    s.scale_centered(F(2), F(1), F(3));
    EXPECT_EQ(s, FixBoundingBox3d_s(F(-1), F(0), F(-1), F(3), F(1), F(2)));
    EXPECT_FALSE(FixBoundingBox3d_s::invalidInfinite.IsValid());
    EXPECT_TRUE(a.intersects(b));
    EXPECT_EQ(static_cast<FixBoundingBox2d_s>(a), B(0, 0, 2, 1));
    FixBoundingBox3d_s f = b;
    f.flip_x();
    EXPECT_EQ(f.Left(), F(-3));
}

// A segment of exactly 32768 units along x (its difference wraps in 32 bits) is still sampled.
TEST(FixBox, LineInsideHandlesTheLongestSegments) {
    const FixBoundingBox2d_s box(FixVec2(F(-1), F(-1)), FixVec2(F(1), F(1)));
    EXPECT_TRUE(box.is_line_inside(V(-16384, 0), V(16384, 0)));
    EXPECT_FALSE(box.is_line_inside(V(-16384, 5), V(16384, 5)));
    EXPECT_TRUE(box.is_line_inside(V(-16384, -16384), V(16384, 16384)));
}

// Float vectors, float boxes and rectangles, integer vectors and rectangles.
#include <gtest/gtest.h>

#include <cmath>

#include "core/exceptions.h"
#include "core/float_box.h"
#include "core/int_vec.h"
#include "core/vec.h"

using namespace StoneFinchGames::CommonLib;

namespace {
struct FakeMatrix {
    float M11 = 1, M12 = 0, M13 = 0, M14 = 0, M21 = 0, M22 = 1, M23 = 0, M24 = 0, M31 = 0, M32 = 0, M33 = 1,
          M34 = 0, M41 = 0, M42 = 0, M43 = 0, M44 = 1;
};
struct FakeVector3 {
    float X = 9, Y = 9, Z = 9;
};
struct FakeRectangle {
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
};
}  // namespace

TEST(Vec2, ConstantsInfinityIsLargestFiniteAndInvalidIsNaN) {
    EXPECT_TRUE(std::isfinite(Vec2::infinity.x));
    EXPECT_EQ(Vec2::infinity.x, 3.4028235e38f);
    EXPECT_EQ(Vec2::infinity.y, 3.4028235e38f);
    EXPECT_TRUE(std::isnan(Vec2::invalid.x));
    EXPECT_NE(Vec2::invalid, Vec2::invalid);   // NaN is never equal
    EXPECT_EQ(Vec2(-0.0f, 0.0f), Vec2::zero);  // -0 equals +0
    EXPECT_EQ(Vec2::up, Vec2(0, 1));
}

TEST(Vec2, NormalizingTheZeroVector) {
    EXPECT_EQ(Vec2::zero.get_normalized_can_be_zero(), Vec2::zero);
    const Vec2 n = Vec2::zero.get_normalized();
    EXPECT_TRUE(std::isnan(n.x) && std::isnan(n.y));
    Vec2 v(0, 0);
    EXPECT_EQ(v.normalize_and_get_magnitude_can_be_zero(), 0.0f);
    EXPECT_EQ(v, Vec2::zero);
    Vec2 w(3, 4);
    EXPECT_EQ(w.normalize_and_get_magnitude_can_be_zero(), 5.0f);
    EXPECT_EQ(w, Vec2(0.6f, 0.8f));
}

TEST(Vec2, ClampMagnitude) {
    Vec2 a(3, 4);
    a.clamp_magnitude(5);
    EXPECT_EQ(a, Vec2(3, 4));
    Vec2 b(6, 8);
    b.clamp_magnitude(5);
    EXPECT_EQ(b, Vec2(3, 4));
    Vec2 z(0, 0);
    z.clamp_magnitude(5);
    EXPECT_EQ(z, Vec2::zero);
    EXPECT_EQ(Vec2(6, 8).get_clamp_magnitude(5), Vec2(3, 4));
}

TEST(Vec2, DampingMovesTowardTheDestination) {
    Vec2 a(0, 0);
    a.linear_damping({10, 0}, 3);
    EXPECT_EQ(a, Vec2(3, 0));
    Vec2 b(0, 0);
    b.linear_damping({10, 0}, 11);
    EXPECT_EQ(b, Vec2(10, 0));
    Vec2 c(0, 0);
    c.damping({10, 0}, 1, 3);
    EXPECT_EQ(c, Vec2(2.5f, 0));
    Vec2 d(0, 0);
    d.lerp({10, 20}, 0.5f);
    EXPECT_EQ(d, Vec2(5, 10));
}

TEST(Vec2, DirectionsRotationsAndComparisons) {
    EXPECT_EQ(Vec2(1, -2).get_digital_direction(), Vec2(0, -1));
    EXPECT_EQ(Vec2(2, 2).get_digital_direction(), Vec2(1, 0));
    EXPECT_EQ(Vec2(0, 0).get_digital_direction(), Vec2(0, 0));
    EXPECT_TRUE(Vec2(1, 2) <= Vec2(1, 3));
    EXPECT_FALSE(Vec2(1, 2) >= Vec2(1, 3));
    EXPECT_EQ(Vec2(1, 2).get_rotated_90_degrees_counter_clockwise(), Vec2(-2, 1));
    EXPECT_EQ(Vec2(1, 2).get_rotated_90_degrees_clockwise(), Vec2(2, -1));
    const Vec2 r = Vec2(1, 0).get_rotated(1.5707964f);
    EXPECT_NEAR(r.x, 0.0f, 1e-6f);
    EXPECT_NEAR(r.y, 1.0f, 1e-6f);
    EXPECT_FLOAT_EQ(Vec2(0, 1).get_angle(), 1.5707964f);
}

TEST(Vec2, MinMaxFollowPlatformFloatRules) {
    const Vec2 m = Vec2(-0.0f, 1).get_min(Vec2(0.0f, NAN));
    EXPECT_TRUE(std::signbit(m.x));
    EXPECT_TRUE(std::isnan(m.y));
    EXPECT_FALSE(std::signbit(Vec2(-0.0f, 0).get_max(Vec2(0.0f, 0)).x));
}

TEST(Vec2, HashTruncatesTheSum) {
    EXPECT_EQ(Vec2(1.7f, 1.7f).GetHashCode(), 3);
    EXPECT_EQ(Vec3(1, 1, 1).GetHashCode(), 1 + 251 + 251 * 251);
    EXPECT_EQ(Vec3(NAN, 0, 0).GetHashCode(), INT32_MIN);
    EXPECT_EQ(Vec3(3e38f, 0, 0).GetHashCode(), INT32_MIN);
}

TEST(Vec2, ProjectionDividesByW) {
    FakeMatrix m;
    m.M41 = 2;
    m.M44 = 2;
    EXPECT_EQ(Vec2(2, 4).get_projected(m), Vec2(2, 2));
    EXPECT_EQ(Vec3(2, 4, 6).get_projected(m), Vec3(2, 2, 3));
}

TEST(Vec3, SubVectorsAndConversions) {
    Vec3 v(1, 2, 3);
    EXPECT_EQ(v.Xz(), Vec2(1, 3));
    v.set_Xz({7, 9});
    EXPECT_EQ(v, Vec3(7, 2, 9));
    EXPECT_EQ(Vec3(Vec2(1, 2)), Vec3(1, 2, 0));
    EXPECT_EQ(Vec3(1, 2, 3) + Vec2(1, 1), Vec3(2, 3, 3));
    Vec4 w(1, 2, 3, 4);
    w.set_Xyz({5, 6, 7});
    EXPECT_EQ(w.w, 4.0f);
    EXPECT_EQ(w.Zw(), Vec2(7, 4));
    EXPECT_EQ(Vec3::zero.get_normalized_can_be_zero(), Vec3::zero);
}

TEST(BoundingBox2d, UnionAndAddPointFromInvalidInfinite) {
    BoundingBox2d_s b = BoundingBox2d_s::invalidInfinite;
    EXPECT_FALSE(b.IsValid());
    b.union_(BoundingBox2d_s(1, 2, 3, 4));
    EXPECT_EQ(b, BoundingBox2d_s(1, 2, 3, 4));
    BoundingBox2d_s p = BoundingBox2d_s::invalidInfinite;
    p.add_point({5, 6});
    EXPECT_EQ(p, BoundingBox2d_s(5, 6, 5, 6));
    EXPECT_TRUE(p.IsPoint());
    EXPECT_TRUE(BoundingBox2d_s::zero.IsValid());
    EXPECT_TRUE(BoundingBox2d_s(1, 1, 0, 0).IsValid());  // inverted but valid
    EXPECT_FALSE(BoundingBox2d_s(NAN, 0, 1, 1).IsValid());
}

TEST(BoundingBox2d, MultiplicationByVectorReorders) {
    const BoundingBox2d_s b(0, 0, 2, 1);
    EXPECT_EQ(b * Vec2(-1, 1), BoundingBox2d_s(-2, 0, 0, 1));
    EXPECT_EQ(b * -1.0f, BoundingBox2d_s(0, 0, -2, -1));
    EXPECT_EQ(BoundingBox2d_s::new_expand_around({0, 0}, Vec2(-4, 2)), BoundingBox2d_s(-2, -1, 2, 1));
}

TEST(BoundingBox2d, SweptUnionDiffersFromAddPoint) {
    BoundingBox2d_s a(0, 0, 1, 1);
    a.union_(Vec2(2, 0));
    EXPECT_EQ(a, BoundingBox2d_s(0, 0, 3, 1));
    BoundingBox2d_s b(0, 0, 1, 1);
    b.add_point({2, 0});
    EXPECT_EQ(b, BoundingBox2d_s(0, 0, 2, 1));
}

TEST(BoundingBox2d, CornersReadYUpAndYDown) {
    const BoundingBox2d_s b(0, 0, 1, 2);
    EXPECT_EQ(b.TopLeft(), Vec2(0, 2));
    EXPECT_EQ(b.YPointsDownTopLeft(), Vec2(0, 0));
    EXPECT_EQ(b.Top(), 2.0f);
    EXPECT_EQ(b.Center(), Vec2(0.5f, 1));
    EXPECT_TRUE(b.is_point_inside({1, 2}));
    EXPECT_FALSE(b.is_point_inside({1.01f, 2}));
    EXPECT_TRUE(b.intersects(BoundingBox2d_s(1, 2, 3, 3)));  // touching
    BoundingBox2d_s f(1, 0, 3, 1);
    f.flip_x();
    EXPECT_EQ(f, BoundingBox2d_s(-3, 0, -1, 1));
}

TEST(BoundingBox2d, FrameworkRectangleConversions) {
    const auto r = BoundingBox2d_s(0.5f, 1.5f, 3.9f, 2.2f).to_rectangle<FakeRectangle>();
    EXPECT_EQ(r.X, 0);
    EXPECT_EQ(r.Y, 1);
    EXPECT_EQ(r.Width, 3);
    EXPECT_EQ(r.Height, 0);
    EXPECT_EQ(BoundingBox2d_s::from_rectangle(FakeRectangle{10, 20, 5, 6}), BoundingBox2d_s(10, 20, 15, 26));
    // The far corner wraps in 32 bits, as the framework's integer sums do.
    EXPECT_EQ(BoundingBox2d_s::from_rectangle(FakeRectangle{INT32_MAX, -5, 1, INT32_MIN}),
              BoundingBox2d_s(2147483647.0f, -5, -2147483648.0f, 2147483643.0f));
    EXPECT_EQ(BoundingBox2d_s(Rect_s(1, 2, 3, 4)), BoundingBox2d_s(1, 2, 4, 6));
    EXPECT_EQ(Rect_s(BoundingBox2d_s(1, 2, 4, 6)), Rect_s(1, 2, 3, 4));
}

TEST(BoundingBox2d, RotateTurnsTheCorners) {
    BoundingBox2d_s b(1, 0, 2, 1);
    b.rotate(3.1415927f);
    EXPECT_NEAR(b.min.x, -2, 1e-6);
    EXPECT_NEAR(b.max.x, -1, 1e-6);
    EXPECT_NEAR(b.min.y, -1, 1e-6);
    EXPECT_NEAR(b.max.y, 0, 1e-6);
}

TEST(IntRect, UnionWithTheStartValue) {
    const IntRect_s inv = IntRect_s::invalidInfinite;
    EXPECT_EQ(inv.Right(), -1);
    EXPECT_EQ(inv.Bottom(), -1);
    EXPECT_EQ(IntRect_s::union_(inv, {10, 20, 5, 6}), IntRect_s(10, 20, 5, 6));
    EXPECT_EQ(IntRect_s::union_(inv, {-10, -10, 5, 5}), IntRect_s(-10, -10, 9, 9));
    EXPECT_EQ(IntRect_s::union_({0, 0, 2, 2}, {5, 1, 1, 4}), IntRect_s(0, 0, 6, 5));
    IntRect_s r(0, 0, 2, 2);
    r.union_(IntRect_s(5, 1, 1, 4));
    EXPECT_EQ(r, IntRect_s(0, 0, 6, 5));
}

TEST(IntRect, Conversions) {
    EXPECT_EQ(IntRect_s(BoundingBox2d_s(0.5f, 1.5f, 3.9f, 2.2f)), IntRect_s(0, 1, 3, 0));
    EXPECT_EQ(IntRect_s(Rect_s(1.9f, -1.9f, 2.5f, 3.5f)), IntRect_s(1, -1, 2, 3));
    EXPECT_EQ(static_cast<Rect_s>(IntRect_s(1, 2, 3, 4)), Rect_s(1, 2, 3, 4));
    EXPECT_EQ(IntRect_s(1, 2, 3, 4) * 2, IntRect_s(2, 4, 6, 8));
    const auto fr = IntRect_s(1, 2, 3, 4).to_rectangle<FakeRectangle>();
    EXPECT_EQ(IntRect_s::from_rectangle(fr), IntRect_s(1, 2, 3, 4));
}

TEST(IntVec2, ArithmeticHashAndConversions) {
    EXPECT_EQ(IntVec2(7, -7) / 2, IntVec2(3, -3));
    EXPECT_THROW(IntVec2(1, 1) / 0, DivideByZeroException);
    EXPECT_EQ(IntVec2(Vec2(1.9f, -1.9f)), IntVec2(1, -1));
    EXPECT_EQ(IntVec2(1, 1).GetHashCode(), 268);
    EXPECT_EQ(IntVec2(INT32_MAX, 0) + IntVec2(1, 0), IntVec2(INT32_MIN, 0));  // wraps
    const Vec2 f = IntVec2(3, -4);
    EXPECT_EQ(f, Vec2(3, -4));
    EXPECT_EQ(IntVec3(1, 2, 3).get_magnitude_squared(), 14);
    EXPECT_EQ(IntVec3(IntVec2(1, 2)), IntVec3(1, 2, 0));
    EXPECT_EQ(IntVec3(Vec3(1.5f, -2.5f, 3.9f)), IntVec3(1, -2, 3));
}

TEST(Vec2, FrameworkVectorConversions) {
    const FakeVector3 v = Vec2(1, 2).to_framework<FakeVector3>();
    EXPECT_EQ(v.X, 1.0f);
    EXPECT_EQ(v.Y, 2.0f);
    EXPECT_EQ(v.Z, 0.0f);
    EXPECT_EQ(Vec3::from_framework(Vec3(4, 5, 6).to_framework<FakeVector3>()), Vec3(4, 5, 6));
    EXPECT_EQ(IntVec2::from_framework(FakeVector3{1.9f, -1.9f, 0}), IntVec2(1, -1));
}

#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/fix_vec.h"
#include "fix_literals.h"

using namespace StoneFinchGames::CommonLib;
using namespace fix_literals;

TEST(FixVec2, MagnitudeRoundsBelowTheLimitAndTruncatesAbove) {
    EXPECT_EQ(V(3, 4).get_magnitude(), F(5));
    EXPECT_EQ(FixVec2(R(1), R(0)).get_magnitude(), R(1));
    EXPECT_EQ(V(1000, 0).get_magnitude(), F(1000));  // squared raw above 2^48: the truncated branch
    EXPECT_EQ(V(0, 0).get_magnitude(), F(0));
    EXPECT_EQ(V(0, 0).get_magnitude_can_be_zero(), F(0));
    // sqrt(2) steps rounds to 1 step; sqrt(3) steps rounds to 2 steps.
    EXPECT_EQ(FixVec2(R(1), R(1)).get_magnitude(), R(1));
    EXPECT_EQ(FixVec2(R(1), R(1)).get_distance(FixVec2(R(0), R(0))), R(1));
    EXPECT_EQ(V(1, 2).get_manhattan_distance(V(-2, 6)), F(7));
}

TEST(FixVec2, NormalizingTheZeroVector) {
    EXPECT_EQ(V(0, 0).get_normalized_can_be_zero(), FixVec2::zero);
    FixVec2 z = FixVec2::zero;
    EXPECT_THROW(z.normalize(), DivideByZeroException);
    z.normalize_can_be_zero();
    EXPECT_EQ(z, FixVec2::zero);
    FixVec2 v = V(0, 3);
    EXPECT_EQ(v.normalize_and_get_magnitude_can_be_zero(), F(3));
    EXPECT_EQ(v, FixVec2::UnitY);
    EXPECT_EQ(FixVec3::zero.get_normalized(), FixVec3::zero);
}

TEST(FixVec2, LinearDampingMovesByAtMostTheStep) {
    FixVec2 a = V(0, 0);
    a.linear_damping(V(10, 0), F(3));
    EXPECT_EQ(a, V(3, 0));
    FixVec2 b = V(0, 0);
    b.linear_damping(V(10, 0), F(20));
    EXPECT_EQ(b, V(10, 0));
    FixVec2 c = V(0, 0);
    c.linear_damping(V(10, 0), F(0));
    EXPECT_EQ(c, V(0, 0));
}

TEST(FixVec2, RotationsUseTheTableSineAndCosine) {
    EXPECT_EQ(V(1, 0).get_rotated_90_degrees_counter_clockwise(), V(0, 1));
    EXPECT_EQ(V(1, 0).get_rotated_90_degrees_clockwise(), V(0, -1));
    EXPECT_EQ(V(1, 0).get_rotated_radians(R(102944)), FixVec2(R(-1), F(1)));
    FixVec2 v = V(1, 0);
    v.rotate_radians(R(102944));
    EXPECT_EQ(v, FixVec2(R(-1), F(1)));
    EXPECT_EQ(FixVec2::new_direction_degrees(F(0)), V(1, 0));
    EXPECT_EQ(FixVec2::new_direction_degrees(F(90)), V(0, 1));
}

TEST(FixVec2, ProductsComparisonsAndHash) {
    EXPECT_EQ(FixVec2::UnitX.cross(FixVec2::UnitY), F(1));
    EXPECT_EQ(V(1, 2).dot(V(3, 4)), F(11));
    EXPECT_TRUE(V(1, 2) <= V(1, 3));
    EXPECT_FALSE(V(1, 2) <= V(0, 3));
    EXPECT_FALSE(V(1, 2) >= V(0, 3));
    EXPECT_EQ(FixVec2(R(3), R(4)).GetHashCode(), 7);
    EXPECT_EQ(FixVec2(R(INT32_MIN), R(-5)).get_abs(), FixVec2(R(INT32_MIN), R(5)));
    EXPECT_EQ(V(1, 2) / V(2, 4), FixVec2(R(32768), R(32768)));
    EXPECT_THROW((void)(V(1, 2) / V(0, 1)), DivideByZeroException);
    FixVec2 s = V(1, 2);
    s.swapXY();
    EXPECT_EQ(s, V(2, 1));
}

TEST(FixVec2, TextFormRoundTrips) {
    const FixVec2 v(R(98304), F(-2));
    EXPECT_EQ(v.ToString(), String("1.5 -2"));
    EXPECT_EQ(FixVec2::parse("1.5 -2"), v);
    EXPECT_EQ(FixVec2::parse("7"), V(7, 7));
    EXPECT_EQ(FixVec2::parse("1  2"), V(1, 0));  // an empty piece reads as 0
    EXPECT_EQ(FixVec3::parse("1 2"), FixVec3(F(1), F(2), F(2)));
    EXPECT_EQ(FixVec3::parse("5"), FixVec3(F(5)));
    EXPECT_EQ(FixVec3(F(0), R(802816), F(3)).ToString(), String("0 12.25 3"));
    EXPECT_THROW(FixVec2::parse("1.2.3 4"), ArgumentException);
}

TEST(FixVec2, ConversionsSaturateAndTruncate) {
    EXPECT_EQ(FixVec2(Vec2(40000.0f, -0.00001f)), FixVec2(Fix::MaxValue, F(0)));
    EXPECT_EQ(FixVec2(IntVec2(3, -4)), V(3, -4));
    EXPECT_EQ(static_cast<IntVec2>(FixVec2(R(-98304), R(163840))), IntVec2(-1, 2));
    EXPECT_EQ(static_cast<Vec2>(FixVec2(R(98304), F(-2))), Vec2(1.5f, -2));
    EXPECT_EQ(static_cast<FixVec3>(V(1, 2)), FixVec3(F(1), F(2), F(0)));
}

TEST(FixVec3, LerpWithMaxStepAndSubVectors) {
    FixVec3 a = FixVec3::zero;
    a.lerp(FixVec3(F(10), F(0), F(0)), F(1), F(1));
    EXPECT_EQ(a, FixVec3(F(1), F(0), F(0)));
    FixVec3 b = FixVec3::zero;
    b.lerp(FixVec3(F(10), F(0), F(0)), F(1), F(0));
    EXPECT_EQ(b, FixVec3::zero);
    FixVec3 c = FixVec3::zero;
    c.lerp(FixVec3(F(10), F(0), F(0)), R(32768), F(100));
    EXPECT_EQ(c, FixVec3(F(5), F(0), F(0)));
    FixVec3 v(F(1), F(2), F(3));
    v.set_Xz(V(7, 9));
    EXPECT_EQ(v, FixVec3(F(7), F(2), F(9)));
    EXPECT_EQ(FixVec3(F(2), F(3), F(6)).get_magnitude(), F(7));
    EXPECT_EQ(FixVec3(F(1), F(2), F(3)) * V(2, 2), FixVec3(F(2), F(4), F(3)));
}

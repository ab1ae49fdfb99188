#include <gtest/gtest.h>

#include <cmath>

#include "core/fix_math.h"
#include "exception_text.h"

using namespace StoneFinchGames::CommonLib;

namespace {
Fix R(int32_t raw) {
    return Fix(raw);
}
Fix I(int32_t n) {
    return Fix::from_int(n);
}
Fix F(double v) {
    return Fix(static_cast<int32_t>(std::llround(v * 65536.0)));
}
}  // namespace

TEST(FixMath, SquareRoot) {
    EXPECT_EQ(Fix::Sqrt(I(4)), I(2));
    EXPECT_EQ(Fix::Sqrt(I(2)).raw, 92682);
    EXPECT_EQ(Fix::Sqrt(Fix::Zero), Fix::Zero);
    EXPECT_EQ(Fix::Sqrt(Fix::One), Fix::One);
    EXPECT_EQ(Fix::Sqrt(Fix::MaxValue).raw, 11863283);  // 181.019...
    EXPECT_EQ(math::sqrt(F(0.25)), F(0.5));
    EXPECT_EQ(message_of<ArgumentOutOfRangeException>([] { Fix::Sqrt(R(-1)); }),
              "Value must be non-negative. (Parameter 'value')");
}

TEST(FixMath, IntegerSquareRootIsTheFloorForEveryWidth) {
    EXPECT_EQ(math::sqrt_ulong(0), 0u);
    EXPECT_EQ(math::sqrt_ulong(1), 1u);
    EXPECT_EQ(math::sqrt_ulong(2), 1u);
    EXPECT_EQ(math::sqrt_ulong(1ULL << 50), 33554432u);
    EXPECT_EQ(math::sqrt_ulong(1ULL << 62), 2147483648u);
    EXPECT_EQ(math::sqrt_ulong(UINT64_MAX), 4294967295u);
    EXPECT_EQ(Fix::SqrtULong(99), 9u);
    for (uint64_t r : {3ULL, 1000ULL, 33554431ULL, 33554433ULL, 4294967294ULL}) {
        EXPECT_EQ(math::sqrt_ulong(r * r), r);
        EXPECT_EQ(math::sqrt_ulong(r * r - 1), r - 1);
        EXPECT_EQ(math::sqrt_ulong(r * r + 2 * r), r);
    }
}

TEST(FixMath, TableCosineAndSine) {
    struct Case {
        double degrees;
        int32_t cos, sin;
    };
    const Case cases[] = {
        {0, 65536, 0},      {90, 0, 65536},  {180, -65536, 0}, {-90, 0, -65536}, {30, 56756, 32768},
        {45, 46341, 46341}, {360, 65536, 0}, {720, 65536, 0},  {270, 0, -65536}, {-180, -65536, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fix::cos_degrees(F(c.degrees)).raw, c.cos) << c.degrees;
        EXPECT_EQ(Fix::sin_degrees(F(c.degrees)).raw, c.sin) << c.degrees;
        EXPECT_EQ(math::cos_degrees(F(c.degrees)).raw, c.cos) << c.degrees;
        EXPECT_EQ(math::sin_degrees(F(c.degrees)).raw, c.sin) << c.degrees;
    }
    EXPECT_EQ(Fix::sin_degrees(I(30)), F(0.5));
    // Halfway between two quarter degrees: the rounded mean of the table entries.
    EXPECT_EQ(Fix::CosRaw(8192).raw, (65536 + Fix::CosRawLookup(1).raw + 1) / 2);
    EXPECT_EQ(Fix::CosRawLookup(1).raw, 65535);
    EXPECT_EQ(Fix::CosRawLookup(-1), Fix::CosRawLookup(1439));
    // MinValue reads as +32768 degrees = 8 degrees.
    EXPECT_EQ(Fix::CosRaw(INT32_MIN), Fix::cos_degrees(I(8)));
}

TEST(FixMath, TangentDividesSineByCosine) {
    EXPECT_EQ(Fix::tan_degrees(I(45)), Fix::One);
    EXPECT_EQ(Fix::tan_degrees(Fix::Zero), Fix::Zero);
    EXPECT_THROW(Fix::tan_degrees(I(90)), DivideByZeroException);
    EXPECT_THROW(math::tan_degrees(I(-270)), DivideByZeroException);
}

TEST(FixMath, Atan2ByCordic) {
    struct Case {
        int32_t y, x, expected;
    };
    const Case cases[] = {
        {0, 0, 0},
        {0, -65536, 11796480},       // exactly 180
        {65536, 65536, 2949120},     // exactly 45
        {-65536, -65536, -8847360},  // -135
        {65536, 0, 5898306},         // not exactly 90
        {0, 65536, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Fix::Atan2(R(c.y), R(c.x)).raw, c.expected) << c.y << "," << c.x;
    // Close to the true angle over the plane.
    for (int deg = -179; deg <= 180; deg += 7) {
        double rad = deg * M_PI / 180.0;
        Fix a = Fix::Atan2(F(100 * std::sin(rad)), F(100 * std::cos(rad)));
        EXPECT_NEAR(static_cast<double>(a), deg, 0.01) << deg;
    }
    EXPECT_EQ(Fix::Atan(Fix::One).raw, 2949120);
    EXPECT_NEAR(static_cast<double>(Fix::Asin(F(0.5))), 30.0, 0.01);
    EXPECT_NEAR(static_cast<double>(Fix::Acos(F(0.5))), 60.0, 0.01);
    EXPECT_THROW(Fix::Asin(F(1.5)), ArgumentOutOfRangeException);
}

TEST(FixMath, Logarithms) {
    EXPECT_EQ(Fix::Log2(Fix::One), Fix::Zero);
    EXPECT_EQ(Fix::Log2(I(2)), Fix::One);
    EXPECT_EQ(Fix::Log2(F(0.5)), -Fix::One);
    EXPECT_EQ(Fix::Log2(I(3)).raw, 103872);
    EXPECT_EQ(Fix::Log2(I(10)).raw, 217705);
    EXPECT_EQ(Fix::Log2(Fix::Epsilon), I(-16));
    EXPECT_EQ(Fix::Log2(Fix::MaxValue).raw, 983039);  // just under 15
    EXPECT_EQ(message_of<ArgumentOutOfRangeException>([] { Fix::Log2(Fix::Zero); }),
              "Value must be positive. (Parameter 'value')");
    EXPECT_THROW(Fix::Log2(-Fix::One), ArgumentOutOfRangeException);
    EXPECT_EQ(Fix::Log(I(3)), Fix::Log2(I(3)) * Fix::_ln2);
    EXPECT_EQ(Fix::Log10(I(3)), Fix::Log2(I(3)) * Fix::_log10_2);
    EXPECT_EQ(Fix::Log(I(3), I(2)), Fix::Log2(I(3)));
    EXPECT_EQ(Fix::Log(I(3), Fix::e), Fix::Log(I(3)));
    EXPECT_EQ(Fix::Log(I(3), I(10)), Fix::Log10(I(3)));
    EXPECT_EQ(Fix::Log(I(9), I(3)), Fix::Log2(I(9)) / Fix::Log2(I(3)));
    EXPECT_NEAR(static_cast<double>(Fix::Log(Fix::e)), 1.0, 0.001);
}

TEST(FixMath, Powers) {
    EXPECT_EQ(math::pow(I(2), I(3)), I(8));
    EXPECT_EQ(math::pow(I(2), I(-1)), F(0.5));
    EXPECT_EQ(math::pow(I(7), Fix::Zero), Fix::One);
    EXPECT_EQ(math::pow(Fix::Zero, Fix::Zero), Fix::One);
    EXPECT_EQ(math::pow(Fix::Zero, I(3)), Fix::Zero);
    EXPECT_EQ(math::pow(Fix::One, F(0.37)), Fix::One);
    EXPECT_EQ(math::pow(I(-2), I(3)), I(-8));
    EXPECT_EQ(math::pow(I(4), F(0.5)), I(2));
    EXPECT_NEAR(static_cast<double>(math::pow(I(2), F(0.5))), std::sqrt(2.0), 0.0002);
    EXPECT_NEAR(static_cast<double>(math::pow(I(10), F(1.5))), std::pow(10.0, 1.5), 0.05);
    EXPECT_NEAR(static_cast<double>(math::exp(Fix::One)), std::exp(1.0), 0.001);
    EXPECT_NEAR(static_cast<double>(math::exp(F(-2.5))), std::exp(-2.5), 0.001);
    EXPECT_THROW(math::pow(I(-2), F(0.5)), ArgumentOutOfRangeException);
}

TEST(FixMath, RadiansAndDirections) {
    EXPECT_EQ((I(180) / Fix::pi).raw, 3754944);
    EXPECT_EQ((Fix::pi / 180).raw, 1144);
    EXPECT_EQ(math::rad_to_deg(Fix::One), R(3754944));
    EXPECT_EQ(math::deg_to_rad(I(2)), R(2288));
    EXPECT_EQ(math::cos_radians(Fix::Zero), Fix::One);
    EXPECT_EQ(math::sin_radians(Fix::Zero), Fix::Zero);
    EXPECT_NEAR(static_cast<double>(math::cos_radians(F(1.0))), std::cos(1.0), 0.001);
    EXPECT_NEAR(static_cast<double>(math::sin_radians(F(-2.0))), std::sin(-2.0), 0.001);
    struct Case {
        double radians;
        int32_t expected;
    };
    const Case cases[] = {
        {0.1, 0},       {0.7, 51472},    {1.6, 102944},   {2.4, 154415},  {3.1, 205887},
        {-0.7, -51471}, {-1.6, -102943}, {-2.4, -154415}, {-3.1, 205887},
    };
    for (const auto& c : cases)
        EXPECT_EQ(math::get_closest_8_dir_angle_radians(F(c.radians)).raw, c.expected) << c.radians;
}

TEST(FixMath, Atan2DegreesTakesXAsTheFirstArgument) {
    struct V {
        Fix x, y;
    };
    EXPECT_EQ(math::atan2_degrees(V{Fix::Zero, Fix::One}), Fix::Zero);
    EXPECT_EQ(math::atan2_degrees(V{Fix::One, Fix::Zero}).raw, 5898306);
}

TEST(FixMath, CosineTableMatchesTheRoundedCosineAtEveryQuarterDegree) {
    for (int32_t i = 0; i < 1440; ++i) {
        double expected = std::cos(i / 4.0 * M_PI / 180.0) * 65536.0;
        EXPECT_EQ(Fix::CosRawLookup(i).raw, static_cast<int32_t>(std::llround(expected))) << i;
        EXPECT_EQ(Fix::CosRaw(i << 14), Fix::CosRawLookup(i)) << i;
    }
}

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <unordered_set>

#include "core/fix.h"
#include "exception_text.h"

using namespace StoneFinchGames::CommonLib;

namespace {
Fix R(int32_t raw) {
    return Fix(raw);
}
Fix F(double v) {
    return Fix(static_cast<int32_t>(std::llround(v * 65536.0)));
}
}  // namespace

TEST(Fix, ConstantsHaveTheirRawValues) {
    EXPECT_EQ(Fix::Zero.raw, 0);
    EXPECT_EQ(Fix::One.raw, 65536);
    EXPECT_EQ(Fix::MinValue.raw, INT32_MIN);
    EXPECT_EQ(Fix::MaxValue.raw, INT32_MAX);
    EXPECT_EQ(Fix::Epsilon.raw, 1);
    EXPECT_EQ(Fix::cos45.raw, 46341);
    EXPECT_EQ(Fix::sin45.raw, 46341);
    EXPECT_EQ(Fix::pi.raw, 205887);
    EXPECT_EQ(Fix::e.raw, 178145);
    EXPECT_EQ(Fix::_log2_E.raw, 94548);
    EXPECT_EQ(Fix::_log2_10.raw, 217706);
    EXPECT_EQ(Fix::_ln2.raw, 45426);
    EXPECT_EQ(Fix::_log10_2.raw, 19728);
    static_assert(Fix::pi.raw == 205887, "constants are compile-time values");
}

TEST(Fix, ProductRoundsHalfStepsUpward) {
    struct Case {
        int32_t a, b, expected;
    };
    const Case cases[] = {
        {65536, 65536, 65536},  // 1.0 * 1.0
        {1, 32768, 1},          // Epsilon * 0.5: half a step rounds up
        {-1, 32768, 0},         // -Epsilon * 0.5: half a step rounds toward +inf
        {-3, 32768, -1},        // -1.5 steps -> -1
        {3 * 65536, -2 * 65536, -6 * 65536},
        {INT32_MAX, 2 * 65536, -2},  // wraps to the low 32 bits
    };
    for (const auto& c : cases) EXPECT_EQ((R(c.a) * R(c.b)).raw, c.expected) << c.a << " * " << c.b;
}

TEST(Fix, QuotientRoundsTheExtraBitOnATruncatedQuotient) {
    struct Case {
        int32_t a, b, expected;
    };
    const Case cases[] = {
        {1, 2 * 65536, 1},           {-1, 2 * 65536, 0},
        {3, 2 * 65536, 2},           {-3, 2 * 65536, -1},
        {-7, 4 * 65536, -1},         {65536, 3 * 65536, 21845},
        {-65536, 3 * 65536, -21845}, {INT32_MIN, -65536, INT32_MIN},  // 32768.0 wraps
    };
    for (const auto& c : cases) EXPECT_EQ((R(c.a) / R(c.b)).raw, c.expected) << c.a << " / " << c.b;
}

TEST(Fix, IntegerOperandsFollowTheirOwnRules) {
    EXPECT_EQ((Fix::One / 3).raw, 21845);
    EXPECT_EQ(Fix::from_int(20000) / 1, Fix::from_int(20000));
    EXPECT_EQ((R(-7) / 4).raw, -1);  // (2 * -7) / 4 = -3 truncated, (-3 + 1) >> 1 = -1
    EXPECT_EQ((R(7) / 4).raw, 2);
    EXPECT_EQ((R(3) * 5).raw, 15);  // no shift
    EXPECT_EQ((5 * R(3)).raw, 15);
    EXPECT_EQ((R(INT32_MAX) * 2).raw, -2);
    EXPECT_EQ(Fix::One + 1, Fix::from_int(2));  // the integer converts to 1.0
    EXPECT_EQ(Fix::from_int(3) - 1, Fix::from_int(2));
    EXPECT_TRUE(Fix::One > 0);
    EXPECT_TRUE(0 < Fix::One);
    EXPECT_EQ(Fix::from_int(40000).raw, static_cast<int32_t>(40000u << 16));  // wraps
    EXPECT_EQ(Fix(1, 3).raw, 21845);
}

TEST(Fix, DivisionByZeroThrows) {
    EXPECT_THROW((void)(Fix::One / Fix::Zero), DivideByZeroException);
    EXPECT_THROW((void)(Fix::One / 0), DivideByZeroException);
    EXPECT_THROW((void)(Fix::One % Fix::Zero), DivideByZeroException);
    EXPECT_THROW((void)Fix(1, 0), DivideByZeroException);
    EXPECT_THROW((void)Fix(1, int64_t{1}, int64_t{0}), DivideByZeroException);
}

TEST(Fix, RemainderTakesTheSignOfTheDividend) {
    EXPECT_EQ((F(5.5) % F(2.0)).raw, F(1.5).raw);
    EXPECT_EQ((F(-5.5) % F(2.0)).raw, F(-1.5).raw);
    EXPECT_EQ((Fix::MinValue % R(-1)).raw, 0);  // the exact remainder, no fault
}

TEST(Fix, SumsNegationAndIncrementsWrap) {
    EXPECT_EQ((Fix::MaxValue + Fix::Epsilon), Fix::MinValue);
    EXPECT_EQ((Fix::MinValue - Fix::Epsilon), Fix::MaxValue);
    EXPECT_EQ(-Fix::MinValue, Fix::MinValue);
    Fix a = Fix::from_int(32767);
    ++a;
    EXPECT_EQ(a, Fix::from_int(-32768));
    --a;
    EXPECT_EQ(a, Fix::from_int(32767));
    EXPECT_EQ((R(1) << 33).raw, 2);  // count modulo 32
    EXPECT_EQ((R(-4) >> 1).raw, -2);
}

TEST(Fix, RoundingTable) {
    struct Case {
        double v;
        double floor, ceiling, truncate, round;
    };
    const Case cases[] = {
        {-1.0, -1.0, -1.0, -1.0, -1.0}, {-1.5, -2.0, -1.0, -1.0, -1.0}, {1.5, 1.0, 2.0, 1.0, 2.0},
        {2.25, 2.0, 3.0, 2.0, 2.0},     {-0.25, -1.0, 0.0, 0.0, 0.0},   {0.0, 0.0, 0.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Fix::Floor(F(c.v)), F(c.floor)) << c.v;
        EXPECT_EQ(Fix::Ceiling(F(c.v)), F(c.ceiling)) << c.v;
        EXPECT_EQ(Fix::Truncate(F(c.v)), F(c.truncate)) << c.v;
        EXPECT_EQ(Fix::Round(F(c.v)), F(c.round)) << c.v;
    }
    EXPECT_EQ(Fix::Ceiling(Fix::MaxValue), Fix::MaxValue);
    EXPECT_EQ(Fix::Ceiling(R(0x7FFF0001)), Fix::MinValue);
    EXPECT_EQ(Fix::Floor(Fix::MinValue), Fix::MinValue);
    EXPECT_EQ(Fix::Round(Fix::MaxValue), Fix::MinValue);  // wraps
}

TEST(Fix, MinMaxClamp) {
    EXPECT_EQ(Fix::Min(Fix::One, Fix::Zero), Fix::Zero);
    EXPECT_EQ(Fix::Max(Fix::One, Fix::Zero), Fix::One);
    EXPECT_EQ(Fix::Clamp(F(5), F(0), F(2)), F(2));
    EXPECT_EQ(Fix::Clamp(F(-5), F(0), F(2)), F(0));
    EXPECT_EQ(Fix::Clamp(F(1), F(0), F(2)), F(1));
    // The lower bound is tested first when the bounds are crossed.
    EXPECT_EQ(Fix::Clamp(F(1), F(3), F(2)), F(3));
}

TEST(Fix, FloatConversionSaturatesAndTruncates) {
    EXPECT_EQ(Fix::from_float(40000.0f), Fix::MaxValue);
    EXPECT_EQ(Fix::from_float(-40000.0f), Fix::MinValue);
    EXPECT_EQ(Fix::from_float(-0.00001f).raw, 0);
    EXPECT_EQ(Fix::from_float(std::numeric_limits<float>::quiet_NaN()), Fix::MinValue);
    EXPECT_EQ(Fix::from_float(std::numeric_limits<float>::infinity()), Fix::MaxValue);
    EXPECT_EQ(Fix::from_float(1.5f).raw, 98304);
    EXPECT_EQ(Fix::from_float(0.1f).raw, 6553);  // 6553.6 truncated
    EXPECT_EQ(Fix::from_float(-0.1f).raw, -6553);
}

TEST(Fix, ConversionsOut) {
    EXPECT_EQ(static_cast<int32_t>(F(-1.5)), -1);
    EXPECT_EQ(static_cast<int32_t>(F(-0.25)), 0);
    EXPECT_EQ(static_cast<int32_t>(F(2.75)), 2);
    EXPECT_EQ(static_cast<int32_t>(Fix::MinValue), -32768);
    EXPECT_EQ(F(-1.5).IntegerPart(), -1);
    EXPECT_EQ(static_cast<double>(R(-1)), -1.0 / 65536.0);
    EXPECT_EQ(static_cast<double>(Fix::MaxValue), 32767.9999847412109375);
    EXPECT_EQ(static_cast<float>(F(0.5)), 0.5f);
    EXPECT_EQ(Fix::MinValue.RawMagnitudeSquared(), 4611686018427387904ULL);
    EXPECT_EQ(R(-3).RawMagnitudeSquared(), 9u);
}

TEST(Fix, ToFixOverflowClampsToItsOwnBounds) {
    EXPECT_EQ(math::to_fix_overflow(40000), Fix::from_int(32765));
    EXPECT_EQ(math::to_fix_overflow(-40000), Fix::from_int(-32766));
    EXPECT_EQ(math::to_fix_overflow(12), Fix::from_int(12));
}

TEST(Fix, AddWithOverflowCheckSaturatesOnlyUpward) {
    Fix a = Fix::from_int(32767);
    a.add_with_overflow_check(Fix::One);
    EXPECT_EQ(a, Fix::MaxValue);
    Fix b = Fix::MaxValue - Fix::Epsilon;
    b.add_with_overflow_check(Fix::Epsilon);  // reaching MaxValue exactly is MaxValue too
    EXPECT_EQ(b, Fix::MaxValue);
    Fix c = Fix::MinValue;
    c.add_with_overflow_check(-Fix::One);  // the lower side wraps
    EXPECT_EQ(c.raw, 0x7FFF0000);
    Fix d = Fix::One;
    d.add_with_overflow_check(Fix::One);
    EXPECT_EQ(d, Fix::from_int(2));
}

TEST(Fix, ToStringIsTheExactDecimal) {
    struct Case {
        int32_t raw;
        const char* text;
    };
    const Case cases[] = {
        {0, "0"},
        {3 << 16, "3"},
        {-2 * 65536, "-2"},
        {98304, "1.5"},
        {-32768, "-0.5"},
        {1, "0.0000152587890625"},
        {-1, "-0.0000152587890625"},
        {INT32_MAX, "32767.9999847412109375"},
        {INT32_MIN, "-32768"},
        {INT32_MIN + 1, "-32767.9999847412109375"},
        {131073, "2.0000152587890625"},
    };
    for (const auto& c : cases) EXPECT_EQ(R(c.raw).ToString(), String(c.text)) << c.raw;
    EXPECT_EQ(R(98304).yaml_serialize(), String("1.5"));
}

TEST(Fix, ParseReadsTheTextForms) {
    struct Case {
        const char* text;
        int32_t raw;
    };
    const Case cases[] = {
        {"", 0},
        {"   ", 0},
        {" 7 ", 7 << 16},
        {"-0.5", -32768},
        {"-0.25", -16384},
        {"-1.5", -98304},
        {"2.0000152587890625", 131073},
        {"1.5 m", 98304},  // cut at the first space
        {"+3", 3 << 16},
        {"0.1", 6553},
        {"40000", static_cast<int32_t>(40000u << 16)},  // wraps like the integer conversion
        {"32767.9999847412109375", INT32_MAX},
        {"-32768", INT32_MIN},
        {"1.0000000000000001", 65536},      // 16 digits are accepted
        {"\xC2\xA0 1.5\t\xC2\xA0", 98304},  // no-break spaces trimmed with the white space
        {"\xC2\xA0", 0},
        // Every white space of the String trim: em space U+2003, ideographic space U+3000, next line U+0085,
        // line separator U+2028.
        {"\xE2\x80\x83" "2.5" "\xE3\x80\x80", 163840},
        {"\xC2\x85" "-4" "\xE2\x80\xA8", -4 << 16},
        {"\xE3\x80\x80\xE2\x80\x83", 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Fix::parse(c.text).raw, c.raw) << c.text;
    Fix y;
    y.yaml_deserialize(String("-0.5"));
    EXPECT_EQ(y.raw, -32768);
}

TEST(Fix, ParseErrorsNameTheirCause) {
    EXPECT_EQ(message_of<ArgumentException>([] { Fix::parse("1.2.3"); }),
              "Invalid number of . in Fix string: 1.2.3");
    EXPECT_EQ(message_of<ArgumentException>([] { Fix::parse("1.-5"); }),
              "If numerator is negative, integer should be negative.");
    EXPECT_THROW(Fix::parse("abc"), FormatException);
    EXPECT_THROW(Fix::parse(".5"), FormatException);
    EXPECT_THROW(Fix::parse("5."), FormatException);
    EXPECT_THROW(Fix::parse("1.5x"), FormatException);
    EXPECT_THROW(Fix::parse("3000000000"), OverflowException);
    EXPECT_THROW(Fix::parse(String()), ArgumentNullException);
    // Fractions beyond 16 digits are refused instead of being silently dropped.
    EXPECT_EQ(message_of<FormatException>([] { Fix::parse("1.00000000000000001"); }),
              "Too many fraction digits (at most 16) in Fix string: 1.00000000000000001");
    EXPECT_THROW(Fix::parse("1.0000000000000000000000001"), FormatException);
}

TEST(Fix, FractionConstructorRules) {
    EXPECT_EQ(Fix(1, int64_t{1}, int64_t{4}).raw, 65536 + 16384);
    EXPECT_EQ(Fix(-1, int64_t{1}, int64_t{4}).raw, -(65536 + 16384));
    EXPECT_EQ(Fix(0, int64_t{-1}, int64_t{4}).raw, -16384);
    EXPECT_EQ(message_of<ArgumentException>([] { Fix(0, int64_t{1}, int64_t{-4}); }),
              "Denominator must be positive.");
    EXPECT_THROW(Fix(1, int64_t{-1}, int64_t{4}), ArgumentException);
    EXPECT_THROW(Fix(INT32_MIN, int64_t{1}, int64_t{4}), OverflowException);
    EXPECT_THROW(Fix(-1, INT64_MIN, int64_t{4}), OverflowException);
}

TEST(Fix, ParseOfToStringRoundTripsOverAStridedSweep) {
    std::string text;
    auto check = [&](uint32_t u) {
        Fix f(static_cast<int32_t>(u));
        text.clear();
        f.append_to(text);
        ASSERT_EQ(Fix::parse(std::string_view(text)).raw, f.raw) << text;
    };
    for (uint64_t u = 0; u <= 0xFFFFFFFFull; u += 9973) check(static_cast<uint32_t>(u));
    for (uint32_t u = 0; u < 70000; ++u) {
        check(u);
        check(0u - u);
        check(0x80000000u + u);
        check(0x7FFFFFFFu - u);
    }
}

TEST(Fix, EqualityAndHash) {
    EXPECT_TRUE(R(5).Equals(R(5)));
    EXPECT_FALSE(R(5).Equals(R(6)));
    EXPECT_EQ(R(-7).GetHashCode(), -7);
    std::unordered_set<Fix> set{R(1), R(1), R(2)};
    EXPECT_EQ(set.size(), 2u);
}

TEST(FixConst, ConversionsAndText) {
    EXPECT_EQ(FixConst::from_double(1.5).Raw(), 0x180000000LL);
    EXPECT_EQ(FixConst::from_double(-1.5).Raw(), -0x180000000LL);
    EXPECT_THROW(FixConst::from_double(2147483648.0), OverflowException);
    EXPECT_THROW(FixConst::from_double(-2147483649.0), OverflowException);
    EXPECT_EQ(FixConst::from_int(-3).Raw(), -3LL * 4294967296LL);
    EXPECT_EQ(static_cast<int32_t>(FixConst::from_double(-1.5)), -1);
    EXPECT_EQ(static_cast<double>(FixConst::from_double(-1.25)), -1.25);
    // Rounding to Fix: ties upward.
    EXPECT_EQ(FixConst(0x8000).to_fix().raw, 1);
    EXPECT_EQ(FixConst(-0x8000).to_fix().raw, 0);
    EXPECT_EQ(FixConst(0x7FFF).to_fix().raw, 0);
    Fix converted = _piConst;  // implicit
    EXPECT_EQ(converted, Fix::pi);
    EXPECT_EQ(FixConst::from_double(1.5).ToString(), String("1.5"));
    EXPECT_EQ(FixConst::from_double(-0.25).ToString(), String("-0.25"));
    EXPECT_EQ(FixConst(1).ToString(), String("0."));  // 2^-32 rounds to nine zero digits, all removed
    EXPECT_EQ(_piConst.ToString(), String("3.141592654"));
    EXPECT_EQ(FixConst(0x100000000LL).GetHashCode(), 1);
    EXPECT_TRUE(-FixConst(5) < FixConst(0));
}

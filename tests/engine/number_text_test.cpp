#include "engine/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

using namespace StoneFinchGames::CommonLib;

TEST(NumberText, FloatsUseTheShortestRoundTripTextAndTheExponentFormBeyondTheirDigits) {
    const std::pair<float, const char*> floats[] = {
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {1.5f, "1.5"},
        {-2.0f, "-2"},
        {1e20f, "1E+20"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {0.0001f, "0.0001"},
        {0.00001f, "1E-05"},
        {0.0f, "0"},
        {-0.0f, "-0"},
        {3.4028235e38f, "3.4028235E+38"},
        {1.5e-45f, "1E-45"},
    };
    for (auto [v, text] : floats) EXPECT_EQ(utils::to_string(v), text) << text;
    const std::pair<double, const char*> doubles[] = {
        {0.1, "0.1"},
        {1e15, "1E+15"},
        {1e14, "100000000000000"},
        {1.0 / 3.0, "0.3333333333333333"},
        {1e20, "1E+20"},
        {-1.25e-7, "-1.25E-07"},
        {123.456, "123.456"},
    };
    for (auto [v, text] : doubles) EXPECT_EQ(utils::to_string(v), text) << text;
    EXPECT_EQ(utils::to_string(std::numeric_limits<float>::quiet_NaN()), "NaN");
    EXPECT_EQ(utils::to_string(-std::numeric_limits<double>::infinity()), "-Infinity");
    EXPECT_EQ(utils::to_string(int32_t{-42}), "-42");
    EXPECT_EQ(utils::to_string(uint8_t{255}), "255");
}

TEST(NumberText, FloatTextsReadBackToTheSameValue) {
    uint32_t bits = 0x3F800001u;
    for (int i = 0; i < 2000; ++i, bits = bits * 2654435761u + 12345u) {
        float v;
        std::memcpy(&v, &bits, 4);
        if (std::isnan(v)) continue;
        float back;
        ASSERT_TRUE(utils::try_parse(utils::to_string(v), back)) << utils::to_string(v).str();
        EXPECT_EQ(std::memcmp(&v, &back, 4), 0) << utils::to_string(v).str();
    }
}

TEST(NumberText, IntegerParsingAcceptsWhiteSpaceAndSignAndRejectsOutOfRange) {
    int32_t i;
    EXPECT_TRUE(utils::try_parse(" -5 ", i));
    EXPECT_EQ(i, -5);
    EXPECT_TRUE(utils::try_parse("+2147483647", i));
    EXPECT_FALSE(utils::try_parse("2147483648", i));
    EXPECT_EQ(i, 0);
    EXPECT_TRUE(utils::try_parse("-2147483648", i));
    EXPECT_EQ(i, INT32_MIN);
    for (const char* bad : {"", " ", "1 2", "1.0", "0x10", "--1", "1,000"}) {
        i = 7;
        EXPECT_FALSE(utils::try_parse(bad, i)) << bad;
        EXPECT_EQ(i, 0);
    }
    EXPECT_FALSE(utils::try_parse(String(), i));
    int16_t s;
    EXPECT_TRUE(utils::try_parse(" -5 ", s));
    EXPECT_EQ(s, -5);
    EXPECT_FALSE(utils::try_parse("32768", s));
    uint8_t b = 9;
    EXPECT_FALSE(utils::try_parse("300", b));
    EXPECT_EQ(b, 0);
    uint32_t u;
    EXPECT_FALSE(utils::try_parse("-1", u));
    EXPECT_TRUE(utils::try_parse("4294967295", u));
    int8_t sb;
    EXPECT_FALSE(utils::try_parse("-129", sb));
    char16_t c;
    EXPECT_TRUE(utils::try_parse("\xC3\xA9", c));  // é is one code unit
    EXPECT_EQ(c, u'\u00E9');
    EXPECT_FALSE(utils::try_parse("ab", c));
}

TEST(NumberText, FloatParsingTakesGroupsExponentsAndNamedValues) {
    const std::pair<const char*, double> cases[] = {
        {"1.5", 1.5},
        {" -2 ", -2},
        {"1,000.5", 1000.5},
        {"1e3", 1000},
        {"2.5E-1", 0.25},
        {".5", 0.5},
        {"5.", 5},
        {"+7", 7},
        {"1e400", INFINITY},
        {"-1e400", -INFINITY},
        {"Infinity", INFINITY},
        {"-infinity", -INFINITY},
    };
    for (auto [text, v] : cases) {
        double d;
        ASSERT_TRUE(utils::try_parse(text, d)) << text;
        EXPECT_EQ(d, v) << text;
    }
    double d;
    EXPECT_TRUE(utils::try_parse("NaN", d));
    EXPECT_TRUE(std::isnan(d));
    for (const char* bad : {"", ".", "e5", "1e", "1.2.3", ",1", "1 2", "abc"}) {
        d = 3;
        EXPECT_FALSE(utils::try_parse(bad, d)) << bad;
        EXPECT_EQ(d, 0);
    }
}

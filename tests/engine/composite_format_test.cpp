#include "engine/composite_format.h"

#include <gtest/gtest.h>

#include "core/exceptions.h"

using namespace StoneFinchGames::CommonLib;

TEST(CompositeFormat, FillsItemsWithTheirFormatsAndAlignment) {
    EXPECT_EQ(utils::format("{0} and {1}", {3, "x"}), "3 and x");
    EXPECT_EQ(utils::format("{1:00}:{0:00}", {7, 5}), "05:07");
    EXPECT_EQ(utils::format("{0:#,0}", {1234567}), "1,234,567");
    EXPECT_EQ(utils::format("{0:#,0}", {-999}), "-999");
    EXPECT_EQ(utils::format("{0:0.00}", {2.5}), "2.50");
    EXPECT_EQ(utils::format("{0:0.##}", {2.5f}), "2.5");
    EXPECT_EQ(utils::format("{0:0}", {2.5}), "3");  // half away from zero
    EXPECT_EQ(utils::format("{0:0}|{0:F1}", {-0.01}), "-0|-0.0");  // a negative float keeps its sign
    EXPECT_EQ(utils::format("{0:0.0}", {0}), "0.0");
    EXPECT_EQ(utils::format("{0:F2}|{0:N1}|{0:D5}|{0:X}", {1234}), "1234.00|1,234.0|01234|4D2");
    EXPECT_EQ(utils::format("{0:x}", {-1}), "ffffffff");
    EXPECT_EQ(utils::format("{0:E2}", {12345.0}), "1.23E+004");
    EXPECT_EQ(utils::format("{0:G3}", {12345.0}), "1.23E+04");
    EXPECT_EQ(utils::format("{0:0'%'}", {42}), "42%");
    EXPECT_EQ(utils::format("[{0,4}][{0,-4}]", {7}), "[   7][7   ]");
    EXPECT_EQ(utils::format("{{{0}}}", {1}), "{1}");
    EXPECT_EQ(utils::format("{0}", {1e20}), "1E+20");
    EXPECT_EQ(utils::format("{0}", {String()}), "");
    EXPECT_EQ(utils::format("{0}/{1}", {true, false}), "True/False");
}

TEST(CompositeFormat, TimeSpansAndDates) {
    const int64_t second = 10'000'000;
    auto span = FormatArg::time_span((65 * 60 + 7) * second);
    EXPECT_EQ(utils::format("{0:mm}m {0:ss}s", {span}), "05m 07s");
    EXPECT_EQ(utils::format("{0:hh\\:mm}", {span}), "01:05");
    EXPECT_EQ(utils::format("{0}", {span}), "01:05:07");
    DateTimeParts date{2026, 3, 4, 17, 5, 9, 0};
    EXPECT_EQ(utils::format("{0:yyyy_MM_dd}_{0:HH}h{0:mm}m{0:ss}s", {FormatArg::date_time(date)}),
              "2026_03_04_17h05m09s");
}

TEST(CompositeFormat, MalformedPatternsRaiseFormatErrors) {
    for (const char* bad : {"{", "}", "{0", "{a}", "{0:x{}", "{0,}", "a}b"})
        EXPECT_THROW(utils::format(bad, {1}), FormatException) << bad;
    EXPECT_THROW(utils::format("{1}", {1}), FormatException);
    EXPECT_THROW(utils::format("{0:D}", {1.5}), FormatException);
    EXPECT_THROW(utils::format("{0:mmx}", {FormatArg::time_span(0)}), FormatException);
    EXPECT_THROW(utils::format("{0:mmm}", {FormatArg::time_span(0)}), FormatException);
}

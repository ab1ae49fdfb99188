#include "engine/timers.h"

#include <gtest/gtest.h>

using namespace StoneFinchGames::CommonLib;

namespace {
constexpr int64_t kMs = 10'000;  // ticks per millisecond
}

TEST(Timers, StopwatchVariableStartsOnFirstReadAndMeasuresAfterwards) {
    FakeClock clock(500 * kMs);
    int64_t sw = 0;
    EXPECT_EQ(utils::get_elapsed_ticks(&sw), 0);
    EXPECT_EQ(sw, 500 * kMs);
    clock.advance(3 * kMs);
    EXPECT_EQ(utils::get_elapsed_ticks(&sw), 3 * kMs);
    EXPECT_EQ(sw, 500 * kMs);                                            // unchanged by a plain read
    EXPECT_EQ(utils::get_elapsed_ticks(int64_t{100 * kMs}), 403 * kMs);  // a start value
    EXPECT_EQ(utils::get_elapsed_milliseconds(int64_t{100 * kMs}), 403);
    clock.advance(kMs - 1);
    EXPECT_EQ(utils::get_elapsed_milliseconds(&sw), 3);  // truncated
}

TEST(Timers, UpdatingFormsRestartTheVariable) {
    FakeClock clock(1000 * kMs);
    int64_t sw = 0;
    EXPECT_EQ(utils::get_elapsed_ticks_and_update(sw), 0);
    clock.advance(250 * kMs);
    EXPECT_EQ(utils::get_elapsed_milliseconds_and_update(sw), 250);
    EXPECT_EQ(sw, 1250 * kMs);
    clock.advance(500 * kMs);
    EXPECT_DOUBLE_EQ(utils::get_elapsed_seconds_double_and_update(sw), 0.5);
    clock.advance(1500 * kMs);
    EXPECT_FLOAT_EQ(utils::get_elapsed_seconds_float_and_update(sw), 1.5f);
    EXPECT_EQ(sw, clock.now());
}

TEST(Timers, MillisecondsStringHasEightDigitsAndTwoDecimals) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "000000.00ms"},
        {15'000, "000001.50ms"},
        {1'234'567'800, "123456.78ms"},
        {123'456'789'000, "12345678.90ms"},
        {-1'500, "-000000.15ms"},
        {99, "000000.00ms"},
    };
    for (auto [ticks, text] : cases) EXPECT_EQ(utils::get_milliseconds_string(ticks), text) << ticks;
}

TEST(Timers, UnitConversions) {
    EXPECT_EQ(utils::frames(90), 1.5f);
    EXPECT_EQ(utils::frames(-30), -0.5f);
    EXPECT_EQ(utils::minutes(2.5f), 150.0f);
    EXPECT_EQ(utils::minutes(int32_t{3}), 180.0f);
    EXPECT_EQ(utils::minutes(int32_t{40000000}), static_cast<float>(int32_t(-1894967296)));  // wraps in int32
    EXPECT_EQ(utils::minutes(uint32_t{0x50000000}), uint32_t{0x50000000} * 60u);
}

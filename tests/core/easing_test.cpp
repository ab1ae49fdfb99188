#include <gtest/gtest.h>

#include <cmath>

#include "core/easing.h"
#include "core/log.h"

using namespace StoneFinchGames::CommonLib;

TEST(EasingFloat, EveryCurveRunsFromZeroToOne) {
    for (int32_t v = static_cast<int32_t>(CurveKeyTypeEnum::linear);
         v < static_cast<int32_t>(CurveKeyTypeEnum::count); ++v) {
        const auto curve = static_cast<CurveKeyTypeEnum>(v);
        EXPECT_NEAR(easings::interpolate(0.0f, curve), 0.0f, 2e-6f) << v;
        EXPECT_NEAR(easings::interpolate(1.0f, curve), 1.0f, 2e-6f) << v;
    }
    EXPECT_EQ(easings::exponential_ease_in(0.0f), 0.0f);
    EXPECT_EQ(easings::exponential_ease_out(1.0f), 1.0f);
    EXPECT_EQ(easings::exponential_ease_in_out(0.0f), 0.0f);
    EXPECT_EQ(easings::exponential_ease_in_out(1.0f), 1.0f);
}

TEST(EasingFloat, BounceSwitchesPiecesAtFourElevenths) {
    const float p = 0.36363637f;
    EXPECT_EQ(easings::bounce_ease_out(p), (p * 9.075f * p - p * 9.9f) + 3.4f);
    const float below = std::nextafter(p, 0.0f);
    EXPECT_EQ(easings::bounce_ease_out(below), below * (below * 121.0f) * 0.0625f);
    EXPECT_EQ(easings::bounce_ease_out(1.0f), (10.8f - 20.52f) + 10.72f);
}

TEST(EasingFloat, SelectorGivesZeroForHoldOnceAndCount) {
    const size_t before = utils::get_log_lines().size();
    EXPECT_EQ(easings::interpolate(0.7f, CurveKeyTypeEnum::hold), 0.0f);
    EXPECT_EQ(easings::interpolate(0.7f, CurveKeyTypeEnum::once), 0.0f);
    EXPECT_EQ(easings::interpolate(0.7f, CurveKeyTypeEnum::count), 0.0f);
    EXPECT_EQ(easings::interpolate(0.7f, static_cast<CurveKeyTypeEnum>(99)), 0.0f);
    EXPECT_EQ(easings::interpolate(0.7f, CurveKeyTypeEnum::linear), 0.7f);
    EXPECT_EQ(utils::get_log_lines().size(), before);
}

TEST(EasingFix, CurvesAndUnsupportedCurveWarning) {
    const Fix half(32768);
    EXPECT_EQ(easings::smooth(half), half);
    EXPECT_EQ(easings::ease_in(half), Fix(16384));
    EXPECT_EQ(easings::ease_out(half), Fix(49152));
    EXPECT_EQ(easings::interpolate(half, CurveKeyTypeEnum::hold), Fix(0));
    EXPECT_EQ(easings::interpolate(Fix::One, CurveKeyTypeEnum::backEaseIn), Fix::One);
    EXPECT_EQ(easings::interpolate(Fix(0), CurveKeyTypeEnum::backEaseOut), Fix(0));
    EXPECT_EQ(easings::interpolate(half, CurveKeyTypeEnum::backEaseInOut), half);

    const size_t before = utils::get_log_lines().size();
    EXPECT_EQ(easings::interpolate(Fix(12345), CurveKeyTypeEnum::sineEaseIn), Fix(12345));
    const auto lines = utils::get_log_lines();
    ASSERT_EQ(lines.size(), before + 1);
    EXPECT_EQ(lines.back(), String("[Easings] Asking for unsupported interpolation type: sineEaseIn"));
}

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "core/exceptions.h"
#include "engine/fw/platform_input.h"

using namespace StoneFinchGames::CommonLib;

namespace {

class FakeInput : public InputDevices {
public:
    GamePadRaw pad;
    std::vector<int32_t> keys;
    MouseButtonsRaw mouse;
    bool failVibration = false;
    std::function<void()> vibrationFailure;  // raises whatever a test wants
    std::vector<std::string> vibrations;

    GamePadRaw game_pad(int32_t) override { return pad; }
    void set_vibration(int32_t index, float l, float r) override {
        if (vibrationFailure) vibrationFailure();
        if (failVibration) throw InvalidOperationException("motor stalled");
        vibrations.push_back(std::to_string(index) + " " + std::to_string(l) + " " + std::to_string(r));
    }
    std::vector<int32_t> pressed_keys() override { return keys; }
    MouseButtonsRaw mouse_buttons() override { return mouse; }
};

class PlatformInputTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform_strict::reset_input_for_tests();
        fake = std::make_shared<FakeInput>();
        platform_strict::set_input_devices(fake);
    }
    void TearDown() override { platform_strict::reset_input_for_tests(); }

    struct State {
        bool connected, a, b, x, y, ls, rs, lt, rt, start, back, lstick, rstick;
        float sx, sy;
    };
    State read(int32_t index = 0) {
        State s{};
        platform_strict::get_game_pad_state(index, s.connected, s.sx, s.sy, s.a, s.b, s.x, s.y, s.ls, s.rs,
                                            s.lt, s.rt, s.start, s.back, s.lstick, s.rstick);
        return s;
    }
    std::shared_ptr<FakeInput> fake;
};

TEST_F(PlatformInputTest, TheDirectionalPadOverridesTheStickWithLeftAndDownWinning) {
    fake->pad.connected = true;
    fake->pad.leftX = 0.75f;
    fake->pad.leftY = -0.25f;
    State s = read();
    EXPECT_TRUE(s.connected);
    EXPECT_FLOAT_EQ(s.sx, 0.75f);
    EXPECT_FLOAT_EQ(s.sy, -0.25f);

    fake->pad.dpadLeft = true;  // stick pushed right, pad left
    EXPECT_FLOAT_EQ(read().sx, -1.0f);
    fake->pad.dpadRight = true;  // both
    EXPECT_FLOAT_EQ(read().sx, -1.0f);
    fake->pad.dpadUp = true;
    EXPECT_FLOAT_EQ(read().sy, 1.0f);
    fake->pad.dpadDown = true;
    EXPECT_FLOAT_EQ(read().sy, -1.0f);
}

TEST_F(PlatformInputTest, ButtonsComeOutInTheirOrderWithTriggersAsButtons) {
    fake->pad.b = true;
    fake->pad.leftTrigger = true;
    fake->pad.rightStick = true;
    const State s = read();
    EXPECT_FALSE(s.a);
    EXPECT_TRUE(s.b);
    EXPECT_TRUE(s.lt);
    EXPECT_FALSE(s.rt);
    EXPECT_TRUE(s.rstick);
    EXPECT_FALSE(s.connected);
}

TEST_F(PlatformInputTest, VibrationIgnoresPadsBeyondFourAndReportsOnlyTheFirstFailure) {
    String error("stale");
    platform_strict::set_gamepad_vibration(4, 1, 1, error);
    EXPECT_TRUE(error.IsNull());
    EXPECT_TRUE(fake->vibrations.empty());
    platform_strict::set_gamepad_vibration(1, 0.5f, 0.25f, error);
    EXPECT_EQ(fake->vibrations.size(), 1u);
    EXPECT_TRUE(error.IsNull());

    fake->failVibration = true;
    platform_strict::set_gamepad_vibration(0, 1, 1, error);
    EXPECT_EQ(
        error,
        String("GamePad.SetVibration threw an Exception System.InvalidOperationException motor stalled"));
    EXPECT_TRUE(platform_strict::get_didSetVibrationThrowExceptionOnce());
    platform_strict::set_gamepad_vibration(0, 1, 1, error);
    EXPECT_TRUE(error.IsNull());
}

// No error of any kind leaves the call; the one reported names the error as written in code, not mangled.
TEST_F(PlatformInputTest, VibrationErrorsOfEveryKindStayInsideAndAreNamedReadably) {
    const std::pair<std::function<void()>, const char*> cases[] = {
        {[] { throw std::runtime_error("bus gone"); },
         "GamePad.SetVibration threw an Exception std::runtime_error bus gone"},
        {[] { throw 42; },
         "GamePad.SetVibration threw an Exception System.Exception An error of an unknown kind was raised."},
    };
    for (const auto& [failure, text] : cases) {
        platform_strict::reset_input_for_tests();
        platform_strict::set_input_devices(fake);
        fake->vibrationFailure = failure;
        String error;
        EXPECT_NO_THROW(platform_strict::set_gamepad_vibration(2, 1, 1, error));
        EXPECT_EQ(error, String(text));
        EXPECT_NO_THROW(platform_strict::set_gamepad_vibration(2, 1, 1, error));
        EXPECT_TRUE(error.IsNull()) << "later failures are silent";
    }
}

TEST_F(PlatformInputTest, PressedKeysKeepTheDeviceOrderThenMouseButtons) {
    fake->keys = {65, 32};  // A, Space
    fake->mouse.right = true;
    List<int32_t> list{999};
    platform_strict::get_pressed_keyboard_keys(list);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()), (std::vector<int32_t>{65, 32, 246}));
    fake->keys.clear();
    fake->mouse = MouseButtonsRaw{true, true, true, true, true};
    platform_strict::get_pressed_keyboard_keys(list);
    EXPECT_EQ(std::vector<int32_t>(list.begin(), list.end()),
              (std::vector<int32_t>{245, 246, 247, 248, 249}));
}

TEST_F(PlatformInputTest, TheSdlBackEndWithoutInitialisedSubsystemsReportsNothing) {
    platform_strict::set_input_devices(platform_strict::make_sdl_input_devices());
    EXPECT_FALSE(read(0).connected);
    List<int32_t> list = List<int32_t>::New();
    platform_strict::get_pressed_keyboard_keys(list);
    EXPECT_EQ(list.Count(), 0);
    String error;
    platform_strict::set_gamepad_vibration(0, 1, 1, error);
    EXPECT_TRUE(error.IsNull());
}

}  // namespace

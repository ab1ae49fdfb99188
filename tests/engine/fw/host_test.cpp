#include "engine/fw/xna_host.h"

#include <gmock/gmock.h>

#include <SDL2/SDL.h>

#include <sstream>

#include "core/exceptions.h"
#include "engine/fw/platform_strict.h"
#include "engine/profiler.h"
#include "engine/fw/fna_logger.h"
#include "fw_test_support.h"

namespace fwtest {
namespace {

class Host : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        xna::set_message_box_hook([this](const xna::MessageBoxRequest& r) {
            boxes.push_back(r);
            return pressed;
        });
        xna::set_exit_hook([this](int32_t code) { exitCodes.push_back(code); });
        xna::set_color_depth_probe(nullptr);
        xna::set_host_settings({});
    }
    void TearDown() override {
        xna::shutdown_host();
        xna::set_message_box_hook(nullptr);
        xna::set_exit_hook(nullptr);
        xna::set_color_depth_probe(nullptr);
        xna::set_host_settings({});
        SDL_ClearHints();
        FNALoggerEXT::reset();
    }
    std::vector<xna::MessageBoxRequest> boxes;
    std::vector<int32_t> exitCodes;
    int32_t pressed = 0;
};

TEST_F(Host, RecordingDriverRunsFramesWithoutAWindow) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    int updates = 0, draws = 0, ended = 0;
    xna::initialize([&] { ++updates; }, [&](float) { ++draws; }, [&] { ++ended; }, false, true,
                    GraphicApiEnum::Default);
    EXPECT_STREQ(xna::driver_name(), "Recording");
    EXPECT_EQ(updates, 0) << "the first frame runs before the operations are installed";
    xna::RunOneFrame();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(draws, 1);
    xna::set_update_delegate([&] {
        ++updates;
        if (updates == 4) xna::exit();
    });
    xna::Run();
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(draws, 3) << "no draw after the stop request";
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Host, ForcedDriverThatFailsFallsBackToDefaultAndSavesIt) {
    std::vector<GraphicApiEnum> saved;
    xna::set_host_settings({nullptr, [&](GraphicApiEnum api) { saved.push_back(api); }, nullptr});
    try {
        xna::initialize(nullptr, nullptr, nullptr, false, false, GraphicApiEnum::Vulkan);
    } catch (const xna::ProcessExitRequested&) {
        GTEST_SKIP() << "No OpenGL 3.3 context here: the default driver cannot start";
    }
    pin_loaded_libraries();
    EXPECT_STREQ(xna::driver_name(), "OpenGL");
    EXPECT_THAT(saved, ::testing::ElementsAre(GraphicApiEnum::Default));
    EXPECT_EQ(SDL_GetHint("FNA3D_FORCE_DRIVER"), nullptr);
    ASSERT_NE(xna::Device(), nullptr);
    // The render layer is attached: slots 1..15 sample with linear clamp.
    EXPECT_EQ(xna::Device()->get_SamplerState(5), SamplerState::LinearClamp());
    xna::set_MainWindowTitle("Kelvarn test");
    EXPECT_EQ(xna::get_MainWindowTitle(), String("Kelvarn test"));
}

TEST_F(Host, LowColourDepthShowsOnlyTheFatalBoxAndExitsNonZero) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    xna::set_color_depth_probe([] { return 16; });
    EXPECT_THROW(xna::initialize(nullptr, nullptr, nullptr, false, false, GraphicApiEnum::Default),
                 xna::ProcessExitRequested);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].error);
    EXPECT_EQ(boxes[0].title, String("Fatal Error!"));
    EXPECT_EQ(boxes[0].message, String("16-bit color depth and lower not supported.\nChange your desktop to "
                                       "24 or 32 bits and try again."));
    EXPECT_THAT(exitCodes, ::testing::ElementsAre(1));
    EXPECT_EQ(xna::Device(), nullptr);
}

TEST_F(Host, DeviceThatCannotBeCreatedEndsWithNonZeroExit) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "NoSuchDriver");
    EXPECT_THROW(xna::initialize(nullptr, nullptr, nullptr, false, false, GraphicApiEnum::Default),
                 xna::ProcessExitRequested);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, String("Fatal Error!"));
    EXPECT_THAT(exitCodes, ::testing::ElementsAre(1));
}

TEST_F(Host, FullScreenWantedStateFollowsTheLastCall) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    xna::initialize([] {}, nullptr, nullptr, true, true, GraphicApiEnum::Default);
    EXPECT_TRUE(xna::get_shouldBeFullScreen());
    xna::set_full_screen(true);
    xna::set_full_screen(false);
    xna::set_v_sync(false);
    EXPECT_FALSE(xna::get_shouldBeFullScreen());
    EXPECT_FALSE(xna::get_shouldVSync());
    xna::RunOneFrame();
}

TEST_F(Host, WindowCountsAsActiveWhenItMayNotLoseFocus) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    xna::set_host_settings({[] { return false; }, nullptr, nullptr});
    xna::initialize(nullptr, nullptr, nullptr, false, false, GraphicApiEnum::Default);
    EXPECT_TRUE(xna::MainWindowIsActive());
    EXPECT_STREQ(SDL_GetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS), "0");
}

TEST_F(Host, MessageBoxesMapTheirButtons) {
    struct Case {
        int32_t reported;
        int32_t expected;
    };
    for (Case c : {Case{2, 0}, Case{1, 1}, Case{0, 2}, Case{-1, 2}}) {
        pressed = c.reported;
        EXPECT_EQ(xna::show_runtime_error("t", "m", "Yes", "No", "Cancel"), c.expected) << c.reported;
    }
    EXPECT_THAT(boxes.back().buttons, ::testing::ElementsAre(String("Cancel"), String("No"), String("Yes")));
    pressed = 1;
    EXPECT_TRUE(xna::show_runtime_error_can_retry("t", "m"));
    pressed = -1;
    EXPECT_FALSE(xna::show_runtime_error_can_retry("t", "m"));
    EXPECT_THAT(boxes.back().buttons, ::testing::ElementsAre(String("Exit"), String("Retry")));
    pressed = 0;
    EXPECT_EQ(xna::show_message_box_ok("t", "m"), 0);
    EXPECT_FALSE(boxes.back().error);
    size_t shown = boxes.size();
    EXPECT_THROW(xna::show_message_box_ok("", "m"), ArgumentException);
    EXPECT_THROW(xna::show_runtime_error("t", "m", "a", String(), "c"), ArgumentException);
    EXPECT_EQ(boxes.size(), shown);
}

TEST_F(Host, TextureReaderPhasesReachTheProfilerWhileItIsEnabled) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    xna::initialize(nullptr, nullptr, nullptr, false, false, GraphicApiEnum::Default);
    // A 1 x 1 texture in the project's container: "KTEX", version 1, width 1, height 1, format Alpha8.
    std::string ktex = "KTEX";
    for (uint8_t b : {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 9}) ktex.push_back(char(b));
    auto load = [&] { platform_strict::texture_load("t", std::make_shared<std::istringstream>(ktex)); };
    auto marks = [] {
        std::vector<std::pair<String, size_t>> out;
        for (auto& [thread, sections] : profiler::session().snapshot())
            for (auto& [name, entries] : sections) out.emplace_back(name, entries.size());
        return out;
    };
    profiler::reset_for_tests();
    load();
    EXPECT_TRUE(marks().empty()) << "nothing is recorded while the profiler is off";
    profiler::set_enabled(true);
    load();
    auto recorded = marks();
    profiler::reset_for_tests();
    using P = std::pair<String, size_t>;
    EXPECT_THAT(recorded, ::testing::ElementsAre(P("texture read header", 2), P("texture create", 2),
                                                 P("texture read bytes", 2), P("texture set data", 2)));
}

TEST_F(Host, NativeErrorIsLoggedAtOnceAndRaisedOnce) {
    std::vector<String> logged;
    FNALoggerEXT::LogError = [&](const String& t) { logged.push_back(t); };
    FNALoggerEXT::FNA3DLogError("first");
    FNALoggerEXT::FNA3DLogError("second");
    EXPECT_EQ(logged.size(), 2u);
    try {
        FNALoggerEXT::throw_on_error();
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "second");
    }
    EXPECT_NO_THROW(FNALoggerEXT::throw_on_error());
    FNALoggerEXT::LogError = nullptr;
}

}  // namespace
}  // namespace fwtest

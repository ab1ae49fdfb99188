#include "engine/fw/xna_host.h"

#include <gmock/gmock.h>

#include <SDL2/SDL.h>

#include <sstream>

#include "core/exceptions.h"
#include "engine/fw/platform_strict.h"
#include "engine/profiler.h"
#include "engine/text_texture_cache.h"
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

// The recording driver under the host keeps the calls of the last presented frame and of the frame in
// progress, so a long headless run keeps a bounded log.
TEST_F(Host, RecordingDriverKeepsItsCallLogPerFrame) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    int frame = 0;
    xna::initialize([&] { ++frame; },
                    [&](float) {
                        for (int i = 0; i <= frame; ++i) xna::Device()->Clear(Color(uint8_t(frame), 0, 0, 255));
                    },
                    nullptr, false, true, GraphicApiEnum::Default);
    auto* driver = dynamic_cast<RecordingDriver*>(&xna::Device()->driver());
    ASSERT_NE(driver, nullptr);
    for (int i = 0; i < 50; ++i) xna::RunOneFrame();
    // Frame 50: its 51 clears and its present.
    EXPECT_EQ(driver->count("Clear"), 51u);
    EXPECT_EQ(driver->count("Present"), 1u);
    EXPECT_EQ(driver->calls().back().name, "Present");
    EXPECT_GE(driver->total_calls(), 50 * 51 / 2) << "every call is still counted";
    // A call made between frames stays until the next present ends its frame.
    xna::Device()->Clear(Color(1, 2, 3, 255));
    EXPECT_EQ(driver->count("Clear"), 52u);
    xna::RunOneFrame();
    EXPECT_EQ(driver->count("Clear"), 53u) << "the call between frames belongs to frame 51";
    EXPECT_EQ(driver->count("Present"), 1u);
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

// The wanted state follows the last call; the device follows the wanted state at the end of the next update,
// so true then false within one frame changes nothing on the device.
TEST_F(Host, FullScreenWantedStateFollowsTheLastCall) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    int updates = 0;
    xna::initialize([&] { ++updates; }, nullptr, nullptr, true, true, GraphicApiEnum::Default);
    EXPECT_TRUE(xna::get_shouldBeFullScreen());
    const xna::DisplayState start = xna::get_display_state();
    EXPECT_FALSE(start.fullScreen) << "full screen waits for the first update that runs an operation";
    EXPECT_EQ(start.changesApplied, 0);
    EXPECT_EQ(updates, 0);

    xna::set_full_screen(true);
    xna::set_full_screen(false);
    xna::set_v_sync(false);
    xna::set_v_sync(true);
    EXPECT_FALSE(xna::get_shouldBeFullScreen());
    EXPECT_TRUE(xna::get_shouldVSync());
    xna::RunOneFrame();
    EXPECT_EQ(updates, 1);
    const xna::DisplayState unchanged = xna::get_display_state();
    EXPECT_FALSE(unchanged.fullScreen);
    EXPECT_TRUE(unchanged.vSync);
    EXPECT_EQ(unchanged.changesApplied, 0) << "nothing changes on the device";
    EXPECT_EQ(xna::Device()->BackBufferSize(), Vector2(1280, 720));

    xna::set_v_sync(false);
    EXPECT_EQ(xna::get_display_state().changesApplied, 0) << "applied at the end of an update, not at once";
    xna::RunOneFrame();
    EXPECT_FALSE(xna::get_display_state().vSync);
    EXPECT_EQ(xna::get_display_state().changesApplied, 1);
    EXPECT_EQ(xna::Device()->BackBufferSize(), Vector2(800, 480)) << "a change resets the back buffer";
}

// Full screen takes the size of the current display mode; leaving it restores the framework's 800 x 480,
// not the size the back buffer had before; the draw's window viewport follows the back buffer.
TEST_F(Host, LeavingFullScreenRestoresTheDefaultBackBuffer) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    unsetenv("FNA_GRAPHICS_ENABLE_HIGHDPI");
    xna::initialize([] {}, [](float) {}, nullptr, false, true, GraphicApiEnum::Default);
    SDL_DisplayMode mode;
    ASSERT_EQ(SDL_GetCurrentDisplayMode(0, &mode), 0) << SDL_GetError();
    xna::set_full_screen(true);
    xna::RunOneFrame();
    xna::DisplayState d = xna::get_display_state();
    EXPECT_TRUE(d.fullScreen);
    EXPECT_EQ(d.backBufferWidth, mode.w);
    EXPECT_EQ(d.backBufferHeight, mode.h);
    EXPECT_EQ(xna::Device()->BackBufferSize(), Vector2(float(mode.w), float(mode.h)));
    EXPECT_EQ(xna::get_frame_window_viewport(), (WindowViewport{0, 0, mode.w, mode.h}));

    xna::set_full_screen(false);
    xna::RunOneFrame();
    d = xna::get_display_state();
    EXPECT_FALSE(d.fullScreen);
    EXPECT_EQ(d.changesApplied, 2);
    EXPECT_EQ(xna::Device()->BackBufferSize(), Vector2(800, 480));
    EXPECT_EQ(xna::get_frame_window_viewport(), (WindowViewport{0, 0, 800, 480}));
    EXPECT_EQ(xna::Device()->get_Viewport(), Viewport(0, 0, 800, 480));
}

// The present is a profiler section: begun after the draw, ended by the next update.
TEST_F(Host, PresentIsAProfilerSectionFromDrawToTheNextUpdate) {
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    xna::initialize([] {}, [](float) {}, nullptr, false, true, GraphicApiEnum::Default);
    profiler::reset_for_tests();
    profiler::set_enabled(true);
    xna::RunOneFrame();
    xna::RunOneFrame();
    std::vector<profiler::EntryTypeEnum> marks;
    for (auto& [thread, sections] : profiler::session().snapshot())
        for (auto& [name, entries] : sections)
            if (name == "xna internal graphics device present")
                for (const auto& e : entries) marks.push_back(e.Type());
    profiler::reset_for_tests();
    using T = profiler::EntryTypeEnum;
    // Each frame: the update ends the section begun by the previous draw, the draw begins it again.
    EXPECT_THAT(marks, ::testing::ElementsAre(T::end, T::begin, T::end, T::begin));
}

namespace {
class NullTextTexture : public TextTexture {
public:
    int32_t Width() const override { return 4; }
    int32_t Height() const override { return 4; }
    bool IsDisposed() const override { return disposed; }
    void Dispose() override { disposed = true; }
    bool disposed = false;
};
class NullTextRenderer : public TextTextureRenderer {
public:
    Ptr<TextTexture> create_texture(int32_t, int32_t) override { return make<NullTextTexture>(); }
    void render_text_to_texture(TextTexture&, const String&, const TextFontVariant&, const String&, float,
                                int32_t, const TextInsertableList&, int32_t, float& squeezing) override {
        squeezing = 1.0f;
    }
};
}  // namespace

// Rendered texts are sized for the client area: a window resize flushes the text texture cache, and the
// shell's own size handler runs after it.
TEST_F(Host, WindowResizeFlushesTheTextTextureCache) {
    namespace ttc = text_texture_cache;
    SDL_SetHint("FNA3D_FORCE_DRIVER", "Recording");
    int sizeHandlerCalls = 0;
    int32_t cachedWhenHandlerRan = -1;
    xna::set_host_settings({nullptr, nullptr, [&] {
                                ++sizeHandlerCalls;
                                cachedWhenHandlerRan = ttc::get_cache_count();
                            }});
    xna::initialize([] {}, [](float) {}, nullptr, false, true, GraphicApiEnum::Default);
    ttc::flush();
    ttc::set_renderer(make<NullTextRenderer>());
    TextFontVariant font;
    float squeezing = 0.0f;
    Ptr<TextTexture> text = ttc::get_rendered_text("Start", font, "en", 20.0f, {64, 32}, 0, squeezing);
    xna::RunOneFrame();
    EXPECT_EQ(ttc::get_cache_count(), 1) << "a frame without a resize keeps the cache";

    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 1024;
    resize.window.data2 = 600;
    ASSERT_EQ(SDL_PushEvent(&resize), 1) << SDL_GetError();
    xna::RunOneFrame();
    EXPECT_EQ(ttc::get_cache_count(), 0);
    EXPECT_TRUE(text->IsDisposed());
    EXPECT_EQ(sizeHandlerCalls, 1);
    EXPECT_EQ(cachedWhenHandlerRan, 0);
    ttc::set_renderer(nullptr);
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

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/clock.h"
#include "core/log.h"
#include "engine/game_frame.h"
#include "engine/localization.h"
#include "engine/main_loop.h"
#include "engine/neighbour_services.h"
#include "engine/profiler.h"
#include "engine/program_tick.h"

using namespace StoneFinchGames::CommonLib;

namespace {

constexpr int64_t Ms = 10'000;  // counter ticks per millisecond

// The tick counter under a fake clock that moves by `step` after every reading, so an active wait sees
// time pass.
struct ScriptedCounter {
    FakeClock clock{0};
    int64_t step = 0;
    platform::FixedStepDriver::Counter function() {
        return [this] {
            const int64_t t = utils::get_ticks();
            clock.advance(step);
            return t;
        };
    }
};

struct DriverCase {
    const char* what;
    int64_t elapsed;   // time since the previous frame's reading
    int64_t tickCost;  // counter time each tick takes
    int32_t ticks;     // ticks the frame runs
    int64_t kept;      // accumulator left for the next frame
};

void PrintTo(const DriverCase& c, std::ostream* os) {
    *os << c.what;
}

class FixedStepDriverTest : public ::testing::TestWithParam<DriverCase> {};

}  // namespace

TEST(FixedStepDriver, TickIsOneSixtiethOfTheCounterFrequencyTruncated) {
    EXPECT_EQ(platform::FixedStepDriver().targetFrameDuration(), 166'666);
    EXPECT_EQ(platform::FixedStepDriver(nullptr, 1000).targetFrameDuration(), 16);
}

TEST_P(FixedStepDriverTest, RunsOneToThreeTicksPerFrame) {
    const DriverCase c = GetParam();
    ScriptedCounter counter;
    platform::FixedStepDriver driver(counter.function());
    int32_t ticks = 0;
    auto tick = [&] {
        ticks += 1;
        counter.clock.advance(c.tickCost);
    };
    // The first frame sees the whole time since the counter's origin, runs its ticks and drops the rest.
    counter.clock.set(10'000'000);
    driver.main_loop_update([&] { ticks += 1; });
    ASSERT_EQ(driver.frameAccumulator(), 0);

    ticks = 0;
    counter.clock.advance(c.elapsed);
    driver.main_loop_update(tick);
    EXPECT_EQ(ticks, c.ticks);
    EXPECT_EQ(driver.frameAccumulator(), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Frames, FixedStepDriverTest,
    ::testing::Values(DriverCase{"40ms_two_ticks_keep_0.4_tick", 40 * Ms, 0, 2, 400'000 - 2 * 166'666},
                      DriverCase{"exactly_one_tick_owed", 166'666, 0, 1, 0},
                      DriverCase{"60ms_cheap_ticks_run_a_third", 60 * Ms, 0, 3, 0},
                      DriverCase{"60ms_two_ticks_taking_exactly_one_tick_run_a_third", 60 * Ms, 83'333, 3, 0},
                      DriverCase{"60ms_costly_ticks_run_no_third", 60 * Ms, 83'334, 2, 0},
                      DriverCase{"long_stall_loses_the_debt", 5'000 * Ms, 0, 3, 0}),
    [](const ::testing::TestParamInfo<DriverCase>& info) { return std::to_string(info.index); });

TEST(FixedStepDriver, EarlyFrameWaitsActivelyForItsTick) {
    profiler::reset_for_tests();
    profiler::set_enabled(true);
    ScriptedCounter counter;
    platform::FixedStepDriver driver(counter.function());
    counter.clock.set(10'000'000);
    driver.main_loop_update([] {});

    int32_t ticks = 0;
    counter.clock.advance(10 * Ms);
    counter.step = 1 * Ms;  // each reading of the wait loop sees one more millisecond
    const int64_t frameStart = counter.clock.now();
    driver.main_loop_update([&] { ticks += 1; });
    EXPECT_EQ(ticks, 1);
    // 10 ms owed, so the wait ran about 6.7 ms: seven more readings of 1 ms each.
    EXPECT_EQ(driver.previousFrameStartTime() - frameStart, 7 * Ms);
    EXPECT_EQ(driver.frameAccumulator(), 17 * Ms - 166'666);

    bool waited = false;
    for (auto& [thread, sections] : profiler::session().snapshot())
        for (auto& [name, marks] : sections)
            if (name == String("platform wait before update") && marks.size() == 2) waited = true;
    EXPECT_TRUE(waited);
    profiler::reset_for_tests();
}

TEST(FixedStepDriver, UploadsPendingTexturesBeforeEveryFrame) {
    int32_t uploads = 0;
    std::vector<std::string> order;
    neighbour_services().uploadPendingTextures = [&] {
        uploads += 1;
        order.push_back("upload");
    };
    ScriptedCounter counter;
    counter.clock.set(10'000'000);
    platform::FixedStepDriver driver(counter.function());
    driver.main_loop_update([&] { order.push_back("tick"); });
    EXPECT_EQ(uploads, 1);
    EXPECT_EQ(order.front(), "upload");
    neighbour_services() = NeighbourServices();
}

namespace {

class TickOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        profiler::reset_for_tests();
        utils::log_reset();
        savedStart = utils::TicksAtProgramStart();
        utils::set_ticks_at_program_start(0);
        auto& s = neighbour_services();
        localization = make<LocalizationData>();
        localization->set_text("en", "GAME_TITLE", "Kelvarn");
        s.currentLocalization = [this] { return localization; };
        s.sessionState = [this] { return std::pair<bool, int32_t>(inSession, sessionId); };
        s.receiveStateChanges = [this] { step("receive_state_changes"); };
        s.playfabUpdate = [this] { step("playfab update"); };
        s.updateBeforeGameState = [this](bool session, int32_t id) {
            step("update_before_game_state " + std::to_string(session) + " " + std::to_string(id));
        };
        s.sendInputsAndUpdateGameState = [this] {
            step("send_inputs_and_global_state_changes_and_update_game_state");
            inSession = false;  // a change made by the tick is seen by the next tick only
            sessionId = 0;
        };
        s.updateAfterGameState = [this] { step("update_after_game_state"); };
        s.setMainWindowTitle = [this](const String& title) { step("title " + title.str()); };
    }
    void TearDown() override {
        neighbour_services() = NeighbourServices();
        profiler::reset_for_tests();
        utils::set_ticks_at_program_start(savedStart);
    }
    void step(const std::string& what) {
        trace.push_back(what);
        clock.advance(10);
    }
    // Times of the begin and end marks of a section.
    std::vector<int64_t> section_times(const char* section) {
        std::vector<int64_t> times;
        for (auto& [thread, sections] : profiler::session().snapshot())
            for (auto& [name, marks] : sections)
                if (name == String(section))
                    for (auto& m : marks) times.push_back(m.internalTimeAndType);
        return times;
    }

    FakeClock clock{100};
    int64_t savedStart = 0;
    Ptr<LocalizationData> localization;
    std::vector<std::string> trace;
    bool inSession = true;
    int32_t sessionId = 42;
};

}  // namespace

TEST_F(TickOrderTest, TickRunsItsStepsInOrderInTheirSections) {
    profiler::set_enabled(true);
    program::do_update();
    EXPECT_EQ(trace, (std::vector<std::string>{"receive_state_changes", "playfab update",
                                               "update_before_game_state 1 42",
                                               "send_inputs_and_global_state_changes_and_update_game_state",
                                               "update_after_game_state", "title Kelvarn"}));
    // Each step advanced the clock by 10 from 100: the marks show every section around its step, analytics
    // and the title outside any section.
    EXPECT_EQ(section_times("program update"), (std::vector<int64_t>{100, -160}));
    EXPECT_EQ(section_times("online receive_state_changes"), (std::vector<int64_t>{100, -110}));
    EXPECT_EQ(section_times("update_before_game_state"), (std::vector<int64_t>{120, -130}));
    EXPECT_EQ(section_times("online send_inputs_and_global_state_changes_and_update_game_state"),
              (std::vector<int64_t>{130, -140}));
    EXPECT_EQ(section_times("update_after_game_state"), (std::vector<int64_t>{140, -150}));

    // Progress markers: the last one of the tick is 597, under this module's source file.
    auto markers = utils::get_line_number_by_file();
    ASSERT_FALSE(markers.empty());
    EXPECT_TRUE(markers.back().first.EndsWith("program_tick.cpp"));
    EXPECT_EQ(markers.back().second, 597);

    trace.clear();
    program::do_update();
    EXPECT_EQ(trace[2], "update_before_game_state 0 0");
}

TEST_F(TickOrderTest, DisabledProfilerRecordsNoSections) {
    program::do_update();
    EXPECT_EQ(trace.size(), 6u);
    EXPECT_TRUE(profiler::session().snapshot().empty());
}

TEST_F(TickOrderTest, UpdateHandsTheTickToTheDriver) {
    // The first frame of the run owes far more than three ticks: two run, then a third because they were
    // instant, and the rest is dropped.
    clock.set(50'000'000);
    program::update();
    int32_t ticks = 0;
    for (auto& t : trace) ticks += t == "update_after_game_state";
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(platform::main_loop_driver().frameAccumulator(), 0);
}

TEST(StoneFinchGameFrame, NestedDrawReturnsAtOnce) {
    StoneFinchGameFrame frame;
    int32_t draws = 0;
    float elapsed = 0.0f;
    frame.Draw(166'666);  // no draw operation yet: nothing
    frame.drawOperation = [&](float seconds) {
        draws += 1;
        elapsed = seconds;
        EXPECT_TRUE(frame.isDrawing());
        frame.Draw(1);  // nested: ignored
    };
    frame.Draw(166'666);
    EXPECT_EQ(draws, 1);
    EXPECT_FLOAT_EQ(elapsed, 0.0166666f);
    EXPECT_FALSE(frame.isDrawing());
    frame.Draw(166'666);
    EXPECT_EQ(draws, 2);
}

TEST(StoneFinchGameFrame, UpdateDoesNothingUntilAnOperationIsInstalled) {
    StoneFinchGameFrame frame;
    std::vector<std::string> order;
    frame.frameworkUpdate = [&] { order.push_back("framework"); };
    frame.applyDisplayChange = [&] { order.push_back("display"); };
    frame.Update();
    EXPECT_TRUE(order.empty());
    frame.updateOperation = [&] { order.push_back("operation"); };
    frame.Update();
    EXPECT_EQ(order, (std::vector<std::string>{"framework", "operation", "display"}));
    frame.EndRun();  // no end-of-run operation: nothing
    bool ended = false;
    frame.endRunOperation = [&] { ended = true; };
    frame.EndRun();
    EXPECT_TRUE(ended);
}

TEST(StoneFinchGameFrame, ViewportAndBackBufferRules) {
    EXPECT_EQ(compute_window_viewport(true, 1280, 720, 1920, 1080),
              (WindowViewport{0, 360, 1280, 720, 0.0f, 1.0f}));
    EXPECT_EQ(compute_window_viewport(false, 1280, 720, 1920, 1080),
              (WindowViewport{0, 0, 1920, 1080, 0.0f, 1.0f}));
    const BackBufferSize largest{3840, 2160}, current{1920, 1080};
    EXPECT_EQ(get_back_buffer_size(false, true, largest, current), (BackBufferSize{800, 480}));
    EXPECT_EQ(get_back_buffer_size(true, false, largest, current), current);
    EXPECT_EQ(get_back_buffer_size(true, true, largest, current), largest);
}

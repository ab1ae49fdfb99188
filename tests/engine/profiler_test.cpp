#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

#include <unistd.h>

#include "core/clock.h"
#include "core/exceptions.h"
#include "engine/fps_counter.h"
#include "engine/profiler.h"

using namespace StoneFinchGames::CommonLib;

namespace {

class ProfilerTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedStart = utils::TicksAtProgramStart();
        utils::set_ticks_at_program_start(0);
        profiler::reset_for_tests();
    }
    void TearDown() override {
        profiler::reset_for_tests();
        utils::set_ticks_at_program_start(savedStart);
    }
    // The marks of one section on the calling thread.
    static std::vector<profiler::Entry_s> marks(const String& section) {
        const String me = profiler::get_thread_name_for_marks();
        for (auto& [thread, sections] : profiler::session().snapshot()) {
            if (thread != me) continue;
            for (auto& [name, list] : sections)
                if (name == section) return list;
        }
        return {};
    }
    int64_t savedStart = 0;
    FakeClock clock{1000};
};

}  // namespace

TEST_F(ProfilerTest, DisabledBeginAndEndRecordNothing) {
    profiler::begin("work");
    profiler::end("work");
    EXPECT_TRUE(profiler::session().snapshot().empty());
}

TEST_F(ProfilerTest, MarksCarryTimeTypeAndJoinedDetail) {
    profiler::set_enabled(true);
    profiler::begin("work", "info");
    clock.advance(500);
    profiler::end("work", "size ", "12", String(), " KB");
    auto list = marks("work");
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Type(), profiler::EntryTypeEnum::begin);
    EXPECT_EQ(list[0].Time(), 1000);
    EXPECT_EQ(list[0].info, String("info"));
    EXPECT_EQ(list[1].Type(), profiler::EntryTypeEnum::end);
    EXPECT_EQ(list[1].internalTimeAndType, -1500);
    EXPECT_EQ(list[1].Time(), 1500);
    EXPECT_EQ(list[1].info, String("size 12 KB"));

    // An end mark at time 0 reads back as a begin mark; the most negative time cannot be read.
    EXPECT_EQ((profiler::Entry_s{-0, String()}).Type(), profiler::EntryTypeEnum::begin);
    EXPECT_THROW((profiler::Entry_s{std::numeric_limits<int64_t>::min(), String()}).Time(),
                 OverflowException);

    // The thread's name files the marks: an unnamed thread is named "unknown" and its thread id, and keeps it.
    String other1, other2;
    pid_t otherId = 0;
    std::thread([&] {
        otherId = ::gettid();
        other1 = profiler::get_thread_name_for_marks();
        other2 = profiler::get_thread_name_for_marks();
    }).join();
    EXPECT_EQ(other1, "unknown" + String(std::to_string(otherId)));
    EXPECT_EQ(other1, other2);
    EXPECT_NE(other1, profiler::get_thread_name_for_marks());
}

TEST_F(ProfilerTest, CleanUpDropsLeadingMarksOlderThanTheLimit) {
    auto map = profiler::EntryListByTaskName::New();
    auto list = List<profiler::Entry_s>::New();
    list.Add({100, String()});
    list.Add({-200, String()});
    list.Add({300, String()});
    map.Add("a", list);
    profiler::clean_old_stuff(50, map);
    EXPECT_EQ(map["a"].Count(), 3);
    profiler::clean_old_stuff(250, map);
    ASSERT_EQ(map["a"].Count(), 1);
    EXPECT_EQ(map["a"][0].Time(), 300);
    profiler::clean_old_stuff(1000, map);
    EXPECT_TRUE(map.ContainsKey("a"));
    EXPECT_EQ(map["a"].Count(), 0);
}

TEST_F(ProfilerTest, CleanUpRunsOnlyAfterStrictlyMoreThanTheInterval) {
    profiler::set_enabled(true);
    clock.set(0);
    profiler::begin("old");  // time 0
    clock.set(profiler::cleanInterval);
    profiler::begin("x");  // exactly 300,000,000 after the last clean-up (0): no clean-up
    clock.set(profiler::maxTrackingTime + profiler::cleanInterval);
    profiler::begin("x");  // the first clean-up: marks older than 300,000,000 go
    EXPECT_TRUE(marks("old").empty());
    ASSERT_EQ(marks("x").size(), 2u);
    EXPECT_EQ(marks("x")[0].Time(), profiler::cleanInterval);

    // The next clean-up waits for another interval: a mark that ages out meanwhile stays until then.
    clock.set(profiler::maxTrackingTime + 2 * profiler::cleanInterval);
    profiler::begin("x");
    EXPECT_EQ(marks("x").size(), 3u);
    clock.set(profiler::maxTrackingTime + 2 * profiler::cleanInterval + 1);
    profiler::begin("x");
    EXPECT_EQ(marks("x").size(), 3u);  // the mark at 300,000,000 went, a new one came
    EXPECT_EQ(marks("x")[0].Time(), profiler::maxTrackingTime + profiler::cleanInterval);
}

TEST_F(ProfilerTest, DeepCloneCopiesTheMarksAndLeavesRecordingOn) {
    profiler::begin("before");  // disabled: not recorded
    auto empty = profiler::get_current_session_deep_clone();
    EXPECT_TRUE(empty->snapshot().empty());
    EXPECT_TRUE(profiler::get_enabled());
    profiler::begin("a");
    auto copy = profiler::get_current_session_deep_clone();
    profiler::end("a");
    EXPECT_EQ(copy->snapshot().size(), 1u);
    EXPECT_EQ(copy->snapshot()[0].second[0].second.size(), 1u);
    EXPECT_EQ(marks("a").size(), 2u);
    // 20 + 28 per thread + (32 + 16 x capacity) per section, times 1.64.
    EXPECT_EQ(profiler::ProfilerSession().get_size(), 32);
    const int32_t capacity = 1;  // one mark added to a new list
    EXPECT_EQ(copy->get_size(),
              static_cast<int32_t>(static_cast<float>(20 + 28 + 32 + 16 * capacity) * 1.64f));
}

TEST(ThreadsProfiler, ThreadsRecordIntoTheirOwnMapsWhileTheSessionIsCopied) {
    profiler::reset_for_tests();
    profiler::set_enabled(true);
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([] {
            for (int i = 0; i < 500; ++i) {
                profiler::begin("loop");
                profiler::end("loop");
            }
        });
    for (int i = 0; i < 20; ++i) {
        // Marks made while a copy is taken are dropped, so only the bounds and the order can be checked.
        auto copy = profiler::get_current_session_deep_clone();
        for (auto& [thread, sections] : copy->snapshot())
            for (auto& [name, marks] : sections) EXPECT_LE(marks.size(), 1000u);
    }
    for (auto& t : threads) t.join();
    EXPECT_TRUE(profiler::get_enabled());
    auto snapshot = profiler::session().snapshot();
    EXPECT_LE(snapshot.size(), 4u);
    for (auto& [thread, sections] : snapshot) {
        const auto& marks = sections[0].second;
        EXPECT_LE(marks.size(), 1000u);
        for (size_t i = 1; i < marks.size(); ++i) EXPECT_LE(marks[i - 1].Time(), marks[i].Time());
    }
    profiler::reset_for_tests();
}

TEST(FpsCounter, MeasuresEveryThirtyFirstFrame) {
    FakeClock clock(0);
    FpsCounter fps;
    clock.set(10'000'000);  // the first measure spans the time since the counter's origin (1 s)
    for (int i = 0; i < 31; ++i) fps.update();
    EXPECT_FLOAT_EQ(fps.FpsRate(), 31.0f);
    EXPECT_EQ(fps.lastValueRoot(), 1);

    for (int i = 0; i < 30; ++i) fps.update();
    EXPECT_FLOAT_EQ(fps.FpsRate(), 31.0f);  // 30 calls: no measure yet
    clock.advance(500 * 10'000);
    fps.update();
    EXPECT_EQ(fps.FpsRate(), 62.0f);
    EXPECT_EQ(fps.lastValueArray()[1], 62.0f);
    EXPECT_EQ(fps.lastValueRoot(), 2);

    // Two measures 0 ms apart: an infinite rate, stored as it is.
    for (int i = 0; i < 31; ++i) fps.update();
    EXPECT_TRUE(std::isinf(fps.FpsRate()));

    // The 65th measure writes slot 0 again.
    for (int m = 3; m < 64; ++m) {
        clock.advance(10'000);
        for (int i = 0; i < 31; ++i) fps.update();
    }
    EXPECT_EQ(fps.lastValueRoot(), 0);
    clock.advance(310'000);  // 31 ms
    for (int i = 0; i < 31; ++i) fps.update();
    EXPECT_EQ(fps.lastValueArray()[0], 1000.0f);
    EXPECT_EQ(fps.lastValueRoot(), 1);
}

#include "engine/threads.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

#include "core/clock.h"
#include "core/exceptions.h"
#include "core/log.h"

using namespace StoneFinchGames::CommonLib;

namespace {

class ThreadsResident : public ::testing::Test {
protected:
    void SetUp() override {
        utils::reset_resident_threads_for_tests();
        utils::log_reset();
    }
    void TearDown() override {
        utils::reset_resident_threads_for_tests();
        utils::log_reset();
    }
};

void wait_until_finished(const Ptr<Thread>& t) {
    t->Join();
}

}  // namespace

TEST_F(ThreadsResident, StartThreadRunsBodyWithItsNameAndReportsLiveness) {
    std::atomic<bool> release{false};
    String seen_name;
    bool seen_main = true;
    auto t = utils::start_thread(
        [&] {
            seen_name = utils::get_current_thread_name();
            seen_main = utils::is_main_thread();
            while (!release.load()) std::this_thread::yield();
        },
        "worker 1");
    EXPECT_EQ(t->Name(), "worker 1");
    EXPECT_TRUE(t->IsAlive());
    release = true;
    wait_until_finished(t);
    EXPECT_FALSE(t->IsAlive());
    EXPECT_EQ(seen_name, "worker 1");
    EXPECT_FALSE(seen_main);
}

namespace {
// Set when a thread's own clean-up (its thread-local destructors, after the body) has run. The clean-up
// is slow, so that a caller that does not join the thread returns before it.
struct EndOfThreadMarker {
    std::atomic<bool>* cleaned_up = nullptr;
    ~EndOfThreadMarker() {
        if (!cleaned_up) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // longer than shutdown's first poll
        cleaned_up->store(true);
    }
};

std::function<void()> body_with_slow_clean_up(std::atomic<bool>& cleaned_up) {
    return [&cleaned_up] {
        thread_local EndOfThreadMarker marker;
        marker.cleaned_up = &cleaned_up;
    };
}
}  // namespace

// The owner that learns a thread has ended joins it: once Join returns or IsAlive answers false, the
// thread's clean-up has run too, and no started thread is left to join.
TEST_F(ThreadsResident, JoinAndAFalseIsAliveJoinTheSystemThread) {
    std::atomic<bool> joined_clean{false};
    auto a = utils::start_thread(body_with_slow_clean_up(joined_clean), "joined");
    a->Join();
    EXPECT_TRUE(joined_clean.load()) << "Join returned before the thread ended";
    a->Join();  // again: nothing left to wait for

    std::atomic<bool> polled_clean{false};
    auto b = utils::start_thread(body_with_slow_clean_up(polled_clean), "polled");
    while (b->IsAlive()) std::this_thread::yield();
    EXPECT_TRUE(polled_clean.load()) << "IsAlive answered false before the thread ended";
    EXPECT_FALSE(b->IsAlive());
    EXPECT_EQ(utils::join_finished_threads(), 0u);
}

// Shutdown joins the threads that have finished: when it returns, their clean-up has run too.
TEST_F(ThreadsResident, ShutdownJoinsFinishedWorkerThreads) {
    std::atomic<bool> cleaned_up{false};
    utils::start_resident_thread(body_with_slow_clean_up(cleaned_up), "ending worker");
    utils::shutdown_resident_threads();
    EXPECT_TRUE(cleaned_up.load()) << "the thread was left to end on its own";
    EXPECT_EQ(utils::join_finished_threads(), 0u);
}

// Threads whose handles were dropped are joined by the threads that finish after them, so a program that
// never shuts down keeps at most one finished thread unjoined.
TEST_F(ThreadsResident, EachFinishingThreadJoinsTheOnesFinishedBeforeIt) {
    std::atomic<int> ran{0};
    for (int i = 0; i < 8; ++i) utils::start_thread([&ran] { ran.fetch_add(1); }, "dropped");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    size_t unjoined = 0;
    for (;;) {
        unjoined = utils::unjoined_thread_count();
        if ((ran.load() == 8 && unjoined <= 1) || std::chrono::steady_clock::now() > deadline) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(ran.load(), 8);
    EXPECT_LE(unjoined, 1u);
    // The one left is joined here once it has marked itself finished.
    while (utils::join_finished_threads() != 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_EQ(utils::unjoined_thread_count(), 0u);
}

TEST_F(ThreadsResident, MainThreadFlagIsPerThread) {
    utils::set_as_main_thread();
    EXPECT_TRUE(utils::is_main_thread());
    EXPECT_EQ(utils::get_current_thread_name(), "main");
    bool other = true;
    auto t = utils::start_thread([&] { other = utils::is_main_thread(); });
    t->Join();
    EXPECT_FALSE(other);
    EXPECT_EQ(t->Name(), "");
}

TEST_F(ThreadsResident, StopRequestCannotBeWithdrawn) {
    EXPECT_FALSE(utils::ResidentThreadsShouldTerminate());
    EXPECT_THROW(utils::set_ResidentThreadsShouldTerminate(false), InvalidOperationException);
    utils::set_ResidentThreadsShouldTerminate(true);
    EXPECT_TRUE(utils::ResidentThreadsShouldTerminate());
    EXPECT_THROW(utils::set_ResidentThreadsShouldTerminate(false), InvalidOperationException);
    EXPECT_TRUE(utils::ResidentThreadsShouldTerminate());
}

TEST_F(ThreadsResident, ShutdownWithNothingRegisteredReturnsWithoutWaiting) {
    int waits = 0;
    utils::shutdown_resident_threads([&] { ++waits; });
    EXPECT_EQ(waits, 0);
    EXPECT_TRUE(utils::ResidentThreadsShouldTerminate());
}

TEST_F(ThreadsResident, ShutdownWaitsForAWorkerThatStopsLater) {
    std::atomic<bool> finished{false};
    auto t = utils::start_resident_thread(
        [&] {
            while (!utils::ResidentThreadsShouldTerminate())
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::milliseconds(250));
            finished = true;
        },
        "slow worker");
    int waits = 0;
    utils::shutdown_resident_threads([&] { ++waits; });
    EXPECT_TRUE(finished.load());
    EXPECT_FALSE(t->IsAlive());
    EXPECT_GE(waits, 1);
}

TEST_F(ThreadsResident, FinishedOrRemovedThreadsDoNotBlockShutdown) {
    auto done = utils::start_resident_thread([] {}, "done");
    done->Join();
    std::atomic<bool> release{false};
    auto removed = utils::start_resident_thread(
        [&] {
            while (!release.load()) std::this_thread::yield();
        },
        "removed");
    utils::remove_resident_thread(removed);
    utils::remove_resident_thread(nullptr);
    EXPECT_EQ(utils::get_resident_threads().size(), 1u);
    int waits = 0;
    utils::shutdown_resident_threads([&] { ++waits; });
    EXPECT_EQ(waits, 0);
    release = true;
    removed->Join();
}

TEST_F(ThreadsResident, WorkersMayUnregisterThemselvesWhileShutdownWaits) {
    std::vector<Ptr<Thread>> workers;
    for (int i = 0; i < 4; ++i) {
        auto ready = std::make_shared<std::atomic<bool>>(false);
        auto self = std::make_shared<Ptr<Thread>>();
        auto t = utils::start_resident_thread(
            [ready, self] {
                while (!ready->load()) std::this_thread::yield();
                while (!utils::ResidentThreadsShouldTerminate()) std::this_thread::yield();
                utils::remove_resident_thread(*self);
            },
            String("worker " + std::to_string(i)));
        *self = t;
        ready->store(true);
        workers.push_back(t);
    }
    utils::shutdown_resident_threads();
    for (auto& t : workers) t->Join();
    EXPECT_TRUE(utils::get_resident_threads().empty());
}

TEST_F(ThreadsResident, ShutdownGivesUpOnAStuckThreadAfterTheTimeOutAndNamesIt) {
    FakeClock clock(1'000'000'000);
    std::atomic<bool> release{false};
    auto stuck = utils::start_resident_thread(
        [&] {
            while (!release.load()) std::this_thread::yield();
        },
        "stuck loader");
    int waits = 0;
    // Each round moves the tick counter by 4 s: the third round is past the 10 s limit.
    utils::shutdown_resident_threads([&] {
        ++waits;
        clock.advance(4 * utils::TicksPerSecond());
    });
    EXPECT_EQ(waits, 3);
    auto lines = utils::get_log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              "[Thread] Shutdown goes on without waiting longer for resident threads still running: "
              "\"stuck loader\"");
    EXPECT_TRUE(stuck->IsAlive());
    release = true;
    stuck->Join();
}

TEST(ThreadStartDeathTest, ErrorEscapingAWorkerReachesTheCrashHookAndEndsWithAFailureCode) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            utils::set_crash_report_hook([](std::exception_ptr e) {
                try {
                    std::rethrow_exception(e);
                } catch (const Exception& ex) {
                    std::fprintf(stderr, "crash report: %s %s\n", ex.TypeName(), ex.what());
                }
            });
            auto t = utils::start_thread([] { throw FormatException("bad data"); }, "bad worker");
            t->Join();  // never returns: the process ends first
            std::exit(0);
        },
        ::testing::ExitedWithCode(utils::ErrorExitCode), "crash report: System.FormatException bad data");
}

TEST(ThreadStartDeathTest, WithoutAHookTheErrorIsWrittenToStandardError) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto t = utils::start_thread([] { throw InvalidOperationException("oops"); }, "w");
            t->Join();
            std::exit(0);
        },
        ::testing::ExitedWithCode(utils::ErrorExitCode),
        "Unhandled error on thread \"w\": System.InvalidOperationException: oops");
}

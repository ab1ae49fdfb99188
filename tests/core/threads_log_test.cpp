// Logging from several threads at once.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "core/log.h"

using namespace StoneFinchGames::CommonLib;

TEST(ThreadsLog, ConcurrentLinesAreAllKeptWithPerThreadOrder) {
    utils::log_reset();
    std::atomic<int> heard{0};
    utils::log_add_listener([&](const String&, const String&, LogImportanceEnum) { heard++; });
    constexpr int kThreads = 4, kLines = 500;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i)
                utils::log_write_line(String("T" + std::to_string(t)), String(std::to_string(i)));
        });
    // A listener added while others log is seen by later lines and breaks nothing.
    utils::log_add_listener([](const String&, const String&, LogImportanceEnum) {});
    for (auto& th : threads) th.join();
    auto lines = utils::get_log_lines();
    ASSERT_EQ(lines.size(), size_t(kThreads * kLines));
    EXPECT_EQ(heard.load(), kThreads * kLines);
    std::vector<int> next(kThreads, 0);
    for (const auto& l : lines) {
        int t = l.str()[2] - '0';
        EXPECT_EQ(l, "[T" + String(std::to_string(t)) + "] " + String(std::to_string(next[t]++)));
    }
    utils::log_reset();
}

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/fix_math.h"

using namespace StoneFinchGames::CommonLib;

// The text form uses a per-thread buffer and the elementary functions read shared tables: both
// may run on several threads at once.
TEST(ThreadsFix, TextAndFunctionsRunConcurrently) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int32_t i = 0; i < 20000; ++i) {
                Fix f(i * 7919 + t * 104729);
                if (Fix::parse(f.ToString()) != f) ++failures[t];
                if (Fix::cos_degrees(f) != Fix::CosRaw(f.raw)) ++failures[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

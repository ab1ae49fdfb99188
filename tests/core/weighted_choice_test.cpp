#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/random_generator.h"
#include "core/weighted_choice.h"
#include "scripted_draws.h"

using namespace StoneFinchGames::CommonLib;

namespace {
struct Loot : IProbability {
    explicit Loot(int32_t w) : weight(w) {}
    int32_t weight;
    int32_t Probability() const override { return weight; }
    int32_t get_probability() const override { return weight; }
};
List<Ptr<Loot>> loot(std::initializer_list<int32_t> weights) {
    List<Ptr<Loot>> l = List<Ptr<Loot>>::New();
    for (int32_t w : weights) l.Add(make<Loot>(w));
    return l;
}
}  // namespace

TEST(WeightedChoice, TargetFallsIntoTheRunningSumOfWeights) {
    const auto entries = loot({1, 0, 3});
    struct Case {
        int32_t draw, expected;
    };
    // target = (4 * s) >> 31
    for (const Case& c : std::vector<Case>{{0, 0}, {536870911, 0}, {536870912, 2}, {2147483646, 2}}) {
        ScriptedDraws g{{c.draw}};
        EXPECT_EQ(utils::index_random_with_probability(entries, g), c.expected) << c.draw;
        EXPECT_EQ(g.draws, 1);
    }
    ScriptedDraws g{{2147483646}};
    EXPECT_EQ(utils::get_random_with_probability(entries, g), entries[2]);
    const Array<Ptr<Loot>> arr = entries.ToArray();
    ScriptedDraws h{{0}};
    EXPECT_EQ(utils::index_random_with_probability(arr, h), 0);
}

TEST(WeightedChoice, NothingToWinTakesNoDraw) {
    ScriptedDraws g;
    EXPECT_EQ(utils::index_random_with_probability(loot({0, 0, 0}), g), -1);
    EXPECT_EQ(utils::index_random_with_probability(loot({}), g), -1);
    EXPECT_EQ(utils::index_random_with_probability(List<Ptr<Loot>>(), g), -1);
    EXPECT_EQ(utils::index_random_with_probability(loot({5, -5}), g), -1);
    EXPECT_EQ(utils::get_random_with_probability(Array<Ptr<Loot>>(), g), nullptr);
    EXPECT_EQ(g.draws, 0);
}

TEST(WeightedChoice, ImmediateModeTakesExactlyOneDraw) {
    ScriptedDraws g;
    utils::im_get_random_begin();
    EXPECT_EQ(utils::im_get_random_end(g), -1);
    EXPECT_EQ(g.draws, 0);

    utils::im_get_random_begin();
    utils::im_get_random_add(7, 5);
    EXPECT_EQ(utils::im_get_random_end(g), 7);
    EXPECT_EQ(g.draws, 1);

    ScriptedDraws top{{2147483646}};
    utils::im_get_random_begin();
    utils::im_get_random_add(10, 1);
    utils::im_get_random_add(11, 0);
    utils::im_get_random_add(12, 3);
    EXPECT_EQ(utils::im_get_random_end(top), 12);
    EXPECT_EQ(top.draws, 1);

    // After a pick the running total holds the partial sum up to the winner.
    ScriptedDraws low{{0}};
    utils::im_get_random_begin();
    utils::im_get_random_add(1, 5);
    utils::im_get_random_add(2, 5);
    EXPECT_EQ(utils::im_get_random_total(), 10);
    EXPECT_EQ(utils::im_get_random_end(low), 1);
    EXPECT_EQ(utils::im_get_random_total(), 5);

    utils::im_get_random_begin();
    utils::im_get_random_add(1, 0);
    utils::im_get_random_add(2, 0);
    EXPECT_EQ(utils::im_get_random_end(top), -1);
    EXPECT_EQ(top.draws, 1);
}

TEST(WeightedChoice, SameSeedSamePick) {
    auto pick = [](int32_t seed) {
        RandomGenerator r;
        r.init(seed);
        std::vector<int32_t> ids;
        for (int round = 0; round < 10; ++round) {
            utils::im_get_random_begin();
            for (int32_t id = 0; id < 6; ++id) utils::im_get_random_add(id, id + 1);
            ids.push_back(utils::im_get_random_end(r));
            ids.push_back(utils::index_random_with_probability(loot({1, 2, 3}), r));
        }
        return ids;
    };
    EXPECT_EQ(pick(3), pick(3));
}

TEST(ThreadsWeightedChoice, ImmediateModeStateIsPerThread) {
    std::vector<int32_t> results(4, -2);
    std::vector<std::thread> threads;
    for (int32_t t = 0; t < 4; ++t) {
        threads.emplace_back([t, &results] {
            int32_t last = -1;
            for (int round = 0; round < 2000; ++round) {
                ScriptedDraws g{{2147483646}};
                utils::im_get_random_begin();
                utils::im_get_random_add(t, 1);
                utils::im_get_random_add(100 + t, 2);
                last = utils::im_get_random_end(g);
                if (last != 100 + t) break;
            }
            results[static_cast<size_t>(t)] = last;
        });
    }
    for (auto& th : threads) th.join();
    for (int32_t t = 0; t < 4; ++t) EXPECT_EQ(results[static_cast<size_t>(t)], 100 + t);
}

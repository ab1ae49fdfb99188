#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "copy/copy_fixtures.h"
#include "copy/generated.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace copy_fixtures;
using CommonLib::make;

// After start-up the registries are only read: copies and comparisons of one source may run on several
// threads at once, each into its own destination.
TEST(ThreadsDeepCopy, ConcurrentCopiesAndComparisonsOfOneSource) {
    ensure_registries_loaded();
    auto source = make<LevelState>();
    for (int32_t i = 0; i < 20; ++i) {
        auto c = make<Character>();
        c->uid = i;
        c->state = (i % 2) ? Ptr<CharacterState>(make<Jump>()) : Ptr<CharacterState>(make<StandWalk>());
        source->bodies.Add(c);
    }
    source->focus = make<Destroyable>();
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (size_t t = 0; t < failures.size(); ++t) {
        threads.emplace_back([&, t] {
            Ptr<LevelState> dst;
            for (int32_t round = 0; round < 200; ++round) {
                dst = generated::deep_copy<LevelState>(source, dst);
                if (!generated::deep_equals<LevelState>(source, dst)) ++failures[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int f : failures) EXPECT_EQ(f, 0);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "core/core_records.h"
#include "model/record_model.h"
#include "model/standalone_type_model.h"
#include "record_fixtures.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace fixtures;

// Several threads write and read records through the one model at once, each with its own writer and
// reader, while the registry is first used.
TEST(ThreadsKeyedModel, ConcurrentWritesAndReadsAgree) {
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 200; ++i) {
                auto or_ = CommonLib::make<FunctionData_or>();
                or_->weight = t * 1000 + i;
                wire::ProtoWriter w;
                TypeModel::Serialize(w, Object::box(or_));
                auto back = TypeModel::Deserialize(w.buffer(), Object(), type_info_of<FunctionData>())
                                .as<FunctionData_or>();
                if (!back || back->weight != or_->weight) ++failures;
                wire::ProtoWriter w2;
                StandaloneTypeModel::Serialize(786, Object::box_value(CommonLib::Fix(i)), w2);
                wire::ProtoReader r(w2.buffer());
                if (StandaloneTypeModel::Deserialize(786, Object(), r).unbox<CommonLib::Fix>().raw != i)
                    ++failures;
            }
        });
    }
    for (auto& th : threads) th.join();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

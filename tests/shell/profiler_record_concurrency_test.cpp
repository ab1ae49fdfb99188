// The profiler session's record is written, copied and compared while another thread still records marks
// into it: every access to its member goes through the profiler's locks. It runs in the optimised and the
// AddressSanitizer builds; the ThreadSanitizer run covers the profiler's own locking in the engine tests,
// since building the whole game library a third time does not fit the test run's time.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "engine/profiler.h"
#include "model/record_test_util.h"
#include "shell/profiler_session_record.h"
#include "support/generated_code.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::Ptr;
using CommonLib::String;
namespace profiler = CommonLib::profiler;

TEST(ProfilerSessionRecordConcurrency, WritingCopyingAndComparingTakeTheProfilersLocks) {
    testing::ensure_generated_code_loaded();
    profiler::reset_for_tests();
    profiler::set_enabled(true);
    const Ptr<profiler::ProfilerSession> live(&profiler::session(), [](profiler::ProfilerSession*) {});
    std::atomic<bool> stop{false};
    std::thread recorder([&] {
        for (int32_t i = 0; !stop.load() && i < 20000; ++i) {
            profiler::begin(String("work"));
            profiler::end(String("work"));
        }
    });
    Ptr<profiler::ProfilerSession> copy;
    for (int32_t i = 0; i < 200; ++i) {
        const testing::Bytes bytes = testing::to_bytes<profiler::ProfilerSession>(live);
        Ptr<profiler::ProfilerSession> read = testing::from_bytes<profiler::ProfilerSession>(bytes);
        copy = generated::deep_copy<profiler::ProfilerSession>(live, copy);
        (void)generated::deep_equals<profiler::ProfilerSession>(live, copy);
        ASSERT_TRUE(read);
    }
    stop = true;
    recorder.join();
    profiler::set_enabled(false);
    copy = generated::deep_copy<profiler::ProfilerSession>(live, copy);
    EXPECT_TRUE(generated::deep_equals<profiler::ProfilerSession>(live, copy));
    profiler::reset_for_tests();
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

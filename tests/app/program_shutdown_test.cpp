// The orderly end: sound engine, analytics, online session and store layer, then the asset loading threads.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/program.h"
#include "engine/sound/stone_finch_native_wwise.h"
#include "engine/sound/wwise.h"
#include "engine/threads.h"
#include "platform/platform_services.h"

namespace {

using namespace StoneFinchGames::CommonLib;

TEST(ProgramShutdown, StopsSoundAnalyticsOnlineAndStoreInOrderAndAsksResidentThreadsToEnd) {
    Wwise::init("sound");
    ASSERT_TRUE(StoneFinchNative::wwise_stand_in_state().initialized);
    const size_t before = platform::get_call_trace().size();

    program::shutdown();

    EXPECT_FALSE(StoneFinchNative::wwise_stand_in_state().initialized);
    const std::vector<String> trace = platform::get_call_trace();
    const std::vector<String> calls(trace.begin() + static_cast<std::ptrdiff_t>(before), trace.end());
    EXPECT_EQ(calls, (std::vector<String>{"playfab shutdown", "online shutdown", "platform shutdown"}));
    EXPECT_TRUE(utils::ResidentThreadsShouldTerminate());
    EXPECT_TRUE(utils::get_resident_threads().empty());

    utils::reset_resident_threads_for_tests();
    StoneFinchNative::wwise_stand_in_reset();
}

}  // namespace

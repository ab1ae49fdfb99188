#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/exceptions.h"
#include "core/log.h"
#include "core/vec.h"
#include "engine/sound/stone_finch_native_wwise.h"
#include "engine/sound/wwise.h"

using namespace StoneFinchGames::CommonLib;
namespace native = StoneFinchGames::CommonLib::StoneFinchNative;

namespace {

class WwiseTest : public ::testing::Test {
protected:
    void SetUp() override {
        native::wwise_stand_in_reset();
        Wwise::clear_state_for_tests();
    }
    static native::WwiseStandInState native_state() { return native::wwise_stand_in_state(); }
    static String last_log_line() {
        auto lines = utils::get_log_lines();
        return lines.empty() ? String() : lines.back();
    }
};

struct GameVec3 {
    float x, y, z;
};

}  // namespace

TEST_F(WwiseTest, BankNamesAreLoadedOnceUnderTheirCanonicalSpelling) {
    Wwise::load_bank("music");
    Wwise::load_bank("Music");
    auto s = native_state();
    ASSERT_EQ(s.count_calls("loadbank"), 1);
    EXPECT_EQ(s.calls.back(), "loadbank(\"Music\")");
    EXPECT_EQ(Wwise::get_loaded_bank_name_set(), (std::set<String>{"Music"}));

    // Only a-z is raised; the rest of the name is kept as it is.
    EXPECT_EQ(Wwise::get_canonical_bank_name("sFX_one"), String("SFX_one"));
    EXPECT_EQ(Wwise::get_canonical_bank_name("\xC3\xA9t\xC3\xA9"), String("\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(Wwise::get_canonical_bank_name("_init"), String("_init"));
    EXPECT_THROW(Wwise::load_bank(""), IndexOutOfRangeException);
    EXPECT_EQ(native_state().count_calls("loadbank"), 1);
}

TEST_F(WwiseTest, FailedBankLoadIsLoggedAndRetriedLater) {
    native::wwise_stand_in_set_load_result("Ambience", Wwise::ResultEnum::FileNotFound);
    Wwise::load_bank("ambience");
    EXPECT_EQ(last_log_line(), String("[Wwise] Failed loading sound bank: Ambience, FileNotFound."));
    EXPECT_FALSE(Wwise::is_bank_loaded("Ambience"));

    // A code without a name prints as its number.
    native::wwise_stand_in_set_load_result("Ambience", static_cast<Wwise::ResultEnum>(6));
    Wwise::load_bank("Ambience");
    EXPECT_EQ(last_log_line(), String("[Wwise] Failed loading sound bank: Ambience, 6."));

    native::wwise_stand_in_set_load_result("Ambience", Wwise::ResultEnum::Success);
    Wwise::load_bank("Ambience");
    EXPECT_TRUE(Wwise::is_bank_loaded("Ambience"));
    EXPECT_EQ(native_state().count_calls("loadbank"), 3);
}

TEST_F(WwiseTest, UnloadAlwaysCallsTheNativeSideAndLogsFailures) {
    Wwise::load_bank("menu");
    Wwise::unload_bank("menu");
    EXPECT_FALSE(Wwise::is_bank_loaded("Menu"));
    EXPECT_TRUE(native_state().loadedBanks.empty());

    // Not loaded any more: the native side is still asked, and its refusal is logged without a full stop.
    Wwise::unload_bank("menu");
    EXPECT_EQ(native_state().count_calls("unloadbank"), 2);
    EXPECT_EQ(last_log_line(), String("[Wwise] Failed unloading sound bank: Menu, UnknownBankID"));

    // A failed unload keeps the bank in the set.
    Wwise::load_bank("Boss");
    native::wwise_stand_in_set_unload_result("Boss", Wwise::ResultEnum::Busy);
    Wwise::unload_bank("Boss");
    EXPECT_TRUE(Wwise::is_bank_loaded("Boss"));
    EXPECT_EQ(last_log_line(), String("[Wwise] Failed unloading sound bank: Boss, Busy"));
}

TEST_F(WwiseTest, RepeatedStateIsSentOnce) {
    Wwise::set_state("Music", "Menu");
    Wwise::set_state("Music", "Menu");
    EXPECT_EQ(native_state().count_calls("set_state"), 1);
    Wwise::set_state("Music", "Fight");
    EXPECT_EQ(native_state().count_calls("set_state"), 2);
    EXPECT_EQ(native_state().stateByGroup.at("Music"), "Fight");

    // State group names compare case-sensitively; an absent state is stored and repeated absent states are
    // dropped too.
    Wwise::set_state("music", "Fight");
    Wwise::set_state("Zone", String());
    Wwise::set_state("Zone", String());
    EXPECT_EQ(native_state().count_calls("set_state"), 4);
    auto cache = Wwise::get_state_name_by_group_name();
    EXPECT_TRUE(cache.at("Zone").IsNull());
    EXPECT_EQ(cache.at("music"), String("Fight"));

    // Blank group names are ignored.
    Wwise::set_state("  ", "Fight");
    Wwise::set_state(String(), "Fight");
    EXPECT_EQ(native_state().count_calls("set_state"), 4);
}

TEST_F(WwiseTest, BlankNamesAreIgnored) {
    struct Case {
        const char* what;
        String name;
    };
    const Case blanks[] = {{"absent", String()},
                           {"empty", String("")},
                           {"two spaces", String("  ")},
                           {"tab and newline", String("\t\n")}};
    for (const auto& c : blanks) {
        SCOPED_TRACE(c.what);
        Wwise::post_event(c.name, 7);
        Wwise::post_trigger(c.name);
        Wwise::post_trigger(c.name, 7);
        Wwise::set_switch(c.name, "Wood", 7);
        Wwise::wwise_set_rtpc_value(c.name, 1.0f);
        Wwise::set_rtpc_value(c.name, 1.0f, 7);
    }
    EXPECT_TRUE(native_state().calls.empty());
    EXPECT_TRUE(Wwise::get_rtpc_by_id().empty());

    // stop_event has no blank check.
    Wwise::stop_event("  ", 7, 300);
    ASSERT_EQ(native_state().stoppedEvents.size(), 1u);
    EXPECT_EQ(native_state().stoppedEvents[0].value, 300);
}

TEST_F(WwiseTest, EventsParametersAndObjectsReachTheNativeSide) {
    Wwise::init("/game/data/sound");
    Wwise::set_current_language("French(France)");
    Wwise::register_gameobject(42, "Hero \xC3\xA9");
    Wwise::post_event("Play_Punch", 42);
    Wwise::post_trigger("Beat");
    Wwise::post_trigger("Beat", 42);
    Wwise::set_switch("Surface", "Wood", 42);
    Wwise::wwise_set_rtpc_value("Volume", 0.5f);
    Wwise::wwise_set_rtpc_value("Volume", 0.75f);
    Wwise::set_rtpc_value("Speed", 2.0f, 42);
    Wwise::set_listener_position(Wwise::AkVector(1.0f, 2.0f, 3.0f));
    Wwise::set_gameobject_position(42, Wwise::AkVector(GameVec3{4.0f, 5.0f, -6.0f}));
    Wwise::set_auxiliary_send(42, 2, 11, 0.5f, 12, 0.25f, 99, 1.0f, 99, 1.0f);
    Wwise::stop_all(42);
    Wwise::update();

    auto s = native_state();
    EXPECT_TRUE(s.initialized);
    EXPECT_EQ(s.initFolder, "/game/data/sound");
    EXPECT_EQ(s.language, "French(France)");
    EXPECT_EQ(s.registeredObjects.at(42), "Hero \xC3\xA9");
    ASSERT_EQ(s.postedEvents.size(), 1u);
    EXPECT_EQ(s.postedEvents[0].name, "Play_Punch");
    EXPECT_EQ(s.postedEvents[0].id, 42u);
    EXPECT_TRUE(s.postedEvents[0].hasId);
    ASSERT_EQ(s.postedTriggers.size(), 2u);
    EXPECT_FALSE(s.postedTriggers[0].hasId);
    EXPECT_TRUE(s.postedTriggers[1].hasId);
    EXPECT_EQ((s.switchByObjectAndGroup.at({42, "Surface"})), "Wood");
    EXPECT_EQ(s.globalParameters.at("Volume"), 0.75f);
    EXPECT_EQ(Wwise::get_rtpc_by_id().at("Volume"), 0.75f);
    EXPECT_EQ((s.objectParameters.at({42, "Speed"})), 2.0f);
    // Per-object parameters are not part of the global record.
    EXPECT_EQ(Wwise::get_rtpc_by_id().count("Speed"), 0u);
    EXPECT_EQ(s.listenerPosition, Wwise::AkVector::raw(1.0f, 2.0f, -3.0f));
    EXPECT_EQ(s.objectPositions.at(42), Wwise::AkVector::raw(4.0f, 5.0f, 6.0f));
    using Send = native::WwiseStandInState::AuxSend;
    EXPECT_EQ(s.auxiliarySends.at(42), (std::vector<Send>{{11, 0.5f}, {12, 0.25f}}));
    EXPECT_EQ(s.stopAllIds, std::vector<uint64_t>{42});
    EXPECT_EQ(s.updateCount, 1);

    Wwise::destroy();
    EXPECT_FALSE(native_state().initialized);
}

// The game calls the engine every frame: the stand-in's call log and event lists keep the latest entries only,
// while the per-entry-point counts cover every call.
TEST_F(WwiseTest, TheStandInKeepsABoundedLogAndCountsEveryCall) {
    Wwise::init("/game/data/sound");
    const int32_t frames = static_cast<int32_t>(3 * native::WwiseStandInState::keptCalls);
    for (int32_t i = 0; i < frames; ++i) {
        Wwise::post_event("Play_Step", 7);
        Wwise::update();
    }
    auto s = native_state();
    EXPECT_EQ(s.count_calls("update"), frames);
    EXPECT_EQ(s.count_calls("init"), 1);
    EXPECT_GE(s.calls.size(), native::WwiseStandInState::keptCalls);
    EXPECT_LE(s.calls.size(), 2 * native::WwiseStandInState::keptCalls);
    EXPECT_EQ(s.calls.back(), "update()");
    EXPECT_GE(s.postedEvents.size(), native::WwiseStandInState::keptCalls);
    EXPECT_LE(s.postedEvents.size(), 2 * native::WwiseStandInState::keptCalls);
    EXPECT_EQ(s.postedEvents.back().name, "Play_Step");
}

TEST_F(WwiseTest, AkVectorNegatesTheDepthAxis) {
    const Wwise::AkVector v(1.0f, 2.0f, 3.0f);
    EXPECT_EQ(v.x, 1.0f);
    EXPECT_EQ(v.y, 2.0f);
    EXPECT_EQ(v.z, -3.0f);
    EXPECT_EQ(Wwise::AkVector(GameVec3{1.0f, 2.0f, 3.0f}), v);
    EXPECT_EQ(Wwise::AkVector(Vec3(1.0f, 2.0f, 3.0f)), v);
}

TEST_F(WwiseTest, MusicEventsAndObjectActivityComeFromTheNativeSide) {
    Wwise::MusicEvent e(Wwise::MusicEventType::MusicSyncBar);
    EXPECT_FALSE(Wwise::get_music_event(e));
    Wwise::MusicEvent queued(Wwise::MusicEventType::MusicSyncUserCue);
    queued.gameObjectId = 9;
    queued.userCueId = 3;
    native::wwise_stand_in_queue_music_event(queued);
    EXPECT_TRUE(Wwise::get_music_event(e));
    EXPECT_EQ(e, queued);
    EXPECT_FALSE(Wwise::get_music_event(e));

    Wwise::register_gameobject(5, "a");
    Wwise::register_gameobject(6, "b");
    EXPECT_TRUE(Wwise::is_game_object_active(5));
    native::wwise_stand_in_set_object_active(5, false);
    EXPECT_FALSE(Wwise::is_game_object_active(5));
    Wwise::unregister_inactive_game_objects();
    EXPECT_EQ(native_state().registeredObjects.count(5), 0u);
    EXPECT_EQ(native_state().registeredObjects.count(6), 1u);
}

TEST_F(WwiseTest, ResultNamesCoverEveryCode) {
    EXPECT_EQ(Wwise::result_name(Wwise::ResultEnum::Success), String("Success"));
    EXPECT_EQ(Wwise::result_name(Wwise::ResultEnum::ACP_Error), String("ACP_Error"));
    EXPECT_EQ(Wwise::result_name(Wwise::ResultEnum::UnknownFileError), String("UnknownFileError"));
    EXPECT_EQ(enum_info<Wwise::ResultEnum>().members.size(), 73u);
    EXPECT_EQ(Wwise::result_name(static_cast<Wwise::ResultEnum>(-1)), String("-1"));
}

TEST(ThreadsWwise, BanksLoadedFromTwoThreadsAreLoadedOnce) {
    native::wwise_stand_in_reset();
    Wwise::clear_state_for_tests();
    auto worker = [] {
        for (int i = 0; i < 50; ++i) {
            Wwise::load_bank("bank" + String(std::to_string(i)));
            Wwise::set_state("Group", "S");
        }
    };
    std::thread a(worker), b(worker);
    a.join();
    b.join();
    EXPECT_EQ(native::wwise_stand_in_state().count_calls("loadbank"), 50);
    EXPECT_EQ(Wwise::get_loaded_bank_name_set().size(), 50u);
    EXPECT_EQ(native::wwise_stand_in_state().count_calls("set_state"), 1);
}

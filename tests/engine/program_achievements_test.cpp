#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "engine/neighbour_services.h"
#include "engine/program_achievements.h"

using namespace StoneFinchGames::CommonLib;

namespace {

struct Sent {
    std::string name;
    int32_t playerId, controllerId;
    bool operator==(const Sent&) const = default;
};

class RecordingStore : public platform::StoreImplementation {
public:
    void set_achievement(const String& name, int32_t playerId, int32_t controllerId) override {
        sent.push_back({name.str(), playerId, controllerId});
    }
    std::vector<Sent> sent;
};

class AchievementTest : public ::testing::Test {
protected:
    void SetUp() override {
        program::clear_achievement_id_set();
        store = make<RecordingStore>();
        platform::set_store(store);
        // Players 0 and 2 play on this machine, on controllers 5 and 7.
        neighbour_services().localControllerIdFromPlayerId = [](int32_t p) {
            return p == 0 ? 5 : p == 2 ? 7 : -1;
        };
        neighbour_services().achievementsEnabled = [this] { return enabled; };
        utils::log_reset();
    }
    void TearDown() override {
        platform::set_store(nullptr);
        neighbour_services() = NeighbourServices();
    }
    static std::vector<String> achievement_log() {
        std::vector<String> lines;
        for (auto& l : utils::get_log_lines())
            if (l.StartsWith("[Achievement]")) lines.push_back(l);
        return lines;
    }

    Ptr<RecordingStore> store;
    bool enabled = true;
};

}  // namespace

TEST_F(AchievementTest, EachPlayerKeyIsSentOnce) {
    program::set_achievement_for_player("X", 0);
    program::set_achievement_for_player("X", 0);
    program::set_achievement_for_player("X", 2);
    EXPECT_EQ(store->sent, (std::vector<Sent>{{"X", 0, 5}, {"X", 2, 7}}));
    EXPECT_EQ(program::get_achievement_id_set(), (std::set<String>{"X0", "X2"}));
    EXPECT_EQ(achievement_log(), (std::vector<String>{"[Achievement] X playerId:0 controllerId:5",
                                                      "[Achievement] X playerId:2 controllerId:7"}));

    // A player without a local controller gets nothing, but the key is recorded so the call is not repeated.
    program::set_achievement_for_player("X", 1);
    EXPECT_EQ(store->sent.size(), 2u);
    EXPECT_EQ(program::get_achievement_id_set().count("X1"), 1u);
    EXPECT_FALSE(program::check_achievement("X", 1));
}

TEST_F(AchievementTest, EveryoneGoesToEachLocalPlayerInOrderUnderOneKey) {
    program::set_achievement_everyone("Y");
    EXPECT_EQ(store->sent, (std::vector<Sent>{{"Y", 0, 5}, {"Y", 2, 7}}));
    EXPECT_EQ(achievement_log().size(), 2u);
    program::set_achievement_everyone("Y");
    EXPECT_EQ(store->sent.size(), 2u);
    // The per-player keys were not recorded: a later call for one player still goes through.
    program::set_achievement_for_player("Y", 0);
    EXPECT_EQ(store->sent.size(), 3u);
}

TEST_F(AchievementTest, SaveGameAchievementIsNotBoundToAPlayer) {
    program::set_achievement_savegame("Z");
    program::set_achievement_savegame("Z");
    EXPECT_EQ(store->sent, (std::vector<Sent>{{"Z", -1, -1}}));
    EXPECT_EQ(achievement_log(), (std::vector<String>{"[Achievement] Z as SaveGame achievement"}));
    EXPECT_EQ(program::get_achievement_id_set(), (std::set<String>{"Z"}));
}

TEST_F(AchievementTest, DisabledOrBlankCallsRecordNothing) {
    enabled = false;
    program::set_achievement_for_player("W", 0);
    program::set_achievement_savegame("W");
    EXPECT_TRUE(store->sent.empty());
    EXPECT_TRUE(program::get_achievement_id_set().empty());
    enabled = true;
    program::set_achievement_for_player("W", 0);
    EXPECT_EQ(store->sent.size(), 1u);

    for (const String& blank : {String(), String(""), String("   ")}) {
        program::set_achievement_savegame(blank);
        program::set_achievement_everyone(blank);
        program::set_achievement_for_player(blank, 0);
    }
    EXPECT_EQ(store->sent.size(), 1u);
    EXPECT_EQ(achievement_log().size(), 1u);

    // Emptying the set lets an achievement go out again.
    program::clear_achievement_id_set();
    program::set_achievement_for_player("W", 0);
    EXPECT_EQ(store->sent.size(), 2u);
}

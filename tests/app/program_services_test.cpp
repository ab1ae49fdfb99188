// What the program connects at start-up, checked in the test process: the "Build Error" box of the version
// identifier and the sound engine's start on the game's data folder.
#include <gtest/gtest.h>

#include <vector>

#include "app/program.h"
#include "engine/fw/xna_host.h"
#include "engine/neighbour_services.h"
#include "engine/sound/stone_finch_native_wwise.h"
#include "engine/version.h"
#include "shell/game_shell.h"

namespace {

using namespace StoneFinchGames::CommonLib;

class ProgramServices : public ::testing::Test {
protected:
    void SetUp() override {
        xna::set_message_box_hook([this](const xna::MessageBoxRequest& r) {
            boxes.push_back(r);
            return 0;
        });
    }
    void TearDown() override {
        xna::set_message_box_hook(nullptr);
        utils::set_build_error_message_box(nullptr);
        utils::set_revision_resource_for_tests(StoneFinchGames::CommonLib::resources::game_svn_revision_txt());
        neighbour_services() = NeighbourServices();
        StoneFinchNative::wwise_stand_in_reset();
    }
    std::vector<xna::MessageBoxRequest> boxes;
};

// A build without its revision resource shows the "Build Error" box through the window system's box once
// the program's services are installed.
TEST_F(ProgramServices, AMissingRevisionShowsTheBuildErrorBox) {
    program::install_services();
    utils::set_revision_resource_for_tests(nullptr);
    EXPECT_EQ(utils::get_version_identifier(" "), String("v02 r"));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, String("Build Error"));
    EXPECT_EQ(boxes[0].message, String("Could not find _Game.svn_revision.txt in assembly ressources."));
    EXPECT_FALSE(boxes[0].error);
    utils::get_version_identifier(" ");
    EXPECT_EQ(boxes.size(), 1u) << "reported once";
}

// The sound engine starts on the data folder itself, before any other sound call, then loads its first bank.
TEST_F(ProgramServices, TheSoundEngineStartsOnTheDataFolderBeforeItsFirstBank) {
    StoneFinchNative::wwise_stand_in_reset();
    StoneFinchGames::TheGame::audio::initialize("/games/kelvarn/data");
    const StoneFinchNative::WwiseStandInState state = StoneFinchNative::wwise_stand_in_state();
    EXPECT_TRUE(state.initialized);
    EXPECT_EQ(state.initFolder, "/games/kelvarn/data");
    ASSERT_GE(state.calls.size(), 2u);
    EXPECT_EQ(state.calls[0].rfind("init(", 0), 0u) << state.calls[0];
    EXPECT_EQ(state.loadedBanks, (std::vector<std::string>{"Init"}));
}

}  // namespace

// The automatic replay save: a finished replay of at least 180 confirmed frames is written once as a game
// dump in "Gamedumps/", and the program remembers it as the replay saved last.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app/program.h"
#include "engine/crash_report.h"
#include "shell/configuration.h"

namespace {

using namespace StoneFinchGames::CommonLib;
namespace fs = std::filesystem;
namespace game = StoneFinchGames::TheGame;
using program::ReplayGlobalModeEnum;

class ProgramReplay : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() / ("kelvarn_replay_" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "Gamedumps");
        savedServices = program::crash_report_services();
        program::crash_report_services().saveFilePath = [this](const String& name) {
            return String((folder / name.str()).string());
        };
        savedConfig = game::main::config();
        game::main::config() = make<game::Configuration>();
        game::main::config()->saveReplays = true;
    }
    void TearDown() override {
        program::set_current_replay_source(nullptr);
        program::crash_report_services() = savedServices;
        game::main::config() = savedConfig;
        fs::remove_all(folder);
    }
    std::vector<std::string> dumps() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder / "Gamedumps")) names.push_back(e.path().filename().string());
        return names;
    }
    void current(Ptr<const void> replay, int32_t frames, bool playback = false,
                 ReplayGlobalModeEnum mode = ReplayGlobalModeEnum::offline) {
        program::set_current_replay_source([=] {
            program::CurrentReplayInfo info;
            info.replay = replay;
            info.isReplayPlayback = playback;
            info.globalMode = mode;
            info.confirmedFrameCount = frames;
            return info;
        });
    }

    fs::path folder;
    program::CrashReportServices savedServices;
    Ptr<game::Configuration> savedConfig;
};

bool ends_with(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST_F(ProgramReplay, AFinishedReplayIsWrittenOnceAsAnAutomaticDump) {
    program::save_replay(false);
    EXPECT_TRUE(dumps().empty()) << "no replay source: no replay";

    auto replay = std::make_shared<int>(1);
    current(replay, 179);
    program::save_replay(false);
    EXPECT_TRUE(dumps().empty()) << "less than three seconds of play";
    EXPECT_NE(program::get_lastSavedReplay(), replay);

    current(replay, 180, false, ReplayGlobalModeEnum::host);
    program::save_replay(false);
    std::vector<std::string> written = dumps();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(ends_with(written[0], "_auto_online_host_180frames.GameDump")) << written[0];
    std::ifstream in(folder / "Gamedumps" / written[0]);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text.rfind("Kelvarn game dump\n\nLog:\n", 0), 0u) << "a dump without crash text";
    EXPECT_EQ(program::get_lastSavedReplay(), replay);

    current(replay, 400, false, ReplayGlobalModeEnum::host);
    program::save_replay(false);
    EXPECT_EQ(dumps().size(), 1u) << "the same replay is never written twice";
}

TEST_F(ProgramReplay, PlaybackTheSettingAndACrashDecideAsTheRulesSay) {
    auto first = std::make_shared<int>(1);
    current(first, 600, true);
    program::save_replay(false);
    EXPECT_TRUE(dumps().empty()) << "a replay being played back is not saved";

    game::main::config()->saveReplays = false;
    current(first, 600);
    program::save_replay(false);
    EXPECT_TRUE(dumps().empty()) << "the settings ask for no replays";
    EXPECT_NE(program::get_lastSavedReplay(), first);

    game::main::config()->saveReplays = true;
    current(first, 600, false, ReplayGlobalModeEnum::client);
    program::save_replay(true);
    const std::vector<std::string> written = dumps();
    ASSERT_EQ(written.size(), 1u);
    EXPECT_TRUE(ends_with(written[0], "_CRASH_online_client_600frames.GameDump")) << written[0];
    EXPECT_EQ(program::get_lastSavedReplay(), first);
}

}  // namespace

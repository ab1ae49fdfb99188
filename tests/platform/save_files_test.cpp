// The save folder under the user's data folder, loading the settings and the save, writing the save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "core/exceptions.h"
#include "model/record_io.h"
#include "platform/platform_services.h"
#include "platform/save_files.h"
#include "shell/configuration.h"
#include "shell/save_game.h"

namespace {

namespace fs = std::filesystem;
using namespace StoneFinchGames::CommonLib;
using StoneFinchGames::TheGame::Configuration;
using StoneFinchGames::TheGame::SaveGame;
namespace game = StoneFinchGames::TheGame;

std::vector<uint8_t> save_bytes(const SaveGame& s) {
    game::wire::ProtoWriter w;
    game::record_io::write_class_body(s, w);
    return w.take();
}

class SaveFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kelvarn_save_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        const char* xdg = std::getenv("XDG_DATA_HOME");
        oldXdg = xdg ? xdg : "";
        hadXdg = xdg != nullptr;
        setenv("XDG_DATA_HOME", root.c_str(), 1);
        folder = root / "Kelvarn_SaveGame_Steam";
        fs::create_directories(folder);
    }
    void TearDown() override {
        if (hadXdg)
            setenv("XDG_DATA_HOME", oldXdg.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        fs::remove_all(root);
    }
    std::string read(const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }
    bool has_prefix(const std::string& prefix) {
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().rfind(prefix, 0) == 0) return true;
        return false;
    }

    fs::path root, folder;
    std::string oldXdg;
    bool hadXdg = false;
};

TEST_F(SaveFolder, PathsFollowTheUserDataFolder) {
    EXPECT_EQ(platform::get_save_file_path("").str(), folder.string());
    EXPECT_EQ(platform::get_save_file_path("Save.bin").str(), (folder / "Save.bin").string());
    EXPECT_EQ(platform::get_save_file_path("Gamedumps/").str(), (folder / "Gamedumps/").string());

    const char* home = std::getenv("HOME");
    const std::string oldHome = home ? home : "";
    setenv("XDG_DATA_HOME", "", 1);
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(platform::get_app_data_folder("Linux").str(), "/home/player/.local/share");
    setenv("HOME", "", 1);
    EXPECT_EQ(platform::get_app_data_folder("Linux").str(), "./.local/share");
    setenv("HOME", oldHome.c_str(), 1);
    try {
        platform::get_app_data_folder("Haiku");
        FAIL();
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "SDL platform unhandled: Haiku");
    }
}

TEST_F(SaveFolder, LoadReadsTheSettingsAndACompleteSave) {
    SaveGame written;
    written.accumulatedXp = 99;
    platform::save_save_game(&written);
    std::ofstream(folder / "Config.txt") << "vSync: False\n";
    SaveGame save;
    Configuration config;
    platform::initial_load_config_and_optionaly_save(save, config);
    EXPECT_FALSE(platform::SaveLoadIncomplete());
    EXPECT_EQ(save.accumulatedXp, 99);
    EXPECT_FALSE(config.vSync);
}

TEST_F(SaveFolder, AMissingSaveKeepsTheDefaults) {
    SaveGame save;
    save.accumulatedXp = 5;
    Configuration config;
    platform::initial_load_config_and_optionaly_save(save, config);
    EXPECT_FALSE(platform::SaveLoadIncomplete());
    EXPECT_EQ(save.accumulatedXp, 5);
}

TEST_F(SaveFolder, ASaveCutShortIsKeptCopiedAsideAndReported) {
    SaveGame written;
    written.nextUnlockablePackId = 3;
    written.accumulatedXp = 42;
    written.trainingLessonCompletedArray = Array<bool>{true, false, true};
    std::vector<uint8_t> bytes = save_bytes(written);
    bytes.resize(bytes.size() - 1);  // the last field (18, the adventure slot id) has no value
    std::ofstream(folder / "Save.bin", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    const std::string before = read(folder / "Save.bin");

    SaveGame save;
    Configuration config;
    platform::initial_load_config_and_optionaly_save(save, config);
    EXPECT_TRUE(platform::SaveLoadIncomplete());
    // What was read before the fault is kept.
    EXPECT_EQ(save.nextUnlockablePackId, 3);
    EXPECT_EQ(save.accumulatedXp, 42);
    EXPECT_EQ(save.trainingLessonCompletedArray.Length(), 3);
    EXPECT_EQ(read(folder / "Save.bin"), before);
    EXPECT_TRUE(has_prefix("Save_unreadable_"));
    EXPECT_TRUE(has_prefix("save_game_load_error_"));
}

TEST_F(SaveFolder, WritingReplacesTheSaveAndKeepsOneBackupADay) {
    EXPECT_THROW(platform::save_save_game(nullptr), ArgumentException);
    SaveGame s;
    s.accumulatedXp = 1;
    platform::save_save_game(&s);
    EXPECT_FALSE(has_prefix("Save_backup_"));  // nothing to back up yet
    s.accumulatedXp = 2;
    platform::save_save_game(&s);
    s.accumulatedXp = 3;
    platform::save_save_game(&s);
    int backups = 0;
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind("Save_backup_", 0) == 0) ++backups;
    EXPECT_EQ(backups, 1);
    EXPECT_FALSE(fs::exists(folder / "Save.temp.bin"));
    // The file is the bare SaveGame message.
    const std::string text = read(folder / "Save.bin");
    const std::vector<uint8_t> expected = save_bytes(s);
    EXPECT_EQ(std::vector<uint8_t>(text.begin(), text.end()), expected);
}

TEST(DataFolder, IsBesideTheExecutableFolderAndItsAbsenceIsNamed) {
    platform::reset_data_folder_for_tests();
    try {
        platform::get_standalone_data_folder("/nonexistent/kelvarn/bin");
        FAIL();
    } catch (const DirectoryNotFoundException& e) {
        EXPECT_EQ(e.Message(), "Could not find data folder: /nonexistent/kelvarn/data");
    }
}

}  // namespace

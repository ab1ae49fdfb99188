// The program started headless: its save folder and files, the start-up steps, the command-line options,
// the fatal and unexpected errors with their exit codes, and the save that cannot be read completely.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/program_run.h"

namespace {

namespace fs = std::filesystem;
using apptest::ProgramWorld;
using apptest::read_text;

bool has_file_starting_with(const fs::path& folder, const std::string& prefix) {
    for (const auto& e : fs::directory_iterator(folder))
        if (e.path().filename().string().rfind(prefix, 0) == 0) return true;
    return false;
}

TEST(ProgramRun, HeadlessStartCreatesTheSaveFolderAndItsFilesRunsStartUpAndExitsCleanly) {
    ProgramWorld world;
    world.write_data();
    const auto r = world.run({}, 30);
    EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
    const fs::path save = world.saveFolder();
    EXPECT_TRUE(fs::is_directory(save / "Gamedumps"));
    EXPECT_TRUE(fs::is_directory(save / "Old_Gamedumps"));
    EXPECT_TRUE(fs::is_regular_file(save / "Save.bin"));
    EXPECT_TRUE(fs::is_regular_file(save / "Config.txt"));
    EXPECT_NE(read_text(save / "Config.txt").find("isFullScreen: False"), std::string::npos);
    EXPECT_NE(r.out.find("[Startup] Start-up finished."), std::string::npos) << r.out;
    // An orderly end writes no crash report.
    EXPECT_TRUE(fs::is_empty(save / "Gamedumps"));
}

TEST(ProgramRun, StartUpTakesAtLeastSixFrames) {
    ProgramWorld world;
    world.write_data();
    const auto five = world.run({}, 5);
    EXPECT_EQ(five.exitCode, 0) << five.err;
    EXPECT_EQ(five.out.find("Start-up finished."), std::string::npos) << five.out;
}

TEST(ProgramRun, SafeArgumentSkipsTheGraphicsAdapterProbe) {
    ProgramWorld world;
    world.write_data();
    const auto safe = world.run({"-safe"}, 3);
    EXPECT_EQ(safe.exitCode, 0) << safe.err;
    EXPECT_NE(safe.out.find("[High-Perf GPU] Detection skipped due to -safe argument."), std::string::npos)
        << safe.out;
    EXPECT_EQ(safe.out.find("opencl.dll"), std::string::npos);

    const auto normal = world.run({}, 3);
    EXPECT_EQ(normal.out.find("Detection skipped"), std::string::npos);
    EXPECT_NE(normal.out.find("[High-Perf GPU] "), std::string::npos);
}

TEST(ProgramRun, ConsoleArgumentShowsTheEngineBanner) {
    ProgramWorld world;
    world.write_data();
    const auto console = world.run({"-console"}, 2, {{"COLUMNS", "80"}});
    EXPECT_EQ(console.exitCode, 0) << console.err;
    EXPECT_NE(
        console.out.find(std::string(28, ' ') + "Stone Finch Engine 3.00" + std::string(29, ' ') + "\n"),
        std::string::npos)
        << console.out;
    EXPECT_EQ(world.run({}, 2).out.find("Stone Finch Engine"), std::string::npos);
}

TEST(ProgramRun, MissingDataStopsWithAMessageNamingTheFileAndANonZeroExitCode) {
    ProgramWorld world;
    const auto r = world.run({}, 30);
    EXPECT_NE(r.exitCode, 0);
    const std::string bigfile = (world.root() / "data" / "bigfile").lexically_normal().string();
    EXPECT_NE(r.err.find("Could not find the game data file \"" + bigfile + "\""), std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("Start-up finished."), std::string::npos);
    // The unexpected error ends in the crash report: its text and a game dump.
    EXPECT_TRUE(has_file_starting_with(world.saveFolder() / "Gamedumps", "20"));
    bool crashText = false, dump = false;
    for (const auto& e : fs::directory_iterator(world.saveFolder() / "Gamedumps")) {
        const std::string name = e.path().filename().string();
        if (name.ends_with("_crash.txt")) {
            crashText = true;
            const std::string text = read_text(e.path());
            EXPECT_EQ(text.rfind("Smells like Burned Chicken!", 0), 0u);
            EXPECT_NE(text.find("FileNotFoundException: Could not find the game data file"),
                      std::string::npos);
            EXPECT_EQ(text.find("$$GAME_DUMP_MESSAGE$$"), std::string::npos);
        }
        if (name.find("_CRASH") != std::string::npos && name.ends_with(".GameDump")) dump = true;
    }
    EXPECT_TRUE(crashText);
    EXPECT_TRUE(dump);
}

TEST(ProgramRun, ASaveFolderThatCannotBeCreatedEndsWithItsDialogAndANonZeroExitCode) {
    ProgramWorld world;
    world.write_data();
    // The user data folder is a file, so the save folder cannot be made in it.
    std::ofstream(world.root() / "not_a_folder") << "x";
    const auto r = world.run({}, 5, {{"XDG_DATA_HOME", (world.root() / "not_a_folder").string()}});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find("Can not create save directory."), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("An error occured while creating the game save data at "), std::string::npos);
}

TEST(ProgramRun, DeletedConfigurationIsRecreatedAndKeptSettingsAreReadBack) {
    ProgramWorld world;
    world.write_data();
    fs::create_directories(world.saveFolder());
    std::ofstream(world.saveFolder() / "Config.txt")
        << "vSync: False\nsaveReplays: False\nunknownSetting: 3\n";
    EXPECT_EQ(world.run({}, 2).exitCode, 0);
    const std::string kept = read_text(world.saveFolder() / "Config.txt");
    EXPECT_NE(kept.find("vSync: False"), std::string::npos) << kept;
    EXPECT_NE(kept.find("saveReplays: False"), std::string::npos);

    fs::remove(world.saveFolder() / "Config.txt");
    EXPECT_EQ(world.run({}, 2).exitCode, 0);
    EXPECT_NE(read_text(world.saveFolder() / "Config.txt").find("vSync: True"), std::string::npos);
}

TEST(ProgramRun, ASaveThatCannotBeReadCompletelyIsKeptCopiedAsideAndNotWrittenBack) {
    ProgramWorld world;
    world.write_data();
    fs::create_directories(world.saveFolder());
    // A save message cut short: field 6 holding 5, then the header of field 7 and no value.
    const std::string cut("\x30\x05\x38", 3);
    std::ofstream(world.saveFolder() / "Save.bin", std::ios::binary) << cut;

    const auto r = world.run({}, 3);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(read_text(world.saveFolder() / "Save.bin"), cut);
    EXPECT_TRUE(has_file_starting_with(world.saveFolder(), "Save_unreadable_"));
    EXPECT_TRUE(has_file_starting_with(world.saveFolder(), "save_game_load_error_"));
    EXPECT_NE(r.out.find("[Save] Save.bin could not be read completely"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("is not written back at start-up"), std::string::npos);

    // A save that stays damaged is not copied aside again at the next start; a different damage is.
    auto count_kept = [&] {
        int n = 0;
        for (const auto& e : fs::directory_iterator(world.saveFolder()))
            if (e.path().filename().string().rfind("Save_unreadable_", 0) == 0) ++n;
        return n;
    };
    for (const auto& e : fs::directory_iterator(world.saveFolder()))
        if (e.path().filename().string().rfind("Save_unreadable_", 0) == 0)
            fs::rename(e.path(), world.saveFolder() / "Save_unreadable_2020_01_01_00_00_00.bin");
    ASSERT_EQ(count_kept(), 1);
    EXPECT_EQ(world.run({}, 3).exitCode, 0);
    EXPECT_EQ(count_kept(), 1);
    std::string other = cut;
    other[1] = '\x06';  // field 6 holding 6, still cut short
    std::ofstream(world.saveFolder() / "Save.bin", std::ios::binary | std::ios::trunc) << other;
    EXPECT_EQ(world.run({}, 3).exitCode, 0);
    EXPECT_EQ(count_kept(), 2);
}

}  // namespace

namespace {

TEST(ProgramRun, ASaveThatCannotBeWrittenOffersRetryAndExitEndsWithANonZeroExitCode) {
    ProgramWorld world;
    world.write_data();
    fs::create_directories(world.saveFolder());
    const std::string save("\x30\x05", 2);  // a save message: field 6 holding 5
    std::ofstream(world.saveFolder() / "Save.bin", std::ios::binary) << save;
    std::ofstream(world.saveFolder() / "Config.txt") << "vSync: True\n";
    // The save is written through "Save.temp.bin", which here is a folder.
    fs::create_directories(world.saveFolder() / "Save.temp.bin" / "blocked");

    const auto r = world.run({}, 5);
    EXPECT_EQ(r.exitCode, 1);
    // Headless, the box cannot be shown, which counts as "Exit".
    EXPECT_NE(r.err.find("Can not write game save."), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("An error occured while writing the save data file \"" +
                         (world.saveFolder() / "Save.bin").string() + "\""),
              std::string::npos);
    EXPECT_EQ(read_text(world.saveFolder() / "Save.bin"), save);
}

// A settings file that cannot be read ends start-up with the save-folder box, not with a crash report; a
// missing one that cannot be written ends with the box of its creation.
TEST(ProgramRun, ASettingsFileThatCannotBeReadOrCreatedEndsWithItsDialogNotACrashReport) {
    ProgramWorld world;
    world.write_data();
    fs::create_directories(world.saveFolder() / "Config.txt");  // a folder where the file should be
    const auto unreadable = world.run({}, 5);
    EXPECT_EQ(unreadable.exitCode, 1);
    EXPECT_NE(unreadable.err.find("Can not read configuration file."), std::string::npos) << unreadable.err;
    EXPECT_TRUE(fs::is_empty(world.saveFolder() / "Gamedumps"));
    EXPECT_EQ(unreadable.out.find("Start-up finished."), std::string::npos);

    // A link to a place that does not exist: the file is missing and writing it fails.
    fs::remove_all(world.saveFolder() / "Config.txt");
    fs::create_symlink(world.root() / "no_such_folder" / "Config.txt", world.saveFolder() / "Config.txt");
    const auto uncreatable = world.run({}, 5);
    EXPECT_EQ(uncreatable.exitCode, 1);
    EXPECT_NE(uncreatable.err.find("Can not create configuration file."), std::string::npos)
        << uncreatable.err;
    EXPECT_TRUE(fs::is_empty(world.saveFolder() / "Gamedumps"));
}

}  // namespace

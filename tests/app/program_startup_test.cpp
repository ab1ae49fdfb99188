// Start-up pieces that run in the test process: dump migration, the console banner, the save folder text.
#include <gtest/gtest.h>

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "app/program.h"
#include "core/exceptions.h"
#include "engine/neighbour_services.h"
#include "engine/program_tick.h"
#include "shell/game_shell.h"

namespace {

namespace fs = std::filesystem;
using namespace StoneFinchGames::CommonLib;

class DumpFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kelvarn_dumps_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root = pattern;
        fs::create_directories(root / "Gamedumps");
        fs::create_directories(root / "Old_Gamedumps");
    }
    void TearDown() override { fs::remove_all(root); }

    // A file last written at noon, local time, on the given day.
    void make_file(const fs::path& path, int year, int month, int day) {
        std::ofstream(path) << "dump";
        std::tm t{};
        t.tm_year = year - 1900;
        t.tm_mon = month - 1;
        t.tm_mday = day;
        t.tm_hour = 12;
        t.tm_isdst = -1;
        const auto sys = std::chrono::system_clock::from_time_t(std::mktime(&t));
        fs::last_write_time(path, std::chrono::file_clock::from_sys(sys));
    }

    fs::path root;
};

TEST_F(DumpFolder, DumpsOfEarlierMonthsMoveToOldGamedumpsAndTheCurrentMonthStays) {
    make_file(root / "Gamedumps" / "last_day_of_previous_month.GameDump", 2026, 2, 28);
    make_file(root / "Gamedumps" / "today.GameDump", 2026, 3, 4);
    make_file(root / "Gamedumps" / "future.GameDump", 2026, 5, 1);
    make_file(root / "Gamedumps" / "last_year_later_month.GameDump", 2025, 12, 31);
    make_file(root / "Gamedumps" / "old_crash.txt", 2025, 1, 1);
    make_file(root / "loose_old.GameDump", 2026, 1, 15);
    make_file(root / "loose_new.GameDump", 2026, 3, 1);
    make_file(root / "Save.bin", 2020, 1, 1);

    program::move_game_dumps(String(root.string()), 2026, 3);

    EXPECT_TRUE(fs::exists(root / "Old_Gamedumps" / "last_day_of_previous_month.GameDump"));
    EXPECT_TRUE(fs::exists(root / "Old_Gamedumps" / "last_year_later_month.GameDump"));
    EXPECT_TRUE(fs::exists(root / "Gamedumps" / "today.GameDump"));
    EXPECT_TRUE(fs::exists(root / "Gamedumps" / "future.GameDump"));
    // Only game dumps move.
    EXPECT_TRUE(fs::exists(root / "Gamedumps" / "old_crash.txt"));
    EXPECT_TRUE(fs::exists(root / "Save.bin"));
    // A loose dump goes to "Gamedumps", and on to "Old_Gamedumps" in the same pass when it is old.
    EXPECT_TRUE(fs::exists(root / "Old_Gamedumps" / "loose_old.GameDump"));
    EXPECT_TRUE(fs::exists(root / "Gamedumps" / "loose_new.GameDump"));
    EXPECT_FALSE(fs::exists(root / "loose_old.GameDump"));
    EXPECT_FALSE(fs::exists(root / "loose_new.GameDump"));
}

TEST(ConsoleBanner, IsPaddedToHalfTheWidthPlusTwelveThenRightAlignedInTheBuffer) {
    EXPECT_EQ(program::get_console_banner_line(80).str(),
              std::string(28, ' ') + "Stone Finch Engine 3.00" + std::string(29, ' '));
    EXPECT_EQ(program::get_console_banner_line(120).str().size(), 120u);
    EXPECT_EQ(program::get_console_banner_line(120).str().find("Stone"), 120u - 72u);
    // A width below the text leaves the text as it is.
    EXPECT_EQ(program::get_console_banner_line(10).str(), "Stone Finch Engine 3.00");
}

TEST(SaveFolderError, TextNamesTheFolderAndTheError) {
    const auto error = std::make_exception_ptr(IOException("Access denied"));
    const std::string text = program::get_save_game_folder_error_text("/home/p/.local/share/S", error).str();
    EXPECT_EQ(
        text.rfind("An error occured while creating the game save data at /home/p/.local/share/S, preventing "
                   "the game to correctly launch.\n\nYou can try to:\n - Manually create a folder named "
                   "\"/home/p/.local/share/S\" and relaunch the game.",
                   0),
        0u);
    EXPECT_NE(
        text.find(
            "\nException type: IOException\nException message: Access denied\nException stack trace: \n"),
        std::string::npos)
        << text;
}

}  // namespace

namespace {

TEST(WindowTitle, IsTheLocalisedGameTitleOfTheGamesTextTable) {
    StoneFinchGames::TheGame::main::static_init();
    String title;
    auto& services = neighbour_services();
    auto previous = services.setMainWindowTitle;
    services.setMainWindowTitle = [&](const String& t) { title = t; };
    program::set_window_title();
    services.setMainWindowTitle = previous;
    EXPECT_EQ(title, "Kelvarn");
}

}  // namespace

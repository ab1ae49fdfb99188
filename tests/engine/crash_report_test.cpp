#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/exceptions.h"
#include "core/log.h"
#include "engine/crash_report.h"
#include "engine/files.h"
#include "engine/profiler.h"
#include "engine/version.h"

using namespace StoneFinchGames::CommonLib;
using program::ErrorInfo;

namespace {

const char* const apology = "Smells like Burned Chicken! We are sorry for the inconvenience.\n\n";
const char* const thingsToTry =
    "Things to try: \n - Update your graphics drivers.\n - Restart your computer.\n - Uninstall and "
    "reinstall the "
    "game.\n";

program::CrashReportInput input_with(std::vector<ErrorInfo> errors) {
    program::CrashReportInput input;
    input.platformName = "Linux";
    input.versionIdentifier = "v02 r34450";
    input.errors = std::move(errors);
    return input;
}

}  // namespace

TEST(CrashReportText, HeaderDependsOnTheStore) {
    auto input = input_with({{"IOException", "disk full", "  at Save()"}});
    const std::string none = program::build_crash_report_text(input).str();
    EXPECT_EQ(none, std::string(apology) + "$$GAME_DUMP_MESSAGE$$\n\n" + thingsToTry +
                        "\nv02 r34450 (Linux)\n\nIOException: disk full \n  at Save()\n\n");

    input.store = program::StoreKindEnum::steam;
    EXPECT_TRUE(program::build_crash_report_text(input).StartsWith(
        std::string(apology) +
        "Please post this crash log on the Steam forums, we will try our best to resolve it.\n\n\n"
        "$$GAME_DUMP_MESSAGE$$\n\n"));
    input.store = program::StoreKindEnum::gog;
    EXPECT_TRUE(program::build_crash_report_text(input).Contains(
        "Please post this crash log on the Gog forums, we will try our best to resolve it.\n\n\n"));
}

TEST(CrashReportText, InnerErrorsFollowOuterFirstThenTheMarkers) {
    auto input =
        input_with({{"Exception", "outer", "s0"}, {"IOException", "middle", "s1"}, {"X", "inner", "s2"}});
    input.lineMarkers = {{"/build/Kelvarn/src/engine/program_tick.cpp", 597}, {"/tmp/other.cpp", 12}};
    const std::string text = program::build_crash_report_text(input).str();
    EXPECT_NE(
        text.find("Exception: outer \ns0\n\n\nInner Exception\n\nmiddle\ns1\n\n\nInner Exception\n\ninner\ns2"
                  "\n\n./engine/program_tick.cpp:line 597\n/tmp/other.cpp:line 12\n"),
        std::string::npos)
        << text;
}

TEST(CrashReportText, SourceRootIsStrippedEverywhere) {
    const std::vector<std::pair<String, int32_t>> windowsMarkers = {{"C:\\Work\\Code\\_Game\\x", 10}};
    EXPECT_EQ(program::strip_source_root("at C:\\Work\\Code\\_Game\\y.cs\nC:\\Work\\Code\\_Game\\x:line 10\n",
                                         windowsMarkers, "Windows", "Code"),
              String("at .\\_Game\\y.cs\n.\\_Game\\x:line 10\n"));
    // Elsewhere the separator is "/", so a Windows key is not matched.
    EXPECT_EQ(program::strip_source_root("C:\\Work\\Code\\_Game\\x", windowsMarkers, "Linux", "Code"),
              String("C:\\Work\\Code\\_Game\\x"));
    // The last occurrence in a key wins; the first key with a hit decides.
    const std::vector<std::pair<String, int32_t>> nested = {
        {"/nohit/a.cpp", 1}, {"/a/src/b/src/c.cpp", 2}, {"/z/src/d.cpp", 3}};
    EXPECT_EQ(program::strip_source_root("/a/src/b/src/c.cpp /z/src/d.cpp", nested, "Linux", "src"),
              String("./c.cpp /z/src/d.cpp"));
    // No markers: the text stays as it is and ends with the two line breaks.
    const auto input = input_with({{"E", "m", "st"}});
    EXPECT_TRUE(program::build_crash_report_text(input).EndsWith("E: m \nst\n\n"));
}

TEST(CrashReportText, DumpMessageReplacesThePlaceholder) {
    EXPECT_EQ(program::fill_game_dump_message("a $$GAME_DUMP_MESSAGE$$ b", true, "/s/Gamedumps/x.GameDump"),
              "a You can also send the dump file to " + String(program::supportAddress) +
                  "\n   /s/Gamedumps/x.GameDump b");
    EXPECT_EQ(program::fill_game_dump_message("$$GAME_DUMP_MESSAGE$$", false, "disk full"),
              String("Could not generate dump file: disk full"));
}

TEST(CrashReportText, ErrorChainReadsInnerErrorsAndShortTypeNames) {
    std::exception_ptr inner2 = std::make_exception_ptr(std::out_of_range("index 9"));
    std::exception_ptr inner1 = std::make_exception_ptr(IOException("cannot read", inner2));
    std::exception_ptr outer = std::make_exception_ptr(InvalidOperationException("Assert failed: x", inner1));
    auto chain = program::get_error_chain(outer);
    ASSERT_EQ(chain.size(), 3u);
    EXPECT_EQ(chain[0].typeName, String("InvalidOperationException"));
    EXPECT_EQ(chain[0].message, String("Assert failed: x"));
    EXPECT_EQ(chain[1].typeName, String("IOException"));
    EXPECT_EQ(chain[2].typeName, String("out_of_range"));
    EXPECT_EQ(chain[2].message, String("index 9"));
    EXPECT_EQ(program::get_short_type_name("StoneFinchGames.TheGame.FunctionData+wait_objective"),
              String("wait_objective"));
}

TEST(DumpNames, NameCarriesVersionKindModeAndFrames) {
    using program::DumpReplayInfo;
    using program::DumpRunInfo;
    using program::ReplayGlobalModeEnum;
    EXPECT_EQ(program::get_dump_file_name("v02 r34450", true, true,
                                          DumpReplayInfo{ReplayGlobalModeEnum::offline, 1234},
                                          DumpRunInfo{"_local", 2}),
              String("_v02_r34450_CRASH_local_2p_1234frames.GameDump"));
    EXPECT_EQ(program::get_dump_file_name("v02 r1:2", true, false,
                                          DumpReplayInfo{ReplayGlobalModeEnum::host, 5}, std::nullopt),
              String("_v02_r1-2_auto_online_host_5frames.GameDump"));
    EXPECT_EQ(
        program::get_dump_file_name("v02 r7", false, false, DumpReplayInfo{ReplayGlobalModeEnum::client, 0},
                                    DumpRunInfo{"", 1}),
        String("_v02_r7_manual_online_client_1p_0frames.GameDump"));
    EXPECT_EQ(program::get_dump_file_name("v02 r7", false, false, std::nullopt, std::nullopt),
              String("_v02_r7_manual.GameDump"));
}

TEST(ReplaySave, SavedOnceWithAtLeastThreeSecondsOfConfirmedFrames) {
    program::ReplaySaver saver;
    int32_t writes = 0;
    auto write = [&] { writes += 1; };
    auto replay = std::make_shared<int>(1);
    program::ReplaySaveRequest request{true, false, replay, 179};
    EXPECT_FALSE(saver.save_replay(request, write));
    request.confirmedFrameCount = 180;
    EXPECT_TRUE(saver.save_replay(request, write));
    EXPECT_FALSE(saver.save_replay(request, write));  // the same session ending twice
    EXPECT_EQ(writes, 1);

    auto next = std::make_shared<int>(2);
    program::ReplaySaveRequest blocked[] = {
        {false, false, next, 500}, {true, true, next, 500}, {true, false, nullptr, 500}};
    for (const auto& r : blocked) EXPECT_FALSE(saver.save_replay(r, write));
    EXPECT_TRUE(saver.save_replay({true, false, next, 500}, write));
    EXPECT_EQ(writes, 2);

    EXPECT_FALSE(program::should_save_replays(true, true));
    EXPECT_TRUE(program::should_save_replays(false, true));
    EXPECT_FALSE(program::should_save_replays(false, false));
}

TEST(ReplaySave, AFailingWriteIsNotReportedAndTheReplayStillCountsAsSaved) {
    program::ReplaySaver saver;
    int32_t writes = 0;
    auto failing = [&] {
        writes += 1;
        throw IOException("disk full");
    };
    auto replay = std::make_shared<int>(1);
    const program::ReplaySaveRequest request{true, false, replay, 200};
    EXPECT_TRUE(saver.save_replay(request, failing));
    EXPECT_EQ(saver.lastSavedReplay(), replay);
    EXPECT_FALSE(saver.save_replay(request, failing));
    EXPECT_EQ(writes, 1);
}

namespace {

class CrashReportFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = kelvarn_test::make_temp_folder("kelvarn_crash");
        std::filesystem::create_directories(folder / "Gamedumps");
        auto& s = program::crash_report_services();
        s.saveFilePath = [this](const String& name) { return String((folder.string() + "/") + name.str()); };
        s.openTextFile = [this](const String& path) { opened.push_back(path); };
        s.setProfilerRecording = [this](bool on) { recording.push_back(on); };
        utils::log_reset();
        savedRevision = resources::game_svn_revision_txt();
        utils::set_revision_resource_for_tests("34450:34450");
    }
    void TearDown() override {
        program::crash_report_services() = program::CrashReportServices();
        std::filesystem::remove_all(folder);
        profiler::reset_for_tests();
        utils::set_revision_resource_for_tests(savedRevision);
    }
    static std::string read(const String& path) {
        std::ifstream in(path.str(), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

    std::filesystem::path folder;
    const char* savedRevision = nullptr;
    std::vector<String> opened;
    std::vector<bool> recording;
};

}  // namespace

TEST_F(CrashReportFileTest, WritesTheTextBesideTheDumpAndOpensIt) {
    String dumpText;
    program::crash_report_services().writeGameDump = [&](const String& text, String& path, String&) {
        dumpText = text;
        path = "/saves/Gamedumps/x_CRASH.GameDump";
        return true;
    };
    const String path =
        program::internal_show_error_report(std::make_exception_ptr(InvalidOperationException("boom")));
    ASSERT_FALSE(path.IsNull());
    EXPECT_TRUE(path.EndsWith("_crash.txt"));
    EXPECT_NE(path.str().find("/Gamedumps/"), std::string::npos);
    const std::string text = read(path);
    EXPECT_NE(text.find("You can also send the dump file to"), std::string::npos);
    EXPECT_NE(text.find("/saves/Gamedumps/x_CRASH.GameDump"), std::string::npos);
    EXPECT_NE(text.find("v02 r34450 (Linux)\n\nInvalidOperationException: boom \n"), std::string::npos);
    EXPECT_NE(text.substr(0, 3), "\xEF\xBB\xBF");  // no byte-order mark
    // The dump keeps the placeholder; recording was off while it was written.
    EXPECT_TRUE(dumpText.Contains("$$GAME_DUMP_MESSAGE$$"));
    EXPECT_EQ(recording, (std::vector<bool>{false, true}));
    EXPECT_EQ(opened, std::vector<String>{path});
}

TEST_F(CrashReportFileTest, DumpPathIsDatedInTheSaveFolderAndReplacesAnOlderFile) {
    const String path = program::get_dump_standard_path("Gamedumps/", false, true, std::nullopt,
                                                        program::DumpRunInfo{"_local", 2});
    EXPECT_TRUE(path.StartsWith((folder / "Gamedumps").string() + "/"));
    EXPECT_TRUE(path.EndsWith("_v02_r34450_CRASH_local_2p.GameDump"));
    // The date text: yyyy_MM_dd_HHhmmmsss.
    const std::string name = std::filesystem::path(path.str()).filename().string();
    EXPECT_EQ(name.find("_v02"), 20u) << name;
    EXPECT_EQ(name[13], 'h');
    // Within the same second the same name comes back, and the older file is gone. The expected name is
    // made before the call; a call that lands in the next second is retried.
    bool replaced = false;
    for (int attempt = 0; attempt < 5 && !replaced; ++attempt) {
        const std::string expected = (folder / "Gamedumps").string() + "/" +
                                     utils::get_current_DateTime_to_string().str() +
                                     "_v02_r34450_CRASH_local_2p.GameDump";
        std::ofstream(expected) << "old";
        ASSERT_TRUE(std::filesystem::exists(expected));
        const String again = program::get_dump_standard_path("Gamedumps/", false, true, std::nullopt,
                                                             program::DumpRunInfo{"_local", 2});
        if (again.str() != expected) {
            std::filesystem::remove(expected);
            continue;
        }
        EXPECT_FALSE(std::filesystem::exists(expected)) << "the older file is gone";
        replaced = true;
    }
    EXPECT_TRUE(replaced);
}

TEST_F(CrashReportFileTest, AFailingDumpIsReportedInTheText) {
    program::crash_report_services().writeGameDump = [](const String&, String&, String& error) {
        error = "no space left";
        return false;
    };
    const String path = program::internal_show_error_report(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_NE(read(path).find("Could not generate dump file: no space left"), std::string::npos);

    // A dump writer that raises is reported the same way.
    program::crash_report_services().writeGameDump = [](const String&, String&, String&) -> bool {
        throw IOException("device lost");
    };
    const String second =
        program::internal_show_error_report(std::make_exception_ptr(std::runtime_error("y")));
    EXPECT_NE(read(second).find("Could not generate dump file: device lost"), std::string::npos);
}

TEST_F(CrashReportFileTest, AFailingTextFileStillLetsTheReportFinish) {
    std::filesystem::remove_all(folder / "Gamedumps");
    std::filesystem::create_directories(folder);
    // The "Gamedumps" folder is gone: the text cannot be written, nothing is opened, nothing is raised.
    EXPECT_TRUE(
        program::internal_show_error_report(std::make_exception_ptr(std::runtime_error("x"))).IsNull());
    EXPECT_TRUE(opened.empty());

    // A report that fails itself leaves its console lines and returns.
    program::crash_report_services().platformName = []() -> String {
        throw std::runtime_error("no platform");
    };
    testing::internal::CaptureStdout();
    program::show_error_report(std::make_exception_ptr(std::runtime_error("x")));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "Show error report exception !!\nShould never happen !!\nno platform\n");
}

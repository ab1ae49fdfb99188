#pragma once
// The process entry of the game and its staged start-up, and how it ends.
//
// `Main` runs the synchronous start-up (culture, static state, command line, console, main thread, record
// tables, store detection, settings, the save folder with "Gamedumps" and "Old_Gamedumps", old dumps moved,
// "Save.bin" and "Config.txt" created when missing and proven readable, then `initialize`: store and online
// start, settings and save loaded and written back, the graphics adapter probe, the framework game with its
// window and device, analytics). The framework loop then calls `startup` once per frame, one step per call
// with a 10 ms pause (asset cache, sound, background loading, texture upload), until the last step resets
// the game and hands the frame over to the fixed-step loop (`update`).
//
// Exit codes: 0 after an orderly end; 1 (utils::ErrorExitCode) after a fatal start-up error (a save folder or
// file that cannot be made or read, a graphics device that cannot be created) and after an unexpected error,
// which first writes the crash report.
//
// For tests and scripted runs, the environment variable KELVARN_EXIT_AFTER_FRAMES=<n> asks the framework
// loop to stop after n framework frames, which then ends the run as an orderly quit would.
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>

#include "core/ptr.h"
#include "core/str.h"
#include "engine/command_line.h"
#include "engine/crash_report.h"

namespace StoneFinchGames::CommonLib::program {

enum class InitStepEnum : int32_t {
    quickInit = 0,
    assetCache = 1,
    wwise = 2,
    preLoading = 3,
    loading = 4,
    overAndOut = 5,
    count = 6
};

constexpr const char* exitAfterFramesVariable = "KELVARN_EXIT_AFTER_FRAMES";

// Build flags.
constexpr bool IsEditor() {
    return false;
}
constexpr bool IsStandalone() {
    return true;
}
constexpr bool IsRetail() {
    return true;
}
constexpr bool IsDebug() {
    return false;
}
bool isTarnmoor();

const CommandLineArgs& get_CommandLineArgs();
bool NoOnline();
bool ShouldSaveReplays();
InitStepEnum get_initStep();
// Framework frames run since the framework game was created.
int64_t get_frameCount();

// The process entry; returns the exit code.
int Main();
// Connects the engine to the program's layers: window title, texture upload, analytics, the crash report's
// services, the host's settings, the asset cache's sound-bank hooks and drawing resolvers, and the
// "Build Error" box of the version identifier.
void install_services();
void static_init();
void initialize();
// The framework update operation during start-up: one step per call.
void startup();
// The orderly end: the framework's end-of-run operation.
void shutdown();

// Writes the save, asking the player whether to retry when it fails; "Exit" ends the process.
void save_save_game();
// The fatal box for the save folder and its files, then the end of the process (exit code 1).
[[noreturn]] void show_save_game_folder_error_and_exit(const String& title, const std::exception_ptr& error);
// The message of that box.
String get_save_game_folder_error_text(const String& saveFolder, const std::exception_ptr& error);

// The save folder, its "Gamedumps" and "Old_Gamedumps", old dumps moved, "Save.bin" and "Config.txt"
// created when missing and proven readable (each failure: the fatal box with its title).
void prepare_save_folder();
// Moves "*.GameDump" files lying directly in the save folder into "Gamedumps", then those in "Gamedumps"
// last written in a month before (year, month), local time, into "Old_Gamedumps". A file that cannot be
// moved is logged and stays.
void move_game_dumps(const String& saveFolder, int32_t year, int32_t month);

// The online layer's replay as the replay save reads it: the replay record being recorded (by identity;
// null when there is none), whether a replay is being played back, the replay's mode and its confirmed
// frame count, and the run state's part of a dump name (absent without a run state).
struct CurrentReplayInfo {
    Ptr<const void> replay;
    bool isReplayPlayback = false;
    ReplayGlobalModeEnum globalMode = ReplayGlobalModeEnum::offline;
    int32_t confirmedFrameCount = 0;
    std::optional<DumpRunInfo> run;
};
// Where `save_replay` reads the online layer's current replay; without a source there is no replay.
void set_current_replay_source(std::function<CurrentReplayInfo()> source);

// Writes the finished replay as a game dump without crash text under the standard dump path ("Gamedumps/",
// automatic, crash as given) when replays are saved, no replay is being played back, and the current replay
// holds at least 180 confirmed frames and is not the one written last; then remembers it. The shell calls it
// when a gameplay session ends.
void save_replay(bool crash);
// The replay last written by `save_replay` (null before the first).
Ptr<const void> get_lastSavedReplay();

// The engine banner line for a console buffer of the given width in columns.
String get_console_banner_line(int32_t bufferWidth);

}  // namespace StoneFinchGames::CommonLib::program

#pragma once
// The crash report of `program`: every unexpected error ends in a text (header, version, the error and its
// inner errors outer first, the progress markers, build folders stripped), a game dump written beside it,
// and the text opened for the user. Also the names of game dumps and the rule of the automatic replay save.
//
// The text and the names are pure functions here; `show_error_report` puts them together with the game
// dump writer, the save folder and the viewer, which the higher layers install.
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "core/ptr.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib::program {

constexpr const char* gameDumpMessagePlaceholder = "$$GAME_DUMP_MESSAGE$$";
// The support contact offered in the crash text (a setting of the build).
constexpr const char* supportAddress = "support@kelvarn.game";
// The folder of the source tree whose parent is stripped from file names in the crash text.
constexpr const char* sourceRootFolderName = "src";

// The store the game was started from, as the crash text and dump names see it.
enum class StoreKindEnum : int32_t { none = 0, steam = 1, gog = 2 };

// One error of a chain: its short type name (no namespace), message and stack trace.
struct ErrorInfo {
    String typeName;
    String message;
    String stackTrace;
};
// The error and its inner errors, outermost first.
std::vector<ErrorInfo> get_error_chain(const std::exception_ptr& error);
// "System.IO.IOException" -> "IOException".
String get_short_type_name(const String& fullName);

struct CrashReportInput {
    StoreKindEnum store = StoreKindEnum::none;
    String platformName;                                  // the windowing layer's platform name, e.g. "Linux"
    String versionIdentifier;                             // get_version_identifier(" ")
    std::vector<ErrorInfo> errors;                        // outer first; at least one
    std::vector<std::pair<String, int32_t>> lineMarkers;  // progress markers, first-recorded order
    String sourceRootFolder = sourceRootFolderName;
};

// The crash text with the "$$GAME_DUMP_MESSAGE$$" placeholder still in it.
String build_crash_report_text(const CrashReportInput& input);
// Finds the build machine's source root in the marker file names ("\<folder>\" on Windows, "/<folder>/"
// elsewhere, searched from the end of each name, first hit wins) and replaces it everywhere by ".".
String strip_source_root(const String& text, const std::vector<std::pair<String, int32_t>>& lineMarkers,
                         const String& platformName, const String& folderName);
// The placeholder replaced by where the dump is, or by why it could not be written.
String fill_game_dump_message(const String& text, bool dumpWritten, const String& dumpPathOrError);

// Replay modes of the online layer.
enum class ReplayGlobalModeEnum : int32_t { offline = 0, host = 1, client = 2 };
struct DumpReplayInfo {
    ReplayGlobalModeEnum globalMode = ReplayGlobalModeEnum::offline;
    int32_t confirmedFrameCount = 0;
};
struct DumpRunInfo {
    String gameModeFileString;  // the game mode's part of a dump name
    int32_t playerCount = 0;
};
// The part of a game dump's name after the date text, e.g. "_v02_r34450_CRASH<mode>_2p_1234frames.GameDump".
String get_dump_file_name(const String& versionIdentifier, bool auto_, bool crash,
                          const std::optional<DumpReplayInfo>& replay, const std::optional<DumpRunInfo>& run);

// The path of a new game dump: the full path of the save folder's `folder`, the date text and the name above;
// a file already there is deleted first.
String get_dump_standard_path(const String& folder, bool auto_, bool crash,
                              const std::optional<DumpReplayInfo>& replay,
                              const std::optional<DumpRunInfo>& run);

// Whether replays are saved at all: never during the automatic performance test.
bool should_save_replays(bool hasPerfReportPath, bool saveReplaysSetting);

// The automatic replay save: a finished replay of at least 180 confirmed frames (three seconds) is written
// once as a game dump.
struct ReplaySaveRequest {
    bool shouldSaveReplays = false;
    bool isReplayPlayback = false;
    Ptr<const void> currentReplay;  // identity of the replay being recorded; null when none
    int32_t confirmedFrameCount = 0;
};
constexpr int32_t minimumReplayFrames = 180;
class ReplaySaver {
public:
    // Runs write (which writes the dump; its result is not checked, and an error it raises is dropped) when
    // the rule allows, then remembers the replay so that it is never written twice. True when write ran.
    bool save_replay(const ReplaySaveRequest& request, const std::function<void()>& write);
    const Ptr<const void>& lastSavedReplay() const { return lastSavedReplay_; }

private:
    Ptr<const void> lastSavedReplay_;
};

// What the crash report needs from the rest of the program. Empty functions use the defaults noted.
struct CrashReportServices {
    std::function<void()> showMouseCursor;              // default: nothing
    std::function<String()> platformName;               // default: "Linux"
    std::function<StoreKindEnum()> storeKind;           // default: none
    std::function<String(const String&)> saveFilePath;  // get_save_file_path; default: raises
    // GameDump::inner_write_to_file with the crash text: true with the dump's path, or false with the error
    // text (default: false, "Game dumps are not available.").
    std::function<bool(const String& crashText, String& path, String& error)> writeGameDump;
    // Shows the crash text file to the user (default: the desktop's opener, "xdg-open").
    std::function<void(const String& path)> openTextFile;
    // Switches profiler recording (default: the profiler).
    std::function<void(bool)> setProfilerRecording;
};
CrashReportServices& crash_report_services();

// The crash report, protected against its own failure: a failure of the report leaves three console lines.
void show_error_report(const std::exception_ptr& error);
// Builds the text, writes the game dump and "Gamedumps/<date>_crash.txt" in the save folder, and opens the
// text. Each of the three may fail without stopping the others. Returns the crash text file's path (absent
// when it could not be written).
String internal_show_error_report(const std::exception_ptr& error);

}  // namespace StoneFinchGames::CommonLib::program

#include "engine/crash_report.h"

#include <cxxabi.h>
#include <spawn.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <typeinfo>

#include "core/exceptions.h"
#include "core/log.h"
#include "engine/files.h"
#include "engine/profiler.h"
#include "engine/version.h"

extern char** environ;

namespace StoneFinchGames::CommonLib::program {

namespace {

std::string replace_all(std::string text, const std::string& what, const std::string& with) {
    if (what.empty()) return text;
    size_t at = 0;
    while ((at = text.find(what, at)) != std::string::npos) {
        text.replace(at, what.size(), with);
        at += with.size();
    }
    return text;
}

String demangled_short_name(const std::type_info& type) {
    int status = 0;
    char* name = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string full = status == 0 && name ? name : type.name();
    std::free(name);
    const size_t colon = full.rfind("::");
    return String(colon == std::string::npos ? full : full.substr(colon + 2));
}

void open_with_desktop(const String& path) {
    pid_t pid = 0;
    const std::string file = path.str();
    char* argv[] = {const_cast<char*>("xdg-open"), const_cast<char*>(file.c_str()), nullptr};
    posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
}

}  // namespace

String get_short_type_name(const String& fullName) {
    const std::string& s = fullName.str();
    const size_t cut = s.find_last_of(".+");
    return String(cut == std::string::npos ? s : s.substr(cut + 1));
}

std::vector<ErrorInfo> get_error_chain(const std::exception_ptr& error) {
    std::vector<ErrorInfo> chain;
    std::exception_ptr current = error;
    while (current && chain.size() < 64) {
        std::exception_ptr inner;
        try {
            std::rethrow_exception(current);
        } catch (const Exception& e) {
            chain.push_back({get_short_type_name(e.TypeName()), e.Message(), String("")});
            inner = e.InnerException();
        } catch (const std::exception& e) {
            chain.push_back({demangled_short_name(typeid(e)), String(e.what()), String("")});
        } catch (...) {
            chain.push_back({String("Exception"), String("An unknown error was raised."), String("")});
        }
        current = inner;
    }
    return chain;
}

String build_crash_report_text(const CrashReportInput& input) {
    std::string header = "Smells like Burned Chicken! We are sorry for the inconvenience.\n\n";
    if (input.store == StoreKindEnum::steam)
        header += "Please post this crash log on the Steam forums, we will try our best to resolve it.\n\n\n";
    else if (input.store == StoreKindEnum::gog)
        header += "Please post this crash log on the Gog forums, we will try our best to resolve it.\n\n\n";
    header += std::string(gameDumpMessagePlaceholder) + "\n\n";
    header +=
        "Things to try: \n - Update your graphics drivers.\n - Restart your computer.\n - Uninstall and "
        "reinstall "
        "the game.\n";

    std::string text =
        header + "\n" + input.versionIdentifier.str() + " (" + input.platformName.str() + ")\n\n";
    if (!input.errors.empty()) {
        const ErrorInfo& e = input.errors.front();
        text += e.typeName.str() + ": " + e.message.str() + " \n" + e.stackTrace.str();
        for (size_t i = 1; i < input.errors.size(); ++i)
            text += "\n\n\nInner Exception\n\n" + input.errors[i].message.str() + "\n" +
                    input.errors[i].stackTrace.str();
    }
    text += "\n\n";
    for (const auto& [file, line] : input.lineMarkers)
        text += file.str() + ":line " + std::to_string(line) + "\n";
    return strip_source_root(String(std::move(text)), input.lineMarkers, input.platformName,
                             input.sourceRootFolder);
}

String strip_source_root(const String& text, const std::vector<std::pair<String, int32_t>>& lineMarkers,
                         const String& platformName, const String& folderName) {
    const bool windows = platformName == "Windows";
    const std::string separator = windows ? "\\" : "/";
    const std::string part = separator + folderName.str() + separator;
    for (const auto& marker : lineMarkers) {
        const std::string& key = marker.first.str();
        const size_t at = key.rfind(part);
        if (at == std::string::npos) continue;
        const std::string root = key.substr(0, at + 1 + folderName.str().size());
        return String(replace_all(text.str(), root, "."));
    }
    return text;
}

String fill_game_dump_message(const String& text, bool dumpWritten, const String& dumpPathOrError) {
    const std::string message = dumpWritten
                                    ? "You can also send the dump file to " + std::string(supportAddress) +
                                          "\n   " + dumpPathOrError.str()
                                    : "Could not generate dump file: " + dumpPathOrError.str();
    return String(replace_all(text.str(), gameDumpMessagePlaceholder, message));
}

String get_dump_file_name(const String& versionIdentifier, bool auto_, bool crash,
                          const std::optional<DumpReplayInfo>& replay,
                          const std::optional<DumpRunInfo>& run) {
    std::string name = "_" + replace_all(replace_all(versionIdentifier.str(), ":", "-"), " ", "_");
    name += crash ? "_CRASH" : auto_ ? "_auto" : "_manual";
    if (replay) {
        if (replay->globalMode == ReplayGlobalModeEnum::host)
            name += "_online_host";
        else if (replay->globalMode == ReplayGlobalModeEnum::client)
            name += "_online_client";
    }
    if (run) name += run->gameModeFileString.str() + "_" + std::to_string(run->playerCount) + "p";
    if (replay) name += "_" + std::to_string(replay->confirmedFrameCount) + "frames";
    name += ".GameDump";
    return String(std::move(name));
}

String get_dump_standard_path(const String& folder, bool auto_, bool crash,
                              const std::optional<DumpReplayInfo>& replay,
                              const std::optional<DumpRunInfo>& run) {
    CrashReportServices& services = crash_report_services();
    if (!services.saveFilePath) throw InvalidOperationException("The save folder is not known yet.");
    const String base = services.saveFilePath(folder);
    const String name = get_dump_file_name(utils::get_version_identifier(" "), auto_, crash, replay, run);
    return utils::get_file_path_with_current_date(base, name);
}

bool should_save_replays(bool hasPerfReportPath, bool saveReplaysSetting) {
    return !hasPerfReportPath && saveReplaysSetting;
}

bool ReplaySaver::save_replay(const ReplaySaveRequest& request, const std::function<void()>& write) {
    profiler::Section section("save_replay");
    if (!request.shouldSaveReplays || request.isReplayPlayback || !request.currentReplay ||
        request.currentReplay == lastSavedReplay_ || request.confirmedFrameCount < minimumReplayFrames)
        return false;
    // The write's result is not checked: a dump that cannot be written is not reported, and the replay
    // still counts as saved so that the same session ending again does not retry it.
    try {
        if (write) write();
    } catch (const std::exception&) {
    }
    lastSavedReplay_ = request.currentReplay;
    return true;
}

CrashReportServices& crash_report_services() {
    static CrashReportServices services;
    return services;
}

String internal_show_error_report(const std::exception_ptr& error) {
    CrashReportServices& services = crash_report_services();
    if (services.showMouseCursor) services.showMouseCursor();

    CrashReportInput input;
    input.platformName = services.platformName ? services.platformName() : String("Linux");
    input.store = services.storeKind ? services.storeKind() : StoreKindEnum::none;
    input.versionIdentifier = utils::get_version_identifier(" ");
    input.errors = get_error_chain(error);
    input.lineMarkers = utils::get_line_number_by_file();
    String text = build_crash_report_text(input);

    auto setRecording = [&](bool on) {
        if (services.setProfilerRecording)
            services.setProfilerRecording(on);
        else
            profiler::set_enabled(on);
    };
    setRecording(false);
    String dumpPath, dumpError;
    bool written = false;
    try {
        if (services.writeGameDump)
            written = services.writeGameDump(text, dumpPath, dumpError);
        else
            dumpError = "Game dumps are not available.";
    } catch (const std::exception& e) {
        written = false;
        dumpError = String(e.what());
    }
    setRecording(true);
    text = fill_game_dump_message(text, written, written ? dumpPath : dumpError);

    String crashTextPath;
    try {
        if (!services.saveFilePath) throw InvalidOperationException("The save folder is not known yet.");
        crashTextPath =
            utils::get_file_path_with_current_date(services.saveFilePath("Gamedumps/"), "_crash.txt");
        std::ofstream out(crashTextPath.str(), std::ios::binary | std::ios::trunc);
        out << text.str();
        out.close();
        if (!out) crashTextPath = String();
    } catch (const std::exception&) {
        crashTextPath = String();
    }

    if (!crashTextPath.IsNull()) {
        try {
            if (services.openTextFile)
                services.openTextFile(crashTextPath);
            else
                open_with_desktop(crashTextPath);
        } catch (const std::exception&) {
        }
    }
    return crashTextPath;
}

void show_error_report(const std::exception_ptr& error) {
    try {
        internal_show_error_report(error);
    } catch (const std::exception& f) {
        std::printf("Show error report exception !!\nShould never happen !!\n%s\n", f.what());
        std::fflush(stdout);
    } catch (...) {
        std::printf("Show error report exception !!\nShould never happen !!\n%s\n",
                    "An unknown error was raised.");
        std::fflush(stdout);
    }
}

}  // namespace StoneFinchGames::CommonLib::program

#include "app/program.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <locale>
#include <thread>

#include "assets/asset_cache.h"
#include "assets/drawing_resolvers.h"
#include "copy/copy_registry.h"
#include "core/exceptions.h"
#include "core/log.h"
#include "core/wrap.h"
#include "engine/crash_report.h"
#include "engine/files.h"
#include "engine/fw/xna_host.h"
#include "engine/neighbour_services.h"
#include "engine/profiler.h"
#include "engine/program_tick.h"
#include "engine/sound/wwise.h"
#include "engine/text.h"
#include "engine/threads.h"
#include "engine/version.h"
#include "model/enum_registry.h"
#include "platform/platform_services.h"
#include "platform/save_files.h"
#include "shell/configuration.h"
#include "shell/game_shell.h"
#include "shell/save_game.h"

namespace StoneFinchGames::CommonLib::program {

namespace fs = std::filesystem;
namespace game = StoneFinchGames::TheGame;

namespace {

struct ProgramState {
    CommandLineArgs commandLineArgs;
    InitStepEnum initStep = InitStepEnum::quickInit;
    bool isTarnmoor = false;
    // The framework update operation of the moment: startup, then update. The host keeps one stable
    // operation (frame_update) that calls this one, so that the switch never replaces a running operation.
    void (*currentUpdate)() = nullptr;
    int64_t frameCount = 0;
    int64_t exitAfterFrames = -1;
    String executableFolder;
    // The automatic replay save: it remembers the replay it wrote last.
    ReplaySaver replaySaver;
    std::function<CurrentReplayInfo()> currentReplaySource;
};

ProgramState& state() {
    static ProgramState s;
    return s;
}

const char* const Q = "\"";

void log_line(const char* category, const String& message) {
    utils::log_write_line(category, message, LogImportanceEnum::info);
}

void frame_update() {
    ProgramState& s = state();
    if (s.currentUpdate) s.currentUpdate();
    ++s.frameCount;
    if (s.exitAfterFrames >= 0 && s.frameCount >= s.exitAfterFrames) xna::exit();
}

String exception_details(const std::exception_ptr& error) {
    const std::vector<ErrorInfo> chain = get_error_chain(error);
    ErrorInfo e = chain.empty() ? ErrorInfo{String("Exception"), String(""), String("")} : chain.front();
    return "\nException type: " + e.typeName + "\nException message: " + e.message +
           "\nException stack trace: \n" + (e.stackTrace.IsNull() ? String("") : e.stackTrace) + "\n";
}

template <class F>
void guarded(const char* title, F&& body) {
    try {
        body();
    } catch (const xna::ProcessExitRequested&) {
        throw;
    } catch (...) {
        show_save_game_folder_error_and_exit(String(title), std::current_exception());
    }
}

// Opens the file and reads its first bytes: a folder opens on this platform but cannot be read, and a file
// without read permission does not open; either is an error here rather than later in the settings reader.
void prove_readable(const String& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) throw IOException("Could not open " + path + " for reading.");
    char buffer[4096];
    std::fread(buffer, 1, sizeof buffer, file);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) throw IOException("Could not read " + path + ".");
}

int32_t console_buffer_width() {
    winsize ws{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0) return ws.ws_col;
    if (const char* columns = std::getenv("COLUMNS")) {
        const int n = std::atoi(columns);
        if (n > 0) return n;
    }
    return 80;
}

// The console of this platform is the terminal the program runs in: its title, colours and clearing are
// terminal escape sequences, used only when the output is a terminal.
void dress_console() {
    const bool terminal = isatty(STDOUT_FILENO) != 0;
    if (terminal) std::printf("\x1b]0;Kelvarn Console\x07\x1b[2J\x1b[H");
    const String line = get_console_banner_line(console_buffer_width());
    if (terminal)
        std::printf("\x1b[41;93m%s\x1b[0m\n", line.c_str());
    else
        std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

String executable_folder() {
    char* base = SDL_GetBasePath();
    String folder = base ? String(base) : String(fs::current_path().string());
    SDL_free(base);
    return folder;
}

// The high-performance graphics adapter probe: the OpenCL loader stays loaded while the device is created.
void* probe_graphics_adapter() {
    if (state().commandLineArgs.Safe()) {
        log_line("High-Perf GPU", "Detection skipped due to -safe argument.");
        return nullptr;
    }
    void* library = dlopen("libOpenCL.so.1", RTLD_LAZY | RTLD_LOCAL);
    log_line("High-Perf GPU", library ? "Found opencl.dll" : "opencl.dll not found");
    return library;
}

void startup_asset_cache() {
    // A full-screen window is brought to the front by the windowing layer itself on this platform.
    const String folder =
        String((fs::path(state().executableFolder.str()) / ".." / "data").lexically_normal().string());
    const String bigfile = String((fs::path(folder.str()) / "bigfile").string());
    if (!fs::exists(bigfile.str()))
        throw FileNotFoundException("Could not find the game data file " + String(Q) + bigfile + Q +
                                    " (the data folder is \"../data\" beside the program's folder).");
    asset_cache::set_data_folder(platform::get_standalone_data_folder(state().executableFolder));
    asset_cache::init();
    set_window_title();
    online::set_online4PEnabled(false);  // the meta-game configuration's enableOnline4P, once it exists
    online::initialize();
    xna::set_draw_delegate([](float elapsed) { game::main::draw(elapsed); });
}

}  // namespace

void install_services() {
    NeighbourServices& services = neighbour_services();
    services.setMainWindowTitle = [](const String& title) { xna::set_MainWindowTitle(title); };
    services.uploadPendingTextures = [] { asset_cache::update_on_main_thread(true); };
    services.playfabUpdate = [] { playfab::update(); };

    CrashReportServices& crash = crash_report_services();
    crash.showMouseCursor = [] {
        if (xna::is_initialized() && SDL_ShowCursor(SDL_QUERY) == SDL_DISABLE) SDL_ShowCursor(SDL_ENABLE);
    };
    crash.platformName = [] { return String(SDL_GetPlatform()); };
    crash.storeKind = [] {
        if (platform::DetectedStoreIsSteam()) return StoreKindEnum::steam;
        if (platform::DetectedStoreIsGog()) return StoreKindEnum::gog;
        return StoreKindEnum::none;
    };
    crash.saveFilePath = [](const String& name) { return platform::get_save_file_path(name); };
    crash.writeGameDump = [](const String& crashText, String& path, String& error) {
        const String defaultPath =
            get_dump_standard_path("Gamedumps/", false, true, std::nullopt, std::nullopt);
        return game::GameDump::inner_write_to_file(crashText, path, error, defaultPath);
    };
    utils::set_crash_report_hook([](std::exception_ptr error) { show_error_report(error); });
    // A build without its revision resource says so in a box of its own.
    utils::set_build_error_message_box(
        [](const String& title, const String& message) { xna::show_message_box_ok(title, message); });

    xna::HostSettings host;
    host.canLoseFocus = [] { return !game::main::config() || game::main::config()->canLoseFocus; };
    host.save_graphic_api = [](GraphicApiEnum api) {
        if (!game::main::config()) return;
        game::main::config()->graphicApi = static_cast<xna::GraphicApiEnum>(api);
        game::Configuration::save();
    };
    xna::set_host_settings(std::move(host));

    asset_cache::Hooks hooks;
    hooks.load_bank = [](const String& path) { Wwise::load_bank(path); };
    hooks.unload_bank = [](const String& path) { Wwise::unload_bank(path); };
    asset_cache::set_hooks(std::move(hooks));
    asset_cache::install_drawing_resolvers();
}

bool isTarnmoor() {
    return state().isTarnmoor;
}
const CommandLineArgs& get_CommandLineArgs() {
    return state().commandLineArgs;
}
bool NoOnline() {
    return state().commandLineArgs.NoOnline();
}
bool ShouldSaveReplays() {
    // No run state exists yet, so there is no performance-report path.
    return should_save_replays(false, game::main::config() && game::main::config()->saveReplays);
}
void set_current_replay_source(std::function<CurrentReplayInfo()> source) {
    state().currentReplaySource = std::move(source);
}

void save_replay(bool crash) {
    ProgramState& s = state();
    const CurrentReplayInfo current = s.currentReplaySource ? s.currentReplaySource() : CurrentReplayInfo{};
    const ReplaySaveRequest request{ShouldSaveReplays(), current.isReplayPlayback, current.replay,
                                    current.confirmedFrameCount};
    s.replaySaver.save_replay(request, [&] {
        const DumpReplayInfo replay{current.globalMode, current.confirmedFrameCount};
        String path = get_dump_standard_path("Gamedumps/", true, crash, replay, current.run);
        String error;
        game::GameDump::inner_write_to_file(String(), path, error, path);
    });
}

Ptr<const void> get_lastSavedReplay() {
    return state().replaySaver.lastSavedReplay();
}

InitStepEnum get_initStep() {
    return state().initStep;
}
int64_t get_frameCount() {
    return state().frameCount;
}

String get_console_banner_line(int32_t bufferWidth) {
    std::string line = "Stone Finch Engine 3.00";
    const int32_t inner = bufferWidth / 2 + 12;
    if (inner > static_cast<int32_t>(line.size())) line.append(static_cast<size_t>(inner) - line.size(), ' ');
    if (bufferWidth > static_cast<int32_t>(line.size()))
        line.insert(0, static_cast<size_t>(bufferWidth) - line.size(), ' ');
    return String(line);
}

void static_init() {
    ProgramState& s = state();
    s.isTarnmoor = false;
    s.initStep = InitStepEnum::quickInit;
    s.currentUpdate = nullptr;
    game::main::static_init();
}

int Main() {
    // 1. The invariant culture for every number and date text of the program.
    std::setlocale(LC_ALL, "C");
    std::locale::global(std::locale::classic());
    // 2–4.
    static_init();
    ProgramState& s = state();
    s.commandLineArgs = CommandLineArgs();
    s.commandLineArgs.parse();
    utils::initialize();
    if (const char* frames = std::getenv(exitAfterFramesVariable)) {
        char* end = nullptr;
        const long long n = std::strtoll(frames, &end, 10);
        if (end != frames && n >= 0) s.exitAfterFrames = n;
    }
    // 5–6. The console.
    if (s.commandLineArgs.Console())
        dress_console();
    else
        platform::hide_console_window();
    // 7. Per-monitor DPI awareness is the windowing layer's default here. 8.
    utils::set_as_main_thread();
    // 9. The record model's enumerations and the generated copy and equality tables.
    TheGame::get_registered_enums();
    TheGame::generated::load_generated_code();
    // 10.
    platform::detect_store_online();
    s.executableFolder = executable_folder();
    install_services();

    // 11. From here every error ends in the crash report.
    try {
        game::Configuration::init();
        game::main::settings_file_path() = platform::get_save_file_path("Config.txt");
        prepare_save_folder();
        initialize();
        if (!xna::is_initialized()) return 0;
        xna::Run();
        xna::shutdown_host();
        return 0;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        // The window closes first, then the report is written.
        if (xna::is_initialized()) {
            try {
                xna::shutdown_host();
            } catch (...) {
            }
        }
        show_error_report(error);
        // Loading threads still running would outlive the state they use while the process ends.
        try {
            utils::shutdown_resident_threads();
        } catch (...) {
        }
        const std::vector<ErrorInfo> chain = get_error_chain(error);
        std::fprintf(stderr, "Kelvarn stopped after an unexpected error: %s: %s\n",
                     chain.empty() ? "Exception" : chain.front().typeName.c_str(),
                     chain.empty() ? "" : chain.front().message.c_str());
        std::fflush(stderr);
        return utils::ErrorExitCode;
    }
}

void prepare_save_folder() {
    const String folder = platform::get_save_file_path("");
    const String dumps = platform::get_save_file_path("Gamedumps");
    const String oldDumps = platform::get_save_file_path("Old_Gamedumps");
    // 13.
    guarded("Can not create save directory.", [&] { fs::create_directories(folder.str()); });
    guarded("Can not create gamedumps directory.", [&] { fs::create_directories(dumps.str()); });
    guarded("Can not create old_gamedumps directory.", [&] { fs::create_directories(oldDumps.str()); });
    // 14–15.
    const DateTimeParts now = utils::get_current_local_DateTime();
    move_game_dumps(folder, now.year, now.month);
    // 16–18.
    const String savePath = platform::get_save_file_path("Save.bin");
    const String configPath = platform::get_save_file_path("Config.txt");
    if (!fs::exists(savePath.str())) guarded("Can not create game save.", [] { save_save_game(); });
    if (!fs::exists(configPath.str()))
        guarded("Can not create configuration file.",
                [&] { game::main::config()->write_file(configPath, true); });
    guarded("Can not read game save.", [&] { prove_readable(savePath); });
    guarded("Can not read configuration file.", [&] { prove_readable(configPath); });
}

void move_game_dumps(const String& saveFolder, int32_t year, int32_t month) {
    const fs::path folder(saveFolder.str());
    auto is_dump = [](const fs::directory_entry& e) {
        const std::string name = e.path().filename().string();
        const std::string suffix = ".GameDump";
        return e.is_regular_file() && name.size() >= suffix.size() &&
               name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0;
    };
    auto move = [](const fs::path& from, const fs::path& toFolder) {
        std::error_code ec;
        fs::rename(from, toFolder / from.filename(), ec);
        if (ec)
            utils::log_write_line(
                "File", String("Could not move the game dump " + from.string() + ": " + ec.message()),
                LogImportanceEnum::warning);
    };
    std::vector<fs::path> found;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (is_dump(e)) found.push_back(e.path());
    for (const fs::path& p : found) move(p, folder / "Gamedumps");

    found.clear();
    for (const auto& e : fs::directory_iterator(folder / "Gamedumps", ec)) {
        if (!is_dump(e)) continue;
        std::error_code timeError;
        const auto written = fs::last_write_time(e.path(), timeError);
        if (timeError) continue;
        const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::file_clock::to_sys(written));
        std::tm local{};
        localtime_r(&t, &local);
        const int32_t fileYear = local.tm_year + 1900;
        const int32_t fileMonth = local.tm_mon + 1;
        if (fileYear < year || (fileYear == year && fileMonth < month)) found.push_back(e.path());
    }
    for (const fs::path& p : found) move(p, folder / "Old_Gamedumps");
}

void initialize() {
    ProgramState& s = state();
    // 1.
    profiler::begin("program initialize");
    // 2.
    if (String(SDL_GetPlatform()) != "Windows") setenv("FNA_WORKAROUND_WINDOW_RESIZABLE", "1", 1);
    // 3.
    platform::start_store_and_online(s.commandLineArgs.ConnectLobby());
    // 4.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now().time_since_epoch())
                        .count();
    utils::random.init(static_cast<int32_t>(wrap::low32(static_cast<int64_t>(ms))));
    // 5–6. A save that could not be read completely is kept as it is: play continues from what was read,
    // and it is not written back over the original.
    platform::initial_load_config_and_optionaly_save(*game::main::saveGame(), *game::main::config());
    if (platform::SaveLoadIncomplete())
        utils::log_write_line(
            "Save", "Save.bin is not written back at start-up because it could not be read completely.",
            LogImportanceEnum::warning);
    else
        save_save_game();
    // 7.
    guarded("Can not initial write configuration file.",
            [] { game::main::config()->write_file(platform::get_save_file_path("Config.txt"), true); });
    // 8–10.
    void* probe = probe_graphics_adapter();
    const game::Configuration& config = *game::main::config();
    s.currentUpdate = &startup;
    xna::initialize([] { frame_update(); }, nullptr, [] { shutdown(); }, config.isFullScreen, config.vSync,
                    static_cast<GraphicApiEnum>(config.graphicApi));
    if (probe) dlclose(probe);
    // 11–12.
    s.initStep = InitStepEnum::quickInit;
    playfab::init(config.analyticsEnabled);
}

void startup() {
    ProgramState& s = state();
    switch (s.initStep) {
        case InitStepEnum::quickInit:
            s.initStep = InitStepEnum::assetCache;
            break;
        case InitStepEnum::assetCache:
            startup_asset_cache();
            s.initStep = InitStepEnum::wwise;
            break;
        case InitStepEnum::wwise:
            game::audio::initialize(asset_cache::get_data_folder());
            s.initStep = InitStepEnum::preLoading;
            break;
        case InitStepEnum::preLoading:
            asset_cache::canLoadMoreThanOneTexturePerFrame = true;
            asset_cache::start_background_loading(game::main::get_meta_game_config_ids());
            s.initStep = InitStepEnum::loading;
            break;
        case InitStepEnum::loading:
            asset_cache::update_on_main_thread(true);
            if (asset_cache::background_loading_finished()) {
                asset_cache::canLoadMoreThanOneTexturePerFrame = false;
                profiler::end("program initialize");
                const String forced = game::main::get_demo_force_language();
                if (game::main::get_IsDemoMode() && !String::IsNullOrWhiteSpace(forced)) {
                    game::main::config()->currentLanguage = forced;
                    game::main::config()->currentVoLanguage = "VO_" + utils::to_upper(forced);
                }
                s.initStep = InitStepEnum::overAndOut;
            }
            break;
        case InitStepEnum::overAndOut:
            game::main::reset_game(false, true, false, false, true);
            s.currentUpdate = &update;
            s.initStep = InitStepEnum::count;
            log_line("Startup", "Start-up finished.");
            break;
        default:
            break;
    }
    platform::receive_online_data();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::yield();
    if (s.initStep > InitStepEnum::assetCache) set_window_title();
}

void shutdown() {
    Wwise::destroy();
    playfab::native_playfab_shutdown();
    online::shutdown();
    platform::shutdown();
    asset_cache::shutdown();
    if (xna::is_initialized()) xna::exit();
}

void save_save_game() {
    for (;;) {
        try {
            platform::save_save_game(game::main::saveGame().get());
            return;
        } catch (const xna::ProcessExitRequested&) {
            throw;
        } catch (...) {
            const String text =
                "An error occured while writing the save data file " + String(Q) +
                platform::get_save_file_path("Save.bin") + Q +
                ", preventing the game to correctly launch.\n\nYou can try to:\n - Disable the " + Q +
                "Controller Folder Access" + Q + " in the " + Q + "Ransomware Protection" + Q +
                " settings.\n   You can find it under Windows Security / Virus & Threat Protection."
                "\n\n - Press Retry.\n\n\n" +
                utils::get_version_identifier(" ") + exception_details(std::current_exception());
            bool retry = false;
            try {
                retry = xna::show_runtime_error_can_retry("Can not write game save.", text);
            } catch (const xna::ProcessExitRequested&) {
                throw;
            } catch (...) {
                // A box that fails means Exit; the text still reaches the player's terminal.
                std::fprintf(stderr, "Can not write game save.\n%s", text.c_str());
                retry = false;
            }
            if (!retry) {
                std::fflush(stderr);
                std::exit(utils::ErrorExitCode);
            }
        }
    }
}

String get_save_game_folder_error_text(const String& saveFolder, const std::exception_ptr& error) {
    return "An error occured while creating the game save data at " + saveFolder +
           ", preventing the game to correctly launch.\n\nYou can try to:\n - Manually create a folder "
           "named " +
           Q + saveFolder + Q + " and relaunch the game.\n\n - Disable the " + Q +
           "Controller Folder Access" + Q + " in the " + Q + "Ransomware Protection" + Q +
           " settings.\n   You can find it under Windows Security / Virus & Threat Protection.\n\n\n" +
           utils::get_version_identifier(" ") + exception_details(error);
}

void show_save_game_folder_error_and_exit(const String& title, const std::exception_ptr& error) {
    String folder;
    try {
        folder = platform::get_save_file_path("");
    } catch (...) {
        folder = String("(unknown)");
    }
    xna::show_runtime_error_message_box_and_exit(title, get_save_game_folder_error_text(folder, error),
                                                 utils::ErrorExitCode);
}

}  // namespace StoneFinchGames::CommonLib::program

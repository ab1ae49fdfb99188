#include "platform/platform_services.h"

#include <filesystem>
#include <mutex>

#include "core/exceptions.h"
#include "core/log.h"
#include "engine/threads.h"

namespace StoneFinchGames::CommonLib {

namespace {

struct PlatformState {
    std::mutex mutex;
    PlatformStoreOnlineEnum store = PlatformStoreOnlineEnum::uninitialized;
    String lobbyToJoin;
    String dataFolder;
    bool online4PEnabled = false;
    std::vector<String> trace;
};

PlatformState& state() {
    static PlatformState s;
    return s;
}

void trace(const char* call) {
    std::lock_guard lock(state().mutex);
    state().trace.push_back(String(call));
}

bool exists(const char* name) {
    return std::filesystem::exists(name);
}

}  // namespace

void platform::detect_store_online() {
    trace("detect_store_online");
    PlatformStoreOnlineEnum found = PlatformStoreOnlineEnum::none;
    if (exists("steam_api64.dll"))
        found = exists("EOSSDK-Win64-Shipping.dll") ? PlatformStoreOnlineEnum::steamEpic
                                                    : PlatformStoreOnlineEnum::steam;
    else if (exists("Galaxy64.dll"))
        found = exists("EOSSDK-Win64-Shipping.dll") ? PlatformStoreOnlineEnum::gogEpic
                                                    : PlatformStoreOnlineEnum::gog;
    if (found != PlatformStoreOnlineEnum::none) {
        // The store libraries are Windows libraries: their services do not exist on this platform.
        utils::log_write_line("Platform",
                              "Store libraries found, but no store service exists on this platform.",
                              LogImportanceEnum::warning);
        found = PlatformStoreOnlineEnum::none;
    }
    state().store = found;
}

PlatformStoreOnlineEnum platform::get_DetectedStore() {
    return state().store;
}

bool platform::DetectedStoreIsSteam() {
    const auto s = state().store;
    return s == PlatformStoreOnlineEnum::steam || s == PlatformStoreOnlineEnum::steamEpic;
}

bool platform::DetectedStoreIsGog() {
    const auto s = state().store;
    return s == PlatformStoreOnlineEnum::gog || s == PlatformStoreOnlineEnum::gogEpic;
}

void platform::start_store_and_online(const String& lobbyToJoin) {
    trace("start_store_and_online");
    if (!String::IsNullOrEmpty(lobbyToJoin)) state().lobbyToJoin = lobbyToJoin;
}

String platform::get_lobbyTojoinFromAcceptedInvite() {
    return state().lobbyToJoin;
}

void platform::receive_online_data() {}

void platform::shutdown() {
    trace("platform shutdown");
}

void platform::hide_console_window() {}

String platform::get_standalone_data_folder(const String& executableFolder) {
    PlatformState& s = state();
    if (!s.dataFolder.IsNull()) return s.dataFolder;
    const std::filesystem::path folder =
        (std::filesystem::path(executableFolder.str()) / ".." / "data").lexically_normal();
    if (!std::filesystem::is_directory(folder))
        throw DirectoryNotFoundException("Could not find data folder: " + String(folder.string()));
    s.dataFolder = String(folder.string());
    return s.dataFolder;
}

void platform::reset_data_folder_for_tests() {
    state().dataFolder = String();
}

std::vector<String> platform::get_call_trace() {
    std::lock_guard lock(state().mutex);
    return state().trace;
}

void online::initialize() {
    trace("online initialize");
}

void online::shutdown() {
    trace("online shutdown");
    platform::receive_online_data();
    utils::set_ResidentThreadsShouldTerminate(true);
}

bool online::get_online4PEnabled() {
    return state().online4PEnabled;
}
void online::set_online4PEnabled(bool enabled) {
    state().online4PEnabled = enabled;
}

void playfab::init(bool analyticsAllowed) {
    trace("playfab init");
    if (!platform::DetectedStoreIsSteam())
        utils::log_write_line("PLAYFAB", "Analytics not started: the game was not started from Steam.");
    else if (!analyticsAllowed)
        utils::log_write_line("PLAYFAB", "Analytics not started: the settings do not allow it.");
}

void playfab::update() {}

void playfab::native_playfab_shutdown() {
    trace("playfab shutdown");
}

}  // namespace StoneFinchGames::CommonLib

#pragma once
// The platform layer's services that start-up, the frame loop and shutdown call: store detection and the
// store and online implementations, the online layer's start and end, analytics, the console window and
// the data folder. No store, online or analytics service exists on this machine: the detected store is
// always `none` with inert implementations, and each call is recorded for tests.
#include <cstdint>
#include <vector>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

// The store the game was started from.
enum class PlatformStoreOnlineEnum : int32_t {
    uninitialized = 0,
    none = 1,
    steam = 2,
    gog = 3,
    steamEpic = 4,
    gogEpic = 5
};

namespace platform {

// Chooses the store and online implementations by the store libraries in the working folder:
// "steam_api64.dll" (with "EOSSDK-Win64-Shipping.dll": steamEpic), else "Galaxy64.dll" (gogEpic / gog),
// else none. Only `none` has an implementation on this platform; the others are reported and fall back
// to the inert one.
void detect_store_online();
PlatformStoreOnlineEnum get_DetectedStore();
bool DetectedStoreIsSteam();
bool DetectedStoreIsGog();
// Starts the store and then the online implementation; keeps the lobby id of "+connect_lobby".
void start_store_and_online(const String& lobbyToJoin);
String get_lobbyTojoinFromAcceptedInvite();
// Polls the store, then lets the online implementation receive its data.
void receive_online_data();
// Shuts the online implementation down, then the store.
void shutdown();
// Hides the console window. A terminal cannot be hidden by the program it runs, so nothing happens here.
void hide_console_window();
// The data folder: "../data" beside the executable's folder (given), remembered after the first call;
// DirectoryNotFoundException("Could not find data folder: " + path) when it does not exist.
String get_standalone_data_folder(const String& executableFolder);
void reset_data_folder_for_tests();

// The calls made so far, in order ("detect_store_online", "start_store_and_online", ...), for tests.
std::vector<String> get_call_trace();

}  // namespace platform

namespace online {
// Creates the player slots and a fresh run state.
void initialize();
// Leaves any lobby, lets the platform receive once more and asks resident threads to end.
void shutdown();
// Copied from the meta-game configuration at start-up.
bool get_online4PEnabled();
void set_online4PEnabled(bool enabled);
}  // namespace online

namespace playfab {
// Starts analytics when the store is Steam and the settings allow it; logs under "PLAYFAB" why not.
void init(bool analyticsAllowed);
void update();
void native_playfab_shutdown();
}  // namespace playfab

}  // namespace StoneFinchGames::CommonLib

#pragma once
// The game-side services that start-up, the crash report and the frame loop call in the application shell:
// the game's static state, the reset into the first menu, the draw hook, the audio start, the game dump
// writer and the meta-game configuration's place in the data. The game itself (menus, game modes, the run
// state) comes later; until then these keep the program running with an empty screen and no sound, and
// report what they were asked so that tests can follow start-up.
#include <cstdint>
#include <vector>

#include "assets/asset_id.h"
#include "core/ptr.h"
#include "core/str.h"
#include "shell/game_dump.h"  // GameDump::inner_write_to_file

namespace StoneFinchGames::CommonLib {
class LocalizationData;
}

namespace StoneFinchGames::TheGame {

using CommonLib::Ptr;
using CommonLib::String;

namespace main {

// The game's own static initialisation: the save object and the engine's language and text-table hooks.
void static_init();
// Whether the build runs as a demo (false: this build is the full game).
bool get_IsDemoMode();
// The demo configuration's forced language (absent outside demo builds).
String get_demo_force_language();
// Puts the game into its initial menu state.
void reset_game(bool a, bool b, bool c, bool d, bool e);
// The draw operation installed by start-up: clears the window to the game's background colour.
void draw(float elapsedSeconds);
// The game mode's part of a game dump's name (empty while no mode exists).
String get_game_dump_game_mode_file_string();

// How many times reset_game and draw ran (for tests of start-up).
int32_t get_reset_game_count();
int64_t get_draw_count();

// The game's text table until the meta-game configuration carries one: "GAME_TITLE" in English.
Ptr<CommonLib::LocalizationData> get_localization();

// What start-up loads in the background before the first menu: the meta-game configuration and its
// dependencies. Empty while the data has no meta-game configuration record.
std::vector<CommonLib::AssetId_s> get_meta_game_config_ids();

}  // namespace main

namespace audio {
// Starts the sound engine on the game's data folder and loads the game's first bank ("Init").
void initialize(const String& dataFolder);
}  // namespace audio

}  // namespace StoneFinchGames::TheGame

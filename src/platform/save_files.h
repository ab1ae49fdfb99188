#pragma once
// The save folder and the two files in it that start-up reads and writes: "Save.bin" (the player's save)
// and "Config.txt" (the settings). The save folder is "Kelvarn_SaveGame_Gog" for a GOG start and
// "Kelvarn_SaveGame_Steam" otherwise, under the user's data folder: on Linux "XDG_DATA_HOME", or when that is
// empty "HOME" followed by "/.local/share" (an empty "HOME" gives ".").
//
// Loading is careful with the save: a "Save.bin" that cannot be read completely is copied aside as
// "Save_unreadable_<date>.bin", its error is written to "save_game_load_error_<date>.txt", play continues
// from what was read, and `SaveLoadIncomplete` tells start-up not to write it back over the original.
#include "core/str.h"

namespace StoneFinchGames::TheGame {
class Configuration;
class SaveGame;
}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib::platform {

// The user's application-data folder for the windowing layer's platform name ("Linux", "Mac OS X",
// "Windows"); another platform raises Exception("SDL platform unhandled: " + name).
String get_app_data_folder(const String& platformName);
// The name inside the save folder; the empty name gives the folder itself.
String get_save_file_path(const String& name);

// Reads "Config.txt" into the settings and "Save.bin" into the save when it exists (a missing save is
// logged as a warning and the save keeps its defaults).
void initial_load_config_and_optionaly_save(TheGame::SaveGame& save, TheGame::Configuration& config);
// True after a load that found "Save.bin" but could not read all of it.
bool SaveLoadIncomplete();

// Writes the save through "Save.temp.bin" to "Save.bin" and keeps a dated backup at most once a day
// ("Save_backup_<yyyy_MM_dd>.bin"). ArgumentException for an absent save; a file error is passed on.
void save_save_game(const TheGame::SaveGame* save);

}  // namespace StoneFinchGames::CommonLib::platform

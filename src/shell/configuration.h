#pragma once
// The user settings object of the game (`Configuration`), reduced to the fields the engine reads at
// start-up and in the frame loop, and its "Config.txt" text form: one "name: value" line per field,
// booleans as "True"/"False", enumerations as their integer value. Reading applies the lines it knows
// and ignores the rest, so a hand-edited or older file never stops the game.
#include <cstdint>

#include "core/ptr.h"
#include "core/str.h"
#include "engine/fw/xna_host.h"

namespace StoneFinchGames::TheGame {

using CommonLib::GraphicApiEnum;
using CommonLib::Ptr;
using CommonLib::String;

class Configuration {
public:
    class TrainingConfig;  // shell/training_config.h

    bool isFullScreen = false;
    bool vSync = true;
    GraphicApiEnum graphicApi = GraphicApiEnum::Default;
    bool canLoseFocus = true;
    bool saveReplays = true;
    bool allowAnalytics = false;
    String currentLanguage = "en";
    String currentVoLanguage = "VO_EN";

    // Creates the settings object with its defaults and makes it the game's `config` (nothing is read).
    static void init();
    // Writes the game's `config` to "Config.txt" in the save folder; a failure is logged, never raised.
    static void save();

    // The text form of the settings.
    String to_text() const;
    // Applies the lines of a settings text; unknown names and values that do not convert are ignored.
    void apply_text(const String& text);
    // Writes the text form to a file, replacing it. With canThrow a failure raises IOException; without,
    // it is logged under "Config" and false is returned.
    bool write_file(const String& path, bool canThrow) const;
    // Applies a settings file; false when it does not exist.
    bool read_file(const String& path);
};

namespace main {
// The current settings (created by Configuration::init).
Ptr<Configuration>& config();
// The path of "Config.txt" in the save folder, known once the platform layer has found the save folder.
String& settings_file_path();
}  // namespace main

}  // namespace StoneFinchGames::TheGame

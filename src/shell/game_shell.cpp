#include "shell/game_shell.h"

#include <atomic>
#include <fstream>

#include "core/log.h"
#include "engine/fw/xna_host.h"
#include "engine/fw/xna_render.h"
#include "engine/localization.h"
#include "engine/neighbour_services.h"
#include "engine/sound/wwise.h"
#include "shell/configuration.h"
#include "shell/save_game.h"

namespace StoneFinchGames::TheGame {

using namespace CommonLib;

namespace {
std::atomic<int32_t> g_resetGameCount{0};
std::atomic<int64_t> g_drawCount{0};
}  // namespace

void main::static_init() {
    saveGame() = make<SaveGame>();
    NeighbourServices& services = neighbour_services();
    services.currentLanguage = [] { return config() ? config()->currentLanguage : String(); };
    services.currentLocalization = [] { return get_localization(); };
}

bool main::get_IsDemoMode() {
    return false;
}

String main::get_demo_force_language() {
    return String();
}

void main::reset_game(bool, bool, bool, bool, bool) {
    ++g_resetGameCount;
}

void main::draw(float) {
    ++g_drawCount;
    if (PlatformStrict::GraphicsDevice* device = xna::Device())
        device->Clear(PlatformStrict::Color(0, 0, 0, 255));
}

String main::get_game_dump_game_mode_file_string() {
    return String("");
}

int32_t main::get_reset_game_count() {
    return g_resetGameCount;
}
int64_t main::get_draw_count() {
    return g_drawCount;
}

Ptr<LocalizationData> main::get_localization() {
    static const Ptr<LocalizationData> table = [] {
        auto t = make<LocalizationData>();
        t->set_text("en", "GAME_TITLE", "Kelvarn");
        return t;
    }();
    return table;
}

std::vector<AssetId_s> main::get_meta_game_config_ids() {
    return {};
}

void audio::initialize(const String& dataFolder) {
    // The sound engine starts on the game's data folder before any other sound call; the voice language
    // would be given next, before the first bank (the settings' voice language is looked up in the audio
    // configuration, which the game does not reach yet, so the engine keeps its own language).
    Wwise::init(dataFolder);
    Wwise::load_bank("Init");
}

}  // namespace StoneFinchGames::TheGame

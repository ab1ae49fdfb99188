#pragma once
// What the engine asks of the game's higher layers (shell, online, store), each as a replaceable operation.
// The engine library sits below those layers, so it cannot call them directly: each layer installs its
// implementation here at start-up. Until then the defaults below stand in: an offline game with no local
// player known to the online layer, achievements allowed, no store, no language chosen.
#include <cstdint>
#include <functional>
#include <utility>

#include "core/ptr.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

class LocalizationData;

namespace platform {

// The store the game was started from (achievements and the other store services).
class StoreImplementation {
public:
    virtual ~StoreImplementation() = default;
    // Unlocks the achievement in the store for that user; playerId and controllerId are -1 for none.
    virtual void set_achievement(const String& name, int32_t playerId, int32_t controllerId) = 0;
};

// The inert store used when no store was detected.
class NoStore : public StoreImplementation {
public:
    void set_achievement(const String&, int32_t, int32_t) override {}
};

StoreImplementation& get_store();
void set_store(Ptr<StoreImplementation> store);  // null restores the inert store

// The culture name for a language code: with the number flag "es" and "de" give "fr"; then "br" gives "pt",
// "zh" gives "zh-hans", "zt" and "ztpc" give "zh-hant"; every other code (absent included) is unchanged.
String get_iso_code(const String& languageCode, bool numbers);

}  // namespace platform

// The installable operations. An empty function means the stand-in default.
struct NeighbourServices {
    // main::achievements_enabled: false while achievements may not be granted (default: true).
    std::function<bool()> achievementsEnabled;
    // online::get_local_controller_id_from_player_id: -1 for a player without a local controller (default:
    // -1 for everyone, as no player is known before the online layer exists).
    std::function<int32_t(int32_t playerId)> localControllerIdFromPlayerId;
    // The language code of the current settings (main::config currentLanguage; default: absent).
    std::function<String()> currentLanguage;
    // The game's localisation table, reached from the meta-game configuration (resolved strictly: it raises
    // when the configuration is not loaded; default: raises).
    std::function<Ptr<LocalizationData>()> currentLocalization;
    // The configuration's disableUnlocalizedTextMarker (default: false).
    std::function<bool()> unlocalizedTextMarkerDisabled;

    // The steps of one simulation tick (defaults: nothing).
    std::function<void()> receiveStateChanges;  // online::receive_state_changes
    std::function<void()> playfabUpdate;        // playfab::update
    std::function<void(bool inGameSession, int32_t sessionId)> updateBeforeGameState;  // main::
    std::function<void()> sendInputsAndUpdateGameState;  // online::send_inputs_and_..._update_game_state
    std::function<void()> updateAfterGameState;          // main::update_after_game_state
    // The online run state's isInGameSession and sessionId (default: not in a session, id 0).
    std::function<std::pair<bool, int32_t>()> sessionState;
    // asset_cache::update_on_main_thread: uploads pending textures (default: nothing).
    std::function<void()> uploadPendingTextures;
    // The framework host's set_MainWindowTitle (default: nothing).
    std::function<void(const String&)> setMainWindowTitle;
};
NeighbourServices& neighbour_services();

namespace main {
bool achievements_enabled();
// The settings' language code, absent when there are no settings or no language.
String get_current_language();
// The configuration's switch that shows a missing text as its bare key.
bool unlocalized_text_marker_disabled();
}  // namespace main

namespace online {
int32_t get_local_controller_id_from_player_id(int32_t playerId);
}  // namespace online

}  // namespace StoneFinchGames::CommonLib

#include "engine/neighbour_services.h"

namespace StoneFinchGames::CommonLib {

namespace {
Ptr<platform::StoreImplementation>& store_slot() {
    static Ptr<platform::StoreImplementation> store = make<platform::NoStore>();
    return store;
}
}  // namespace

NeighbourServices& neighbour_services() {
    static NeighbourServices services;
    return services;
}

namespace platform {

StoreImplementation& get_store() {
    return *store_slot();
}

void set_store(Ptr<StoreImplementation> store) {
    store_slot() = store ? std::move(store) : make<NoStore>();
}

String get_iso_code(const String& languageCode, bool numbers) {
    String code = languageCode;
    if (numbers && (code == "es" || code == "de")) code = "fr";
    if (code == "br") return "pt";
    if (code == "zh") return "zh-hans";
    if (code == "zt" || code == "ztpc") return "zh-hant";
    return code;
}

}  // namespace platform

namespace main {
bool achievements_enabled() {
    auto& f = neighbour_services().achievementsEnabled;
    return f ? f() : true;
}
String get_current_language() {
    auto& f = neighbour_services().currentLanguage;
    return f ? f() : String();
}
bool unlocalized_text_marker_disabled() {
    auto& f = neighbour_services().unlocalizedTextMarkerDisabled;
    return f ? f() : false;
}
}  // namespace main

namespace online {
int32_t get_local_controller_id_from_player_id(int32_t playerId) {
    auto& f = neighbour_services().localControllerIdFromPlayerId;
    return f ? f(playerId) : -1;
}
}  // namespace online

}  // namespace StoneFinchGames::CommonLib

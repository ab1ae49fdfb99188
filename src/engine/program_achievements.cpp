#include "engine/program_achievements.h"

#include <string>

#include "core/log.h"
#include "engine/neighbour_services.h"

namespace StoneFinchGames::CommonLib::program {

namespace {
std::set<String> g_achievementIdSet;
}

bool check_achievement(const String& name, int32_t playerId) {
    if (!main::achievements_enabled() || String::IsNullOrWhiteSpace(name)) return false;
    const String key = playerId >= 0 ? name + String(std::to_string(playerId)) : name;
    return g_achievementIdSet.insert(key).second;
}

void set_achievement_savegame(const String& name) {
    if (!check_achievement(name, -1)) return;
    utils::log_write_line("Achievement", name + " as SaveGame achievement", LogImportanceEnum::info);
    platform::get_store().set_achievement(name, -1, -1);
}

void set_achievement_everyone(const String& name) {
    if (!check_achievement(name, -1)) return;
    for (int32_t p = 0; p < 4; ++p) internal_set_achievement_for_player(name, p);
}

void set_achievement_for_player(const String& name, int32_t playerId) {
    if (check_achievement(name, playerId)) internal_set_achievement_for_player(name, playerId);
}

void internal_set_achievement_for_player(const String& name, int32_t playerId) {
    const int32_t c = online::get_local_controller_id_from_player_id(playerId);
    if (c < 0) return;
    utils::log_write_line(
        "Achievement",
        name + " playerId:" + String(std::to_string(playerId)) + " controllerId:" + String(std::to_string(c)),
        LogImportanceEnum::info);
    platform::get_store().set_achievement(name, playerId, c);
}

std::set<String> get_achievement_id_set() {
    return g_achievementIdSet;
}
void clear_achievement_id_set() {
    g_achievementIdSet.clear();
}

}  // namespace StoneFinchGames::CommonLib::program

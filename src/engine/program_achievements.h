#pragma once
// Achievement dispatch of `program`: the single gate between game code that unlocks achievements by name and
// the store. Calls are dropped while achievements are disabled; each key (the name, or the name followed by
// the player id) is sent at most once per run; only players with a local controller are sent to.
// Main thread only.
#include <cstdint>
#include <set>

#include "core/str.h"

namespace StoneFinchGames::CommonLib::program {

// True when the call may go on, and records its key; false while disabled, for a blank name, or for a key
// already sent in this run.
bool check_achievement(const String& name, int32_t playerId);
// An achievement not bound to a player.
void set_achievement_savegame(const String& name);
// The achievement for each local player, in player order.
void set_achievement_everyone(const String& name);
void set_achievement_for_player(const String& name, int32_t playerId);
// The send for one player, without the gate.
void internal_set_achievement_for_player(const String& name, int32_t playerId);

// The keys sent in this run; a debug screen may empty them so that achievements are sent again.
std::set<String> get_achievement_id_set();
void clear_achievement_id_set();

}  // namespace StoneFinchGames::CommonLib::program

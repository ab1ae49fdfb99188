#pragma once
// `Wwise`: the engine's side of the sound-engine boundary. One wrapper per native entry point, plus what the
// game relies on: bank names in a canonical spelling with the set of loaded banks, blank names ignored, the
// state of each state group cached so that repeating a state costs nothing, and the last value of each global
// game parameter recorded.
//
// Bank loads and unloads may come from the asset cache's loading thread; every other call comes from the
// main thread. The three collections are guarded so that bank loads from two threads are safe too.
#include <cstdint>
#include <map>
#include <set>

#include "core/str.h"
#include "engine/sound/wwise_types.h"

namespace StoneFinchGames::CommonLib::Wwise {

// The marker type of sound-bank assets: loading such an asset loads the bank named by its path.
struct SoundBankDummyAsset {};

// The canonical spelling of a bank name: the first character raised to upper case when it is a-z, the rest
// unchanged. An empty name raises IndexOutOfRangeException.
String get_canonical_bank_name(const String& name);

void init(const String& folderPath);
void destroy();
void update();

// Loads a bank once (no reference count); a failure is logged under "Wwise" and a later call tries again.
void load_bank(const String& name);
// Unloads a bank whether or not it is in the loaded set; a failure is logged under "Wwise".
void unload_bank(const String& name);

void register_gameobject(uint64_t id, const String& name);
// Nothing when the group name is blank.
void set_switch(const String& switchGroup, const String& switchName, uint64_t id);
// Nothing when the group name is blank or the group already has this state.
void set_state(const String& stateGroup, const String& state);
// Nothing when the event name is blank; the playing id is dropped.
void post_event(const String& eventName, uint64_t id);
void post_trigger(const String& triggerName);
void post_trigger(const String& triggerName, uint64_t id);
void set_listener_position(const AkVector& position);
void set_gameobject_position(uint64_t id, const AkVector& position);
// A global game parameter: recorded in the parameter map, then sent. Nothing when the name is blank.
void wwise_set_rtpc_value(const String& parameterName, float value);
// A game parameter on one game object. Nothing when the name is blank.
void set_rtpc_value(const String& parameterName, float value, uint64_t id);
bool get_music_event(MusicEvent& musicEvent);
bool is_game_object_active(uint64_t id);
void unregister_inactive_game_objects();
void set_auxiliary_send(uint64_t id, int32_t count, uint32_t bus0, float level0, uint32_t bus1, float level1,
                        uint32_t bus2, float level2, uint32_t bus3, float level3);
// Sent as it is, without a blank check.
void stop_event(const String& eventName, uint64_t id, int32_t value);
void stop_all(uint64_t id);
void set_current_language(const String& language);

// Inspection of the wrapper's state (copies).
std::map<String, String> get_state_name_by_group_name();
std::map<String, float> get_rtpc_by_id();
std::set<String> get_loaded_bank_name_set();
bool is_bank_loaded(const String& canonicalName);

// Empties the three collections. The game never does this (they live for the whole run); tests do.
void clear_state_for_tests();

}  // namespace StoneFinchGames::CommonLib::Wwise

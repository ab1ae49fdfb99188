#pragma once
// The sound-engine entry points of the native module. This machine has no sound engine, so the module here
// is a silent stand-in: it answers every entry point the way the engine relies on, remembers what it was
// asked (banks, states, switches, parameters, posted events and triggers, positions, game objects) and lets
// tests read that back and script the answers (a failing bank, a waiting music event, an inactive object).
//
// Text arguments are zero-terminated UTF-16, except the name of a registered game object, which is 8-bit text
// in the system's code page (UTF-8 here). All entry points may be called from any thread.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/sound/wwise_types.h"

namespace StoneFinchGames::CommonLib::StoneFinchNative {

constexpr const char* nativeLibName = "StoneFinchNative";

Wwise::ResultEnum native_wwise_init(const char16_t* folderPath);
void native_wwise_destroy();
void native_wwise_update();
Wwise::ResultEnum native_wwise_loadbank(const char16_t* bankName);
Wwise::ResultEnum native_wwise_unloadbank(const char16_t* bankName);
void native_wwise_register_gameobject_with_id(uint64_t id);
void native_wwise_register_gameobject_with_id_and_name(uint64_t id, const char* name);
void native_wwise_set_switch(const char16_t* switchGroup, const char16_t* switchName, uint64_t id);
void native_wwise_set_state(const char16_t* stateGroup, const char16_t* state);
int32_t native_wwise_post_event(const char16_t* eventName);
int32_t native_wwise_post_event_with_id(const char16_t* eventName, uint64_t id);
bool native_wwise_post_trigger(const char16_t* triggerName);
bool native_wwise_post_trigger_with_id(const char16_t* triggerName, uint64_t id);
bool native_wwise_set_listener_position(Wwise::AkVector position);
bool native_wwise_set_gameobject_position(uint64_t id, Wwise::AkVector position);
bool native_wwise_set_rtpc_value(const char16_t* parameterName, float value);
bool native_wwise_set_rtpc_value_with_id(const char16_t* parameterName, float value, uint64_t id);
bool native_wwise_get_music_event(Wwise::MusicEvent* musicEvent);
int32_t native_wwise_get_total_memory();
bool native_wwise_is_game_object_active(uint64_t id);
void native_wwise_unregister_inactive_game_objects();
void native_wwise_set_auxiliary_send(uint64_t id, int32_t count, uint32_t bus0, float level0, uint32_t bus1,
                                     float level1, uint32_t bus2, float level2, uint32_t bus3, float level3);
int32_t native_wwise_stop_event(const char16_t* eventName, uint64_t id, int32_t value);
void native_wwise_stop_all(uint64_t id);
int32_t native_wwise_set_current_language(const char16_t* languageName);

// What the stand-in has been asked, for inspection. Texts are UTF-8.
struct WwiseStandInState {
    struct PostedEvent {
        std::string name;
        uint64_t id = 0;
        bool hasId = false;
        int32_t playingId = 0;
    };
    struct PostedTrigger {
        std::string name;
        uint64_t id = 0;
        bool hasId = false;
    };
    struct StoppedEvent {
        std::string name;
        uint64_t id = 0;
        int32_t value = 0;
    };
    struct AuxSend {
        uint32_t bus = 0;
        float level = 0.0f;
        bool operator==(const AuxSend&) const = default;
    };

    // The entry point calls in order, as "entry_point(arg, arg, ...)" without the native_wwise_ prefix. The
    // game calls the engine every frame, so the log (like the lists of posted and stopped events below) keeps
    // only the latest calls: at least `keptCalls`, never more than twice that.
    static constexpr size_t keptCalls = 4096;
    std::vector<std::string> calls;
    std::map<std::string, int32_t> callCounts;  // every call since the reset, by entry point
    bool initialized = false;
    std::string initFolder;
    int32_t updateCount = 0;
    std::vector<std::string> loadedBanks;             // in load order
    std::map<std::string, std::string> stateByGroup;  // global states
    std::map<std::pair<uint64_t, std::string>, std::string> switchByObjectAndGroup;
    std::map<std::string, float> globalParameters;
    std::map<std::pair<uint64_t, std::string>, float> objectParameters;
    std::vector<PostedEvent> postedEvents;
    std::vector<PostedTrigger> postedTriggers;
    std::vector<StoppedEvent> stoppedEvents;
    std::vector<uint64_t> stopAllIds;
    bool listenerSet = false;
    Wwise::AkVector listenerPosition;
    std::map<uint64_t, Wwise::AkVector> objectPositions;
    std::map<uint64_t, std::string> registeredObjects;        // id -> name ("" without a name)
    std::map<uint64_t, std::vector<AuxSend>> auxiliarySends;  // the valid pairs only
    std::string language;

    // The number of recorded calls of one entry point (name without the native_wwise_ prefix).
    int32_t count_calls(const std::string& entryPoint) const;
};

// A copy of the stand-in's record.
WwiseStandInState wwise_stand_in_state();
// Forgets everything (a fresh, uninitialised engine) and every scripted answer.
void wwise_stand_in_reset();
// Scripts the answer of loadbank / unloadbank for one bank name (UTF-8); Success restores normal behaviour.
void wwise_stand_in_set_load_result(const std::string& bankName, Wwise::ResultEnum result);
void wwise_stand_in_set_unload_result(const std::string& bankName, Wwise::ResultEnum result);
// Queues a music synchronisation event for get_music_event to hand out.
void wwise_stand_in_queue_music_event(const Wwise::MusicEvent& musicEvent);
// Marks a registered game object active or inactive (registration makes it active).
void wwise_stand_in_set_object_active(uint64_t id, bool active);

}  // namespace StoneFinchGames::CommonLib::StoneFinchNative

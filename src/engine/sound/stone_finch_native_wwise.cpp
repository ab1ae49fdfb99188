#include "engine/sound/stone_finch_native_wwise.h"

#include <algorithm>
#include <deque>
#include <mutex>

#include <fmt/format.h>

namespace StoneFinchGames::CommonLib::StoneFinchNative {

namespace {

struct StandIn {
    WwiseStandInState state;
    std::map<std::string, Wwise::ResultEnum> loadResults;
    std::map<std::string, Wwise::ResultEnum> unloadResults;
    std::deque<Wwise::MusicEvent> musicEvents;
    std::set<uint64_t> inactiveObjects;
    int32_t nextPlayingId = 1;
};

std::mutex g_mutex;
StandIn g_standIn;

std::string text(const char16_t* s) {
    return s ? utf16_to_utf8(std::u16string_view(s)) : std::string();
}
std::string quoted(const char16_t* s) {
    return s ? "\"" + text(s) + "\"" : std::string("null");
}
std::string vec(const Wwise::AkVector& v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}

// Appends to a kept list; a full list drops its older half.
template <class T>
void push_bounded(std::vector<T>& list, T value) {
    if (list.size() >= 2 * WwiseStandInState::keptCalls)
        list.erase(list.begin(), list.end() - static_cast<std::ptrdiff_t>(WwiseStandInState::keptCalls));
    list.push_back(std::move(value));
}

void record(const std::string& call) {
    ++g_standIn.state.callCounts[call.substr(0, call.find('('))];
    push_bounded(g_standIn.state.calls, call);
}

}  // namespace

int32_t WwiseStandInState::count_calls(const std::string& entryPoint) const {
    const auto it = callCounts.find(entryPoint);
    return it == callCounts.end() ? 0 : it->second;
}

Wwise::ResultEnum native_wwise_init(const char16_t* folderPath) {
    std::lock_guard lock(g_mutex);
    record("init(" + quoted(folderPath) + ")");
    if (g_standIn.state.initialized) return Wwise::ResultEnum::AlreadyInitialized;
    g_standIn.state.initialized = true;
    g_standIn.state.initFolder = text(folderPath);
    return Wwise::ResultEnum::Success;
}

void native_wwise_destroy() {
    std::lock_guard lock(g_mutex);
    record("destroy()");
    g_standIn.state.initialized = false;
}

void native_wwise_update() {
    std::lock_guard lock(g_mutex);
    record("update()");
    g_standIn.state.updateCount += 1;
}

Wwise::ResultEnum native_wwise_loadbank(const char16_t* bankName) {
    std::lock_guard lock(g_mutex);
    const std::string name = text(bankName);
    record("loadbank(" + quoted(bankName) + ")");
    auto scripted = g_standIn.loadResults.find(name);
    if (scripted != g_standIn.loadResults.end()) return scripted->second;
    auto& banks = g_standIn.state.loadedBanks;
    if (std::find(banks.begin(), banks.end(), name) == banks.end()) banks.push_back(name);
    return Wwise::ResultEnum::Success;
}

Wwise::ResultEnum native_wwise_unloadbank(const char16_t* bankName) {
    std::lock_guard lock(g_mutex);
    const std::string name = text(bankName);
    record("unloadbank(" + quoted(bankName) + ")");
    auto scripted = g_standIn.unloadResults.find(name);
    if (scripted != g_standIn.unloadResults.end()) return scripted->second;
    auto& banks = g_standIn.state.loadedBanks;
    auto it = std::find(banks.begin(), banks.end(), name);
    if (it == banks.end()) return Wwise::ResultEnum::UnknownBankID;
    banks.erase(it);
    return Wwise::ResultEnum::Success;
}

void native_wwise_register_gameobject_with_id(uint64_t id) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("register_gameobject_with_id({})", id));
    g_standIn.state.registeredObjects[id] = std::string();
    g_standIn.inactiveObjects.erase(id);
}

void native_wwise_register_gameobject_with_id_and_name(uint64_t id, const char* name) {
    std::lock_guard lock(g_mutex);
    const std::string n = name ? name : "";
    record(fmt::format("register_gameobject_with_id_and_name({}, \"{}\")", id, n));
    g_standIn.state.registeredObjects[id] = n;
    g_standIn.inactiveObjects.erase(id);
}

void native_wwise_set_switch(const char16_t* switchGroup, const char16_t* switchName, uint64_t id) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("set_switch({}, {}, {})", quoted(switchGroup), quoted(switchName), id));
    g_standIn.state.switchByObjectAndGroup[{id, text(switchGroup)}] = text(switchName);
}

void native_wwise_set_state(const char16_t* stateGroup, const char16_t* state) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("set_state({}, {})", quoted(stateGroup), quoted(state)));
    g_standIn.state.stateByGroup[text(stateGroup)] = text(state);
}

int32_t native_wwise_post_event(const char16_t* eventName) {
    std::lock_guard lock(g_mutex);
    record("post_event(" + quoted(eventName) + ")");
    const int32_t playingId = g_standIn.nextPlayingId++;
    push_bounded(g_standIn.state.postedEvents,
                 WwiseStandInState::PostedEvent{text(eventName), 0, false, playingId});
    return playingId;
}

int32_t native_wwise_post_event_with_id(const char16_t* eventName, uint64_t id) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("post_event_with_id({}, {})", quoted(eventName), id));
    const int32_t playingId = g_standIn.nextPlayingId++;
    push_bounded(g_standIn.state.postedEvents,
                 WwiseStandInState::PostedEvent{text(eventName), id, true, playingId});
    return playingId;
}

bool native_wwise_post_trigger(const char16_t* triggerName) {
    std::lock_guard lock(g_mutex);
    record("post_trigger(" + quoted(triggerName) + ")");
    push_bounded(g_standIn.state.postedTriggers,
                 WwiseStandInState::PostedTrigger{text(triggerName), 0, false});
    return true;
}

bool native_wwise_post_trigger_with_id(const char16_t* triggerName, uint64_t id) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("post_trigger_with_id({}, {})", quoted(triggerName), id));
    push_bounded(g_standIn.state.postedTriggers,
                 WwiseStandInState::PostedTrigger{text(triggerName), id, true});
    return true;
}

bool native_wwise_set_listener_position(Wwise::AkVector position) {
    std::lock_guard lock(g_mutex);
    record("set_listener_position(" + vec(position) + ")");
    g_standIn.state.listenerSet = true;
    g_standIn.state.listenerPosition = position;
    return true;
}

bool native_wwise_set_gameobject_position(uint64_t id, Wwise::AkVector position) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("set_gameobject_position({}, {})", id, vec(position)));
    g_standIn.state.objectPositions[id] = position;
    return true;
}

bool native_wwise_set_rtpc_value(const char16_t* parameterName, float value) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("set_rtpc_value({}, {})", quoted(parameterName), value));
    g_standIn.state.globalParameters[text(parameterName)] = value;
    return true;
}

bool native_wwise_set_rtpc_value_with_id(const char16_t* parameterName, float value, uint64_t id) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("set_rtpc_value_with_id({}, {}, {})", quoted(parameterName), value, id));
    g_standIn.state.objectParameters[{id, text(parameterName)}] = value;
    return true;
}

bool native_wwise_get_music_event(Wwise::MusicEvent* musicEvent) {
    std::lock_guard lock(g_mutex);
    record("get_music_event()");
    if (g_standIn.musicEvents.empty() || !musicEvent) return false;
    *musicEvent = g_standIn.musicEvents.front();
    g_standIn.musicEvents.pop_front();
    return true;
}

int32_t native_wwise_get_total_memory() {
    std::lock_guard lock(g_mutex);
    record("get_total_memory()");
    return 0;  // a silent engine holds no sound data
}

bool native_wwise_is_game_object_active(uint64_t id) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("is_game_object_active({})", id));
    return g_standIn.state.registeredObjects.count(id) != 0 && g_standIn.inactiveObjects.count(id) == 0;
}

void native_wwise_unregister_inactive_game_objects() {
    std::lock_guard lock(g_mutex);
    record("unregister_inactive_game_objects()");
    for (uint64_t id : g_standIn.inactiveObjects) {
        g_standIn.state.registeredObjects.erase(id);
        g_standIn.state.objectPositions.erase(id);
    }
    g_standIn.inactiveObjects.clear();
}

void native_wwise_set_auxiliary_send(uint64_t id, int32_t count, uint32_t bus0, float level0, uint32_t bus1,
                                     float level1, uint32_t bus2, float level2, uint32_t bus3, float level3) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("set_auxiliary_send({}, {}, {}, {}, {}, {}, {}, {}, {}, {})", id, count, bus0, level0,
                       bus1, level1, bus2, level2, bus3, level3));
    const WwiseStandInState::AuxSend all[4] = {
        {bus0, level0}, {bus1, level1}, {bus2, level2}, {bus3, level3}};
    const int32_t valid = std::clamp(count, 0, 4);
    g_standIn.state.auxiliarySends[id].assign(all, all + valid);
}

int32_t native_wwise_stop_event(const char16_t* eventName, uint64_t id, int32_t value) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("stop_event({}, {}, {})", quoted(eventName), id, value));
    push_bounded(g_standIn.state.stoppedEvents, WwiseStandInState::StoppedEvent{text(eventName), id, value});
    return 1;
}

void native_wwise_stop_all(uint64_t id) {
    std::lock_guard lock(g_mutex);
    record(fmt::format("stop_all({})", id));
    push_bounded(g_standIn.state.stopAllIds, id);
}

int32_t native_wwise_set_current_language(const char16_t* languageName) {
    std::lock_guard lock(g_mutex);
    record("set_current_language(" + quoted(languageName) + ")");
    g_standIn.state.language = text(languageName);
    return 1;
}

WwiseStandInState wwise_stand_in_state() {
    std::lock_guard lock(g_mutex);
    return g_standIn.state;
}

void wwise_stand_in_reset() {
    std::lock_guard lock(g_mutex);
    g_standIn = StandIn();
}

void wwise_stand_in_set_load_result(const std::string& bankName, Wwise::ResultEnum result) {
    std::lock_guard lock(g_mutex);
    if (result == Wwise::ResultEnum::Success)
        g_standIn.loadResults.erase(bankName);
    else
        g_standIn.loadResults[bankName] = result;
}

void wwise_stand_in_set_unload_result(const std::string& bankName, Wwise::ResultEnum result) {
    std::lock_guard lock(g_mutex);
    if (result == Wwise::ResultEnum::Success)
        g_standIn.unloadResults.erase(bankName);
    else
        g_standIn.unloadResults[bankName] = result;
}

void wwise_stand_in_queue_music_event(const Wwise::MusicEvent& musicEvent) {
    std::lock_guard lock(g_mutex);
    g_standIn.musicEvents.push_back(musicEvent);
}

void wwise_stand_in_set_object_active(uint64_t id, bool active) {
    std::lock_guard lock(g_mutex);
    if (active)
        g_standIn.inactiveObjects.erase(id);
    else
        g_standIn.inactiveObjects.insert(id);
}

}  // namespace StoneFinchGames::CommonLib::StoneFinchNative

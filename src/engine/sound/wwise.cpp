#include "engine/sound/wwise.h"

#include <mutex>
#include <string>

#include "core/exceptions.h"
#include "core/log.h"
#include "engine/sound/stone_finch_native_wwise.h"

namespace StoneFinchGames::CommonLib::Wwise {

namespace native = StoneFinchNative;

namespace {

std::mutex g_mutex;
std::map<String, String> g_stateNameByGroupName;
std::map<String, float> g_rtpcById;
std::set<String> g_loadedBankNameSet;

// A text argument for the native side: zero-terminated UTF-16, or a null pointer for an absent text.
class Wide {
public:
    explicit Wide(const String& s) : absent_(s.IsNull()), text_(s.to_utf16()) {}
    operator const char16_t*() const { return absent_ ? nullptr : text_.c_str(); }

private:
    bool absent_;
    std::u16string text_;
};

}  // namespace

String result_name(ResultEnum result) {
    const std::string_view name = enum_info<ResultEnum>().name_of(static_cast<int32_t>(result));
    if (name.empty()) return String(std::to_string(static_cast<int32_t>(result)));
    return String(name);
}

String get_canonical_bank_name(const String& name) {
    if (name.IsNull()) throw_null_reference();
    if (name.IsEmpty()) throw_index_out_of_range();
    std::string s = name.str();
    if (s[0] >= 'a' && s[0] <= 'z') s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return String(std::move(s));
}

void init(const String& folderPath) {
    native::native_wwise_init(Wide(folderPath));
}
void destroy() {
    native::native_wwise_destroy();
}
void update() {
    native::native_wwise_update();
}

void load_bank(const String& name) {
    const String n = get_canonical_bank_name(name);
    // The lock is held across the native call so that two threads loading the same bank load it once.
    std::lock_guard lock(g_mutex);
    if (g_loadedBankNameSet.count(n)) return;
    const ResultEnum r = native::native_wwise_loadbank(Wide(n));
    if (r == ResultEnum::Success) {
        g_loadedBankNameSet.insert(n);
        return;
    }
    utils::log_write_line("Wwise", "Failed loading sound bank: " + n + ", " + result_name(r) + ".",
                          LogImportanceEnum::error);
}

void unload_bank(const String& name) {
    const String n = get_canonical_bank_name(name);
    std::lock_guard lock(g_mutex);
    const ResultEnum r = native::native_wwise_unloadbank(Wide(n));
    if (r == ResultEnum::Success) {
        g_loadedBankNameSet.erase(n);
        return;
    }
    utils::log_write_line("Wwise", "Failed unloading sound bank: " + n + ", " + result_name(r),
                          LogImportanceEnum::error);
}

void register_gameobject(uint64_t id, const String& name) {
    // The native side takes this name as 8-bit text in the system's code page, which is UTF-8 here.
    native::native_wwise_register_gameobject_with_id_and_name(id, name.IsNull() ? nullptr : name.c_str());
}

void set_switch(const String& switchGroup, const String& switchName, uint64_t id) {
    if (String::IsNullOrWhiteSpace(switchGroup)) return;
    native::native_wwise_set_switch(Wide(switchGroup), Wide(switchName), id);
}

void set_state(const String& stateGroup, const String& state) {
    if (String::IsNullOrWhiteSpace(stateGroup)) return;
    {
        std::lock_guard lock(g_mutex);
        auto it = g_stateNameByGroupName.find(stateGroup);
        if (it != g_stateNameByGroupName.end() && it->second == state) return;
        g_stateNameByGroupName[stateGroup] = state;
    }
    native::native_wwise_set_state(Wide(stateGroup), Wide(state));
}

void post_event(const String& eventName, uint64_t id) {
    if (String::IsNullOrWhiteSpace(eventName)) return;
    native::native_wwise_post_event_with_id(Wide(eventName), id);
}

void post_trigger(const String& triggerName) {
    if (String::IsNullOrWhiteSpace(triggerName)) return;
    native::native_wwise_post_trigger(Wide(triggerName));
}

void post_trigger(const String& triggerName, uint64_t id) {
    if (String::IsNullOrWhiteSpace(triggerName)) return;
    native::native_wwise_post_trigger_with_id(Wide(triggerName), id);
}

void set_listener_position(const AkVector& position) {
    native::native_wwise_set_listener_position(position);
}

void set_gameobject_position(uint64_t id, const AkVector& position) {
    native::native_wwise_set_gameobject_position(id, position);
}

void wwise_set_rtpc_value(const String& parameterName, float value) {
    if (String::IsNullOrWhiteSpace(parameterName)) return;
    {
        std::lock_guard lock(g_mutex);
        g_rtpcById[parameterName] = value;
    }
    native::native_wwise_set_rtpc_value(Wide(parameterName), value);
}

void set_rtpc_value(const String& parameterName, float value, uint64_t id) {
    if (String::IsNullOrWhiteSpace(parameterName)) return;
    native::native_wwise_set_rtpc_value_with_id(Wide(parameterName), value, id);
}

bool get_music_event(MusicEvent& musicEvent) {
    return native::native_wwise_get_music_event(&musicEvent);
}

bool is_game_object_active(uint64_t id) {
    return native::native_wwise_is_game_object_active(id);
}

void unregister_inactive_game_objects() {
    native::native_wwise_unregister_inactive_game_objects();
}

void set_auxiliary_send(uint64_t id, int32_t count, uint32_t bus0, float level0, uint32_t bus1, float level1,
                        uint32_t bus2, float level2, uint32_t bus3, float level3) {
    native::native_wwise_set_auxiliary_send(id, count, bus0, level0, bus1, level1, bus2, level2, bus3,
                                            level3);
}

void stop_event(const String& eventName, uint64_t id, int32_t value) {
    native::native_wwise_stop_event(Wide(eventName), id, value);
}

void stop_all(uint64_t id) {
    native::native_wwise_stop_all(id);
}

void set_current_language(const String& language) {
    native::native_wwise_set_current_language(Wide(language));
}

std::map<String, String> get_state_name_by_group_name() {
    std::lock_guard lock(g_mutex);
    return g_stateNameByGroupName;
}

std::map<String, float> get_rtpc_by_id() {
    std::lock_guard lock(g_mutex);
    return g_rtpcById;
}

std::set<String> get_loaded_bank_name_set() {
    std::lock_guard lock(g_mutex);
    return g_loadedBankNameSet;
}

bool is_bank_loaded(const String& canonicalName) {
    std::lock_guard lock(g_mutex);
    return g_loadedBankNameSet.count(canonicalName) != 0;
}

void clear_state_for_tests() {
    std::lock_guard lock(g_mutex);
    g_stateNameByGroupName.clear();
    g_rtpcById.clear();
    g_loadedBankNameSet.clear();
}

}  // namespace StoneFinchGames::CommonLib::Wwise

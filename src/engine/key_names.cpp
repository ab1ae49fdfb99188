#include "engine/key_names.h"

#include <SDL.h>

#include <map>
#include <mutex>

#include "core/enum_text.h"
#include "engine/localization.h"

namespace StoneFinchGames::CommonLib::utils {

namespace {

std::mutex g_mutex;
std::map<int32_t, String> g_keyboard_key_name_by_key;  // the localisation key built for each key

String localisation_key(KeyboardKeyEnum key, const String& platform) {
    if (key == KeyboardKeyEnum::LeftWindows || key == KeyboardKeyEnum::RightWindows) {
        bool left = key == KeyboardKeyEnum::LeftWindows;
        if (platform == "Mac OS X") return left ? "KEYS_LEFTCOMMAND" : "KEYS_RIGHTCOMMAND";
        if (platform != "Windows") return left ? "KEYS_LEFTSUPER" : "KEYS_RIGHTSUPER";
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    auto it = g_keyboard_key_name_by_key.find(static_cast<int32_t>(key));
    if (it != g_keyboard_key_name_by_key.end()) return it->second;
    String built = get_keyboard_key_display_key(key);
    g_keyboard_key_name_by_key.emplace(static_cast<int32_t>(key), built);
    return built;
}

}  // namespace

String get_platform_name() {
    return String(SDL_GetPlatform());
}

String get_keyboard_key_name(KeyboardKeyEnum key) {
    return get_keyboard_key_name(key, get_platform_name());
}

String get_keyboard_key_name(KeyboardKeyEnum key, const String& platform) {
    if (is_mouse_button_key(key)) return get_keyboard_key_display_key(key);  // "M1".."M5", never translated
    String loc_key = localisation_key(key, platform);
    String text;
    if (try_localize(loc_key, text)) return text;
    return get_keyboard_key_upper_name(key);
}

}  // namespace StoneFinchGames::CommonLib::utils

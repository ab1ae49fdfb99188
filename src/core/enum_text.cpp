#include "core/enum_text.h"

#include <string>

namespace StoneFinchGames::CommonLib {

int32_t get_text_flags(TextAlignEnum align, TextVAlignEnum v_align, bool wrap, bool mirrored) {
    if (mirrored) {
        if (align == TextAlignEnum::left)
            align = TextAlignEnum::right;
        else if (align == TextAlignEnum::right)
            align = TextAlignEnum::left;
    }
    int32_t flags = static_cast<int32_t>(align) | static_cast<int32_t>(v_align);
    if (wrap) flags |= static_cast<int32_t>(TextFlagEnum::wrap);
    return flags;
}

String get_enum_upper_name(const EnumInfo& info, int32_t value) {
    std::string_view name = info.name_of(value);
    if (name.empty()) return String(std::to_string(value));
    return String(name).ToUpperInvariant();
}

String get_enum_option_label(const EnumInfo& info, int32_t value) {
    // The simple name follows the last "." or "+" of the full name.
    std::string_view full = info.full_name;
    size_t cut = full.find_last_of(".+");
    std::string_view simple = cut == std::string_view::npos ? full : full.substr(cut + 1);
    return String(simple).ToUpperInvariant() + "_" + get_enum_upper_name(info, value);
}

namespace utils {

bool is_mouse_button_key(KeyboardKeyEnum key) {
    auto v = static_cast<int32_t>(key);
    return v >= static_cast<int32_t>(KeyboardKeyEnum::MouseLeftButton) &&
           v <= static_cast<int32_t>(KeyboardKeyEnum::MouseXButton2);
}

String get_keyboard_key_display_key(KeyboardKeyEnum key) {
    if (is_mouse_button_key(key)) {
        int32_t n = static_cast<int32_t>(key) - static_cast<int32_t>(KeyboardKeyEnum::MouseLeftButton) + 1;
        return String("M" + std::to_string(n));
    }
    return "KEYS_" + get_keyboard_key_upper_name(key);
}

String get_keyboard_key_upper_name(KeyboardKeyEnum key) {
    return get_enum_upper_name(enum_info<KeyboardKeyEnum>(), static_cast<int32_t>(key));
}

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib

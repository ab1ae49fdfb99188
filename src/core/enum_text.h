#pragma once
// Texts and flags derived from enumeration members: the localisation keys of keyboard keys, the labels
// of settings options and the flags that a GUI text node hands to the text renderer.
#include <cstdint>

#include "core/common_enums.h"
#include "core/enum_info.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

// The flags of the text renderer. The alignment members carry the values of TextAlignEnum and
// TextVAlignEnum, so an alignment pair combines into flags by bitwise OR.
enum class TextFlagEnum : int32_t {
    none = 0,
    left = 0,
    center = 2,
    right = 4,
    justify = 8,
    top = 0,
    middle = 16,
    bottom = 32,
    wrap = 64,
    count = 65
};

// The flags of a text node: its two alignments ORed together, plus `wrap` (64) when the node wraps.
// A node drawn with a negative horizontal scale is mirrored: `left` and `right` swap, `center` and
// `justify` stay. right | bottom | wrap gives 100; mirrored, 96.
int32_t get_text_flags(TextAlignEnum align, TextVAlignEnum v_align, bool wrap, bool mirrored = false);

// The label of one option of an enumeration on the options screens: the enumeration's simple name in
// upper case, "_", and the member's name in upper case ("HUDDETAILSENUM_LIGHT"). A value that has no
// name is written in decimal.
String get_enum_option_label(const EnumInfo& info, int32_t value);
template <DescribedEnum E>
String get_enum_option_label(E value) {
    return get_enum_option_label(enum_info<E>(), static_cast<int32_t>(value));
}

// The member's name in upper case (the decimal number for a value without a name); for a shared value,
// the first name declared.
String get_enum_upper_name(const EnumInfo& info, int32_t value);

namespace utils {

// What shows a keyboard key: the mouse buttons 245 to 249 are the fixed texts "M1" to "M5"; any other
// key is the localisation key "KEYS_" followed by its member name in upper case ("KEYS_LEFTSHIFT"), or by
// its number when the value has no name. The localised lookup and its fallback (the upper-case name,
// get_keyboard_key_upper_name) belong to the localisation layer.
String get_keyboard_key_display_key(KeyboardKeyEnum key);
// Whether the key is one of the five mouse buttons, shown by a fixed text rather than a translation.
bool is_mouse_button_key(KeyboardKeyEnum key);
// The member's name in upper case ("LEFTSHIFT"): what a key without a translation shows.
String get_keyboard_key_upper_name(KeyboardKeyEnum key);

}  // namespace utils
}  // namespace StoneFinchGames::CommonLib

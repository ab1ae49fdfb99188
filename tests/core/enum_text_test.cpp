#include <gtest/gtest.h>

#include "core/enum_text.h"

using namespace StoneFinchGames::CommonLib;

TEST(KeyboardKeyDisplay, MouseButtonsShowFixedTextsOtherKeysTheirLocalisationKey) {
    struct Case {
        KeyboardKeyEnum key;
        const char* text;
    };
    const Case cases[] = {
        {KeyboardKeyEnum::MouseLeftButton, "M1"},
        {KeyboardKeyEnum::MouseRightButton, "M2"},
        {KeyboardKeyEnum::Attn, "M2"},
        {KeyboardKeyEnum::MouseMiddleButton, "M3"},
        {KeyboardKeyEnum::Exsel, "M4"},
        {KeyboardKeyEnum::MouseXButton2, "M5"},
        {KeyboardKeyEnum::OemEnlW, "KEYS_OEMENLW"},
        {KeyboardKeyEnum::Play, "KEYS_PLAY"},
        {KeyboardKeyEnum::Escape, "KEYS_ESCAPE"},
        {KeyboardKeyEnum::LeftShift, "KEYS_LEFTSHIFT"},
        {KeyboardKeyEnum::OemPlus, "KEYS_OEMPLUS"},
        {KeyboardKeyEnum::D1, "KEYS_D1"},
        {KeyboardKeyEnum::None, "KEYS_NONE"},
    };
    for (const auto& c : cases) EXPECT_EQ(utils::get_keyboard_key_display_key(c.key), c.text) << c.text;
    // A value that names no key is shown by its number.
    EXPECT_EQ(utils::get_keyboard_key_display_key(static_cast<KeyboardKeyEnum>(3)), "KEYS_3");
    EXPECT_EQ(utils::get_keyboard_key_upper_name(KeyboardKeyEnum::LeftShift), "LEFTSHIFT");
}

TEST(EnumOptionLabel, IsUpperSimpleNameThenUpperMemberName) {
    EXPECT_EQ(get_enum_option_label(GamePadDisplayTypeEnum::Playstation4),
              "GAMEPADDISPLAYTYPEENUM_PLAYSTATION4");
    EXPECT_EQ(get_enum_option_label(SpritePixelStyleEnum::imperfectPixelArt),
              "SPRITEPIXELSTYLEENUM_IMPERFECTPIXELART");
    EXPECT_EQ(get_enum_option_label(static_cast<SpritePixelStyleEnum>(7)), "SPRITEPIXELSTYLEENUM_7");
}

TEST(TextFlags, CombineAlignmentsAndWrap) {
    struct Case {
        TextAlignEnum align;
        TextVAlignEnum v_align;
        bool wrap;
        bool mirrored;
        int32_t flags;
    };
    const Case cases[] = {
        {TextAlignEnum::right, TextVAlignEnum::bottom, true, false, 100},
        {TextAlignEnum::right, TextVAlignEnum::bottom, true, true, 96},
        {TextAlignEnum::left, TextVAlignEnum::top, false, false, 0},
        {TextAlignEnum::left, TextVAlignEnum::middle, false, true, 20},
        {TextAlignEnum::center, TextVAlignEnum::middle, true, true, 82},
        {TextAlignEnum::justify, TextVAlignEnum::bottom, false, true, 40},
    };
    for (const auto& c : cases)
        EXPECT_EQ(get_text_flags(c.align, c.v_align, c.wrap, c.mirrored), c.flags) << c.flags;
    EXPECT_EQ(static_cast<int32_t>(TextFlagEnum::right) | static_cast<int32_t>(TextFlagEnum::bottom) |
                  static_cast<int32_t>(TextFlagEnum::wrap),
              100);
}

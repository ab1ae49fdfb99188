#include "engine/key_names.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace StoneFinchGames::CommonLib;

namespace {

class KeyNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        utils::set_key_name_localizer([this](const String& key, String& text) {
            asked_.push_back(key.str());
            auto it = table_.find(key.str());
            if (it == table_.end()) return false;
            text = it->second;
            return true;
        });
    }
    void TearDown() override { utils::set_key_name_localizer(nullptr); }
    std::map<std::string, std::string> table_{{"KEYS_ESCAPE", "Échap"}, {"KEYS_LEFTSUPER", "Super gauche"}};
    std::vector<std::string> asked_;
};

}  // namespace

TEST_F(KeyNamesTest, MouseButtonsHaveFixedNamesInEveryLanguage) {
    const std::pair<KeyboardKeyEnum, const char*> cases[] = {
        {KeyboardKeyEnum::MouseLeftButton, "M1"},   {KeyboardKeyEnum::MouseRightButton, "M2"},
        {KeyboardKeyEnum::MouseMiddleButton, "M3"}, {KeyboardKeyEnum::MouseXButton1, "M4"},
        {KeyboardKeyEnum::MouseXButton2, "M5"},
    };
    table_["KEYS_MOUSEMIDDLEBUTTON"] = "Molette";
    for (auto [key, name] : cases) EXPECT_EQ(utils::get_keyboard_key_name(key), name);
    EXPECT_TRUE(asked_.empty());
}

TEST_F(KeyNamesTest, TranslatedWhenTheTableHasTheKeyElseTheUpperCaseName) {
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::Escape), "Échap");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::LeftShift), "LEFTSHIFT");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::OemPlus), "OEMPLUS");
    EXPECT_EQ(asked_, (std::vector<std::string>{"KEYS_ESCAPE", "KEYS_LEFTSHIFT", "KEYS_OEMPLUS"}));
    utils::set_key_name_localizer(nullptr);
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::Escape), "ESCAPE");
}

TEST_F(KeyNamesTest, SystemKeysAreNamedAfterThePlatform) {
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::LeftWindows, "Mac OS X"), "LEFTWINDOWS");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::RightWindows, "Mac OS X"), "RIGHTWINDOWS");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::LeftWindows, "Linux"), "Super gauche");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::RightWindows, "Linux"), "RIGHTWINDOWS");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::LeftWindows, "Windows"), "LEFTWINDOWS");
    // The platform key is not cached: asking again on another platform asks for that platform's key.
    EXPECT_EQ(asked_, (std::vector<std::string>{"KEYS_LEFTCOMMAND", "KEYS_RIGHTCOMMAND", "KEYS_LEFTSUPER",
                                                "KEYS_RIGHTSUPER", "KEYS_LEFTWINDOWS"}));
    EXPECT_EQ(utils::get_platform_name(), "Linux");
}

#include "engine/key_names.h"

#include "engine/localization.h"
#include "engine/neighbour_services.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace StoneFinchGames::CommonLib;

namespace {

// Key names go through the real localisation module: the language tables of the current settings.
class KeyNamesTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = make<LocalizationData>();
        data->set_text("fr", "KEYS_ESCAPE", "Échap");
        data->set_text("fr", "KEYS_LEFTSUPER", "Super gauche");
        data->set_text("en", "KEYS_ESCAPE", "Esc");
        auto& services = neighbour_services();
        services.currentLocalization = [this] { return data; };
        services.currentLanguage = [this] { return language; };
    }
    void TearDown() override { neighbour_services() = NeighbourServices(); }
    Ptr<LocalizationData> data;
    String language = "fr";
};

}  // namespace

TEST_F(KeyNamesTest, MouseButtonsHaveFixedNamesInEveryLanguage) {
    const std::pair<KeyboardKeyEnum, const char*> cases[] = {
        {KeyboardKeyEnum::MouseLeftButton, "M1"},   {KeyboardKeyEnum::MouseRightButton, "M2"},
        {KeyboardKeyEnum::MouseMiddleButton, "M3"}, {KeyboardKeyEnum::MouseXButton1, "M4"},
        {KeyboardKeyEnum::MouseXButton2, "M5"},
    };
    data->set_text("fr", "KEYS_MOUSEMIDDLEBUTTON", "Molette");
    for (auto [key, name] : cases) EXPECT_EQ(utils::get_keyboard_key_name(key), name);
    neighbour_services().currentLocalization = nullptr;  // not even asked without language tables
    for (auto [key, name] : cases) EXPECT_EQ(utils::get_keyboard_key_name(key), name);
}

TEST_F(KeyNamesTest, TranslatedInTheSettingsLanguageElseTheUpperCaseName) {
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::Escape), "Échap");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::LeftShift), "LEFTSHIFT")
        << "a missing text shows the bare upper-case name, not the marked key";
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::OemPlus), "OEMPLUS");
    language = "xx";
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::Escape), "Esc") << "English stands in";
}

TEST_F(KeyNamesTest, SystemKeysAreNamedAfterThePlatform) {
    data->set_text("fr", "KEYS_LEFTCOMMAND", "Cmd gauche");
    data->set_text("fr", "KEYS_LEFTWINDOWS", "Windows gauche");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::LeftWindows, "Mac OS X"), "Cmd gauche");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::RightWindows, "Mac OS X"), "RIGHTWINDOWS");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::LeftWindows, "Linux"), "Super gauche");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::RightWindows, "Linux"), "RIGHTWINDOWS");
    // The platform key is not cached: asking again on another platform looks up that platform's key.
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::LeftWindows, "Windows"), "Windows gauche");
    EXPECT_EQ(utils::get_keyboard_key_name(KeyboardKeyEnum::LeftWindows, "Linux"), "Super gauche");
    EXPECT_EQ(utils::get_platform_name(), "Linux");
}

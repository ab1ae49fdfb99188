// The settings text: round trips and tolerant reading.
#include <gtest/gtest.h>

#include "shell/configuration.h"

namespace {

using namespace StoneFinchGames::TheGame;

TEST(ConfigurationText, RoundTripsEveryField) {
    Configuration c;
    c.isFullScreen = true;
    c.vSync = false;
    c.graphicApi = StoneFinchGames::CommonLib::xna::GraphicApiEnum::Vulkan;
    c.canLoseFocus = false;
    c.saveReplays = false;
    c.analyticsEnabled = false;
    c.currentLanguage = "fr";
    c.currentVoLanguage = "VO_FR";
    Configuration d;
    d.apply_text(c.to_text());
    EXPECT_EQ(d.to_text(), c.to_text());
    EXPECT_NE(c.to_text().str().find("graphicApi: 3\n"), std::string::npos);
    EXPECT_NE(c.to_text().str().find("isFullScreen: True\n"), std::string::npos);
}

TEST(ConfigurationText, IgnoresWhatItCannotApply) {
    Configuration c;
    c.apply_text(
        "vSync: false\r\n"          // any letter case, CR LF line end
        "isFullScreen: maybe\n"     // not a boolean: unchanged
        "graphicApi: 9\n"           // not an enumerator: unchanged
        "graphicApi: x\n"           // not a number: unchanged
        "currentLanguage:  de  \n"  // trimmed
        "a: b: c\n"                 // two colons: ignored
        "unknown: 1\n"
        "no colon line\n");
    EXPECT_FALSE(c.vSync);
    EXPECT_TRUE(c.isFullScreen);
    EXPECT_EQ(c.graphicApi, StoneFinchGames::CommonLib::xna::GraphicApiEnum::Default);
    EXPECT_EQ(c.currentLanguage, "de");
}

}  // namespace

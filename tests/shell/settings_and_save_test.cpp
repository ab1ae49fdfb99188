// The settings text and the save's binary form: round trips, tolerant reading, saves cut short.
#include <gtest/gtest.h>

#include "shell/configuration.h"
#include "shell/save_game.h"

namespace {

using namespace StoneFinchGames::TheGame;

TEST(ConfigurationText, RoundTripsEveryField) {
    Configuration c;
    c.isFullScreen = true;
    c.vSync = false;
    c.graphicApi = GraphicApiEnum::Vulkan;
    c.canLoseFocus = false;
    c.saveReplays = false;
    c.allowAnalytics = true;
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
    EXPECT_FALSE(c.isFullScreen);
    EXPECT_EQ(c.graphicApi, GraphicApiEnum::Default);
    EXPECT_EQ(c.currentLanguage, "de");
}

std::vector<uint8_t> bytes_of(const SaveGame& s) {
    return s.to_bytes();
}

TEST(SaveGameBytes, RoundTrip) {
    SaveGame s;
    s.playTimeFrames = 123456789012;
    s.unlockedItemIds = {1, -2, 300000};
    SaveGame r;
    const auto result = r.read_bytes(bytes_of(s));
    EXPECT_TRUE(result.complete);
    EXPECT_TRUE(result.error.IsNull());
    EXPECT_EQ(r.playTimeFrames, s.playTimeFrames);
    EXPECT_EQ(r.unlockedItemIds, s.unlockedItemIds);
}

TEST(SaveGameBytes, ACutOrDamagedSaveKeepsWhatWasReadAndSaysWhy) {
    SaveGame full;
    full.playTimeFrames = 77;
    full.unlockedItemIds = {5, 6, 7};
    const std::vector<uint8_t> bytes = bytes_of(full);
    struct Case {
        size_t length;
        int64_t frames;
        std::vector<int32_t> items;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, {}, "Not a save file"},
        {6, 0, {}, "ends before its version"},
        {12, 0, {}, "ends before its play time"},
        {16, 77, {}, "ends before its unlocked items"},
        {bytes.size() - 1, 77, {5, 6}, "ends inside its unlocked items"},
    };
    for (const Case& c : cases) {
        SaveGame r;
        const auto result = r.read_bytes(std::vector<uint8_t>(bytes.begin(), bytes.begin() + c.length));
        EXPECT_FALSE(result.complete) << c.length;
        EXPECT_NE(result.error.str().find(c.why), std::string::npos) << result.error.str();
        EXPECT_EQ(r.playTimeFrames, c.frames) << c.length;
        EXPECT_EQ(r.unlockedItemIds, c.items) << c.length;
    }
    std::vector<uint8_t> hugeCount = bytes;
    hugeCount[16] = 0xFF, hugeCount[17] = 0xFF, hugeCount[18] = 0xFF, hugeCount[19] = 0x7F;
    SaveGame r;
    EXPECT_FALSE(r.read_bytes(hugeCount).complete);
}

}  // namespace

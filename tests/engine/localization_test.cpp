#include <gtest/gtest.h>

#include <tuple>

#include "core/exceptions.h"
#include "engine/localization.h"
#include "engine/neighbour_services.h"

using namespace StoneFinchGames::CommonLib;

namespace {

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = make<LocalizationData>();
        data->set_text("en", "HELLO", "Hello");
        data->set_text("en", "ONLY_EN", "English only");
        data->set_text("en", "TIME_H_M_S", "{0}:{1:00}:{2:00}");
        data->set_text("en", "TIME_M_S", "{0}:{1:00}");
        data->set_text("en", "BROKEN", "{0} and {3}");
        data->set_text("fr", "HELLO", "Bonjour");
        data->set_text("fr", "TIME_H_M_S", "{0} h {1:00} min {2:00}");
        data->set_text("fr", "TIME_M_S", "{0} min {1:00}");
        auto& services = neighbour_services();
        services.currentLocalization = [this] { return data; };
        services.currentLanguage = [this] { return language; };
        services.unlocalizedTextMarkerDisabled = [this] { return markerDisabled; };
        utils::reset_culture_for_tests();
    }
    void TearDown() override {
        neighbour_services() = NeighbourServices();
        utils::reset_culture_for_tests();
    }

    Ptr<LocalizationData> data;
    String language = "en";
    bool markerDisabled = false;
};

}  // namespace

TEST_F(LocalizationTest, LookupUsesTheSettingsLanguageThenEnglish) {
    language = "fr";
    EXPECT_EQ(utils::localize("HELLO"), String("Bonjour"));
    EXPECT_EQ(utils::localize("ONLY_EN"), String("*ONLY_EN"));  // the French table has no such key
    language = "xx";
    EXPECT_EQ(utils::localize("HELLO"), String("Hello"));
    language = String();
    EXPECT_EQ(utils::localize("HELLO"), String("Hello"));
}

TEST_F(LocalizationTest, MissingTextsAreMarked) {
    EXPECT_EQ(utils::localize("NOPE"), String("*NOPE"));
    markerDisabled = true;
    EXPECT_EQ(utils::localize("NOPE"), String("NOPE"));
    EXPECT_EQ(utils::localize("hello"), String("hello"));  // keys are case-sensitive

    // Digits pass through in every language, the empty key included; an absent key stays absent.
    EXPECT_EQ(utils::localize("250"), String("250"));
    EXPECT_EQ(utils::localize(""), String(""));
    EXPECT_TRUE(utils::localize(String()).IsNull());

    // Without any table: "~" + key (digits still pass through).
    data->textByIdByLanguage.Clear();
    EXPECT_EQ(utils::localize("HELLO"), String("~HELLO"));
    EXPECT_EQ(utils::localize("250"), String("250"));
    String text = "x";
    EXPECT_FALSE(utils::try_localize("HELLO", text));
    EXPECT_TRUE(text.IsNull());
    EXPECT_TRUE(utils::try_localize(String(), text));
}

TEST_F(LocalizationTest, LookupsBeforeTheConfigurationIsLoadedRaise) {
    neighbour_services().currentLocalization = nullptr;
    EXPECT_THROW(utils::localize("HELLO"), InvalidOperationException);
}

TEST_F(LocalizationTest, FormattedLookupFallsBackToTheBareText) {
    EXPECT_EQ(utils::localize("TIME_M_S", {3, 7}), String("3:07"));
    EXPECT_EQ(utils::localize("BROKEN", {1}), String("{0} and {3}"));
    EXPECT_EQ(utils::localize(String(), {1}), String(""));
    EXPECT_EQ(utils::localize("NOPE", {1}), String("*NOPE"));
}

TEST_F(LocalizationTest, AlternativeKeysAreTriedMostSpecificFirst) {
    data->set_text("en", "ITEM", "item");
    String used, text;
    // Without a sub-variant the first candidate keeps a trailing "_".
    data->set_text("en", "ITEM_RED_", "trailing");
    EXPECT_TRUE(utils::try_localize_alt("ITEM", "RED", String(), used, text, false));
    EXPECT_EQ(used, String("ITEM_RED_"));
    data->textByIdByLanguage["en"].Remove("ITEM_RED_");

    data->set_text("en", "ITEM_RED", "red item");
    EXPECT_TRUE(utils::try_localize_alt("ITEM", "RED", String(), used, text, false));
    EXPECT_EQ(used, String("ITEM_RED"));
    EXPECT_EQ(text, String("red item"));

    data->set_text("en", "ITEM_RED_BIG", "big red item");
    EXPECT_TRUE(utils::try_localize_alt("ITEM", "RED", "BIG", used, text, false));
    EXPECT_EQ(used, String("ITEM_RED_BIG"));

    EXPECT_TRUE(utils::try_localize_alt("ITEM", "BLUE", "BIG", used, text, false));
    EXPECT_EQ(used, String("ITEM"));
    EXPECT_EQ(text, String("item"));

    // Exact: only the full form is tried; a miss falls back to the base key itself.
    EXPECT_TRUE(utils::try_localize_alt("ITEM", "RED", "SMALL", used, text, true));
    EXPECT_EQ(used, String("ITEM"));
    EXPECT_EQ(text, String("item"));
    EXPECT_FALSE(utils::try_localize_alt("NONE", "RED", "SMALL", used, text, true));
    EXPECT_EQ(used, String("NONE"));
    EXPECT_TRUE(text.IsNull());
    EXPECT_TRUE(utils::try_localize_alt("ITEM", "RED", String(), used, text, true));
    EXPECT_EQ(used, String("ITEM_RED"));

    data->textByIdByLanguage.Clear();
    EXPECT_FALSE(utils::try_localize_alt("ITEM", "RED", String(), used, text, false));
    EXPECT_TRUE(used.IsNull());
    EXPECT_EQ(text, String("~ITEM"));
}

TEST_F(LocalizationTest, TimesUseHoursOrMinutesWithOptionalMilliseconds) {
    struct Case {
        int32_t frames;
        bool fraction;
        const char* expected;
    };
    const Case cases[] = {
        {216000, false, "1:00:00"},  // TIME_H_M_S with 1, 0, 0
        {3630, true, "1:00:500"},    // TIME_H_M_S with minutes, seconds, milliseconds 1, 0, 500
        {3630, false, "1:00"},       // TIME_M_S with 1, 0
        {59, true, "0:00:983"},     {-3630, false, "-1:00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frames);
        EXPECT_EQ(utils::localize_time(c.frames, c.fraction), String(c.expected));
    }
    EXPECT_EQ(utils::localize_time(uint32_t{216000}, false), String("1:00:00"));
    EXPECT_EQ(utils::localize_time(uint32_t{4000000000u}, false), String("18518:31:06"));
    language = "fr";
    EXPECT_EQ(utils::localize_time(3630, false), String("1 min 00"));
}

TEST_F(LocalizationTest, NumbersAreGroupedInThePlayersCulture) {
    EXPECT_EQ(utils::localize_number(999), String("999"));
    EXPECT_EQ(utils::localize_number(-999), String("-999"));
    EXPECT_EQ(utils::localize_number(1000), String("1,000"));
    EXPECT_EQ(utils::localize_number(-1234567), String("-1,234,567"));

    language = "fr";
    const String french = utils::localize_number(1000);
    EXPECT_EQ(utils::get_culture_string(), String("fr"));
    // French groups with a (narrow) no-break space.
    EXPECT_TRUE(french == String("1\u202F000") || french == String("1\u00A0000")) << french.str();
    EXPECT_EQ(utils::localize_number(999), String("999"));

    // German players see French number formatting.
    language = "de";
    EXPECT_EQ(utils::localize_number(1000), french);
    EXPECT_EQ(utils::get_culture_string(), String("fr"));

    // An unknown culture formats in the invariant culture.
    language = "xx";
    EXPECT_EQ(utils::localize_number(1000), String("1,000"));
    EXPECT_EQ(utils::get_culture_string(), String("xx"));
}

TEST_F(LocalizationTest, FractionalNumbersUseThePatternWholeNumbersDoNot) {
    EXPECT_EQ(utils::localize_number(2.0f, "F2"), String("2"));
    EXPECT_EQ(utils::localize_number(2.5f, "F2"), String("2.50"));
    language = "fr";
    EXPECT_EQ(utils::localize_number(2.5f, "F2"), String("2,50"));
    EXPECT_EQ(utils::localize_number(-2.5f, "F1"), String("-2,5"));
    EXPECT_EQ(utils::localize_number(3.0f, "F2"), String("3"));
}

// The culture's separators replace only the number's own: quoted and escaped text of the pattern stays.
TEST_F(LocalizationTest, PatternsKeepTheirQuotedTextAndTakeThePercentFormat) {
    const std::tuple<const char*, float, const char*, const char*> cases[] = {
        // language, value, pattern, text
        {"en", 0.255f, "P1", "25.5 %"},
        {"fr", 0.255f, "P1", "25,5 %"},
        {"fr", -0.5f, "P0", "-50 %"},
        {"en", 0.125f, "0.0%", "12.5%"},
        {"fr", 0.125f, "0.0'%'", "0,1%"},  // a quoted % is plain text
        {"fr", 2.5f, "0.00' pts.'", "2,50 pts."},
        {"fr", 1.5f, "0.0\\.", "1,5."},
        {"fr", 1.5f, "'-, '0.0", "-, 1,5"},
    };
    for (const auto& [lang, value, pattern, text] : cases) {
        language = lang;
        EXPECT_EQ(utils::localize_number(value, pattern), String(text)) << lang << " " << pattern;
    }
}

TEST_F(LocalizationTest, DatesUseTheCulturesShortForm) {
    const DateTimeParts date{2026, 3, 4, 17, 5, 9, 0};
    language = String();
    EXPECT_EQ(utils::localize_date(date), String("03/04/2026"));
    language = "fr";
    EXPECT_EQ(utils::localize_date(date), String("04/03/2026"));
    // Dates do not take the number variant of a code: German keeps its own form.
    language = "de";
    EXPECT_EQ(utils::localize_date(date), String("04.03.2026"));
    EXPECT_EQ(utils::get_culture_string(), String("de"));
    language = "en";
    EXPECT_EQ(utils::localize_date(date), String("3/4/2026"));
}

TEST(PlatformIsoCode, MapsLanguageCodesToCultureNames) {
    struct Case {
        const char* code;
        bool numbers;
        const char* expected;
    };
    const Case cases[] = {{"es", true, "fr"},        {"de", true, "fr"},      {"es", false, "es"},
                          {"br", false, "pt"},       {"zh", true, "zh-hans"}, {"zt", false, "zh-hant"},
                          {"ztpc", true, "zh-hant"}, {"en", true, "en"}};
    for (const auto& c : cases)
        EXPECT_EQ(platform::get_iso_code(c.code, c.numbers), String(c.expected)) << c.code;
    EXPECT_TRUE(platform::get_iso_code(String(), true).IsNull());
}

// The settings records: their bytes, the keys and buttons they accept, reads into constructed records,
// copies that reuse the constructor's arrays, equality and the copy property.
#include <gtest/gtest.h>

#include "shell/configuration.h"
#include "shell/shell_record_support.h"
#include "shell/training_config.h"
#include "support/generated_code.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::make;
using Key = CommonLib::KeyboardKeyEnum;

class ConfigurationRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

TEST_F(ConfigurationRecords, DefaultPadAndKeyboardBytes) {
    EXPECT_EQ(class_record_bytes(Configuration::GamePadConfig{}),
              wire_bytes({0x08, 0x01, 0x10, 0x03, 0x18, 0x04, 0x20, 0x02, 0x28, 0x06, 0x30,
                          0x08, 0x38, 0x07, 0x40, 0x05, 0x48, 0x0A, 0x50, 0x01, 0x58, 0x64}));
    EXPECT_EQ(class_record_bytes(Configuration::KeyboardConfig{}),
              wire_bytes({0x08, 0x26, 0x10, 0x28, 0x18, 0x25, 0x20, 0x27, 0x28, 0x20, 0x30,
                          0x5A, 0x38, 0x58, 0x40, 0x43, 0x48, 0x41, 0x50, 0xA2, 0x01, 0x58,
                          0xA0, 0x01, 0x60, 0x44, 0x68, 0x4D, 0x70, 0x01, 0x78, 0x00}));
}

TEST_F(ConfigurationRecords, KeyAndButtonValuesOutsideTheirSetsFailBothWays) {
    struct Case {
        int32_t value;
        bool keyAccepted;
        bool buttonAccepted;
    };
    const Case cases[] = {{0, true, true},    {246, true, false}, {17, false, true}, {18, false, false},
                          {1, false, true},   {7, false, true},   {94, false, false}, {255, false, false},
                          {256, false, false}, {-1, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Configuration::KeyboardConfig k;
        k.map = static_cast<Key>(c.value);
        Configuration::GamePadConfig p;
        p.dash = static_cast<GamePadButtonEnum>(c.value);
        if (c.keyAccepted)
            EXPECT_EQ(static_cast<int32_t>(read_class_record<Configuration::KeyboardConfig>(class_record_bytes(k))->map),
                      c.value);
        else
            EXPECT_ANY_THROW(class_record_bytes(k));
        if (c.buttonAccepted)
            EXPECT_EQ(static_cast<int32_t>(read_class_record<Configuration::GamePadConfig>(class_record_bytes(p))->dash),
                      c.value);
        else
            EXPECT_ANY_THROW(class_record_bytes(p));
        // The readers refuse what the writers refuse: {13 (map) or 4 (dash): value}.
        WireBytes keyField = field_bytes<int32_t>(13, c.value);
        WireBytes buttonField = field_bytes<int32_t>(4, c.value);
        if (!c.keyAccepted) {
            EXPECT_ANY_THROW(read_class_record<Configuration::KeyboardConfig>(keyField));
        }
        if (!c.buttonAccepted) {
            EXPECT_ANY_THROW(read_class_record<Configuration::GamePadConfig>(buttonField));
        }
    }
}

TEST_F(ConfigurationRecords, ReadsStartFromTheConstructedRecords) {
    // An empty message is a constructed settings object with 4 and 2 empty slots.
    Ptr<Configuration> empty = read_class_record<Configuration>({});
    EXPECT_TRUE(generated::deep_equals<Configuration>(empty, make<Configuration>()));
    EXPECT_EQ(empty->gamePadConfigArray.Length(), 4);
    EXPECT_EQ(empty->assistModeModifier.Length(), 2);
    EXPECT_TRUE(empty->isFullScreen);
    EXPECT_TRUE(empty->analyticsEnabled);

    // {6: {5: 0}}: only environmentDetails changes in the constructor's graphics record.
    Ptr<Configuration> gfx = read_class_record<Configuration>(wire_bytes({0x32, 0x02, 0x28, 0x00}));
    EXPECT_FALSE(gfx->gfx->environmentDetails);
    EXPECT_EQ(gfx->gfx->shadowQuality, Configuration::EffectQualityEnum::high);
    EXPECT_TRUE(gfx->gfx->backgroundDetails);
    EXPECT_EQ(gfx->gfx->decorQuality, Configuration::DecorQualityEnum::ultra);

    // Two pad records give a two-element array; a pad message with only {4: 12} keeps the other defaults;
    // an assist modifier with only {1: 50} keeps 100 received.
    Ptr<Configuration> pads = read_class_record<Configuration>(
        wire_bytes({0x0A, 0x02, 0x20, 0x0C, 0x0A, 0x00, 0x8A, 0x02, 0x02, 0x08, 0x32}));
    ASSERT_EQ(pads->gamePadConfigArray.Length(), 2);
    EXPECT_EQ(pads->gamePadConfigArray[0]->dash, GamePadButtonEnum::Down);
    EXPECT_EQ(pads->gamePadConfigArray[0]->jump, GamePadButtonEnum::A_Cross_B_DownButton);
    EXPECT_EQ(pads->gamePadConfigArray[0]->rumbleAmount, 100);
    ASSERT_EQ(pads->assistModeModifier.Length(), 1);
    EXPECT_EQ(pads->assistModeModifier[0]->damageBonusMultiplier, 50);
    EXPECT_EQ(pads->assistModeModifier[0]->damageReceivedMultiplier, 100);

    // A keyboard message with only {14: 0} read into the settings' keyboard keeps every binding.
    Ptr<Configuration> into = make<Configuration>();
    into->keyboardConfig->jump = Key::Q;
    Ptr<Configuration> keyboard = read_class_record<Configuration>(wire_bytes({0x12, 0x02, 0x70, 0x00}), into);
    EXPECT_FALSE(keyboard->keyboardConfig->sideStepWithDoubleTap);
    EXPECT_EQ(keyboard->keyboardConfig->jump, Key::Q);
}

TEST_F(ConfigurationRecords, ConstructedSettingsWriteTheirFieldsInAscendingOrderWithoutEmptySlots) {
    const WireBytes bytes = class_record_bytes(Configuration{});
    std::vector<int32_t> fields;
    wire::ProtoReader r(bytes);
    int32_t f;
    while ((f = r.ReadFieldHeader()) > 0) {
        fields.push_back(f);
        r.SkipField();
    }
    std::vector<int32_t> expected = {2, 3, 4, 5, 6};
    for (int32_t n = 7; n <= 22; ++n) expected.push_back(n);
    for (int32_t n = 24; n <= 31; ++n) expected.push_back(n);
    for (int32_t n : {34, 35, 36, 37, 38, 39, 41, 42, 43, 45, 46, 47, 48, 49, 50, 51}) expected.push_back(n);
    EXPECT_EQ(fields, expected);
}

TEST_F(ConfigurationRecords, CopiesIntoNothingReuseTheConstructorsArraysOnlyWhenTheLengthsMatch) {
    auto source = make<Configuration>();
    for (int32_t i = 0; i < 4; ++i) source->gamePadConfigArray[i] = make<Configuration::GamePadConfig>();
    source->gamePadConfigArray[3]->rumbleAmount = 7;
    source->assistModeModifier[1] = make<Configuration::AssistModeModifier>();
    source->assistModeModifier[1]->damageBonusMultiplier = 150;
    Ptr<Configuration> copy = generated::deep_copy<Configuration>(source, nullptr);
    ASSERT_EQ(copy->gamePadConfigArray.Length(), 4);
    EXPECT_EQ(copy->gamePadConfigArray[3]->rumbleAmount, 7);
    EXPECT_NE(copy->gamePadConfigArray[3].get(), source->gamePadConfigArray[3].get());
    EXPECT_FALSE(copy->assistModeModifier[0]);
    EXPECT_EQ(copy->assistModeModifier[1]->damageBonusMultiplier, 150);
    EXPECT_EQ(copy->assistModeModifier[1]->damageReceivedMultiplier, 100);

    // Into an existing destination, an array of the same length stays; another length is replaced.
    auto destination = make<Configuration>();
    const auto* padArray = &destination->gamePadConfigArray[0];
    generated::deep_copy<Configuration>(source, destination);
    EXPECT_EQ(&destination->gamePadConfigArray[0], padArray);
    source->gamePadConfigArray = Array<Ptr<Configuration::GamePadConfig>>{make<Configuration::GamePadConfig>(),
                                                                         make<Configuration::GamePadConfig>()};
    generated::deep_copy<Configuration>(source, destination);
    EXPECT_EQ(destination->gamePadConfigArray.Length(), 2);
}

TEST_F(ConfigurationRecords, EqualityWalksThePadsInOrder) {
    auto a = make<Configuration>();
    auto b = make<Configuration>();
    a->gamePadConfigArray = Array<Ptr<Configuration::GamePadConfig>>();
    b->gamePadConfigArray = Array<Ptr<Configuration::GamePadConfig>>::New(0);
    EXPECT_TRUE(generated::deep_equals<Configuration>(a, b)) << "a null array equals an empty one";
    auto p1 = make<Configuration::GamePadConfig>();
    auto p2 = make<Configuration::GamePadConfig>();
    p2->rumbleAmount = 50;
    a->gamePadConfigArray = Array<Ptr<Configuration::GamePadConfig>>{p1, p2};
    b->gamePadConfigArray = Array<Ptr<Configuration::GamePadConfig>>{generated::copy_value(p2), generated::copy_value(p1)};
    EXPECT_FALSE(generated::deep_equals<Configuration>(a, b));
    b->gamePadConfigArray = Array<Ptr<Configuration::GamePadConfig>>{generated::copy_value(p1), generated::copy_value(p2)};
    EXPECT_TRUE(generated::deep_equals<Configuration>(a, b));
    b->gamePadConfigArray[1]->rumbleAmount = 51;
    EXPECT_FALSE(generated::deep_equals<Configuration>(a, b));
}

TEST_F(ConfigurationRecords, TrainingArraysReadInEitherFormAndKeepTheirDefaultsOtherwise) {
    // {16: packed [2, 0, 3]}
    Ptr<Configuration::TrainingConfig> t =
        read_class_record<Configuration::TrainingConfig>(wire_bytes({0x82, 0x01, 0x03, 0x02, 0x00, 0x03}));
    ASSERT_EQ(t->spawnerTeamIdArray.Length(), 3);
    EXPECT_EQ(t->spawnerTeamIdArray[2], 3);
    EXPECT_EQ(t->spawnerFlipXArray.Length(), 10);
    EXPECT_EQ(t->spawnerLocationArray.Length(), 10);
    EXPECT_EQ(t->enemyLifeMultiplier, 250);
}

TEST_F(ConfigurationRecords, EveryTypeHasItsModelKeyAndTheCopyProperty) {
    expect_filled_record_property<Configuration>(1071, [](Configuration& c) { c.gammaCorrection += 1; });
    expect_filled_record_property<Configuration::GamePadConfig>(
        1072, [](Configuration::GamePadConfig& c) { c.rumbleAmount += 1; });
    expect_filled_record_property<Configuration::KeyboardConfig>(
        1073, [](Configuration::KeyboardConfig& c) { c.cancelWithBackspace = !c.cancelWithBackspace; });
    expect_filled_record_property<Configuration::GfxConfig>(
        1074, [](Configuration::GfxConfig& c) { c.backgroundDetails = !c.backgroundDetails; });
    expect_filled_record_property<Configuration::AssistModeModifier>(
        1075, [](Configuration::AssistModeModifier& c) { c.damageBonusMultiplier += 1; });
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

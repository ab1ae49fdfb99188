// The feedback asset and the legacy feedback table: reads from empty messages, the effect and intensity
// arrays (null elements left out, runs replacing what was held), nested records, copy into earlier copies,
// equality by path and by kind, and the copy property and model keys.
#include <gtest/gtest.h>

#include <algorithm>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "model/record_model.h"
#include "model/record_test_util.h"
#include "shell/feedback_data.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "view/feedback_effects.h"
#include "view/legacy_feedback_data.h"
#include "view/sprite_effect_data.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::DataEnum_s;
using CommonLib::make;
using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
using Effect = Ptr<SpriteEffectData>;
using FeedbackRef = AssetRef_s<FeedbackData>;

class FeedbackRecords : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

bool equal(const Ptr<FeedbackData>& a, const Ptr<FeedbackData>& b) {
    return generated::deep_equals<FeedbackData>(a, b);
}

int count_field(const Bytes& bytes, uint8_t header) { return static_cast<int>(std::count(bytes.begin(), bytes.end(), header)); }

TEST_F(FeedbackRecords, AnEmptyMessageReadsAsTheConstructedFeedback) {
    auto feedback = from_bytes<FeedbackData>({});
    EXPECT_TRUE(equal(feedback, make<FeedbackData>()));
    EXPECT_EQ(feedback->particleScale.x, 1.0f);
    EXPECT_EQ(feedback->particleScale.y, 1.0f);
    EXPECT_TRUE(feedback->soundCueData.IsNull());
    EXPECT_TRUE(feedback->feedbackIntensity.IsNull());
    EXPECT_TRUE(feedback->spriteEffectArray.IsNull());
    EXPECT_FALSE(feedback->fullScreenEffectData);
    EXPECT_FALSE(feedback->particleEmitter);
    // A constructed feedback writes no nested record and no array.
    const Bytes bytes = to_bytes(make<FeedbackData>());
    for (uint8_t header : {0x3A, 0x72, 0x92, 0x9A, 0xA2}) EXPECT_EQ(count_field(bytes, header), 0) << int(header);
}

TEST_F(FeedbackRecords, EffectArraysLeaveNullsOutAndARunReplacesTheArray) {
    auto feedback = make<FeedbackData>();
    auto glow = make<SprFxGlow>();
    glow->duration = 3;
    feedback->spriteEffectArray = Array<Effect>{glow, nullptr, make<SprFxShake>()};
    feedback->receiverSpriteEffectArray = Array<Effect>::New(0);
    const Bytes bytes = to_bytes(feedback);
    auto back = from_bytes<FeedbackData>(bytes);
    ASSERT_EQ(back->spriteEffectArray.Length(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<SprFxGlow>(back->spriteEffectArray[0]));
    EXPECT_EQ(back->spriteEffectArray[0]->duration, 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<SprFxShake>(back->spriteEffectArray[1]));
    EXPECT_TRUE(back->receiverSpriteEffectArray.IsNull());  // an empty array writes nothing

    // Intensities: every element is written (a null path as ""); a run replaces the array held before.
    auto existing = make<FeedbackData>();
    existing->feedbackIntensity = Array<FeedbackRef>::New(3);
    auto read = from_bytes<FeedbackData>({0x92, 0x01, 0x03, 0x0A, 0x01, 0x61}, existing);
    EXPECT_EQ(read.get(), existing.get());
    ASSERT_EQ(existing->feedbackIntensity.Length(), 1);
    EXPECT_EQ(existing->feedbackIntensity[0].path, String("a"));
    auto with_null_path = make<FeedbackData>();
    with_null_path->feedbackIntensity = Array<FeedbackRef>::New(2);
    auto paths = from_bytes<FeedbackData>(to_bytes(with_null_path));
    ASSERT_EQ(paths->feedbackIntensity.Length(), 2);
    EXPECT_EQ(paths->feedbackIntensity[1].path, String(""));

    // Nested records: absent when null, read into new objects with their defaults when present.
    auto nested = make<FeedbackData>();
    nested->fullScreenEffectData = make<FullScreenEffectData>();
    nested->fullScreenEffectData->duration = 2.0f;
    nested->particleEmitter = make<ParticleEmitterData>();
    auto nested_back = from_bytes<FeedbackData>(to_bytes(nested));
    ASSERT_TRUE(nested_back->fullScreenEffectData && nested_back->particleEmitter);
    EXPECT_EQ(nested_back->fullScreenEffectData->duration, 2.0f);
    EXPECT_TRUE(equal(nested_back, nested));
}

TEST_F(FeedbackRecords, TheLegacyTableKeepsItsPairsInOrderAndANullTable) {
    auto legacy = from_bytes<LegacyFeedbackData>({0x0A, 0x00});
    EXPECT_FALSE(legacy->feedbacks);
    auto table = make<LegacyFeedbackData>();
    table->feedbacks = make<CommonLib::DicoList<DataEnum_s, FeedbackRef>>();
    table->feedbacks->Add({DataEnum_s(String("fire")), FeedbackRef(String("a"))});
    table->feedbacks->Add({DataEnum_s(String("fire")), FeedbackRef(String("b"))});
    auto back = from_bytes<LegacyFeedbackData>(to_bytes(table));
    ASSERT_TRUE(back->feedbacks);
    ASSERT_EQ(back->feedbacks->Count(), 2);
    EXPECT_EQ(back->feedbacks->_list[1].value.path, String("b"));
    EXPECT_TRUE(generated::deep_equals<LegacyFeedbackData>(back, table));
}

TEST_F(FeedbackRecords, ACopyReusesEffectsOfTheSameKindAndReplacesOthers) {
    auto source = make<FeedbackData>();
    source->spriteEffectArray = Array<Effect>{make<SprFxGlow>(), make<SprFxTrail>()};
    auto dst = make<FeedbackData>();
    const Effect same_kind = make<SprFxGlow>();
    const Effect other_kind = make<SprFxShield>();
    dst->spriteEffectArray = Array<Effect>{same_kind, other_kind};
    dst->receiverSpriteEffectArray = Array<Effect>{make<SprFxGlow>()};
    generated::deep_copy<FeedbackData>(source, dst);
    ASSERT_EQ(dst->spriteEffectArray.Length(), 2);
    EXPECT_EQ(dst->spriteEffectArray[0].get(), same_kind.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<SprFxTrail>(dst->spriteEffectArray[1]));
    EXPECT_NE(dst->spriteEffectArray[1].get(), source->spriteEffectArray[1].get());
    EXPECT_TRUE(dst->receiverSpriteEffectArray.IsNull());
    EXPECT_TRUE(equal(dst, source));
}

TEST_F(FeedbackRecords, EqualityComparesReferencesByPathTextsByContentAndEffectsByKind) {
    auto a = make<FeedbackData>();
    auto b = make<FeedbackData>();
    b->waterOverride.path = String("");
    EXPECT_TRUE(equal(a, b));
    b->soundCueData = String("");
    EXPECT_FALSE(equal(a, b));
    b->soundCueData = String();
    b->fullScreenEffectData = make<FullScreenEffectData>();
    EXPECT_FALSE(equal(a, b));
    a->fullScreenEffectData = make<FullScreenEffectData>();
    EXPECT_TRUE(equal(a, b));
    a->spriteEffectArray = Array<Effect>{make<SprFxGlow>()};
    b->spriteEffectArray = Array<Effect>{make<SprFxShield>()};
    EXPECT_FALSE(equal(a, b));
    b->spriteEffectArray = Array<Effect>{make<SprFxGlow>()};
    EXPECT_TRUE(equal(a, b));
}

TEST_F(FeedbackRecords, FilledFeedbacksRoundTripAndHaveTheCopyProperty) {
    EXPECT_EQ(type_info_of<FeedbackData>()->own_key(), 803);
    EXPECT_EQ(type_info_of<LegacyFeedbackData>()->own_key(), 868);
    for (int32_t seed : {4, 11}) {
        testing::RecordFiller filler(seed);
        auto feedback = filler.filled<FeedbackData>();
        feedback->spriteEffectArray = Array<Effect>{filler.filled<SprFxParticle>(), filler.filled<SprFxSprite>()};
        feedback->receiverSpriteEffectArray = Array<Effect>{filler.filled<SprFxColorize>()};
        ASSERT_TRUE(feedback->fullScreenEffectData && feedback->particleEmitter);
        const Bytes bytes = to_bytes(feedback);
        auto read = from_bytes<FeedbackData>(bytes);
        EXPECT_TRUE(equal(feedback, read));
        EXPECT_EQ(to_bytes(read), bytes);
        auto previous = filler.filled<FeedbackData>();
        previous->spriteEffectArray = Array<Effect>{filler.filled<SprFxParticle>(), filler.filled<SprFxTrail>()};
        testing::expect_copy_property<FeedbackData>(feedback, previous,
                                                    [](FeedbackData& f) { f.spriteEffectArray[0]->duration += 1; });

        auto legacy = filler.filled<LegacyFeedbackData>();
        const Bytes legacy_bytes = to_bytes(legacy);
        EXPECT_EQ(to_bytes(from_bytes<LegacyFeedbackData>(legacy_bytes)), legacy_bytes);
        testing::expect_copy_property<LegacyFeedbackData>(legacy, nullptr,
                                                          [](LegacyFeedbackData& l) { l.tagForFeedback = DataEnum_s(String("x")); });
    }
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

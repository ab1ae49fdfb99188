// The animation asset, its animations and their frame, box, dummy and replacement values: reads from
// empty and partial messages, arrays, copy and equality.
#include <gtest/gtest.h>

#include <algorithm>

#include "copy/copy_property.h"
#include "core/core_records.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "support/record_wire.h"
#include "view/animated_sprite_data.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::Array;
using CommonLib::make;
using Animation = AnimatedSpriteData::Animation;
using Frame = AnimatedSpriteData::RuntimeFrame_s;

class AnimatedSpriteRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

TEST_F(AnimatedSpriteRecords, AnEmptyMessageReadsAsTheConstructedRecord) {
    const Ptr<AnimatedSpriteData> d = read_class_record<AnimatedSpriteData>({});
    EXPECT_TRUE(equal(d, make<AnimatedSpriteData>()));
    EXPECT_EQ(d->ellipseRadiusX.raw, 65536);
    EXPECT_EQ(d->referenceWalkSpeed.raw, -65536);
    ASSERT_FALSE(d->animationArray.IsNull());
    EXPECT_EQ(d->animationArray.Length(), 0);
    EXPECT_TRUE(d->spriteReplaceArray.IsNull());

    const Ptr<Animation> a = read_class_record<Animation>({});
    EXPECT_TRUE(equal(a, make<Animation>()));
    EXPECT_EQ(a->get_Name(), String(""));
    EXPECT_EQ(a->runtimeFrameArray.Length(), 0);
    EXPECT_EQ(a->boxArray.Length(), 0);
}

TEST_F(AnimatedSpriteRecords, NullAndEmptyAnimationListsAreWrittenAlikeAndNullAnimationsAreLeftOut) {
    auto with_null = make<AnimatedSpriteData>();
    with_null->animationArray = Array<Ptr<Animation>>();
    auto with_empty = make<AnimatedSpriteData>();
    EXPECT_EQ(class_record_bytes(*with_null), class_record_bytes(*with_empty));
    const Ptr<AnimatedSpriteData> back = read_class_record<AnimatedSpriteData>(class_record_bytes(*with_null));
    ASSERT_FALSE(back->animationArray.IsNull());
    EXPECT_EQ(back->animationArray.Length(), 0);

    auto gaps = make<AnimatedSpriteData>();
    gaps->animationArray = Array<Ptr<Animation>>::New(3);
    gaps->animationArray[0] = make<Animation>();
    gaps->animationArray[0]->set_Name(String("idle"));
    gaps->animationArray[2] = make<Animation>();
    gaps->animationArray[2]->set_Name(String("walk"));
    const Ptr<AnimatedSpriteData> shorter = read_class_record<AnimatedSpriteData>(class_record_bytes(*gaps));
    ASSERT_EQ(shorter->animationArray.Length(), 2);
    EXPECT_EQ(shorter->animationArray[1]->get_Name(), String("walk"));
}

TEST_F(AnimatedSpriteRecords, AFrameWithEmptyDummyArraysReadsBackWithNullOnes) {
    auto animation = make<Animation>();
    animation->runtimeFrameArray = Array<Frame>::New(1);
    Frame& frame = animation->runtimeFrameArray[0];
    frame.grabDummyArray = Array<AnimatedSpriteData::GrabDummy_s>::New(0);
    frame.weaponDummyArray = Array<AnimatedSpriteData::WeaponDummy_s>::New(0);
    frame.riderDummyArray = Array<AnimatedSpriteData::RiderDummy_s>::New(0);
    frame.drawingCommandArray = Array<AnimatedSpriteData::SpriteDrawingCommand_s>::New(0);
    const Ptr<Animation> back = read_class_record<Animation>(class_record_bytes(*animation));
    ASSERT_EQ(back->runtimeFrameArray.Length(), 1);
    EXPECT_TRUE(back->runtimeFrameArray[0].grabDummyArray.IsNull());
    EXPECT_TRUE(back->runtimeFrameArray[0].weaponDummyArray.IsNull());
    EXPECT_TRUE(back->runtimeFrameArray[0].riderDummyArray.IsNull());
    EXPECT_TRUE(back->runtimeFrameArray[0].drawingCommandArray.IsNull());

    // A weapon dummy keeps its fields in their numbers: frame 3, scale 4.
    AnimatedSpriteData::WeaponDummy_s dummy;
    dummy.frame = 2;
    const WireBytes bytes = value_record_bytes(dummy);
    EXPECT_EQ(read_value_record<AnimatedSpriteData::WeaponDummy_s>(bytes).frame, 2);
    const WireBytes frame_field = wire_bytes({0x18, 0x02});
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), frame_field.begin(), frame_field.end()), bytes.end());
}

TEST_F(AnimatedSpriteRecords, FilledRecordsRoundTripAndHaveTheCopyProperty) {
    for (int32_t seed : {3, 8}) {
        RecordFiller filler(seed);
        const Ptr<AnimatedSpriteData> d = filler.filled<AnimatedSpriteData>();
        const Ptr<AnimatedSpriteData> back = read_class_record<AnimatedSpriteData>(class_record_bytes(*d));
        EXPECT_TRUE(equal(d, back));
        EXPECT_EQ(class_record_bytes(*back), class_record_bytes(*d));
        expect_copy_property<AnimatedSpriteData>(d, RecordFiller(seed + 20).filled<AnimatedSpriteData>(),
                                                 [](AnimatedSpriteData& x) { x.ellipseRadiusX.raw += 1; });
        const Ptr<Animation> a = filler.filled<Animation>();
        expect_copy_property<Animation>(a, nullptr, [](Animation& x) { x.expositionTime += 1; });
    }
}

TEST_F(AnimatedSpriteRecords, EqualityComparesNamesByContentAndNullAgainstEmpty) {
    auto a = make<Animation>();
    auto b = make<Animation>();
    EXPECT_TRUE(equal(a, b));
    b->set_Name(String());
    EXPECT_FALSE(equal(a, b));
    b->set_Name(String(""));
    b->expositionTime = 1;
    EXPECT_FALSE(equal(a, b));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

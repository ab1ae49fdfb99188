// Copy and equality of the drawing side: sprite effect instances as the per-frame copy of the game state
// sees them (the particle manager dropped, the inner sprite reused, a running effect of another kind
// replaced), and the animation asset (derived look-ups kept, every frame's inner arrays and function made
// anew).
#include <gtest/gtest.h>

#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "script/functions_flow.h"
#include "support/generated_code.h"
#include "view/animated_sprite.h"
#include "view/animated_sprite_data.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::Array;
using CommonLib::make;
using Animation = AnimatedSpriteData::Animation;
using Frame = AnimatedSpriteData::RuntimeFrame_s;
using Instance = Ptr<SpriteEffectInstance>;

class SpriteCopyRules : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

AnimatedParticlesManager* some_manager() {
    static int stand_in = 0;  // never dereferenced: only the pointer's value matters
    return reinterpret_cast<AnimatedParticlesManager*>(&stand_in);
}

TEST_F(SpriteCopyRules, AParticleEffectInstanceLosesItsParticleManagerOnEveryCopy) {
    auto source = make<SprFxParticleInstance>();
    source->sprFxId = 4;
    source->timer = 9;
    source->dataRef.set_Path(String("fx/a"));
    source->particleEmitterInstance = {2.5f, ParticleManagerEnum::selfManaged, some_manager()};

    Instance fresh = generated::deep_copy<SpriteEffectInstance>(source, nullptr);
    auto copy = std::dynamic_pointer_cast<SprFxParticleInstance>(fresh);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->particleEmitterInstance.particlesManager, nullptr);
    EXPECT_EQ(copy->particleEmitterInstance.leftToEmit, 2.5f);
    EXPECT_EQ(copy->particleEmitterInstance.priority, ParticleManagerEnum::selfManaged);
    EXPECT_EQ(copy->sprFxId, 4);
    EXPECT_EQ(copy->timer, 9);

    auto existing = make<SprFxParticleInstance>();
    existing->particleEmitterInstance.particlesManager = some_manager();
    EXPECT_EQ(generated::deep_copy<SpriteEffectInstance>(source, existing).get(), existing.get());
    EXPECT_EQ(existing->particleEmitterInstance.particlesManager, nullptr);

    // The manager is not compared either.
    EXPECT_TRUE(equal<SpriteEffectInstance>(source, existing));
    existing->particleEmitterInstance.leftToEmit = 3.0f;
    EXPECT_FALSE(equal<SpriteEffectInstance>(source, existing));
}

TEST_F(SpriteCopyRules, ASpriteEffectInstanceReusesItsSpriteAndRunningEffectsKeepTheirKinds) {
    auto source = make<SprFxSpriteInstance>();
    source->sprite = make<AnimatedSprite>();
    source->sprite->animationId = 3;
    auto dst = make<SprFxSpriteInstance>();
    auto dst_sprite = make<AnimatedSprite>();
    dst->sprite = dst_sprite;
    generated::deep_copy<SpriteEffectInstance>(source, dst);
    EXPECT_EQ(dst->sprite.get(), dst_sprite.get());
    EXPECT_EQ(dst_sprite->animationId, 3);
    source->sprite = nullptr;
    generated::deep_copy<SpriteEffectInstance>(source, dst);
    EXPECT_FALSE(dst->sprite);

    // In a sprite's effect list, a running effect of another kind is replaced by a copy of the source's.
    auto sprite = make<AnimatedSprite>();
    sprite->effectList = CommonLib::List<Instance>::New();
    auto trail = make<SprFxTrailInstance>();
    trail->emitDesync = 6;
    sprite->effectList.Add(trail);
    auto previous = make<AnimatedSprite>();
    previous->effectList = CommonLib::List<Instance>::New();
    previous->effectList.Add(make<SprFxShakeInstance>());
    generated::deep_copy<AnimatedSprite>(sprite, previous);
    ASSERT_EQ(previous->effectList.Count(), 1);
    auto copied = std::dynamic_pointer_cast<SprFxTrailInstance>(previous->effectList[0]);
    ASSERT_TRUE(copied);
    EXPECT_EQ(copied->emitDesync, 6);
    // A reference without a path copies as the empty path.
    EXPECT_FALSE(copied->dataRef.path.IsNull());
    EXPECT_EQ(copied->dataRef.path, String(""));

    // Shake instances are equal exactly when their instance members are.
    auto shake_a = make<SprFxShakeInstance>();
    auto shake_b = make<SprFxShakeInstance>();
    EXPECT_TRUE(equal<SpriteEffectInstance>(shake_a, shake_b));
    shake_b->flipX = true;
    EXPECT_FALSE(equal<SpriteEffectInstance>(shake_a, shake_b));
}

Ptr<Animation> animation_with_frames() {
    auto animation = make<Animation>();
    animation->runtimeFrameArray = Array<Frame>::New(3);
    for (int32_t i = 0; i < 3; ++i) {
        Frame& frame = animation->runtimeFrameArray[i];
        frame.drawingCommandArray = Array<AnimatedSpriteData::SpriteDrawingCommand_s>::New(2);
        frame.grabDummyArray = Array<AnimatedSpriteData::GrabDummy_s>::New(1);
        frame.weaponDummyArray = Array<AnimatedSpriteData::WeaponDummy_s>::New(1);
        frame.riderDummyArray = Array<AnimatedSpriteData::RiderDummy_s>::New(1);
    }
    animation->runtimeFrameArray[1].function = make<FunctionData::boolean>();
    return animation;
}

TEST_F(SpriteCopyRules, AnAnimationCopiedTwiceKeepsItsFrameArrayButGetsNewInnerArraysAndFunctions) {
    const auto source = animation_with_frames();
    auto dst = generated::deep_copy<Animation>(source, nullptr);
    const auto frames = dst->runtimeFrameArray;
    const Frame first = dst->runtimeFrameArray[1];
    generated::deep_copy<Animation>(source, dst);
    EXPECT_TRUE(dst->runtimeFrameArray.same(frames));
    const Frame& second = dst->runtimeFrameArray[1];
    EXPECT_FALSE(second.drawingCommandArray.same(first.drawingCommandArray));
    EXPECT_FALSE(second.grabDummyArray.same(first.grabDummyArray));
    EXPECT_FALSE(second.weaponDummyArray.same(first.weaponDummyArray));
    EXPECT_FALSE(second.riderDummyArray.same(first.riderDummyArray));
    ASSERT_TRUE(second.function);
    EXPECT_NE(second.function.get(), first.function.get());
    EXPECT_NE(second.function.get(), source->runtimeFrameArray[1].function.get());
    EXPECT_TRUE(equal(dst, source));

    // One flag of one drawing command in the third frame makes the animations unequal; a null command
    // array equals an empty one; a frame with a function differs from one without.
    dst->runtimeFrameArray[2].drawingCommandArray[1].isShield = true;
    EXPECT_FALSE(equal(dst, source));
    dst->runtimeFrameArray[2].drawingCommandArray[1].isShield = false;
    dst->runtimeFrameArray[0].drawingCommandArray = Array<AnimatedSpriteData::SpriteDrawingCommand_s>();
    source->runtimeFrameArray[0].drawingCommandArray = Array<AnimatedSpriteData::SpriteDrawingCommand_s>::New(0);
    EXPECT_TRUE(equal(dst, source));
    dst->runtimeFrameArray[1].function = nullptr;
    EXPECT_FALSE(equal(dst, source));
}

TEST_F(SpriteCopyRules, AnAnimationAssetKeepsTheLookUpsOfAnExistingDestination) {
    auto source = make<AnimatedSpriteData>();
    source->animationArray = Array<Ptr<Animation>>{animation_with_frames()};
    source->_animationIdByName = CommonLib::Dictionary<String, int32_t>::New();
    source->_animationIdByName.Add(String("idle"), 0);

    auto fresh = generated::deep_copy<AnimatedSpriteData>(source, nullptr);
    EXPECT_TRUE(fresh->_animationIdByName.IsNull());
    EXPECT_TRUE(fresh->_spriteReplaceByPath.IsNull());

    auto existing = make<AnimatedSpriteData>();
    existing->_animationIdByName = CommonLib::Dictionary<String, int32_t>::New();
    existing->_animationIdByName.Add(String("walk"), 5);
    const auto kept = existing->_animationIdByName;
    generated::deep_copy<AnimatedSpriteData>(source, existing);
    EXPECT_TRUE(existing->_animationIdByName.same(kept));
    EXPECT_EQ(existing->_animationIdByName.Count(), 1);
    EXPECT_TRUE(equal(existing, source));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

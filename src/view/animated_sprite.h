#pragma once
// The animated sprites of the game state (a body's sprite, shadows, markers, runes, pickups) and the
// sprite effects running on them. A sprite's first fifteen members are simulation state; its drawing
// state (_shakeOffset, _scale, _color) stays out of the record, the copy and the comparison.
#include <cstdint>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/vec.h"
#include "view/view_enums.h"

namespace StoneFinchGames::CommonLib {
class TextureProxy;
}

namespace StoneFinchGames::TheGame {

using CommonLib::Ptr;

class AnimatedSpriteData;
class AnimatedParticlesManager;
class FeedbackData;
class PickupInstance;
class SpriteEffectInstance;

class AnimatedSprite {
public:
    virtual ~AnimatedSprite() = default;

    CommonLib::AssetRef_s<AnimatedSpriteData> dataRef;
    CommonLib::FixVec3 position;
    bool flipX = false;
    CommonLib::Fix rotation;
    int32_t animationId = -1;
    bool forward = true;
    CommonLib::Fix frame;
    CommonLib::Fix frameDurationMultiplier = CommonLib::Fix::from_raw(65536);  // 1.0
    bool finished = false;
    CommonLib::List<Ptr<SpriteEffectInstance>> effectList;  // made on first use
    bool isBlinking = false;
    bool isVisible = true;
    int32_t glitchTimer = 0;
    CommonLib::AssetRef_s<CommonLib::TextureProxy> paletteRefOverride;
    bool loop = false;

    // Drawing state, outside the record.
    CommonLib::Vec2 _shakeOffset{0.0f, 0.0f};
    CommonLib::Vec2 _scale{1.0f, 1.0f};
    CommonLib::Color_s _color{255, 255, 255, 255};
};

// One rune of a character's ultimate directions.
class RuneAnimatedSprite {
public:
    virtual ~RuneAnimatedSprite() = default;

    Ptr<AnimatedSprite> animatedSprite;
    int32_t indexUltimateMove = 0;
    bool dissapearing = false;
    int32_t timer = 0;
    int32_t maxTimer = 20;  // outside the record
};

// A sprite effect of a feedback running on a sprite.
class SpriteEffectInstance {
public:
    virtual ~SpriteEffectInstance() = default;

    CommonLib::AssetRef_s<FeedbackData> dataRef;
    int32_t sprFxId = -1;
    int32_t timer = 0;
    bool isSource = false;
    CommonLib::Vec3 offset{};
    float addRotation = 0.0f;
    CommonLib::Vec2 scaleMultiplier{};
    bool flipX = false;
};

class SprFxTrailInstance : public SpriteEffectInstance {
public:
    int32_t emitDesync = 0;
};

class SprFxSpriteInstance : public SpriteEffectInstance {
public:
    Ptr<AnimatedSprite> sprite;
    int32_t moveId = -1;
    bool readjustFlipRotationPivot = false;
};

// The state of a particle effect's emitter. The manager is kept by the reader and is not in the record.
struct ParticleEmitterInstance_s {
    float leftToEmit = 0.0f;
    ParticleManagerEnum priority = ParticleManagerEnum::gameplay;
    AnimatedParticlesManager* particlesManager = nullptr;  // not owned
};

class SprFxParticleInstance : public SpriteEffectInstance {
public:
    ParticleEmitterInstance_s particleEmitterInstance;
};

class SprFxShakeInstance : public SpriteEffectInstance {};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::AnimatedSprite> : RecordDefaults {
    using T = TheGame::AnimatedSprite;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AnimatedSprite";
    static constexpr int32_t copy_index = 62;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef), field(3, "position", &T::position), field(4, "flipX", &T::flipX),
        field(5, "rotation", &T::rotation), field(6, "animationId", &T::animationId),
        field(8, "forward", &T::forward), field(9, "frame", &T::frame),
        field(10, "frameDurationMultiplier", &T::frameDurationMultiplier),
        field(11, "finished", &T::finished), field(12, "effectList", &T::effectList),
        field(13, "isBlinking", &T::isBlinking), field(14, "isVisible", &T::isVisible),
        field(15, "glitchTimer", &T::glitchTimer), field(16, "paletteRefOverride", &T::paletteRefOverride),
        field(17, "loop", &T::loop));
    static constexpr auto subtypes = std::make_tuple(subtype<TheGame::PickupInstance>(2));
};

template <>
struct RecordTraits<TheGame::RuneAnimatedSprite> : RecordDefaults {
    using T = TheGame::RuneAnimatedSprite;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RuneAnimatedSprite";
    static constexpr int32_t copy_index = 69;
    static constexpr auto members = std::make_tuple(
        field(1, "animatedSprite", &T::animatedSprite), field(2, "indexUltimateMove", &T::indexUltimateMove),
        field(3, "dissapearing", &T::dissapearing), field(4, "timer", &T::timer));
};

template <>
struct RecordTraits<TheGame::SpriteEffectInstance> : RecordDefaults {
    using T = TheGame::SpriteEffectInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SpriteEffectInstance";
    static constexpr int32_t copy_index = 63;
    static constexpr auto members =
        std::make_tuple(field(1, "dataRef", &T::dataRef), field(2, "sprFxId", &T::sprFxId),
                        field(3, "timer", &T::timer), field(4, "isSource", &T::isSource),
                        field(5, "offset", &T::offset), field(7, "addRotation", &T::addRotation),
                        field(8, "scaleMultiplier", &T::scaleMultiplier), field(6, "flipX", &T::flipX));
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::SprFxTrailInstance>(10), subtype<TheGame::SprFxSpriteInstance>(15),
        subtype<TheGame::SprFxParticleInstance>(16), subtype<TheGame::SprFxShakeInstance>(17));
};

template <>
struct RecordTraits<TheGame::SprFxTrailInstance> : RecordDefaults {
    using base = TheGame::SpriteEffectInstance;
    using T = TheGame::SprFxTrailInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxTrailInstance";
    static constexpr int32_t copy_index = 513;
    static constexpr auto members = std::make_tuple(field(1, "emitDesync", &T::emitDesync));
};

template <>
struct RecordTraits<TheGame::SprFxSpriteInstance> : RecordDefaults {
    using base = TheGame::SpriteEffectInstance;
    using T = TheGame::SprFxSpriteInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxSpriteInstance";
    static constexpr int32_t copy_index = 519;
    static constexpr auto members =
        std::make_tuple(field(1, "sprite", &T::sprite), field(2, "moveId", &T::moveId),
                        field(3, "readjustFlipRotationPivot", &T::readjustFlipRotationPivot));
};

// {1: leftToEmit (float), 2: priority}; the manager stays out.
template <>
struct RecordTraits<TheGame::ParticleEmitterInstance_s> : RecordDefaults {
    using T = TheGame::ParticleEmitterInstance_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ParticleEmitterInstance_s";
    static constexpr auto members =
        std::make_tuple(field(1, "leftToEmit", &T::leftToEmit), field(2, "priority", &T::priority));
};

template <>
struct RecordTraits<TheGame::SprFxParticleInstance> : RecordDefaults {
    using base = TheGame::SpriteEffectInstance;
    using T = TheGame::SprFxParticleInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxParticleInstance";
    static constexpr int32_t copy_index = 521;
    static constexpr auto members =
        std::make_tuple(field(1, "particleEmitterInstance", &T::particleEmitterInstance));
};

template <>
struct RecordTraits<TheGame::SprFxShakeInstance> : RecordDefaults {
    using base = TheGame::SpriteEffectInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxShakeInstance";
    static constexpr int32_t copy_index = 523;
    static constexpr std::tuple<> members{};
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::AnimatedSprite)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RuneAnimatedSprite)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SpriteEffectInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxTrailInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxSpriteInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxParticleInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxShakeInstance)

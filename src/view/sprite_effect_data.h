#pragma once
// Sprite effects: short visual effects a feedback applies to an animated sprite (a particle trail, a glow,
// a shield, a colour blend, a palette, an extra sprite, a particle emitter, a shake). SpriteEffectData holds
// the timing they share; each kind travels as its own part under its tag, then the shared timing.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"
#include "view/feedback_effects.h"
#include "view/view_enums.h"

namespace StoneFinchGames::CommonLib {
class TextureProxy;
}

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData;

class SpriteEffectData {
public:
    virtual ~SpriteEffectData() = default;

    int32_t waitBeforeStart = 0;
    int32_t duration = 0;
    int32_t pauseBeforeLoop = -1;
};

class SprFxTrail : public SpriteEffectData {
public:
    using FadeEnum = enums::AnimatedParticlesManager::FadeEnum;
    using BlendEnum = enums::AnimatedParticlesManager::BlendEnum;

    CommonLib::IntVec2 emitPeriod{};
    bool desyncPeriod = false;
    CommonLib::Vec3 emitOffset{};
    bool emitOverWholeSurface = false;
    int32_t particleLife = 50;
    CommonLib::Vec2 particleRotation{};
    CommonLib::Vec2 particleScale{1.0f, 1.0f};
    CommonLib::Vec3 particleVelocity{};
    FadeEnum particleFade = FadeEnum::none;
    CommonLib::Color_s particleColor{255, 255, 255, 255};
    BlendEnum particleColorize = BlendEnum::colorize;
    CommonLib::AssetRef_s<AnimatedSpriteData> particleSprite{};
};

class SprFxGlow : public SpriteEffectData {
public:
    CommonLib::Color_s color{};
    float radius = 0.0f;
    float bias = 0.0f;
    float anim = 0.0f;
};

class SprFxShield : public SpriteEffectData {
public:
    CommonLib::Color_s color{};
    float spread = 0.0f;
    CommonLib::Vec2 angle{};
};

class SprFxColorize : public SpriteEffectData {
public:
    using BlendEnum = enums::AnimatedParticlesManager::BlendEnum;

    BlendEnum blend = BlendEnum::premultiply;
    CommonLib::Color_s color{255, 255, 255, 255};
    CommonLib::AssetRef_s<CommonLib::TextureProxy> palette{};
    bool highPrio = false;
};

class SprFxPalette : public SpriteEffectData {
public:
    CommonLib::AssetRef_s<CommonLib::TextureProxy> palette{};
    bool highPrio = false;
};

class SprFxSprite : public SpriteEffectData {
public:
    CommonLib::AssetRef_s<AnimatedSpriteData> spriteRef{};
    CommonLib::String animationName{};
    bool animRandom = false;
    CommonLib::Vec3 offset{};
    CommonLib::Vec2 scale{1.0f, 1.0f};
    bool neverFlip = false;
    bool destroyWhenSourceChangeAnimation = false;
};

// Made with its emitter, into which a read message merges.
class SprFxParticle : public SpriteEffectData {
public:
    CommonLib::Ptr<ParticleEmitterData> emitterData = CommonLib::make<ParticleEmitterData>();
};

class SprFxShake : public SpriteEffectData {
public:
    using shakeStyle = enums::FullScreenEffectData::shakeStyle;

    CommonLib::Fix shakeDistance{};
    shakeStyle style = shakeStyle::omni;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// Abstract: a message must name its kind before the shared timing. A tag met while holding an effect of
// another kind starts a new effect of the tag's kind that keeps the shared timing.
template <>
struct RecordTraits<TheGame::SpriteEffectData> : RecordDefaults {
    using T = TheGame::SpriteEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SpriteEffectData";
    static constexpr bool is_abstract = true;
    static constexpr bool subtype_tag_replaces = true;
    static constexpr int32_t copy_index = 527;
    static constexpr auto members =
        std::make_tuple(field(1, "waitBeforeStart", &T::waitBeforeStart), field(2, "duration", &T::duration),
                        field(3, "pauseBeforeLoop", &T::pauseBeforeLoop));
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::SprFxTrail>(10), subtype<TheGame::SprFxGlow>(11), subtype<TheGame::SprFxShield>(12),
        subtype<TheGame::SprFxColorize>(13), subtype<TheGame::SprFxPalette>(14), subtype<TheGame::SprFxSprite>(15),
        subtype<TheGame::SprFxParticle>(16), subtype<TheGame::SprFxShake>(17));
};

template <>
struct RecordTraits<TheGame::SprFxTrail> : RecordDefaults {
    using T = TheGame::SprFxTrail;
    using base = TheGame::SpriteEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxTrail";
    static constexpr int32_t copy_index = 512;
    static constexpr auto members = std::make_tuple(
        field(1, "emitPeriod", &T::emitPeriod), field(2, "desyncPeriod", &T::desyncPeriod),
        field(3, "emitOffset", &T::emitOffset), field(4, "emitOverWholeSurface", &T::emitOverWholeSurface),
        field(5, "particleLife", &T::particleLife), field(6, "particleRotation", &T::particleRotation),
        field(7, "particleScale", &T::particleScale), field(8, "particleVelocity", &T::particleVelocity),
        field(9, "particleFade", &T::particleFade), field(10, "particleColor", &T::particleColor),
        field(11, "particleColorize", &T::particleColorize), field(12, "particleSprite", &T::particleSprite));
};

template <>
struct RecordTraits<TheGame::SprFxGlow> : RecordDefaults {
    using T = TheGame::SprFxGlow;
    using base = TheGame::SpriteEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxGlow";
    static constexpr int32_t copy_index = 514;
    static constexpr auto members = std::make_tuple(field(1, "color", &T::color), field(2, "radius", &T::radius),
                                                    field(3, "bias", &T::bias), field(4, "anim", &T::anim));
};

template <>
struct RecordTraits<TheGame::SprFxShield> : RecordDefaults {
    using T = TheGame::SprFxShield;
    using base = TheGame::SpriteEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxShield";
    static constexpr int32_t copy_index = 515;
    static constexpr auto members =
        std::make_tuple(field(1, "color", &T::color), field(2, "spread", &T::spread), field(3, "angle", &T::angle));
};

template <>
struct RecordTraits<TheGame::SprFxColorize> : RecordDefaults {
    using T = TheGame::SprFxColorize;
    using base = TheGame::SpriteEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxColorize";
    static constexpr int32_t copy_index = 516;
    static constexpr auto members = std::make_tuple(field(1, "blend", &T::blend), field(2, "color", &T::color),
                                                    field(3, "palette", &T::palette),
                                                    field(4, "highPrio", &T::highPrio));
};

// Field 2 is not used.
template <>
struct RecordTraits<TheGame::SprFxPalette> : RecordDefaults {
    using T = TheGame::SprFxPalette;
    using base = TheGame::SpriteEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxPalette";
    static constexpr int32_t copy_index = 517;
    static constexpr auto members =
        std::make_tuple(field(3, "palette", &T::palette), field(1, "highPrio", &T::highPrio));
};

template <>
struct RecordTraits<TheGame::SprFxSprite> : RecordDefaults {
    using T = TheGame::SprFxSprite;
    using base = TheGame::SpriteEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxSprite";
    static constexpr int32_t copy_index = 518;
    static constexpr auto members = std::make_tuple(
        field(1, "spriteRef", &T::spriteRef), field(2, "animationName", &T::animationName),
        field(7, "animRandom", &T::animRandom), field(3, "offset", &T::offset), field(4, "scale", &T::scale),
        field(5, "neverFlip", &T::neverFlip),
        field(6, "destroyWhenSourceChangeAnimation", &T::destroyWhenSourceChangeAnimation));
};

template <>
struct RecordTraits<TheGame::SprFxParticle> : RecordDefaults {
    using T = TheGame::SprFxParticle;
    using base = TheGame::SpriteEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxParticle";
    static constexpr int32_t copy_index = 520;
    static constexpr auto members = std::make_tuple(field(1, "emitterData", &T::emitterData));
};

// Field 1 is not used.
template <>
struct RecordTraits<TheGame::SprFxShake> : RecordDefaults {
    using T = TheGame::SprFxShake;
    using base = TheGame::SpriteEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SprFxShake";
    static constexpr int32_t copy_index = 522;
    static constexpr auto members =
        std::make_tuple(field(2, "shakeDistance", &T::shakeDistance), field(3, "style", &T::style));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SpriteEffectData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxTrail)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxGlow)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxShield)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxColorize)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxPalette)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxSprite)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxParticle)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SprFxShake)

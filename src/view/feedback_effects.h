#pragma once
// The effect records a feedback plays besides its sounds: a controller rumble asset (two motors, fat and
// thin, each with a duration, an intensity and an envelope), a whole-screen effect (shake, darkening and
// brightening colours, zoom, quake) and a particle emitter (how many particles over what time, and how each
// one looks and moves).
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/vec.h"
#include "shell/shell_enums.h"
#include "view/view_enums.h"

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData;

// A controller vibration asset. A new asset holds a silent rumble, into which a read message merges.
class ControllerRumbleData {
public:
    // One vibration of the two motors; durations in frames.
    class Rumble {
    public:
        using ShapeEnum = enums::ControllerRumbleData::Rumble::ShapeEnum;

        virtual ~Rumble() = default;

        int32_t fatDuration = 0;
        float fatIntensity = 0.0f;
        ShapeEnum fatShape = ShapeEnum::normal;
        int32_t thinDuration = 0;
        float thinIntensity = 0.0f;
        ShapeEnum thinShape = ShapeEnum::normal;
    };

    virtual ~ControllerRumbleData() = default;

    CommonLib::Ptr<Rumble> defaultRumble = CommonLib::make<Rumble>();
};

// A whole-screen effect.
class FullScreenEffectData {
public:
    using shakeStyle = enums::FullScreenEffectData::shakeStyle;
    using zoomStyle = enums::FullScreenEffectData::zoomStyle;

    virtual ~FullScreenEffectData() = default;

    float duration = 0.0f;
    bool isDecorative = false;
    float screenShakeDistance = 0.0f;
    shakeStyle style = shakeStyle::omni;
    CommonLib::Color_s darkenScreen{255, 255, 255, 255};
    CommonLib::Color_s brightenScreen{0, 0, 0, 0};
    bool brightToDark = false;
    float zoomFactor = 1.0f;
    zoomStyle zoomRamp = zoomStyle::constant;
    float zoomSmoothness = 0.0f;
    CommonLib::Fix quakeAmount{};
    bool quakeOnDestroyables = true;
};

// A particle emitter: its emitter settings and its particle settings, both made with the emitter so that
// a read message merges into them.
class ParticleEmitterData {
public:
    using EmitterRateAnimaEnum = enums::ParticleEmitterData::EmitterRateAnimaEnum;

    class Emitter {
    public:
        virtual ~Emitter() = default;

        float amount = 60.0f;
        float duration = 1.0f;
        EmitterRateAnimaEnum rateOverTime = EmitterRateAnimaEnum::none;
        CommonLib::Vec2 size{1.0f, 1.0f};
        CommonLib::Vec3 offset{};
    };

    class Particle {
    public:
        using BehaviorEnum = enums::AnimatedParticlesManager::BehaviorEnum;
        using FadeEnum = enums::AnimatedParticlesManager::FadeEnum;
        using BlendEnum = enums::AnimatedParticlesManager::BlendEnum;

        virtual ~Particle() = default;

        CommonLib::AssetRef_s<AnimatedSpriteData> sprite{};
        int32_t animationId = -1;
        CommonLib::Vec2 life{};
        CommonLib::Vec2 direction{};
        CommonLib::Vec2 speed{};
        CommonLib::Vec2 scale{1.0f, 0.0f};
        bool randomizeAngle = false;
        bool alignToVel = false;
        bool flipX = false;
        BehaviorEnum behavior = BehaviorEnum::none;
        float bounceDamping = 0.5f;
        FadeEnum fade = FadeEnum::fadeOut;
        float simulationSpeed = 1.0f;
        CommonLib::Color_s color{255, 255, 255, 255};
        BlendEnum colorize = BlendEnum::premultiply;
    };

    virtual ~ParticleEmitterData() = default;

    CommonLib::Ptr<Emitter> emitter = CommonLib::make<Emitter>();
    CommonLib::Ptr<Particle> particle = CommonLib::make<Particle>();
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::ControllerRumbleData::Rumble> : RecordDefaults {
    using T = TheGame::ControllerRumbleData::Rumble;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ControllerRumbleData+Rumble";
    static constexpr int32_t copy_index = 525;
    static constexpr auto members = std::make_tuple(
        field(1, "fatDuration", &T::fatDuration), field(2, "fatIntensity", &T::fatIntensity),
        field(4, "fatShape", &T::fatShape), field(5, "thinDuration", &T::thinDuration),
        field(3, "thinIntensity", &T::thinIntensity), field(6, "thinShape", &T::thinShape));
};

template <>
struct RecordTraits<TheGame::ControllerRumbleData> : RecordDefaults {
    using T = TheGame::ControllerRumbleData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ControllerRumbleData";
    static constexpr int32_t copy_index = 524;
    static constexpr auto members = std::make_tuple(field(1, "defaultRumble", &T::defaultRumble));
};

template <>
struct RecordTraits<TheGame::FullScreenEffectData> : RecordDefaults {
    using T = TheGame::FullScreenEffectData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FullScreenEffectData";
    static constexpr int32_t copy_index = 528;
    static constexpr auto members = std::make_tuple(
        field(1, "duration", &T::duration), field(7, "isDecorative", &T::isDecorative),
        field(2, "screenShakeDistance", &T::screenShakeDistance), field(3, "style", &T::style),
        field(4, "darkenScreen", &T::darkenScreen), field(8, "brightenScreen", &T::brightenScreen),
        field(9, "brightToDark", &T::brightToDark), field(5, "zoomFactor", &T::zoomFactor),
        field(11, "zoomRamp", &T::zoomRamp), field(12, "zoomSmoothness", &T::zoomSmoothness),
        field(6, "quakeAmount", &T::quakeAmount), field(10, "quakeOnDestroyables", &T::quakeOnDestroyables));
};

template <>
struct RecordTraits<TheGame::ParticleEmitterData::Emitter> : RecordDefaults {
    using T = TheGame::ParticleEmitterData::Emitter;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ParticleEmitterData+Emitter";
    static constexpr int32_t copy_index = 453;
    static constexpr auto members =
        std::make_tuple(field(1, "amount", &T::amount), field(2, "duration", &T::duration),
                        field(3, "rateOverTime", &T::rateOverTime), field(4, "size", &T::size),
                        field(5, "offset", &T::offset));
};

template <>
struct RecordTraits<TheGame::ParticleEmitterData::Particle> : RecordDefaults {
    using T = TheGame::ParticleEmitterData::Particle;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ParticleEmitterData+Particle";
    static constexpr int32_t copy_index = 454;
    static constexpr auto members = std::make_tuple(
        field(1, "sprite", &T::sprite), field(2, "animationId", &T::animationId), field(3, "life", &T::life),
        field(4, "direction", &T::direction), field(5, "speed", &T::speed), field(6, "scale", &T::scale),
        field(7, "randomizeAngle", &T::randomizeAngle), field(11, "alignToVel", &T::alignToVel),
        field(12, "flipX", &T::flipX), field(8, "behavior", &T::behavior),
        field(15, "bounceDamping", &T::bounceDamping), field(9, "fade", &T::fade),
        field(10, "simulationSpeed", &T::simulationSpeed), field(13, "color", &T::color),
        field(14, "colorize", &T::colorize));
};

// Fields 100 and 101; numbers below are not used.
template <>
struct RecordTraits<TheGame::ParticleEmitterData> : RecordDefaults {
    using T = TheGame::ParticleEmitterData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ParticleEmitterData";
    static constexpr int32_t copy_index = 452;
    static constexpr auto members =
        std::make_tuple(field(100, "emitter", &T::emitter), field(101, "particle", &T::particle));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ControllerRumbleData::Rumble)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ControllerRumbleData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FullScreenEffectData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ParticleEmitterData::Emitter)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ParticleEmitterData::Particle)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ParticleEmitterData)

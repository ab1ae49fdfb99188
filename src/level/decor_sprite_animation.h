#pragma once
// DecorSpriteAnimation: the effects a decor sprite plays on itself (scrolling, blinking, smooth opacity or
// colour blinking, rotation, back-and-forth motion, reaction to quakes, turbulence). An animation travels
// as its kind's part under the kind's tag, followed by the base's exposition time.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/core_records.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/vec.h"
#include "level/decor_enums.h"

namespace StoneFinchGames::TheGame {

class DecorObject;
class FeedbackData;

class DecorSpriteAnimation {
public:
    class Scroll;
    class Blink;
    class BlinkSmooth;
    class Rotate;
    class Quake;
    class BlinkSmoothColor;
    class BackAndForth;
    class Turbulence;

    virtual ~DecorSpriteAnimation() = default;

    int32_t expositionTime = 0;

    DecorObject* _parent = nullptr;  // the sprite that plays it
};

class DecorSpriteAnimation::Scroll : public DecorSpriteAnimation {
public:
    CommonLib::Vec2 speed;
    bool keepSynced = false;
};

class DecorSpriteAnimation::Blink : public DecorSpriteAnimation {
public:
    using BlinkTypeEnum = enums::DecorSpriteAnimation::Blink::BlinkTypeEnum;

    float onDuration = 1.0f;
    float onDurationAddedRandom = 0.0f;
    CommonLib::AssetRef_s<FeedbackData> onFeedback;
    float offDuration = 1.0f;
    float offDurationAddedRandom = 0.0f;
    CommonLib::AssetRef_s<FeedbackData> offFeedback;
    BlinkTypeEnum type = BlinkTypeEnum::loop;
    bool playFeedbacksOnlyWhenVisible = false;
};

class DecorSpriteAnimation::BlinkSmooth : public DecorSpriteAnimation {
public:
    float frequency = 1.0f;
    CommonLib::Vec2 range{0.0f, 1.0f};
    float smoothness = 1.0f;
    float randomness = 0.5f;
};

class DecorSpriteAnimation::Rotate : public DecorSpriteAnimation {
public:
    float speed = 1.0f;
    float offset = 0.0f;
    float oscAmplitude = 0.0f;
    float oscFrequency = 1.0f;
    int32_t oscRandom = 1;
    CommonLib::Vec2 anchor;
};

class DecorSpriteAnimation::Quake : public DecorSpriteAnimation {
public:
    using QuakeTypeEnum = enums::DecorSpriteAnimation::Quake::QuakeTypeEnum;

    float mass = 1.0f;
    QuakeTypeEnum type = QuakeTypeEnum::bounceVertical;
};

class DecorSpriteAnimation::BlinkSmoothColor : public DecorSpriteAnimation {
public:
    float frequency = 1.0f;
    CommonLib::Color_s colorA = CommonLib::Color_s::white;
    CommonLib::Color_s colorB = CommonLib::Color_s::red;
    float smoothness = 1.0f;
    float randomness = 0.5f;
};

class DecorSpriteAnimation::BackAndForth : public DecorSpriteAnimation {
public:
    float speed = 1.0f;
    float offset = 0.0f;
    float oscAmplitude = 0.0f;
    float oscFrequency = 1.0f;
    int32_t oscRandom = 1;
    bool flipOnReturn = false;
    CommonLib::Vec2 motion;
};

class DecorSpriteAnimation::Turbulence : public DecorSpriteAnimation {
public:
    CommonLib::Vec2 frequency{1.0f, 1.0f};
    CommonLib::Vec2 amplitude{0.5f, 0.5f};
    CommonLib::Vec2 speed{1.0f, 1.0f};
    CommonLib::Vec2 crossAffectance{1.0f, 1.0f};
    CommonLib::Vec2 inputScale{1.0f, 1.0f};
    float octaves = 1.0f;
    bool keepSync = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::DecorSpriteAnimation> : RecordDefaults {
    using T = TheGame::DecorSpriteAnimation;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorSpriteAnimation";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 887;
    static constexpr auto members = std::make_tuple(field(8, "expositionTime", &T::expositionTime));
    static constexpr auto subtypes = std::make_tuple(
        subtype<T::Scroll>(1), subtype<T::Blink>(2), subtype<T::BlinkSmooth>(3), subtype<T::Rotate>(4),
        subtype<T::Quake>(5), subtype<T::BlinkSmoothColor>(6), subtype<T::BackAndForth>(7), subtype<T::Turbulence>(9));
};

#define KELVARN_DECOR_ANIMATION_KIND(Kind, index, ...)                                                   \
    template <>                                                                                         \
    struct RecordTraits<TheGame::DecorSpriteAnimation::Kind> : RecordDefaults {                         \
        using T = TheGame::DecorSpriteAnimation::Kind;                                                  \
        using base = TheGame::DecorSpriteAnimation;                                                     \
        static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorSpriteAnimation+" #Kind; \
        static constexpr int32_t copy_index = index;                                                    \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                                   \
    };

KELVARN_DECOR_ANIMATION_KIND(Scroll, 897, field(1, "speed", &T::speed), field(2, "keepSynced", &T::keepSynced))
KELVARN_DECOR_ANIMATION_KIND(Blink, 898, field(1, "onDuration", &T::onDuration),
                             field(2, "onDurationAddedRandom", &T::onDurationAddedRandom),
                             field(5, "onFeedback", &T::onFeedback), field(3, "offDuration", &T::offDuration),
                             field(4, "offDurationAddedRandom", &T::offDurationAddedRandom),
                             field(6, "offFeedback", &T::offFeedback), field(7, "type", &T::type),
                             field(8, "playFeedbacksOnlyWhenVisible", &T::playFeedbacksOnlyWhenVisible))
KELVARN_DECOR_ANIMATION_KIND(BlinkSmooth, 899, field(1, "frequency", &T::frequency), field(2, "range", &T::range),
                             field(3, "smoothness", &T::smoothness), field(4, "randomness", &T::randomness))
KELVARN_DECOR_ANIMATION_KIND(Rotate, 901, field(1, "speed", &T::speed), field(2, "offset", &T::offset),
                             field(4, "oscAmplitude", &T::oscAmplitude), field(5, "oscFrequency", &T::oscFrequency),
                             field(3, "oscRandom", &T::oscRandom), field(6, "anchor", &T::anchor))
KELVARN_DECOR_ANIMATION_KIND(Quake, 903, field(1, "mass", &T::mass), field(2, "type", &T::type))
KELVARN_DECOR_ANIMATION_KIND(BlinkSmoothColor, 900, field(1, "frequency", &T::frequency),
                             field(2, "colorA", &T::colorA), field(3, "colorB", &T::colorB),
                             field(4, "smoothness", &T::smoothness), field(5, "randomness", &T::randomness))
KELVARN_DECOR_ANIMATION_KIND(BackAndForth, 902, field(1, "speed", &T::speed), field(2, "offset", &T::offset),
                             field(4, "oscAmplitude", &T::oscAmplitude), field(5, "oscFrequency", &T::oscFrequency),
                             field(3, "oscRandom", &T::oscRandom), field(7, "flipOnReturn", &T::flipOnReturn),
                             field(6, "motion", &T::motion))
KELVARN_DECOR_ANIMATION_KIND(Turbulence, 531, field(1, "frequency", &T::frequency),
                             field(2, "amplitude", &T::amplitude), field(3, "speed", &T::speed),
                             field(4, "crossAffectance", &T::crossAffectance), field(5, "inputScale", &T::inputScale),
                             field(6, "octaves", &T::octaves), field(7, "keepSync", &T::keepSync))

#undef KELVARN_DECOR_ANIMATION_KIND

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Scroll)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Blink)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::BlinkSmooth)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Rotate)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Quake)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::BlinkSmoothColor)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::BackAndForth)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation::Turbulence)

#pragma once
// DecorSpriteAnimation: the animation effects a decor sprite plays on itself (scrolling, blinking, smooth
// opacity and colour blinking, rotation, back-and-forth motion, reaction to quakes, turbulence). Every kind
// travels as its own message under its tag, then the base's field 8.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/record_table.h"
#include "core/vec.h"
#include "level/decor_enums.h"

namespace StoneFinchGames::TheGame {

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
    virtual ~DecorSpriteAnimation() = 0;

    int32_t expositionTime = 0;  // updated only every this many frames (60 a second)
};
inline DecorSpriteAnimation::~DecorSpriteAnimation() = default;

class DecorSpriteAnimation::Scroll : public DecorSpriteAnimation {
public:
    CommonLib::Vec2 speed{};
    bool keepSynced = false;
};
class DecorSpriteAnimation::Blink : public DecorSpriteAnimation {
public:
    using BlinkTypeEnum = enums::DecorSpriteAnimation::Blink::BlinkTypeEnum;
    float onDuration = 1.0f;
    float onDurationAddedRandom = 0.0f;
    float offDuration = 1.0f;
    float offDurationAddedRandom = 0.0f;
    CommonLib::AssetRef_s<FeedbackData> onFeedback;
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
    int32_t oscRandom = 1;
    float oscAmplitude = 0.0f;
    float oscFrequency = 1.0f;
    CommonLib::Vec2 anchor{};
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
    CommonLib::Color_s colorB{255, 0, 0, 255};
    float smoothness = 1.0f;
    float randomness = 0.5f;
};
class DecorSpriteAnimation::BackAndForth : public DecorSpriteAnimation {
public:
    float speed = 1.0f;
    float offset = 0.0f;
    int32_t oscRandom = 1;
    float oscAmplitude = 0.0f;
    float oscFrequency = 1.0f;
    CommonLib::Vec2 motion{};
    bool flipOnReturn = false;
};
class DecorSpriteAnimation::Turbulence : public DecorSpriteAnimation {
public:
    CommonLib::Vec2 frequency{1.0f, 1.0f};
    CommonLib::Vec2 amplitude{0.5f, 0.5f};
    CommonLib::Vec2 speed{1.0f, 1.0f};
    CommonLib::Vec2 crossAffectance{1.0f, 1.0f};  // 0: x drives x (blob), 1: x drives y (wave)
    CommonLib::Vec2 inputScale{1.0f, 1.0f};
    float octaves = 1.0f;
    bool keepSync = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

#define KELVARN_DECOR_ANIMATION(Kind, Index, ...)                                                    \
    template <>                                                                                      \
    struct RecordTraits<TheGame::DecorSpriteAnimation::Kind> : RecordDefaults {                      \
        using T = TheGame::DecorSpriteAnimation::Kind;                                               \
        using base = TheGame::DecorSpriteAnimation;                                                  \
        static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorSpriteAnimation+" #Kind; \
        static constexpr int32_t copy_index = Index;                                                 \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                                \
    };
KELVARN_DECOR_ANIMATION(Scroll, 897, field(1, "speed", &T::speed), field(2, "keepSynced", &T::keepSynced))
KELVARN_DECOR_ANIMATION(Blink, 898, field(1, "onDuration", &T::onDuration),
                        field(2, "onDurationAddedRandom", &T::onDurationAddedRandom),
                        field(3, "offDuration", &T::offDuration),
                        field(4, "offDurationAddedRandom", &T::offDurationAddedRandom),
                        field(5, "onFeedback", &T::onFeedback), field(6, "offFeedback", &T::offFeedback),
                        field(7, "type", &T::type),
                        field(8, "playFeedbacksOnlyWhenVisible", &T::playFeedbacksOnlyWhenVisible))
KELVARN_DECOR_ANIMATION(BlinkSmooth, 899, field(1, "frequency", &T::frequency), field(2, "range", &T::range),
                        field(3, "smoothness", &T::smoothness), field(4, "randomness", &T::randomness))
KELVARN_DECOR_ANIMATION(BlinkSmoothColor, 900, field(1, "frequency", &T::frequency),
                        field(2, "colorA", &T::colorA), field(3, "colorB", &T::colorB),
                        field(4, "smoothness", &T::smoothness), field(5, "randomness", &T::randomness))
KELVARN_DECOR_ANIMATION(Rotate, 901, field(1, "speed", &T::speed), field(2, "offset", &T::offset),
                        field(3, "oscRandom", &T::oscRandom), field(4, "oscAmplitude", &T::oscAmplitude),
                        field(5, "oscFrequency", &T::oscFrequency), field(6, "anchor", &T::anchor))
KELVARN_DECOR_ANIMATION(BackAndForth, 902, field(1, "speed", &T::speed), field(2, "offset", &T::offset),
                        field(3, "oscRandom", &T::oscRandom), field(4, "oscAmplitude", &T::oscAmplitude),
                        field(5, "oscFrequency", &T::oscFrequency), field(6, "motion", &T::motion),
                        field(7, "flipOnReturn", &T::flipOnReturn))
KELVARN_DECOR_ANIMATION(Quake, 903, field(1, "mass", &T::mass), field(2, "type", &T::type))
KELVARN_DECOR_ANIMATION(Turbulence, 531, field(1, "frequency", &T::frequency),
                        field(2, "amplitude", &T::amplitude), field(3, "speed", &T::speed),
                        field(4, "crossAffectance", &T::crossAffectance), field(5, "inputScale", &T::inputScale),
                        field(6, "octaves", &T::octaves), field(7, "keepSync", &T::keepSync))
#undef KELVARN_DECOR_ANIMATION

template <>
struct RecordTraits<TheGame::DecorSpriteAnimation> : RecordDefaults {
    using A = TheGame::DecorSpriteAnimation;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorSpriteAnimation";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 887;
    static constexpr auto subtypes =
        std::make_tuple(subtype<A::Scroll>(1), subtype<A::Blink>(2), subtype<A::BlinkSmooth>(3),
                        subtype<A::Rotate>(4), subtype<A::Quake>(5), subtype<A::BlinkSmoothColor>(6),
                        subtype<A::BackAndForth>(7), subtype<A::Turbulence>(9));
    static constexpr auto members = std::make_tuple(field(8, "expositionTime", &A::expositionTime));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorSpriteAnimation)

#pragma once
// DecorModifier: what a decor group does to itself or its children: show or fade named children by
// condition, pick among children at random per level, biome or region, move by a list of displacements,
// drive an elevator, change the speed of scrollers, follow music events, show itself by condition, blink
// its colour. A modifier travels as exactly its kind's part under the kind's tag.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/color.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/vec.h"
#include "level/decor_condition.h"
#include "level/decor_data.h"
#include "level/decor_enums.h"

namespace StoneFinchGames::TheGame {

class DecorModifier {
public:
    class VisibiltyData;
    class RogueGenData;
    class DisplacementData;
    class ElevatorData;
    class ScrollerSpeedData;
    class MusicSyncEventData;
    class SelfVisibiltyData;
    class BlinkSmoothColorData;
    class FadeData;

    virtual ~DecorModifier() = default;

    DecorObject::GroupData* _parent = nullptr;  // the group that carries it
};

class DecorModifier::VisibiltyData : public DecorModifier {
public:
    class NameAndStep {
    public:
        virtual ~NameAndStep() = default;

        CommonLib::DataEnum_s name;
        CommonLib::Ptr<DecorCondition> condition = CommonLib::make<DecorCondition>();
    };

    CommonLib::Array<CommonLib::Ptr<NameAndStep>> childToShowArray = CommonLib::Array<CommonLib::Ptr<NameAndStep>>::New(0);
};

class DecorModifier::RogueGenData : public DecorModifier {
public:
    using FrequencyEnum = enums::DecorModifier::RogueGenData::FrequencyEnum;

    class ExclusionGroup {
    public:
        virtual ~ExclusionGroup() = default;

        CommonLib::Array<CommonLib::DataEnum_s> exclusionArray;
    };

    RogueGenData() {
        auto group = CommonLib::make<ExclusionGroup>();
        group->exclusionArray = CommonLib::Array<CommonLib::DataEnum_s>{CommonLib::DataEnum_s(CommonLib::String("Ground_A")),
                                                                       CommonLib::DataEnum_s(CommonLib::String("Ground_B"))};
        exclusionGroupArray = CommonLib::Array<CommonLib::Ptr<ExclusionGroup>>{group};
    }

    bool disable = false;
    FrequencyEnum frequency = FrequencyEnum::level;
    bool crossfade = false;
    CommonLib::Array<CommonLib::Ptr<ExclusionGroup>> exclusionGroupArray;  // one group: Ground_A, Ground_B
};

class DecorModifier::DisplacementData : public DecorModifier {
public:
    class MotionData {
    public:
        virtual ~MotionData() = default;

        CommonLib::Vec2 displacement;
        int32_t time = 60;
        CommonLib::Vec2 accelerationFactor{1.0f, 1.0f};
        CommonLib::Ptr<DecorCondition> condition;
        bool reverse = false;
    };

    CommonLib::Array<CommonLib::Ptr<MotionData>> motions = CommonLib::Array<CommonLib::Ptr<MotionData>>::New(0);
};

class DecorModifier::ElevatorData : public DecorModifier {
public:
    CommonLib::DataEnum_s scroller;
    CommonLib::Array<CommonLib::DataEnum_s> toppers;
    CommonLib::Vec2 distance{0.0f, 1200.0f};
    CommonLib::Vec2 speed;
    int32_t associatedStep = 0;
};

class DecorModifier::ScrollerSpeedData : public DecorModifier {
public:
    float speedFactor = 1.0f;
    CommonLib::Ptr<DecorCondition> condition = CommonLib::make<DecorCondition>();
    float transitionTime = 0.5f;
};

class DecorModifier::MusicSyncEventData : public DecorModifier {
public:
    int32_t show = 0;
    int32_t hide = 0;
};

class DecorModifier::SelfVisibiltyData : public DecorModifier {
public:
    CommonLib::Ptr<DecorCondition> condition;
};

class DecorModifier::BlinkSmoothColorData : public DecorModifier {
public:
    float frequency = 1.0f;
    CommonLib::Color_s colorA = CommonLib::Color_s::white;
    CommonLib::Color_s colorB = CommonLib::Color_s::red;
    float smoothness = 1.0f;
    float randomness = 0.5f;
    CommonLib::Ptr<DecorCondition> activeCondition;
};

class DecorModifier::FadeData : public DecorModifier {
public:
    class NameAndStep {
    public:
        virtual ~NameAndStep() = default;

        CommonLib::DataEnum_s name;
        CommonLib::Ptr<DecorCondition> condition = CommonLib::make<DecorCondition>();
        CommonLib::Color_s color;
        CommonLib::Vec2 transition;
    };

    CommonLib::Array<CommonLib::Ptr<NameAndStep>> childToFadeArray = CommonLib::Array<CommonLib::Ptr<NameAndStep>>::New(0);
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::DecorModifier> : RecordDefaults {
    using T = TheGame::DecorModifier;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorModifier";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 885;
    static constexpr std::tuple<> members{};
    static constexpr auto subtypes = std::make_tuple(
        subtype<T::VisibiltyData>(1), subtype<T::RogueGenData>(2), subtype<T::DisplacementData>(3),
        subtype<T::ElevatorData>(4), subtype<T::ScrollerSpeedData>(5), subtype<T::MusicSyncEventData>(6),
        subtype<T::SelfVisibiltyData>(7), subtype<T::BlinkSmoothColorData>(8), subtype<T::FadeData>(9));
};

#define KELVARN_DECOR_MODIFIER_KIND(Kind, index, ...)                                               \
    template <>                                                                                    \
    struct RecordTraits<TheGame::DecorModifier::Kind> : RecordDefaults {                           \
        using T = TheGame::DecorModifier::Kind;                                                    \
        using base = TheGame::DecorModifier;                                                       \
        static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorModifier+" #Kind;   \
        static constexpr int32_t copy_index = index;                                               \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                              \
    };

KELVARN_DECOR_MODIFIER_KIND(VisibiltyData, 871, field(2, "childToShowArray", &T::childToShowArray))
KELVARN_DECOR_MODIFIER_KIND(RogueGenData, 875, field(1, "disable", &T::disable), field(2, "frequency", &T::frequency),
                            field(3, "crossfade", &T::crossfade),
                            field(4, "exclusionGroupArray", &T::exclusionGroupArray))
KELVARN_DECOR_MODIFIER_KIND(DisplacementData, 877, field(1, "motions", &T::motions))
KELVARN_DECOR_MODIFIER_KIND(ElevatorData, 879, field(1, "scroller", &T::scroller), field(2, "toppers", &T::toppers),
                            field(3, "distance", &T::distance), field(4, "speed", &T::speed),
                            field(5, "associatedStep", &T::associatedStep))
KELVARN_DECOR_MODIFIER_KIND(ScrollerSpeedData, 880, field(1, "speedFactor", &T::speedFactor),
                            field(2, "condition", &T::condition), field(3, "transitionTime", &T::transitionTime))
KELVARN_DECOR_MODIFIER_KIND(MusicSyncEventData, 881, field(1, "show", &T::show), field(2, "hide", &T::hide))
KELVARN_DECOR_MODIFIER_KIND(SelfVisibiltyData, 882, field(1, "condition", &T::condition))
KELVARN_DECOR_MODIFIER_KIND(BlinkSmoothColorData, 883, field(1, "frequency", &T::frequency),
                            field(2, "colorA", &T::colorA), field(3, "colorB", &T::colorB),
                            field(4, "smoothness", &T::smoothness), field(5, "randomness", &T::randomness),
                            field(6, "activeCondition", &T::activeCondition))
KELVARN_DECOR_MODIFIER_KIND(FadeData, 873, field(2, "childToFadeArray", &T::childToFadeArray))

#undef KELVARN_DECOR_MODIFIER_KIND

template <>
struct RecordTraits<TheGame::DecorModifier::VisibiltyData::NameAndStep> : RecordDefaults {
    using T = TheGame::DecorModifier::VisibiltyData::NameAndStep;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorModifier+VisibiltyData+NameAndStep";
    static constexpr int32_t copy_index = 872;
    static constexpr auto members = std::make_tuple(field(1, "name", &T::name), field(2, "condition", &T::condition));
};

template <>
struct RecordTraits<TheGame::DecorModifier::FadeData::NameAndStep> : RecordDefaults {
    using T = TheGame::DecorModifier::FadeData::NameAndStep;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorModifier+FadeData+NameAndStep";
    static constexpr int32_t copy_index = 874;
    static constexpr auto members = std::make_tuple(field(1, "name", &T::name), field(2, "condition", &T::condition),
                                                    field(3, "color", &T::color), field(4, "transition", &T::transition));
};

template <>
struct RecordTraits<TheGame::DecorModifier::RogueGenData::ExclusionGroup> : RecordDefaults {
    using T = TheGame::DecorModifier::RogueGenData::ExclusionGroup;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorModifier+RogueGenData+ExclusionGroup";
    static constexpr int32_t copy_index = 876;
    static constexpr auto members = std::make_tuple(field(1, "exclusionArray", &T::exclusionArray));
};

template <>
struct RecordTraits<TheGame::DecorModifier::DisplacementData::MotionData> : RecordDefaults {
    using T = TheGame::DecorModifier::DisplacementData::MotionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DecorModifier+DisplacementData+MotionData";
    static constexpr int32_t copy_index = 878;
    static constexpr auto members = std::make_tuple(
        field(1, "displacement", &T::displacement), field(2, "time", &T::time),
        field(3, "accelerationFactor", &T::accelerationFactor), field(4, "condition", &T::condition),
        field(5, "reverse", &T::reverse));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::VisibiltyData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::VisibiltyData::NameAndStep)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::RogueGenData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::RogueGenData::ExclusionGroup)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::DisplacementData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::DisplacementData::MotionData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::ElevatorData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::ScrollerSpeedData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::MusicSyncEventData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::SelfVisibiltyData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::BlinkSmoothColorData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::FadeData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DecorModifier::FadeData::NameAndStep)

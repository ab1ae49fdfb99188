#pragma once
// The robot asset: a machine of parts linked by joints that characters can drive, with its animations
// (keyframe tracks per part, links to following animations, weights for the robot's AI), hits and timings.
#include <cstdint>
#include <tuple>

#include "body/character_data.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/easing.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "script/function_data.h"

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData;
class FeedbackData;

// One named animation of a robot.
class RobotAnimation {
public:
    // A key at frame Time of a part's track, with the curve that leads to it. A plain keyframe is valid;
    // the kinds below add what the key sets.
    class Keyframe {
    public:
        class PosKey;
        class HitKey;
        class Shake;
        class Function;
        class RotKey;

        virtual ~Keyframe() = default;

        int32_t get_Time() const { return _time; }
        void set_Time(int32_t value) { _time = value; }

        CommonLib::CurveKeyTypeEnum type = CommonLib::CurveKeyTypeEnum::once;

        int32_t _time = 0;  // behind Time
    };

    // The keyframe track of one part; made with an empty track.
    class PartAnimation {
    public:
        virtual ~PartAnimation() = default;

        CommonLib::String partName{};
        CommonLib::Array<CommonLib::Ptr<Keyframe>> keyframeArray = CommonLib::Array<CommonLib::Ptr<Keyframe>>::New(0);
    };

    // A link to the animation that may follow, with its condition.
    class AnimationLink {
    public:
        virtual ~AnimationLink() = default;

        CommonLib::Ptr<FunctionData> conditionFunction{};
        CommonLib::DataEnum_s animationLinked{};
        bool loop = false;
    };

    virtual ~RobotAnimation() = default;

    CommonLib::String get_Name() const { return _name; }
    void set_Name(CommonLib::String value) { _name = std::move(value); }

    CommonLib::Array<CommonLib::Ptr<PartAnimation>> partAnimArray{};
    int32_t duration = 60;
    int32_t expositionTime = 0;
    CommonLib::ComparisonEnum aiPhaseComparison = CommonLib::ComparisonEnum::none;
    int32_t aiPhaseId = 0;
    int32_t aiWeight = 1;
    CommonLib::Array<CommonLib::Ptr<AnimationLink>> animationLinkArray{};

    CommonLib::String _name{};  // behind Name
};

class RobotAnimation::Keyframe::PosKey : public RobotAnimation::Keyframe {
public:
    CommonLib::FixVec3 position{};
    CommonLib::Fix curveHeight{};
};

class RobotAnimation::Keyframe::HitKey : public RobotAnimation::Keyframe {
public:
    int32_t hitId = 0;
    CommonLib::Fix addLeft{};
    CommonLib::Fix addRight{};
    CommonLib::Fix addDepthBack{};
    CommonLib::Fix addDepthFront{};
};

class RobotAnimation::Keyframe::Shake : public RobotAnimation::Keyframe {};

class RobotAnimation::Keyframe::Function : public RobotAnimation::Keyframe {
public:
    CommonLib::Ptr<FunctionData> function{};
};

class RobotAnimation::Keyframe::RotKey : public RobotAnimation::Keyframe {
public:
    CommonLib::Fix rotation{};
};

class RobotData {
public:
    // One part of a robot: its sprite, life and the character linked to it.
    class RobotPartData {
    public:
        virtual ~RobotPartData() = default;

        CommonLib::String get_Name() const { return _name; }
        void set_Name(CommonLib::String value) { _name = std::move(value); }

        CommonLib::AssetRef_s<AnimatedSpriteData> spriteData{};
        int32_t life = 0;
        bool flipX = false;
        CommonLib::Fix hurtboxHalfDepth{};
        CommonLib::AssetRef_s<FeedbackData> robotHitFeedback{};
        CommonLib::AssetRef_s<CharacterData> linkedPawn{};
        bool renderBehindBackground = false;
        bool shadowEnabled = false;

        CommonLib::String _name{};  // behind Name
    };

    // One bone sprite of a joint and its share of the joint's length.
    class JointBone {
    public:
        virtual ~JointBone() = default;

        CommonLib::AssetRef_s<AnimatedSpriteData> jointBoneRef{};
        CommonLib::Fix lenghtRatio{0x10000};  // 1.0
    };

    // A joint between a start part and an end part, drawn with bones.
    class RobotJointData {
    public:
        virtual ~RobotJointData() = default;

        CommonLib::String get_Name() const { return _name; }
        void set_Name(CommonLib::String value) { _name = std::move(value); }

        CommonLib::DataEnum_s startPartName{};
        CommonLib::FixVec3 startOffset{};
        CommonLib::FixVec2 startProjection{};
        CommonLib::DataEnum_s endPartName{};
        CommonLib::FixVec3 endOffset{};
        CommonLib::FixVec2 endProjection{};
        CommonLib::Array<CommonLib::Ptr<JointBone>> jointBonesArray{};
        CommonLib::AssetRef_s<AnimatedSpriteData> joint{};
        int32_t jointCount = 8;
        bool blockManipulationFlips = false;
        bool blockManipulationRotation = false;

        CommonLib::String _name{};  // behind Name
    };

    virtual ~RobotData() = default;

    CommonLib::Array<CommonLib::Ptr<RobotPartData>> partArray = CommonLib::Array<CommonLib::Ptr<RobotPartData>>::New(0);
    CommonLib::Array<CommonLib::Ptr<RobotJointData>> jointArray =
        CommonLib::Array<CommonLib::Ptr<RobotJointData>>::New(0);
    CommonLib::Array<CommonLib::Ptr<RobotAnimation>> animationArray{};
    bool aiDriven = false;
    int32_t shockDuration = 20;
    int32_t destroyDuration = 20;
    int32_t shakeDuration = 40;
    CommonLib::Array<CommonLib::AssetRef_s<CharacterData>> potentialDriverCharacterArray{};
    CommonLib::FixVec3 driverDropOff{};
    CommonLib::Fix healLife{};
    CommonLib::String seatPartName{};
    CommonLib::FixVec3 seatPosition{};
    int32_t swapTime = 30;
    CommonLib::Array<CommonLib::Ptr<CharacterData::Hit>> hitArray{};
    CommonLib::Fix swapCooldown{327680};  // 5.0
    CommonLib::Fix hitDamageFactor{65536};  // 1.0
    CommonLib::Fix damageFromPawnMultiplier{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// A concrete base: a plain keyframe carries no tag. A tag met while holding a plain keyframe turns it into
// the tag's kind, keeping what was read; a tag of another kind than the one held is refused.
template <>
struct RecordTraits<TheGame::RobotAnimation::Keyframe> : RecordDefaults {
    using T = TheGame::RobotAnimation::Keyframe;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotAnimation+Keyframe";
    static constexpr int32_t copy_index = 207;
    static constexpr auto members =
        std::make_tuple(property(1, "Time", &T::get_Time, &T::set_Time, &T::_time), field(2, "type", &T::type));
    static constexpr auto subtypes = std::make_tuple(subtype<T::PosKey>(3), subtype<T::HitKey>(4),
                                                     subtype<T::Shake>(5), subtype<T::Function>(6),
                                                     subtype<T::RotKey>(7));
};

template <>
struct RecordTraits<TheGame::RobotAnimation::Keyframe::PosKey> : RecordDefaults {
    using T = TheGame::RobotAnimation::Keyframe::PosKey;
    using base = TheGame::RobotAnimation::Keyframe;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotAnimation+Keyframe+PosKey";
    static constexpr int32_t copy_index = 978;
    static constexpr auto members =
        std::make_tuple(field(1, "position", &T::position), field(2, "curveHeight", &T::curveHeight));
};

template <>
struct RecordTraits<TheGame::RobotAnimation::Keyframe::HitKey> : RecordDefaults {
    using T = TheGame::RobotAnimation::Keyframe::HitKey;
    using base = TheGame::RobotAnimation::Keyframe;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotAnimation+Keyframe+HitKey";
    static constexpr int32_t copy_index = 980;
    static constexpr auto members =
        std::make_tuple(field(1, "hitId", &T::hitId), field(2, "addLeft", &T::addLeft),
                        field(3, "addRight", &T::addRight), field(4, "addDepthBack", &T::addDepthBack),
                        field(5, "addDepthFront", &T::addDepthFront));
};

// No members of its own: its part is always empty.
template <>
struct RecordTraits<TheGame::RobotAnimation::Keyframe::Shake> : RecordDefaults {
    using base = TheGame::RobotAnimation::Keyframe;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotAnimation+Keyframe+Shake";
    static constexpr int32_t copy_index = 981;
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::RobotAnimation::Keyframe::Function> : RecordDefaults {
    using T = TheGame::RobotAnimation::Keyframe::Function;
    using base = TheGame::RobotAnimation::Keyframe;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotAnimation+Keyframe+Function";
    static constexpr int32_t copy_index = 982;
    static constexpr auto members = std::make_tuple(field(1, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::RobotAnimation::Keyframe::RotKey> : RecordDefaults {
    using T = TheGame::RobotAnimation::Keyframe::RotKey;
    using base = TheGame::RobotAnimation::Keyframe;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotAnimation+Keyframe+RotKey";
    static constexpr int32_t copy_index = 979;
    static constexpr auto members = std::make_tuple(field(1, "rotation", &T::rotation));
};

template <>
struct RecordTraits<TheGame::RobotAnimation::PartAnimation> : RecordDefaults {
    using T = TheGame::RobotAnimation::PartAnimation;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotAnimation+PartAnimation";
    static constexpr int32_t copy_index = 206;
    static constexpr auto members =
        std::make_tuple(field(1, "partName", &T::partName), field(2, "keyframeArray", &T::keyframeArray));
};

template <>
struct RecordTraits<TheGame::RobotAnimation::AnimationLink> : RecordDefaults {
    using T = TheGame::RobotAnimation::AnimationLink;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotAnimation+AnimationLink";
    static constexpr int32_t copy_index = 208;
    static constexpr auto members =
        std::make_tuple(field(1, "conditionFunction", &T::conditionFunction),
                        field(2, "animationLinked", &T::animationLinked), field(3, "loop", &T::loop));
};

template <>
struct RecordTraits<TheGame::RobotAnimation> : RecordDefaults {
    using T = TheGame::RobotAnimation;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotAnimation";
    static constexpr int32_t copy_index = 205;
    static constexpr auto members = std::make_tuple(
        property(1, "Name", &T::get_Name, &T::set_Name, &T::_name), field(2, "partAnimArray", &T::partAnimArray),
        field(3, "duration", &T::duration), field(8, "expositionTime", &T::expositionTime),
        field(4, "aiPhaseComparison", &T::aiPhaseComparison), field(5, "aiPhaseId", &T::aiPhaseId),
        field(6, "aiWeight", &T::aiWeight), field(7, "animationLinkArray", &T::animationLinkArray));
};

template <>
struct RecordTraits<TheGame::RobotData::RobotPartData> : RecordDefaults {
    using T = TheGame::RobotData::RobotPartData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotData+RobotPartData";
    static constexpr int32_t copy_index = 202;
    static constexpr auto members = std::make_tuple(
        property(1, "Name", &T::get_Name, &T::set_Name, &T::_name), field(2, "spriteData", &T::spriteData),
        field(3, "life", &T::life), field(4, "flipX", &T::flipX), field(7, "hurtboxHalfDepth", &T::hurtboxHalfDepth),
        field(6, "robotHitFeedback", &T::robotHitFeedback), field(5, "linkedPawn", &T::linkedPawn),
        field(8, "renderBehindBackground", &T::renderBehindBackground), field(9, "shadowEnabled", &T::shadowEnabled));
};

template <>
struct RecordTraits<TheGame::RobotData::JointBone> : RecordDefaults {
    using T = TheGame::RobotData::JointBone;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotData+JointBone";
    static constexpr int32_t copy_index = 204;
    static constexpr auto members =
        std::make_tuple(field(1, "jointBoneRef", &T::jointBoneRef), field(2, "lenghtRatio", &T::lenghtRatio));
};

// Fields 7, 9 and 14 are not used; Name is field 15.
template <>
struct RecordTraits<TheGame::RobotData::RobotJointData> : RecordDefaults {
    using T = TheGame::RobotData::RobotJointData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotData+RobotJointData";
    static constexpr int32_t copy_index = 203;
    static constexpr auto members = std::make_tuple(
        property(15, "Name", &T::get_Name, &T::set_Name, &T::_name), field(1, "startPartName", &T::startPartName),
        field(2, "startOffset", &T::startOffset), field(10, "startProjection", &T::startProjection),
        field(3, "endPartName", &T::endPartName), field(4, "endOffset", &T::endOffset),
        field(11, "endProjection", &T::endProjection), field(6, "jointBonesArray", &T::jointBonesArray),
        field(5, "joint", &T::joint), field(8, "jointCount", &T::jointCount),
        field(12, "blockManipulationFlips", &T::blockManipulationFlips),
        field(13, "blockManipulationRotation", &T::blockManipulationRotation));
};

// Fields 7 and 14 are not used.
template <>
struct RecordTraits<TheGame::RobotData> : RecordDefaults {
    using T = TheGame::RobotData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotData";
    static constexpr int32_t copy_index = 201;
    static constexpr auto members = std::make_tuple(
        field(1, "partArray", &T::partArray), field(2, "jointArray", &T::jointArray),
        field(3, "animationArray", &T::animationArray), field(17, "aiDriven", &T::aiDriven),
        field(4, "shockDuration", &T::shockDuration), field(18, "destroyDuration", &T::destroyDuration),
        field(13, "shakeDuration", &T::shakeDuration),
        field(5, "potentialDriverCharacterArray", &T::potentialDriverCharacterArray),
        field(6, "driverDropOff", &T::driverDropOff), field(11, "healLife", &T::healLife),
        field(8, "seatPartName", &T::seatPartName), field(9, "seatPosition", &T::seatPosition),
        field(10, "swapTime", &T::swapTime), field(12, "hitArray", &T::hitArray),
        field(15, "swapCooldown", &T::swapCooldown), field(16, "hitDamageFactor", &T::hitDamageFactor),
        field(19, "damageFromPawnMultiplier", &T::damageFromPawnMultiplier));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::PosKey)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::HitKey)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::Shake)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::Function)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::Keyframe::RotKey)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::PartAnimation)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation::AnimationLink)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotAnimation)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotData::RobotPartData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotData::JointBone)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotData::RobotJointData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotData)

#pragma once
// Body: the base of every simulated object of a level (fighters and level objects), and the small value
// records that bodies and characters carry. A body refers to other bodies only by uid (BodyRef_s).
//
// Its record is polymorphic: the part of the body's kind comes first under the kind's tag, then the
// members of Body. The kinds other than Character are the level objects.
#include <cstdint>

#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/collision.h"
#include "core/dictionary.h"
#include "core/fix.h"
#include "core/fix_box.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "script/body_saved_function.h"

namespace StoneFinchGames::TheGame {

using CommonLib::ContactPoint_s;
using CommonLib::Ptr;

class AnimatedSprite;
class CodeBuff;
class ShopItemInstance;
class TemporaryStatBuff;

// The kinds of body.
class Character;
class Destroyable;
class ThrownPickup;
class ProjectileInstance;
class HazardInstance;
class DamageAreaInstance;
class DamageWallInstance;
class RobotPartInstance;
class BallInstance;
class ActivableInstance;

// A reference to a body of class T by its uid (0: none). It never holds the body.
template <class T>
struct BodyRef_s {
    uint32_t uid = 0;

    BodyRef_s() = default;
    BodyRef_s(uint32_t u) : uid(u) {}  // NOLINT: converts implicitly, like the uid it stands for
    friend bool operator==(const BodyRef_s& a, const BodyRef_s& b) { return a.uid == b.uid; }
    int32_t GetHashCode() const { return static_cast<int32_t>(uid); }
};

// A timer kept per struck object (Character::hitObjectUidList).
struct UidTimer_s {
    uint32_t uid = 0;
    int32_t timer = 0;
};

// An immunity timer per projectile asset (Character::lastProjectileHitImmunityTimerList).
struct LastProjectileHitImmunityTimer_s {
    CommonLib::String projectileDataPath;
    int32_t immunityTimer = 0;
};

class Body {
public:
    virtual ~Body() = default;

    Ptr<AnimatedSprite> sprite;  // its position is the body's position
    CommonLib::FixVec3 speed;
    CommonLib::Dictionary<CommonLib::String, CommonLib::Fix> baseStatOverride =
        CommonLib::Dictionary<CommonLib::String, CommonLib::Fix>::New();
    CommonLib::Dictionary<CommonLib::String, CommonLib::Fix> staticStatCache =
        CommonLib::Dictionary<CommonLib::String, CommonLib::Fix>::New();
    bool commonOptimizedStatsDirty = true;
    CommonLib::Fix hitFreezeTimer;
    CommonLib::List<UiGotHitEventTypeEnum> eventHitTypeList = CommonLib::List<UiGotHitEventTypeEnum>::New();
    uint32_t uid = 0;
    int32_t teamId = -1;
    int32_t playerId = -1;
    int32_t creatorPlayerId = -1;
    CommonLib::FixVec2 lastFrameBackgroundCollisionNormal;
    CommonLib::FixVec3 previousPosition;
    CommonLib::FixVec3 previousPreviousPosition;
    uint32_t lastFrameCollidedBodyUid = 0;
    uint32_t lastFrameJumpOverlapBodyUid = 0;
    CommonLib::List<ContactPoint_s> lastFrameCollisionList = CommonLib::List<ContactPoint_s>::New();
    CommonLib::List<uint32_t> lastFrameOverlapBodyUid = CommonLib::List<uint32_t>::New();
    CommonLib::List<uint32_t> physicalityOverlapThisFrame = CommonLib::List<uint32_t>::New();
    CommonLib::List<int32_t> dynamicSurvivalBonusIdList = CommonLib::List<int32_t>::New();
    CommonLib::List<Ptr<TemporaryStatBuff>> nonInventoryStatBuffList =
        CommonLib::List<Ptr<TemporaryStatBuff>>::New();
    CommonLib::Array<bool> aiTokenArray;  // one flag per AiTokenEnum value once first set
    CommonLib::List<Ptr<ShopItemInstance>> shopItems = CommonLib::List<Ptr<ShopItemInstance>>::New();
    bool updateShopItemsToPlayerState = false;
    CommonLib::List<int32_t> shopEnchantments = CommonLib::List<int32_t>::New();
    CommonLib::Array<BodyRef_s<Body>> childBodyRefArray;
    CommonLib::List<Ptr<CodeBuff>> codeBuffList = CommonLib::List<Ptr<CodeBuff>>::New();
    BodySavedFunction_s functionForOnPlayerInteract;
    bool highestFireTickedThisFrame = false;
    int32_t heatZoneFireTriggerTimer = 0;
    bool muteAudio = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// {1: position, 2: normal, 3: objectUid, 4: zoneId, 5: sliding}
template <>
struct RecordTraits<ContactPoint_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.ContactPoint_s";
    static constexpr auto members = std::make_tuple(
        field(1, "position", &ContactPoint_s::position), field(2, "normal", &ContactPoint_s::normal),
        field(3, "objectUid", &ContactPoint_s::objectUid), field(4, "zoneId", &ContactPoint_s::zoneId),
        field(5, "sliding", &ContactPoint_s::sliding));
};

// {1: uid}
template <class T>
struct RecordTraits<TheGame::BodyRef_s<T>> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BodyRef_s`1";
    using type_arguments = std::tuple<T>;
    static constexpr auto members = std::make_tuple(field(1, "uid", &TheGame::BodyRef_s<T>::uid));
};

// {1: uid, 2: timer}
template <>
struct RecordTraits<TheGame::UidTimer_s> : RecordDefaults {
    using T = TheGame::UidTimer_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.UidTimer_s";
    static constexpr auto members = std::make_tuple(field(1, "uid", &T::uid), field(2, "timer", &T::timer));
};

// {1: projectileDataPath (when set), 2: immunityTimer}
template <>
struct RecordTraits<TheGame::LastProjectileHitImmunityTimer_s> : RecordDefaults {
    using T = TheGame::LastProjectileHitImmunityTimer_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LastProjectileHitImmunityTimer_s";
    static constexpr auto members = std::make_tuple(field(1, "projectileDataPath", &T::projectileDataPath),
                                                    field(2, "immunityTimer", &T::immunityTimer));
};

template <>
struct RecordTraits<TheGame::Body> : RecordDefaults {
    using T = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Body";
    static constexpr int32_t copy_index = 73;
    // Members in comparison order; the writer orders them by field number (6 is unused).
    static constexpr auto members = std::make_tuple(
        field(1, "sprite", &T::sprite), field(3, "speed", &T::speed),
        field(27, "baseStatOverride", &T::baseStatOverride),
        field(38, "staticStatCache", &T::staticStatCache),
        field(39, "commonOptimizedStatsDirty", &T::commonOptimizedStatsDirty),
        field(7, "hitFreezeTimer", &T::hitFreezeTimer), field(37, "eventHitTypeList", &T::eventHitTypeList),
        field(9, "uid", &T::uid), field(12, "teamId", &T::teamId), field(13, "playerId", &T::playerId),
        field(18, "creatorPlayerId", &T::creatorPlayerId),
        field(14, "lastFrameBackgroundCollisionNormal", &T::lastFrameBackgroundCollisionNormal),
        field(15, "previousPosition", &T::previousPosition),
        field(24, "previousPreviousPosition", &T::previousPreviousPosition),
        field(16, "lastFrameCollidedBodyUid", &T::lastFrameCollidedBodyUid),
        field(31, "lastFrameJumpOverlapBodyUid", &T::lastFrameJumpOverlapBodyUid),
        field(17, "lastFrameCollisionList", &T::lastFrameCollisionList),
        field(41, "lastFrameOverlapBodyUid", &T::lastFrameOverlapBodyUid),
        field(42, "physicalityOverlapThisFrame", &T::physicalityOverlapThisFrame),
        field(25, "dynamicSurvivalBonusIdList", &T::dynamicSurvivalBonusIdList),
        field(26, "nonInventoryStatBuffList", &T::nonInventoryStatBuffList),
        field(28, "aiTokenArray", &T::aiTokenArray), field(29, "shopItems", &T::shopItems),
        field(36, "updateShopItemsToPlayerState", &T::updateShopItemsToPlayerState),
        field(30, "shopEnchantments", &T::shopEnchantments),
        field(32, "childBodyRefArray", &T::childBodyRefArray), field(33, "codeBuffList", &T::codeBuffList),
        field(2, "functionForOnPlayerInteract", &T::functionForOnPlayerInteract),
        field(34, "highestFireTickedThisFrame", &T::highestFireTickedThisFrame),
        field(35, "heatZoneFireTriggerTimer", &T::heatZoneFireTriggerTimer),
        field(40, "muteAudio", &T::muteAudio));
    // The kinds of body, in the order the writer tests them.
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::Destroyable>(4), subtype<TheGame::Character>(5), subtype<TheGame::ThrownPickup>(8),
        subtype<TheGame::ProjectileInstance>(10), subtype<TheGame::HazardInstance>(11),
        subtype<TheGame::DamageAreaInstance>(19), subtype<TheGame::DamageWallInstance>(20),
        subtype<TheGame::RobotPartInstance>(21), subtype<TheGame::BallInstance>(22),
        subtype<TheGame::ActivableInstance>(23));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Body)

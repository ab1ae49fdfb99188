#pragma once
// The runtime state of the level's objects that are not fighters: the body kinds Destroyable, ThrownPickup,
// ProjectileInstance, HazardInstance, DamageAreaInstance, DamageWallInstance, RobotPartInstance, BallInstance
// and ActivableInstance, the loot a destroyable drops, a projectile's behaviour override, and the robots with
// their joints and joint effects.
//
// Each body kind writes only its own part (inside the Body message, under its tag) but copies and compares
// the members of Body itself, first, since its table names Body as its record base. Bodies and robots refer
// to other bodies only by uid and to assets only by path.
#include <cstdint>

#include "body/body.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/level_enums.h"
#include "level/level_object_data.h"
#include "shell/feedback_data.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::FixVec3;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

class AnimatedSprite;
class FunctionData;
class InventoryItem;
class LootData;
class PickupData;
class RobotData;

// How a projectile's flight is overridden for a while (set by the script functions that spawn or steer it).
class ProjectileBehaviorHighjack {
public:
    virtual ~ProjectileBehaviorHighjack() = default;

    int32_t timerToActivation = 0;
    FixVec3 speed;
    FixVec3 acceleration{Fix::from_raw(65536), Fix::from_raw(65536), Fix::from_raw(65536)};  // (1, 1, 1)
    bool takeCreatorDirectionForSpeedX = false;
};

class ProjectileInstance : public Body {
public:
    // One body that a projectile or ball has hit, with the time left before it may be hit again.
    struct UidTimer_s {
        uint32_t uid = 0;
        int32_t timer = 0;
        bool deadEntity = false;
    };

    AssetRef_s<ProjectileData> dataRef;
    Fix timer;
    List<UidTimer_s> hitObjectList = List<UidTimer_s>::New();
    uint32_t creatorUid = 0;
    uint32_t telekinesisUid = 0;
    FixVec3 anchorPosition;
    FixVec2 previousOrbitalSpeed;
    FixVec3 seekSpeed;
    int32_t delayTimer = 0;
    bool destroyOnUpdate = false;
    int32_t hitCount = 0;
    int32_t enemyKilledCount = 0;
    Fix depthOscillationAmplitude =
        Fix::from_raw(INT32_MIN);  // the smallest value: no oscillation chosen yet
    FixVec2 depthOscillationSineOffset;
    bool boomerangDirection = false;
    bool boomerangReverseYDirection = false;
    int32_t trackOnHitCount = 0;
    List<uint32_t> trackOnHitUidList = List<uint32_t>::New();
    int32_t previousHitId = -1;
    uint32_t targetUid = 0;
    uint32_t snapTargetUid = 0;
    FixVec3 snapOffset;
    bool rotateToTarget = false;
    bool wasClashed = false;
    Ptr<AnimatedSprite> ground;
    Ptr<AnimatedSprite> shadow;
    Ptr<AnimatedSprite> offsetSprite;
    Ptr<ProjectileBehaviorHighjack> behaviorHighjack;
};

// A number of enchantments and its probability, one entry of a loot pickup's enchantment table.
class RandomEnchantmentNumber {
public:
    virtual ~RandomEnchantmentNumber() = default;

    int32_t numberOfEnchantments = 0;
    int32_t probability = 100;
};

// The pickup that a destroyable (or a destroyable spawner) drops.
struct LootPickupData_s {
    AssetRef_s<PickupData> pickupDataRef;
    int32_t initialUses = 0;
    int32_t additionalUses = 0;
    Ptr<FunctionData> additionalOnPickupFunctionData;
    int32_t rarityLevel = 0;
    Array<Ptr<RandomEnchantmentNumber>> randomEnchantChanceArray;
    String key;
    String soundCueDataOnSpawn;
};

class Destroyable : public Body {
public:
    AssetRef_s<DestroyableData> dataRef;
    int32_t spawnerId = -1;
    bool destroyedFeedbackPlayed = false;
    LootPickupData_s lootPickupData;
    Ptr<LootData> lootData;
    List<Ptr<InventoryItem>> pickupOnDeathList = List<Ptr<InventoryItem>>::New();
    uint32_t hazardUid = 0;
    uint32_t damageAreaUid = 0;
    int32_t willBlowTimer = 0;
    bool hasEnteredTheScreenOnce = false;
    int32_t spawnStaticInvincibleTimer = 0;
    bool despawnAfterAnim = false;
    int32_t timerForRemoval = -1;
    uint32_t lastHitSourceUID = 0;
    bool hasSpawnedAmbushingCharacter = false;
    int32_t onlyPlayerIdCanHit = -1;
    int32_t respawnTimer = 0;
    bool hasBeenActivated = false;
    int32_t playerIdRewardContext = -1;
    String forcedDespawnAnimName;
    Ptr<FunctionData> additionalFunctionOnHit;
    int32_t cooldownFunctionOnHit = 0;
};

class ThrownPickup : public Body {
public:
    bool dropped = false;
    List<uint32_t> hitObjectList = List<uint32_t>::New();
    bool lastHitWasOnLivingBody = false;
    int32_t rotationTimer = 0;
    Fix gravityMultiplier = Fix::from_raw(65536);  // 1.0
    int32_t controlledStep = 0;
    Fix controlledSpeed;
    Fix controlledAcceleration;
    bool friendlyFire = true;
    int32_t existingTimer = 0;
    bool slideOnGroundStateActive = false;
    bool voluntaryDrop = false;
    uint32_t bounceAutoTrackTargetUid = 0;
    bool reflected = false;
    bool forceDestroyOnCollision = false;
};

class HazardInstance : public Body {
public:
    AssetRef_s<HazardData> dataRef;
    Ptr<AnimatedSprite> backSprite;
    int32_t spawnerId = -1;
    int32_t characterSpawnerId = -1;
    List<uint32_t> hitObjectList = List<uint32_t>::New();
    uint32_t timer = 0;
    int32_t curAnimId = 0;
    int32_t cooldownTimer = 0;
};

class DamageAreaInstance : public Body {
public:
    AssetRef_s<DamageAreaData> dataRef;
    int32_t timer = 0;
    FixVec2 radius;
    List<Ptr<AnimatedSprite>> spriteList = List<Ptr<AnimatedSprite>>::New();
    List<int32_t> dieTimerList = List<int32_t>::New();
    List<uint32_t> immuneObjectUidList = List<uint32_t>::New();
    int32_t firstHitTime = -1;
    int32_t dieTime = 0;
    Fix overrideDamages;
    List<uint32_t> buffedCharacterUidList = List<uint32_t>::New();
    uint32_t sourceUid = 0;
};

class DamageWallInstance : public Body {
public:
    AssetRef_s<DamageWallData> dataRef;
    FixVec2 size;
    Fix angle;
    List<Ptr<AnimatedSprite>> spriteList = List<Ptr<AnimatedSprite>>::New(32);
    int32_t spawnerId = -1;
};

// One body of a robot, tied to its robot by robotId and partId.
class RobotPartInstance : public Body {
public:
    List<uint32_t> hitObjectList = List<uint32_t>::New();
    int32_t partId = 0;
    int32_t robotId = 0;
    uint32_t linkedPawnUid = 0;
    bool pawnDead = false;
    RobotTrackingEnum trackingXZ = RobotTrackingEnum::off;
    Fix trackingLerpMix = Fix::from_raw(58982);  // about 0.9
    FixVec3 trackingPosOffset;
    FixVec3 trackingLeash;
    FixVec3 trackingTargetOffset;
    FixVec3 trackingStartPosition;
};

class BallInstance : public Body {
public:
    AssetRef_s<BallData> dataRef;
    int32_t spawnerId = 0;
    Fix velocity;
    List<ProjectileInstance::UidTimer_s> hitObjectList = List<ProjectileInstance::UidTimer_s>::New();
    Fix minDistanceX = Fix::from_raw(-65536);  // -1.0
    Fix maxDistanceX = Fix::from_raw(65536);   // 1.0
    FixVec3 startingPosition;
    Fix previousVelocityBeforeModifiers;
    FixVec3 previousPositionDisregardingHitFreezes;
    bool despawnAfterAnim = false;
};

class ActivableInstance : public Body {
public:
    using StateEnum = enums::ActivableInstance::StateEnum;

    AssetRef_s<ActivableData> dataRef;
    StateEnum state = StateEnum::spawning;
    bool highlighted = false;
    int32_t bonusId = -1;
    int32_t spawnTimer = 0;
    Ptr<AnimatedSprite> iconSprite;
    int32_t deactivateTimer = -1;
    int32_t spawnerId = 0;
    int32_t onJustActivatedDelayTimer = 0;
    AssetRef_s<PickupData> pickupDataRef;
    Ptr<LootData> lootDataUsedToGetPickupDataOriginally;  // the activable's own clone of its spawner's loot
    int32_t pickupRarity = 0;
    int32_t pickupOverridePrice = -1;
    Array<int32_t> pickupOverridePriceCrystalPerPlayer = Array<int32_t>::New(2);
    String currencyStatName = String("Gold");
    uint32_t activatorUid = 0;
    List<Ptr<InventoryItem>> pickupOnActivationList = List<Ptr<InventoryItem>>::New();
    int32_t activableByPlayerId = -1;
    List<int32_t> blockedPlayerList = List<int32_t>::New();
    uint32_t activableOwnerUid = 0;
    String shopName;
    List<int32_t> blockedFirecampPlayerList = List<int32_t>::New();
    bool firecampOpen = false;
    bool destroyActivablesWithTheSameDataOnActivation = false;
    Ptr<FunctionData> additionalFunctionOnActivation;
    bool isLockedMuseumTrinket = false;
};

class RobotJointInstance {
public:
    virtual ~RobotJointInstance() = default;

    Ptr<AnimatedSprite> sprite;
    int32_t hitFreezeTimer = 0;
    int32_t hitDirection = 0;
    int32_t robotId = 0;
    Fix rotation;
};

// A robot as a whole (not a body): its animation, parts (bodies, by uid), joints, joint effects and drivers.
class RobotInstance {
public:
    // A timed effect on one joint. A plain JointFx is a valid effect of its own.
    class JointFx {
    public:
        class Shock;
        class Destroy;
        class Shake;

        virtual ~JointFx() = default;

        int32_t jointId = 0;
        int32_t timer = 0;
    };

    virtual ~RobotInstance() = default;

    AssetRef_s<RobotData> dataRef;
    int32_t animId = 0;
    Fix frame;
    Fix lastframeFunctionPlayed;
    bool isLooping = false;
    Array<uint32_t> partUidArray;
    Array<Ptr<RobotJointInstance>> jointArray;
    FixVec3 position;
    List<Ptr<JointFx>> jointFxList = List<Ptr<JointFx>>::New();
    Array<uint32_t> driverUids = Array<uint32_t>::New(2);
    int32_t driverSwapTimer = 0;
    int32_t driverSwapCooldown = 0;
    bool isFirstDriver = true;
    int32_t uid = 0;  // signed, unlike the uids of bodies
    List<String> moveList = List<String>::New();
    int32_t moveListPhase = 0;
    bool isBroken = false;
    AssetRef_s<FeedbackData> constantFeedbackOnParts;
    bool isActive = false;
    bool skipSpawnAnim = false;
};

class RobotInstance::JointFx::Shock : public RobotInstance::JointFx {
public:
    int32_t hitFreezeDuration = 0;
    int32_t hitDirection = 0;
    uint32_t hitterUid = 0;
    Fix hitDamages;
};

class RobotInstance::JointFx::Destroy : public RobotInstance::JointFx {};

class RobotInstance::JointFx::Shake : public RobotInstance::JointFx {};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// Members are listed in comparison order; the writer orders them by field number.

template <>
struct RecordTraits<TheGame::ProjectileBehaviorHighjack> : RecordDefaults {
    using T = TheGame::ProjectileBehaviorHighjack;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ProjectileBehaviorHighjack";
    static constexpr int32_t copy_index = 200;
    static constexpr auto members =
        std::make_tuple(field(1, "timerToActivation", &T::timerToActivation), field(2, "speed", &T::speed),
                        field(3, "acceleration", &T::acceleration),
                        field(4, "takeCreatorDirectionForSpeedX", &T::takeCreatorDirectionForSpeedX));
};

template <>
struct RecordTraits<TheGame::ProjectileInstance::UidTimer_s> : RecordDefaults {
    using T = TheGame::ProjectileInstance::UidTimer_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ProjectileInstance+UidTimer_s";
    static constexpr auto members = std::make_tuple(field(1, "uid", &T::uid), field(2, "timer", &T::timer),
                                                    field(3, "deadEntity", &T::deadEntity));
};

template <>
struct RecordTraits<TheGame::ProjectileInstance> : RecordDefaults {
    using T = TheGame::ProjectileInstance;
    using base = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ProjectileInstance";
    static constexpr int32_t copy_index = 199;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef), field(2, "timer", &T::timer),
        field(3, "hitObjectList", &T::hitObjectList), field(24, "creatorUid", &T::creatorUid),
        field(25, "telekinesisUid", &T::telekinesisUid), field(20, "anchorPosition", &T::anchorPosition),
        field(21, "previousOrbitalSpeed", &T::previousOrbitalSpeed), field(4, "seekSpeed", &T::seekSpeed),
        field(5, "delayTimer", &T::delayTimer), field(14, "destroyOnUpdate", &T::destroyOnUpdate),
        field(13, "hitCount", &T::hitCount), field(6, "enemyKilledCount", &T::enemyKilledCount),
        field(7, "depthOscillationAmplitude", &T::depthOscillationAmplitude),
        field(8, "depthOscillationSineOffset", &T::depthOscillationSineOffset),
        field(9, "boomerangDirection", &T::boomerangDirection),
        field(28, "boomerangReverseYDirection", &T::boomerangReverseYDirection),
        field(18, "trackOnHitCount", &T::trackOnHitCount),
        field(19, "trackOnHitUidList", &T::trackOnHitUidList), field(10, "previousHitId", &T::previousHitId),
        field(17, "targetUid", &T::targetUid), field(16, "snapTargetUid", &T::snapTargetUid),
        field(15, "snapOffset", &T::snapOffset), field(23, "rotateToTarget", &T::rotateToTarget),
        field(27, "wasClashed", &T::wasClashed), field(11, "ground", &T::ground),
        field(12, "shadow", &T::shadow), field(26, "offsetSprite", &T::offsetSprite),
        field(22, "behaviorHighjack", &T::behaviorHighjack));
};

template <>
struct RecordTraits<TheGame::RandomEnchantmentNumber> : RecordDefaults {
    using T = TheGame::RandomEnchantmentNumber;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RandomEnchantmentNumber";
    static constexpr int32_t copy_index = 192;
    static constexpr auto members = std::make_tuple(
        field(1, "numberOfEnchantments", &T::numberOfEnchantments), field(2, "probability", &T::probability));
};

template <>
struct RecordTraits<TheGame::LootPickupData_s> : RecordDefaults {
    using T = TheGame::LootPickupData_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LootPickupData_s";
    static constexpr auto members = std::make_tuple(
        field(1, "pickupDataRef", &T::pickupDataRef), field(2, "initialUses", &T::initialUses),
        field(3, "additionalUses", &T::additionalUses),
        field(6, "additionalOnPickupFunctionData", &T::additionalOnPickupFunctionData),
        field(7, "rarityLevel", &T::rarityLevel),
        field(4, "randomEnchantChanceArray", &T::randomEnchantChanceArray), field(5, "key", &T::key),
        field(8, "soundCueDataOnSpawn", &T::soundCueDataOnSpawn));
};

template <>
struct RecordTraits<TheGame::Destroyable> : RecordDefaults {
    using T = TheGame::Destroyable;
    using base = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Destroyable";
    static constexpr int32_t copy_index = 191;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef), field(2, "spawnerId", &T::spawnerId),
        field(4, "destroyedFeedbackPlayed", &T::destroyedFeedbackPlayed),
        field(9, "lootPickupData", &T::lootPickupData), field(12, "lootData", &T::lootData),
        field(13, "pickupOnDeathList", &T::pickupOnDeathList), field(6, "hazardUid", &T::hazardUid),
        field(3, "damageAreaUid", &T::damageAreaUid), field(7, "willBlowTimer", &T::willBlowTimer),
        field(8, "hasEnteredTheScreenOnce", &T::hasEnteredTheScreenOnce),
        field(10, "spawnStaticInvincibleTimer", &T::spawnStaticInvincibleTimer),
        field(11, "despawnAfterAnim", &T::despawnAfterAnim),
        field(19, "timerForRemoval", &T::timerForRemoval),
        field(14, "lastHitSourceUID", &T::lastHitSourceUID),
        field(15, "hasSpawnedAmbushingCharacter", &T::hasSpawnedAmbushingCharacter),
        field(17, "onlyPlayerIdCanHit", &T::onlyPlayerIdCanHit), field(18, "respawnTimer", &T::respawnTimer),
        field(20, "hasBeenActivated", &T::hasBeenActivated),
        field(24, "playerIdRewardContext", &T::playerIdRewardContext),
        field(21, "forcedDespawnAnimName", &T::forcedDespawnAnimName),
        field(22, "additionalFunctionOnHit", &T::additionalFunctionOnHit),
        field(23, "cooldownFunctionOnHit", &T::cooldownFunctionOnHit));
};

template <>
struct RecordTraits<TheGame::ThrownPickup> : RecordDefaults {
    using T = TheGame::ThrownPickup;
    using base = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ThrownPickup";
    static constexpr int32_t copy_index = 210;
    static constexpr auto members = std::make_tuple(
        field(2, "dropped", &T::dropped), field(3, "hitObjectList", &T::hitObjectList),
        field(15, "lastHitWasOnLivingBody", &T::lastHitWasOnLivingBody),
        field(4, "rotationTimer", &T::rotationTimer), field(5, "gravityMultiplier", &T::gravityMultiplier),
        field(6, "controlledStep", &T::controlledStep), field(9, "controlledSpeed", &T::controlledSpeed),
        field(10, "controlledAcceleration", &T::controlledAcceleration),
        field(7, "friendlyFire", &T::friendlyFire), field(8, "existingTimer", &T::existingTimer),
        field(11, "slideOnGroundStateActive", &T::slideOnGroundStateActive),
        field(12, "voluntaryDrop", &T::voluntaryDrop),
        field(13, "bounceAutoTrackTargetUid", &T::bounceAutoTrackTargetUid),
        field(14, "reflected", &T::reflected),
        field(16, "forceDestroyOnCollision", &T::forceDestroyOnCollision));
};

template <>
struct RecordTraits<TheGame::HazardInstance> : RecordDefaults {
    using T = TheGame::HazardInstance;
    using base = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.HazardInstance";
    static constexpr int32_t copy_index = 194;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef), field(8, "backSprite", &T::backSprite),
        field(2, "spawnerId", &T::spawnerId), field(6, "characterSpawnerId", &T::characterSpawnerId),
        field(3, "hitObjectList", &T::hitObjectList), field(4, "timer", &T::timer),
        field(5, "curAnimId", &T::curAnimId), field(7, "cooldownTimer", &T::cooldownTimer));
};

template <>
struct RecordTraits<TheGame::DamageAreaInstance> : RecordDefaults {
    using T = TheGame::DamageAreaInstance;
    using base = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DamageAreaInstance";
    static constexpr int32_t copy_index = 187;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef), field(2, "timer", &T::timer), field(3, "radius", &T::radius),
        field(4, "spriteList", &T::spriteList), field(9, "dieTimerList", &T::dieTimerList),
        field(5, "immuneObjectUidList", &T::immuneObjectUidList), field(6, "firstHitTime", &T::firstHitTime),
        field(7, "dieTime", &T::dieTime), field(8, "overrideDamages", &T::overrideDamages),
        field(10, "buffedCharacterUidList", &T::buffedCharacterUidList),
        field(11, "sourceUid", &T::sourceUid));
};

template <>
struct RecordTraits<TheGame::DamageWallInstance> : RecordDefaults {
    using T = TheGame::DamageWallInstance;
    using base = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DamageWallInstance";
    static constexpr int32_t copy_index = 189;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef), field(2, "size", &T::size), field(3, "angle", &T::angle),
        field(4, "spriteList", &T::spriteList), field(5, "spawnerId", &T::spawnerId));
};

template <>
struct RecordTraits<TheGame::RobotPartInstance> : RecordDefaults {
    using T = TheGame::RobotPartInstance;
    using base = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotPartInstance";
    static constexpr int32_t copy_index = 209;
    static constexpr auto members = std::make_tuple(
        field(1, "hitObjectList", &T::hitObjectList), field(2, "partId", &T::partId),
        field(3, "robotId", &T::robotId), field(4, "linkedPawnUid", &T::linkedPawnUid),
        field(5, "pawnDead", &T::pawnDead), field(6, "trackingXZ", &T::trackingXZ),
        field(7, "trackingLerpMix", &T::trackingLerpMix),
        field(8, "trackingPosOffset", &T::trackingPosOffset), field(9, "trackingLeash", &T::trackingLeash),
        field(10, "trackingTargetOffset", &T::trackingTargetOffset),
        field(11, "trackingStartPosition", &T::trackingStartPosition));
};

template <>
struct RecordTraits<TheGame::BallInstance> : RecordDefaults {
    using T = TheGame::BallInstance;
    using base = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BallInstance";
    static constexpr int32_t copy_index = 185;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef), field(9, "spawnerId", &T::spawnerId),
        field(2, "velocity", &T::velocity), field(3, "hitObjectList", &T::hitObjectList),
        field(4, "minDistanceX", &T::minDistanceX), field(5, "maxDistanceX", &T::maxDistanceX),
        field(6, "startingPosition", &T::startingPosition),
        field(7, "previousVelocityBeforeModifiers", &T::previousVelocityBeforeModifiers),
        field(8, "previousPositionDisregardingHitFreezes", &T::previousPositionDisregardingHitFreezes),
        field(10, "despawnAfterAnim", &T::despawnAfterAnim));
};

template <>
struct RecordTraits<TheGame::ActivableInstance> : RecordDefaults {
    using T = TheGame::ActivableInstance;
    using base = TheGame::Body;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ActivableInstance";
    static constexpr int32_t copy_index = 182;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef), field(9, "state", &T::state),
        field(19, "highlighted", &T::highlighted), field(2, "bonusId", &T::bonusId),
        field(4, "spawnTimer", &T::spawnTimer), field(5, "iconSprite", &T::iconSprite),
        field(8, "deactivateTimer", &T::deactivateTimer), field(10, "spawnerId", &T::spawnerId),
        field(11, "onJustActivatedDelayTimer", &T::onJustActivatedDelayTimer),
        field(12, "pickupDataRef", &T::pickupDataRef),
        field(41, "lootDataUsedToGetPickupDataOriginally", &T::lootDataUsedToGetPickupDataOriginally),
        field(21, "pickupRarity", &T::pickupRarity),
        field(18, "pickupOverridePrice", &T::pickupOverridePrice),
        field(24, "pickupOverridePriceCrystalPerPlayer", &T::pickupOverridePriceCrystalPerPlayer),
        field(37, "currencyStatName", &T::currencyStatName), field(13, "activatorUid", &T::activatorUid),
        field(15, "pickupOnActivationList", &T::pickupOnActivationList),
        field(17, "activableByPlayerId", &T::activableByPlayerId),
        field(20, "blockedPlayerList", &T::blockedPlayerList),
        field(22, "activableOwnerUid", &T::activableOwnerUid), field(23, "shopName", &T::shopName),
        field(26, "blockedFirecampPlayerList", &T::blockedFirecampPlayerList),
        field(39, "firecampOpen", &T::firecampOpen),
        field(25, "destroyActivablesWithTheSameDataOnActivation",
              &T::destroyActivablesWithTheSameDataOnActivation),
        field(38, "additionalFunctionOnActivation", &T::additionalFunctionOnActivation),
        field(40, "isLockedMuseumTrinket", &T::isLockedMuseumTrinket));
};

template <>
struct RecordTraits<TheGame::RobotJointInstance> : RecordDefaults {
    using T = TheGame::RobotJointInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotJointInstance";
    static constexpr int32_t copy_index = 75;
    static constexpr auto members =
        std::make_tuple(field(1, "sprite", &T::sprite), field(2, "hitFreezeTimer", &T::hitFreezeTimer),
                        field(3, "hitDirection", &T::hitDirection), field(4, "robotId", &T::robotId),
                        field(5, "rotation", &T::rotation));
};

template <>
struct RecordTraits<TheGame::RobotInstance::JointFx> : RecordDefaults {
    using T = TheGame::RobotInstance::JointFx;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotInstance+JointFx";
    static constexpr int32_t copy_index = 76;
    static constexpr auto members =
        std::make_tuple(field(1, "jointId", &T::jointId), field(2, "timer", &T::timer));
    static constexpr auto subtypes =
        std::make_tuple(subtype<T::Shock>(3), subtype<T::Destroy>(4), subtype<T::Shake>(5));
};

template <>
struct RecordTraits<TheGame::RobotInstance::JointFx::Shock> : RecordDefaults {
    using T = TheGame::RobotInstance::JointFx::Shock;
    using base = TheGame::RobotInstance::JointFx;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotInstance+JointFx+Shock";
    static constexpr int32_t copy_index = 983;
    static constexpr auto members = std::make_tuple(
        field(3, "hitFreezeDuration", &T::hitFreezeDuration), field(4, "hitDirection", &T::hitDirection),
        field(5, "hitterUid", &T::hitterUid), field(6, "hitDamages", &T::hitDamages));
};

template <>
struct RecordTraits<TheGame::RobotInstance::JointFx::Destroy> : RecordDefaults {
    using base = TheGame::RobotInstance::JointFx;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotInstance+JointFx+Destroy";
    static constexpr int32_t copy_index = 984;
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::RobotInstance::JointFx::Shake> : RecordDefaults {
    using base = TheGame::RobotInstance::JointFx;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotInstance+JointFx+Shake";
    static constexpr int32_t copy_index = 985;
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::RobotInstance> : RecordDefaults {
    using T = TheGame::RobotInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotInstance";
    static constexpr int32_t copy_index = 74;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef), field(2, "animId", &T::animId), field(3, "frame", &T::frame),
        field(20, "lastframeFunctionPlayed", &T::lastframeFunctionPlayed),
        field(4, "isLooping", &T::isLooping), field(5, "partUidArray", &T::partUidArray),
        field(6, "jointArray", &T::jointArray), field(7, "position", &T::position),
        field(8, "jointFxList", &T::jointFxList), field(9, "driverUids", &T::driverUids),
        field(10, "driverSwapTimer", &T::driverSwapTimer),
        field(11, "driverSwapCooldown", &T::driverSwapCooldown),
        field(19, "isFirstDriver", &T::isFirstDriver), field(12, "uid", &T::uid),
        field(13, "moveList", &T::moveList), field(14, "moveListPhase", &T::moveListPhase),
        field(15, "isBroken", &T::isBroken),
        field(16, "constantFeedbackOnParts", &T::constantFeedbackOnParts),
        field(17, "isActive", &T::isActive), field(18, "skipSpawnAnim", &T::skipSpawnAnim));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ProjectileBehaviorHighjack)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ProjectileInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RandomEnchantmentNumber)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Destroyable)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ThrownPickup)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::HazardInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DamageAreaInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DamageWallInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotPartInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BallInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ActivableInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotJointInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance::JointFx)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance::JointFx::Shock)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance::JointFx::Destroy)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance::JointFx::Shake)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance)

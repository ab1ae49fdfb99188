#pragma once
// Character: the body of every fighter, with its controller, its nine state objects and the records in
// which it remembers hits, moves received and stat reductions. A character's record is the part under
// tag 5 of a Body record. The ten members whose names begin with an underscore are per-frame scratch:
// outside the record, the copy and the comparison (a reused copy destination keeps its own).
#include <cstdint>

#include "body/aggro_trigger.h"
#include "body/body.h"
#include "body/character_data.h"
#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/data_enum.h"
#include "core/dico_list.h"
#include "core/fix.h"
#include "core/fix_box.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"

namespace StoneFinchGames::CommonLib {
class SpriteData;
}

namespace StoneFinchGames::TheGame {

class AnimatedSprite;
class CharacterController;
class CharacterState;
class FeedbackData;
class InventoryItem;
class LootData;
class PickupData;
class PickupInstance;
class RuneAnimatedSprite;

// A move a player sent to a character, and how many times.
struct MoveReceived_s {
    int32_t playerId = 0;
    int32_t moveId = 0;
    int32_t count = 0;
};

// Summary of the last hit a character dealt.
struct LastHitInfo_s {
    uint32_t targetUid = 0;
    CommonLib::Fix damage;
    bool critical = false;
    bool punish = false;
    bool overpressureTriggered = false;
    bool pressureBreaked = false;
};

// A pending reduction of a dynamic stat.
class StatReductionCooldown {
public:
    virtual ~StatReductionCooldown() = default;

    CommonLib::String statName;
    int32_t timer = 0;
    CommonLib::Fix value;
};

// A hit computed during a time lock, replayed when the lock ends.
class LastCalculatedHitInfo {
public:
    // A feedback the hit played.
    class FeedbackInfo {
    public:
        virtual ~FeedbackInfo() = default;

        CommonLib::AssetRef_s<FeedbackData> feedbackRef;
        CommonLib::Vec3 offset{};
        int32_t direction = 0;
    };

    virtual ~LastCalculatedHitInfo() = default;

    CommonLib::Fix damage;
    CommonLib::List<Ptr<FeedbackInfo>> feedbacksPlayedList = CommonLib::List<Ptr<FeedbackInfo>>::New();
    CommonLib::FixVec3 characterSpeedChangeAfterHit;
    CommonLib::Fix gravityMultiplierAfterHit;
    int32_t hitStun = 0;
    CommonLib::Fix hitFreeze;
    int32_t bounceCounter = 0;
    int32_t slamCounter = 0;
    int32_t gamestateFrame = 0;
    Ptr<CharacterData::Hit> hitData;
};

class Character : public Body {
public:
    // A story line a character tells when a player interacts with it: a story asset and a named line.
    class StoryBlurb {
    public:
        virtual ~StoryBlurb() = default;

        CommonLib::DataEnum_s story;
        CommonLib::DataEnum_s blurb;
    };

    using ParryStateEnum = enums::Character::ParryStateEnum;
    using SpawnRenderingEnum = enums::Character::SpawnRenderingEnum;
    using SpawnStateEnum = enums::Character::SpawnStateEnum;
    using UndergroundModeEnum = enums::Character::UndergroundModeEnum;
    using EmoteMessageEnum = enums::CharacterData::EmoteMessageEnum;

    // One entry per player slot in damageByPlayerId.
    static constexpr int32_t kPlayerSlotCount = 4;

    Character();

    CommonLib::AssetRef_s<CharacterData> dataRef;
    CommonLib::AssetRef_s<CommonLib::SpriteData> portraitOverride;
    Ptr<AnimatedSprite> shadow;
    CommonLib::List<uint32_t> grabbedCharacterUidList = CommonLib::List<uint32_t>::New();
    Ptr<CharacterController> controller;
    bool expSent = false;
    CharacterStateEnum stateId{};
    CommonLib::Array<Ptr<CharacterState>> stateArray;
    CommonLib::String storyNameOverride;
    int32_t bodyHitCounter = 0;
    int32_t bodyHitTeamId = -1;
    int32_t bodyHitPlayerId = -1;
    Ptr<CharacterData::Hit> bodyHitHitData;
    CommonLib::Fix frictionCoef = CommonLib::Fix::from_raw(65536);
    int32_t currentMoveId = -1;
    int32_t autoLinkMoveId = -1;
    int32_t moveLoopCount = -1;
    CommonLib::List<UidTimer_s> hitObjectUidList = CommonLib::List<UidTimer_s>::New(16);
    CommonLib::List<LastProjectileHitImmunityTimer_s> lastProjectileHitImmunityTimerList =
        CommonLib::List<LastProjectileHitImmunityTimer_s>::New(8);
    Ptr<PickupInstance> heldPickup;
    int32_t bounceCounter = 0;
    int32_t slamCounter = 0;
    bool quickRecoverDeactivated = false;
    int32_t noQuickRecoverCounter = 0;
    CommonLib::List<uint32_t> aiFollowersUid = CommonLib::List<uint32_t>::New();
    bool moveHasHitNotBlocked = false;
    bool moveHasHit = false;
    bool moveWasArmored = false;
    int32_t moveHasHitHitboxId = 0;
    int32_t spawnerId = -1;
    int32_t touchGroundHitTeamId = -1;
    int32_t touchGroundHitPlayerId = -1;
    Ptr<CharacterData::Hit> touchGroundHitHitData;
    bool isSpawnInvincible = false;
    bool hasEnteredTheScreenOnce = false;
    CommonLib::Fix gravityCoef = CommonLib::Fix::from_raw(65536);
    int32_t wallBounceHitTeamId = -1;
    int32_t wallBounceHitPlayerId = -1;
    uint32_t wallBounceHitBodyUid = 0;
    CharacterData::WallBounce_s wallBounce;
    int32_t wallBounceCounter = 0;
    bool isWallBouncing = false;
    UndergroundModeEnum undergroundMode{};
    SpawnRenderingEnum spawnRendering{};
    SpawnStateEnum spawnState{};
    int32_t updateSkipCounter = 0;
    int32_t stanceId = 0;
    bool isScriptControlled = false;
    CommonLib::Fix toxicSlowdownAmount;
    int32_t parryMoveId = -1;
    int32_t timelineId = -1;
    ParryStateEnum parryState{};
    CommonLib::List<int32_t> hitIdThatConnectedList = CommonLib::List<int32_t>::New(8);
    bool currentHitBoxCanceled = false;
    CommonLib::Fix accumulatedToxicDamageForPoints;
    bool invincibleToProjectiles = false;
    bool didHitOnGroundOnce = false;
    int32_t scriptedHoleGlobalIndex = -1;
    int32_t playerIdThatHitMeLast = -1;
    CommonLib::Array<CommonLib::Fix> damageByPlayerId =
        CommonLib::Array<CommonLib::Fix>::New(kPlayerSlotCount);
    CommonLib::Fix buffFireDamageMultiplier;
    int32_t buffFireSourceTeamId = 0;
    CommonLib::Array<bool> eventTriggeredArray;
    int32_t jumpCount = 0;
    CommonLib::Fix previousMana = CommonLib::Fix::MaxValue;
    CommonLib::AssetRef_s<PickupData> lastInventoryPickupRef;
    int32_t lastInventoryPickupRarity = 0;
    CommonLib::Fix lastLifeChange;
    bool isBeingInitiated = false;
    CommonLib::Fix ruptureMetersTraversed;
    int32_t hitStunTimer = 0;
    bool hitStunPressureBreaked = false;
    bool isInOverpressureLink = false;
    int32_t afterHitArmorTimer = 0;
    CommonLib::Array<AttackTypeEnum> invincibilityBreak;
    int32_t invincibleTimer = 0;
    int32_t ultraInvincibleTimer = 0;
    int32_t specialContinualInvincibleTimer = 0;
    int32_t respawnInvincibleTimer = 0;
    int32_t blockingTimer = 0;
    int32_t armorTimer = 0;
    int32_t armorTimerNoCrush = 0;
    bool hiddenArmorState = false;
    int32_t punishTimer = 0;
    int32_t parryTimer = 0;
    int32_t canControlDirectionTimer = 0;
    int32_t antiMashParryTimer = 0;
    int32_t additionalGuardTimeAfterRelease = 0;
    int32_t grabCancelAntiSpamTimer = 0;
    uint32_t parryCharacterUid = 0;
    bool isSelectingMagic = false;
    bool isChargingMagic = false;
    int32_t shieldActiveTimer = 0;
    int32_t unattackableTimer = 0;
    int32_t canNotGrabTimer = 0;
    int32_t canNotBeGrabbedTimer = 0;
    int32_t canNotMoveInJumpTimer = 0;
    int32_t autoDestructTimer = 0;
    bool autoDestructOnlyOnStandJump = false;
    int32_t toxicSlowdownTimer = 0;
    int32_t toxicByBuffTimer = 0;
    int32_t staminaTimer = 0;
    bool sleepingOnGround = false;
    int32_t moveAwayFromDepthTimer = 0;
    int32_t moveAwayFromDepthDeactivatedTimer = 0;
    CommonLib::Fix currentRunBlitzMoveTimer;
    int32_t accumulatedGrabbedTime = 0;
    int32_t accumulatedShieldHitStun = 0;
    int32_t accumulatedShieldHitStunForVibrations = 0;
    int32_t extraShieldingWithoutInteruptionTimer = 0;
    int32_t spawnStaticInvincibleTimer = 0;
    int32_t immuneToHazardsContinuousHitsTimer = 0;
    int32_t respawnAfterFallInHoleTimer = 0;
    int32_t canNotDropPickupTimer = 0;
    int32_t mountedTimer = 0;
    bool unphysical = false;
    bool Collidable = true;
    bool NeverCollidable = false;
    bool LastHitReceivedWasInGuard = false;
    CommonLib::FixBoundingBox3d_s hurtBox;
    CommonLib::Fix hurtBoxLeft;
    CommonLib::Fix hurtBoxRight;
    CommonLib::Fix hurtBoxHeight;
    CommonLib::Fix hurtBoxOffsetY;
    CommonLib::FixBoundingBox3d_s hurtBoxOverride;
    CommonLib::FixBoundingBox3d_s hurtBoxOverrideWithDisplacement;
    CommonLib::FixBoundingBox3d_s dodgeHurtbox;
    int32_t hurtBoxOverrideTimer = 0;
    int32_t dodgeHurtboxTimer = 0;
    bool dodgeSuccess = false;
    bool IsSpecialLongHitStop = false;
    int32_t BeenGroundHitCount = 0;
    int32_t AirLightHitCount = 0;
    bool IsInExtraDamageModeAfterParry = false;
    CommonLib::Fix stoneFinchTimer;
    bool isStoneFinch = false;
    bool IsTradeHitOrParry = false;
    CommonLib::Fix StickYAtMoveStart;
    uint32_t lastTouchEnemyLinkUid = 0;
    uint32_t lastHitReceivedSourceUid = 0;
    bool hasJustRecovered = false;
    bool walkedIntoHole = false;
    CommonLib::List<Ptr<InventoryItem>> inventory = CommonLib::List<Ptr<InventoryItem>>::New();
    int32_t disableLegacyTimer = 0;
    uint32_t closestInteractUid = 0;
    uint32_t previousInteractUid = 0;
    uint32_t mountUid = 0;
    uint32_t riderUid = 0;
    uint32_t blazingRingUid = 0;
    uint32_t swordCompanionUid = 0;
    CommonLib::List<Ptr<StoryBlurb>> blurbForOnPlayerInteractList = CommonLib::List<Ptr<StoryBlurb>>::New();
    CommonLib::List<AggroTrigger_s> aggroTriggerList = CommonLib::List<AggroTrigger_s>::New();
    int32_t accumulatedBurstHitStun = -1;
    int32_t hitBlockedTimer = 0;
    bool isReloading = false;
    bool manaBroken = false;
    CommonLib::Fix reloadingTimer;
    int32_t timeLockTimer = 0;
    int32_t timeLockCooldown = 0;
    int32_t timeLockNextHitTimer = 0;
    bool frozenUntilMoveDetection = false;
    int32_t hitShakeTime = 1;
    CommonLib::Fix hitShakeMultiplier = CommonLib::Fix::from_raw(65536);
    CommonLib::Array<CommonLib::KeyValue_s<CommonLib::String, int32_t>> flowLabels =
        CommonLib::Array<CommonLib::KeyValue_s<CommonLib::String, int32_t>>::New(3);
    bool ignoreWalls = false;
    CommonLib::List<CommonLib::FixVec2> inputedUltimateDirections =
        CommonLib::List<CommonLib::FixVec2>::New();
    CommonLib::List<Ptr<RuneAnimatedSprite>> ultimateDirectionSprites =
        CommonLib::List<Ptr<RuneAnimatedSprite>>::New();
    Ptr<AnimatedSprite> dialogueAvailableAnimatedSprite;
    CommonLib::List<Ptr<AnimatedSprite>> hitStunSprites = CommonLib::List<Ptr<AnimatedSprite>>::New();
    int32_t inventoryIndexUsedInCurrentMove = -1;
    Ptr<LootData> lootOverride;
    CommonLib::List<Ptr<InventoryItem>> pickupOnDeathList = CommonLib::List<Ptr<InventoryItem>>::New();
    CommonLib::FixVec2 autoGotoPosition = CommonLib::FixVec2::minValue;
    CommonLib::Fix autoGotoDirection;
    CommonLib::Fix autoGotoEndDirection;
    CommonLib::Fix autoGotoJumpMinDistance = CommonLib::Fix::MaxValue;
    bool autoGotoRun = false;
    bool autoGotoSkipJumpStart = false;
    bool autoGotoFromPlayerStart = false;
    bool autoGotoFromPlayerStartBlockCamera = false;
    bool waitEndAutoGoto = false;
    bool blockMounting = false;
    bool unmountable = false;
    bool bounceJuggle = false;
    bool forceFall = false;
    bool ignoreCollision = false;
    bool ignoreController = false;
    bool untargetableHighjack = false;
    EmoteMessageEnum emoteMessage{};
    int32_t emoteCooldown = 0;
    int32_t lastMoveGeneration = 0;
    CommonLib::List<MoveReceived_s> playerMoveReceived = CommonLib::List<MoveReceived_s>::New();
    CommonLib::Array<int32_t> lastMoveGenerationReceivedByPlayer;  // four -1 entries from the constructor
    int32_t companionStuckTime = 0;
    CommonLib::FixVec3 clashImpactPos;
    CommonLib::Fix clashRotation;
    CommonLib::List<Ptr<StatReductionCooldown>> statReductionCooldownList =
        CommonLib::List<Ptr<StatReductionCooldown>>::New();
    int32_t additionalHealthBarVisibleTime = 0;
    LastHitInfo_s lastHitInfo;
    CommonLib::List<Ptr<LastCalculatedHitInfo>> chronoLockCalculatedHitInfo =
        CommonLib::List<Ptr<LastCalculatedHitInfo>>::New();
    bool jumpingOnMount = false;
    bool forceRecover = false;
    CommonLib::List<int32_t> moveIdQueue = CommonLib::List<int32_t>::New();
    CommonLib::Fix bonusWeight;
    bool isHitStunPunish = false;
    bool isHitStunClash = false;
    CommonLib::Fix minimumLife;
    CommonLib::String minimumLifeBurstMove;
    CommonLib::FixVec3 grabOverridePosition;
    bool invisibility = false;

    // Per-frame scratch, outside the record.
    int32_t _index = 0;
    int32_t _hitId = -1;
    CommonLib::FixBoundingBox3d_s _hitBox;
    CommonLib::List<Ptr<Body>> _objectHitThisFrameList = CommonLib::List<Ptr<Body>>::New(16);
    CommonLib::List<Ptr<Character>> _characterThatParriedSelfThisFrameList =
        CommonLib::List<Ptr<Character>>::New(2);
    int32_t _throwHitId = -1;
    bool _throwHitUngrab = false;
    CommonLib::AssetRef_s<CharacterData> _replaceCharacter;
    CommonLib::Fix _toxicDamageTaken;
    CommonLib::Fix _walkSpeedMultiplier = CommonLib::Fix::from_raw(65536);  // 1.0

    // Builds stateArray: one new object of each state, in the order of CharacterStateEnum.
    void init_character_states();
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// {1: playerId, 2: moveId, 3: count}
template <>
struct RecordTraits<TheGame::MoveReceived_s> : RecordDefaults {
    using T = TheGame::MoveReceived_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MoveReceived_s";
    static constexpr auto members = std::make_tuple(
        field(1, "playerId", &T::playerId), field(2, "moveId", &T::moveId), field(3, "count", &T::count));
};

// {1: damage, 2: critical, 3: punish, 4: targetUid, 5: pressureBreaked, 6: overpressureTriggered}
template <>
struct RecordTraits<TheGame::LastHitInfo_s> : RecordDefaults {
    using T = TheGame::LastHitInfo_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LastHitInfo_s";
    static constexpr auto members =
        std::make_tuple(field(4, "targetUid", &T::targetUid), field(1, "damage", &T::damage),
                        field(2, "critical", &T::critical), field(3, "punish", &T::punish),
                        field(6, "overpressureTriggered", &T::overpressureTriggered),
                        field(5, "pressureBreaked", &T::pressureBreaked));
};

template <>
struct RecordTraits<TheGame::StatReductionCooldown> : RecordDefaults {
    using T = TheGame::StatReductionCooldown;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StatReductionCooldown";
    static constexpr int32_t copy_index = 70;
    static constexpr auto members = std::make_tuple(
        field(1, "statName", &T::statName), field(2, "timer", &T::timer), field(3, "value", &T::value));
};

template <>
struct RecordTraits<TheGame::LastCalculatedHitInfo::FeedbackInfo> : RecordDefaults {
    using T = TheGame::LastCalculatedHitInfo::FeedbackInfo;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LastCalculatedHitInfo+FeedbackInfo";
    static constexpr int32_t copy_index = 72;
    static constexpr auto members =
        std::make_tuple(field(1, "feedbackRef", &T::feedbackRef), field(2, "offset", &T::offset),
                        field(3, "direction", &T::direction));
};

template <>
struct RecordTraits<TheGame::LastCalculatedHitInfo> : RecordDefaults {
    using T = TheGame::LastCalculatedHitInfo;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LastCalculatedHitInfo";
    static constexpr int32_t copy_index = 71;
    static constexpr auto members = std::make_tuple(
        field(1, "damage", &T::damage), field(2, "feedbacksPlayedList", &T::feedbacksPlayedList),
        field(3, "characterSpeedChangeAfterHit", &T::characterSpeedChangeAfterHit),
        field(10, "gravityMultiplierAfterHit", &T::gravityMultiplierAfterHit),
        field(4, "hitStun", &T::hitStun), field(5, "hitFreeze", &T::hitFreeze),
        field(6, "bounceCounter", &T::bounceCounter), field(7, "slamCounter", &T::slamCounter),
        field(8, "gamestateFrame", &T::gamestateFrame), field(9, "hitData", &T::hitData));
};

// {1: story, 2: blurb}, each a sub-message always written.
template <>
struct RecordTraits<TheGame::Character::StoryBlurb> : RecordDefaults {
    using T = TheGame::Character::StoryBlurb;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Character+StoryBlurb";
    static constexpr int32_t copy_index = 68;
    static constexpr auto members =
        std::make_tuple(field(1, "story", &T::story), field(2, "blurb", &T::blurb));
};

template <>
struct RecordTraits<TheGame::Character> : RecordDefaults {
    using base = TheGame::Body;
    using T = TheGame::Character;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Character";
    static constexpr int32_t copy_index = 61;
    // Comparison order (Body's members come first, from Body's table).
    static constexpr auto members = std::make_tuple(
        field(5, "dataRef", &T::dataRef), field(10, "portraitOverride", &T::portraitOverride),
        field(1, "shadow", &T::shadow), field(2, "grabbedCharacterUidList", &T::grabbedCharacterUidList),
        field(3, "controller", &T::controller), field(135, "expSent", &T::expSent),
        field(133, "stateId", &T::stateId), field(132, "stateArray", &T::stateArray),
        field(191, "storyNameOverride", &T::storyNameOverride),
        field(6, "bodyHitCounter", &T::bodyHitCounter), field(7, "bodyHitTeamId", &T::bodyHitTeamId),
        field(30, "bodyHitPlayerId", &T::bodyHitPlayerId), field(8, "bodyHitHitData", &T::bodyHitHitData),
        field(9, "frictionCoef", &T::frictionCoef), field(13, "currentMoveId", &T::currentMoveId),
        field(165, "autoLinkMoveId", &T::autoLinkMoveId), field(166, "moveLoopCount", &T::moveLoopCount),
        field(18, "hitObjectUidList", &T::hitObjectUidList),
        field(241, "lastProjectileHitImmunityTimerList", &T::lastProjectileHitImmunityTimerList),
        field(19, "heldPickup", &T::heldPickup), field(20, "bounceCounter", &T::bounceCounter),
        field(21, "slamCounter", &T::slamCounter),
        field(26, "quickRecoverDeactivated", &T::quickRecoverDeactivated),
        field(112, "noQuickRecoverCounter", &T::noQuickRecoverCounter),
        field(159, "aiFollowersUid", &T::aiFollowersUid),
        field(23, "moveHasHitNotBlocked", &T::moveHasHitNotBlocked), field(24, "moveHasHit", &T::moveHasHit),
        field(242, "moveWasArmored", &T::moveWasArmored),
        field(227, "moveHasHitHitboxId", &T::moveHasHitHitboxId), field(25, "spawnerId", &T::spawnerId),
        field(27, "touchGroundHitTeamId", &T::touchGroundHitTeamId),
        field(31, "touchGroundHitPlayerId", &T::touchGroundHitPlayerId),
        field(28, "touchGroundHitHitData", &T::touchGroundHitHitData),
        field(90, "isSpawnInvincible", &T::isSpawnInvincible),
        field(106, "hasEnteredTheScreenOnce", &T::hasEnteredTheScreenOnce),
        field(33, "gravityCoef", &T::gravityCoef), field(35, "wallBounceHitTeamId", &T::wallBounceHitTeamId),
        field(36, "wallBounceHitPlayerId", &T::wallBounceHitPlayerId),
        field(44, "wallBounceHitBodyUid", &T::wallBounceHitBodyUid), field(37, "wallBounce", &T::wallBounce),
        field(113, "wallBounceCounter", &T::wallBounceCounter),
        field(240, "isWallBouncing", &T::isWallBouncing), field(38, "undergroundMode", &T::undergroundMode),
        field(39, "spawnRendering", &T::spawnRendering), field(213, "spawnState", &T::spawnState),
        field(43, "updateSkipCounter", &T::updateSkipCounter), field(91, "stanceId", &T::stanceId),
        field(93, "isScriptControlled", &T::isScriptControlled),
        field(97, "toxicSlowdownAmount", &T::toxicSlowdownAmount), field(95, "parryMoveId", &T::parryMoveId),
        field(92, "timelineId", &T::timelineId), field(81, "parryState", &T::parryState),
        field(83, "hitIdThatConnectedList", &T::hitIdThatConnectedList),
        field(88, "currentHitBoxCanceled", &T::currentHitBoxCanceled),
        field(100, "accumulatedToxicDamageForPoints", &T::accumulatedToxicDamageForPoints),
        field(101, "invincibleToProjectiles", &T::invincibleToProjectiles),
        field(105, "didHitOnGroundOnce", &T::didHitOnGroundOnce),
        field(110, "scriptedHoleGlobalIndex", &T::scriptedHoleGlobalIndex),
        field(114, "playerIdThatHitMeLast", &T::playerIdThatHitMeLast),
        field(195, "damageByPlayerId", &T::damageByPlayerId),
        field(118, "buffFireDamageMultiplier", &T::buffFireDamageMultiplier),
        field(128, "buffFireSourceTeamId", &T::buffFireSourceTeamId),
        field(120, "eventTriggeredArray", &T::eventTriggeredArray), field(123, "jumpCount", &T::jumpCount),
        field(172, "previousMana", &T::previousMana),
        field(217, "lastInventoryPickupRef", &T::lastInventoryPickupRef),
        field(218, "lastInventoryPickupRarity", &T::lastInventoryPickupRarity),
        field(219, "lastLifeChange", &T::lastLifeChange), field(41, "isBeingInitiated", &T::isBeingInitiated),
        field(234, "ruptureMetersTraversed", &T::ruptureMetersTraversed),
        field(65, "hitStunTimer", &T::hitStunTimer),
        field(194, "hitStunPressureBreaked", &T::hitStunPressureBreaked),
        field(250, "isInOverpressureLink", &T::isInOverpressureLink),
        field(216, "afterHitArmorTimer", &T::afterHitArmorTimer),
        field(193, "invincibilityBreak", &T::invincibilityBreak),
        field(32, "invincibleTimer", &T::invincibleTimer),
        field(130, "ultraInvincibleTimer", &T::ultraInvincibleTimer),
        field(122, "specialContinualInvincibleTimer", &T::specialContinualInvincibleTimer),
        field(99, "respawnInvincibleTimer", &T::respawnInvincibleTimer),
        field(230, "blockingTimer", &T::blockingTimer), field(103, "armorTimer", &T::armorTimer),
        field(154, "armorTimerNoCrush", &T::armorTimerNoCrush),
        field(244, "hiddenArmorState", &T::hiddenArmorState), field(212, "punishTimer", &T::punishTimer),
        field(146, "parryTimer", &T::parryTimer),
        field(168, "canControlDirectionTimer", &T::canControlDirectionTimer),
        field(147, "antiMashParryTimer", &T::antiMashParryTimer),
        field(148, "additionalGuardTimeAfterRelease", &T::additionalGuardTimeAfterRelease),
        field(157, "grabCancelAntiSpamTimer", &T::grabCancelAntiSpamTimer),
        field(150, "parryCharacterUid", &T::parryCharacterUid),
        field(149, "isSelectingMagic", &T::isSelectingMagic),
        field(186, "isChargingMagic", &T::isChargingMagic),
        field(104, "shieldActiveTimer", &T::shieldActiveTimer),
        field(96, "unattackableTimer", &T::unattackableTimer),
        field(40, "canNotGrabTimer", &T::canNotGrabTimer),
        field(109, "canNotBeGrabbedTimer", &T::canNotBeGrabbedTimer),
        field(75, "canNotMoveInJumpTimer", &T::canNotMoveInJumpTimer),
        field(98, "autoDestructTimer", &T::autoDestructTimer),
        field(224, "autoDestructOnlyOnStandJump", &T::autoDestructOnlyOnStandJump),
        field(94, "toxicSlowdownTimer", &T::toxicSlowdownTimer),
        field(117, "toxicByBuffTimer", &T::toxicByBuffTimer), field(42, "staminaTimer", &T::staminaTimer),
        field(87, "sleepingOnGround", &T::sleepingOnGround),
        field(107, "moveAwayFromDepthTimer", &T::moveAwayFromDepthTimer),
        field(108, "moveAwayFromDepthDeactivatedTimer", &T::moveAwayFromDepthDeactivatedTimer),
        field(140, "currentRunBlitzMoveTimer", &T::currentRunBlitzMoveTimer),
        field(116, "accumulatedGrabbedTime", &T::accumulatedGrabbedTime),
        field(121, "accumulatedShieldHitStun", &T::accumulatedShieldHitStun),
        field(134, "accumulatedShieldHitStunForVibrations", &T::accumulatedShieldHitStunForVibrations),
        field(136, "extraShieldingWithoutInteruptionTimer", &T::extraShieldingWithoutInteruptionTimer),
        field(119, "spawnStaticInvincibleTimer", &T::spawnStaticInvincibleTimer),
        field(124, "immuneToHazardsContinuousHitsTimer", &T::immuneToHazardsContinuousHitsTimer),
        field(125, "respawnAfterFallInHoleTimer", &T::respawnAfterFallInHoleTimer),
        field(127, "canNotDropPickupTimer", &T::canNotDropPickupTimer),
        field(245, "mountedTimer", &T::mountedTimer), field(145, "unphysical", &T::unphysical),
        field(47, "Collidable", &T::Collidable), field(48, "NeverCollidable", &T::NeverCollidable),
        field(53, "LastHitReceivedWasInGuard", &T::LastHitReceivedWasInGuard),
        field(60, "hurtBox", &T::hurtBox), field(61, "hurtBoxLeft", &T::hurtBoxLeft),
        field(62, "hurtBoxRight", &T::hurtBoxRight), field(63, "hurtBoxHeight", &T::hurtBoxHeight),
        field(64, "hurtBoxOffsetY", &T::hurtBoxOffsetY), field(151, "hurtBoxOverride", &T::hurtBoxOverride),
        field(152, "hurtBoxOverrideWithDisplacement", &T::hurtBoxOverrideWithDisplacement),
        field(169, "dodgeHurtbox", &T::dodgeHurtbox),
        field(153, "hurtBoxOverrideTimer", &T::hurtBoxOverrideTimer),
        field(170, "dodgeHurtboxTimer", &T::dodgeHurtboxTimer), field(232, "dodgeSuccess", &T::dodgeSuccess),
        field(66, "IsSpecialLongHitStop", &T::IsSpecialLongHitStop),
        field(67, "BeenGroundHitCount", &T::BeenGroundHitCount),
        field(74, "AirLightHitCount", &T::AirLightHitCount),
        field(78, "IsInExtraDamageModeAfterParry", &T::IsInExtraDamageModeAfterParry),
        field(79, "stoneFinchTimer", &T::stoneFinchTimer), field(80, "isStoneFinch", &T::isStoneFinch),
        field(84, "IsTradeHitOrParry", &T::IsTradeHitOrParry),
        field(85, "StickYAtMoveStart", &T::StickYAtMoveStart),
        field(86, "lastTouchEnemyLinkUid", &T::lastTouchEnemyLinkUid),
        field(115, "lastHitReceivedSourceUid", &T::lastHitReceivedSourceUid),
        field(129, "hasJustRecovered", &T::hasJustRecovered),
        field(143, "walkedIntoHole", &T::walkedIntoHole), field(131, "inventory", &T::inventory),
        field(228, "disableLegacyTimer", &T::disableLegacyTimer),
        field(137, "closestInteractUid", &T::closestInteractUid),
        field(235, "previousInteractUid", &T::previousInteractUid), field(138, "mountUid", &T::mountUid),
        field(139, "riderUid", &T::riderUid), field(144, "blazingRingUid", &T::blazingRingUid),
        field(231, "swordCompanionUid", &T::swordCompanionUid),
        field(142, "blurbForOnPlayerInteractList", &T::blurbForOnPlayerInteractList),
        field(141, "aggroTriggerList", &T::aggroTriggerList),
        field(155, "accumulatedBurstHitStun", &T::accumulatedBurstHitStun),
        field(156, "hitBlockedTimer", &T::hitBlockedTimer), field(158, "isReloading", &T::isReloading),
        field(203, "manaBroken", &T::manaBroken), field(163, "reloadingTimer", &T::reloadingTimer),
        field(167, "timeLockTimer", &T::timeLockTimer), field(177, "timeLockCooldown", &T::timeLockCooldown),
        field(178, "timeLockNextHitTimer", &T::timeLockNextHitTimer),
        field(223, "frozenUntilMoveDetection", &T::frozenUntilMoveDetection),
        field(164, "hitShakeTime", &T::hitShakeTime),
        field(160, "hitShakeMultiplier", &T::hitShakeMultiplier), field(171, "flowLabels", &T::flowLabels),
        field(179, "ignoreWalls", &T::ignoreWalls),
        field(173, "inputedUltimateDirections", &T::inputedUltimateDirections),
        field(174, "ultimateDirectionSprites", &T::ultimateDirectionSprites),
        field(209, "dialogueAvailableAnimatedSprite", &T::dialogueAvailableAnimatedSprite),
        field(180, "hitStunSprites", &T::hitStunSprites),
        field(175, "inventoryIndexUsedInCurrentMove", &T::inventoryIndexUsedInCurrentMove),
        field(176, "lootOverride", &T::lootOverride), field(187, "pickupOnDeathList", &T::pickupOnDeathList),
        field(181, "autoGotoPosition", &T::autoGotoPosition),
        field(182, "autoGotoDirection", &T::autoGotoDirection),
        field(243, "autoGotoEndDirection", &T::autoGotoEndDirection),
        field(183, "autoGotoJumpMinDistance", &T::autoGotoJumpMinDistance),
        field(184, "autoGotoRun", &T::autoGotoRun),
        field(239, "autoGotoSkipJumpStart", &T::autoGotoSkipJumpStart),
        field(188, "autoGotoFromPlayerStart", &T::autoGotoFromPlayerStart),
        field(237, "autoGotoFromPlayerStartBlockCamera", &T::autoGotoFromPlayerStartBlockCamera),
        field(238, "waitEndAutoGoto", &T::waitEndAutoGoto), field(189, "blockMounting", &T::blockMounting),
        field(190, "unmountable", &T::unmountable), field(185, "bounceJuggle", &T::bounceJuggle),
        field(192, "forceFall", &T::forceFall), field(196, "ignoreCollision", &T::ignoreCollision),
        field(197, "ignoreController", &T::ignoreController),
        field(226, "untargetableHighjack", &T::untargetableHighjack),
        field(198, "emoteMessage", &T::emoteMessage), field(229, "emoteCooldown", &T::emoteCooldown),
        field(199, "lastMoveGeneration", &T::lastMoveGeneration),
        field(200, "playerMoveReceived", &T::playerMoveReceived),
        field(201, "lastMoveGenerationReceivedByPlayer", &T::lastMoveGenerationReceivedByPlayer),
        field(202, "companionStuckTime", &T::companionStuckTime),
        field(204, "clashImpactPos", &T::clashImpactPos), field(205, "clashRotation", &T::clashRotation),
        field(206, "statReductionCooldownList", &T::statReductionCooldownList),
        field(207, "additionalHealthBarVisibleTime", &T::additionalHealthBarVisibleTime),
        field(208, "lastHitInfo", &T::lastHitInfo),
        field(222, "chronoLockCalculatedHitInfo", &T::chronoLockCalculatedHitInfo),
        field(210, "jumpingOnMount", &T::jumpingOnMount), field(211, "forceRecover", &T::forceRecover),
        field(214, "moveIdQueue", &T::moveIdQueue), field(215, "bonusWeight", &T::bonusWeight),
        field(220, "isHitStunPunish", &T::isHitStunPunish), field(221, "isHitStunClash", &T::isHitStunClash),
        field(225, "minimumLife", &T::minimumLife),
        field(246, "minimumLifeBurstMove", &T::minimumLifeBurstMove),
        field(233, "grabOverridePosition", &T::grabOverridePosition),
        field(236, "invisibility", &T::invisibility));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StatReductionCooldown)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LastCalculatedHitInfo)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LastCalculatedHitInfo::FeedbackInfo)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Character::StoryBlurb)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Character)

#pragma once
// The assets of level objects other than characters: projectiles (with an optional offset sprite),
// damaging areas, balls (with the hits they deal by force), damaging walls, destroyables, hazards (with
// their hitting animations) and activables. The body assets among them carry child bodies spawned with
// them (IBodyData).
#include <cstdint>
#include <tuple>

#include "body/character_data.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/dico_list.h"
#include "core/fix.h"
#include "core/fix_or_stat.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/zone.h"
#include "level/child_body_data.h"
#include "level/level_enums.h"
#include "script/function_data.h"

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData;
class FeedbackData;
class LootData;
class TemporaryStatBuff;
class DamageAreaData;
class DestroyableData;
class HazardData;

namespace level_object_defaults {
using StatDico = CommonLib::DicoList<CommonLib::DataEnum_s, CommonLib::Fix>;
inline CommonLib::Ptr<StatDico> new_stat_dico() { return CommonLib::make<StatDico>(); }
// A zone with an empty point list.
inline CommonLib::Zone_s empty_zone() { return CommonLib::Zone_s(CommonLib::Array<CommonLib::FixVec2>::New(0)); }
}  // namespace level_object_defaults

// An extra animated sprite placed at an offset.
class OffsetImageData {
public:
    virtual ~OffsetImageData() = default;

    CommonLib::AssetRef_s<AnimatedSpriteData> spriteRef{};
    CommonLib::FixVec3 offset{};
};

// The asset a projectile is made from: sprites, hit, life time, hit timing, movement (seeking, oscillation,
// boomerang, orbit, acceleration), reflection, feedbacks and script functions.
class ProjectileData : public IBodyData {
public:
    using Fix = CommonLib::Fix;
    using StatDico = level_object_defaults::StatDico;
    template <class T>
    using Ref = CommonLib::AssetRef_s<T>;

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> get_ChildBodyDataArray() const override {
        return _ChildBodyDataArray;
    }
    void set_ChildBodyDataArray(CommonLib::Array<CommonLib::Ptr<ChildBodyData>> value) override {
        _ChildBodyDataArray = std::move(value);
    }

    Ref<AnimatedSpriteData> spriteRef{};
    Ref<AnimatedSpriteData> groundSpriteRef{};
    Ref<AnimatedSpriteData> shadowSpriteRef{};
    CommonLib::Ptr<OffsetImageData> offsetSpriteData{};
    bool dynamicShadowBlob = false;
    CommonLib::Ptr<CharacterData::Hit> hit{};
    bool hitInoffensive = false;
    int32_t duration = 240;
    CommonLib::Ptr<StatDico> modifyDurationByStats = level_object_defaults::new_stat_dico();
    CommonLib::Ptr<StatDico> modifySpeedByStats = level_object_defaults::new_stat_dico();
    CommonLib::Ptr<StatDico> modifyScaleByStats = level_object_defaults::new_stat_dico();
    CommonLib::Ptr<StatDico> modifyTimeBetweenHitsByStats = level_object_defaults::new_stat_dico();
    Fix modifyScaleByManaBars{};
    CommonLib::FixVec2 scale{Fix(0x10000), Fix(0x10000)};
    Fix hitBoxHalfDepth{0x8000};  // 0.5
    Fix hitBoxDepthOffset{};
    int32_t timeBetweenHits = 0;
    int32_t timeBetweenHitsOfSimilarProjectiles = 0;
    bool friendlyFire = false;
    bool updateWhenFreeze = false;
    bool teleportInFrontWhenHitting = false;
    ProjectileTypeEnum type = ProjectileTypeEnum::continuous;
    ProjectileTypeEnum typeHighJack = ProjectileTypeEnum::continuous;
    CommonLib::FixOrStat_s typeHighJackTrigger{};
    bool typeHighJackReversesHitInnofensive = false;
    CommonLib::FixOrStat_s distanceTravelledStatMultiplicator{};
    bool isConsideredAThrowable = false;
    bool noCollision = false;
    bool overrideDestroyOnBackgroundCollision = false;
    bool destroyOnGround = false;
    Ref<FeedbackData> startFeedback{};
    Ref<FeedbackData> destroyOnBackgroundCollisionFeedback{};
    bool hitFeedbackOnProjectile = false;
    Fix gravityApplied{};
    Fix bounceMultiplier{-0x10000};  // -1.0
    Fix verticalOscillationAmplitude{};
    Fix veritcalOscillationFrequency{0xC000};  // 0.75
    bool depthOscillation = false;
    bool depthOscillationStartTowardCamera = false;
    Fix depthOscillationFrequency{0xC000};  // 0.75
    bool rotateToDirection = false;
    bool flipSpriteToDirection = false;
    bool seekAndPause = false;
    int32_t seekTime = 60;
    int32_t pauseTime = 30;
    Fix startSeekMaxAngle{};
    bool seekOnY = false;
    Fix startSeekMinSpeedX{};
    Fix seekMaxAngle{};
    bool cantSeekBehind = false;
    Fix dampingToTarget{};
    Fix targetSpeedPreshotFactor{};
    Fix boomerangSpeed{};
    CommonLib::FixVec2 boomerangEffectSize{Fix(0x10000), Fix(0x10000)};
    Fix boomerangEffectTimeScale{0x10000};  // 1.0
    Fix boomerangEffectTimeOffset{};
    int32_t trackOnHitTimes = 0;
    CommonLib::FixOrStat_s additionalTrackOnHitTimes{};
    Fix trackOnHitRadius{};
    CommonLib::Ptr<FunctionData> enemiesKilledFunction{};
    int32_t enemyKilledCountForFunction = 3;
    bool canBeReflect = true;
    bool anyHitCanReflect = false;
    bool triggerClashStateForCharacter = true;
    ProjectileClashBehaviorEnum reflectBehavior = ProjectileClashBehaviorEnum::TurnDirection;
    Fix reflectSpeedMultiplier{0x20000};  // 2.0
    CommonLib::Ptr<FunctionData> functionOnReflect{};
    CommonLib::Ptr<FunctionData> functionOnDeflect{};
    CommonLib::FixVec3 acceleration{Fix(0x10000)};
    CommonLib::FixVec3 maxSpeed{};
    bool snapToOrigin = false;
    bool updateSnapOffsetFromSpeed = false;
    Fix sourceOrbitalSpeed{};
    Fix sourceOrbitalSpeedRadiusMultiplier{0x3333};  // about 0.2
    bool rotateSpeedWithOrbit = false;
    CommonLib::FixVec2 orbitalAcceleration{Fix(0x10000), Fix(0x10000)};
    bool destroyIfSourceHit = false;
    Ref<ProjectileData> projectileToSpawnWhenHit{};
    Ref<FeedbackData> swpawnProjectileFeedback{};
    CommonLib::Ptr<FunctionData> functionOnDestroy{};
    CommonLib::Ptr<FunctionData> functionOnGroundDestroy{};
    bool functionOnGroundDestroyIsLaunchedEvenIfNotDestroyed = false;
    bool onlyOneOnDestroyFunctionTrigger = false;

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> _ChildBodyDataArray{};  // behind ChildBodyDataArray
};

// A damaging area: sprites spread over an ellipse, its durations, its hit and damage per frame, the buffs
// it gives, its feedback and its stat modifiers.
class DamageAreaData {
public:
    using Fix = CommonLib::Fix;
    using StatDico = level_object_defaults::StatDico;

    virtual ~DamageAreaData() = default;

    CommonLib::AssetRef_s<AnimatedSpriteData> spriteRef{};
    RenderLayerEnum layer = RenderLayerEnum::gameplay;
    CommonLib::Ptr<CharacterData::Hit> hit{};
    CommonLib::Ptr<StatDico> modifyDurationByStats = level_object_defaults::new_stat_dico();
    CommonLib::Ptr<StatDico> modifyScaleByStats = level_object_defaults::new_stat_dico();
    CommonLib::Ptr<StatDico> modifyDamageByStats = level_object_defaults::new_stat_dico();
    int32_t growDuration = 30;
    int32_t idleDuration = 240;
    int32_t maxIdleDurationAfterHit = 75;
    CommonLib::FixVec2 ellipseRadiusMin{Fix(0x10000), Fix(0x8000)};
    CommonLib::FixVec2 ellipseRadiusMax{Fix(0x30000), Fix(0x18000)};
    CommonLib::FixVec2 ellipseRadiusDifForEffects{};
    CommonLib::FixVec2 destroySimilarAreasInRadius{};
    Fix density{0x40000};                 // 4.0
    Fix centerEdgeDistribution{0x10000};  // 1.0
    CommonLib::FixVec2 overScale{Fix(0x10000), Fix(0x10000)};
    float outerScaleFalloff = 0.0f;
    Fix damagePerFrame{};
    Fix damagePerFrameForEnemiesOverride{-0x10000};  // -1.0
    bool isToxic = false;
    CommonLib::AssetRef_s<FeedbackData> fxOnArea{};
    bool canHurtAllies = true;
    int32_t randomEndShiftDuration = 20;
    bool fixPositionToCharacter = false;
    bool fixSpritesToSource = false;
    CommonLib::Ptr<TemporaryStatBuff> buff{};
    CommonLib::Ptr<TemporaryStatBuff> conditionalBuff{};
    CommonLib::Ptr<FunctionData> conditionalBuffCondition{};
    int32_t heatZoneDamageTimer = -1;
    bool isLegacyFireTrail = false;
};

// A ball body: its sprite, physical values, the hits it deals by force, feedbacks and child bodies.
class BallData : public IBodyData {
public:
    using Fix = CommonLib::Fix;

    // A force value and the hit that belongs to it. A class despite its name; made with a hit into which a
    // read message merges.
    class ForceHit_s {
    public:
        virtual ~ForceHit_s() = default;

        int32_t force = 0;
        CommonLib::Ptr<CharacterData::Hit> hit = CommonLib::make<CharacterData::Hit>();
    };

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> get_ChildBodyDataArray() const override {
        return _ChildBodyDataArray;
    }
    void set_ChildBodyDataArray(CommonLib::Array<CommonLib::Ptr<ChildBodyData>> value) override {
        _ChildBodyDataArray = std::move(value);
    }

    CommonLib::AssetRef_s<AnimatedSpriteData> sprite{};
    Fix fixtureHeight{};
    bool isMinecart = false;
    Fix mass{0x640000};  // 100.0
    Fix drag{0xE666};    // about 0.9
    Fix damageToSpeedFactor{};
    Fix forceToSpeedFactor{0x10000};  // 1.0
    Fix hitBoxHalfDepth{0x6666};      // about 0.4
    CommonLib::Array<CommonLib::Ptr<ForceHit_s>> hitByForce = CommonLib::Array<CommonLib::Ptr<ForceHit_s>>::New(0);
    int32_t timeBetweenHits = 0;
    Fix maxVelocity{0x199A};             // about 0.1
    Fix maxVelocityPerHit{0x51F};        // about 0.02
    Fix thrownWeaponMultiplier{0x199A};  // about 0.1
    Fix rotationAtStart{};
    Fix velocityAtStart{};
    CommonLib::AssetRef_s<FeedbackData> activatedFeedback{};
    CommonLib::AssetRef_s<FeedbackData> activeFeedback{};

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> _ChildBodyDataArray{};  // behind ChildBodyDataArray
};

// A damaging wall; made with a hit into which a read message merges.
class DamageWallData {
public:
    virtual ~DamageWallData() = default;

    CommonLib::AssetRef_s<AnimatedSpriteData> spriteRef{};
    RenderLayerEnum layer = RenderLayerEnum::gameplay;
    CommonLib::Ptr<CharacterData::Hit> hit = CommonLib::make<CharacterData::Hit>();
    CommonLib::FixVec2 ellipseRadiusDifForEffects{};
    CommonLib::Fix density{0x10000};  // 1.0
    CommonLib::Fix toxicDamagePerFrame{};
};

// A breakable object: sprite, stats, collision zone, how it is destroyed and what it leaves, how it reacts
// to hits, and how it is activated or interacted with.
class DestroyableData : public IBodyData {
public:
    using Fix = CommonLib::Fix;
    using StatDico = level_object_defaults::StatDico;
    template <class T>
    using Ref = CommonLib::AssetRef_s<T>;

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> get_ChildBodyDataArray() const override {
        return _ChildBodyDataArray;
    }
    void set_ChildBodyDataArray(CommonLib::Array<CommonLib::Ptr<ChildBodyData>> value) override {
        _ChildBodyDataArray = std::move(value);
    }

    Ref<AnimatedSpriteData> spriteRef{};
    CommonLib::Ptr<StatDico> baseStat = level_object_defaults::new_stat_dico();
    CommonLib::Ptr<StatDico> resistanceStat = level_object_defaults::new_stat_dico();
    Fix overrideHalfDepth{-0x10000};  // -1.0
    float drawSortingOffset = 0.0f;
    DestroyAnimationEnum destroyAnimation = DestroyAnimationEnum::bounceAndBlink;
    CommonLib::Zone_s collisionZone = level_object_defaults::empty_zone();
    bool collisionZoneActiveWhenDestroyed = false;
    float slope = 0.0f;
    bool pushedByConveyor = true;
    Fix bounceMultiplier{};
    bool dropPromisedLootOnDeath = true;
    CommonLib::Array<CommonLib::DataEnum_s> acceptablePromisedLootTags{};
    CommonLib::Ptr<LootData> lootData{};
    bool bonusMultipleLoot = false;
    Ref<FeedbackData> destroyedFeedbackRef = Ref<FeedbackData>(CommonLib::String("07_Feedbacks/DestroyableDestroyed.fx"));
    CommonLib::String destroyedSoundEventOverride{};
    bool returnToIdleAfterHit = false;
    int32_t timerForRemoval = -1;
    Ref<FeedbackData> onGroundFeedback{};
    Ref<FeedbackData> gotHitFeedback{};
    Ref<DamageAreaData> damageAreaToSpawnWhenDestroyed{};
    Ref<DamageAreaData> damageAreaLinked{};
    Ref<HazardData> hazardToTriggerWhenDestroyed{};
    Ref<ProjectileData> projectileToSpawnWhenDestroyed{};
    CommonLib::Ptr<FunctionData> functionOnHit{};
    CommonLib::Ptr<FunctionData> functionToExecuteWhenDestroyed{};
    int32_t cooldownFunctionOnHit = 0;
    CommonLib::FixVec2 interactableEllipseRadius{};
    CommonLib::FixVec2 interactableEllipseOffset{};
    bool canBeActivated = false;
    bool activateOnHit = false;
    bool lootOnActivation = false;
    CommonLib::Ptr<FunctionData> onActivateAction{};
    CommonLib::String interactText{};
    Fix projectileToSpawnHeight{};
    CommonLib::FixVec3 hazardOffset{};
    bool noHurtBox = false;
    bool oneDamagePerHit = false;
    bool unbreakable = false;
    bool noHitFeedback = false;
    int32_t willBlowDuration = 0;
    Fix overrideDetectionHalfDepth{-0x10000};  // -1.0
    bool proximityBlowForPlayerOnly = false;
    int32_t timeBeforeRespawn = -1;
    bool forceNoTeam = false;
    bool characterMoveWontBeConsideredHasHit = false;
    Ref<FeedbackData> constantFeedback{};
    CommonLib::String displayName{};
    bool mustBeInTheArenaToBeHit = false;

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> _ChildBodyDataArray{};  // behind ChildBodyDataArray
};

// A hazard: its sprites, the animations that deal hits, its zones, cycle and render layer.
class HazardData : public IBodyData {
public:
    template <class T>
    using Ref = CommonLib::AssetRef_s<T>;

    // One named animation of a hazard with the hits its frames deal, the speed it gives as a conveyor, and
    // whether it loops and hits continuously. A plain value: a new one is all zeros.
    struct AnimationData_s {
        CommonLib::String get_Name() const { return _name; }
        void set_Name(CommonLib::String value) { _name = std::move(value); }

        CommonLib::Array<CommonLib::Ptr<CharacterData::Hit>> hitArray{};
        CommonLib::Fix conveyorSpeedX{};
        bool loop = false;
        bool continuousHit = false;

        CommonLib::String _name{};  // behind Name
    };

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> get_ChildBodyDataArray() const override {
        return _ChildBodyDataArray;
    }
    void set_ChildBodyDataArray(CommonLib::Array<CommonLib::Ptr<ChildBodyData>> value) override {
        _ChildBodyDataArray = std::move(value);
    }

    Ref<AnimatedSpriteData> spriteRef{};
    Ref<AnimatedSpriteData> backSpriteRef{};
    Ref<DestroyableData> destroyableVersionRef{};
    CommonLib::Array<AnimationData_s> animationHitArray{};
    int32_t hitCooldownTime = 0;
    bool despawnAfterFirstHit = false;
    bool useZoneForHit = false;
    CommonLib::Zone_s zone{};
    float slope = 0.0f;
    bool noSlopeOnIdle = false;
    int32_t cycleDuration = 120;
    CommonLib::Ptr<FunctionData> killEnemyFunction{};
    Ref<FeedbackData> constantFeedback{};
    CommonLib::Zone_s collisionZone = level_object_defaults::empty_zone();
    CommonLib::Zone_s conveyorZone{};
    RenderLayerEnum layer = RenderLayerEnum::gameplay;

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> _ChildBodyDataArray{};  // behind ChildBodyDataArray
};

// An activable object: sprite, layer and zones, the kinds of activation it answers to, the script
// functions that decide and react to activation, a secondary action and highlighting, its interaction
// texts and sound, its icon, and how it drops promised loot.
class ActivableData : public IBodyData {
public:
    using Fix = CommonLib::Fix;

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> get_ChildBodyDataArray() const override {
        return _ChildBodyDataArray;
    }
    void set_ChildBodyDataArray(CommonLib::Array<CommonLib::Ptr<ChildBodyData>> value) override {
        _ChildBodyDataArray = std::move(value);
    }

    CommonLib::AssetRef_s<AnimatedSpriteData> sprite{};
    RenderLayerEnum layer = RenderLayerEnum::gameplay;
    CommonLib::Array<ActivationTypeEnum> activationTypeArray{};
    CommonLib::Zone_s activationZone = level_object_defaults::empty_zone();
    int32_t deactivateTimerDuration = -1;
    CommonLib::Zone_s collisionZone = level_object_defaults::empty_zone();
    bool pressurePlateAcceptsPlayers = true;
    bool pressurePlateAcceptsNPCs = false;
    bool pressurePlateAcceptsPickups = false;
    CommonLib::Ptr<FunctionData> spawnAtLevelStartCondition{};
    bool destroyOnActivation = false;
    int32_t canActivateWhileSpawningAfterFrame = -1;
    bool destroyActivablesWithTheSameDataOnActivation = false;
    CommonLib::AssetRef_s<FeedbackData> feedbackToApplyOnTheCharacterThatJustActivated{};
    bool isSurvivalPortal = false;
    CommonLib::Ptr<FunctionData> activationCondition{};
    CommonLib::Ptr<FunctionData> onJustActivated{};
    CommonLib::Ptr<FunctionData> activatedWithoutCondition{};
    CommonLib::Ptr<FunctionData> subActionCondition{};
    CommonLib::Ptr<FunctionData> onSubActivated{};
    CommonLib::String displaySubAction{};
    bool subActionRerollCost = false;
    Fix overrideHalfDepth{-0x10000};  // -1.0
    int32_t onJustActivatedDelayDuration = 0;
    CommonLib::String displayInteraction{};
    CommonLib::Ptr<FunctionData> onHighlightForSelection{};
    CommonLib::Ptr<FunctionData> onLosingHighlightForSelection{};
    CommonLib::String interactionSoundEventOverride{};
    bool killInteractionSoundEvents = false;
    bool opensInGameMenu = false;
    float iconSpriteHeight = 1.0f;
    int32_t iconEndTimer = 26;
    bool noPriceLabel = false;
    bool dropPromisedLootOnActivation = false;
    CommonLib::Array<CommonLib::DataEnum_s> acceptablePromisedLootTags{};
    bool hiddenDuringCombat = false;

    CommonLib::Array<CommonLib::Ptr<ChildBodyData>> _ChildBodyDataArray{};  // behind ChildBodyDataArray
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

#define KELVARN_CHILD_BODIES(Type, tag)                                                              \
    property(tag, "ChildBodyDataArray", &TheGame::Type::get_ChildBodyDataArray,                     \
             &TheGame::Type::set_ChildBodyDataArray, &TheGame::Type::_ChildBodyDataArray)

template <>
struct RecordTraits<TheGame::OffsetImageData> : RecordDefaults {
    using T = TheGame::OffsetImageData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.OffsetImageData";
    static constexpr int32_t copy_index = 198;
    static constexpr auto members = std::make_tuple(field(1, "spriteRef", &T::spriteRef), field(2, "offset", &T::offset));
};

// 84 members, fields 1 to 85 (21 is not used); `ChildBodyDataArray` is the property of the body-asset
// interface and comes first.
template <>
struct RecordTraits<TheGame::ProjectileData> : RecordDefaults {
    using T = TheGame::ProjectileData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ProjectileData";
    static constexpr int32_t copy_index = 197;
    static constexpr auto members = std::make_tuple(
        KELVARN_CHILD_BODIES(ProjectileData, 58), field(1, "spriteRef", &T::spriteRef),
        field(19, "groundSpriteRef", &T::groundSpriteRef), field(20, "shadowSpriteRef", &T::shadowSpriteRef),
        field(79, "offsetSpriteData", &T::offsetSpriteData), field(55, "dynamicShadowBlob", &T::dynamicShadowBlob),
        field(2, "hit", &T::hit), field(50, "hitInoffensive", &T::hitInoffensive), field(3, "duration", &T::duration),
        field(32, "modifyDurationByStats", &T::modifyDurationByStats),
        field(33, "modifySpeedByStats", &T::modifySpeedByStats),
        field(34, "modifyScaleByStats", &T::modifyScaleByStats),
        field(56, "modifyTimeBetweenHitsByStats", &T::modifyTimeBetweenHitsByStats),
        field(73, "modifyScaleByManaBars", &T::modifyScaleByManaBars), field(44, "scale", &T::scale),
        field(4, "hitBoxHalfDepth", &T::hitBoxHalfDepth), field(35, "hitBoxDepthOffset", &T::hitBoxDepthOffset),
        field(5, "timeBetweenHits", &T::timeBetweenHits),
        field(83, "timeBetweenHitsOfSimilarProjectiles", &T::timeBetweenHitsOfSimilarProjectiles),
        field(6, "friendlyFire", &T::friendlyFire), field(7, "updateWhenFreeze", &T::updateWhenFreeze),
        field(8, "teleportInFrontWhenHitting", &T::teleportInFrontWhenHitting), field(9, "type", &T::type),
        field(61, "typeHighJack", &T::typeHighJack), field(62, "typeHighJackTrigger", &T::typeHighJackTrigger),
        field(74, "typeHighJackReversesHitInnofensive", &T::typeHighJackReversesHitInnofensive),
        field(63, "distanceTravelledStatMultiplicator", &T::distanceTravelledStatMultiplicator),
        field(80, "isConsideredAThrowable", &T::isConsideredAThrowable), field(10, "noCollision", &T::noCollision),
        field(31, "overrideDestroyOnBackgroundCollision", &T::overrideDestroyOnBackgroundCollision),
        field(36, "destroyOnGround", &T::destroyOnGround), field(45, "startFeedback", &T::startFeedback),
        field(11, "destroyOnBackgroundCollisionFeedback", &T::destroyOnBackgroundCollisionFeedback),
        field(12, "hitFeedbackOnProjectile", &T::hitFeedbackOnProjectile),
        field(46, "gravityApplied", &T::gravityApplied), field(47, "bounceMultiplier", &T::bounceMultiplier),
        field(13, "verticalOscillationAmplitude", &T::verticalOscillationAmplitude),
        field(14, "veritcalOscillationFrequency", &T::veritcalOscillationFrequency),
        field(18, "depthOscillation", &T::depthOscillation),
        field(27, "depthOscillationStartTowardCamera", &T::depthOscillationStartTowardCamera),
        field(28, "depthOscillationFrequency", &T::depthOscillationFrequency),
        field(37, "rotateToDirection", &T::rotateToDirection),
        field(78, "flipSpriteToDirection", &T::flipSpriteToDirection), field(15, "seekAndPause", &T::seekAndPause),
        field(16, "seekTime", &T::seekTime), field(17, "pauseTime", &T::pauseTime),
        field(25, "startSeekMaxAngle", &T::startSeekMaxAngle), field(57, "seekOnY", &T::seekOnY),
        field(29, "startSeekMinSpeedX", &T::startSeekMinSpeedX), field(38, "seekMaxAngle", &T::seekMaxAngle),
        field(39, "cantSeekBehind", &T::cantSeekBehind), field(70, "dampingToTarget", &T::dampingToTarget),
        field(71, "targetSpeedPreshotFactor", &T::targetSpeedPreshotFactor),
        field(40, "boomerangSpeed", &T::boomerangSpeed), field(41, "boomerangEffectSize", &T::boomerangEffectSize),
        field(42, "boomerangEffectTimeScale", &T::boomerangEffectTimeScale),
        field(43, "boomerangEffectTimeOffset", &T::boomerangEffectTimeOffset),
        field(59, "trackOnHitTimes", &T::trackOnHitTimes),
        field(75, "additionalTrackOnHitTimes", &T::additionalTrackOnHitTimes),
        field(60, "trackOnHitRadius", &T::trackOnHitRadius),
        field(22, "enemiesKilledFunction", &T::enemiesKilledFunction),
        field(23, "enemyKilledCountForFunction", &T::enemyKilledCountForFunction),
        field(48, "canBeReflect", &T::canBeReflect), field(51, "anyHitCanReflect", &T::anyHitCanReflect),
        field(85, "triggerClashStateForCharacter", &T::triggerClashStateForCharacter),
        field(52, "reflectBehavior", &T::reflectBehavior),
        field(81, "reflectSpeedMultiplier", &T::reflectSpeedMultiplier),
        field(53, "functionOnReflect", &T::functionOnReflect), field(77, "functionOnDeflect", &T::functionOnDeflect),
        field(68, "acceleration", &T::acceleration), field(69, "maxSpeed", &T::maxSpeed),
        field(49, "snapToOrigin", &T::snapToOrigin),
        field(64, "updateSnapOffsetFromSpeed", &T::updateSnapOffsetFromSpeed),
        field(65, "sourceOrbitalSpeed", &T::sourceOrbitalSpeed),
        field(76, "sourceOrbitalSpeedRadiusMultiplier", &T::sourceOrbitalSpeedRadiusMultiplier),
        field(66, "rotateSpeedWithOrbit", &T::rotateSpeedWithOrbit),
        field(67, "orbitalAcceleration", &T::orbitalAcceleration),
        field(72, "destroyIfSourceHit", &T::destroyIfSourceHit),
        field(24, "projectileToSpawnWhenHit", &T::projectileToSpawnWhenHit),
        field(30, "swpawnProjectileFeedback", &T::swpawnProjectileFeedback),
        field(26, "functionOnDestroy", &T::functionOnDestroy),
        field(54, "functionOnGroundDestroy", &T::functionOnGroundDestroy),
        field(82, "functionOnGroundDestroyIsLaunchedEvenIfNotDestroyed",
              &T::functionOnGroundDestroyIsLaunchedEvenIfNotDestroyed),
        field(84, "onlyOneOnDestroyFunctionTrigger", &T::onlyOneOnDestroyFunctionTrigger));
};

// 30 members; fields 10 and 12 are not used.
template <>
struct RecordTraits<TheGame::DamageAreaData> : RecordDefaults {
    using T = TheGame::DamageAreaData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DamageAreaData";
    static constexpr int32_t copy_index = 186;
    static constexpr auto members = std::make_tuple(
        field(1, "spriteRef", &T::spriteRef), field(19, "layer", &T::layer), field(2, "hit", &T::hit),
        field(23, "modifyDurationByStats", &T::modifyDurationByStats),
        field(24, "modifyScaleByStats", &T::modifyScaleByStats),
        field(25, "modifyDamageByStats", &T::modifyDamageByStats), field(8, "growDuration", &T::growDuration),
        field(3, "idleDuration", &T::idleDuration), field(11, "maxIdleDurationAfterHit", &T::maxIdleDurationAfterHit),
        field(4, "ellipseRadiusMin", &T::ellipseRadiusMin), field(5, "ellipseRadiusMax", &T::ellipseRadiusMax),
        field(9, "ellipseRadiusDifForEffects", &T::ellipseRadiusDifForEffects),
        field(32, "destroySimilarAreasInRadius", &T::destroySimilarAreasInRadius), field(6, "density", &T::density),
        field(14, "centerEdgeDistribution", &T::centerEdgeDistribution), field(15, "overScale", &T::overScale),
        field(16, "outerScaleFalloff", &T::outerScaleFalloff), field(7, "damagePerFrame", &T::damagePerFrame),
        field(13, "damagePerFrameForEnemiesOverride", &T::damagePerFrameForEnemiesOverride),
        field(22, "isToxic", &T::isToxic), field(21, "fxOnArea", &T::fxOnArea),
        field(17, "canHurtAllies", &T::canHurtAllies), field(18, "randomEndShiftDuration", &T::randomEndShiftDuration),
        field(26, "fixPositionToCharacter", &T::fixPositionToCharacter),
        field(30, "fixSpritesToSource", &T::fixSpritesToSource), field(20, "buff", &T::buff),
        field(28, "conditionalBuff", &T::conditionalBuff),
        field(29, "conditionalBuffCondition", &T::conditionalBuffCondition),
        field(27, "heatZoneDamageTimer", &T::heatZoneDamageTimer),
        field(31, "isLegacyFireTrail", &T::isLegacyFireTrail));
};

template <>
struct RecordTraits<TheGame::BallData::ForceHit_s> : RecordDefaults {
    using T = TheGame::BallData::ForceHit_s;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BallData+ForceHit_s";
    static constexpr int32_t copy_index = 184;
    static constexpr auto members = std::make_tuple(field(1, "force", &T::force), field(2, "hit", &T::hit));
};

template <>
struct RecordTraits<TheGame::BallData> : RecordDefaults {
    using T = TheGame::BallData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BallData";
    static constexpr int32_t copy_index = 183;
    static constexpr auto members = std::make_tuple(
        KELVARN_CHILD_BODIES(BallData, 18), field(1, "sprite", &T::sprite),
        field(2, "fixtureHeight", &T::fixtureHeight), field(13, "isMinecart", &T::isMinecart),
        field(3, "mass", &T::mass), field(4, "drag", &T::drag), field(8, "damageToSpeedFactor", &T::damageToSpeedFactor),
        field(12, "forceToSpeedFactor", &T::forceToSpeedFactor), field(5, "hitBoxHalfDepth", &T::hitBoxHalfDepth),
        field(6, "hitByForce", &T::hitByForce), field(7, "timeBetweenHits", &T::timeBetweenHits),
        field(9, "maxVelocity", &T::maxVelocity), field(10, "maxVelocityPerHit", &T::maxVelocityPerHit),
        field(11, "thrownWeaponMultiplier", &T::thrownWeaponMultiplier),
        field(14, "rotationAtStart", &T::rotationAtStart), field(15, "velocityAtStart", &T::velocityAtStart),
        field(16, "activatedFeedback", &T::activatedFeedback), field(17, "activeFeedback", &T::activeFeedback));
};

// Fields 3, 4, 5, 8 and 10 are not used.
template <>
struct RecordTraits<TheGame::DamageWallData> : RecordDefaults {
    using T = TheGame::DamageWallData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DamageWallData";
    static constexpr int32_t copy_index = 188;
    static constexpr auto members = std::make_tuple(
        field(1, "spriteRef", &T::spriteRef), field(11, "layer", &T::layer), field(2, "hit", &T::hit),
        field(9, "ellipseRadiusDifForEffects", &T::ellipseRadiusDifForEffects), field(6, "density", &T::density),
        field(7, "toxicDamagePerFrame", &T::toxicDamagePerFrame));
};

// 51 members: fields 1 to 38, 40, 178 to 185 and 187 to 190.
template <>
struct RecordTraits<TheGame::DestroyableData> : RecordDefaults {
    using T = TheGame::DestroyableData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DestroyableData";
    static constexpr int32_t copy_index = 190;
    static constexpr auto members = std::make_tuple(
        KELVARN_CHILD_BODIES(DestroyableData, 180), field(1, "spriteRef", &T::spriteRef),
        field(2, "baseStat", &T::baseStat), field(25, "resistanceStat", &T::resistanceStat),
        field(3, "overrideHalfDepth", &T::overrideHalfDepth), field(4, "drawSortingOffset", &T::drawSortingOffset),
        field(5, "destroyAnimation", &T::destroyAnimation), field(6, "collisionZone", &T::collisionZone),
        field(22, "collisionZoneActiveWhenDestroyed", &T::collisionZoneActiveWhenDestroyed),
        field(14, "slope", &T::slope), field(31, "pushedByConveyor", &T::pushedByConveyor),
        field(30, "bounceMultiplier", &T::bounceMultiplier),
        field(26, "dropPromisedLootOnDeath", &T::dropPromisedLootOnDeath),
        field(27, "acceptablePromisedLootTags", &T::acceptablePromisedLootTags), field(185, "lootData", &T::lootData),
        field(40, "bonusMultipleLoot", &T::bonusMultipleLoot),
        field(7, "destroyedFeedbackRef", &T::destroyedFeedbackRef),
        field(21, "destroyedSoundEventOverride", &T::destroyedSoundEventOverride),
        field(34, "returnToIdleAfterHit", &T::returnToIdleAfterHit), field(35, "timerForRemoval", &T::timerForRemoval),
        field(29, "onGroundFeedback", &T::onGroundFeedback), field(15, "gotHitFeedback", &T::gotHitFeedback),
        field(8, "damageAreaToSpawnWhenDestroyed", &T::damageAreaToSpawnWhenDestroyed),
        field(23, "damageAreaLinked", &T::damageAreaLinked),
        field(10, "hazardToTriggerWhenDestroyed", &T::hazardToTriggerWhenDestroyed),
        field(16, "projectileToSpawnWhenDestroyed", &T::projectileToSpawnWhenDestroyed),
        field(28, "functionOnHit", &T::functionOnHit),
        field(18, "functionToExecuteWhenDestroyed", &T::functionToExecuteWhenDestroyed),
        field(36, "cooldownFunctionOnHit", &T::cooldownFunctionOnHit),
        field(178, "interactableEllipseRadius", &T::interactableEllipseRadius),
        field(179, "interactableEllipseOffset", &T::interactableEllipseOffset),
        field(181, "canBeActivated", &T::canBeActivated), field(183, "activateOnHit", &T::activateOnHit),
        field(184, "lootOnActivation", &T::lootOnActivation), field(188, "onActivateAction", &T::onActivateAction),
        field(182, "interactText", &T::interactText), field(17, "projectileToSpawnHeight", &T::projectileToSpawnHeight),
        field(11, "hazardOffset", &T::hazardOffset), field(9, "noHurtBox", &T::noHurtBox),
        field(12, "oneDamagePerHit", &T::oneDamagePerHit), field(187, "unbreakable", &T::unbreakable),
        field(189, "noHitFeedback", &T::noHitFeedback), field(13, "willBlowDuration", &T::willBlowDuration),
        field(33, "overrideDetectionHalfDepth", &T::overrideDetectionHalfDepth),
        field(38, "proximityBlowForPlayerOnly", &T::proximityBlowForPlayerOnly),
        field(32, "timeBeforeRespawn", &T::timeBeforeRespawn), field(24, "forceNoTeam", &T::forceNoTeam),
        field(37, "characterMoveWontBeConsideredHasHit", &T::characterMoveWontBeConsideredHasHit),
        field(19, "constantFeedback", &T::constantFeedback), field(20, "displayName", &T::displayName),
        field(190, "mustBeInTheArenaToBeHit", &T::mustBeInTheArenaToBeHit));
};

template <>
struct RecordTraits<TheGame::HazardData::AnimationData_s> : RecordDefaults {
    using T = TheGame::HazardData::AnimationData_s;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.HazardData+AnimationData_s";
    static constexpr bool is_value_type = true;
    static constexpr auto members = std::make_tuple(property(1, "Name", &T::get_Name, &T::set_Name, &T::_name),
                                                    field(2, "hitArray", &T::hitArray),
                                                    field(3, "conveyorSpeedX", &T::conveyorSpeedX),
                                                    field(4, "loop", &T::loop),
                                                    field(5, "continuousHit", &T::continuousHit));
};

// Fields 1 to 17.
template <>
struct RecordTraits<TheGame::HazardData> : RecordDefaults {
    using T = TheGame::HazardData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.HazardData";
    static constexpr int32_t copy_index = 193;
    static constexpr auto members = std::make_tuple(
        KELVARN_CHILD_BODIES(HazardData, 17), field(1, "spriteRef", &T::spriteRef),
        field(15, "backSpriteRef", &T::backSpriteRef), field(3, "destroyableVersionRef", &T::destroyableVersionRef),
        field(4, "animationHitArray", &T::animationHitArray), field(5, "hitCooldownTime", &T::hitCooldownTime),
        field(2, "despawnAfterFirstHit", &T::despawnAfterFirstHit), field(6, "useZoneForHit", &T::useZoneForHit),
        field(7, "zone", &T::zone), field(8, "slope", &T::slope), field(11, "noSlopeOnIdle", &T::noSlopeOnIdle),
        field(16, "cycleDuration", &T::cycleDuration), field(9, "killEnemyFunction", &T::killEnemyFunction),
        field(10, "constantFeedback", &T::constantFeedback), field(12, "collisionZone", &T::collisionZone),
        field(13, "conveyorZone", &T::conveyorZone), field(14, "layer", &T::layer));
};

// 37 members: fields 1, 3 to 13 and 15 to 39.
template <>
struct RecordTraits<TheGame::ActivableData> : RecordDefaults {
    using T = TheGame::ActivableData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ActivableData";
    static constexpr int32_t copy_index = 180;
    static constexpr auto members = std::make_tuple(
        KELVARN_CHILD_BODIES(ActivableData, 30), field(1, "sprite", &T::sprite), field(3, "layer", &T::layer),
        field(23, "activationTypeArray", &T::activationTypeArray), field(27, "activationZone", &T::activationZone),
        field(5, "deactivateTimerDuration", &T::deactivateTimerDuration),
        field(4, "collisionZone", &T::collisionZone),
        field(24, "pressurePlateAcceptsPlayers", &T::pressurePlateAcceptsPlayers),
        field(25, "pressurePlateAcceptsNPCs", &T::pressurePlateAcceptsNPCs),
        field(26, "pressurePlateAcceptsPickups", &T::pressurePlateAcceptsPickups),
        field(6, "spawnAtLevelStartCondition", &T::spawnAtLevelStartCondition),
        field(7, "destroyOnActivation", &T::destroyOnActivation),
        field(39, "canActivateWhileSpawningAfterFrame", &T::canActivateWhileSpawningAfterFrame),
        field(9, "destroyActivablesWithTheSameDataOnActivation", &T::destroyActivablesWithTheSameDataOnActivation),
        field(10, "feedbackToApplyOnTheCharacterThatJustActivated",
              &T::feedbackToApplyOnTheCharacterThatJustActivated),
        field(11, "isSurvivalPortal", &T::isSurvivalPortal),
        field(18, "activationCondition", &T::activationCondition), field(8, "onJustActivated", &T::onJustActivated),
        field(19, "activatedWithoutCondition", &T::activatedWithoutCondition),
        field(32, "subActionCondition", &T::subActionCondition), field(31, "onSubActivated", &T::onSubActivated),
        field(33, "displaySubAction", &T::displaySubAction), field(34, "subActionRerollCost", &T::subActionRerollCost),
        field(12, "overrideHalfDepth", &T::overrideHalfDepth),
        field(13, "onJustActivatedDelayDuration", &T::onJustActivatedDelayDuration),
        field(15, "displayInteraction", &T::displayInteraction),
        field(28, "onHighlightForSelection", &T::onHighlightForSelection),
        field(29, "onLosingHighlightForSelection", &T::onLosingHighlightForSelection),
        field(17, "interactionSoundEventOverride", &T::interactionSoundEventOverride),
        field(38, "killInteractionSoundEvents", &T::killInteractionSoundEvents),
        field(16, "opensInGameMenu", &T::opensInGameMenu), field(20, "iconSpriteHeight", &T::iconSpriteHeight),
        field(35, "iconEndTimer", &T::iconEndTimer), field(36, "noPriceLabel", &T::noPriceLabel),
        field(21, "dropPromisedLootOnActivation", &T::dropPromisedLootOnActivation),
        field(22, "acceptablePromisedLootTags", &T::acceptablePromisedLootTags),
        field(37, "hiddenDuringCombat", &T::hiddenDuringCombat));
};

#undef KELVARN_CHILD_BODIES

static_assert(own_member_count<TheGame::ProjectileData>() == 84);
static_assert(own_member_count<TheGame::DamageAreaData>() == 30);
static_assert(own_member_count<TheGame::DestroyableData>() == 51);
static_assert(own_member_count<TheGame::ActivableData>() == 37);

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::OffsetImageData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ProjectileData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DamageAreaData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BallData::ForceHit_s)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BallData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DamageWallData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DestroyableData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::HazardData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ActivableData)

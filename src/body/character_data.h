#pragma once
// The character asset: one kind of character (player, enemy, boss, mount or critter) with its sprite,
// movement and jump tuning, hurt and grab boxes, hit reactions, AI settings, feedback and sounds, stats,
// loot, events and moves; each move carries its hits (the hit descriptor, also used by weapons,
// projectiles, level objects and script functions) and its links to follow-up moves.
//
// Members are declared, and listed in the member tables, in comparison order; the writer orders them by
// field number. Members outside the tables (caches, look-ups filled at run time) are never written, read,
// copied or compared.
#include <climits>
#include <cstdint>
#include <tuple>

#include "assets/asset_cache.h"
#include "body/aggro_trigger.h"
#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/dico_list.h"
#include "core/dictionary.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "level/child_body_data.h"
#include "script/function_data.h"
#include "sim/dialog_style.h"
#include "sim/input_enums.h"

namespace StoneFinchGames::CommonLib {
class SpriteData;
}

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData;
class BtNodeData;
class FeedbackData;
class LootData;
class PickupData;

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::AssetRefOrInline_s;
using CommonLib::CombinationEnum;
using CommonLib::ComparisonEnum;
using CommonLib::DataEnum_s;
using CommonLib::DicoList;
using CommonLib::Dictionary;
using CommonLib::Fix;
using CommonLib::FixModifier_s;
using CommonLib::FixVec2;
using CommonLib::FixVec3;
using CommonLib::IntVec2;
using CommonLib::List;
using CommonLib::make;
using CommonLib::Ptr;
using CommonLib::SpriteData;
using CommonLib::String;

class CharacterData : public IBodyData, public CommonLib::IRootAssetEvents {
public:
    using HitAnimationEnum = enums::CharacterData::HitAnimationEnum;
    using GrabbedCharacterConditionEnum = enums::CharacterData::GrabbedCharacterConditionEnum;
    using StanceArmorEnum = enums::CharacterData::StanceArmorEnum;
    using ShieldPositionEnum = enums::CharacterData::ShieldPositionEnum;
    using EmoteMessageEnum = enums::CharacterData::EmoteMessageEnum;
    using SizeCategoryEnum = enums::CharacterData::SizeCategoryEnum;

    // One stat whose value scales a hit value, and how it combines.
    struct StatScalingInfo_s {
        DataEnum_s statName;
        Fix scalingMultiplier;
        CombinationEnum combinationEnum = CombinationEnum::none;
    };

    // How a body struck by a hit bounces off a wall.
    struct WallBounce_s {
        int32_t freeze = 0;
        Fix damages;
        Fix speedY;
        Fix gravityCoef;
        Fix speedXMultiplier;
        int32_t resetBounceCount = 0;

        // The bounce of a new hit descriptor: gravity and horizontal speed unchanged.
        static WallBounce_s hit_default() {
            WallBounce_s w;
            w.gravityCoef = Fix(65536);
            w.speedXMultiplier = Fix(65536);
            return w;
        }
    };

    // A condition under which a move may be cancelled.
    struct CancelCondition_s {
        DataEnum_s cancelTag;
        bool hit = false;
        LogicEum cancelLogic = LogicEum::OR;
        int32_t frame = 0;
    };

    // A move that replaces the current one while its script condition holds.
    struct ReplaceMove_s {
        Ptr<FunctionData> condition;
        DataEnum_s moveName;
    };

    // The shield of a stance.
    struct ShieldProperties_s {
        ShieldPositionEnum shieldPosition = ShieldPositionEnum::none;
        bool noGrab = false;
        bool invincible = false;
        bool noShieldStateWalk = false;
    };

    // One stance a character can take.
    struct Stance_s {
        int32_t animSetId = 0;
        FixVec2 walkSpeed;
        StanceArmorEnum armor = StanceArmorEnum::none;
        ShieldProperties_s shieldProperties;
        Fix additionalHurtBoxHalfWidth;
        int32_t shieldBreakSwitchToThisStanceId = 0;
        int32_t aiGrabBreakTimeOverride = 0;
    };

    // One emote and the feedback played with it.
    struct EmoteProperties_s {
        EmoteMessageEnum message = EmoteMessageEnum::none;
        AssetRef_s<FeedbackData> feedback;
    };

    class Hit;
    class Link;
    class Move;
    class Event;
    class AiAvoidTargetFromDepth;

    CharacterData() = default;
    ~CharacterData() override = default;

    Array<Ptr<ChildBodyData>> get_ChildBodyDataArray() const override { return _ChildBodyDataArray; }
    void set_ChildBodyDataArray(Array<Ptr<ChildBodyData>> value) override { _ChildBodyDataArray = std::move(value); }

    Array<Ptr<ChildBodyData>> _ChildBodyDataArray{};
    String storyName = String("");
    AssetRef_s<AnimatedSpriteData> spriteDataRef{};
    AssetRef_s<SpriteData> portraitSpriteRef{};
    AssetRef_s<AnimatedSpriteData> shadowSpriteRef{};
    FixVec2 scale = FixVec2(Fix(65536), Fix(65536));
    SizeCategoryEnum sizeCategory = SizeCategoryEnum::regular;
    int32_t forceTeamId = -1;
    int32_t enemyLevel = 1;
    int32_t scoreDrop = 33;
    Ptr<DicoList<DataEnum_s, Fix>> baseAndGrowthByStatName = make<DicoList<DataEnum_s, Fix>>();
    Array<Ptr<Event>> eventArray{};
    Array<Ptr<Move>> moveArray = Array<Ptr<Move>>::New(0);
    bool isCritter{};
    bool isTargetable = true;
    bool isBoss{};
    bool hideLifeBar{};
    int32_t defaultStanceId = -1;
    Array<Stance_s> stanceArray{};
    Ptr<LootData> loot{};
    bool dropPromisedLootOnDeath = true;
    Array<DataEnum_s> acceptablePromisedLootTags{};
    AssetRef_s<PickupData> defaultSpecial{};
    Array<DataEnum_s> bodyTagArray{};
    bool reinforcementsUseSpawners = true;
    Fix frictionCoef = Fix(65536);
    Fix receivedHitsVerticalForceMultiplier = Fix(65536);
    Fix liftForceResistance{};
    Fix pushForceResistancePercentage{};
    FixVec2 walkSpeed = FixVec2(Fix(6553), Fix(6553));
    FixVec2 walkAcceleration{};
    Fix runMaxSpeed{};
    Fix runZMaxDirection = Fix(19660);
    bool canJump = true;
    bool canTurnInJump = true;
    Fix jumpAirControl{};
    Fix jumpAirControlZ{};
    Fix jumpHorizontalSpeed = Fix(6553);
    Fix jumpDepthSpeed{};
    Fix jumpRunHorizontalSpeedBonus{};
    Fix jumpVerticalSpeed = Fix(13107);
    Fix neutralJumpYSpeedMultiplier = Fix(58982);
    Fix smallJumpHorizontalSpeed = Fix(3277);
    Fix smallJumpVerticalSpeed = Fix(6554);
    Fix techAerialHorizontalSpeedMultiplier = Fix(13107);
    Fix techAerialVerticalSpeed = Fix(6554);
    Fix techAerialGravityCoef = Fix(65536);
    Fix holdJumpGravitySpeed = Fix(65536);
    Fix holdJumpAirControl = Fix(655);
    Fix holdJumpGlidingAcceleration = Fix(65536);
    Fix holdJumpGlidingMaxSpeedMultiplier = Fix(131072);
    Fix holdJumpMaximumFallSpeed = Fix(-3276);
    int32_t holdJumpConsumesBufferedInputAbove = 20;
    AssetRef_s<FeedbackData> holdJumpFeedback{};
    Fix runBlitzMoveTimer = Fix(655360);
    Fix guardingWalkSpeedModifier = Fix(26214);
    Fix chargingMagicWalkSpeedModifier = Fix(26214);
    FixVec2 companionFollowDistance = FixVec2(Fix(163840), Fix(327680));
    Fix overrideHurtBoxDepth = Fix(-65536);
    Fix jumpHurtBoxMinY = Fix(229376);
    Fix jumpHurtBoxHeight = Fix(65536);
    Fix baseHurtBoxOffsetY{};
    Fix ridingHurtBoxOffsetY = Fix(-52428);
    Fix ridingHurtBoxHeight = Fix(131072);
    Fix airMoveHurtBoxMinY = Fix(131072);
    Fix airMoveHurtBoxHeight = Fix(131072);
    Fix airKoHurtBoxHalfWidth = Fix(44155);
    Fix airKoHurtBoxOffsetY{};
    Fix airGrabOffset{};
    FixVec2 shadowScale = FixVec2(Fix(131072), Fix(131072));
    bool physicality{};
    Fix physicalityWeight = Fix(65536);
    Fix physicalityHeight = Fix(6554);
    bool physicalityWithAllies{};
    bool noAirPhysicality{};
    bool instantPush{};
    bool canBeGrabbed = true;
    int32_t extraGrabBreakTime{};
    Fix overrideGrabBoxHalfWidth = Fix(-65536);
    Fix overrideGrabBoxHalfDepth = Fix(-65536);
    Fix grabBoxMultiplierOnStun{};
    Fix grabHeadYOffset{};
    bool airHitRotation{};
    int32_t hitStunTime = 60;
    int32_t hitStunAdditionalOnPunish{};
    int32_t antiInfiniteStunTime{};
    int32_t crushTime = 180;
    int32_t antiInfiniteCrushTime{};
    bool hitStunBurst{};
    bool aerialHitStunBurst{};
    bool blockAndShieldBurst{};
    bool burstAtMinimumLife{};
    IntVec2 burstWindow{};
    bool burstAndTechNeedMana{};
    bool invincibilityOnRaising = true;
    int32_t invincibilityDurationAfterRaising{};
    int32_t scriptedInvincibilityDurationAfterRaising{};
    bool canNotBeLiftedFromGround{};
    bool isNotLiftedOnDeath{};
    bool canNotBeLiftedOnStoneFinch{};
    bool noReactionFromHits{};
    bool alwaysArmorStand{};
    bool alwaysArmorCrush{};
    bool alwaysArmorCanBeGrabbed = true;
    bool armorStandIsBlock = true;
    bool alwaysInvincible{};
    bool noHitCanBreakBlock{};
    bool blockHitFreeze = true;
    Fix blockHitFreezeMultiplier = Fix(65536);
    Fix shieldHitFreezeMultiplier = Fix(65536);
    Fix shieldHitStunMultiplier = Fix(39322);
    int32_t maxAccumulatedHitStun = 90;
    int32_t extraShieldingWithoutInteruptionTimer = 20;
    Fix blockingHorizontalSpeedModifier = Fix(49152);
    Fix shieldingHorizontalSpeedModifier = Fix(32768);
    String aiTag = String("");
    Fix aggroMinimumPursuitRadius = Fix(1638400);
    Array<AggroTrigger_s> aggroTriggerArray{};
    AssetRefOrInline_s<BtNodeData> btRootRef{};
    AssetRefOrInline_s<BtNodeData> btRootCompanionOverrideRef{};
    AssetRefOrInline_s<BtNodeData> btRootAfterStunRef{};
    AssetRef_s<BtNodeData> btRootStartReinforcement{};
    int32_t aiNoAttackAfterAttackDuration = 90;
    int32_t aiGrabBreakTime = -1;
    int32_t aiQuickRecoverPercentage{};
    bool aiQuickRecoverInOverpressure{};
    bool aiDetectorCheckAll{};
    bool aiCanAttackTargetKOInAir{};
    bool aiCanEmergencyTeleport{};
    Ptr<AiAvoidTargetFromDepth> aiAvoidTargetFromDepth{};
    int32_t defaultPhaseId = -1;
    Array<AssetRef_s<PickupData>> aiPickupWeaponArray{};
    AssetRef_s<PickupData> initialWeaponInHand{};
    FixVec2 dropWeaponSpeed = FixVec2(Fix(-6554), Fix(13107));
    Fix dropWeaponGravityMultiplier = Fix(65536);
    Ptr<DialogStyle> dialogStyle = make<DialogStyle>();
    FixVec2 interactableEllipseRadius{};
    FixVec2 interactableEllipseOffset{};
    bool isMount{};
    bool mountImpatience{};
    Fix petXOffset{};
    Fix pettingMoveXOffset{};
    Fix gettingPetsMoveXOffset{};
    bool blockingWhileRiderIsPlayer = true;
    Fix jumpFeetOverlapDetectionRange = Fix(19661);
    bool isFlyingEnemy{};
    Fix flyingRotationWhenMoving = Fix(786432);
    Fix flyingRotationSpeed = Fix(1311);
    float arrowOffset{};
    Fix textBubbleOffsetX{};
    AssetRef_s<SpriteData> doublePortraitSpriteRef{};
    bool doublePortraitLeft{};
    bool isFat{};
    bool noHitGroundFeedback{};
    bool hasReloadingMagic{};
    int32_t durationBeforeAutoDestruct{};
    bool scaleStandAnimWithAutoDestructTimer{};
    bool friendlyFireOnAllHits{};
    bool canBeHitBySameTeamAlways{};
    bool sleepOnGroundInsteadOfDying{};
    int32_t sleepOnGroundInsteadOfDyingTimer{};
    bool takesNoDamage{};
    bool invincibleToDamageAreas{};
    Fix grapplingHookMultiplier = Fix(65536);
    bool isTrackedByCamera{};
    bool turnTowardHit{};
    bool fixDirectionWhenInControl{};
    bool fixDirection{};
    bool enemyDropInventoryOnHit = true;
    bool useDeathAnim = true;
    bool instantDeathAnim{};
    bool noDeathFeedback{};
    bool ignoreCollision{};
    AssetRef_s<FeedbackData> standWalkFeedback{};
    AssetRef_s<FeedbackData> permanentFeedback{};
    AssetRef_s<FeedbackData> armorFeedback{};
    AssetRef_s<FeedbackData> jumpFeedbackOverride{};
    AssetRef_s<FeedbackData> landFeedbackOverride{};
    AssetRef_s<FeedbackData> rippleFeedbackOverride{};
    AssetRef_s<FeedbackData> rippleStaticFeedbackOverride{};
    AssetRef_s<FeedbackData> grabFeedback{};
    AssetRef_s<FeedbackData> blockFx{};
    AssetRef_s<FeedbackData> blockFeedbackLight{};
    AssetRef_s<FeedbackData> blockFeedbackHeavy{};
    AssetRef_s<FeedbackData> armorFeedbackLight{};
    AssetRef_s<FeedbackData> armorFeedbackHeavy{};
    AssetRef_s<FeedbackData> parryFeedbackLight{};
    AssetRef_s<FeedbackData> parryFeedbackHeavy{};
    AssetRef_s<FeedbackData> shieldBlockFeedbackLight{};
    AssetRef_s<FeedbackData> shieldBlockFeedbackHeavy{};
    AssetRef_s<FeedbackData> stoneFinchFeedback{};
    AssetRef_s<FeedbackData> stoneFinchRecoveryFeedback{};
    AssetRef_s<FeedbackData> shieldBreakFeedback{};
    AssetRef_s<FeedbackData> gotHitFeedback{};
    AssetRef_s<FeedbackData> dieFeedbackRef{};
    bool useDefaultAnimForWeaponInHand{};
    Array<EmoteProperties_s> emoteProperties{};
    String audioSwitch{};
    String dieSoundEvent{};
    String dangerSoundEvent{};
    String fallInHoleSoundEvent{};
    String grabbedSoundEvent{};
    String startRunningSoundEvent = String("start_running");
    String audioRTPCName{};
    float audioRTPCValue{};
    bool autoCatchThrownWeapons{};
    String breakWeaponMoveName{};
    bool canPickupWeapons = true;
    bool overrideNotNormalWeaponsInterractions{};
    AssetRef_s<PickupData> pickupReplaceWeapon{};
    bool canEarnScore = true;
    String doubleThrowMoveName{};
    String doubleThrowAllyMoveName{};
    bool grabUsePhaseCheck{};
    String grabStruggleReversalMoveName{};
    bool invincibleToRobots{};
    bool chargedAttackChargedFeedbackActive = true;
    bool starMoveButtonDoesASpecial{};

    // Rebuilds the derived data from the record members: the move indices, the move look-up by name, the
    // link targets and the grab move ids. The asset cache calls it once the asset is read; a copy calls
    // it on the copy (copied_from_record), so the copy's look-ups find its own moves.
    void on_root_asset_modified(const String& path) override;
    // After a deep copy into this object: every link target is dropped first, so the derived data is
    // exactly that of a freshly loaded asset with these members.
    void copied_from_record();
    // The move of that name, or null (a blank or unknown name).
    Ptr<Move> get_move(const String& name) const;

    // Outside the record: filled at run time.
    Dictionary<String, Ptr<Move>> _moveByName = Dictionary<String, Ptr<Move>>::New();
    String _name;
    int32_t _grabFrontMoveId = -1;
    int32_t _grabBackMoveId = -1;
    int32_t _grabAirFrontMoveId = -1;
    int32_t _grabAirBackMoveId = -1;
};

// The hit descriptor: everything one hit does to its target and to its source.
class CharacterData::Hit {
public:
    virtual ~Hit() = default;

    Fix damages = Fix(65536);
    Fix staminaModifier = Fix(-65536);
    Fix manaGainMultiplier = Fix(65536);
    Fix pressureDamageOverride = Fix(-65536);
    Fix damagesOverrideOnPlayers = Fix(-65536);
    Fix modifyDamageByManaBars{};
    Fix shieldDamagesBonus{};
    DataEnum_s damageType{};
    List<DataEnum_s> statNameAddedAsFlatDamage{};
    List<StatScalingInfo_s> overrideStatsDamageScaling = List<StatScalingInfo_s>::New();
    bool canCritical = true;
    bool applyPlayersAirHitMultiplier = true;
    bool scriptedHit{};
    bool scriptedKill{};
    bool forcedHit{};
    FixModifier_s horizontalSpeed{};
    FixModifier_s juggleHorizontalSpeed = FixModifier_s(Fix(INT32_MIN));
    bool exteriorHorizontalForce{};
    List<StatScalingInfo_s> speedHorizontalStatsScaling = List<StatScalingInfo_s>::New();
    FixModifier_s verticalSpeed{};
    FixModifier_s airVerticalSpeed = FixModifier_s(Fix(-65470464))  /* -999.0 */;
    FixModifier_s juggleVerticalSpeed{};
    bool knockOutIfVerticalSpeed = true;
    List<StatScalingInfo_s> speedVerticalStatsScaling = List<StatScalingInfo_s>::New();
    bool randomSpeedHorizontalVertical{};
    Fix depthSpeed{};
    Fix juggleDepthSpeed{};
    bool radialSpeed{};
    Fix gravityMultiplier = Fix(65536);
    Fix overrideBackToWallPushBackVelocity = Fix(INT32_MIN);
    bool verticalSpeedIgnoreCharacterMultiplier{};
    bool knockbackMoveTarget{};
    int32_t hitStun = 30;
    int32_t additionalStunTime{};
    List<StatScalingInfo_s> hitStunStatMultiplier = List<StatScalingInfo_s>::New();
    int32_t hitFreezeDuration = 20;
    int32_t overrideSelfHitFreezeDuration = -1;
    int32_t blockStunOverride = -1;
    Fix overrideHitBoxHalfDepth = Fix(-65536);
    Fix hitBoxOffset{};
    bool canHitMultipleTimes{};
    int32_t timeBetweenHits = -1;
    int32_t giveOpponentArmorTimer{};
    bool canHitDestroyables = true;
    bool canHitGrabbedCharacters = true;
    HitAirborneEnum canHitAirborne{};
    HitOnGroundTypeEnum hitOnGround{};
    bool offTheGround{};
    Fix offTheGroundHorizontalSpeed = Fix(13107);
    Fix offTheGroundVerticalSpeed = Fix(13107);
    Array<AttackTypeEnum> attackType{};
    bool triggerPressureBreak = true;
    bool canClash{};
    BlockTypeEnum canBeBlock{};
    ClashTypeEnum canBeClash{};
    Fix selfBlockHorizontalSpeed{};
    Fix blockHorizontalSpeed{};
    bool ignoreBlockDirection{};
    bool ignoreClashDirection{};
    int32_t forceContextDirection{};
    int32_t preClashDurationOverride = -1;
    Fix parryHorizontalSpeed{};
    bool canBeParried = true;
    bool stoneFinch{};
    int32_t repetitiveCountOverride = -1;
    bool resetHitBreak{};
    bool ignoresInvincibleAndBlock{};
    Fix hitShakeMultiplier = Fix(65536);
    HitAnimationEnum animation{};
    AssetRef_s<FeedbackData> feedbackDataRef = AssetRef_s<FeedbackData>(String("07_Feedbacks/Hit Feedbacks/HitLight.fx"));
    float particlesRotation{};
    bool noHitAnimation{};
    bool heavyHitOverride = true;
    String overrideSoundEvent{};
    String audioSwitch{};
    String grabToMove{};
    AssetRef_s<FeedbackData> grabToMoveOnSourceFeedback{};
    GrabTeleportEnum grabToMoveTeleport{};
    bool grabToMoveTeleportToGround = true;
    bool grabToMoveAirGrabTeleportSourceToGround = true;
    String grabToMoveBackOverride{};
    bool grabToMoveResetSpeed = true;
    bool grabToMoveValidWhenBlockCanBeGrabbed{};
    Ptr<Hit> grabToMoveBlockHit{};
    Fix grapplingHookTime{};
    Fix grapplingHookMinSpeedY = Fix(16384);
    FixVec2 grapplingHookImpactOffset{};
    int32_t bounceCount = 1;
    int32_t slamCount{};
    int32_t bodyHitCount{};
    Ptr<Hit> bodyHit{};
    Ptr<Hit> touchGroundHit{};
    WallBounce_s wallBounce = WallBounce_s::hit_default();
    FixVec3 selfSetSpeed{};
    bool turnCharacterBackToSpeed = true;
    bool disableZTeleport{};
    bool hardSnapToTargetZ{};
    bool hitDesactivatePhysicality{};
    bool registersAsUltraMove{};
    bool sendInAirWhenNoLife = true;
    int32_t noQuickRecoverCounter{};
    bool disarm{};
    bool unmount = true;
    bool unmountRider = true;
    bool givesMana = true;
    bool givesBulletEnergy{};
    Fix mountFatigue{};
    bool hitCharactersInTheSameTeam{};
    bool cantHitEnemies{};
    bool playerFriendlyFire = true;
    int32_t weaponHitId{};
    Fix weaponDamageMultiplier = Fix(65536);
    Fix damageOnWeapon = Fix(1310720);
    bool canBreakWeapon = true;
    bool weaponModifiesHitBox = true;
    bool makesTargetTemporarilyInvincibleToProjectiles{};
    bool noStatBurst{};
    bool functionOnTargetHitstun{};
    bool functionOnTargetAlive = true;
    Ptr<FunctionData> functionOnCharacter{};
    Ptr<FunctionData> functionOnTarget{};

    // Outside the record.
    bool EffectOnTheBottomOfTheCharacter = false;
    bool EffectOnTheCharacter = false;
    bool TriggerInvincibilityOnGround = true;
};

// A link from a move to the move named by moveName.
class CharacterData::Link {
public:
    virtual ~Link() = default;

    DataEnum_s moveName{};
    MoveConditionEnum linkCondition{};
    MoveCommandEnum command{};
    int32_t holdButtonTimer{};
    Fix firstFrame{};
    Fix lastFrame = Fix(INT32_MAX);
    bool mustHitBefore{};
    bool preventHitOnBlock{};
    Ptr<FunctionData> test{};
    bool interruptLoop{};
    AssetRef_s<PickupData> pickupForPressInventory{};
    int32_t minGrabMoveCount{};
    FixVec2 jumpSpeed{};
    Fix jumpHeight{};
    bool turn{};
    bool preventTurn{};
    GrabbedCharacterConditionEnum grabbedCharacterCondition{};
    ComparisonEnum aiPhaseComparison{};
    int32_t aiPhaseId{};
    int32_t hitboxMustHitId = -1;
    bool mustBeAiAttackable{};

    // Outside the record: the linked move, resolved at run time (owned by the character asset).
    Move* _move = nullptr;
};

// One move of a character.
class CharacterData::Move {
public:
    virtual ~Move() = default;

    String get_Name() const { return name; }
    void set_Name(String value) { name = std::move(value); }

    String name = String("");
    DataEnum_s overrideAnimationName{};
    MoveConditionEnum startCondition{};
    MovePoseConditionEnum startPose = MovePoseConditionEnum::stand;
    MoveCommandEnum command{};
    Ptr<FunctionData> moveCondition{};
    AssetRef_s<PickupData> inventoryPickupRef{};
    bool reduceInventoryUses{};
    int32_t inventoryLevelRequirement{};
    Array<FixVec2> ultimateMoveDirectionArray{};
    DataEnum_s baseDamageType{};
    IntVec2 loopCount{};
    bool continueUponLanding{};
    bool keepXSpeedUponLanding{};
    DataEnum_s moveNameToStartWhenLanding{};
    int32_t aiWeight = 1;
    bool aiCanBeFirst = true;
    bool aiNotConsideredAnAttack{};
    Fix aiDistanceToTarget = Fix(32768);
    Fix aiMoveTowardTargetSpeedFactor = Fix(65536);
    int32_t aiWaitBeforeAttackDuration{};
    int32_t aiWaitBeforAttackRandomDuration = 10;
    Fix aiWaitBeforeAttackSpeedFactor{};
    Fix aiDetectorHalfDepth{};
    Fix aiDetectorDepthOffset{};
    bool aiDetectorIgnoresTargetSpeedPredictions{};
    Fix aiAlignRatio = Fix(16384);
    Fix aiAttackPreventionRadius{};
    int32_t aiCooldown{};
    bool aiCooldownSetAtStart{};
    bool aiCooldownDecreaseOnlyWhenNoWeapon{};
    ComparisonEnum aiPhaseComparison{};
    int32_t aiPhaseId{};
    DataEnum_s legacyTriggerTag{};
    DataEnum_s cancelTag{};
    Array<CancelCondition_s> cancelSpecificConditions{};
    bool cannotBeInterupted{};
    bool canInteruptItself{};
    bool allowInterruptAfterHit{};
    IntVec2 canBeInterruptedByCancelAfterFrame = IntVec2(0, 32768);
    int32_t canBeInteruptedByJumpAtFrame = -1;
    bool keepXSpeedOnJumpInterupt{};
    Fix canBeInterruptedByAnyMoveAfterFrame = Fix(INT32_MAX);
    String tagForSelfLinkTest{};
    DefenseEnum defenseType{};
    bool shieldBlockingInterruptsThisMove = true;
    bool dontRegisterAsBlocking{};
    bool blockingEffect = true;
    bool blockCanBeGrabbed = true;
    Fix blockDamageMultiplier{};
    bool canBePunish = true;
    Fix endOfMoveFrame = Fix(INT32_MAX);
    AssetRef_s<FeedbackData> effectDuringMove{};
    AssetRef_s<FeedbackData> effectBeforeLastHit{};
    AssetRef_s<FeedbackData> effectAfterLastHit{};
    Fix lifeCost{};
    bool ignoreWeapon{};
    Array<DataEnum_s> weaponTypeArray{};
    bool alwaysConsiderThatTheMoveHasHit{};
    bool blockedByHoles{};
    bool isGrab{};
    int32_t grabInterruptWhenNoTargetMaxFrame = -1;
    bool grabCanWalk{};
    bool moveCanWalk{};
    int32_t stanceId = -1;
    FixVec2 controlSpeed{};
    Fix controlOffsetX{};
    bool controlDirection{};
    int32_t controlDirectionAfterFrame = -1;
    bool stopInertiaOnMoveEnd{};
    bool ignoreEnemyPhysicalityDuringMove{};
    CharacterMoveAutoMoveEnum autoMoveType{};
    Fix minimumHeight{};
    IntVec2 grabStruggleWindow = IntVec2(-1, Fix::maxIntValue);
    int32_t grabStruggleInputCount = 5;
    int32_t autoStruggleDuration = -1;
    Ptr<FunctionData> isValid{};
    bool grabIgnoresTargetGrabHurtboxYOffset{};
    bool grabTargetIsInvincible{};
    bool grabTargetIsUltraInvincible{};
    bool grabHeadRelative{};
    FixVec2 grabTelekinesisSpeed{};
    bool bounceOnBackground{};
    bool slidesAgainstBackground{};
    bool airControlActivated = true;
    int32_t airControlActivatedAfterFrame = -1;
    Fix maxDistanceFromFrontWall = Fix(INT32_MAX);
    Ptr<FunctionData> functionOnWallTouch{};
    bool resetBlockTimerOnEnd = true;
    bool preventStatBurst{};
    Fix additionalDoGrabBoxInFront{};
    FixVec2 shadowScaleOverride = FixVec2(Fix(65536), Fix(65536));
    MoveTypeEnum overrideType{};
    Array<ReplaceMove_s> replaceMoveArray{};
    Array<Ptr<Hit>> hitArray = Array<Ptr<Hit>>::New(0);
    Array<Ptr<Link>> linkArray = Array<Ptr<Link>>::New(0);

    // Outside the record.
    Fix InteruptStartFrame = Fix(INT32_MAX);
    bool AutomaticAirCombo = false;
    bool FallWhenOnGround = false;
    bool SetStaminaToZero = false;
    bool IsLauncher = true;
    String overrideMusicCueName;
    float AiMinDistance = 0.0f;
    float AiHeight = 0.3f;
    float AiYOffset = 0.0f;
    Fix AiMinStamina = Fix(-65536000);  // -1000.0
    float AiDepth = 0.0f;
    float AiZOffset = 0.0f;
    int32_t _index = 0;
};

// One entry of a character's event list: a condition, an action and whether it runs once.
class CharacterData::Event {
public:
    virtual ~Event() = default;

    Ptr<FunctionData> condition;
    Ptr<FunctionData> action;
    bool once = true;
};

// How the AI steps out of a target's depth line, and the tree it runs when a collision blocks it.
class CharacterData::AiAvoidTargetFromDepth {
public:
    virtual ~AiAvoidTargetFromDepth() = default;

    FixVec2 detectionMin = FixVec2(Fix(78643), Fix(19661));
    FixVec2 detectionMax = FixVec2(Fix(-176947), Fix(98304));
    Fix moveAwaySpeedFactor = Fix(78643);
    Ptr<BtNodeData> blockedByCollisionAi{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::CharacterData::StatScalingInfo_s> : RecordDefaults {
    using S = TheGame::CharacterData::StatScalingInfo_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+StatScalingInfo_s";
    static constexpr auto members = std::make_tuple(field(1, "statName", &S::statName),
                                                    field(2, "scalingMultiplier", &S::scalingMultiplier),
                                                    field(3, "combinationEnum", &S::combinationEnum));
};
// Fields 4 and 5 do not follow the declaration order.
template <>
struct RecordTraits<TheGame::CharacterData::WallBounce_s> : RecordDefaults {
    using S = TheGame::CharacterData::WallBounce_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+WallBounce_s";
    static constexpr auto members = std::make_tuple(
        field(1, "freeze", &S::freeze), field(2, "damages", &S::damages), field(3, "speedY", &S::speedY),
        field(5, "gravityCoef", &S::gravityCoef), field(4, "speedXMultiplier", &S::speedXMultiplier),
        field(6, "resetBounceCount", &S::resetBounceCount));
};
template <>
struct RecordTraits<TheGame::CharacterData::CancelCondition_s> : RecordDefaults {
    using S = TheGame::CharacterData::CancelCondition_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+CancelCondition_s";
    static constexpr auto members =
        std::make_tuple(field(1, "cancelTag", &S::cancelTag), field(2, "hit", &S::hit),
                        field(4, "cancelLogic", &S::cancelLogic), field(3, "frame", &S::frame));
};
template <>
struct RecordTraits<TheGame::CharacterData::ReplaceMove_s> : RecordDefaults {
    using S = TheGame::CharacterData::ReplaceMove_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+ReplaceMove_s";
    static constexpr auto members =
        std::make_tuple(field(1, "condition", &S::condition), field(2, "moveName", &S::moveName));
};
template <>
struct RecordTraits<TheGame::CharacterData::ShieldProperties_s> : RecordDefaults {
    using S = TheGame::CharacterData::ShieldProperties_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+ShieldProperties_s";
    static constexpr auto members =
        std::make_tuple(field(1, "shieldPosition", &S::shieldPosition), field(2, "noGrab", &S::noGrab),
                        field(3, "invincible", &S::invincible), field(4, "noShieldStateWalk", &S::noShieldStateWalk));
};
// Field 6 is not used.
template <>
struct RecordTraits<TheGame::CharacterData::Stance_s> : RecordDefaults {
    using S = TheGame::CharacterData::Stance_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+Stance_s";
    static constexpr auto members = std::make_tuple(
        field(1, "animSetId", &S::animSetId), field(2, "walkSpeed", &S::walkSpeed), field(3, "armor", &S::armor),
        field(7, "shieldProperties", &S::shieldProperties),
        field(4, "additionalHurtBoxHalfWidth", &S::additionalHurtBoxHalfWidth),
        field(5, "shieldBreakSwitchToThisStanceId", &S::shieldBreakSwitchToThisStanceId),
        field(8, "aiGrabBreakTimeOverride", &S::aiGrabBreakTimeOverride));
};
template <>
struct RecordTraits<TheGame::CharacterData::EmoteProperties_s> : RecordDefaults {
    using S = TheGame::CharacterData::EmoteProperties_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+EmoteProperties_s";
    static constexpr auto members =
        std::make_tuple(field(1, "message", &S::message), field(2, "feedback", &S::feedback));
};

// 121 members on the wire, fields 1 to 132.
template <>
struct RecordTraits<TheGame::CharacterData::Hit> : RecordDefaults {
    using CharacterData = TheGame::CharacterData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+Hit";
    static constexpr int32_t copy_index = 34;
    static constexpr auto members = std::make_tuple(
        field(1, "damages", &CharacterData::Hit::damages),
        field(23, "staminaModifier", &CharacterData::Hit::staminaModifier),
        field(100, "manaGainMultiplier", &CharacterData::Hit::manaGainMultiplier),
        field(98, "pressureDamageOverride", &CharacterData::Hit::pressureDamageOverride),
        field(43, "damagesOverrideOnPlayers", &CharacterData::Hit::damagesOverrideOnPlayers),
        field(86, "modifyDamageByManaBars", &CharacterData::Hit::modifyDamageByManaBars),
        field(123, "shieldDamagesBonus", &CharacterData::Hit::shieldDamagesBonus),
        field(84, "damageType", &CharacterData::Hit::damageType),
        field(127, "statNameAddedAsFlatDamage", &CharacterData::Hit::statNameAddedAsFlatDamage),
        field(112, "overrideStatsDamageScaling", &CharacterData::Hit::overrideStatsDamageScaling),
        field(131, "canCritical", &CharacterData::Hit::canCritical),
        field(56, "applyPlayersAirHitMultiplier", &CharacterData::Hit::applyPlayersAirHitMultiplier),
        field(102, "scriptedHit", &CharacterData::Hit::scriptedHit),
        field(130, "scriptedKill", &CharacterData::Hit::scriptedKill),
        field(124, "forcedHit", &CharacterData::Hit::forcedHit),
        field(2, "horizontalSpeed", &CharacterData::Hit::horizontalSpeed),
        field(20, "juggleHorizontalSpeed", &CharacterData::Hit::juggleHorizontalSpeed),
        field(13, "exteriorHorizontalForce", &CharacterData::Hit::exteriorHorizontalForce),
        field(113, "speedHorizontalStatsScaling", &CharacterData::Hit::speedHorizontalStatsScaling),
        field(3, "verticalSpeed", &CharacterData::Hit::verticalSpeed),
        field(62, "airVerticalSpeed", &CharacterData::Hit::airVerticalSpeed),
        field(15, "juggleVerticalSpeed", &CharacterData::Hit::juggleVerticalSpeed),
        field(41, "knockOutIfVerticalSpeed", &CharacterData::Hit::knockOutIfVerticalSpeed),
        field(114, "speedVerticalStatsScaling", &CharacterData::Hit::speedVerticalStatsScaling),
        field(115, "randomSpeedHorizontalVertical", &CharacterData::Hit::randomSpeedHorizontalVertical),
        field(93, "depthSpeed", &CharacterData::Hit::depthSpeed),
        field(94, "juggleDepthSpeed", &CharacterData::Hit::juggleDepthSpeed),
        field(95, "radialSpeed", &CharacterData::Hit::radialSpeed),
        field(32, "gravityMultiplier", &CharacterData::Hit::gravityMultiplier),
        field(18, "overrideBackToWallPushBackVelocity", &CharacterData::Hit::overrideBackToWallPushBackVelocity),
        field(35, "verticalSpeedIgnoreCharacterMultiplier", &CharacterData::Hit::verticalSpeedIgnoreCharacterMultiplier),
        field(101, "knockbackMoveTarget", &CharacterData::Hit::knockbackMoveTarget),
        field(5, "hitStun", &CharacterData::Hit::hitStun),
        field(89, "additionalStunTime", &CharacterData::Hit::additionalStunTime),
        field(118, "hitStunStatMultiplier", &CharacterData::Hit::hitStunStatMultiplier),
        field(4, "hitFreezeDuration", &CharacterData::Hit::hitFreezeDuration),
        field(28, "overrideSelfHitFreezeDuration", &CharacterData::Hit::overrideSelfHitFreezeDuration),
        field(111, "blockStunOverride", &CharacterData::Hit::blockStunOverride),
        field(24, "overrideHitBoxHalfDepth", &CharacterData::Hit::overrideHitBoxHalfDepth),
        field(33, "hitBoxOffset", &CharacterData::Hit::hitBoxOffset),
        field(10, "canHitMultipleTimes", &CharacterData::Hit::canHitMultipleTimes),
        field(92, "timeBetweenHits", &CharacterData::Hit::timeBetweenHits),
        field(116, "giveOpponentArmorTimer", &CharacterData::Hit::giveOpponentArmorTimer),
        field(66, "canHitDestroyables", &CharacterData::Hit::canHitDestroyables),
        field(36, "canHitGrabbedCharacters", &CharacterData::Hit::canHitGrabbedCharacters),
        field(59, "canHitAirborne", &CharacterData::Hit::canHitAirborne),
        field(51, "hitOnGround", &CharacterData::Hit::hitOnGround),
        field(104, "offTheGround", &CharacterData::Hit::offTheGround),
        field(105, "offTheGroundHorizontalSpeed", &CharacterData::Hit::offTheGroundHorizontalSpeed),
        field(106, "offTheGroundVerticalSpeed", &CharacterData::Hit::offTheGroundVerticalSpeed),
        field(96, "attackType", &CharacterData::Hit::attackType),
        field(107, "triggerPressureBreak", &CharacterData::Hit::triggerPressureBreak),
        field(97, "canClash", &CharacterData::Hit::canClash),
        field(74, "canBeBlock", &CharacterData::Hit::canBeBlock),
        field(103, "canBeClash", &CharacterData::Hit::canBeClash),
        field(117, "selfBlockHorizontalSpeed", &CharacterData::Hit::selfBlockHorizontalSpeed),
        field(76, "blockHorizontalSpeed", &CharacterData::Hit::blockHorizontalSpeed),
        field(120, "ignoreBlockDirection", &CharacterData::Hit::ignoreBlockDirection),
        field(119, "ignoreClashDirection", &CharacterData::Hit::ignoreClashDirection),
        field(121, "forceContextDirection", &CharacterData::Hit::forceContextDirection),
        field(126, "preClashDurationOverride", &CharacterData::Hit::preClashDurationOverride),
        field(77, "parryHorizontalSpeed", &CharacterData::Hit::parryHorizontalSpeed),
        field(63, "canBeParried", &CharacterData::Hit::canBeParried),
        field(80, "stoneFinch", &CharacterData::Hit::stoneFinch),
        field(122, "repetitiveCountOverride", &CharacterData::Hit::repetitiveCountOverride),
        field(108, "resetHitBreak", &CharacterData::Hit::resetHitBreak),
        field(37, "ignoresInvincibleAndBlock", &CharacterData::Hit::ignoresInvincibleAndBlock),
        field(83, "hitShakeMultiplier", &CharacterData::Hit::hitShakeMultiplier),
        field(6, "animation", &CharacterData::Hit::animation),
        field(21, "feedbackDataRef", &CharacterData::Hit::feedbackDataRef),
        field(30, "particlesRotation", &CharacterData::Hit::particlesRotation),
        field(79, "noHitAnimation", &CharacterData::Hit::noHitAnimation),
        field(75, "heavyHitOverride", &CharacterData::Hit::heavyHitOverride),
        field(54, "overrideSoundEvent", &CharacterData::Hit::overrideSoundEvent),
        field(55, "audioSwitch", &CharacterData::Hit::audioSwitch),
        field(39, "grabToMove", &CharacterData::Hit::grabToMove),
        field(52, "grabToMoveOnSourceFeedback", &CharacterData::Hit::grabToMoveOnSourceFeedback),
        field(46, "grabToMoveTeleport", &CharacterData::Hit::grabToMoveTeleport),
        field(45, "grabToMoveTeleportToGround", &CharacterData::Hit::grabToMoveTeleportToGround),
        field(57, "grabToMoveAirGrabTeleportSourceToGround", &CharacterData::Hit::grabToMoveAirGrabTeleportSourceToGround),
        field(58, "grabToMoveBackOverride", &CharacterData::Hit::grabToMoveBackOverride),
        field(60, "grabToMoveResetSpeed", &CharacterData::Hit::grabToMoveResetSpeed),
        field(61, "grabToMoveValidWhenBlockCanBeGrabbed", &CharacterData::Hit::grabToMoveValidWhenBlockCanBeGrabbed),
        field(50, "grabToMoveBlockHit", &CharacterData::Hit::grabToMoveBlockHit),
        field(109, "grapplingHookTime", &CharacterData::Hit::grapplingHookTime),
        field(110, "grapplingHookMinSpeedY", &CharacterData::Hit::grapplingHookMinSpeedY),
        field(128, "grapplingHookImpactOffset", &CharacterData::Hit::grapplingHookImpactOffset),
        field(7, "bounceCount", &CharacterData::Hit::bounceCount),
        field(17, "slamCount", &CharacterData::Hit::slamCount),
        field(11, "bodyHitCount", &CharacterData::Hit::bodyHitCount),
        field(12, "bodyHit", &CharacterData::Hit::bodyHit),
        field(25, "touchGroundHit", &CharacterData::Hit::touchGroundHit),
        field(29, "wallBounce", &CharacterData::Hit::wallBounce),
        field(27, "selfSetSpeed", &CharacterData::Hit::selfSetSpeed),
        field(9, "turnCharacterBackToSpeed", &CharacterData::Hit::turnCharacterBackToSpeed),
        field(85, "disableZTeleport", &CharacterData::Hit::disableZTeleport),
        field(129, "hardSnapToTargetZ", &CharacterData::Hit::hardSnapToTargetZ),
        field(82, "hitDesactivatePhysicality", &CharacterData::Hit::hitDesactivatePhysicality),
        field(78, "registersAsUltraMove", &CharacterData::Hit::registersAsUltraMove),
        field(31, "sendInAirWhenNoLife", &CharacterData::Hit::sendInAirWhenNoLife),
        field(53, "noQuickRecoverCounter", &CharacterData::Hit::noQuickRecoverCounter),
        field(71, "disarm", &CharacterData::Hit::disarm),
        field(72, "unmount", &CharacterData::Hit::unmount),
        field(73, "unmountRider", &CharacterData::Hit::unmountRider),
        field(69, "givesMana", &CharacterData::Hit::givesMana),
        field(87, "givesBulletEnergy", &CharacterData::Hit::givesBulletEnergy),
        field(125, "mountFatigue", &CharacterData::Hit::mountFatigue),
        field(19, "hitCharactersInTheSameTeam", &CharacterData::Hit::hitCharactersInTheSameTeam),
        field(81, "cantHitEnemies", &CharacterData::Hit::cantHitEnemies),
        field(38, "playerFriendlyFire", &CharacterData::Hit::playerFriendlyFire),
        field(40, "weaponHitId", &CharacterData::Hit::weaponHitId),
        field(68, "weaponDamageMultiplier", &CharacterData::Hit::weaponDamageMultiplier),
        field(34, "damageOnWeapon", &CharacterData::Hit::damageOnWeapon),
        field(67, "canBreakWeapon", &CharacterData::Hit::canBreakWeapon),
        field(42, "weaponModifiesHitBox", &CharacterData::Hit::weaponModifiesHitBox),
        field(47, "makesTargetTemporarilyInvincibleToProjectiles", &CharacterData::Hit::makesTargetTemporarilyInvincibleToProjectiles),
        field(99, "noStatBurst", &CharacterData::Hit::noStatBurst),
        field(132, "functionOnTargetHitstun", &CharacterData::Hit::functionOnTargetHitstun),
        field(70, "functionOnTargetAlive", &CharacterData::Hit::functionOnTargetAlive),
        field(90, "functionOnCharacter", &CharacterData::Hit::functionOnCharacter),
        field(91, "functionOnTarget", &CharacterData::Hit::functionOnTarget));
};
template <>
struct RecordTraits<TheGame::CharacterData::Link> : RecordDefaults {
    using CharacterData = TheGame::CharacterData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+Link";
    static constexpr int32_t copy_index = 214;
    static constexpr auto members = std::make_tuple(
        field(1, "moveName", &CharacterData::Link::moveName),
        field(2, "linkCondition", &CharacterData::Link::linkCondition),
        field(3, "command", &CharacterData::Link::command),
        field(15, "holdButtonTimer", &CharacterData::Link::holdButtonTimer),
        field(4, "firstFrame", &CharacterData::Link::firstFrame),
        field(5, "lastFrame", &CharacterData::Link::lastFrame),
        field(6, "mustHitBefore", &CharacterData::Link::mustHitBefore),
        field(21, "preventHitOnBlock", &CharacterData::Link::preventHitOnBlock),
        field(14, "test", &CharacterData::Link::test),
        field(17, "interruptLoop", &CharacterData::Link::interruptLoop),
        field(16, "pickupForPressInventory", &CharacterData::Link::pickupForPressInventory),
        field(7, "minGrabMoveCount", &CharacterData::Link::minGrabMoveCount),
        field(8, "jumpSpeed", &CharacterData::Link::jumpSpeed),
        field(10, "jumpHeight", &CharacterData::Link::jumpHeight),
        field(9, "turn", &CharacterData::Link::turn),
        field(18, "preventTurn", &CharacterData::Link::preventTurn),
        field(11, "grabbedCharacterCondition", &CharacterData::Link::grabbedCharacterCondition),
        field(12, "aiPhaseComparison", &CharacterData::Link::aiPhaseComparison),
        field(13, "aiPhaseId", &CharacterData::Link::aiPhaseId),
        field(19, "hitboxMustHitId", &CharacterData::Link::hitboxMustHitId),
        field(20, "mustBeAiAttackable", &CharacterData::Link::mustBeAiAttackable));
};
// 96 members, fields 1 to 101; `Name` is the property over `name`.
template <>
struct RecordTraits<TheGame::CharacterData::Move> : RecordDefaults {
    using CharacterData = TheGame::CharacterData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+Move";
    static constexpr int32_t copy_index = 213;
    static constexpr auto members = std::make_tuple(
        property(1, "Name", &CharacterData::Move::get_Name, &CharacterData::Move::set_Name, &CharacterData::Move::name),
        field(5, "overrideAnimationName", &CharacterData::Move::overrideAnimationName),
        field(2, "startCondition", &CharacterData::Move::startCondition),
        field(3, "startPose", &CharacterData::Move::startPose),
        field(4, "command", &CharacterData::Move::command),
        field(75, "moveCondition", &CharacterData::Move::moveCondition),
        field(73, "inventoryPickupRef", &CharacterData::Move::inventoryPickupRef),
        field(83, "reduceInventoryUses", &CharacterData::Move::reduceInventoryUses),
        field(74, "inventoryLevelRequirement", &CharacterData::Move::inventoryLevelRequirement),
        field(81, "ultimateMoveDirectionArray", &CharacterData::Move::ultimateMoveDirectionArray),
        field(84, "baseDamageType", &CharacterData::Move::baseDamageType),
        field(79, "loopCount", &CharacterData::Move::loopCount),
        field(12, "continueUponLanding", &CharacterData::Move::continueUponLanding),
        field(48, "keepXSpeedUponLanding", &CharacterData::Move::keepXSpeedUponLanding),
        field(13, "moveNameToStartWhenLanding", &CharacterData::Move::moveNameToStartWhenLanding),
        field(8, "aiWeight", &CharacterData::Move::aiWeight),
        field(49, "aiCanBeFirst", &CharacterData::Move::aiCanBeFirst),
        field(24, "aiNotConsideredAnAttack", &CharacterData::Move::aiNotConsideredAnAttack),
        field(28, "aiDistanceToTarget", &CharacterData::Move::aiDistanceToTarget),
        field(50, "aiMoveTowardTargetSpeedFactor", &CharacterData::Move::aiMoveTowardTargetSpeedFactor),
        field(32, "aiWaitBeforeAttackDuration", &CharacterData::Move::aiWaitBeforeAttackDuration),
        field(29, "aiWaitBeforAttackRandomDuration", &CharacterData::Move::aiWaitBeforAttackRandomDuration),
        field(33, "aiWaitBeforeAttackSpeedFactor", &CharacterData::Move::aiWaitBeforeAttackSpeedFactor),
        field(30, "aiDetectorHalfDepth", &CharacterData::Move::aiDetectorHalfDepth),
        field(80, "aiDetectorDepthOffset", &CharacterData::Move::aiDetectorDepthOffset),
        field(97, "aiDetectorIgnoresTargetSpeedPredictions", &CharacterData::Move::aiDetectorIgnoresTargetSpeedPredictions),
        field(91, "aiAlignRatio", &CharacterData::Move::aiAlignRatio),
        field(90, "aiAttackPreventionRadius", &CharacterData::Move::aiAttackPreventionRadius),
        field(36, "aiCooldown", &CharacterData::Move::aiCooldown),
        field(46, "aiCooldownSetAtStart", &CharacterData::Move::aiCooldownSetAtStart),
        field(47, "aiCooldownDecreaseOnlyWhenNoWeapon", &CharacterData::Move::aiCooldownDecreaseOnlyWhenNoWeapon),
        field(42, "aiPhaseComparison", &CharacterData::Move::aiPhaseComparison),
        field(43, "aiPhaseId", &CharacterData::Move::aiPhaseId),
        field(31, "legacyTriggerTag", &CharacterData::Move::legacyTriggerTag),
        field(14, "cancelTag", &CharacterData::Move::cancelTag),
        field(27, "cancelSpecificConditions", &CharacterData::Move::cancelSpecificConditions),
        field(15, "cannotBeInterupted", &CharacterData::Move::cannotBeInterupted),
        field(16, "canInteruptItself", &CharacterData::Move::canInteruptItself),
        field(85, "allowInterruptAfterHit", &CharacterData::Move::allowInterruptAfterHit),
        field(86, "canBeInterruptedByCancelAfterFrame", &CharacterData::Move::canBeInterruptedByCancelAfterFrame),
        field(26, "canBeInteruptedByJumpAtFrame", &CharacterData::Move::canBeInteruptedByJumpAtFrame),
        field(57, "keepXSpeedOnJumpInterupt", &CharacterData::Move::keepXSpeedOnJumpInterupt),
        field(55, "canBeInterruptedByAnyMoveAfterFrame", &CharacterData::Move::canBeInterruptedByAnyMoveAfterFrame),
        field(17, "tagForSelfLinkTest", &CharacterData::Move::tagForSelfLinkTest),
        field(19, "defenseType", &CharacterData::Move::defenseType),
        field(22, "shieldBlockingInterruptsThisMove", &CharacterData::Move::shieldBlockingInterruptsThisMove),
        field(92, "dontRegisterAsBlocking", &CharacterData::Move::dontRegisterAsBlocking),
        field(64, "blockingEffect", &CharacterData::Move::blockingEffect),
        field(34, "blockCanBeGrabbed", &CharacterData::Move::blockCanBeGrabbed),
        field(35, "blockDamageMultiplier", &CharacterData::Move::blockDamageMultiplier),
        field(89, "canBePunish", &CharacterData::Move::canBePunish),
        field(20, "endOfMoveFrame", &CharacterData::Move::endOfMoveFrame),
        field(77, "effectDuringMove", &CharacterData::Move::effectDuringMove),
        field(9, "effectBeforeLastHit", &CharacterData::Move::effectBeforeLastHit),
        field(18, "effectAfterLastHit", &CharacterData::Move::effectAfterLastHit),
        field(21, "lifeCost", &CharacterData::Move::lifeCost),
        field(70, "ignoreWeapon", &CharacterData::Move::ignoreWeapon),
        field(72, "weaponTypeArray", &CharacterData::Move::weaponTypeArray),
        field(23, "alwaysConsiderThatTheMoveHasHit", &CharacterData::Move::alwaysConsiderThatTheMoveHasHit),
        field(68, "blockedByHoles", &CharacterData::Move::blockedByHoles),
        field(25, "isGrab", &CharacterData::Move::isGrab),
        field(52, "grabInterruptWhenNoTargetMaxFrame", &CharacterData::Move::grabInterruptWhenNoTargetMaxFrame),
        field(53, "grabCanWalk", &CharacterData::Move::grabCanWalk),
        field(67, "moveCanWalk", &CharacterData::Move::moveCanWalk),
        field(37, "stanceId", &CharacterData::Move::stanceId),
        field(38, "controlSpeed", &CharacterData::Move::controlSpeed),
        field(61, "controlOffsetX", &CharacterData::Move::controlOffsetX),
        field(56, "controlDirection", &CharacterData::Move::controlDirection),
        field(96, "controlDirectionAfterFrame", &CharacterData::Move::controlDirectionAfterFrame),
        field(87, "stopInertiaOnMoveEnd", &CharacterData::Move::stopInertiaOnMoveEnd),
        field(88, "ignoreEnemyPhysicalityDuringMove", &CharacterData::Move::ignoreEnemyPhysicalityDuringMove),
        field(54, "autoMoveType", &CharacterData::Move::autoMoveType),
        field(39, "minimumHeight", &CharacterData::Move::minimumHeight),
        field(40, "grabStruggleWindow", &CharacterData::Move::grabStruggleWindow),
        field(41, "grabStruggleInputCount", &CharacterData::Move::grabStruggleInputCount),
        field(98, "autoStruggleDuration", &CharacterData::Move::autoStruggleDuration),
        field(44, "isValid", &CharacterData::Move::isValid),
        field(94, "grabIgnoresTargetGrabHurtboxYOffset", &CharacterData::Move::grabIgnoresTargetGrabHurtboxYOffset),
        field(45, "grabTargetIsInvincible", &CharacterData::Move::grabTargetIsInvincible),
        field(69, "grabTargetIsUltraInvincible", &CharacterData::Move::grabTargetIsUltraInvincible),
        field(99, "grabHeadRelative", &CharacterData::Move::grabHeadRelative),
        field(93, "grabTelekinesisSpeed", &CharacterData::Move::grabTelekinesisSpeed),
        field(51, "bounceOnBackground", &CharacterData::Move::bounceOnBackground),
        field(58, "slidesAgainstBackground", &CharacterData::Move::slidesAgainstBackground),
        field(59, "airControlActivated", &CharacterData::Move::airControlActivated),
        field(95, "airControlActivatedAfterFrame", &CharacterData::Move::airControlActivatedAfterFrame),
        field(60, "maxDistanceFromFrontWall", &CharacterData::Move::maxDistanceFromFrontWall),
        field(71, "functionOnWallTouch", &CharacterData::Move::functionOnWallTouch),
        field(62, "resetBlockTimerOnEnd", &CharacterData::Move::resetBlockTimerOnEnd),
        field(101, "preventStatBurst", &CharacterData::Move::preventStatBurst),
        field(63, "additionalDoGrabBoxInFront", &CharacterData::Move::additionalDoGrabBoxInFront),
        field(100, "shadowScaleOverride", &CharacterData::Move::shadowScaleOverride),
        field(65, "overrideType", &CharacterData::Move::overrideType),
        field(66, "replaceMoveArray", &CharacterData::Move::replaceMoveArray),
        field(6, "hitArray", &CharacterData::Move::hitArray),
        field(7, "linkArray", &CharacterData::Move::linkArray));
};
template <>
struct RecordTraits<TheGame::CharacterData::Event> : RecordDefaults {
    using E = TheGame::CharacterData::Event;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+Event";
    static constexpr int32_t copy_index = 212;
    static constexpr auto members = std::make_tuple(field(1, "condition", &E::condition),
                                                    field(2, "action", &E::action), field(3, "once", &E::once));
};
template <>
struct RecordTraits<TheGame::CharacterData::AiAvoidTargetFromDepth> : RecordDefaults {
    using CharacterData = TheGame::CharacterData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+AiAvoidTargetFromDepth";
    static constexpr int32_t copy_index = 215;
    static constexpr auto members = std::make_tuple(
        field(1, "detectionMin", &CharacterData::AiAvoidTargetFromDepth::detectionMin),
        field(2, "detectionMax", &CharacterData::AiAvoidTargetFromDepth::detectionMax),
        field(4, "moveAwaySpeedFactor", &CharacterData::AiAvoidTargetFromDepth::moveAwaySpeedFactor),
        field(7, "blockedByCollisionAi", &CharacterData::AiAvoidTargetFromDepth::blockedByCollisionAi));
};
// 218 members, fields 1 to 308; `ChildBodyDataArray` is the property of the body-asset interface.
template <>
struct RecordTraits<TheGame::CharacterData> : RecordDefaults {
    using CharacterData = TheGame::CharacterData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData";
    static constexpr int32_t copy_index = 211;
    // The copy rebuilds the derived data of the destination (its moves by name, link targets, grab ids).
    static void after_copy(CharacterData& copy) { copy.copied_from_record(); }
    static constexpr auto members = std::make_tuple(
        property(17, "ChildBodyDataArray", &CharacterData::get_ChildBodyDataArray, &CharacterData::set_ChildBodyDataArray, &CharacterData::_ChildBodyDataArray),
        field(13, "storyName", &CharacterData::storyName),
        field(1, "spriteDataRef", &CharacterData::spriteDataRef),
        field(14, "portraitSpriteRef", &CharacterData::portraitSpriteRef),
        field(302, "shadowSpriteRef", &CharacterData::shadowSpriteRef),
        field(2, "scale", &CharacterData::scale),
        field(298, "sizeCategory", &CharacterData::sizeCategory),
        field(29, "forceTeamId", &CharacterData::forceTeamId),
        field(202, "enemyLevel", &CharacterData::enemyLevel),
        field(203, "scoreDrop", &CharacterData::scoreDrop),
        field(204, "baseAndGrowthByStatName", &CharacterData::baseAndGrowthByStatName),
        field(161, "eventArray", &CharacterData::eventArray),
        field(99, "moveArray", &CharacterData::moveArray),
        field(176, "isCritter", &CharacterData::isCritter),
        field(189, "isTargetable", &CharacterData::isTargetable),
        field(25, "isBoss", &CharacterData::isBoss),
        field(33, "hideLifeBar", &CharacterData::hideLifeBar),
        field(42, "defaultStanceId", &CharacterData::defaultStanceId),
        field(30, "stanceArray", &CharacterData::stanceArray),
        field(208, "loot", &CharacterData::loot),
        field(245, "dropPromisedLootOnDeath", &CharacterData::dropPromisedLootOnDeath),
        field(246, "acceptablePromisedLootTags", &CharacterData::acceptablePromisedLootTags),
        field(206, "defaultSpecial", &CharacterData::defaultSpecial),
        field(300, "bodyTagArray", &CharacterData::bodyTagArray),
        field(301, "reinforcementsUseSpawners", &CharacterData::reinforcementsUseSpawners),
        field(3, "frictionCoef", &CharacterData::frictionCoef),
        field(218, "receivedHitsVerticalForceMultiplier", &CharacterData::receivedHitsVerticalForceMultiplier),
        field(183, "liftForceResistance", &CharacterData::liftForceResistance),
        field(184, "pushForceResistancePercentage", &CharacterData::pushForceResistancePercentage),
        field(4, "walkSpeed", &CharacterData::walkSpeed),
        field(106, "walkAcceleration", &CharacterData::walkAcceleration),
        field(31, "runMaxSpeed", &CharacterData::runMaxSpeed),
        field(221, "runZMaxDirection", &CharacterData::runZMaxDirection),
        field(186, "canJump", &CharacterData::canJump),
        field(137, "canTurnInJump", &CharacterData::canTurnInJump),
        field(136, "jumpAirControl", &CharacterData::jumpAirControl),
        field(258, "jumpAirControlZ", &CharacterData::jumpAirControlZ),
        field(5, "jumpHorizontalSpeed", &CharacterData::jumpHorizontalSpeed),
        field(259, "jumpDepthSpeed", &CharacterData::jumpDepthSpeed),
        field(117, "jumpRunHorizontalSpeedBonus", &CharacterData::jumpRunHorizontalSpeedBonus),
        field(6, "jumpVerticalSpeed", &CharacterData::jumpVerticalSpeed),
        field(147, "neutralJumpYSpeedMultiplier", &CharacterData::neutralJumpYSpeedMultiplier),
        field(108, "smallJumpHorizontalSpeed", &CharacterData::smallJumpHorizontalSpeed),
        field(109, "smallJumpVerticalSpeed", &CharacterData::smallJumpVerticalSpeed),
        field(234, "techAerialHorizontalSpeedMultiplier", &CharacterData::techAerialHorizontalSpeedMultiplier),
        field(241, "techAerialVerticalSpeed", &CharacterData::techAerialVerticalSpeed),
        field(242, "techAerialGravityCoef", &CharacterData::techAerialGravityCoef),
        field(247, "holdJumpGravitySpeed", &CharacterData::holdJumpGravitySpeed),
        field(289, "holdJumpAirControl", &CharacterData::holdJumpAirControl),
        field(290, "holdJumpGlidingAcceleration", &CharacterData::holdJumpGlidingAcceleration),
        field(291, "holdJumpGlidingMaxSpeedMultiplier", &CharacterData::holdJumpGlidingMaxSpeedMultiplier),
        field(294, "holdJumpMaximumFallSpeed", &CharacterData::holdJumpMaximumFallSpeed),
        field(295, "holdJumpConsumesBufferedInputAbove", &CharacterData::holdJumpConsumesBufferedInputAbove),
        field(296, "holdJumpFeedback", &CharacterData::holdJumpFeedback),
        field(41, "runBlitzMoveTimer", &CharacterData::runBlitzMoveTimer),
        field(39, "guardingWalkSpeedModifier", &CharacterData::guardingWalkSpeedModifier),
        field(40, "chargingMagicWalkSpeedModifier", &CharacterData::chargingMagicWalkSpeedModifier),
        field(48, "companionFollowDistance", &CharacterData::companionFollowDistance),
        field(230, "overrideHurtBoxDepth", &CharacterData::overrideHurtBoxDepth),
        field(23, "jumpHurtBoxMinY", &CharacterData::jumpHurtBoxMinY),
        field(24, "jumpHurtBoxHeight", &CharacterData::jumpHurtBoxHeight),
        field(188, "baseHurtBoxOffsetY", &CharacterData::baseHurtBoxOffsetY),
        field(171, "ridingHurtBoxOffsetY", &CharacterData::ridingHurtBoxOffsetY),
        field(172, "ridingHurtBoxHeight", &CharacterData::ridingHurtBoxHeight),
        field(115, "airMoveHurtBoxMinY", &CharacterData::airMoveHurtBoxMinY),
        field(116, "airMoveHurtBoxHeight", &CharacterData::airMoveHurtBoxHeight),
        field(111, "airKoHurtBoxHalfWidth", &CharacterData::airKoHurtBoxHalfWidth),
        field(274, "airKoHurtBoxOffsetY", &CharacterData::airKoHurtBoxOffsetY),
        field(263, "airGrabOffset", &CharacterData::airGrabOffset),
        field(308, "shadowScale", &CharacterData::shadowScale),
        field(213, "physicality", &CharacterData::physicality),
        field(214, "physicalityWeight", &CharacterData::physicalityWeight),
        field(215, "physicalityHeight", &CharacterData::physicalityHeight),
        field(219, "physicalityWithAllies", &CharacterData::physicalityWithAllies),
        field(228, "noAirPhysicality", &CharacterData::noAirPhysicality),
        field(229, "instantPush", &CharacterData::instantPush),
        field(19, "canBeGrabbed", &CharacterData::canBeGrabbed),
        field(168, "extraGrabBreakTime", &CharacterData::extraGrabBreakTime),
        field(18, "overrideGrabBoxHalfWidth", &CharacterData::overrideGrabBoxHalfWidth),
        field(47, "overrideGrabBoxHalfDepth", &CharacterData::overrideGrabBoxHalfDepth),
        field(292, "grabBoxMultiplierOnStun", &CharacterData::grabBoxMultiplierOnStun),
        field(299, "grabHeadYOffset", &CharacterData::grabHeadYOffset),
        field(254, "airHitRotation", &CharacterData::airHitRotation),
        field(224, "hitStunTime", &CharacterData::hitStunTime),
        field(226, "hitStunAdditionalOnPunish", &CharacterData::hitStunAdditionalOnPunish),
        field(248, "antiInfiniteStunTime", &CharacterData::antiInfiniteStunTime),
        field(225, "crushTime", &CharacterData::crushTime),
        field(231, "antiInfiniteCrushTime", &CharacterData::antiInfiniteCrushTime),
        field(233, "hitStunBurst", &CharacterData::hitStunBurst),
        field(275, "aerialHitStunBurst", &CharacterData::aerialHitStunBurst),
        field(223, "blockAndShieldBurst", &CharacterData::blockAndShieldBurst),
        field(283, "burstAtMinimumLife", &CharacterData::burstAtMinimumLife),
        field(222, "burstWindow", &CharacterData::burstWindow),
        field(271, "burstAndTechNeedMana", &CharacterData::burstAndTechNeedMana),
        field(256, "invincibilityOnRaising", &CharacterData::invincibilityOnRaising),
        field(151, "invincibilityDurationAfterRaising", &CharacterData::invincibilityDurationAfterRaising),
        field(22, "scriptedInvincibilityDurationAfterRaising", &CharacterData::scriptedInvincibilityDurationAfterRaising),
        field(102, "canNotBeLiftedFromGround", &CharacterData::canNotBeLiftedFromGround),
        field(120, "isNotLiftedOnDeath", &CharacterData::isNotLiftedOnDeath),
        field(253, "canNotBeLiftedOnStoneFinch", &CharacterData::canNotBeLiftedOnStoneFinch),
        field(103, "noReactionFromHits", &CharacterData::noReactionFromHits),
        field(104, "alwaysArmorStand", &CharacterData::alwaysArmorStand),
        field(190, "alwaysArmorCrush", &CharacterData::alwaysArmorCrush),
        field(126, "alwaysArmorCanBeGrabbed", &CharacterData::alwaysArmorCanBeGrabbed),
        field(261, "armorStandIsBlock", &CharacterData::armorStandIsBlock),
        field(113, "alwaysInvincible", &CharacterData::alwaysInvincible),
        field(128, "noHitCanBreakBlock", &CharacterData::noHitCanBreakBlock),
        field(235, "blockHitFreeze", &CharacterData::blockHitFreeze),
        field(148, "blockHitFreezeMultiplier", &CharacterData::blockHitFreezeMultiplier),
        field(164, "shieldHitFreezeMultiplier", &CharacterData::shieldHitFreezeMultiplier),
        field(174, "shieldHitStunMultiplier", &CharacterData::shieldHitStunMultiplier),
        field(182, "maxAccumulatedHitStun", &CharacterData::maxAccumulatedHitStun),
        field(185, "extraShieldingWithoutInteruptionTimer", &CharacterData::extraShieldingWithoutInteruptionTimer),
        field(180, "blockingHorizontalSpeedModifier", &CharacterData::blockingHorizontalSpeedModifier),
        field(181, "shieldingHorizontalSpeedModifier", &CharacterData::shieldingHorizontalSpeedModifier),
        field(220, "aiTag", &CharacterData::aiTag),
        field(175, "aggroMinimumPursuitRadius", &CharacterData::aggroMinimumPursuitRadius),
        field(177, "aggroTriggerArray", &CharacterData::aggroTriggerArray),
        field(10, "btRootRef", &CharacterData::btRootRef),
        field(257, "btRootCompanionOverrideRef", &CharacterData::btRootCompanionOverrideRef),
        field(15, "btRootAfterStunRef", &CharacterData::btRootAfterStunRef),
        field(260, "btRootStartReinforcement", &CharacterData::btRootStartReinforcement),
        field(20, "aiNoAttackAfterAttackDuration", &CharacterData::aiNoAttackAfterAttackDuration),
        field(32, "aiGrabBreakTime", &CharacterData::aiGrabBreakTime),
        field(132, "aiQuickRecoverPercentage", &CharacterData::aiQuickRecoverPercentage),
        field(264, "aiQuickRecoverInOverpressure", &CharacterData::aiQuickRecoverInOverpressure),
        field(36, "aiDetectorCheckAll", &CharacterData::aiDetectorCheckAll),
        field(37, "aiCanAttackTargetKOInAir", &CharacterData::aiCanAttackTargetKOInAir),
        field(38, "aiCanEmergencyTeleport", &CharacterData::aiCanEmergencyTeleport),
        field(119, "aiAvoidTargetFromDepth", &CharacterData::aiAvoidTargetFromDepth),
        field(244, "defaultPhaseId", &CharacterData::defaultPhaseId),
        field(34, "aiPickupWeaponArray", &CharacterData::aiPickupWeaponArray),
        field(173, "initialWeaponInHand", &CharacterData::initialWeaponInHand),
        field(138, "dropWeaponSpeed", &CharacterData::dropWeaponSpeed),
        field(139, "dropWeaponGravityMultiplier", &CharacterData::dropWeaponGravityMultiplier),
        field(45, "dialogStyle", &CharacterData::dialogStyle),
        field(178, "interactableEllipseRadius", &CharacterData::interactableEllipseRadius),
        field(179, "interactableEllipseOffset", &CharacterData::interactableEllipseOffset),
        field(170, "isMount", &CharacterData::isMount),
        field(191, "mountImpatience", &CharacterData::mountImpatience),
        field(209, "petXOffset", &CharacterData::petXOffset),
        field(210, "pettingMoveXOffset", &CharacterData::pettingMoveXOffset),
        field(211, "gettingPetsMoveXOffset", &CharacterData::gettingPetsMoveXOffset),
        field(217, "blockingWhileRiderIsPlayer", &CharacterData::blockingWhileRiderIsPlayer),
        field(252, "jumpFeetOverlapDetectionRange", &CharacterData::jumpFeetOverlapDetectionRange),
        field(249, "isFlyingEnemy", &CharacterData::isFlyingEnemy),
        field(250, "flyingRotationWhenMoving", &CharacterData::flyingRotationWhenMoving),
        field(251, "flyingRotationSpeed", &CharacterData::flyingRotationSpeed),
        field(156, "arrowOffset", &CharacterData::arrowOffset),
        field(293, "textBubbleOffsetX", &CharacterData::textBubbleOffsetX),
        field(154, "doublePortraitSpriteRef", &CharacterData::doublePortraitSpriteRef),
        field(155, "doublePortraitLeft", &CharacterData::doublePortraitLeft),
        field(16, "isFat", &CharacterData::isFat),
        field(187, "noHitGroundFeedback", &CharacterData::noHitGroundFeedback),
        field(43, "hasReloadingMagic", &CharacterData::hasReloadingMagic),
        field(114, "durationBeforeAutoDestruct", &CharacterData::durationBeforeAutoDestruct),
        field(268, "scaleStandAnimWithAutoDestructTimer", &CharacterData::scaleStandAnimWithAutoDestructTimer),
        field(101, "friendlyFireOnAllHits", &CharacterData::friendlyFireOnAllHits),
        field(107, "canBeHitBySameTeamAlways", &CharacterData::canBeHitBySameTeamAlways),
        field(105, "sleepOnGroundInsteadOfDying", &CharacterData::sleepOnGroundInsteadOfDying),
        field(276, "sleepOnGroundInsteadOfDyingTimer", &CharacterData::sleepOnGroundInsteadOfDyingTimer),
        field(112, "takesNoDamage", &CharacterData::takesNoDamage),
        field(145, "invincibleToDamageAreas", &CharacterData::invincibleToDamageAreas),
        field(262, "grapplingHookMultiplier", &CharacterData::grapplingHookMultiplier),
        field(46, "isTrackedByCamera", &CharacterData::isTrackedByCamera),
        field(269, "turnTowardHit", &CharacterData::turnTowardHit),
        field(307, "fixDirectionWhenInControl", &CharacterData::fixDirectionWhenInControl),
        field(270, "fixDirection", &CharacterData::fixDirection),
        field(272, "enemyDropInventoryOnHit", &CharacterData::enemyDropInventoryOnHit),
        field(273, "useDeathAnim", &CharacterData::useDeathAnim),
        field(277, "instantDeathAnim", &CharacterData::instantDeathAnim),
        field(279, "noDeathFeedback", &CharacterData::noDeathFeedback),
        field(282, "ignoreCollision", &CharacterData::ignoreCollision),
        field(27, "standWalkFeedback", &CharacterData::standWalkFeedback),
        field(140, "permanentFeedback", &CharacterData::permanentFeedback),
        field(232, "armorFeedback", &CharacterData::armorFeedback),
        field(159, "jumpFeedbackOverride", &CharacterData::jumpFeedbackOverride),
        field(160, "landFeedbackOverride", &CharacterData::landFeedbackOverride),
        field(280, "rippleFeedbackOverride", &CharacterData::rippleFeedbackOverride),
        field(281, "rippleStaticFeedbackOverride", &CharacterData::rippleStaticFeedbackOverride),
        field(150, "grabFeedback", &CharacterData::grabFeedback),
        field(237, "blockFx", &CharacterData::blockFx),
        field(110, "blockFeedbackLight", &CharacterData::blockFeedbackLight),
        field(227, "blockFeedbackHeavy", &CharacterData::blockFeedbackHeavy),
        field(265, "armorFeedbackLight", &CharacterData::armorFeedbackLight),
        field(266, "armorFeedbackHeavy", &CharacterData::armorFeedbackHeavy),
        field(238, "parryFeedbackLight", &CharacterData::parryFeedbackLight),
        field(239, "parryFeedbackHeavy", &CharacterData::parryFeedbackHeavy),
        field(122, "shieldBlockFeedbackLight", &CharacterData::shieldBlockFeedbackLight),
        field(240, "shieldBlockFeedbackHeavy", &CharacterData::shieldBlockFeedbackHeavy),
        field(130, "stoneFinchFeedback", &CharacterData::stoneFinchFeedback),
        field(306, "stoneFinchRecoveryFeedback", &CharacterData::stoneFinchRecoveryFeedback),
        field(121, "shieldBreakFeedback", &CharacterData::shieldBreakFeedback),
        field(11, "gotHitFeedback", &CharacterData::gotHitFeedback),
        field(12, "dieFeedbackRef", &CharacterData::dieFeedbackRef),
        field(165, "useDefaultAnimForWeaponInHand", &CharacterData::useDefaultAnimForWeaponInHand),
        field(255, "emoteProperties", &CharacterData::emoteProperties),
        field(158, "audioSwitch", &CharacterData::audioSwitch),
        field(162, "dieSoundEvent", &CharacterData::dieSoundEvent),
        field(297, "dangerSoundEvent", &CharacterData::dangerSoundEvent),
        field(163, "fallInHoleSoundEvent", &CharacterData::fallInHoleSoundEvent),
        field(243, "grabbedSoundEvent", &CharacterData::grabbedSoundEvent),
        field(167, "startRunningSoundEvent", &CharacterData::startRunningSoundEvent),
        field(304, "audioRTPCName", &CharacterData::audioRTPCName),
        field(305, "audioRTPCValue", &CharacterData::audioRTPCValue),
        field(118, "autoCatchThrownWeapons", &CharacterData::autoCatchThrownWeapons),
        field(124, "breakWeaponMoveName", &CharacterData::breakWeaponMoveName),
        field(134, "canPickupWeapons", &CharacterData::canPickupWeapons),
        field(166, "overrideNotNormalWeaponsInterractions", &CharacterData::overrideNotNormalWeaponsInterractions),
        field(135, "pickupReplaceWeapon", &CharacterData::pickupReplaceWeapon),
        field(157, "canEarnScore", &CharacterData::canEarnScore),
        field(131, "doubleThrowMoveName", &CharacterData::doubleThrowMoveName),
        field(169, "doubleThrowAllyMoveName", &CharacterData::doubleThrowAllyMoveName),
        field(141, "grabUsePhaseCheck", &CharacterData::grabUsePhaseCheck),
        field(142, "grabStruggleReversalMoveName", &CharacterData::grabStruggleReversalMoveName),
        field(144, "invincibleToRobots", &CharacterData::invincibleToRobots),
        field(146, "chargedAttackChargedFeedbackActive", &CharacterData::chargedAttackChargedFeedbackActive),
        field(153, "starMoveButtonDoesASpecial", &CharacterData::starMoveButtonDoesASpecial));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::Hit)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::Link)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::Move)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::Event)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::AiAvoidTargetFromDepth)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData)

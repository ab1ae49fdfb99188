#pragma once
// The behaviour-tree node assets: the abstract BtNodeData and its 41 kinds. A tree travels as one nested
// message: a node's message holds its kind's own message under the kind's tag (2 to 72), then weight
// (100) and name (102); a node with children holds each child as a complete node message in field 1 of
// its kind's message. The children of the sixteen kinds that have them are the property ChildArray.
//
// A kind tag met while the reader holds a node of another kind replaces the node by a new one of the
// tag's kind, which keeps the held node's name and weight.
#include <cstdint>
#include <tuple>
#include <utility>

#include "ai/ai_enums.h"
#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix.h"
#include "core/fix_or_stat.h"
#include "core/fix_vec.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "sim/input_enums.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::ComparisonEnum;
using CommonLib::DataEnum_s;
using CommonLib::Fix;
using CommonLib::FixOrStat_s;
using CommonLib::FixVec2;
using CommonLib::IntVec2;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

class FunctionData;
class CharacterData;
class DestroyableData;
class FeedbackData;
class PickupData;

// The common part of every behaviour-tree node asset.
class BtNodeData {
public:
    virtual ~BtNodeData() = default;

    String name;
    Fix weight = Fix::from_int(1);  // raw 0x10000

protected:
    BtNodeData() = default;
    BtNodeData(const BtNodeData&) = default;
    BtNodeData& operator=(const BtNodeData&) = default;
};

// A node kind with child nodes.
class IBtNodeDataChildren {
public:
    virtual ~IBtNodeDataChildren() = default;
    virtual Array<Ptr<BtNodeData>> ChildArray() const = 0;
    virtual void set_ChildArray(Array<Ptr<BtNodeData>> value) = 0;
};

// The ChildArray property of a kind with children (an automatic property over childArray_).
#define KELVARN_BT_CHILD_ARRAY                                                                              \
    Array<Ptr<BtNodeData>> ChildArray() const override { return childArray_; }                              \
    void set_ChildArray(Array<Ptr<BtNodeData>> value) override { childArray_ = std::move(value); }          \
    Array<Ptr<BtNodeData>> childArray_;  // null until children are read or set

// --- action and movement kinds ---

class BtAttack : public BtNodeData {};

class BtAvoidAllies : public BtNodeData {
public:
    FixVec2 additionalDetectionDistance;
    FixVec2 targetDistance{Fix::from_int(1), Fix::from_int(1)};
};

class BtAvoidTargetDiagonally : public BtNodeData {
public:
    FixVec2 minDistance{Fix::from_int(2), Fix::from_int(4)};
    Fix safeDistanceX = Fix::from_int(3);
    Fix getAround = Fix(0x8000);  // 0.5
    Fix targetFacingOffset;
    Fix speedFactor = Fix::from_int(1);
};

class BtDoInput : public BtNodeData {
public:
    MoveConditionEnum attackButton = static_cast<MoveConditionEnum>(0);
    MoveCommandEnum command = static_cast<MoveCommandEnum>(0);
    MovePoseConditionEnum stance = static_cast<MovePoseConditionEnum>(1);
    bool checkForMoveAndDetector = true;
    int32_t cooldown = 0;
    int32_t pressesBeforeCooldownStarts = 1;
};

class BtDoMove : public BtNodeData {
public:
    DataEnum_s moveName;
    bool loop = false;
    bool checkDetector = false;
    bool jumpIsConsideredMove = true;
    bool successWhenCancelable = false;
    bool checkBasicAiAgressivityRules = false;
    bool waitForStandWalk = false;
    bool failOnMount = false;
    bool ignoreTargetSearch = false;
    bool interruptAll = false;
    bool interruptCurrentMoveIfAble = false;
    bool alwaysSucceedOnEndMove = false;
};

class BtDoRobotAnimation : public BtNodeData {
public:
    String robotAnimation;
    bool loop = false;
};

class BtFlee : public BtNodeData {
public:
    Fix failsAboveLifePercentage = Fix::from_int(100);
    Fix walkSpeedFactor = Fix::from_int(1);
    bool runIfAble = false;
    bool fleeNoMatterWhat = false;
};

class BtFollowAlliesUntil : public BtNodeData {
public:
    bool onlyFollowCompanionLeader = true;
    bool matchLeaderSpeed = true;
    bool modifySpeedWithDistance = true;
    Fix minimumDistanceToStartFollowing;
    Fix distanceX = Fix::from_int(10);
    Fix distanceZ = Fix::from_int(99);
    Fix speedFollowModifier = Fix(0x8000);  // 0.5
    int32_t forcedFollowTimer = -1;
    bool succeedOnTimerEnd = false;
    bool dontForceLookAtPlayer = false;
};

class BtFollowerReady : public BtNodeData {
public:
    int32_t timeOut = 0;
    bool readyOnlyInStandWalk = true;
    int32_t delayWhenReady = 10;
    String moveNameWhileWaiting;
    AssetRef_s<CharacterData> followerRef;
    int32_t setFollowersToPhase = 10;
    bool forceFollowerToStopCurrentMove = false;
    bool forceSuccesOnTimeout = false;
    int32_t delayIntervalFollower = 10;
};

class BtFollowTag : public BtNodeData {
public:
    String tag;
    int32_t time = 210;
    Fix speedFactor = Fix::from_int(1);
    Fix radius = Fix::from_int(3);
    FixVec2 randomDestinationOffset;
    FixVec2 tolerance{Fix(6554), Fix(6554)};  // about 0.1 each
    int32_t spaceBetweenFollowers = 30;
    Fix jumpSpeed;
};

class BtFormationOrbit : public BtNodeData {
public:
    String masterAiTag;
    FixVec2 radius{Fix::from_int(1), Fix::from_int(1)};
    Fix height;
    Fix addAngle;
    Fix orbitSpeed = Fix::from_int(1);
    Fix dampingSpeed = Fix::from_int(1);
    FixVec2 destinationTolerance;
};

class BtGetMount : public BtNodeData {
public:
    int32_t timeForGivingUp = 210;
};

class BtGetPickup : public BtNodeData {
public:
    int32_t timeForGivingUp = 210;
    FixVec2 maxSearchRadius{Fix::from_int(15), Fix::from_int(30)};
    Array<DataEnum_s> acceptablePickupTagsArray;
    List<AssetRef_s<PickupData>> specificPickupsList = List<AssetRef_s<PickupData>>::New();
    int32_t stopAtInventoryAmount = 3;
    bool failIfTakenDamage = false;
    String moveWhenPickupOnRadius;
    Fix movePickupRadius;
};

class BtGoPickupWeapon : public BtNodeData {
public:
    int32_t timeForGivingUp = 210;
};

class BtGrab : public BtNodeData {
public:
    int32_t duration = 300;
    Fix speedFactor = Fix::from_int(1);
};

class BtJumpTo : public BtNodeData {
public:
    using MoveTargetEnum = enums::BtJumpTo::MoveTargetEnum;
    using MethodEnum = enums::BtJumpTo::MethodEnum;

    MoveTargetEnum moveAroundTarget = MoveTargetEnum::no;
    AssetRef_s<CharacterData> characterFilterRef;
    FixVec2 offset;
    bool useDirection = false;
    bool useSelfDirection = false;
    bool randomPosition = false;
    Fix minRadius;
    Fix maxRadius;
    Array<int32_t> validIndexArray;
    int32_t invalidateTargetForOtherAiDuration = 0;
    Fix minXDistanceFromScreenSide;
    bool useScreensCornersInsteadOfAiPositions = false;
    FixVec2 minDistance;
    FixVec2 maxDistance{Fix::from_int(100), Fix::from_int(100)};
    bool alignDepthWithTarget = false;
    FixVec2 forbidenZoneAroundTarget;
    MethodEnum sortingMethod = MethodEnum::random;
    bool invincible = false;
    bool armor = false;
    bool unphysical = false;
    AssetRef_s<FeedbackData> feedbackRef;
    Fix maxHorizontalSpeed = Fix::from_int(1);
    Fix walkSpeedFactor;
    Fix moveDamping = Fix::from_int(-1);
    Fix destinationHeight;
    FixVec2 destinationTolerance;
    bool lookToDirection = false;
    bool ignoreState = false;
};

class BtKeepDistanceFromTarget : public BtNodeData {
public:
    Fix minDistance = Fix::from_int(2);
    Fix maxDistance = Fix::from_int(4);
    Fix randomY;
    Fix minSpeedCoef = Fix::from_int(1);
    Fix maxSpeedCoef = Fix::from_int(1);
    FixVec2 tolerance{Fix(655), Fix(655)};  // one hundredth of 1.0, cut to whole raw units
};

class BtMoveAwayFromTargetLine : public BtNodeData {
public:
    Fix targetDistance = Fix::from_int(1);
    Fix targetDistanceRand;
    bool spreadWithOther = false;
};

class BtMoveInsideCamera : public BtNodeData {
public:
    Fix distanceX = Fix::from_int(2);
    Fix distanceZTop = Fix::from_int(3);
    Fix distanceZBottom = Fix::from_int(3);
    Fix speedFactor = Fix::from_int(1);
    bool canAttack = true;
};

class BtMoveToOtherSideOfTarget : public BtNodeData {
public:
    Fix destinationMinRadius = Fix::from_int(3);
    Fix destinationMaxRadius = Fix::from_int(5);
    Fix spreadHalfAngle = Fix::from_int(30);
    Fix speedFactor = Fix::from_int(1);
    Fix startupSpeedFactor = Fix::from_int(2);
    Fix maxDuration = Fix::from_int(200);
};

class BtMoveTowardTarget : public BtNodeData {
public:
    int32_t maxDuration = 120;
    FixVec2 tolerance{Fix(655), Fix(655)};  // one hundredth of 1.0, cut to whole raw units
    bool successAtTimerEnd = false;
    bool alwaysRunning = false;
    Fix speedFactor = Fix::from_int(1);
    Fix overrideDistanceToTarget = Fix::from_int(-1);
    bool failIfNoMoveSelected = false;
    int32_t updateDestinationInterval = 10;
};

class BtSmallMove : public BtNodeData {
public:
    using MoveDirEnum = enums::BtSmallMove::MoveDirEnum;

    Fix speedFactor = Fix::from_int(1);
    int32_t duration = 50;
    Fix maxDistanceFromTarget = Fix::from_int(7);
    Fix minDistanceFromTarget;
    MoveDirEnum direction = MoveDirEnum::random;
    bool canAttack = true;
    bool lookAway = false;
};

class BtWait : public BtNodeData {
public:
    int32_t duration = 60;
    int32_t durationAddedRandom = 60;
    FixOrStat_s durationAddedStat;
    bool lookAtTarget = true;
    bool cannotWaitOutsideArena = true;
    bool forceDontMove = false;
};

class BtWaitFor : public BtNodeData {
public:
    using ConditionEnum = enums::BtWaitFor::ConditionEnum;

    String moveName;
    ConditionEnum exitCondition = ConditionEnum::enemyInRange;
    Fix distanceX = Fix::from_int(4);
    Fix distanceZ = Fix::from_int(99);
    int32_t phase = 0;
};

// --- condition kinds ---

class BtCheckAlliesOnTheOtherSideOfTarget : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    ComparisonEnum comparison = ComparisonEnum::none;
    int32_t reference = 0;
};

class BtCheckForOtherCharactersDistance : public BtNodeData {
public:
    using CharacterFilterEnum = enums::BtCheckForOtherCharactersDistance::CharacterFilterEnum;

    CharacterFilterEnum filter = CharacterFilterEnum::enemies;
    Fix distanceX = Fix::from_int(4);
    Fix distanceZ = Fix::from_int(99);
    bool checkOnce = false;
};

class BtCheckPhase : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    ComparisonEnum comparison = ComparisonEnum::none;
    int32_t phaseId = 0;
};

class BtDetectAttack : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    IntVec2 reactionTime;
    IntVec2 frameToReactBeforeHit{3, 10};
    Fix detectionScale = Fix::from_int(1);
};

class BtHasMount : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    bool succeedOnTrue = true;
    bool checkMountAvailability = false;
};

class BtSearchTag : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    String tag;
    bool addToFollowerList = true;
    bool followClosest = true;
};

// --- decorator kinds ---

class BtCheckStateDecorator : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    CharacterStateEnum state = static_cast<CharacterStateEnum>(0);
    bool waitForChildren = true;
    bool checkIfVariousHitStun = false;
    bool checkIfHitOnBlock = false;
    bool checkIfHitOnShield = false;
    bool checkIfInQuickRecover = false;
    String moveName = String("");
    bool nearWall = false;
};

class BtCheckTargetDecorator : public BtNodeData, public IBtNodeDataChildren {
public:
    using TypeEnum = enums::BtCheckTargetDecorator::TypeEnum;

    KELVARN_BT_CHILD_ARRAY
    TypeEnum type = TypeEnum::back;
    bool checkContinuously = false;
    Fix refXDistance = Fix::from_int(3);
};

class BtCooldownDecorator : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    int32_t cooldownDuration = 120;
    FixOrStat_s additionalCooldownDuration;
    int32_t addedRandom = 0;
    bool setTimerOnSuccess = false;
    bool setTimerOnFailed = false;
    int32_t initialCooldownDuration = 0;
    int32_t addedInitialRandom = 0;
    bool internalUpdateCooldown = false;
};

class BtFunctionDecorator : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    Ptr<FunctionData> function;
    bool checkContinuously = false;
    bool noChild = false;
};

class BtSearchTargetDecorator : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    AssetRef_s<CharacterData> characterToSearch;
    AssetRef_s<DestroyableData> destroyableToSearch;
    bool setAsNewTarget = true;
    Fix refDistance = Fix::from_int(3);
};

class BtTokenDecorator : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    AiTokenEnum token = AiTokenEnum::attack;
    bool skipAttackCheck = false;
    bool forceOneTokenOnly = false;
};

// --- composite kinds ---

class BtParallel : public BtNodeData, public IBtNodeDataChildren {
public:
    using TypeEnum = enums::BtParallel::TypeEnum;

    KELVARN_BT_CHILD_ARRAY
    TypeEnum type = TypeEnum::waitForChildrenToFinish;
    bool loopFailedChild = false;
};

class BtParallelSelector : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    bool loop = false;
    int32_t loopDuration = 0;
};

class BtRandomSelector : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    bool loop = false;
    bool deckOfCards = false;
    bool customProbabilityForTokenNode = true;
};

class BtSelector : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    bool loop = false;
};

class BtSequence : public BtNodeData, public IBtNodeDataChildren {
public:
    KELVARN_BT_CHILD_ARRAY
    bool continueOnFailure = false;
    bool retryOnFailure = false;
    int32_t synchronisePeriod = 0;
};

#undef KELVARN_BT_CHILD_ARRAY

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// The node's own fields follow its kind's message: weight (100), name (102).
template <>
struct RecordTraits<TheGame::BtNodeData> : RecordDefaults {
    using T = TheGame::BtNodeData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtNodeData";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 102;
    // A kind tag met while holding a node of another kind makes a new node of the tag's kind.
    static constexpr bool subtype_tag_replaces = true;
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::BtWait>(2), subtype<TheGame::BtSequence>(3), subtype<TheGame::BtMoveTowardTarget>(4),
        subtype<TheGame::BtRandomSelector>(5), subtype<TheGame::BtMoveAwayFromTargetLine>(6),
        subtype<TheGame::BtParallelSelector>(7), subtype<TheGame::BtAttack>(8),
        subtype<TheGame::BtKeepDistanceFromTarget>(9), subtype<TheGame::BtSelector>(10),
        subtype<TheGame::BtParallel>(11), subtype<TheGame::BtAvoidAllies>(12),
        subtype<TheGame::BtMoveToOtherSideOfTarget>(13), subtype<TheGame::BtCheckAlliesOnTheOtherSideOfTarget>(14),
        subtype<TheGame::BtSmallMove>(16), subtype<TheGame::BtTokenDecorator>(17), subtype<TheGame::BtDoMove>(18),
        subtype<TheGame::BtGrab>(19), subtype<TheGame::BtCheckForOtherCharactersDistance>(20),
        subtype<TheGame::BtAvoidTargetDiagonally>(21), subtype<TheGame::BtWaitFor>(22),
        subtype<TheGame::BtMoveInsideCamera>(23), subtype<TheGame::BtCheckTargetDecorator>(24),
        subtype<TheGame::BtCheckPhase>(25), subtype<TheGame::BtGoPickupWeapon>(26), subtype<TheGame::BtJumpTo>(27),
        subtype<TheGame::BtFunctionDecorator>(28), subtype<TheGame::BtCooldownDecorator>(29),
        subtype<TheGame::BtFollowAlliesUntil>(57), subtype<TheGame::BtGetMount>(58),
        subtype<TheGame::BtHasMount>(59), subtype<TheGame::BtDoInput>(60), subtype<TheGame::BtGetPickup>(61),
        subtype<TheGame::BtFlee>(62), subtype<TheGame::BtCheckStateDecorator>(64),
        subtype<TheGame::BtFollowTag>(65), subtype<TheGame::BtSearchTag>(66), subtype<TheGame::BtDetectAttack>(67),
        subtype<TheGame::BtSearchTargetDecorator>(68), subtype<TheGame::BtFollowerReady>(69),
        subtype<TheGame::BtDoRobotAnimation>(71), subtype<TheGame::BtFormationOrbit>(72));
    static constexpr auto members = std::make_tuple(field(102, "name", &T::name), field(100, "weight", &T::weight));
};

// A kind: its full name, its copy/equality index and its own members (table order = comparison order).
#define KELVARN_BT_KIND(Kind, index, ...)                                               \
    template <>                                                                         \
    struct RecordTraits<TheGame::Kind> : RecordDefaults {                               \
        using T = TheGame::Kind;                                                        \
        using base = TheGame::BtNodeData;                                               \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Kind;      \
        static constexpr int32_t copy_index = index;                                    \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                   \
    };
#define KELVARN_BT_CHILDREN_MEMBER property(1, "ChildArray", &T::ChildArray, &T::set_ChildArray, &T::childArray_)

template <>
struct RecordTraits<TheGame::BtAttack> : RecordDefaults {
    using base = TheGame::BtNodeData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtAttack";
    static constexpr int32_t copy_index = 95;
    static constexpr std::tuple<> members{};
};

KELVARN_BT_KIND(BtAvoidAllies, 97, field(1, "additionalDetectionDistance", &T::additionalDetectionDistance),
                field(2, "targetDistance", &T::targetDistance))
KELVARN_BT_KIND(BtAvoidTargetDiagonally, 99, field(1, "minDistance", &T::minDistance),
                field(2, "safeDistanceX", &T::safeDistanceX), field(3, "getAround", &T::getAround),
                field(4, "targetFacingOffset", &T::targetFacingOffset), field(5, "speedFactor", &T::speedFactor))
KELVARN_BT_KIND(BtCheckAlliesOnTheOtherSideOfTarget, 101, KELVARN_BT_CHILDREN_MEMBER,
                field(2, "comparison", &T::comparison), field(3, "reference", &T::reference))
KELVARN_BT_KIND(BtCheckForOtherCharactersDistance, 105, field(1, "filter", &T::filter),
                field(2, "distanceX", &T::distanceX), field(3, "distanceZ", &T::distanceZ),
                field(4, "checkOnce", &T::checkOnce))
KELVARN_BT_KIND(BtDetectAttack, 107, KELVARN_BT_CHILDREN_MEMBER, field(2, "reactionTime", &T::reactionTime),
                field(3, "frameToReactBeforeHit", &T::frameToReactBeforeHit),
                field(4, "detectionScale", &T::detectionScale))
KELVARN_BT_KIND(BtDoInput, 109, field(1, "attackButton", &T::attackButton), field(2, "command", &T::command),
                field(3, "stance", &T::stance), field(4, "checkForMoveAndDetector", &T::checkForMoveAndDetector),
                field(5, "cooldown", &T::cooldown),
                field(6, "pressesBeforeCooldownStarts", &T::pressesBeforeCooldownStarts))
KELVARN_BT_KIND(BtDoMove, 111, field(1, "moveName", &T::moveName), field(2, "loop", &T::loop),
                field(3, "checkDetector", &T::checkDetector),
                field(4, "jumpIsConsideredMove", &T::jumpIsConsideredMove),
                field(9, "successWhenCancelable", &T::successWhenCancelable),
                field(5, "checkBasicAiAgressivityRules", &T::checkBasicAiAgressivityRules),
                field(6, "waitForStandWalk", &T::waitForStandWalk), field(7, "failOnMount", &T::failOnMount),
                field(8, "ignoreTargetSearch", &T::ignoreTargetSearch), field(10, "interruptAll", &T::interruptAll),
                field(11, "interruptCurrentMoveIfAble", &T::interruptCurrentMoveIfAble),
                field(12, "alwaysSucceedOnEndMove", &T::alwaysSucceedOnEndMove))
KELVARN_BT_KIND(BtDoRobotAnimation, 113, field(1, "robotAnimation", &T::robotAnimation), field(2, "loop", &T::loop))
KELVARN_BT_KIND(BtFlee, 115, field(1, "failsAboveLifePercentage", &T::failsAboveLifePercentage),
                field(2, "walkSpeedFactor", &T::walkSpeedFactor), field(3, "runIfAble", &T::runIfAble),
                field(4, "fleeNoMatterWhat", &T::fleeNoMatterWhat))
KELVARN_BT_KIND(BtFollowAlliesUntil, 117, field(1, "onlyFollowCompanionLeader", &T::onlyFollowCompanionLeader),
                field(10, "matchLeaderSpeed", &T::matchLeaderSpeed),
                field(11, "modifySpeedWithDistance", &T::modifySpeedWithDistance),
                field(9, "minimumDistanceToStartFollowing", &T::minimumDistanceToStartFollowing),
                field(2, "distanceX", &T::distanceX), field(3, "distanceZ", &T::distanceZ),
                field(5, "speedFollowModifier", &T::speedFollowModifier),
                field(6, "forcedFollowTimer", &T::forcedFollowTimer),
                field(7, "succeedOnTimerEnd", &T::succeedOnTimerEnd),
                field(8, "dontForceLookAtPlayer", &T::dontForceLookAtPlayer))
KELVARN_BT_KIND(BtFollowerReady, 119, field(1, "timeOut", &T::timeOut),
                field(7, "readyOnlyInStandWalk", &T::readyOnlyInStandWalk),
                field(3, "delayWhenReady", &T::delayWhenReady),
                field(6, "moveNameWhileWaiting", &T::moveNameWhileWaiting), field(8, "followerRef", &T::followerRef),
                field(2, "setFollowersToPhase", &T::setFollowersToPhase),
                field(5, "forceFollowerToStopCurrentMove", &T::forceFollowerToStopCurrentMove),
                field(9, "forceSuccesOnTimeout", &T::forceSuccesOnTimeout),
                field(4, "delayIntervalFollower", &T::delayIntervalFollower))
KELVARN_BT_KIND(BtFollowTag, 121, field(6, "tag", &T::tag), field(1, "time", &T::time),
                field(2, "speedFactor", &T::speedFactor), field(3, "radius", &T::radius),
                field(4, "randomDestinationOffset", &T::randomDestinationOffset),
                field(7, "tolerance", &T::tolerance), field(5, "spaceBetweenFollowers", &T::spaceBetweenFollowers),
                field(8, "jumpSpeed", &T::jumpSpeed))
KELVARN_BT_KIND(BtFormationOrbit, 123, field(1, "masterAiTag", &T::masterAiTag), field(2, "radius", &T::radius),
                field(3, "height", &T::height), field(4, "addAngle", &T::addAngle),
                field(5, "orbitSpeed", &T::orbitSpeed), field(6, "dampingSpeed", &T::dampingSpeed),
                field(7, "destinationTolerance", &T::destinationTolerance))
KELVARN_BT_KIND(BtGetMount, 125, field(1, "timeForGivingUp", &T::timeForGivingUp))
KELVARN_BT_KIND(BtGetPickup, 127, field(1, "timeForGivingUp", &T::timeForGivingUp),
                field(2, "maxSearchRadius", &T::maxSearchRadius),
                field(9, "acceptablePickupTagsArray", &T::acceptablePickupTagsArray),
                field(6, "specificPickupsList", &T::specificPickupsList),
                field(4, "stopAtInventoryAmount", &T::stopAtInventoryAmount),
                field(5, "failIfTakenDamage", &T::failIfTakenDamage),
                field(7, "moveWhenPickupOnRadius", &T::moveWhenPickupOnRadius),
                field(8, "movePickupRadius", &T::movePickupRadius))
KELVARN_BT_KIND(BtGoPickupWeapon, 129, field(1, "timeForGivingUp", &T::timeForGivingUp))
KELVARN_BT_KIND(BtGrab, 131, field(1, "duration", &T::duration), field(4, "speedFactor", &T::speedFactor))
KELVARN_BT_KIND(BtHasMount, 133, KELVARN_BT_CHILDREN_MEMBER, field(2, "succeedOnTrue", &T::succeedOnTrue),
                field(3, "checkMountAvailability", &T::checkMountAvailability))
KELVARN_BT_KIND(BtJumpTo, 135, field(16, "moveAroundTarget", &T::moveAroundTarget),
                field(17, "characterFilterRef", &T::characterFilterRef), field(18, "offset", &T::offset),
                field(22, "useDirection", &T::useDirection), field(25, "useSelfDirection", &T::useSelfDirection),
                field(24, "randomPosition", &T::randomPosition), field(20, "minRadius", &T::minRadius),
                field(21, "maxRadius", &T::maxRadius), field(8, "validIndexArray", &T::validIndexArray),
                field(11, "invalidateTargetForOtherAiDuration", &T::invalidateTargetForOtherAiDuration),
                field(13, "minXDistanceFromScreenSide", &T::minXDistanceFromScreenSide),
                field(10, "useScreensCornersInsteadOfAiPositions", &T::useScreensCornersInsteadOfAiPositions),
                field(2, "minDistance", &T::minDistance), field(3, "maxDistance", &T::maxDistance),
                field(7, "alignDepthWithTarget", &T::alignDepthWithTarget),
                field(9, "forbidenZoneAroundTarget", &T::forbidenZoneAroundTarget),
                field(12, "sortingMethod", &T::sortingMethod), field(4, "invincible", &T::invincible),
                field(26, "armor", &T::armor), field(15, "unphysical", &T::unphysical),
                field(5, "feedbackRef", &T::feedbackRef), field(1, "maxHorizontalSpeed", &T::maxHorizontalSpeed),
                field(6, "walkSpeedFactor", &T::walkSpeedFactor), field(19, "moveDamping", &T::moveDamping),
                field(27, "destinationHeight", &T::destinationHeight),
                field(23, "destinationTolerance", &T::destinationTolerance),
                field(14, "lookToDirection", &T::lookToDirection), field(28, "ignoreState", &T::ignoreState))
KELVARN_BT_KIND(BtKeepDistanceFromTarget, 137, field(1, "minDistance", &T::minDistance),
                field(2, "maxDistance", &T::maxDistance), field(4, "randomY", &T::randomY),
                field(5, "minSpeedCoef", &T::minSpeedCoef), field(6, "maxSpeedCoef", &T::maxSpeedCoef),
                field(3, "tolerance", &T::tolerance))
KELVARN_BT_KIND(BtMoveAwayFromTargetLine, 139, field(1, "targetDistance", &T::targetDistance),
                field(2, "targetDistanceRand", &T::targetDistanceRand),
                field(3, "spreadWithOther", &T::spreadWithOther))
KELVARN_BT_KIND(BtMoveInsideCamera, 141, field(1, "distanceX", &T::distanceX),
                field(2, "distanceZTop", &T::distanceZTop), field(3, "distanceZBottom", &T::distanceZBottom),
                field(5, "speedFactor", &T::speedFactor), field(4, "canAttack", &T::canAttack))
KELVARN_BT_KIND(BtMoveToOtherSideOfTarget, 143, field(1, "destinationMinRadius", &T::destinationMinRadius),
                field(2, "destinationMaxRadius", &T::destinationMaxRadius),
                field(3, "spreadHalfAngle", &T::spreadHalfAngle), field(4, "speedFactor", &T::speedFactor),
                field(6, "startupSpeedFactor", &T::startupSpeedFactor), field(5, "maxDuration", &T::maxDuration))
KELVARN_BT_KIND(BtMoveTowardTarget, 145, field(1, "maxDuration", &T::maxDuration),
                field(3, "tolerance", &T::tolerance), field(4, "successAtTimerEnd", &T::successAtTimerEnd),
                field(7, "alwaysRunning", &T::alwaysRunning), field(5, "speedFactor", &T::speedFactor),
                field(6, "overrideDistanceToTarget", &T::overrideDistanceToTarget),
                field(8, "failIfNoMoveSelected", &T::failIfNoMoveSelected),
                field(9, "updateDestinationInterval", &T::updateDestinationInterval))
KELVARN_BT_KIND(BtSmallMove, 147, field(1, "speedFactor", &T::speedFactor), field(2, "duration", &T::duration),
                field(3, "maxDistanceFromTarget", &T::maxDistanceFromTarget),
                field(5, "minDistanceFromTarget", &T::minDistanceFromTarget), field(4, "direction", &T::direction),
                field(6, "canAttack", &T::canAttack), field(7, "lookAway", &T::lookAway))
KELVARN_BT_KIND(BtWait, 149, field(1, "duration", &T::duration),
                field(2, "durationAddedRandom", &T::durationAddedRandom),
                field(4, "durationAddedStat", &T::durationAddedStat), field(3, "lookAtTarget", &T::lookAtTarget),
                field(6, "cannotWaitOutsideArena", &T::cannotWaitOutsideArena),
                field(5, "forceDontMove", &T::forceDontMove))
KELVARN_BT_KIND(BtWaitFor, 151, field(1, "moveName", &T::moveName), field(4, "exitCondition", &T::exitCondition),
                field(2, "distanceX", &T::distanceX), field(3, "distanceZ", &T::distanceZ),
                field(5, "phase", &T::phase))
KELVARN_BT_KIND(BtCheckPhase, 153, KELVARN_BT_CHILDREN_MEMBER, field(2, "comparison", &T::comparison),
                field(3, "phaseId", &T::phaseId))
KELVARN_BT_KIND(BtCheckStateDecorator, 155, KELVARN_BT_CHILDREN_MEMBER, field(2, "state", &T::state),
                field(3, "waitForChildren", &T::waitForChildren),
                field(6, "checkIfVariousHitStun", &T::checkIfVariousHitStun),
                field(4, "checkIfHitOnBlock", &T::checkIfHitOnBlock),
                field(7, "checkIfHitOnShield", &T::checkIfHitOnShield),
                field(9, "checkIfInQuickRecover", &T::checkIfInQuickRecover), field(5, "moveName", &T::moveName),
                field(8, "nearWall", &T::nearWall))
KELVARN_BT_KIND(BtCheckTargetDecorator, 157, KELVARN_BT_CHILDREN_MEMBER, field(2, "type", &T::type),
                field(3, "checkContinuously", &T::checkContinuously), field(4, "refXDistance", &T::refXDistance))
KELVARN_BT_KIND(BtCooldownDecorator, 159, KELVARN_BT_CHILDREN_MEMBER,
                field(2, "cooldownDuration", &T::cooldownDuration),
                field(9, "additionalCooldownDuration", &T::additionalCooldownDuration),
                field(6, "addedRandom", &T::addedRandom), field(3, "setTimerOnSuccess", &T::setTimerOnSuccess),
                field(4, "setTimerOnFailed", &T::setTimerOnFailed),
                field(5, "initialCooldownDuration", &T::initialCooldownDuration),
                field(7, "addedInitialRandom", &T::addedInitialRandom),
                field(8, "internalUpdateCooldown", &T::internalUpdateCooldown))
KELVARN_BT_KIND(BtFunctionDecorator, 161, KELVARN_BT_CHILDREN_MEMBER, field(2, "function", &T::function),
                field(3, "checkContinuously", &T::checkContinuously), field(4, "noChild", &T::noChild))
KELVARN_BT_KIND(BtParallel, 163, KELVARN_BT_CHILDREN_MEMBER, field(2, "type", &T::type),
                field(3, "loopFailedChild", &T::loopFailedChild))
KELVARN_BT_KIND(BtParallelSelector, 165, KELVARN_BT_CHILDREN_MEMBER, field(2, "loop", &T::loop),
                field(3, "loopDuration", &T::loopDuration))
KELVARN_BT_KIND(BtRandomSelector, 167, KELVARN_BT_CHILDREN_MEMBER, field(2, "loop", &T::loop),
                field(3, "deckOfCards", &T::deckOfCards),
                field(4, "customProbabilityForTokenNode", &T::customProbabilityForTokenNode))
KELVARN_BT_KIND(BtSearchTag, 169, KELVARN_BT_CHILDREN_MEMBER, field(2, "tag", &T::tag),
                field(3, "addToFollowerList", &T::addToFollowerList), field(4, "followClosest", &T::followClosest))
KELVARN_BT_KIND(BtSearchTargetDecorator, 171, KELVARN_BT_CHILDREN_MEMBER,
                field(2, "characterToSearch", &T::characterToSearch),
                field(3, "destroyableToSearch", &T::destroyableToSearch),
                field(4, "setAsNewTarget", &T::setAsNewTarget), field(5, "refDistance", &T::refDistance))
KELVARN_BT_KIND(BtSelector, 173, KELVARN_BT_CHILDREN_MEMBER, field(2, "loop", &T::loop))
KELVARN_BT_KIND(BtSequence, 175, KELVARN_BT_CHILDREN_MEMBER, field(2, "continueOnFailure", &T::continueOnFailure),
                field(4, "retryOnFailure", &T::retryOnFailure),
                field(3, "synchronisePeriod", &T::synchronisePeriod))
KELVARN_BT_KIND(BtTokenDecorator, 177, KELVARN_BT_CHILDREN_MEMBER, field(2, "token", &T::token),
                field(3, "skipAttackCheck", &T::skipAttackCheck),
                field(4, "forceOneTokenOnly", &T::forceOneTokenOnly))

#undef KELVARN_BT_CHILDREN_MEMBER
#undef KELVARN_BT_KIND

}  // namespace StoneFinchGames::CommonLib

// Instantiated once, in bt_node_data.cpp.
#define KELVARN_BT_NODE_DATA_TYPES(X)                                                                           \
    X(BtNodeData) X(BtAttack) X(BtAvoidAllies) X(BtAvoidTargetDiagonally) X(BtCheckAlliesOnTheOtherSideOfTarget) \
    X(BtCheckForOtherCharactersDistance) X(BtDetectAttack) X(BtDoInput) X(BtDoMove) X(BtDoRobotAnimation)       \
    X(BtFlee) X(BtFollowAlliesUntil) X(BtFollowerReady) X(BtFollowTag) X(BtFormationOrbit) X(BtGetMount)        \
    X(BtGetPickup) X(BtGoPickupWeapon) X(BtGrab) X(BtHasMount) X(BtJumpTo) X(BtKeepDistanceFromTarget)          \
    X(BtMoveAwayFromTargetLine) X(BtMoveInsideCamera) X(BtMoveToOtherSideOfTarget) X(BtMoveTowardTarget)        \
    X(BtSmallMove) X(BtWait) X(BtWaitFor) X(BtCheckPhase) X(BtCheckStateDecorator) X(BtCheckTargetDecorator)    \
    X(BtCooldownDecorator) X(BtFunctionDecorator) X(BtParallel) X(BtParallelSelector) X(BtRandomSelector)       \
    X(BtSearchTag) X(BtSearchTargetDecorator) X(BtSelector) X(BtSequence) X(BtTokenDecorator)

#define KELVARN_BT_EXTERN_ENGINES(Kind) KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Kind)
KELVARN_BT_NODE_DATA_TYPES(KELVARN_BT_EXTERN_ENGINES)
#undef KELVARN_BT_EXTERN_ENGINES

#pragma once
// Runtime nodes of the behaviour trees: one instance per node of a running tree, holding that node's working
// state (timers, steps, chosen positions, the running child). An AI controller holds up to five roots; a node
// with children holds them in ChildArray, child i belonging to child i of its node asset. Instances hold no
// reference to their node assets: the asset is handed to a node each time it runs.
//
// BtNodeInstance is the record root: its message holds the subtype's part under the subtype's tag, then
// collidingFrames (field 1). The two generic bases below are not records: a subtype with children lists
// ChildArray as its own field 1, compared and copied right after collidingFrames.
#include <cstdint>

#include "ai/ai_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::Ptr;

// Node assets (ai/bt_node_data.h): the first type argument of each instance's generic base.
class BtWait;
class BtSequence;
class BtMoveTowardTarget;
class BtRandomSelector;
class BtMoveAwayFromTargetLine;
class BtParallelSelector;
class BtAttack;
class BtKeepDistanceFromTarget;
class BtSelector;
class BtParallel;
class BtAvoidAllies;
class BtMoveToOtherSideOfTarget;
class BtCheckAlliesOnTheOtherSideOfTarget;
class BtSmallMove;
class BtTokenDecorator;
class BtDoMove;
class BtGrab;
class BtCheckForOtherCharactersDistance;
class BtAvoidTargetDiagonally;
class BtWaitFor;
class BtMoveInsideCamera;
class BtCheckTargetDecorator;
class BtCheckPhase;
class BtGoPickupWeapon;
class BtJumpTo;
class BtFunctionDecorator;
class BtCooldownDecorator;
class BtFollowAlliesUntil;
class BtGetMount;
class BtHasMount;
class BtDoInput;
class BtGetPickup;
class BtFlee;
class BtCheckStateDecorator;
class BtFollowTag;
class BtSearchTag;
class BtDetectAttack;
class BtSearchTargetDecorator;
class BtFollowerReady;
class BtDoRobotAnimation;
class BtFormationOrbit;

class BtNodeInstance {
public:
    using ResultEnum = enums::BtNodeInstance::ResultEnum;

    virtual ~BtNodeInstance() = default;

    int32_t collidingFrames = 0;
};

// The generic base of every runtime node, over its node asset type and its own type. No members.
template <class TData, class TInstance>
class BtNodeInstanceBase : public BtNodeInstance {
public:
    using DataType = TData;
};

// The generic base of the composite and decorator nodes: their children, in the order of the asset's.
template <class TData, class TInstance>
class BtNodeInstanceBaseWithChildren : public BtNodeInstanceBase<TData, TInstance> {
public:
    Array<Ptr<BtNodeInstance>> ChildArray;
};

class BtWaitInstance : public BtNodeInstanceBase<BtWait, BtWaitInstance> {
public:
    int32_t timer = 0;
};

class BtSequenceInstance : public BtNodeInstanceBaseWithChildren<BtSequence, BtSequenceInstance> {
public:
    int32_t childIndex = 0;
};

class BtMoveTowardTargetInstance : public BtNodeInstanceBase<BtMoveTowardTarget, BtMoveTowardTargetInstance> {
public:
    int32_t timer = 0;
    FixVec2 currentDestination;
    FixVec2 newDestination;
    int32_t destinationTime = 0;
};

class BtRandomSelectorInstance
    : public BtNodeInstanceBaseWithChildren<BtRandomSelector, BtRandomSelectorInstance> {
public:
    int32_t childIndex = 0;
    Array<bool> deckArray;
};

class BtMoveAwayFromTargetLineInstance
    : public BtNodeInstanceBase<BtMoveAwayFromTargetLine, BtMoveAwayFromTargetLineInstance> {
public:
    Fix chosenDirection;
    Fix targetDistance;
};

class BtParallelSelectorInstance
    : public BtNodeInstanceBaseWithChildren<BtParallelSelector, BtParallelSelectorInstance> {
public:
    int32_t timer = 0;
    int32_t runningChildId = 0;
};

class BtAttackInstance : public BtNodeInstanceBase<BtAttack, BtAttackInstance> {
public:
    int32_t step = 0;
    int32_t timer = 0;
    int32_t selectedMoveId = 0;
    int32_t randomTimer = 0;
};

class BtKeepDistanceFromTargetInstance
    : public BtNodeInstanceBase<BtKeepDistanceFromTarget, BtKeepDistanceFromTargetInstance> {
public:
    FixVec2 chosenPos;
    Fix chosenSpeedCoef;
};

class BtSelectorInstance : public BtNodeInstanceBaseWithChildren<BtSelector, BtSelectorInstance> {
public:
    int32_t childId = 0;
};

class BtParallelInstance : public BtNodeInstanceBaseWithChildren<BtParallel, BtParallelInstance> {
public:
    Array<ResultEnum> childResultArray;
};

class BtAvoidAlliesInstance : public BtNodeInstanceBase<BtAvoidAllies, BtAvoidAlliesInstance> {
public:
    uint32_t targetUid = 0;
};

class BtMoveToOtherSideOfTargetInstance
    : public BtNodeInstanceBase<BtMoveToOtherSideOfTarget, BtMoveToOtherSideOfTargetInstance> {
public:
    FixVec2 targetOffset;
    bool counterClockwise = false;
    FixVec2 dampedTarget;
    FixVec2 originalTarget;
    Fix bestDistanceXToTarget;
    int32_t timer = 0;
    int32_t noProgressTimer = 0;
    int32_t step = 0;
    // Not part of the record: fixed by the constructor, never written, copied or compared.
    FixVec2 toScreen{Fix::from_raw(131072), Fix::from_raw(49152)};  // (2.0, 0.75)
    FixVec2 toField{Fix::from_raw(32768), Fix::from_raw(87381)};    // (0.5, 4/3 cut to 16.16)
};

class BtCheckAlliesOnTheOtherSideOfTargetInstance
    : public BtNodeInstanceBaseWithChildren<BtCheckAlliesOnTheOtherSideOfTarget,
                                            BtCheckAlliesOnTheOtherSideOfTargetInstance> {
public:
};

class BtSmallMoveInstance : public BtNodeInstanceBase<BtSmallMove, BtSmallMoveInstance> {
public:
    int32_t timer = 0;
    FixVec2 direction;
    int32_t collisionFrames = 0;
};

class BtTokenDecoratorInstance
    : public BtNodeInstanceBaseWithChildren<BtTokenDecorator, BtTokenDecoratorInstance> {
public:
    int32_t step = 0;
};

class BtDoMoveInstance : public BtNodeInstanceBase<BtDoMove, BtDoMoveInstance> {
public:
    int32_t step = 0;
};

class BtGrabInstance : public BtNodeInstanceBase<BtGrab, BtGrabInstance> {
public:
    int32_t step = 0;
    int32_t timer = 0;
};

class BtCheckForOtherCharactersDistanceInstance
    : public BtNodeInstanceBase<BtCheckForOtherCharactersDistance,
                                BtCheckForOtherCharactersDistanceInstance> {
public:
    bool success = false;
};

class BtAvoidTargetDiagonallyInstance
    : public BtNodeInstanceBase<BtAvoidTargetDiagonally, BtAvoidTargetDiagonallyInstance> {
public:
    FixVec2 targetPos;
    FixVec2 midTarget;
    FixVec2 startPos;
};

class BtWaitForInstance : public BtNodeInstanceBase<BtWaitFor, BtWaitForInstance> {
public:
};

class BtMoveInsideCameraInstance : public BtNodeInstanceBase<BtMoveInsideCamera, BtMoveInsideCameraInstance> {
public:
    FixVec2 destination;
    int32_t timer = 0;
};

class BtCheckTargetInstance
    : public BtNodeInstanceBaseWithChildren<BtCheckTargetDecorator, BtCheckTargetInstance> {
public:
    bool conditionValid = false;
};

class BtCheckPhaseInstance : public BtNodeInstanceBaseWithChildren<BtCheckPhase, BtCheckPhaseInstance> {
public:
};

class BtGoPickupWeaponInstance : public BtNodeInstanceBase<BtGoPickupWeapon, BtGoPickupWeaponInstance> {
public:
    int32_t timer = 0;
    int32_t step = 0;
};

class BtJumpToInstance : public BtNodeInstanceBase<BtJumpTo, BtJumpToInstance> {
public:
    int32_t step = 0;
    FixVec2 targetPosition;
    int32_t targetIndex = 0;
    int32_t timeout = 10;
};

class BtFunctionDecoratorInstance
    : public BtNodeInstanceBaseWithChildren<BtFunctionDecorator, BtFunctionDecoratorInstance> {
public:
    bool conditionValid = false;
};

class BtCooldownDecoratorInstance
    : public BtNodeInstanceBaseWithChildren<BtCooldownDecorator, BtCooldownDecoratorInstance> {
public:
    int32_t timer = 0;
    bool isUpdatingChild = false;
};

class BtFollowAlliesUntilInstance
    : public BtNodeInstanceBase<BtFollowAlliesUntil, BtFollowAlliesUntilInstance> {
public:
    int32_t timer = 0;
    bool ready = false;
    bool canMoveToTarget = false;
    bool running = false;
};

class BtGetMountInstance : public BtNodeInstanceBase<BtGetMount, BtGetMountInstance> {
public:
    int32_t timer = 0;
};

class BtHasMountInstance : public BtNodeInstanceBaseWithChildren<BtHasMount, BtHasMountInstance> {
public:
};

class BtDoInputInstance : public BtNodeInstanceBase<BtDoInput, BtDoInputInstance> {
public:
    int32_t presses = 0;
    int32_t timer = 0;
};

class BtGetPickupInstance : public BtNodeInstanceBase<BtGetPickup, BtGetPickupInstance> {
public:
    int32_t timer = 0;
    int32_t step = 0;
};

class BtFleeInstance : public BtNodeInstanceBase<BtFlee, BtFleeInstance> {
public:
    int32_t step = 0;
    FixVec2 destination;
    int32_t antiLagTimer = 0;
    int32_t stayInPlaceTimer = 0;
};

class BtCheckStateDecoratorInstance
    : public BtNodeInstanceBaseWithChildren<BtCheckStateDecorator, BtCheckStateDecoratorInstance> {
public:
    int32_t step = 0;
};

class BtFollowTagInstance : public BtNodeInstanceBase<BtFollowTag, BtFollowTagInstance> {
public:
    int32_t timer = 0;
    int32_t step = 0;
    FixVec2 offsetDestination;
};

class BtSearchTagInstance : public BtNodeInstanceBaseWithChildren<BtSearchTag, BtSearchTagInstance> {
public:
    int32_t step = 0;
};

class BtDetectAttackInstance : public BtNodeInstanceBaseWithChildren<BtDetectAttack, BtDetectAttackInstance> {
public:
    int32_t timer = 0;
    int32_t step = 0;
    int32_t currentReactionTime = 0;
    int32_t currentReactionTimeBeforeHit = 0;
};

class BtSearchTargetInstance
    : public BtNodeInstanceBaseWithChildren<BtSearchTargetDecorator, BtSearchTargetInstance> {
public:
    bool conditionValid = false;
};

class BtFollowerReadyInstance : public BtNodeInstanceBase<BtFollowerReady, BtFollowerReadyInstance> {
public:
    int32_t timer = 0;
    int32_t step = 0;
};

class BtDoRobotAnimationInstance : public BtNodeInstanceBase<BtDoRobotAnimation, BtDoRobotAnimationInstance> {
public:
    int32_t step = 0;
};

class BtFormationOrbitInstance : public BtNodeInstanceBase<BtFormationOrbit, BtFormationOrbitInstance> {
public:
    int32_t timer = 0;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::BtNodeInstance> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtNodeInstance";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 104;
    // A node read at another kind's tag gives way to a new node of that kind, keeping collidingFrames.
    static constexpr bool subtype_tag_replaces = true;
    static constexpr auto members =
        std::make_tuple(field(1, "collidingFrames", &TheGame::BtNodeInstance::collidingFrames));
    // The writer tests them in this order: ascending tags.
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::BtWaitInstance>(2), subtype<TheGame::BtSequenceInstance>(3),
        subtype<TheGame::BtMoveTowardTargetInstance>(4), subtype<TheGame::BtRandomSelectorInstance>(5),
        subtype<TheGame::BtMoveAwayFromTargetLineInstance>(6),
        subtype<TheGame::BtParallelSelectorInstance>(7), subtype<TheGame::BtAttackInstance>(8),
        subtype<TheGame::BtKeepDistanceFromTargetInstance>(9), subtype<TheGame::BtSelectorInstance>(10),
        subtype<TheGame::BtParallelInstance>(11), subtype<TheGame::BtAvoidAlliesInstance>(12),
        subtype<TheGame::BtMoveToOtherSideOfTargetInstance>(13),
        subtype<TheGame::BtCheckAlliesOnTheOtherSideOfTargetInstance>(14),
        subtype<TheGame::BtSmallMoveInstance>(16), subtype<TheGame::BtTokenDecoratorInstance>(17),
        subtype<TheGame::BtDoMoveInstance>(18), subtype<TheGame::BtGrabInstance>(19),
        subtype<TheGame::BtCheckForOtherCharactersDistanceInstance>(20),
        subtype<TheGame::BtAvoidTargetDiagonallyInstance>(21), subtype<TheGame::BtWaitForInstance>(22),
        subtype<TheGame::BtMoveInsideCameraInstance>(23), subtype<TheGame::BtCheckTargetInstance>(24),
        subtype<TheGame::BtCheckPhaseInstance>(25), subtype<TheGame::BtGoPickupWeaponInstance>(26),
        subtype<TheGame::BtJumpToInstance>(27), subtype<TheGame::BtFunctionDecoratorInstance>(28),
        subtype<TheGame::BtCooldownDecoratorInstance>(29), subtype<TheGame::BtFollowAlliesUntilInstance>(57),
        subtype<TheGame::BtGetMountInstance>(58), subtype<TheGame::BtHasMountInstance>(59),
        subtype<TheGame::BtDoInputInstance>(60), subtype<TheGame::BtGetPickupInstance>(61),
        subtype<TheGame::BtFleeInstance>(62), subtype<TheGame::BtCheckStateDecoratorInstance>(63),
        subtype<TheGame::BtFollowTagInstance>(65), subtype<TheGame::BtSearchTagInstance>(66),
        subtype<TheGame::BtDetectAttackInstance>(67), subtype<TheGame::BtSearchTargetInstance>(68),
        subtype<TheGame::BtFollowerReadyInstance>(69), subtype<TheGame::BtDoRobotAnimationInstance>(71),
        subtype<TheGame::BtFormationOrbitInstance>(72));
};

// ChildArray of a node with children, as that node's own field 1.
template <class T>
constexpr auto bt_children() {
    return field<T, Array<Ptr<TheGame::BtNodeInstance>>>(1, "ChildArray", &T::ChildArray);
}

#define KELVARN_BT_INSTANCE_TABLE(Type, index, ...)                                \
    template <>                                                                    \
    struct RecordTraits<TheGame::Type> : RecordDefaults {                          \
        using base = TheGame::BtNodeInstance;                                      \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Type; \
        static constexpr int32_t copy_index = index;                               \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);              \
    };

KELVARN_BT_INSTANCE_TABLE(BtWaitInstance, 150, field(1, "timer", &TheGame::BtWaitInstance::timer))
KELVARN_BT_INSTANCE_TABLE(BtSequenceInstance, 176, bt_children<TheGame::BtSequenceInstance>(),
                          field(2, "childIndex", &TheGame::BtSequenceInstance::childIndex))
KELVARN_BT_INSTANCE_TABLE(BtMoveTowardTargetInstance, 146,
                          field(1, "timer", &TheGame::BtMoveTowardTargetInstance::timer),
                          field(2, "currentDestination",
                                &TheGame::BtMoveTowardTargetInstance::currentDestination),
                          field(3, "newDestination", &TheGame::BtMoveTowardTargetInstance::newDestination),
                          field(4, "destinationTime", &TheGame::BtMoveTowardTargetInstance::destinationTime))
KELVARN_BT_INSTANCE_TABLE(BtRandomSelectorInstance, 168, bt_children<TheGame::BtRandomSelectorInstance>(),
                          field(2, "childIndex", &TheGame::BtRandomSelectorInstance::childIndex),
                          field(3, "deckArray", &TheGame::BtRandomSelectorInstance::deckArray))
KELVARN_BT_INSTANCE_TABLE(BtMoveAwayFromTargetLineInstance, 140,
                          field(1, "chosenDirection",
                                &TheGame::BtMoveAwayFromTargetLineInstance::chosenDirection),
                          field(2, "targetDistance",
                                &TheGame::BtMoveAwayFromTargetLineInstance::targetDistance))
KELVARN_BT_INSTANCE_TABLE(BtParallelSelectorInstance, 166, bt_children<TheGame::BtParallelSelectorInstance>(),
                          field(2, "timer", &TheGame::BtParallelSelectorInstance::timer),
                          field(3, "runningChildId", &TheGame::BtParallelSelectorInstance::runningChildId))
KELVARN_BT_INSTANCE_TABLE(BtAttackInstance, 96, field(1, "step", &TheGame::BtAttackInstance::step),
                          field(2, "timer", &TheGame::BtAttackInstance::timer),
                          field(3, "selectedMoveId", &TheGame::BtAttackInstance::selectedMoveId),
                          field(4, "randomTimer", &TheGame::BtAttackInstance::randomTimer))
KELVARN_BT_INSTANCE_TABLE(BtKeepDistanceFromTargetInstance, 138,
                          field(1, "chosenPos", &TheGame::BtKeepDistanceFromTargetInstance::chosenPos),
                          field(2, "chosenSpeedCoef",
                                &TheGame::BtKeepDistanceFromTargetInstance::chosenSpeedCoef))
KELVARN_BT_INSTANCE_TABLE(BtSelectorInstance, 174, bt_children<TheGame::BtSelectorInstance>(),
                          field(2, "childId", &TheGame::BtSelectorInstance::childId))
KELVARN_BT_INSTANCE_TABLE(BtParallelInstance, 164, bt_children<TheGame::BtParallelInstance>(),
                          field(2, "childResultArray", &TheGame::BtParallelInstance::childResultArray))
KELVARN_BT_INSTANCE_TABLE(BtAvoidAlliesInstance, 98,
                          field(1, "targetUid", &TheGame::BtAvoidAlliesInstance::targetUid))
KELVARN_BT_INSTANCE_TABLE(
    BtMoveToOtherSideOfTargetInstance, 144,
    field(1, "targetOffset", &TheGame::BtMoveToOtherSideOfTargetInstance::targetOffset),
    field(2, "counterClockwise", &TheGame::BtMoveToOtherSideOfTargetInstance::counterClockwise),
    field(3, "dampedTarget", &TheGame::BtMoveToOtherSideOfTargetInstance::dampedTarget),
    field(4, "originalTarget", &TheGame::BtMoveToOtherSideOfTargetInstance::originalTarget),
    field(5, "bestDistanceXToTarget", &TheGame::BtMoveToOtherSideOfTargetInstance::bestDistanceXToTarget),
    field(6, "timer", &TheGame::BtMoveToOtherSideOfTargetInstance::timer),
    field(7, "noProgressTimer", &TheGame::BtMoveToOtherSideOfTargetInstance::noProgressTimer),
    field(8, "step", &TheGame::BtMoveToOtherSideOfTargetInstance::step))
KELVARN_BT_INSTANCE_TABLE(BtCheckAlliesOnTheOtherSideOfTargetInstance, 103,
                          bt_children<TheGame::BtCheckAlliesOnTheOtherSideOfTargetInstance>())
KELVARN_BT_INSTANCE_TABLE(BtSmallMoveInstance, 148, field(1, "timer", &TheGame::BtSmallMoveInstance::timer),
                          field(2, "direction", &TheGame::BtSmallMoveInstance::direction),
                          field(3, "collisionFrames", &TheGame::BtSmallMoveInstance::collisionFrames))
KELVARN_BT_INSTANCE_TABLE(BtTokenDecoratorInstance, 178, bt_children<TheGame::BtTokenDecoratorInstance>(),
                          field(2, "step", &TheGame::BtTokenDecoratorInstance::step))
KELVARN_BT_INSTANCE_TABLE(BtDoMoveInstance, 112, field(1, "step", &TheGame::BtDoMoveInstance::step))
KELVARN_BT_INSTANCE_TABLE(BtGrabInstance, 132, field(1, "step", &TheGame::BtGrabInstance::step),
                          field(2, "timer", &TheGame::BtGrabInstance::timer))
KELVARN_BT_INSTANCE_TABLE(BtCheckForOtherCharactersDistanceInstance, 106,
                          field(1, "success", &TheGame::BtCheckForOtherCharactersDistanceInstance::success))
KELVARN_BT_INSTANCE_TABLE(BtAvoidTargetDiagonallyInstance, 100,
                          field(1, "targetPos", &TheGame::BtAvoidTargetDiagonallyInstance::targetPos),
                          field(2, "midTarget", &TheGame::BtAvoidTargetDiagonallyInstance::midTarget),
                          field(4, "startPos", &TheGame::BtAvoidTargetDiagonallyInstance::startPos))
KELVARN_BT_INSTANCE_TABLE(BtWaitForInstance, 152)
KELVARN_BT_INSTANCE_TABLE(BtMoveInsideCameraInstance, 142,
                          field(1, "destination", &TheGame::BtMoveInsideCameraInstance::destination),
                          field(2, "timer", &TheGame::BtMoveInsideCameraInstance::timer))
KELVARN_BT_INSTANCE_TABLE(BtCheckTargetInstance, 158, bt_children<TheGame::BtCheckTargetInstance>(),
                          field(2, "conditionValid", &TheGame::BtCheckTargetInstance::conditionValid))
KELVARN_BT_INSTANCE_TABLE(BtCheckPhaseInstance, 154, bt_children<TheGame::BtCheckPhaseInstance>())
KELVARN_BT_INSTANCE_TABLE(BtGoPickupWeaponInstance, 130,
                          field(1, "timer", &TheGame::BtGoPickupWeaponInstance::timer),
                          field(2, "step", &TheGame::BtGoPickupWeaponInstance::step))
KELVARN_BT_INSTANCE_TABLE(BtJumpToInstance, 136, field(1, "step", &TheGame::BtJumpToInstance::step),
                          field(2, "targetPosition", &TheGame::BtJumpToInstance::targetPosition),
                          field(3, "targetIndex", &TheGame::BtJumpToInstance::targetIndex),
                          field(4, "timeout", &TheGame::BtJumpToInstance::timeout))
KELVARN_BT_INSTANCE_TABLE(BtFunctionDecoratorInstance, 162,
                          bt_children<TheGame::BtFunctionDecoratorInstance>(),
                          field(2, "conditionValid", &TheGame::BtFunctionDecoratorInstance::conditionValid))
KELVARN_BT_INSTANCE_TABLE(BtCooldownDecoratorInstance, 160,
                          bt_children<TheGame::BtCooldownDecoratorInstance>(),
                          field(2, "timer", &TheGame::BtCooldownDecoratorInstance::timer),
                          field(3, "isUpdatingChild", &TheGame::BtCooldownDecoratorInstance::isUpdatingChild))
KELVARN_BT_INSTANCE_TABLE(BtFollowAlliesUntilInstance, 118,
                          field(1, "timer", &TheGame::BtFollowAlliesUntilInstance::timer),
                          field(2, "ready", &TheGame::BtFollowAlliesUntilInstance::ready),
                          field(3, "canMoveToTarget", &TheGame::BtFollowAlliesUntilInstance::canMoveToTarget),
                          field(4, "running", &TheGame::BtFollowAlliesUntilInstance::running))
KELVARN_BT_INSTANCE_TABLE(BtGetMountInstance, 126, field(1, "timer", &TheGame::BtGetMountInstance::timer))
KELVARN_BT_INSTANCE_TABLE(BtHasMountInstance, 134, bt_children<TheGame::BtHasMountInstance>())
KELVARN_BT_INSTANCE_TABLE(BtDoInputInstance, 110, field(1, "presses", &TheGame::BtDoInputInstance::presses),
                          field(2, "timer", &TheGame::BtDoInputInstance::timer))
KELVARN_BT_INSTANCE_TABLE(BtGetPickupInstance, 128, field(1, "timer", &TheGame::BtGetPickupInstance::timer),
                          field(2, "step", &TheGame::BtGetPickupInstance::step))
KELVARN_BT_INSTANCE_TABLE(BtFleeInstance, 116, field(1, "step", &TheGame::BtFleeInstance::step),
                          field(2, "destination", &TheGame::BtFleeInstance::destination),
                          field(3, "antiLagTimer", &TheGame::BtFleeInstance::antiLagTimer),
                          field(4, "stayInPlaceTimer", &TheGame::BtFleeInstance::stayInPlaceTimer))
KELVARN_BT_INSTANCE_TABLE(BtCheckStateDecoratorInstance, 156,
                          bt_children<TheGame::BtCheckStateDecoratorInstance>(),
                          field(2, "step", &TheGame::BtCheckStateDecoratorInstance::step))
KELVARN_BT_INSTANCE_TABLE(BtFollowTagInstance, 122, field(1, "timer", &TheGame::BtFollowTagInstance::timer),
                          field(2, "step", &TheGame::BtFollowTagInstance::step),
                          field(3, "offsetDestination", &TheGame::BtFollowTagInstance::offsetDestination))
KELVARN_BT_INSTANCE_TABLE(BtSearchTagInstance, 170, bt_children<TheGame::BtSearchTagInstance>(),
                          field(2, "step", &TheGame::BtSearchTagInstance::step))
KELVARN_BT_INSTANCE_TABLE(BtDetectAttackInstance, 108, bt_children<TheGame::BtDetectAttackInstance>(),
                          field(2, "timer", &TheGame::BtDetectAttackInstance::timer),
                          field(3, "step", &TheGame::BtDetectAttackInstance::step),
                          field(4, "currentReactionTime",
                                &TheGame::BtDetectAttackInstance::currentReactionTime),
                          field(5, "currentReactionTimeBeforeHit",
                                &TheGame::BtDetectAttackInstance::currentReactionTimeBeforeHit))
KELVARN_BT_INSTANCE_TABLE(BtSearchTargetInstance, 172, bt_children<TheGame::BtSearchTargetInstance>(),
                          field(2, "conditionValid", &TheGame::BtSearchTargetInstance::conditionValid))
KELVARN_BT_INSTANCE_TABLE(BtFollowerReadyInstance, 120,
                          field(1, "timer", &TheGame::BtFollowerReadyInstance::timer),
                          field(2, "step", &TheGame::BtFollowerReadyInstance::step))
KELVARN_BT_INSTANCE_TABLE(BtDoRobotAnimationInstance, 114,
                          field(1, "step", &TheGame::BtDoRobotAnimationInstance::step))
KELVARN_BT_INSTANCE_TABLE(BtFormationOrbitInstance, 124,
                          field(1, "timer", &TheGame::BtFormationOrbitInstance::timer))

#undef KELVARN_BT_INSTANCE_TABLE

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtNodeInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtWaitInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtSequenceInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtMoveTowardTargetInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtRandomSelectorInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtMoveAwayFromTargetLineInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtParallelSelectorInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtAttackInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtKeepDistanceFromTargetInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtSelectorInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtParallelInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtAvoidAlliesInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtMoveToOtherSideOfTargetInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckAlliesOnTheOtherSideOfTargetInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtSmallMoveInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtTokenDecoratorInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtDoMoveInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtGrabInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckForOtherCharactersDistanceInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtAvoidTargetDiagonallyInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtWaitForInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtMoveInsideCameraInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckTargetInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckPhaseInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtGoPickupWeaponInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtJumpToInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtFunctionDecoratorInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtCooldownDecoratorInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtFollowAlliesUntilInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtGetMountInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtHasMountInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtDoInputInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtGetPickupInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtFleeInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckStateDecoratorInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtFollowTagInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtSearchTagInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtDetectAttackInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtSearchTargetInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtFollowerReadyInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtDoRobotAnimationInstance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BtFormationOrbitInstance)

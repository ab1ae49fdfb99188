// The behaviour-tree node family: registration with the type registry and the copy registries, and the
// one instantiation of its engines.
#include "ai/bt_node_data.h"

#include "copy/generated.h"
#include "script/function_data.h"

namespace {
using namespace StoneFinchGames::TheGame;
}  // namespace

KELVARN_REGISTER_TYPES(BtNodeData, BtAttack, BtAvoidAllies, BtAvoidTargetDiagonally, BtCheckAlliesOnTheOtherSideOfTarget, BtCheckForOtherCharactersDistance, BtDetectAttack, BtDoInput, BtDoMove, BtDoRobotAnimation, BtFlee, BtFollowAlliesUntil, BtFollowerReady, BtFollowTag, BtFormationOrbit, BtGetMount, BtGetPickup, BtGoPickupWeapon, BtGrab, BtHasMount, BtJumpTo, BtKeepDistanceFromTarget, BtMoveAwayFromTargetLine, BtMoveInsideCamera, BtMoveToOtherSideOfTarget, BtMoveTowardTarget, BtSmallMove, BtWait, BtWaitFor, BtCheckPhase, BtCheckStateDecorator, BtCheckTargetDecorator, BtCooldownDecorator, BtFunctionDecorator, BtParallel, BtParallelSelector, BtRandomSelector, BtSearchTag, BtSearchTargetDecorator, BtSelector, BtSequence, BtTokenDecorator)
KELVARN_BIND_COPY_TYPES(BtNodeData, BtAttack, BtAvoidAllies, BtAvoidTargetDiagonally, BtCheckAlliesOnTheOtherSideOfTarget, BtCheckForOtherCharactersDistance, BtDetectAttack, BtDoInput, BtDoMove, BtDoRobotAnimation, BtFlee, BtFollowAlliesUntil, BtFollowerReady, BtFollowTag, BtFormationOrbit, BtGetMount, BtGetPickup, BtGoPickupWeapon, BtGrab, BtHasMount, BtJumpTo, BtKeepDistanceFromTarget, BtMoveAwayFromTargetLine, BtMoveInsideCamera, BtMoveToOtherSideOfTarget, BtMoveTowardTarget, BtSmallMove, BtWait, BtWaitFor, BtCheckPhase, BtCheckStateDecorator, BtCheckTargetDecorator, BtCooldownDecorator, BtFunctionDecorator, BtParallel, BtParallelSelector, BtRandomSelector, BtSearchTag, BtSearchTargetDecorator, BtSelector, BtSequence, BtTokenDecorator)

#define KELVARN_BT_INSTANTIATE_ENGINES(Kind) KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Kind)
KELVARN_BT_NODE_DATA_TYPES(KELVARN_BT_INSTANTIATE_ENGINES)
#undef KELVARN_BT_INSTANTIATE_ENGINES

// The behaviour-tree instance family's registration and its one instantiation of the record engines.
#include "ai/bt_node_instances.h"

#include "copy/generated.h"
#include "model/record_model.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtNodeInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtWaitInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtSequenceInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtMoveTowardTargetInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtRandomSelectorInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtMoveAwayFromTargetLineInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtParallelSelectorInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtAttackInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtKeepDistanceFromTargetInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtSelectorInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtParallelInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtAvoidAlliesInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtMoveToOtherSideOfTargetInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckAlliesOnTheOtherSideOfTargetInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtSmallMoveInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtTokenDecoratorInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtDoMoveInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtGrabInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckForOtherCharactersDistanceInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtAvoidTargetDiagonallyInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtWaitForInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtMoveInsideCameraInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckTargetInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckPhaseInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtGoPickupWeaponInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtJumpToInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtFunctionDecoratorInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtCooldownDecoratorInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtFollowAlliesUntilInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtGetMountInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtHasMountInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtDoInputInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtGetPickupInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtFleeInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtCheckStateDecoratorInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtFollowTagInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtSearchTagInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtDetectAttackInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtSearchTargetInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtFollowerReadyInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtDoRobotAnimationInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BtFormationOrbitInstance)

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_TYPES(BtNodeInstance, BtWaitInstance, BtSequenceInstance, BtMoveTowardTargetInstance,
                       BtRandomSelectorInstance, BtMoveAwayFromTargetLineInstance, BtParallelSelectorInstance,
                       BtAttackInstance, BtKeepDistanceFromTargetInstance, BtSelectorInstance,
                       BtParallelInstance, BtAvoidAlliesInstance, BtMoveToOtherSideOfTargetInstance,
                       BtCheckAlliesOnTheOtherSideOfTargetInstance, BtSmallMoveInstance,
                       BtTokenDecoratorInstance, BtDoMoveInstance, BtGrabInstance,
                       BtCheckForOtherCharactersDistanceInstance, BtAvoidTargetDiagonallyInstance,
                       BtWaitForInstance, BtMoveInsideCameraInstance, BtCheckTargetInstance,
                       BtCheckPhaseInstance, BtGoPickupWeaponInstance, BtJumpToInstance,
                       BtFunctionDecoratorInstance, BtCooldownDecoratorInstance, BtFollowAlliesUntilInstance,
                       BtGetMountInstance, BtHasMountInstance, BtDoInputInstance, BtGetPickupInstance,
                       BtFleeInstance, BtCheckStateDecoratorInstance, BtFollowTagInstance,
                       BtSearchTagInstance, BtDetectAttackInstance, BtSearchTargetInstance,
                       BtFollowerReadyInstance, BtDoRobotAnimationInstance, BtFormationOrbitInstance)

KELVARN_BIND_COPY_TYPES(BtNodeInstance, BtWaitInstance, BtSequenceInstance, BtMoveTowardTargetInstance,
                        BtRandomSelectorInstance, BtMoveAwayFromTargetLineInstance,
                        BtParallelSelectorInstance, BtAttackInstance, BtKeepDistanceFromTargetInstance,
                        BtSelectorInstance, BtParallelInstance, BtAvoidAlliesInstance,
                        BtMoveToOtherSideOfTargetInstance, BtCheckAlliesOnTheOtherSideOfTargetInstance,
                        BtSmallMoveInstance, BtTokenDecoratorInstance, BtDoMoveInstance, BtGrabInstance,
                        BtCheckForOtherCharactersDistanceInstance, BtAvoidTargetDiagonallyInstance,
                        BtWaitForInstance, BtMoveInsideCameraInstance, BtCheckTargetInstance,
                        BtCheckPhaseInstance, BtGoPickupWeaponInstance, BtJumpToInstance,
                        BtFunctionDecoratorInstance, BtCooldownDecoratorInstance, BtFollowAlliesUntilInstance,
                        BtGetMountInstance, BtHasMountInstance, BtDoInputInstance, BtGetPickupInstance,
                        BtFleeInstance, BtCheckStateDecoratorInstance, BtFollowTagInstance,
                        BtSearchTagInstance, BtDetectAttackInstance, BtSearchTargetInstance,
                        BtFollowerReadyInstance, BtDoRobotAnimationInstance, BtFormationOrbitInstance)

}  // namespace StoneFinchGames::TheGame

// The level-object instance family's registration and its one instantiation of the record engines. Each body
// kind's copy and comparison walk the members of Body too, so this unit includes what Body's members need.
#include "level/level_object_instances.h"

#include "body/inventory_item.h"
#include "copy/generated.h"
#include "igm/shop_item_instance.h"
#include "model/record_model.h"
#include "script/code_buff.h"
#include "script/function_data.h"
#include "sim/loot_data.h"
#include "sim/stat_buff.h"
#include "view/animated_sprite.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ProjectileBehaviorHighjack)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ProjectileInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RandomEnchantmentNumber)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Destroyable)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ThrownPickup)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::HazardInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DamageAreaInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DamageWallInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotPartInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BallInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ActivableInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotJointInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance::JointFx)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance::JointFx::Shock)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance::JointFx::Destroy)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance::JointFx::Shake)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::RobotInstance)

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_TYPES(ProjectileBehaviorHighjack, ProjectileInstance::UidTimer_s, ProjectileInstance,
                       RandomEnchantmentNumber, LootPickupData_s, Destroyable, ThrownPickup, HazardInstance,
                       DamageAreaInstance, DamageWallInstance, RobotPartInstance, BallInstance, ActivableInstance,
                       RobotJointInstance, RobotInstance::JointFx, RobotInstance::JointFx::Shock,
                       RobotInstance::JointFx::Destroy, RobotInstance::JointFx::Shake, RobotInstance,
                       AssetRef_s<ActivableData>, AssetRef_s<BallData>, AssetRef_s<DamageWallData>)

KELVARN_BIND_COPY_TYPES(ProjectileBehaviorHighjack, ProjectileInstance, RandomEnchantmentNumber, Destroyable,
                        ThrownPickup, HazardInstance, DamageAreaInstance, DamageWallInstance, RobotPartInstance,
                        BallInstance, ActivableInstance, RobotJointInstance, RobotInstance::JointFx,
                        RobotInstance::JointFx::Shock, RobotInstance::JointFx::Destroy, RobotInstance::JointFx::Shake,
                        RobotInstance)

}  // namespace StoneFinchGames::TheGame

// The model keys of the enumerations declared in level_enums.h.
#include "level/level_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1210, TheGame::enums::LevelObject::WaveSpawner::SpawnLocationFlag>,
    EnumKey<1232, TheGame::RobotTrackingEnum>,
    EnumKey<1234, TheGame::enums::ActivableInstance::StateEnum>,
    EnumKey<1262, TheGame::ProjectileTypeEnum>,
    EnumKey<1263, TheGame::ProjectileClashBehaviorEnum>,
    EnumKey<1264, TheGame::RenderLayerEnum>,
    EnumKey<1275, TheGame::DestroyAnimationEnum>,
    EnumKey<1298, TheGame::enums::LevelObject::Group::SceneTypeEnum>,
    EnumKey<1299, TheGame::enums::LevelObject::CameraTrigger::ConditionEnum>,
    EnumKey<1300, TheGame::enums::LevelObject::SpawningEnum>,
    EnumKey<1302, TheGame::enums::LevelObject::CharacterTrigger::TypeEnum>,
    EnumKey<1326, TheGame::ActivationTypeEnum>,
    EnumKey<1332, TheGame::SurvivalBonusEnum>)

}  // namespace StoneFinchGames::TheGame

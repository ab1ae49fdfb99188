#include "sim/level_state.h"

#include "body/body.h"
#include "body/character.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "level/level_object_instances.h"
#include "level/pickup_instance.h"
#include "model/record_model.h"
#include "script/function_instances.h"
#include "script/functions_movement.h"
#include "sim/stat_buff.h"
#include "view/animated_sprite.h"

namespace StoneFinchGames::TheGame {

LevelState::LevelState()
    : survivalCountEnemiesFunction(CommonLib::make<FunctionData::count_ennemies>()),
      survivalCheckEnemyLifeFunction(CommonLib::make<FunctionData::check_enemy_life>()) {}

}  // namespace StoneFinchGames::TheGame

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::LevelState)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::LevelState)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelState)

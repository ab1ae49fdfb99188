#include "level/story_state.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "level/level_script_instances.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::StoryState, StoneFinchGames::TheGame::TriggerInstance_s,
                       StoneFinchGames::TheGame::SpawnerInstance_s, StoneFinchGames::TheGame::WaveSpawnerInstance_s,
                       StoneFinchGames::TheGame::TimelineInstance_s,
                       StoneFinchGames::TheGame::ZoneInstance_s,
                       StoneFinchGames::TheGame::FunctionDataFromLevelObject_s,
                       StoneFinchGames::TheGame::AiPositionInstance_s,
                       StoneFinchGames::TheGame::LevelObjectInstance_s)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::StoryState)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StoryState)

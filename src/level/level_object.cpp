// Registration and engines of the level-object family.
#include "level/level_object.h"

#include "ai/bt_node_data.h"
#include "body/inventory_item.h"
#include "copy/generated.h"
#include "level/level_object_data.h"
#include "level/pickup_data.h"
#include "model/record_model.h"
#include "script/function_data.h"
#include "sim/loot_data.h"

using StoneFinchGames::TheGame::LevelObject;
using StoneFinchGames::TheGame::LevelObjectRef_s;
using Timeline = StoneFinchGames::TheGame::LevelObject::Timeline;

KELVARN_REGISTER_TYPES(LevelObject, LevelObject::CameraTrigger, LevelObject::CharacterSpawner,
                       LevelObject::PlayerStartGrid, LevelObject::GameplayArena, LevelObject::CharacterTrigger,
                       LevelObject::Timeline, LevelObject::PickupSpawner, LevelObject::DestroyableSpawner,
                       LevelObject::Group, LevelObject::HazardSpawner, LevelObject::BallSpawner,
                       LevelObject::AiPosition, LevelObject::DamageWallSpawner, LevelObject::ActivableSpawner,
                       LevelObject::StoryTrigger, LevelObject::WaveSpawner, Timeline::Keyframe, Timeline::Track,
                       Timeline::SurvivalEvent)
KELVARN_REGISTER_TYPES(LevelObjectRef_s<LevelObject>, LevelObjectRef_s<LevelObject::CharacterSpawner>,
                       LevelObjectRef_s<LevelObject::ActivableSpawner>,
                       LevelObjectRef_s<LevelObject::DestroyableSpawner>, LevelObjectRef_s<LevelObject::HazardSpawner>,
                       LevelObjectRef_s<LevelObject::BallSpawner>, LevelObjectRef_s<LevelObject::PickupSpawner>,
                       LevelObjectRef_s<LevelObject::CameraTrigger>, LevelObjectRef_s<LevelObject::CharacterTrigger>,
                       LevelObjectRef_s<LevelObject::Timeline>, LevelObjectRef_s<LevelObject::WaveSpawner>,
                       LevelObjectRef_s<LevelObject::PlayerStartGrid>, LevelObjectRef_s<LevelObject::AiPosition>)
KELVARN_BIND_COPY_TYPES(LevelObject, LevelObject::CameraTrigger, LevelObject::CharacterSpawner,
                        LevelObject::PlayerStartGrid, LevelObject::GameplayArena, LevelObject::CharacterTrigger,
                        LevelObject::Timeline, LevelObject::PickupSpawner, LevelObject::DestroyableSpawner,
                        LevelObject::Group, LevelObject::HazardSpawner, LevelObject::BallSpawner,
                        LevelObject::AiPosition, LevelObject::DamageWallSpawner, LevelObject::ActivableSpawner,
                        LevelObject::StoryTrigger, LevelObject::WaveSpawner, Timeline::Keyframe, Timeline::Track,
                        Timeline::SurvivalEvent)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CameraTrigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CharacterSpawner)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::PlayerStartGrid)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::GameplayArena)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CharacterTrigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline::Keyframe)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline::Track)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline::SurvivalEvent)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::PickupSpawner)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::DestroyableSpawner)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Group)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::HazardSpawner)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::BallSpawner)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::AiPosition)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::DamageWallSpawner)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::ActivableSpawner)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::StoryTrigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::WaveSpawner)

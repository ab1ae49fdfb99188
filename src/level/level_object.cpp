// Registration and engines of the level-object family.
#include "level/level_object.h"

#include "copy/generated.h"
#include "model/record_model.h"

using StoneFinchGames::TheGame::LevelObject;

KELVARN_REGISTER_TYPES(LevelObject, LevelObject::CameraTrigger, LevelObject::CharacterSpawner,
                       LevelObject::PlayerStartGrid, LevelObject::GameplayArena, LevelObject::CharacterTrigger,
                       LevelObject::Timeline, LevelObject::PickupSpawner, LevelObject::DestroyableSpawner,
                       LevelObject::Group, LevelObject::HazardSpawner, LevelObject::BallSpawner,
                       LevelObject::AiPosition, LevelObject::DamageWallSpawner, LevelObject::ActivableSpawner,
                       LevelObject::StoryTrigger, LevelObject::WaveSpawner)
KELVARN_BIND_COPY_TYPES(LevelObject, LevelObject::CameraTrigger, LevelObject::CharacterSpawner,
                        LevelObject::PlayerStartGrid, LevelObject::GameplayArena, LevelObject::CharacterTrigger,
                        LevelObject::Timeline, LevelObject::PickupSpawner, LevelObject::DestroyableSpawner,
                        LevelObject::Group, LevelObject::HazardSpawner, LevelObject::BallSpawner,
                        LevelObject::AiPosition, LevelObject::DamageWallSpawner, LevelObject::ActivableSpawner,
                        LevelObject::StoryTrigger, LevelObject::WaveSpawner)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CameraTrigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CharacterSpawner)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::PlayerStartGrid)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::GameplayArena)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::CharacterTrigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LevelObject::Timeline)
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

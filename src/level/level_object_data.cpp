#include "level/level_object_data.h"

#include "copy/generated.h"
#include "level/child_body_data.h"

using namespace StoneFinchGames::TheGame;

KELVARN_REGISTER_TYPES(ActivableData, BallData, DamageAreaData, DamageWallData, DestroyableData, HazardData,
                       ProjectileData, ChildBodyData)
KELVARN_BIND_COPY_TYPES(ActivableData, BallData, DamageAreaData, DamageWallData, DestroyableData, HazardData,
                        ProjectileData, ChildBodyData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ActivableData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BallData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DamageAreaData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DamageWallData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DestroyableData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::HazardData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ProjectileData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ChildBodyData)

// Level-object assets other than projectiles: registration and the one instantiation of their engines.
#include "level/level_object_data.h"

#include "copy/generated.h"
#include "level/child_body_data.h"
#include "shell/feedback_data.h"
#include "sim/loot_data.h"
#include "sim/stat_buff.h"
#include "view/animated_sprite_data.h"

using namespace StoneFinchGames::TheGame;

KELVARN_REGISTER_TYPES(ActivableData, BallData, BallData::ForceHit_s, DamageAreaData, DamageWallData, DestroyableData,
                       HazardData, HazardData::AnimationData_s, ChildBodyData)
KELVARN_BIND_COPY_TYPES(ActivableData, BallData, BallData::ForceHit_s, DamageAreaData, DamageWallData,
                        DestroyableData, HazardData, ChildBodyData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ActivableData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BallData::ForceHit_s)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BallData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DamageAreaData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DamageWallData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DestroyableData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::HazardData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ChildBodyData)

// The engines of the character asset, its events and its depth-avoidance settings, instantiated once.
#include "body/character_data.h"

#include "ai/bt_node_data.h"
#include "copy/generated.h"
#include "level/level_object_data.h"
#include "shell/feedback_data.h"
#include "sim/loot_data.h"

using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::AssetRef_s;
using StoneFinchGames::CommonLib::AssetRefOrInline_s;
using StoneFinchGames::CommonLib::DataEnum_s;
using StoneFinchGames::CommonLib::DicoList;
using StoneFinchGames::CommonLib::Fix;
using StoneFinchGames::CommonLib::KeyValue_s;

KELVARN_REGISTER_TYPES(CharacterData::AiAvoidTargetFromDepth, CharacterData::ShieldProperties_s,
                       CharacterData::Stance_s, CharacterData::EmoteProperties_s, AggroTrigger_s, CharacterData,
                       KeyValue_s<DataEnum_s, Fix>, DicoList<DataEnum_s, Fix>, AssetRefOrInline_s<BtNodeData>,
                       AssetRef_s<BtNodeData>, AssetRef_s<DestroyableData>, AssetRef_s<ProjectileData>,
                       AssetRef_s<DamageAreaData>, AssetRef_s<ActivableData>, AssetRef_s<BallData>,
                       AssetRef_s<DamageWallData>)
KELVARN_BIND_COPY_TYPES(CharacterData, CharacterData::AiAvoidTargetFromDepth)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData::AiAvoidTargetFromDepth)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterData)

// Registration and record engines of the spawning script functions.
#include "script/functions_spawning.h"

#include "copy/generated.h"
#include "model/record_model.h"
#include "sim/loot_data.h"

using StoneFinchGames::TheGame::FunctionData;

KELVARN_REGISTER_TYPES(FunctionData::spawn_hazard,
                       FunctionData::spawn_ball,
                       FunctionData::spawn_damage,
                       FunctionData::spawn_robot,
                       FunctionData::spawn_training_character,
                       FunctionData::spawn_character,
                       FunctionData::spawn_reinforcements,
                       FunctionData::spawn_pickup,
                       FunctionData::spawn_destroyable,
                       FunctionData::despawn_destroyable,
                       FunctionData::remove_weapons,
                       FunctionData::set_music,
                       FunctionData::play_anim_on_decor_object,
                       FunctionData::play_sound_on_decor_object,
                       FunctionData::select_bodyData_child)
KELVARN_BIND_COPY_TYPES(FunctionData::spawn_hazard,
                        FunctionData::spawn_ball,
                        FunctionData::spawn_damage,
                        FunctionData::spawn_robot,
                        FunctionData::spawn_training_character,
                        FunctionData::spawn_character,
                        FunctionData::spawn_reinforcements,
                        FunctionData::spawn_pickup,
                        FunctionData::spawn_destroyable,
                        FunctionData::despawn_destroyable,
                        FunctionData::remove_weapons,
                        FunctionData::set_music,
                        FunctionData::play_anim_on_decor_object,
                        FunctionData::play_sound_on_decor_object,
                        FunctionData::select_bodyData_child)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_hazard)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_ball)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_damage)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_robot)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_training_character)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_character)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_reinforcements)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_pickup)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_destroyable)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::despawn_destroyable)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::remove_weapons)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_music)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::play_anim_on_decor_object)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::play_sound_on_decor_object)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_bodyData_child)

// The records of the rituals script functions: registration and the one instantiation of their engines.
#include "script/functions_rituals.h"

#include "copy/generated.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::odric_add_ritual)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_random_with_luck)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_select_follower)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_drop_inventory)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_call_stat_burst)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_spawn_warrior_sword_companion)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_mimic_creator)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_respawn)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_invisibility)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_command_blocker)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_is_back_to_wall)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_delay_spawn)

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::FunctionData::odric_add_ritual,
                       StoneFinchGames::TheGame::FunctionData::chr_random_with_luck,
                       StoneFinchGames::TheGame::FunctionData::chr_select_follower,
                       StoneFinchGames::TheGame::FunctionData::chr_drop_inventory,
                       StoneFinchGames::TheGame::FunctionData::chr_call_stat_burst,
                       StoneFinchGames::TheGame::FunctionData::chr_spawn_warrior_sword_companion,
                       StoneFinchGames::TheGame::FunctionData::chr_mimic_creator,
                       StoneFinchGames::TheGame::FunctionData::chr_respawn,
                       StoneFinchGames::TheGame::FunctionData::chr_set_invisibility,
                       StoneFinchGames::TheGame::FunctionData::chr_set_command_blocker,
                       StoneFinchGames::TheGame::FunctionData::chr_check_is_back_to_wall,
                       StoneFinchGames::TheGame::FunctionData::chr_delay_spawn)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::FunctionData::odric_add_ritual,
                        StoneFinchGames::TheGame::FunctionData::chr_random_with_luck,
                        StoneFinchGames::TheGame::FunctionData::chr_select_follower,
                        StoneFinchGames::TheGame::FunctionData::chr_drop_inventory,
                        StoneFinchGames::TheGame::FunctionData::chr_call_stat_burst,
                        StoneFinchGames::TheGame::FunctionData::chr_spawn_warrior_sword_companion,
                        StoneFinchGames::TheGame::FunctionData::chr_mimic_creator,
                        StoneFinchGames::TheGame::FunctionData::chr_respawn,
                        StoneFinchGames::TheGame::FunctionData::chr_set_invisibility,
                        StoneFinchGames::TheGame::FunctionData::chr_set_command_blocker,
                        StoneFinchGames::TheGame::FunctionData::chr_check_is_back_to_wall,
                        StoneFinchGames::TheGame::FunctionData::chr_delay_spawn)

// The records of the effects script functions: registration and the one instantiation of their engines.
#include "script/functions_effects.h"

#include "copy/generated.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::play_feedback)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::stop_chr_feedback)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::stop_feedback)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_particle)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::post_audio_event)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_audio_mute)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_game_mode)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::in_game_menu_add)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::cheat_jump_to_scene)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_add_buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_check_buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_change_teamId)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::speed_to_rotation)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::activate_madness_mode)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::projectile_behavior)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::save_confirmed_state_to_savegame)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::kelvarn_change_main_character)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::show_fidelity_card)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::playfab_event)

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::FunctionData::play_feedback,
                       StoneFinchGames::TheGame::FunctionData::stop_chr_feedback,
                       StoneFinchGames::TheGame::FunctionData::stop_feedback,
                       StoneFinchGames::TheGame::FunctionData::spawn_particle,
                       StoneFinchGames::TheGame::FunctionData::post_audio_event,
                       StoneFinchGames::TheGame::FunctionData::body_audio_mute,
                       StoneFinchGames::TheGame::FunctionData::check_game_mode,
                       StoneFinchGames::TheGame::FunctionData::in_game_menu_add,
                       StoneFinchGames::TheGame::FunctionData::cheat_jump_to_scene,
                       StoneFinchGames::TheGame::FunctionData::body_add_buff,
                       StoneFinchGames::TheGame::FunctionData::body_check_buff,
                       StoneFinchGames::TheGame::FunctionData::body_change_teamId,
                       StoneFinchGames::TheGame::FunctionData::speed_to_rotation,
                       StoneFinchGames::TheGame::FunctionData::activate_madness_mode,
                       StoneFinchGames::TheGame::FunctionData::projectile_behavior,
                       StoneFinchGames::TheGame::FunctionData::save_confirmed_state_to_savegame,
                       StoneFinchGames::TheGame::FunctionData::kelvarn_change_main_character,
                       StoneFinchGames::TheGame::FunctionData::show_fidelity_card,
                       StoneFinchGames::TheGame::FunctionData::playfab_event)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::FunctionData::play_feedback,
                        StoneFinchGames::TheGame::FunctionData::stop_chr_feedback,
                        StoneFinchGames::TheGame::FunctionData::stop_feedback,
                        StoneFinchGames::TheGame::FunctionData::spawn_particle,
                        StoneFinchGames::TheGame::FunctionData::post_audio_event,
                        StoneFinchGames::TheGame::FunctionData::body_audio_mute,
                        StoneFinchGames::TheGame::FunctionData::check_game_mode,
                        StoneFinchGames::TheGame::FunctionData::in_game_menu_add,
                        StoneFinchGames::TheGame::FunctionData::cheat_jump_to_scene,
                        StoneFinchGames::TheGame::FunctionData::body_add_buff,
                        StoneFinchGames::TheGame::FunctionData::body_check_buff,
                        StoneFinchGames::TheGame::FunctionData::body_change_teamId,
                        StoneFinchGames::TheGame::FunctionData::speed_to_rotation,
                        StoneFinchGames::TheGame::FunctionData::activate_madness_mode,
                        StoneFinchGames::TheGame::FunctionData::projectile_behavior,
                        StoneFinchGames::TheGame::FunctionData::save_confirmed_state_to_savegame,
                        StoneFinchGames::TheGame::FunctionData::kelvarn_change_main_character,
                        StoneFinchGames::TheGame::FunctionData::show_fidelity_card,
                        StoneFinchGames::TheGame::FunctionData::playfab_event)

// The records of the projectiles script functions: registration and the one instantiation of their engines.
#include "script/functions_projectiles.h"

#include "copy/generated.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_spawn_projectile)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_modify_speed)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_move_to_destination)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_modify_speed_to_stick_direction)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_move_homing)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_throw_grabbed_character)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_revive_closest_ally)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_turn)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_turn_grabbed_character)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_direction)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_check_height)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_grabbed_character)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_throw_weapon)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_freeze_everything_else)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::deactivate_freeze_effect)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_invincible_timer)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_dash_iframe)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::displacement_toward_target)

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::FunctionData::chr_spawn_projectile,
                       StoneFinchGames::TheGame::FunctionData::chr_modify_speed,
                       StoneFinchGames::TheGame::FunctionData::chr_move_to_destination,
                       StoneFinchGames::TheGame::FunctionData::chr_modify_speed_to_stick_direction,
                       StoneFinchGames::TheGame::FunctionData::chr_move_homing,
                       StoneFinchGames::TheGame::FunctionData::chr_throw_grabbed_character,
                       StoneFinchGames::TheGame::FunctionData::chr_revive_closest_ally,
                       StoneFinchGames::TheGame::FunctionData::chr_turn,
                       StoneFinchGames::TheGame::FunctionData::chr_turn_grabbed_character,
                       StoneFinchGames::TheGame::FunctionData::chr_check_direction,
                       StoneFinchGames::TheGame::FunctionData::body_check_height,
                       StoneFinchGames::TheGame::FunctionData::chr_check_grabbed_character,
                       StoneFinchGames::TheGame::FunctionData::chr_throw_weapon,
                       StoneFinchGames::TheGame::FunctionData::chr_freeze_everything_else,
                       StoneFinchGames::TheGame::FunctionData::deactivate_freeze_effect,
                       StoneFinchGames::TheGame::FunctionData::chr_set_invincible_timer,
                       StoneFinchGames::TheGame::FunctionData::chr_dash_iframe,
                       StoneFinchGames::TheGame::FunctionData::displacement_toward_target)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::FunctionData::chr_spawn_projectile,
                        StoneFinchGames::TheGame::FunctionData::chr_modify_speed,
                        StoneFinchGames::TheGame::FunctionData::chr_move_to_destination,
                        StoneFinchGames::TheGame::FunctionData::chr_modify_speed_to_stick_direction,
                        StoneFinchGames::TheGame::FunctionData::chr_move_homing,
                        StoneFinchGames::TheGame::FunctionData::chr_throw_grabbed_character,
                        StoneFinchGames::TheGame::FunctionData::chr_revive_closest_ally,
                        StoneFinchGames::TheGame::FunctionData::chr_turn,
                        StoneFinchGames::TheGame::FunctionData::chr_turn_grabbed_character,
                        StoneFinchGames::TheGame::FunctionData::chr_check_direction,
                        StoneFinchGames::TheGame::FunctionData::body_check_height,
                        StoneFinchGames::TheGame::FunctionData::chr_check_grabbed_character,
                        StoneFinchGames::TheGame::FunctionData::chr_throw_weapon,
                        StoneFinchGames::TheGame::FunctionData::chr_freeze_everything_else,
                        StoneFinchGames::TheGame::FunctionData::deactivate_freeze_effect,
                        StoneFinchGames::TheGame::FunctionData::chr_set_invincible_timer,
                        StoneFinchGames::TheGame::FunctionData::chr_dash_iframe,
                        StoneFinchGames::TheGame::FunctionData::displacement_toward_target)

// Registration and record engines of the movement script functions.
#include "script/functions_movement.h"

#include "copy/generated.h"
#include "model/record_model.h"
#include "sim/stat_buff.h"

using StoneFinchGames::TheGame::FunctionData;

KELVARN_REGISTER_TYPES(FunctionData::count_ennemies,
                       FunctionData::check_enemy_life,
                       FunctionData::chr_players_auto_goto,
                       FunctionData::chr_ai_auto_goto,
                       FunctionData::chr_goto,
                       FunctionData::chr_players_teleport,
                       FunctionData::chr_force_move,
                       FunctionData::kill_all_enemies,
                       FunctionData::destroy_all_projectiles,
                       FunctionData::set_simulation_speed_factor,
                       FunctionData::set_gravity,
                       FunctionData::set_boss_mode,
                       FunctionData::wait_boss_end,
                       FunctionData::set_boss_end_1,
                       FunctionData::set_boss_end_2,
                       FunctionData::set_boss_end_3,
                       FunctionData::check_Character_in_trigger,
                       FunctionData::set_display_train_warning,
                       FunctionData::spawn_level,
                       FunctionData::set_camera_scrolling_direction,
                       FunctionData::count_pickups,
                       FunctionData::on_hole_spawned,
                       FunctionData::set_constant_force,
                       FunctionData::set_achievement,
                       FunctionData::set_all_enemy_buff,
                       FunctionData::set_character_trigger_active,
                       FunctionData::reset_destroyables,
                       FunctionData::display_go,
                       FunctionData::set_robot_parts_feedback,
                       FunctionData::set_robot_active,
                       FunctionData::force_robot_animation)
KELVARN_BIND_COPY_TYPES(FunctionData::count_ennemies,
                        FunctionData::check_enemy_life,
                        FunctionData::chr_players_auto_goto,
                        FunctionData::chr_ai_auto_goto,
                        FunctionData::chr_goto,
                        FunctionData::chr_players_teleport,
                        FunctionData::chr_force_move,
                        FunctionData::kill_all_enemies,
                        FunctionData::destroy_all_projectiles,
                        FunctionData::set_simulation_speed_factor,
                        FunctionData::set_gravity,
                        FunctionData::set_boss_mode,
                        FunctionData::wait_boss_end,
                        FunctionData::set_boss_end_1,
                        FunctionData::set_boss_end_2,
                        FunctionData::set_boss_end_3,
                        FunctionData::check_Character_in_trigger,
                        FunctionData::set_display_train_warning,
                        FunctionData::spawn_level,
                        FunctionData::set_camera_scrolling_direction,
                        FunctionData::count_pickups,
                        FunctionData::on_hole_spawned,
                        FunctionData::set_constant_force,
                        FunctionData::set_achievement,
                        FunctionData::set_all_enemy_buff,
                        FunctionData::set_character_trigger_active,
                        FunctionData::reset_destroyables,
                        FunctionData::display_go,
                        FunctionData::set_robot_parts_feedback,
                        FunctionData::set_robot_active,
                        FunctionData::force_robot_animation)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::count_ennemies)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_enemy_life)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_players_auto_goto)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_ai_auto_goto)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_goto)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_players_teleport)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_force_move)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::kill_all_enemies)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::destroy_all_projectiles)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_simulation_speed_factor)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_gravity)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_boss_mode)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_boss_end)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_boss_end_1)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_boss_end_2)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_boss_end_3)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_Character_in_trigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_display_train_warning)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_level)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_camera_scrolling_direction)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::count_pickups)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::on_hole_spawned)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_constant_force)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_achievement)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_all_enemy_buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_character_trigger_active)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::reset_destroyables)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::display_go)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_robot_parts_feedback)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_robot_active)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::force_robot_animation)

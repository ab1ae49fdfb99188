// Registration and record engines of the level flow script functions.
#include "script/functions_level_flow.h"

#include "copy/generated.h"
#include "model/record_model.h"

using StoneFinchGames::TheGame::FunctionData;

KELVARN_REGISTER_TYPES(FunctionData::check_body_alive,
                       FunctionData::hazard_play_hit,
                       FunctionData::set_decor_zone_active,
                       FunctionData::set_decor_state_step,
                       FunctionData::next_scene,
                       FunctionData::next_level,
                       FunctionData::next_node_level,
                       FunctionData::check_camera_trigger,
                       FunctionData::check_character_trigger,
                       FunctionData::timeline_is_active,
                       FunctionData::timeline_set_active,
                       FunctionData::timeline_set_time,
                       FunctionData::timeline_is_finished,
                       FunctionData::wait_for_timeline_time,
                       FunctionData::wave_spawner_set_active,
                       FunctionData::wave_spawner_is_finished,
                       FunctionData::wait_for_zone,
                       FunctionData::check_destroyables_destroyed,
                       FunctionData::set_camera,
                       FunctionData::set_cinematic_mode,
                       FunctionData::launch_cutscene,
                       FunctionData::launch_video)
KELVARN_BIND_COPY_TYPES(FunctionData::check_body_alive,
                        FunctionData::hazard_play_hit,
                        FunctionData::set_decor_zone_active,
                        FunctionData::set_decor_state_step,
                        FunctionData::next_scene,
                        FunctionData::next_level,
                        FunctionData::next_node_level,
                        FunctionData::check_camera_trigger,
                        FunctionData::check_character_trigger,
                        FunctionData::timeline_is_active,
                        FunctionData::timeline_set_active,
                        FunctionData::timeline_set_time,
                        FunctionData::timeline_is_finished,
                        FunctionData::wait_for_timeline_time,
                        FunctionData::wave_spawner_set_active,
                        FunctionData::wave_spawner_is_finished,
                        FunctionData::wait_for_zone,
                        FunctionData::check_destroyables_destroyed,
                        FunctionData::set_camera,
                        FunctionData::set_cinematic_mode,
                        FunctionData::launch_cutscene,
                        FunctionData::launch_video)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_body_alive)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::hazard_play_hit)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_decor_zone_active)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_decor_state_step)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::next_scene)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::next_level)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::next_node_level)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_camera_trigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_character_trigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::timeline_is_active)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::timeline_set_active)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::timeline_set_time)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::timeline_is_finished)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_for_timeline_time)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wave_spawner_set_active)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wave_spawner_is_finished)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_for_zone)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_destroyables_destroyed)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_camera)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_cinematic_mode)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::launch_cutscene)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::launch_video)

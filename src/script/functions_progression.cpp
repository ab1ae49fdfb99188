// Registration and record engines of the progression script functions.
#include "script/functions_progression.h"

#include "copy/generated.h"
#include "level/decor_condition.h"
#include "model/record_model.h"

using StoneFinchGames::TheGame::FunctionData;

KELVARN_REGISTER_TYPES(FunctionData::check_key,
                       FunctionData::robotPart_tracking,
                       FunctionData::force_onboarding_tutorial_mode,
                       FunctionData::set_emergency_teleport,
                       FunctionData::wait_objective,
                       FunctionData::wait_objective::Objective,
                       FunctionData::set_training_options,
                       FunctionData::set_training_cleared,
                       FunctionData::set_decor_tag,
                       FunctionData::check_decor_condition,
                       FunctionData::all_characters_spawned_and_killed,
                       FunctionData::story_continue,
                       FunctionData::story_jump,
                       FunctionData::wait_story,
                       FunctionData::check_runTime,
                       FunctionData::unlock_key,
                       FunctionData::reduce_key_meta_currency,
                       FunctionData::set_key,
                       FunctionData::set_key_random_bag,
                       FunctionData::check_quest,
                       FunctionData::advance_quest,
                       FunctionData::quest_backtrack,
                       FunctionData::quest_event_trigger,
                       FunctionData::advance_mission,
                       FunctionData::unlock_missions,
                       FunctionData::set_goldrush)
KELVARN_BIND_COPY_TYPES(FunctionData::check_key,
                        FunctionData::robotPart_tracking,
                        FunctionData::force_onboarding_tutorial_mode,
                        FunctionData::set_emergency_teleport,
                        FunctionData::wait_objective,
                        FunctionData::wait_objective::Objective,
                        FunctionData::set_training_options,
                        FunctionData::set_training_cleared,
                        FunctionData::set_decor_tag,
                        FunctionData::check_decor_condition,
                        FunctionData::all_characters_spawned_and_killed,
                        FunctionData::story_continue,
                        FunctionData::story_jump,
                        FunctionData::wait_story,
                        FunctionData::check_runTime,
                        FunctionData::unlock_key,
                        FunctionData::reduce_key_meta_currency,
                        FunctionData::set_key,
                        FunctionData::set_key_random_bag,
                        FunctionData::check_quest,
                        FunctionData::advance_quest,
                        FunctionData::quest_backtrack,
                        FunctionData::quest_event_trigger,
                        FunctionData::advance_mission,
                        FunctionData::unlock_missions,
                        FunctionData::set_goldrush)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_key)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::robotPart_tracking)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::force_onboarding_tutorial_mode)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_emergency_teleport)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_objective)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_objective::Objective)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_training_options)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_training_cleared)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_decor_tag)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_decor_condition)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::all_characters_spawned_and_killed)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::story_continue)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::story_jump)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_story)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_runTime)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::unlock_key)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::reduce_key_meta_currency)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_key)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_key_random_bag)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_quest)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::advance_quest)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::quest_backtrack)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::quest_event_trigger)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::advance_mission)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::unlock_missions)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_goldrush)

// Registration and record engines of the selection script functions.
#include "script/functions_selection.h"

#include "copy/generated.h"
#include "model/record_model.h"

using StoneFinchGames::TheGame::FunctionData;

KELVARN_REGISTER_TYPES(FunctionData::select_character,
                       FunctionData::select_destroyable,
                       FunctionData::swap_body_and_source,
                       FunctionData::set_context_body_to_creator,
                       FunctionData::select_source,
                       FunctionData::set_context_source_to_last_hit_source,
                       FunctionData::check_characterData_is_played,
                       FunctionData::check_chr_is_characterData,
                       FunctionData::check_number_of_player,
                       FunctionData::select_companion,
                       FunctionData::select_bodies_in_radius)
KELVARN_BIND_COPY_TYPES(FunctionData::select_character,
                        FunctionData::select_destroyable,
                        FunctionData::swap_body_and_source,
                        FunctionData::set_context_body_to_creator,
                        FunctionData::select_source,
                        FunctionData::set_context_source_to_last_hit_source,
                        FunctionData::check_characterData_is_played,
                        FunctionData::check_chr_is_characterData,
                        FunctionData::check_number_of_player,
                        FunctionData::select_companion,
                        FunctionData::select_bodies_in_radius)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_character)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_destroyable)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::swap_body_and_source)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_context_body_to_creator)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_source)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_context_source_to_last_hit_source)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_characterData_is_played)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_chr_is_characterData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_number_of_player)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_companion)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::select_bodies_in_radius)

// The function instance family's registration and its one instantiation of the record engines.
#include "script/function_instances.h"

#include "copy/generated.h"
#include "model/record_model.h"
#include "script/function_data.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::unlock_missions::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::wait_boss_end::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::open_story_splash::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::advance_quest::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::spawn_wave::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::wait_objective::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::convert_to_hubGold::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::add_inventory_item::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::karma_increase::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(
    StoneFinchGames::TheGame::function_instances::spawn_and_wait_reward::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(
    StoneFinchGames::TheGame::function_instances::play_shared_timeline::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::check_stat_change::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::for_function::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::check_action_event::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::function_instances::wait::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(
    StoneFinchGames::TheGame::function_instances::wait_all_player_outside_menus::Instance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SpawnedFunction)

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_TYPES(
    FunctionInstance, function_instances::unlock_missions::Instance,
    function_instances::wait_boss_end::Instance, function_instances::open_story_splash::Instance,
    function_instances::advance_quest::Instance, function_instances::spawn_wave::Instance,
    function_instances::wait_objective::Instance, function_instances::convert_to_hubGold::Instance,
    function_instances::add_inventory_item::Instance, function_instances::karma_increase::Instance,
    function_instances::spawn_and_wait_reward::Instance, function_instances::play_shared_timeline::Instance,
    function_instances::check_stat_change::Instance, function_instances::for_function::Instance,
    function_instances::check_action_event::Instance, function_instances::wait::Instance,
    function_instances::wait_all_player_outside_menus::Instance, SpawnedFunction)

KELVARN_BIND_COPY_TYPES(
    FunctionInstance, function_instances::unlock_missions::Instance,
    function_instances::wait_boss_end::Instance, function_instances::open_story_splash::Instance,
    function_instances::advance_quest::Instance, function_instances::spawn_wave::Instance,
    function_instances::wait_objective::Instance, function_instances::convert_to_hubGold::Instance,
    function_instances::add_inventory_item::Instance, function_instances::karma_increase::Instance,
    function_instances::spawn_and_wait_reward::Instance, function_instances::play_shared_timeline::Instance,
    function_instances::check_stat_change::Instance, function_instances::for_function::Instance,
    function_instances::check_action_event::Instance, function_instances::wait::Instance,
    function_instances::wait_all_player_outside_menus::Instance, SpawnedFunction)

}  // namespace StoneFinchGames::TheGame

// Registration and record engines of the interactions script functions.
#include "script/functions_interactions.h"

#include "copy/generated.h"
#include "model/record_model.h"
#include "sim/loot_data.h"
#include "sim/shop_item_data.h"

using StoneFinchGames::TheGame::FunctionData;

KELVARN_REGISTER_TYPES(FunctionData::spawn_activable,
                       FunctionData::chr_set_interact_blurb,
                       FunctionData::execute_default_interaction,
                       FunctionData::wait_all_player_outside_menus,
                       FunctionData::clear_all_run_keys,
                       FunctionData::clear_all_inventory,
                       FunctionData::convert_to_hubGold,
                       FunctionData::present_level,
                       FunctionData::open_story_splash,
                       FunctionData::open_character_select_screen,
                       FunctionData::open_P2_join_menu_screen,
                       FunctionData::open_create_lobby_screen,
                       FunctionData::open_online_screen,
                       FunctionData::open_merchant_screen,
                       FunctionData::initialize_museum,
                       FunctionData::initialize_shop,
                       FunctionData::empty_saved_playerState_shops,
                       FunctionData::open_inventory_menu,
                       FunctionData::initialize_meta_shop,
                       FunctionData::open_firecamp_screen,
                       FunctionData::lit_firecamp,
                       FunctionData::open_igm_choice,
                       FunctionData::open_igm_blood_ritual,
                       FunctionData::inventory_open_shop_screen)
KELVARN_BIND_COPY_TYPES(FunctionData::spawn_activable,
                        FunctionData::chr_set_interact_blurb,
                        FunctionData::execute_default_interaction,
                        FunctionData::wait_all_player_outside_menus,
                        FunctionData::clear_all_run_keys,
                        FunctionData::clear_all_inventory,
                        FunctionData::convert_to_hubGold,
                        FunctionData::present_level,
                        FunctionData::open_story_splash,
                        FunctionData::open_character_select_screen,
                        FunctionData::open_P2_join_menu_screen,
                        FunctionData::open_create_lobby_screen,
                        FunctionData::open_online_screen,
                        FunctionData::open_merchant_screen,
                        FunctionData::initialize_museum,
                        FunctionData::initialize_shop,
                        FunctionData::empty_saved_playerState_shops,
                        FunctionData::open_inventory_menu,
                        FunctionData::initialize_meta_shop,
                        FunctionData::open_firecamp_screen,
                        FunctionData::lit_firecamp,
                        FunctionData::open_igm_choice,
                        FunctionData::open_igm_blood_ritual,
                        FunctionData::inventory_open_shop_screen)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_activable)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_interact_blurb)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::execute_default_interaction)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::wait_all_player_outside_menus)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::clear_all_run_keys)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::clear_all_inventory)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::convert_to_hubGold)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::present_level)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_story_splash)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_character_select_screen)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_P2_join_menu_screen)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_create_lobby_screen)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_online_screen)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_merchant_screen)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::initialize_museum)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::initialize_shop)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::empty_saved_playerState_shops)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_inventory_menu)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::initialize_meta_shop)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_firecamp_screen)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::lit_firecamp)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_igm_choice)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_igm_blood_ritual)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::inventory_open_shop_screen)

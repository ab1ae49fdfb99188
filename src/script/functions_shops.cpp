// Registration and record engines of the shops script functions.
#include "script/functions_shops.h"

#include "copy/generated.h"
#include "model/record_model.h"
#include "sim/loot_data.h"

using StoneFinchGames::TheGame::FunctionData;

KELVARN_REGISTER_TYPES(FunctionData::open_internal_shop_menu_screen,
                       FunctionData::open_internal_enchantment_menu_screen,
                       FunctionData::save_checkpoint,
                       FunctionData::count_destroyable,
                       FunctionData::set_ai_active,
                       FunctionData::spawn_legacy_upgrade,
                       FunctionData::spawn_and_wait_reward,
                       FunctionData::set_destroyable_playerId_reward,
                       FunctionData::sylvara_beast_pawn_swap,
                       FunctionData::spawn_current_reward_category,
                       FunctionData::spawn_reward_totem,
                       FunctionData::karma_increase,
                       FunctionData::spawn_cosmic_accident,
                       FunctionData::spawn_cosmic_accident::CosmicAccidentData)
KELVARN_BIND_COPY_TYPES(FunctionData::open_internal_shop_menu_screen,
                        FunctionData::open_internal_enchantment_menu_screen,
                        FunctionData::save_checkpoint,
                        FunctionData::count_destroyable,
                        FunctionData::set_ai_active,
                        FunctionData::spawn_legacy_upgrade,
                        FunctionData::spawn_and_wait_reward,
                        FunctionData::set_destroyable_playerId_reward,
                        FunctionData::sylvara_beast_pawn_swap,
                        FunctionData::spawn_current_reward_category,
                        FunctionData::spawn_reward_totem,
                        FunctionData::karma_increase,
                        FunctionData::spawn_cosmic_accident,
                        FunctionData::spawn_cosmic_accident::CosmicAccidentData)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_internal_shop_menu_screen)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_internal_enchantment_menu_screen)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::save_checkpoint)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::count_destroyable)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_ai_active)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_legacy_upgrade)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_and_wait_reward)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_destroyable_playerId_reward)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::sylvara_beast_pawn_swap)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_current_reward_category)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_reward_totem)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::karma_increase)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_cosmic_accident)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_cosmic_accident::CosmicAccidentData)

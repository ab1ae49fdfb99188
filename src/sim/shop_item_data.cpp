// Registration and record engines of the shop items.
#include "sim/shop_item_data.h"

#include "copy/generated.h"
#include "model/record_model.h"
#include "sim/loot_data.h"

using namespace StoneFinchGames::TheGame;

KELVARN_REGISTER_TYPES(ShopItemData, ShopLootData, ShopKeyData, ShopPickupData, ShopTagData)
KELVARN_BIND_COPY_TYPES(ShopItemData, ShopLootData, ShopKeyData, ShopPickupData, ShopTagData)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ShopItemData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ShopLootData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ShopKeyData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ShopPickupData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ShopTagData)

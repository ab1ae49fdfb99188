#include "igm/shop_item_instance.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "script/function_data.h"
#include "sim/adventure_key.h"
#include "sim/loot_data.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::ShopItemInstance, StoneFinchGames::TheGame::ExchangePickup_s)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::ShopItemInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ShopItemInstance)

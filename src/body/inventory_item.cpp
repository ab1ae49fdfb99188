#include "body/inventory_item.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::InventoryItem)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::InventoryItem)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::InventoryItem)

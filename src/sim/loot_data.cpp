// The loot family: registration and the one instantiation of its engines.
#include "sim/loot_data.h"

#include "copy/generated.h"
#include "script/function_data.h"

namespace {
using namespace StoneFinchGames::TheGame;
}  // namespace

KELVARN_REGISTER_TYPES(LootData, LootItem, LootItemGold, LootItemPickup, LootItemOwnedBuff, LootItemTag,
                       LootItemCurrentRewardCategory, LootItemRewardCategory, LootItemMultiple, LootKey,
                       LootItemMoveName)
KELVARN_BIND_COPY_TYPES(LootData, LootItem, LootItemGold, LootItemPickup, LootItemOwnedBuff, LootItemTag,
                        LootItemCurrentRewardCategory, LootItemRewardCategory, LootItemMultiple, LootKey,
                        LootItemMoveName)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootItem)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemGold)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemPickup)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemOwnedBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemTag)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemCurrentRewardCategory)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemRewardCategory)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemMultiple)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootKey)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemMoveName)

#pragma once
// ShopItemInstance: one item offered by a shop at run time, with its price (a stat cost, pickups, keys),
// its uses and stock and the loot table it came from; ExchangePickup_s: one price entry, a pickup and the
// quantity of it that the price asks. Player states keep shop stock per character, bodies and the
// blood-ritual menu hold shop items.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/dico_list.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "sim/adventure_key.h"

namespace StoneFinchGames::TheGame {

class PickupData;
class FunctionData;
class LootData;

struct ExchangePickup_s {
    CommonLib::AssetRef_s<PickupData> itemDataRef;
    int32_t quantityNeeded = 0;
};

class ShopItemInstance {
public:
    CommonLib::AssetRef_s<PickupData> itemDataRef;
    int32_t itemUses = 1;
    int32_t rarityLevel = 0;
    int32_t amountLeftInStore = 1;
    CommonLib::String statCostName = CommonLib::String("Gold");
    CommonLib::List<ExchangePickup_s> pickupCostList = CommonLib::List<ExchangePickup_s>::New();
    CommonLib::Fix overridedPrice = CommonLib::Fix::from_raw(-65536);  // -1.0
    CommonLib::Fix priceMultiplier = CommonLib::Fix::from_raw(65536);  // 1.0
    CommonLib::Ptr<FunctionData> onPickupAdditionalFunction;
    CommonLib::String adventureKey;
    CommonLib::Ptr<CommonLib::DicoList<AdventureKey_s, CommonLib::Fix>> adventureKeyCost;
    CommonLib::Ptr<LootData> lootDataUsedToGetItemDataOriginally;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// {1: itemDataRef, 2: quantityNeeded}, both always written.
template <>
struct RecordTraits<TheGame::ExchangePickup_s> : RecordDefaults {
    using E = TheGame::ExchangePickup_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ExchangePickup_s";
    static constexpr auto members =
        std::make_tuple(field(1, "itemDataRef", &E::itemDataRef), field(2, "quantityNeeded", &E::quantityNeeded));
};

// Members in comparison order; the writer orders them by field number.
template <>
struct RecordTraits<TheGame::ShopItemInstance> : RecordDefaults {
    using S = TheGame::ShopItemInstance;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ShopItemInstance";
    static constexpr int32_t copy_index = 54;
    static constexpr auto members = std::make_tuple(
        field(1, "itemDataRef", &S::itemDataRef), field(2, "itemUses", &S::itemUses),
        field(12, "rarityLevel", &S::rarityLevel), field(3, "amountLeftInStore", &S::amountLeftInStore),
        field(4, "statCostName", &S::statCostName), field(5, "pickupCostList", &S::pickupCostList),
        field(6, "overridedPrice", &S::overridedPrice), field(7, "priceMultiplier", &S::priceMultiplier),
        field(9, "onPickupAdditionalFunction", &S::onPickupAdditionalFunction),
        field(10, "adventureKey", &S::adventureKey), field(11, "adventureKeyCost", &S::adventureKeyCost),
        field(13, "lootDataUsedToGetItemDataOriginally", &S::lootDataUsedToGetItemDataOriginally));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ShopItemInstance)

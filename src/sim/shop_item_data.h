#pragma once
// The shop items: what a shop offers, in four kinds (a loot item with its price settings and costs, a key,
// a pickup, a tag). A shop item travels as exactly one kind's part under the kind's tag; the base has no
// member of its own.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/dico_list.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "script/function_data.h"
#include "sim/adventure_key.h"

namespace StoneFinchGames::TheGame {

class LootData;
class PickupData;

class ShopItemData {
public:
    virtual ~ShopItemData() = default;
};

class ShopLootData : public ShopItemData {
public:
    CommonLib::Ptr<LootData> loot;
    int32_t initialAmountInStore = 1;
    CommonLib::Fix overridePrice = CommonLib::Fix::from_raw(-65536);  // -1
    CommonLib::Fix priceMultiplier = CommonLib::Fix::from_raw(65536);  // 1
    CommonLib::Ptr<CommonLib::DicoList<AdventureKey_s, CommonLib::Fix>> keyCost;
    CommonLib::Array<AdventureKey_s> keyToShowItem;
    CommonLib::DataEnum_s statName = CommonLib::DataEnum_s(CommonLib::String("Gold"));
};

class ShopKeyData : public ShopItemData {
public:
    AdventureKey_s key;
    CommonLib::Ptr<CommonLib::DicoList<AdventureKey_s, CommonLib::Fix>> keyCostDico;
    CommonLib::Ptr<FunctionData> conditionToShow;
    int32_t crystalCost = 0;
    int32_t primordialRootCost = 0;
    int32_t metaFruitCost = 0;
    CommonLib::AssetRef_s<PickupData> itemDescriptionDependency;
};

class ShopPickupData : public ShopItemData {
public:
    CommonLib::AssetRef_s<PickupData> pickup;
    CommonLib::IntVec2 crystalPriceOverride;
};

class ShopTagData : public ShopItemData {
public:
    CommonLib::DataEnum_s tag;
    bool avoidDuplicate = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::ShopItemData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ShopItemData";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 248;
    static constexpr std::tuple<> members{};
    static constexpr auto subtypes =
        std::make_tuple(subtype<TheGame::ShopLootData>(1), subtype<TheGame::ShopKeyData>(2),
                        subtype<TheGame::ShopPickupData>(3), subtype<TheGame::ShopTagData>(4));
};

// The price in pickups (field 5, ExchangePickup_s elements) joins when that value record exists.
template <>
struct RecordTraits<TheGame::ShopLootData> : RecordDefaults {
    using T = TheGame::ShopLootData;
    using base = TheGame::ShopItemData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ShopLootData";
    static constexpr int32_t copy_index = 242;
    static constexpr auto members = std::make_tuple(
        field(1, "loot", &T::loot), field(2, "initialAmountInStore", &T::initialAmountInStore),
        field(3, "overridePrice", &T::overridePrice), field(4, "priceMultiplier", &T::priceMultiplier),
        field(7, "keyCost", &T::keyCost), field(9, "keyToShowItem", &T::keyToShowItem),
        field(10, "statName", &T::statName));
};

template <>
struct RecordTraits<TheGame::ShopKeyData> : RecordDefaults {
    using T = TheGame::ShopKeyData;
    using base = TheGame::ShopItemData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ShopKeyData";
    static constexpr int32_t copy_index = 243;
    static constexpr auto members = std::make_tuple(
        field(1, "key", &T::key), field(2, "keyCostDico", &T::keyCostDico),
        field(3, "conditionToShow", &T::conditionToShow), field(4, "crystalCost", &T::crystalCost),
        field(5, "primordialRootCost", &T::primordialRootCost), field(6, "metaFruitCost", &T::metaFruitCost),
        field(7, "itemDescriptionDependency", &T::itemDescriptionDependency));
};

template <>
struct RecordTraits<TheGame::ShopPickupData> : RecordDefaults {
    using T = TheGame::ShopPickupData;
    using base = TheGame::ShopItemData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ShopPickupData";
    static constexpr int32_t copy_index = 244;
    static constexpr auto members = std::make_tuple(field(1, "pickup", &T::pickup),
                                                    field(2, "crystalPriceOverride", &T::crystalPriceOverride));
};

template <>
struct RecordTraits<TheGame::ShopTagData> : RecordDefaults {
    using T = TheGame::ShopTagData;
    using base = TheGame::ShopItemData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ShopTagData";
    static constexpr int32_t copy_index = 245;
    static constexpr auto members =
        std::make_tuple(field(1, "tag", &T::tag), field(2, "avoidDuplicate", &T::avoidDuplicate));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ShopItemData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ShopLootData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ShopKeyData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ShopPickupData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ShopTagData)

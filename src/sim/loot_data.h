#pragma once
// Loot tables: LootData (a list of loot items, a function run on pickup, a global table's name) and the
// polymorphic LootItem with its nine kinds under their tags: gold (2), a pickup (3), an owned buff (7), a
// nested list (8), items by inventory tag (15), a run key (16), the current reward category (17), items
// by move name (18) and chosen reward categories (19).
//
// LootItem is a concrete base: a plain item whose base fields came before a kind tag becomes that kind
// keeping them; a second, different kind tag in one message is refused.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix_or_stat.h"
#include "core/fix_vec.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "sim/stat_item_enums.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::DataEnum_s;
using CommonLib::FixVec2;
using CommonLib::IntVec2;
using CommonLib::Ptr;
using CommonLib::String;

class FunctionData;
class PickupData;
class LootItem;

class LootData {
public:
    virtual ~LootData() = default;
    Array<Ptr<LootItem>> itemArray;
    bool percentageMode = false;
    Ptr<FunctionData> additionalOnPickupFunction;
    DataEnum_s globalLootName;
};

class LootItem {
public:
    using LuckInfluenceEnum = enums::LootItem::LuckInfluenceEnum;

    virtual ~LootItem() = default;
    int32_t probability = 100;
    DataEnum_s probabilityBonusStat;
    LuckInfluenceEnum luckInfluenceOnProbability = LuckInfluenceEnum::none;
    int32_t initialUsesOverride = -1;
    int32_t randomAdditionalUses = 0;
    int32_t rarityLevel = 0;
    bool avoidDuplicate = false;
    Ptr<FunctionData> test;
    String soundCueDataOnSpawn;
};

class LootItemGold : public LootItem {
public:
    IntVec2 goldMinMax;
    FixVec2 pieceValueMinMax;
    bool isFlying = false;
    CommonLib::FixOrStat_s goldMultiplier;
};

class LootItemPickup : public LootItem {
public:
    AssetRef_s<PickupData> pickup;
    int32_t count = 1;
};

class LootItemOwnedBuff : public LootItem {};

class LootItemTag : public LootItem {
public:
    Array<DataEnum_s> inventoryTagArray;
};

class LootItemCurrentRewardCategory : public LootItem {};

class LootItemRewardCategory : public LootItem {
public:
    Array<DataEnum_s> rewardCategories;
};

class LootItemMultiple : public LootItem {
public:
    Array<Ptr<LootItem>> itemArray;
};

class LootKey : public LootItem {
public:
    DataEnum_s adventureKey;
    int32_t maxKeyValue = 1;
    bool checkWorldCollide = false;
};

class LootItemMoveName : public LootItem {
public:
    Array<DataEnum_s> inventoryTags;
    Array<DataEnum_s> moveNames;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::LootData> : RecordDefaults {
    using T = TheGame::LootData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LootData";
    static constexpr int32_t copy_index = 41;
    static constexpr auto members = std::make_tuple(
        field(1, "itemArray", &T::itemArray), field(4, "percentageMode", &T::percentageMode),
        field(2, "additionalOnPickupFunction", &T::additionalOnPickupFunction),
        field(3, "globalLootName", &T::globalLootName));
};

template <>
struct RecordTraits<TheGame::LootItem> : RecordDefaults {
    using T = TheGame::LootItem;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LootItem";
    static constexpr int32_t copy_index = 42;
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::LootItemGold>(2), subtype<TheGame::LootItemPickup>(3), subtype<TheGame::LootItemOwnedBuff>(7),
        subtype<TheGame::LootItemMultiple>(8), subtype<TheGame::LootItemTag>(15), subtype<TheGame::LootKey>(16),
        subtype<TheGame::LootItemCurrentRewardCategory>(17), subtype<TheGame::LootItemMoveName>(18),
        subtype<TheGame::LootItemRewardCategory>(19));
    static constexpr auto members = std::make_tuple(
        field(1, "probability", &T::probability), field(23, "probabilityBonusStat", &T::probabilityBonusStat),
        field(24, "luckInfluenceOnProbability", &T::luckInfluenceOnProbability),
        field(13, "initialUsesOverride", &T::initialUsesOverride),
        field(14, "randomAdditionalUses", &T::randomAdditionalUses), field(20, "rarityLevel", &T::rarityLevel),
        field(12, "avoidDuplicate", &T::avoidDuplicate), field(22, "test", &T::test),
        field(25, "soundCueDataOnSpawn", &T::soundCueDataOnSpawn));
};

#define KELVARN_LOOT_KIND(Kind, index, ...)                                          \
    template <>                                                                      \
    struct RecordTraits<TheGame::Kind> : RecordDefaults {                            \
        using T = TheGame::Kind;                                                     \
        using base = TheGame::LootItem;                                              \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Kind;   \
        static constexpr int32_t copy_index = index;                                 \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                \
    };
#define KELVARN_LOOT_EMPTY_KIND(Kind, index)                                         \
    template <>                                                                      \
    struct RecordTraits<TheGame::Kind> : RecordDefaults {                            \
        using base = TheGame::LootItem;                                              \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Kind;   \
        static constexpr int32_t copy_index = index;                                 \
        static constexpr std::tuple<> members{};                                     \
    };

KELVARN_LOOT_KIND(LootItemGold, 84, field(1, "goldMinMax", &T::goldMinMax),
                  field(2, "pieceValueMinMax", &T::pieceValueMinMax), field(3, "isFlying", &T::isFlying),
                  field(4, "goldMultiplier", &T::goldMultiplier))
KELVARN_LOOT_KIND(LootItemPickup, 85, field(1, "pickup", &T::pickup), field(2, "count", &T::count))
KELVARN_LOOT_EMPTY_KIND(LootItemOwnedBuff, 86)
KELVARN_LOOT_KIND(LootItemTag, 87, field(1, "inventoryTagArray", &T::inventoryTagArray))
KELVARN_LOOT_EMPTY_KIND(LootItemCurrentRewardCategory, 88)
KELVARN_LOOT_KIND(LootItemRewardCategory, 89, field(1, "rewardCategories", &T::rewardCategories))
KELVARN_LOOT_KIND(LootItemMultiple, 90, field(1, "itemArray", &T::itemArray))
KELVARN_LOOT_KIND(LootKey, 91, field(1, "adventureKey", &T::adventureKey), field(2, "maxKeyValue", &T::maxKeyValue),
                  field(3, "checkWorldCollide", &T::checkWorldCollide))
KELVARN_LOOT_KIND(LootItemMoveName, 92, field(1, "inventoryTags", &T::inventoryTags),
                  field(2, "moveNames", &T::moveNames))

#undef KELVARN_LOOT_EMPTY_KIND
#undef KELVARN_LOOT_KIND

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootItem)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemGold)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemPickup)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemOwnedBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemTag)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemCurrentRewardCategory)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemRewardCategory)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemMultiple)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootKey)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::LootItemMoveName)

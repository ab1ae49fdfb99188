#pragma once
// The entries of the progression asset: missions, meta-progression keys and currencies.
#include <cstdint>
#include <tuple>
#include <utility>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/dico_list.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "sim/adventure_key.h"

namespace StoneFinchGames::CommonLib {
class SpriteData;
}

namespace StoneFinchGames::TheGame {

using CommonLib::AssetRef_s;
using CommonLib::DataEnum_s;
using CommonLib::DicoList;
using CommonLib::Fix;
using CommonLib::Ptr;
using CommonLib::String;

class PickupData;

// One mission: its texts, the pickup and inventory tag it unlocks, the minimum value of each key for it
// to be shown, an achievement and a pickup count.
class MissionData {
public:
    virtual ~MissionData() = default;

    String Name() const { return name_; }
    void set_Name(String value) { name_ = std::move(value); }
    String name_;  // storage of Name

    String description;
    AssetRef_s<CommonLib::SpriteData> descriptionSprite;
    AssetRef_s<PickupData> unlockedPickup;
    int32_t pickupCount = 1;
    DataEnum_s unlockedTag;
    Ptr<DicoList<AdventureKey_s, Fix>> displayMinimumValueByKey = CommonLib::make<DicoList<AdventureKey_s, Fix>>();
    bool alwaysHidden = false;
    String achievement;
};

// A meta-progression key and the pickup it grants as a bonus.
class MetaProgressionKeyData {
public:
    virtual ~MetaProgressionKeyData() = default;

    String Name() const { return name_; }
    void set_Name(String value) { name_ = std::move(value); }
    String name_;  // storage of Name

    AssetRef_s<PickupData> pickupBonusRef;
};

// A currency and its sprite.
class CurrencyData {
public:
    virtual ~CurrencyData() = default;

    String Name() const { return name_; }
    void set_Name(String value) { name_ = std::move(value); }
    String name_;  // storage of Name

    AssetRef_s<CommonLib::SpriteData> spriteRef;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::MissionData> : RecordDefaults {
    using T = TheGame::MissionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MissionData";
    static constexpr int32_t copy_index = 9;
    static constexpr auto members = std::make_tuple(
        property(1, "Name", &T::Name, &T::set_Name, &T::name_), field(2, "description", &T::description),
        field(9, "descriptionSprite", &T::descriptionSprite), field(3, "unlockedPickup", &T::unlockedPickup),
        field(10, "pickupCount", &T::pickupCount), field(4, "unlockedTag", &T::unlockedTag),
        field(5, "displayMinimumValueByKey", &T::displayMinimumValueByKey), field(6, "alwaysHidden", &T::alwaysHidden),
        field(7, "achievement", &T::achievement));
};

template <>
struct RecordTraits<TheGame::MetaProgressionKeyData> : RecordDefaults {
    using T = TheGame::MetaProgressionKeyData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MetaProgressionKeyData";
    static constexpr int32_t copy_index = 10;
    static constexpr auto members = std::make_tuple(property(1, "Name", &T::Name, &T::set_Name, &T::name_),
                                                    field(2, "pickupBonusRef", &T::pickupBonusRef));
};

template <>
struct RecordTraits<TheGame::CurrencyData> : RecordDefaults {
    using T = TheGame::CurrencyData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CurrencyData";
    static constexpr int32_t copy_index = 11;
    static constexpr auto members = std::make_tuple(property(1, "Name", &T::Name, &T::set_Name, &T::name_),
                                                    field(2, "spriteRef", &T::spriteRef));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::MissionData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::MetaProgressionKeyData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CurrencyData)

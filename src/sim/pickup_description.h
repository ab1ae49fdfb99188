#pragma once
// How a pickup asset is described to the player and graded by rarity: PickupRarity_s (what changes at
// one rarity level), Lexicon_s (a title and a description) and PickupStatDescriptionData (how one stat
// value is shown).
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "sim/stat_item_enums.h"

namespace StoneFinchGames::TheGame {

class StatBuff;

struct Lexicon_s {
    CommonLib::String title;
    CommonLib::String description;
};

struct PickupRarity_s {
    CommonLib::String upgradeDescription;
    CommonLib::Array<Lexicon_s> overrideLexiconArray;
    CommonLib::Ptr<StatBuff> buff;
};

class PickupStatDescriptionData {
public:
    virtual ~PickupStatDescriptionData() = default;
    // A label for editors and lists: "| m", then " + s" per additional stat and " x s" per multiplier stat
    // (blank names left out), then " - v" for a positive subtraction or " + v" for a negative one.
    // Outside the record; setting it does nothing.
    CommonLib::String get_Name() const;
    void set_Name(const CommonLib::String&) {}
    CommonLib::Fix descriptionStatMultiplier = CommonLib::Fix::from_int(1);  // raw 65536
    CommonLib::Array<CommonLib::DataEnum_s> statAdditionalArray;
    CommonLib::Array<CommonLib::DataEnum_s> statMultiplierArray;
    CommonLib::Fix descriptionStatSubstraction;
    PickupStatDescriptionEnum statDescriptionType = PickupStatDescriptionEnum::Standard;
    ConversionToIntEnum conversionToIntType = ConversionToIntEnum::none;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::Lexicon_s> : RecordDefaults {
    using T = TheGame::Lexicon_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Lexicon_s";
    static constexpr auto members =
        std::make_tuple(field(1, "title", &T::title), field(2, "description", &T::description));
};

template <>
struct RecordTraits<TheGame::PickupRarity_s> : RecordDefaults {
    using T = TheGame::PickupRarity_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PickupRarity_s";
    static constexpr auto members = std::make_tuple(field(1, "upgradeDescription", &T::upgradeDescription),
                                                    field(3, "overrideLexiconArray", &T::overrideLexiconArray),
                                                    field(2, "buff", &T::buff));
};

template <>
struct RecordTraits<TheGame::PickupStatDescriptionData> : RecordDefaults {
    using T = TheGame::PickupStatDescriptionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PickupStatDescriptionData";
    static constexpr int32_t copy_index = 196;
    static constexpr auto members = std::make_tuple(
        field(1, "descriptionStatMultiplier", &T::descriptionStatMultiplier),
        field(2, "statAdditionalArray", &T::statAdditionalArray),
        field(3, "statMultiplierArray", &T::statMultiplierArray),
        field(4, "descriptionStatSubstraction", &T::descriptionStatSubstraction),
        field(5, "statDescriptionType", &T::statDescriptionType),
        field(6, "conversionToIntType", &T::conversionToIntType));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PickupStatDescriptionData)

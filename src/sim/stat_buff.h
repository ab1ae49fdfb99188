#pragma once
// Stat buffs: BuffStatModifier (one change of one named stat), the polymorphic StatBuff (a set of
// modifiers with a feedback) with its subtypes StatBuffMove (tag 3), StatBuffSelector (4) and
// StatBuffMultiplied (5), and TemporaryStatBuff (a stat buff with a lifetime and refresh rules).
//
// StatBuff is a concrete base: a plain buff whose base fields came before a subtype tag becomes that
// subtype keeping them; a second, different subtype tag in one message is refused.
#include <cstdint>
#include <tuple>
#include <utility>

#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix_or_stat.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "sim/stat_item_enums.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::CombinationEnum;
using CommonLib::DataEnum_s;
using CommonLib::Ptr;
using CommonLib::String;

class FeedbackData;
class PickupData;

// One modification of the stat named by statName, combined with the stat's value by combination.
class BuffStatModifier {
public:
    virtual ~BuffStatModifier() = default;
    DataEnum_s statName;
    CombinationEnum combination = CombinationEnum::none;
    CommonLib::FixOrStat_s value;
};

class StatBuff {
public:
    virtual ~StatBuff() = default;
    Array<Ptr<BuffStatModifier>> statModifierArray;
    AssetRef_s<FeedbackData> feedbackRef;
};

// A buff tied to a move command or a legacy trigger.
class StatBuffMove : public StatBuff {
public:
    DataEnum_s legacyTriggerTag;
    bool runMove = false;
    MoveCommandEnum command = static_cast<MoveCommandEnum>(0);
};

// A buff that holds further buffs.
class StatBuffSelector : public StatBuff {
public:
    Array<Ptr<StatBuff>> buffArray;
};

// A buff multiplied by a stat, an inventory-tag count or a ritual-family count, divided by divideBy.
class StatBuffMultiplied : public StatBuff {
public:
    bool ritualFamilyCount = false;
    DataEnum_s statMultiply;
    DataEnum_s inventoryTagCount;
    bool inventoryTagOnlyForRituals = true;
    int32_t divideBy = 1;
    AssetRef_s<PickupData> pickupBuff;
    Array<String> legacyArray = Array<String>::New(9);
};

// A stat buff with a lifetime (timer in frames, roomDuration in rooms; -1 for none) and refresh rules.
class TemporaryStatBuff {
public:
    virtual ~TemporaryStatBuff() = default;

    String Name() const { return name_; }
    void set_Name(String value) { name_ = std::move(value); }
    String name_;  // storage of Name

    BuffTypeEnum buffType = BuffTypeEnum::buff;
    int32_t timer = -1;
    int32_t roomDuration = -1;
    Ptr<StatBuff> statBuff;
    bool allowDuplicate = false;
    CombinationEnum timerRefreshCombination = CombinationEnum::max;
    bool refreshButOverrideStatBuff = true;
    bool removeFeedbackOnEnd = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::BuffStatModifier> : RecordDefaults {
    using T = TheGame::BuffStatModifier;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BuffStatModifier";
    static constexpr int32_t copy_index = 24;
    static constexpr auto members =
        std::make_tuple(field(1, "statName", &T::statName), field(2, "combination", &T::combination),
                        field(3, "value", &T::value));
};

template <>
struct RecordTraits<TheGame::StatBuff> : RecordDefaults {
    using T = TheGame::StatBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StatBuff";
    static constexpr int32_t copy_index = 26;
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::StatBuffMove>(3), subtype<TheGame::StatBuffSelector>(4), subtype<TheGame::StatBuffMultiplied>(5));
    static constexpr auto members = std::make_tuple(field(1, "statModifierArray", &T::statModifierArray),
                                                    field(2, "feedbackRef", &T::feedbackRef));
};

template <>
struct RecordTraits<TheGame::StatBuffMove> : RecordDefaults {
    using T = TheGame::StatBuffMove;
    using base = TheGame::StatBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StatBuffMove";
    static constexpr int32_t copy_index = 23;
    static constexpr auto members = std::make_tuple(field(1, "legacyTriggerTag", &T::legacyTriggerTag),
                                                    field(2, "runMove", &T::runMove), field(3, "command", &T::command));
};

template <>
struct RecordTraits<TheGame::StatBuffSelector> : RecordDefaults {
    using T = TheGame::StatBuffSelector;
    using base = TheGame::StatBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StatBuffSelector";
    static constexpr int32_t copy_index = 25;
    static constexpr auto members = std::make_tuple(field(1, "buffArray", &T::buffArray));
};

template <>
struct RecordTraits<TheGame::StatBuffMultiplied> : RecordDefaults {
    using T = TheGame::StatBuffMultiplied;
    using base = TheGame::StatBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StatBuffMultiplied";
    static constexpr int32_t copy_index = 27;
    static constexpr auto members = std::make_tuple(
        field(1, "ritualFamilyCount", &T::ritualFamilyCount), field(2, "statMultiply", &T::statMultiply),
        field(4, "inventoryTagCount", &T::inventoryTagCount),
        field(7, "inventoryTagOnlyForRituals", &T::inventoryTagOnlyForRituals), field(3, "divideBy", &T::divideBy),
        field(6, "pickupBuff", &T::pickupBuff), field(5, "legacyArray", &T::legacyArray));
};

template <>
struct RecordTraits<TheGame::TemporaryStatBuff> : RecordDefaults {
    using T = TheGame::TemporaryStatBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TemporaryStatBuff";
    static constexpr int32_t copy_index = 50;
    static constexpr auto members = std::make_tuple(
        property(1, "Name", &T::Name, &T::set_Name, &T::name_), field(2, "buffType", &T::buffType),
        field(3, "timer", &T::timer), field(4, "roomDuration", &T::roomDuration), field(5, "statBuff", &T::statBuff),
        field(6, "allowDuplicate", &T::allowDuplicate),
        field(7, "timerRefreshCombination", &T::timerRefreshCombination),
        field(8, "refreshButOverrideStatBuff", &T::refreshButOverrideStatBuff),
        field(9, "removeFeedbackOnEnd", &T::removeFeedbackOnEnd));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BuffStatModifier)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StatBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StatBuffMove)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StatBuffSelector)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StatBuffMultiplied)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::TemporaryStatBuff)

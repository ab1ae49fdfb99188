#pragma once
// Barks, the short lines that characters say on game events: BarkConfigData (the events and timings),
// BarkEvent (a named event with its candidate lines), BarkData (one line and its conditions) and the
// polymorphic BarkCondition with its seven kinds under tags 1 to 7.
//
// BarkCondition is a concrete base without members: a plain condition meeting a kind tag becomes that
// kind; a second, different kind tag in one message is refused.
#include <cstdint>
#include <tuple>
#include <utility>

#include "ai/ai_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "sim/adventure_key.h"
#include "sim/stat_item_enums.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::ComparisonEnum;
using CommonLib::DataEnum_s;
using CommonLib::Fix;
using CommonLib::Ptr;
using CommonLib::String;

class CharacterData;
class BarkEvent;
class BarkData;

class BarkCondition {
public:
    virtual ~BarkCondition() = default;
};

class BcNotInCombat : public BarkCondition {
public:
    int32_t noCombatDuration = 0;
};

class BcIsPickupType : public BarkCondition {
public:
    using RarityEnum = enums::BcIsPickupType::RarityEnum;
    RarityEnum rarity = RarityEnum::Any;
    PickupTypeEnum type = PickupTypeEnum::Any;
    DataEnum_s hasTag;
};

class BcIsCharacterType : public BarkCondition {
public:
    bool evalSpeaker = false;
    Array<AssetRef_s<CharacterData>> characterArray = Array<AssetRef_s<CharacterData>>::New(0);
};

class BcIsCurrentBiome : public BarkCondition {
public:
    Array<DataEnum_s> biomeArray;
};

class BcIsCurrentRegion : public BarkCondition {
public:
    DataEnum_s region;
};

class BcHasKey : public BarkCondition {
public:
    AdventureKey_s key;
    Fix value = Fix::from_int(1);  // raw 65536
    ComparisonEnum comparison = ComparisonEnum::greaterOrEqual;
};

class BcLifeChange : public BarkCondition {
public:
    Fix value;
    ComparisonEnum comparison = ComparisonEnum::greaterOrEqual;
};

class BarkData {
public:
    virtual ~BarkData() = default;
    Array<Ptr<BarkCondition>> conditionArray;
    String text;
};

class BarkEvent {
public:
    virtual ~BarkEvent() = default;

    String Name() const { return name_; }
    void set_Name(String value) { name_ = std::move(value); }
    String name_;  // storage of Name

    int32_t priority = 0;
    Fix cooldown;
    Array<Ptr<BarkData>> dataArray;
};

class BarkConfigData {
public:
    virtual ~BarkConfigData() = default;
    int32_t calmMomentMinTime = 10;
    int32_t afkMinTime = 0;
    Array<Ptr<BarkEvent>> eventArray;
    bool forceFirstLineOnNewEvent = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::BarkCondition> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BarkCondition";
    static constexpr int32_t copy_index = 22;
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::BcNotInCombat>(1), subtype<TheGame::BcIsPickupType>(2), subtype<TheGame::BcIsCharacterType>(3),
        subtype<TheGame::BcIsCurrentBiome>(4), subtype<TheGame::BcIsCurrentRegion>(5), subtype<TheGame::BcHasKey>(6),
        subtype<TheGame::BcLifeChange>(7));
    static constexpr std::tuple<> members{};
};

#define KELVARN_BARK_CONDITION(Kind, index, ...)                                    \
    template <>                                                                     \
    struct RecordTraits<TheGame::Kind> : RecordDefaults {                           \
        using T = TheGame::Kind;                                                    \
        using base = TheGame::BarkCondition;                                        \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Kind;  \
        static constexpr int32_t copy_index = index;                                \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);               \
    };

KELVARN_BARK_CONDITION(BcNotInCombat, 12, field(1, "noCombatDuration", &T::noCombatDuration))
KELVARN_BARK_CONDITION(BcIsPickupType, 13, field(1, "rarity", &T::rarity), field(2, "type", &T::type),
                       field(3, "hasTag", &T::hasTag))
KELVARN_BARK_CONDITION(BcIsCharacterType, 14, field(1, "evalSpeaker", &T::evalSpeaker),
                       field(2, "characterArray", &T::characterArray))
KELVARN_BARK_CONDITION(BcIsCurrentBiome, 15, field(2, "biomeArray", &T::biomeArray))
KELVARN_BARK_CONDITION(BcIsCurrentRegion, 16, field(1, "region", &T::region))
KELVARN_BARK_CONDITION(BcHasKey, 17, field(1, "key", &T::key), field(2, "value", &T::value),
                       field(3, "comparison", &T::comparison))
KELVARN_BARK_CONDITION(BcLifeChange, 18, field(1, "value", &T::value), field(2, "comparison", &T::comparison))

#undef KELVARN_BARK_CONDITION

template <>
struct RecordTraits<TheGame::BarkConfigData> : RecordDefaults {
    using T = TheGame::BarkConfigData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BarkConfigData";
    static constexpr int32_t copy_index = 19;
    static constexpr auto members = std::make_tuple(
        field(2, "calmMomentMinTime", &T::calmMomentMinTime), field(3, "afkMinTime", &T::afkMinTime),
        field(1, "eventArray", &T::eventArray), field(4, "forceFirstLineOnNewEvent", &T::forceFirstLineOnNewEvent));
};

template <>
struct RecordTraits<TheGame::BarkEvent> : RecordDefaults {
    using T = TheGame::BarkEvent;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BarkEvent";
    static constexpr int32_t copy_index = 20;
    static constexpr auto members =
        std::make_tuple(property(1, "Name", &T::Name, &T::set_Name, &T::name_), field(2, "priority", &T::priority),
                        field(3, "cooldown", &T::cooldown), field(4, "dataArray", &T::dataArray));
};

template <>
struct RecordTraits<TheGame::BarkData> : RecordDefaults {
    using T = TheGame::BarkData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BarkData";
    static constexpr int32_t copy_index = 21;
    static constexpr auto members =
        std::make_tuple(field(1, "conditionArray", &T::conditionArray), field(2, "text", &T::text));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BarkCondition)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BcNotInCombat)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BcIsPickupType)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BcIsCharacterType)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BcIsCurrentBiome)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BcIsCurrentRegion)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BcHasKey)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BcLifeChange)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BarkConfigData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BarkEvent)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BarkData)

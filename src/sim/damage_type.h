#pragma once
// The global tables of damage types and enchantments: DamageTypeConfigData (damage types by name, with the
// legacy feedback tables), DamageTypeData (display name, resisting stat, multiplying stats, got-hit event
// kind), EnchantmentConfigData (enchantments by name) and EnchantmentData (a buff, texts, icon, colour).
#include <cstdint>
#include <tuple>

#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/dico_list.h"
#include "core/fix.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {
class SpriteData;
}

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::Color_s;
using CommonLib::DataEnum_s;
using CommonLib::DicoList;
using CommonLib::Fix;
using CommonLib::Ptr;
using CommonLib::String;

class LegacyFeedbackData;
class StatBuff;
class DamageTypeData;
class EnchantmentData;

class DamageTypeConfigData {
public:
    virtual ~DamageTypeConfigData() = default;
    Ptr<DicoList<String, Ptr<DamageTypeData>>> damageTypeDataByName =
        CommonLib::make<DicoList<String, Ptr<DamageTypeData>>>();
    Array<String> legacyFeedbackType;
    Array<Ptr<LegacyFeedbackData>> legacyFeedbacks;
};

class DamageTypeData {
public:
    virtual ~DamageTypeData() = default;
    String localizationDisplayName = String("DT_Physical");
    DataEnum_s resistedByStat;
    Ptr<DicoList<DataEnum_s, Fix>> damageMultiplyingStat;
    UiGotHitEventTypeEnum uiEventTyping = static_cast<UiGotHitEventTypeEnum>(0);
};

class EnchantmentConfigData {
public:
    virtual ~EnchantmentConfigData() = default;
    Ptr<DicoList<String, Ptr<EnchantmentData>>> enchantmentDataByName =
        CommonLib::make<DicoList<String, Ptr<EnchantmentData>>>();
};

class EnchantmentData {
public:
    virtual ~EnchantmentData() = default;
    Ptr<StatBuff> buff;
    String localizationName;
    String description;
    AssetRef_s<CommonLib::SpriteData> icon;
    Color_s textColor{0, 0, 0, 255};  // black
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::DamageTypeConfigData> : RecordDefaults {
    using T = TheGame::DamageTypeConfigData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DamageTypeConfigData";
    static constexpr int32_t copy_index = 28;
    static constexpr auto members = std::make_tuple(field(1, "damageTypeDataByName", &T::damageTypeDataByName),
                                                    field(2, "legacyFeedbackType", &T::legacyFeedbackType),
                                                    field(3, "legacyFeedbacks", &T::legacyFeedbacks));
};

template <>
struct RecordTraits<TheGame::DamageTypeData> : RecordDefaults {
    using T = TheGame::DamageTypeData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DamageTypeData";
    static constexpr int32_t copy_index = 29;
    static constexpr auto members = std::make_tuple(
        field(1, "localizationDisplayName", &T::localizationDisplayName), field(2, "resistedByStat", &T::resistedByStat),
        field(3, "damageMultiplyingStat", &T::damageMultiplyingStat), field(4, "uiEventTyping", &T::uiEventTyping));
};

template <>
struct RecordTraits<TheGame::EnchantmentConfigData> : RecordDefaults {
    using T = TheGame::EnchantmentConfigData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.EnchantmentConfigData";
    static constexpr int32_t copy_index = 31;
    static constexpr auto members = std::make_tuple(field(1, "enchantmentDataByName", &T::enchantmentDataByName));
};

template <>
struct RecordTraits<TheGame::EnchantmentData> : RecordDefaults {
    using T = TheGame::EnchantmentData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.EnchantmentData";
    static constexpr int32_t copy_index = 32;
    static constexpr auto members =
        std::make_tuple(field(1, "buff", &T::buff), field(2, "localizationName", &T::localizationName),
                        field(3, "description", &T::description), field(4, "icon", &T::icon),
                        field(5, "textColor", &T::textColor));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DamageTypeConfigData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DamageTypeData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::EnchantmentConfigData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::EnchantmentData)

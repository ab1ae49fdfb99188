#pragma once
// The adventure-key asset: the keys of the adventure mode (permanent, per-character and run keys), its
// missions, meta-progression keys and currencies, the pickups given by default, and the named keys,
// characters, counters and script functions behind the mode's special rules.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/dictionary.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "script/function_data.h"
#include "sim/adventure_key.h"
#include "sim/progression_records.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::DataEnum_s;
using CommonLib::DicoList;
using CommonLib::Dictionary;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::make;
using CommonLib::Ptr;
using CommonLib::String;

class CharacterData;
class PickupData;

class AdventureKeyData {
public:
    virtual ~AdventureKeyData() = default;

    Array<String> permaKeyArray{};
    Array<String> permaCharacterKeyArray{};
    Array<String> runKeyArray{};
    Ptr<FunctionData> missionsUnlockCondition{};
    Ptr<FunctionData> onFirstCoopGame{};
    AssetRef_s<CharacterData> characterCountingSpecials{};
    int32_t specialCountForAchievement = 4;
    Ptr<FunctionData> specialCountReached{};
    AdventureKey_s odricNoHealKey{};
    AssetRef_s<CharacterData> characterMultiClash{};
    int32_t multiClashCount = 5;
    Ptr<FunctionData> onMultiClash{};
    int32_t multiMercenaryCount = 4;
    Ptr<FunctionData> onMultiMercenary{};
    AssetRef_s<CharacterData> characterCountingHoleThrows{};
    int32_t multiHoleThrowTimeOut = 5;
    int32_t multiHoleThrowCount = 5;
    Ptr<FunctionData> onMultiHoleThrow{};
    AssetRef_s<CharacterData> characterAirTime{};
    int32_t airTimeDuration = 300;
    int32_t airTimeMaxGrab = 10;
    Ptr<FunctionData> onAirTime{};
    int32_t bigAttackDamages = 1000;
    Ptr<FunctionData> onBigAttack{};
    Array<Ptr<MissionData>> missionArray = Array<Ptr<MissionData>>::New(0);
    Array<Ptr<MetaProgressionKeyData>> metaProgressionKeyArray = Array<Ptr<MetaProgressionKeyData>>::New(0);
    int32_t progressCompletionTotal = 268;
    Array<Ptr<CurrencyData>> statOrKeyCurrencyData = Array<Ptr<CurrencyData>>::New(0);
    Ptr<CurrencyData> keyCurrencyCrystal{};
    Ptr<CurrencyData> keyCurrencyPrimordialRoot{};
    Ptr<CurrencyData> keyCurrencyMetaFruit{};
    String keyCurrencyObtainedOnceSuffix = String("_obtained");
    AdventureKey_s unlockSpecial2SpawnKey{};
    AdventureKey_s unlockThirdTalentSpawnKey{};
    Array<AdventureKey_s> legacyCountKey = Array<AdventureKey_s>::New(0);
    AdventureKey_s spawnSmallRewardsKey{};
    AdventureKey_s shopSaleKey{};
    AdventureKey_s shopRefillKey{};
    AdventureKey_s shopTrackGold{};
    AdventureKey_s shopTrackCrystalKey{};
    AdventureKey_s shopTrackRootKey{};
    AdventureKey_s shopTrackFruitKey{};
    AdventureKey_s comboMeterKey{};
    Array<AssetRef_s<PickupData>> defaultPickupArray{};

    // Outside the record: filled at run time.
    Array<String> _combineKeyArray;
    Array<String> _metaProgKeyArray;
    Dictionary<String, String> _keyWithCurrencyObtainedOnceSuffixByKey = Dictionary<String, String>::New();
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::AdventureKeyData> : RecordDefaults {
    using AdventureKeyData = TheGame::AdventureKeyData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AdventureKeyData";
    static constexpr int32_t copy_index = 7;
    static constexpr auto members = std::make_tuple(
        field(1, "permaKeyArray", &AdventureKeyData::permaKeyArray),
        field(2, "permaCharacterKeyArray", &AdventureKeyData::permaCharacterKeyArray),
        field(3, "runKeyArray", &AdventureKeyData::runKeyArray),
        field(16, "missionsUnlockCondition", &AdventureKeyData::missionsUnlockCondition),
        field(17, "onFirstCoopGame", &AdventureKeyData::onFirstCoopGame),
        field(19, "characterCountingSpecials", &AdventureKeyData::characterCountingSpecials),
        field(20, "specialCountForAchievement", &AdventureKeyData::specialCountForAchievement),
        field(21, "specialCountReached", &AdventureKeyData::specialCountReached),
        field(22, "odricNoHealKey", &AdventureKeyData::odricNoHealKey),
        field(23, "characterMultiClash", &AdventureKeyData::characterMultiClash),
        field(24, "multiClashCount", &AdventureKeyData::multiClashCount),
        field(25, "onMultiClash", &AdventureKeyData::onMultiClash),
        field(26, "multiMercenaryCount", &AdventureKeyData::multiMercenaryCount),
        field(27, "onMultiMercenary", &AdventureKeyData::onMultiMercenary),
        field(28, "characterCountingHoleThrows", &AdventureKeyData::characterCountingHoleThrows),
        field(29, "multiHoleThrowTimeOut", &AdventureKeyData::multiHoleThrowTimeOut),
        field(30, "multiHoleThrowCount", &AdventureKeyData::multiHoleThrowCount),
        field(31, "onMultiHoleThrow", &AdventureKeyData::onMultiHoleThrow),
        field(32, "characterAirTime", &AdventureKeyData::characterAirTime),
        field(33, "airTimeDuration", &AdventureKeyData::airTimeDuration),
        field(34, "airTimeMaxGrab", &AdventureKeyData::airTimeMaxGrab),
        field(35, "onAirTime", &AdventureKeyData::onAirTime),
        field(36, "bigAttackDamages", &AdventureKeyData::bigAttackDamages),
        field(37, "onBigAttack", &AdventureKeyData::onBigAttack),
        field(4, "missionArray", &AdventureKeyData::missionArray),
        field(5, "metaProgressionKeyArray", &AdventureKeyData::metaProgressionKeyArray),
        field(58, "progressCompletionTotal", &AdventureKeyData::progressCompletionTotal),
        field(6, "statOrKeyCurrencyData", &AdventureKeyData::statOrKeyCurrencyData),
        field(38, "keyCurrencyCrystal", &AdventureKeyData::keyCurrencyCrystal),
        field(39, "keyCurrencyPrimordialRoot", &AdventureKeyData::keyCurrencyPrimordialRoot),
        field(43, "keyCurrencyMetaFruit", &AdventureKeyData::keyCurrencyMetaFruit),
        field(42, "keyCurrencyObtainedOnceSuffix", &AdventureKeyData::keyCurrencyObtainedOnceSuffix),
        field(10, "unlockSpecial2SpawnKey", &AdventureKeyData::unlockSpecial2SpawnKey),
        field(45, "unlockThirdTalentSpawnKey", &AdventureKeyData::unlockThirdTalentSpawnKey),
        field(9, "legacyCountKey", &AdventureKeyData::legacyCountKey),
        field(11, "spawnSmallRewardsKey", &AdventureKeyData::spawnSmallRewardsKey),
        field(12, "shopSaleKey", &AdventureKeyData::shopSaleKey),
        field(13, "shopRefillKey", &AdventureKeyData::shopRefillKey),
        field(14, "shopTrackGold", &AdventureKeyData::shopTrackGold),
        field(40, "shopTrackCrystalKey", &AdventureKeyData::shopTrackCrystalKey),
        field(41, "shopTrackRootKey", &AdventureKeyData::shopTrackRootKey),
        field(44, "shopTrackFruitKey", &AdventureKeyData::shopTrackFruitKey),
        field(15, "comboMeterKey", &AdventureKeyData::comboMeterKey),
        field(8, "defaultPickupArray", &AdventureKeyData::defaultPickupArray));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::AdventureKeyData)

#pragma once
// The pickup asset: one kind of object lying in a level to be picked up or collected (food, a weapon, a
// stat buff, an inventory item, an item with enchantments, a special or ultimate item), with its sprites,
// what collecting it does, its inventory behaviour, feedback, price, descriptions and rarity texts.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/dico_list.h"
#include "core/fix_or_stat.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "script/function_data.h"
#include "sim/pickup_description.h"
#include "sim/stat_item_enums.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::DataEnum_s;
using CommonLib::DicoList;
using CommonLib::Dictionary;
using CommonLib::Fix;
using CommonLib::FixOrStat_s;
using CommonLib::FixVec2;
using CommonLib::make;
using CommonLib::Ptr;
using CommonLib::String;

class AnimatedSpriteData;
class FeedbackData;
class StatBuff;
class WeaponData;

class PickupData {
public:
    using FoodTypeEnum = enums::PickupData::FoodTypeEnum;

    virtual ~PickupData() = default;

    String get_Name() const { return _name; }
    void set_Name(String value) { _name = std::move(value); }

    AssetRef_s<AnimatedSpriteData> spriteRef{};
    AssetRef_s<AnimatedSpriteData> spriteDescriptionHighjackRef{};
    FixVec2 groundSize = FixVec2(Fix(131072), Fix(65536));
    Fix lifeGain{};
    Ptr<DicoList<DataEnum_s, Fix>> dynamicStatsGain = make<DicoList<DataEnum_s, Fix>>();
    Ptr<WeaponData> weapon{};
    Fix quakeMultiplier = Fix(65536);
    bool playPickupAnimOnCharacter = true;
    AssetRef_s<FeedbackData> interactFeedbackRef{};
    AssetRef_s<FeedbackData> spawnFeedbackRef{};
    AssetRef_s<FeedbackData> landingFeedbackRef{};
    AssetRef_s<FeedbackData> disappearFeedbackRef{};
    AssetRef_s<FeedbackData> autoCollectFeedbackRef{};
    AssetRef_s<FeedbackData> despawnFeedbackRef{};
    Ptr<FunctionData> pickupFunction{};
    Ptr<FunctionData> inventoryFunction{};
    bool reduceUsesOnInventoryFunction{};
    Ptr<FunctionData> onIntersectFunctionCheck{};
    Ptr<FunctionData> functionOnIntersect{};
    bool removeOnIntersectFunctionSuccess{};
    int32_t intersectFunctionStackLoopTimer{};
    FoodTypeEnum foodType{};
    int32_t trainingSpawnerIndex = -1;
    bool dontFlipOnGround{};
    bool forcePickup{};
    InventoryTypeEnum inventoryType{};
    bool disableAutoRemove{};
    DataEnum_s legacySlot{};
    Array<DataEnum_s> inventoryTagArray{};
    Array<DataEnum_s> inventoryTagRequirementArray{};
    bool inventoryTagRequiresAny{};
    Ptr<StatBuff> buff{};
    Array<PickupRarity_s> rarityBuffArray{};
    Array<Lexicon_s> baseLexiconArray{};
    Array<DataEnum_s> buffMoveNameArray{};
    bool canStack{};
    bool unique{};
    bool canBeDuplicate{};
    FixOrStat_s maxOnFloor{};
    bool canHaveEnchantments{};
    bool infiniteUses = true;
    bool forceShowPickupPopup{};
    int32_t defaultStackCount = 1;
    String description = String("");
    Fix descriptionStatMultiplier = Fix(65536);
    Fix descriptionStatSubstraction{};
    Array<Ptr<PickupStatDescriptionData>> statDescriptionDataArray{};
    Fix goldPrice = Fix(655360);
    bool notWorking{};
    bool neverShowAsNew{};
    Array<DataEnum_s> initialEnchantmentArray{};
    AssetRef_s<AnimatedSpriteData> visualContainer{};
    CollectBehaviorEnum collectBehavior{};
    int32_t notCollectableTime{};
    Array<DataEnum_s> startsMove{};
    DataEnum_s previewMove{};
    Ptr<DicoList<DataEnum_s, Ptr<FunctionData>>> activableFunctions{};
    DataEnum_s characterUnique{};
    bool multiplayerOnly{};
    Array<AssetRef_s<PickupData>> proxyPickupArray{};

    String _name;  // behind Name
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// 61 members, fields 1 to 65; `Name` is a property over a private member.
template <>
struct RecordTraits<TheGame::PickupData> : RecordDefaults {
    using PickupData = TheGame::PickupData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PickupData";
    static constexpr int32_t copy_index = 195;
    static constexpr auto members = std::make_tuple(
        property(21, "Name", &PickupData::get_Name, &PickupData::set_Name, &PickupData::_name),
        field(1, "spriteRef", &PickupData::spriteRef),
        field(62, "spriteDescriptionHighjackRef", &PickupData::spriteDescriptionHighjackRef),
        field(8, "groundSize", &PickupData::groundSize),
        field(2, "lifeGain", &PickupData::lifeGain),
        field(20, "dynamicStatsGain", &PickupData::dynamicStatsGain),
        field(3, "weapon", &PickupData::weapon),
        field(55, "quakeMultiplier", &PickupData::quakeMultiplier),
        field(30, "playPickupAnimOnCharacter", &PickupData::playPickupAnimOnCharacter),
        field(4, "interactFeedbackRef", &PickupData::interactFeedbackRef),
        field(22, "spawnFeedbackRef", &PickupData::spawnFeedbackRef),
        field(23, "landingFeedbackRef", &PickupData::landingFeedbackRef),
        field(31, "disappearFeedbackRef", &PickupData::disappearFeedbackRef),
        field(52, "autoCollectFeedbackRef", &PickupData::autoCollectFeedbackRef),
        field(53, "despawnFeedbackRef", &PickupData::despawnFeedbackRef),
        field(5, "pickupFunction", &PickupData::pickupFunction),
        field(32, "inventoryFunction", &PickupData::inventoryFunction),
        field(33, "reduceUsesOnInventoryFunction", &PickupData::reduceUsesOnInventoryFunction),
        field(61, "onIntersectFunctionCheck", &PickupData::onIntersectFunctionCheck),
        field(44, "functionOnIntersect", &PickupData::functionOnIntersect),
        field(45, "removeOnIntersectFunctionSuccess", &PickupData::removeOnIntersectFunctionSuccess),
        field(60, "intersectFunctionStackLoopTimer", &PickupData::intersectFunctionStackLoopTimer),
        field(9, "foodType", &PickupData::foodType),
        field(10, "trainingSpawnerIndex", &PickupData::trainingSpawnerIndex),
        field(11, "dontFlipOnGround", &PickupData::dontFlipOnGround),
        field(12, "forcePickup", &PickupData::forcePickup),
        field(14, "inventoryType", &PickupData::inventoryType),
        field(42, "disableAutoRemove", &PickupData::disableAutoRemove),
        field(41, "legacySlot", &PickupData::legacySlot),
        field(35, "inventoryTagArray", &PickupData::inventoryTagArray),
        field(57, "inventoryTagRequirementArray", &PickupData::inventoryTagRequirementArray),
        field(64, "inventoryTagRequiresAny", &PickupData::inventoryTagRequiresAny),
        field(15, "buff", &PickupData::buff),
        field(27, "rarityBuffArray", &PickupData::rarityBuffArray),
        field(48, "baseLexiconArray", &PickupData::baseLexiconArray),
        field(39, "buffMoveNameArray", &PickupData::buffMoveNameArray),
        field(37, "canStack", &PickupData::canStack),
        field(65, "unique", &PickupData::unique),
        field(47, "canBeDuplicate", &PickupData::canBeDuplicate),
        field(43, "maxOnFloor", &PickupData::maxOnFloor),
        field(38, "canHaveEnchantments", &PickupData::canHaveEnchantments),
        field(16, "infiniteUses", &PickupData::infiniteUses),
        field(40, "forceShowPickupPopup", &PickupData::forceShowPickupPopup),
        field(17, "defaultStackCount", &PickupData::defaultStackCount),
        field(18, "description", &PickupData::description),
        field(49, "descriptionStatMultiplier", &PickupData::descriptionStatMultiplier),
        field(50, "descriptionStatSubstraction", &PickupData::descriptionStatSubstraction),
        field(59, "statDescriptionDataArray", &PickupData::statDescriptionDataArray),
        field(19, "goldPrice", &PickupData::goldPrice),
        field(46, "notWorking", &PickupData::notWorking),
        field(58, "neverShowAsNew", &PickupData::neverShowAsNew),
        field(26, "initialEnchantmentArray", &PickupData::initialEnchantmentArray),
        field(36, "visualContainer", &PickupData::visualContainer),
        field(25, "collectBehavior", &PickupData::collectBehavior),
        field(54, "notCollectableTime", &PickupData::notCollectableTime),
        field(28, "startsMove", &PickupData::startsMove),
        field(56, "previewMove", &PickupData::previewMove),
        field(29, "activableFunctions", &PickupData::activableFunctions),
        field(24, "characterUnique", &PickupData::characterUnique),
        field(63, "multiplayerOnly", &PickupData::multiplayerOnly),
        field(51, "proxyPickupArray", &PickupData::proxyPickupArray));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PickupData)

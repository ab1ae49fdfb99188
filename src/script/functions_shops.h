#pragma once
// Script functions of the internal shop menus, checkpoints, destroyable counts, AI pawns and rewards.
// Each class is one subtype of FunctionData, carried under its tag (function_data.h).

#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_attributes.h"
#include "core/fix_or_stat.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "level/level_object.h"
#include "level/level_object_ref.h"
#include "script/function_data.h"

namespace StoneFinchGames::TheGame {

class ActivableData;
class DestroyableData;
class IBodyData;
class LootData;

// Obsolete: in-game menus only open the meta shops now.
class FunctionData::open_internal_shop_menu_screen : public FunctionData {
public:
    uint32_t _merchantUid{};
    int32_t _interactingPlayerId{};
    bool _quitAfterBuy{};
    bool _sharedMenu = true;
};

class FunctionData::open_internal_enchantment_menu_screen : public FunctionData {
public:
    uint32_t _merchantUid{};
    int32_t _interactingPlayerId{};
};

class FunctionData::save_checkpoint : public FunctionData {
public:
};

class FunctionData::count_destroyable : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::DestroyableSpawner> spawnerRef;
    CommonLib::AssetRef_s<DestroyableData> destroyable;
    CommonLib::ComparisonEnum comparison = CommonLib::ComparisonEnum::greaterOrEqual;
    int32_t quantity{};
};

class FunctionData::set_ai_active : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::CharacterSpawner> spawnerRef;
    bool active = true;
};

class FunctionData::spawn_legacy_upgrade : public FunctionData {
public:
    CommonLib::AssetRef_s<ActivableData> itemActivable;
    CommonLib::Array<CommonLib::FixVec3> spawnPositions = CommonLib::Array<CommonLib::FixVec3>::New(2);
    bool spawnNewLegacyIfNoUpgradeAvailable = true;
};

class FunctionData::spawn_and_wait_reward : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::AiPosition> aiPositionRef;
    bool legacyRewardHighjack{};
    CommonLib::DataEnum_s overrideRewardType;
    int32_t overrideRewardCount = -1;
    bool forceOneFruit{};
    CommonLib::Ptr<LootData> overrideLoot;
    bool ignoreForAutofill{};
    bool skipFruitReward{};
    CommonLib::Ptr<FunctionData> functionOnFirstFruitDestroyed;
    bool setAutoAudioState = true;
    bool postRewardAudioEvent = true;
};

class FunctionData::set_destroyable_playerId_reward : public FunctionData {
public:
};

class FunctionData::sylvara_beast_pawn_swap : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::CharacterSpawner> spawnerRef;
    bool swapOut = true;
    bool nextPhase{};

    // Phase ids of the pawns (constants, not members).
    static constexpr int32_t swappedOutPhaseId = 2;
    static constexpr int32_t inactivePhaseId = 3;
};

class FunctionData::spawn_current_reward_category : public FunctionData {
public:
    CommonLib::DataEnum_s rewardCategory;
    bool nextMajorRewardSingle = true;
    bool nextMajorReward{};
};

class FunctionData::spawn_reward_totem : public FunctionData {
public:
    LevelObjectRef_s<LevelObject::AiPosition> aiPositionRef;
};

class FunctionData::karma_increase : public FunctionData {
public:
};

class FunctionData::spawn_cosmic_accident : public FunctionData {
public:
    class CosmicAccidentData {
    public:
        virtual ~CosmicAccidentData() = default;
        CommonLib::AssetRef_s<IBodyData> bodyData;
        CommonLib::FixOrStat_s probability;
        CommonLib::FixVec3 offset;
        CommonLib::FixVec3 randomOffset;
        bool anywhereOffset{};
        CommonLib::String startingAnim;
        CommonLib::Ptr<FunctionData> selectionCondition;
    };

    CommonLib::Array<CommonLib::Ptr<FunctionData::spawn_cosmic_accident::CosmicAccidentData>> cosmicAccidentArray;
    CommonLib::FixOrStat_s cosmicAccidentMultiplier;
    int32_t delayTimer = 45;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::open_internal_shop_menu_screen> : RecordDefaults {
    using T = TheGame::FunctionData::open_internal_shop_menu_screen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_internal_shop_menu_screen";
    static constexpr int32_t copy_index = 825;
    static constexpr auto members = std::make_tuple(
        field(1, "_merchantUid", &T::_merchantUid),
        field(2, "_interactingPlayerId", &T::_interactingPlayerId),
        field(3, "_quitAfterBuy", &T::_quitAfterBuy),
        field(4, "_sharedMenu", &T::_sharedMenu));
};

template <>
struct RecordTraits<TheGame::FunctionData::open_internal_enchantment_menu_screen> : RecordDefaults {
    using T = TheGame::FunctionData::open_internal_enchantment_menu_screen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+open_internal_enchantment_menu_screen";
    static constexpr int32_t copy_index = 826;
    static constexpr auto members = std::make_tuple(
        field(1, "_merchantUid", &T::_merchantUid),
        field(2, "_interactingPlayerId", &T::_interactingPlayerId));
};

template <>
struct RecordTraits<TheGame::FunctionData::save_checkpoint> : RecordDefaults {
    using T = TheGame::FunctionData::save_checkpoint;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+save_checkpoint";
    static constexpr int32_t copy_index = 827;
    static constexpr const char* tag_display_name = "save checkpoint";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::count_destroyable> : RecordDefaults {
    using T = TheGame::FunctionData::count_destroyable;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+count_destroyable";
    static constexpr int32_t copy_index = 828;
    static constexpr const char* tag_display_name = "count destroyable";
    static constexpr auto members = std::make_tuple(
        field(4, "spawnerRef", &T::spawnerRef).with({.display_name = "spawners"}),
        field(1, "destroyable", &T::destroyable).with({.tooltip = CommonLib::TooltipAttribute("Restricts the selection to destroyable of this data", false)}),
        field(3, "comparison", &T::comparison),
        field(2, "quantity", &T::quantity));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_ai_active> : RecordDefaults {
    using T = TheGame::FunctionData::set_ai_active;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_ai_active";
    static constexpr int32_t copy_index = 829;
    static constexpr const char* tag_display_name = "(obsolete) set ai active";
    static constexpr auto members = std::make_tuple(
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "spawner"}),
        field(2, "active", &T::active));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_legacy_upgrade> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_legacy_upgrade;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_legacy_upgrade";
    static constexpr int32_t copy_index = 830;
    static constexpr const char* tag_display_name = "chr spawn legacy upgrade";
    static constexpr auto members = std::make_tuple(
        field(1, "itemActivable", &T::itemActivable),
        field(2, "spawnPositions", &T::spawnPositions).with({.tooltip = CommonLib::TooltipAttribute("Used in order for each player", false)}),
        field(3, "spawnNewLegacyIfNoUpgradeAvailable", &T::spawnNewLegacyIfNoUpgradeAvailable));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_and_wait_reward> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_and_wait_reward;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_and_wait_reward";
    static constexpr int32_t copy_index = 831;
    static constexpr const char* tag_display_name = "spawn and wait reward";
    static constexpr auto members = std::make_tuple(
        field(1, "aiPositionRef", &T::aiPositionRef).with({.tooltip = CommonLib::TooltipAttribute("AI Position around which rewards will spawn", false)}),
        field(2, "legacyRewardHighjack", &T::legacyRewardHighjack, CommonLib::member_default | CommonLib::member_hidden).with({.tooltip = CommonLib::TooltipAttribute("Replace the current level reward with a Legacy", false)}),
        field(3, "overrideRewardType", &T::overrideRewardType).with({.tooltip = CommonLib::TooltipAttribute("Empty: Spawns a small reward.", false)}),
        field(4, "overrideRewardCount", &T::overrideRewardCount),
        field(5, "forceOneFruit", &T::forceOneFruit).with({.tooltip = CommonLib::TooltipAttribute("ignore multiplayer setting to spawn 2 fruit", false)}),
        field(6, "overrideLoot", &T::overrideLoot, CommonLib::member_default | CommonLib::member_hidden),
        field(7, "ignoreForAutofill", &T::ignoreForAutofill),
        field(8, "skipFruitReward", &T::skipFruitReward).with({.tooltip = CommonLib::TooltipAttribute("For biomes where we unlock Rituals, goes straight to the reward.", false)}),
        field(11, "functionOnFirstFruitDestroyed", &T::functionOnFirstFruitDestroyed).with({.display_name = "function on crystal destroyed", .tooltip = CommonLib::TooltipAttribute("Mainly used in tutorial to show instructions. \nActivated automatically if skippingFruitReward", false)}),
        field(9, "setAutoAudioState", &T::setAutoAudioState).with({.tooltip = CommonLib::TooltipAttribute("Set 'progressionStateEnd' state in penultimate or boss levels", false)}),
        field(10, "postRewardAudioEvent", &T::postRewardAudioEvent).with({.tooltip = CommonLib::TooltipAttribute("Posts 'rewardEndOflevel' audio event", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::set_destroyable_playerId_reward> : RecordDefaults {
    using T = TheGame::FunctionData::set_destroyable_playerId_reward;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+set_destroyable_playerId_reward";
    static constexpr int32_t copy_index = 832;
    static constexpr const char* tag_display_name = "Set Destroyable PlayerId Reward";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::sylvara_beast_pawn_swap> : RecordDefaults {
    using T = TheGame::FunctionData::sylvara_beast_pawn_swap;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+sylvara_beast_pawn_swap";
    static constexpr int32_t copy_index = 833;
    static constexpr const char* tag_display_name = "sylvara beast pawn swap";
    static constexpr auto members = std::make_tuple(
        field(1, "spawnerRef", &T::spawnerRef).with({.display_name = "pawn spawners"}),
        field(2, "swapOut", &T::swapOut),
        field(3, "nextPhase", &T::nextPhase).with({.tooltip = CommonLib::TooltipAttribute("+1 pawn, reset all phase 3, put swapOut at false", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_current_reward_category> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_current_reward_category;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_current_reward_category";
    static constexpr int32_t copy_index = 834;
    static constexpr const char* tag_display_name = "set next level reward category";
    static constexpr auto members = std::make_tuple(
        field(1, "rewardCategory", &T::rewardCategory),
        field(3, "nextMajorRewardSingle", &T::nextMajorRewardSingle).with({.tooltip = CommonLib::TooltipAttribute("True= doesn't override regular reward, just Legacies, AND n\replaces only 1 of the offered Rewards items.", false)}),
        field(2, "nextMajorReward", &T::nextMajorReward, CommonLib::member_default | CommonLib::member_hidden));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_reward_totem> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_reward_totem;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_reward_totem";
    static constexpr int32_t copy_index = 835;
    static constexpr const char* tag_display_name = "spawn reward totems";
    static constexpr auto members = std::make_tuple(
        field(1, "aiPositionRef", &T::aiPositionRef).with({.tooltip = CommonLib::TooltipAttribute("One totem per AI Position", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::karma_increase> : RecordDefaults {
    using T = TheGame::FunctionData::karma_increase;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+karma_increase";
    static constexpr int32_t copy_index = 836;
    static constexpr const char* tag_display_name = "karma_increase";
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_cosmic_accident> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_cosmic_accident;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_cosmic_accident";
    static constexpr int32_t copy_index = 837;
    static constexpr const char* tag_display_name = "spawn Cosmic Accident";
    static constexpr auto members = std::make_tuple(
        field(3, "delayTimer", &T::delayTimer),
        field(1, "cosmicAccidentArray", &T::cosmicAccidentArray),
        field(2, "cosmicAccidentMultiplier", &T::cosmicAccidentMultiplier));
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_cosmic_accident::CosmicAccidentData> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_cosmic_accident::CosmicAccidentData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_cosmic_accident+CosmicAccidentData";
    static constexpr int32_t copy_index = 838;
    static constexpr auto members = std::make_tuple(
        field(6, "startingAnim", &T::startingAnim),
        field(7, "selectionCondition", &T::selectionCondition),
        field(5, "anywhereOffset", &T::anywhereOffset),
        field(1, "bodyData", &T::bodyData).with({.display_name = "Entity Spawned"}),
        field(2, "probability", &T::probability),
        field(3, "offset", &T::offset),
        field(4, "randomOffset", &T::randomOffset));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_internal_shop_menu_screen)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::open_internal_enchantment_menu_screen)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::save_checkpoint)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::count_destroyable)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_ai_active)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_legacy_upgrade)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_and_wait_reward)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::set_destroyable_playerId_reward)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::sylvara_beast_pawn_swap)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_current_reward_category)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_reward_totem)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::karma_increase)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_cosmic_accident)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_cosmic_accident::CosmicAccidentData)

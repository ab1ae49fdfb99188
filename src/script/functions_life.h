#pragma once
// Script functions: Life, forced hits, aggro, mounts, companions and inventory.
// Generated member tables follow each class's record: field numbers, defaults, labels and hints.
#include <cstdint>
#include <tuple>

#include "body/aggro_trigger.h"
#include "body/character_data.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/fix_or_stat.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "script/body_saved_function.h"
#include "script/function_data.h"
#include "script/function_enums.h"
#include "view/view_enums.h"

namespace StoneFinchGames::TheGame {

class CharacterData;
class PickupData;

class FunctionData::chr_heal : public FunctionData {
public:
    UiEventTypeEnum overrideUiEventType = UiEventTypeEnum::scripting;
    CommonLib::Fix healingAmount = CommonLib::Fix::from_raw(65536);
    CommonLib::FixOrStat_s flatHealingAmount{};
};

class FunctionData::body_force_hit : public FunctionData {
public:
    bool useSource = true;
    CommonLib::Ptr<CharacterData::Hit> hitData = CommonLib::make<CharacterData::Hit>();
    CommonLib::FixVec3 impactPosOffset{};
};

class FunctionData::chr_check_life : public FunctionData {
public:
    CommonLib::Fix referenceFactor{};
};

class FunctionData::has_double_as_player : public FunctionData {
public:
    CommonLib::AssetRef_s<CharacterData> chrData{};
};

class FunctionData::chr_set_auto_destruct_timer : public FunctionData {
public:
    int32_t value = 1;
    CommonLib::CombinationEnum combination = CommonLib::CombinationEnum::replace;
    CommonLib::FixOrStat_s additionalTimerValue{};
    CommonLib::FixOrStat_s butNeverAbove = CommonLib::FixOrStat_s{false, CommonLib::Fix::from_raw(-65536), {}};  // -1 (raw -65536)
};

class FunctionData::chr_set_aggro_triggers : public FunctionData {
public:
    bool eraseAggressorsList = false;
    CommonLib::Array<AggroTrigger_s> aggroTriggerArray{};
};

class FunctionData::body_set_interact_function : public FunctionData {
public:
    bool eraseFunction = false;
    BodySavedFunction_s interactFunction{};
};

class FunctionData::chr_move_override_hurtbox : public FunctionData {
public:
    using HurtboxEnum = enums::FunctionData::chr_move_override_hurtbox::HurtboxEnum;

    HurtboxEnum hurtbox{};
    int32_t duration = 0;
};

class FunctionData::check_has_rider_mount : public FunctionData {
public:
    bool checkHasRider = true;
    bool checkHasMount = true;
    CommonLib::AssetRef_s<CharacterData> specificCharacterRef{};
};

class FunctionData::force_dismount : public FunctionData {
public:
    bool jumpOff = true;
    bool setMountInactive = false;
};

class FunctionData::mount_inactive : public FunctionData {
public:
    bool unmountable = true;
};

class FunctionData::check_inventory_item : public FunctionData {
public:
    int32_t minimumQuantity = 1;
    bool checkInventorySize = false;
    bool haveLessThan = false;
    bool removeAfterCheckSuccess = false;
    CommonLib::AssetRef_s<PickupData> inventoryPickupRef{};
};

class FunctionData::check_inventory_tag : public FunctionData {
public:
    CommonLib::DataEnum_s tag{};
};

class FunctionData::register_companion : public FunctionData {
public:
    int32_t forcedPlayerId = -1;
    CommonLib::Ptr<FunctionData> onRegisterFunction{};
    bool abandonOnLevelChange = false;
    bool noAddBossCharacter = false;
    bool reviveDeadCharacter = false;
};

class FunctionData::remove_companion : public FunctionData {
public:
    int32_t returnToTeamId = -1;
};

class FunctionData::check_companion_count : public FunctionData {
public:
    int32_t positiveOnCount = 1;
    bool checkContextCharacterPlayerId = false;
    CommonLib::AssetRef_s<CharacterData> specificCharacterData{};
};

class FunctionData::add_inventory_item : public FunctionData {
public:
    class Instance;

    int32_t stackCountOverride = 0;
    int32_t rarityLevel = 0;
    bool showKarmaPopup = false;
    CommonLib::AssetRef_s<PickupData> inventoryPickupRef{};
};

class FunctionData::remove_inventory_item : public FunctionData {
public:
    int32_t stacksRemoved = INT32_MAX;
    CommonLib::AssetRef_s<PickupData> inventoryPickupRef{};
};

class FunctionData::chr_activate_current_item : public FunctionData {
public:
    bool reduceItemUses = false;
    CommonLib::DataEnum_s functionType{};
};

class FunctionData::chr_can_control_direction : public FunctionData {
public:
    int32_t time = 30;
};

class FunctionData::chr_set_dodge_hurtbox : public FunctionData {
public:
    int32_t timer = 20;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::chr_heal> : RecordDefaults {
    using T = TheGame::FunctionData::chr_heal;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_heal";
    static constexpr int32_t copy_index = 619;
    static constexpr const char* tag_display_name = "chr heal";
    static constexpr auto members = std::make_tuple(
        field(3, "overrideUiEventType", &T::overrideUiEventType),
        field(1, "healingAmount", &T::healingAmount).with({.tooltip = CommonLib::TooltipAttribute("Life factor to restore, 1 to ensure full life, -1 to kill, .5f to add half a bar.", false)}),
        field(2, "flatHealingAmount", &T::flatHealingAmount));
};

template <>
struct RecordTraits<TheGame::FunctionData::body_force_hit> : RecordDefaults {
    using T = TheGame::FunctionData::body_force_hit;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+body_force_hit";
    static constexpr int32_t copy_index = 620;
    static constexpr const char* tag_display_name = "body force hit";
    static constexpr auto members = std::make_tuple(
        field(1, "useSource", &T::useSource).with({.display_name = "use source", .tooltip = CommonLib::TooltipAttribute("The Hit will be given as if from the context.source Body.", false)}),
        field(3, "hitData", &T::hitData).with({.display_name = "hit"}),
        field(2, "impactPosOffset", &T::impactPosOffset).with({.display_name = "impact offset"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_life> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_life;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_life";
    static constexpr int32_t copy_index = 621;
    static constexpr const char* tag_display_name = "chr check life";
    static constexpr auto members = std::make_tuple(
        field(1, "referenceFactor", &T::referenceFactor).with({.display_name = "lesser to factor", .tooltip = CommonLib::TooltipAttribute("0.5 : half the max life", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::has_double_as_player> : RecordDefaults {
    using T = TheGame::FunctionData::has_double_as_player;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+has_double_as_player";
    static constexpr int32_t copy_index = 622;
    static constexpr auto members = std::make_tuple(
        field(1, "chrData", &T::chrData));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_auto_destruct_timer> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_auto_destruct_timer;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_auto_destruct_timer";
    static constexpr int32_t copy_index = 623;
    static constexpr const char* tag_display_name = "chr set auto destruct timer";
    static constexpr auto members = std::make_tuple(
        field(3, "value", &T::value).with({.tooltip = CommonLib::TooltipAttribute("Replace = 0: Cancel auto-destruct\n1: Auto-destruct next frame\nX: Auto-destruct in X frames\n-2: Auto-destruct end of move\n-999: Auto destruct and bypass death anim", false)}),
        field(2, "combination", &T::combination),
        field(1, "additionalTimerValue", &T::additionalTimerValue).with({.tooltip = CommonLib::TooltipAttribute("Replace = 0: Cancel auto-destruct\n1: Auto-destruct next frame\nX: Auto-destruct in X frames\n-2: Auto-destruct end of move", false)}),
        field(4, "butNeverAbove", &T::butNeverAbove).with({.tooltip = CommonLib::TooltipAttribute("Leave at -1 if you don't want a cap", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_aggro_triggers> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_aggro_triggers;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_aggro_triggers";
    static constexpr int32_t copy_index = 624;
    static constexpr const char* tag_display_name = "chr set aggro triggers";
    static constexpr auto members = std::make_tuple(
        field(2, "eraseAggressorsList", &T::eraseAggressorsList),
        field(1, "aggroTriggerArray", &T::aggroTriggerArray).with({.tooltip = CommonLib::TooltipAttribute("Not Empty: Overides previous aggroTriggers", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::body_set_interact_function> : RecordDefaults {
    using T = TheGame::FunctionData::body_set_interact_function;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+body_set_interact_function";
    static constexpr int32_t copy_index = 625;
    static constexpr const char* tag_display_name = "body set interact function";
    static constexpr auto members = std::make_tuple(
        field(2, "eraseFunction", &T::eraseFunction),
        field(1, "interactFunction", &T::interactFunction));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_move_override_hurtbox> : RecordDefaults {
    using T = TheGame::FunctionData::chr_move_override_hurtbox;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_move_override_hurtbox";
    static constexpr int32_t copy_index = 626;
    static constexpr const char* tag_display_name = "chr move override hurtbox";
    static constexpr auto members = std::make_tuple(
        field(1, "hurtbox", &T::hurtbox).with({.tooltip = CommonLib::TooltipAttribute("Only overrides while having a CurrentMove", false)}),
        field(2, "duration", &T::duration));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_has_rider_mount> : RecordDefaults {
    using T = TheGame::FunctionData::check_has_rider_mount;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_has_rider_mount";
    static constexpr int32_t copy_index = 627;
    static constexpr const char* tag_display_name = "chr check has rider or mount";
    static constexpr auto members = std::make_tuple(
        field(1, "checkHasRider", &T::checkHasRider).with({.tooltip = CommonLib::TooltipAttribute("If both true, any case is a success", false)}),
        field(2, "checkHasMount", &T::checkHasMount).with({.tooltip = CommonLib::TooltipAttribute("If both true, any case is a success", false)}),
        field(3, "specificCharacterRef", &T::specificCharacterRef).with({.display_name = "specific Character Check", .tooltip = CommonLib::TooltipAttribute("Leave empty if it doesn't matter", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::force_dismount> : RecordDefaults {
    using T = TheGame::FunctionData::force_dismount;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+force_dismount";
    static constexpr int32_t copy_index = 628;
    static constexpr const char* tag_display_name = "chr force dismount";
    static constexpr auto members = std::make_tuple(
        field(1, "jumpOff", &T::jumpOff),
        field(2, "setMountInactive", &T::setMountInactive));
};

template <>
struct RecordTraits<TheGame::FunctionData::mount_inactive> : RecordDefaults {
    using T = TheGame::FunctionData::mount_inactive;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+mount_inactive";
    static constexpr int32_t copy_index = 629;
    static constexpr const char* tag_display_name = "chr mount inactive";
    static constexpr auto members = std::make_tuple(
        field(1, "unmountable", &T::unmountable));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_inventory_item> : RecordDefaults {
    using T = TheGame::FunctionData::check_inventory_item;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_inventory_item";
    static constexpr int32_t copy_index = 630;
    static constexpr const char* tag_display_name = "chr check inventory item";
    static constexpr auto members = std::make_tuple(
        field(2, "minimumQuantity", &T::minimumQuantity),
        field(4, "checkInventorySize", &T::checkInventorySize).with({.tooltip = CommonLib::TooltipAttribute("ignores pickupData, just general size", false)}),
        field(3, "haveLessThan", &T::haveLessThan).with({.tooltip = CommonLib::TooltipAttribute("Have less or equal to quantity stated", false)}),
        field(5, "removeAfterCheckSuccess", &T::removeAfterCheckSuccess).with({.tooltip = CommonLib::TooltipAttribute("Careful doing this in checks that update every frame", false)}),
        field(1, "inventoryPickupRef", &T::inventoryPickupRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_inventory_tag> : RecordDefaults {
    using T = TheGame::FunctionData::check_inventory_tag;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_inventory_tag";
    static constexpr int32_t copy_index = 631;
    static constexpr const char* tag_display_name = "chr check inventory tag";
    static constexpr auto members = std::make_tuple(
        field(1, "tag", &T::tag));
};

template <>
struct RecordTraits<TheGame::FunctionData::register_companion> : RecordDefaults {
    using T = TheGame::FunctionData::register_companion;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+register_companion";
    static constexpr int32_t copy_index = 632;
    static constexpr const char* tag_display_name = "chr add as player companion";
    static constexpr auto members = std::make_tuple(
        field(1, "forcedPlayerId", &T::forcedPlayerId).with({.tooltip = CommonLib::TooltipAttribute("-1 = checks source playerId", false)}),
        field(4, "onRegisterFunction", &T::onRegisterFunction).with({.tooltip = CommonLib::TooltipAttribute("If we succeed in adding this character to the player companions", false)}),
        field(2, "abandonOnLevelChange", &T::abandonOnLevelChange),
        field(3, "noAddBossCharacter", &T::noAddBossCharacter),
        field(5, "reviveDeadCharacter", &T::reviveDeadCharacter).with({.tooltip = CommonLib::TooltipAttribute("Used for the trinket that add the killed ennemy to our team", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::remove_companion> : RecordDefaults {
    using T = TheGame::FunctionData::remove_companion;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+remove_companion";
    static constexpr int32_t copy_index = 633;
    static constexpr const char* tag_display_name = "chr remove as player companion";
    static constexpr auto members = std::make_tuple(
        field(1, "returnToTeamId", &T::returnToTeamId).with({.tooltip = CommonLib::TooltipAttribute("-1 = no changes", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_companion_count> : RecordDefaults {
    using T = TheGame::FunctionData::check_companion_count;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_companion_count";
    static constexpr int32_t copy_index = 634;
    static constexpr const char* tag_display_name = "check companion count";
    static constexpr auto members = std::make_tuple(
        field(3, "positiveOnCount", &T::positiveOnCount),
        field(1, "checkContextCharacterPlayerId", &T::checkContextCharacterPlayerId).with({.tooltip = CommonLib::TooltipAttribute("false = checks all players", false)}),
        field(2, "specificCharacterData", &T::specificCharacterData));
};

template <>
struct RecordTraits<TheGame::FunctionData::add_inventory_item> : RecordDefaults {
    using T = TheGame::FunctionData::add_inventory_item;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+add_inventory_item";
    static constexpr int32_t copy_index = 635;
    static constexpr const char* tag_display_name = "chr add inventory item";
    static constexpr auto members = std::make_tuple(
        field(2, "stackCountOverride", &T::stackCountOverride).with({.tooltip = CommonLib::TooltipAttribute("Leave at 0 not to Override", false)}),
        field(3, "rarityLevel", &T::rarityLevel),
        field(4, "showKarmaPopup", &T::showKarmaPopup).with({.tooltip = CommonLib::TooltipAttribute("Must be in a timeline to work properly", false)}),
        field(1, "inventoryPickupRef", &T::inventoryPickupRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::remove_inventory_item> : RecordDefaults {
    using T = TheGame::FunctionData::remove_inventory_item;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+remove_inventory_item";
    static constexpr int32_t copy_index = 636;
    static constexpr const char* tag_display_name = "chr remove inventory item";
    static constexpr auto members = std::make_tuple(
        field(2, "stacksRemoved", &T::stacksRemoved),
        field(1, "inventoryPickupRef", &T::inventoryPickupRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_activate_current_item> : RecordDefaults {
    using T = TheGame::FunctionData::chr_activate_current_item;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_activate_current_item";
    static constexpr int32_t copy_index = 637;
    static constexpr const char* tag_display_name = "chr activate current pickupFunction";
    static constexpr auto members = std::make_tuple(
        field(2, "reduceItemUses", &T::reduceItemUses),
        field(1, "functionType", &T::functionType));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_can_control_direction> : RecordDefaults {
    using T = TheGame::FunctionData::chr_can_control_direction;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_can_control_direction";
    static constexpr int32_t copy_index = 638;
    static constexpr const char* tag_display_name = "chr control direction time";
    static constexpr auto members = std::make_tuple(
        field(1, "time", &T::time));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_dodge_hurtbox> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_dodge_hurtbox;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_dodge_hurtbox";
    static constexpr int32_t copy_index = 639;
    static constexpr const char* tag_display_name = "chr set dodge hurtbox";
    static constexpr auto members = std::make_tuple(
        field(1, "timer", &T::timer));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_heal)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_force_hit)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_life)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::has_double_as_player)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_auto_destruct_timer)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_aggro_triggers)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_set_interact_function)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_move_override_hurtbox)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_has_rider_mount)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::force_dismount)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::mount_inactive)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_inventory_item)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_inventory_tag)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::register_companion)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::remove_companion)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_companion_count)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::add_inventory_item)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::remove_inventory_item)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_activate_current_item)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_can_control_direction)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_dodge_hurtbox)

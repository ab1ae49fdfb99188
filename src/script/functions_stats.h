#pragma once
// Script functions: Stats, states, action events and hit information.
// Generated member tables follow each class's record: field numbers, defaults, labels and hints.
#include <cstdint>
#include <tuple>

#include "body/character_enums.h"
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
#include "level/level_object_instances.h"
#include "script/function_data.h"
#include "script/function_enums.h"
#include "sim/stat_buff.h"

namespace StoneFinchGames::TheGame {

class CharacterData;
class FeedbackData;
class ProjectileData;

class FunctionData::chr_set_stat_value : public FunctionData {
public:
    bool useSourceStatValue = false;
    bool applyStatToCreator = false;
    bool applyStatToRiderIfThereIsOne = true;
    CommonLib::Array<CommonLib::Ptr<BuffStatModifier>> statModifier{};
    CommonLib::FixOrStat_s multipliedBy{};
};

class FunctionData::chr_stat_condition : public FunctionData {
public:
    CommonLib::ComparisonEnum comparison = CommonLib::ComparisonEnum::equal;
    int32_t overrideLowerStatOnSuccess = 0;
    int32_t lowerStatCooldown = 8;
    bool checkPercentage = false;
    bool lowerStatOnSuccess = false;
    CommonLib::DataEnum_s statName{};
    CommonLib::Fix value = CommonLib::Fix::from_raw(65536);
    CommonLib::DataEnum_s otherStat{};
};

class FunctionData::check_action_event : public FunctionData {
public:
    class Instance;

    CommonLib::Array<TrainingMoveEnum> movesCheckedArray{};
};

class FunctionData::check_stat_change : public FunctionData {
public:
    class Instance;

    CommonLib::ComparisonEnum comparison = CommonLib::ComparisonEnum::notEqual;
    CommonLib::DataEnum_s statName{};
};

class FunctionData::chr_move_auto_track : public FunctionData {
public:
    CommonLib::Fix defaultSpeedX{};
    CommonLib::Fix defaultSpeedZ{};
    CommonLib::Fix trackSpeedYOffset{};
    CommonLib::FixVec2 trackBox{};
    CommonLib::FixVec2 trackBoxOffset{};
    CommonLib::Fix trackSpeed{};
    CommonLib::Fix timeTrack = CommonLib::Fix::from_raw(1310720);
};

class FunctionData::chr_collect_pickup : public FunctionData {
public:
    bool autoCollect = false;
    CommonLib::Fix pickupRadius = CommonLib::Fix::from_raw(65536);
};

class FunctionData::chr_set_punish : public FunctionData {
public:
    int32_t timer = 9999;
};

class FunctionData::chr_check_state : public FunctionData {
public:
    using CharacterCheckStateEnum = enums::FunctionData::chr_check_state::CharacterCheckStateEnum;

    CharacterStateEnum state{};
    CharacterCheckStateEnum advancedState{};
    CommonLib::DataEnum_s moveName{};
    CommonLib::AssetRef_s<CharacterData> searchMoveFromThisCharacter{};
};

class FunctionData::chr_set_ai_active : public FunctionData {
public:
    bool active = true;
};

class FunctionData::chr_check_ai_active : public FunctionData {
public:
    bool isActive = true;
};

class FunctionData::chr_stop_move : public FunctionData {
public:
};

class FunctionData::chr_drop_stat_to_pickup : public FunctionData {
public:
    int32_t notcollectableTimer = 20;
    CommonLib::String statName{};
    bool loseStat = false;
    bool spawnFromPickup = false;
    CommonLib::FixOrStat_s statAmountMin{};
    CommonLib::FixOrStat_s statAmountMax{};
    CommonLib::FixVec3 speedMinimum{};
    CommonLib::FixVec3 speedMaximum{};
    CommonLib::FixVec3 spawnOffset{};
    CommonLib::FixVec3 randomSpawnOffset = CommonLib::FixVec3(CommonLib::Fix::from_raw(65536), CommonLib::Fix::from_raw(0), CommonLib::Fix::from_raw(0));
};

class FunctionData::chr_play_legacy_feedback : public FunctionData {
public:
    bool reverseDirection = false;
    CommonLib::DataEnum_s legacySlot{};
    CommonLib::DataEnum_s fxId{};
    CommonLib::FixVec3 offset{};
    CommonLib::Fix rotation{};
    CommonLib::FixVec2 scale = CommonLib::FixVec2(CommonLib::Fix::from_raw(65536), CommonLib::Fix::from_raw(65536));
};

class FunctionData::chr_hit_break : public FunctionData {
public:
    bool checkAlive = true;
    bool checkHitOnArmor = false;
};

class FunctionData::chr_check_last_hit_info : public FunctionData {
public:
    bool isCritical = false;
    bool isPunish = false;
    bool pressureBreaked = false;
    bool resetLastHitInfoOnSuccess = false;
};

class FunctionData::chr_check_body_can_drop_loot : public FunctionData {
public:
    bool alwaysPositiveInGym = true;
};

class FunctionData::chr_check_streak : public FunctionData {
public:
    using PlayerCombatStreakType = enums::FunctionData::chr_check_streak::PlayerCombatStreakType;

    PlayerCombatStreakType streakType{};
    bool trueOnMultiple = true;
    CommonLib::FixOrStat_s streakValue{};
};

class FunctionData::chr_force_grabbed : public FunctionData {
public:
    CommonLib::String grabMove{};
};

class FunctionData::chr_queue_move : public FunctionData {
public:
    CommonLib::String move{};
};

class FunctionData::chr_check_queue_count : public FunctionData {
public:
    int32_t count = 0;
};

class FunctionData::chr_hit_previous_target : public FunctionData {
public:
    int32_t hitId = 0;
};

class FunctionData::chr_set_bonus_weight : public FunctionData {
public:
    CommonLib::Fix bonusWeight{};
};

class FunctionData::chr_play_bark : public FunctionData {
public:
    CommonLib::DataEnum_s barkEventName{};
    CommonLib::DataEnum_s listener{};
};

class FunctionData::chr_apply_chronolock : public FunctionData {
public:
    bool removeWithoutCooldown = false;
    CommonLib::FixOrStat_s lockDuration{};
};

class FunctionData::chr_spawn_remnant : public FunctionData {
public:
    int32_t freezeDelay = 10;
    CommonLib::Ptr<FunctionData> functionOnSpawn{};
    bool freezeUntilDetector = true;
    bool copySpeed = false;
    CommonLib::AssetRef_s<FeedbackData> remnantCharacterShader{};
    CommonLib::FixOrStat_s autodestructTimer{};
    CommonLib::FixOrStat_s maxRemnantOfType{};
    CommonLib::FixOrStat_s additionalRandomRemnants{};
    CommonLib::FixVec2 randomSpawnRadius{};
};

class FunctionData::chr_telekinesis : public FunctionData {
public:
    int32_t minimumAmountOfProjectiles = 0;
    CommonLib::Ptr<ProjectileBehaviorHighjack> projectileBehaviorHighjack{};
    CommonLib::Ptr<FunctionData> pushTelekineticProjectilesFunction{};
    CommonLib::AssetRef_s<ProjectileData> genericProjectile{};
    CommonLib::FixVec2 pickupXZRadius{};
    CommonLib::Fix speedXZMagnitudeAssigned{};
    CommonLib::Fix speedY{};
};

class FunctionData::chr_set_minimum_life : public FunctionData {
public:
    CommonLib::String burstMove{};
    CommonLib::FixOrStat_s minimumLife{};
    CommonLib::FixOrStat_s minimumLifeRatio{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_stat_value> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_stat_value;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_stat_value";
    static constexpr int32_t copy_index = 640;
    static constexpr const char* tag_display_name = "chr set stat value";
    static constexpr auto members = std::make_tuple(
        field(2, "useSourceStatValue", &T::useSourceStatValue).with({.tooltip = CommonLib::TooltipAttribute("Use the source stat for the statModifier value (for debuff action, ex : see Hit Electrify)", false)}),
        field(5, "applyStatToCreator", &T::applyStatToCreator).with({.tooltip = CommonLib::TooltipAttribute("creator defaults to self if it wasn't created by another entity.", false)}),
        field(6, "applyStatToRiderIfThereIsOne", &T::applyStatToRiderIfThereIsOne),
        field(1, "statModifier", &T::statModifier),
        field(3, "multipliedBy", &T::multipliedBy).with({.tooltip = CommonLib::TooltipAttribute("Can leave empty to change nothing, or set to 1", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_stat_condition> : RecordDefaults {
    using T = TheGame::FunctionData::chr_stat_condition;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_stat_condition";
    static constexpr int32_t copy_index = 641;
    static constexpr const char* tag_display_name = "body check stat";
    static constexpr auto members = std::make_tuple(
        field(2, "comparison", &T::comparison),
        field(8, "overrideLowerStatOnSuccess", &T::overrideLowerStatOnSuccess).with({.tooltip = CommonLib::TooltipAttribute("0 use other stat as value", false)}),
        field(7, "lowerStatCooldown", &T::lowerStatCooldown).with({.tooltip = CommonLib::TooltipAttribute("0 for instant", false)}),
        field(6, "checkPercentage", &T::checkPercentage).with({.tooltip = CommonLib::TooltipAttribute("Use 'otherStat' to determine a percentage for 'statName'\n and use 'value' for the comparaison, value must be between (0-100)", false)}),
        field(5, "lowerStatOnSuccess", &T::lowerStatOnSuccess).with({.tooltip = CommonLib::TooltipAttribute("set to true if you want to check then consume x mana or x gold", false)}),
        field(1, "statName", &T::statName),
        field(3, "value", &T::value),
        field(4, "otherStat", &T::otherStat));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_action_event> : RecordDefaults {
    using T = TheGame::FunctionData::check_action_event;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_action_event";
    static constexpr int32_t copy_index = 642;
    static constexpr const char* tag_display_name = "check for move";
    static constexpr auto members = std::make_tuple(
        field(1, "movesCheckedArray", &T::movesCheckedArray));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_stat_change> : RecordDefaults {
    using T = TheGame::FunctionData::check_stat_change;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_stat_change";
    static constexpr int32_t copy_index = 643;
    static constexpr const char* tag_display_name = "check stat change";
    static constexpr auto members = std::make_tuple(
        field(2, "comparison", &T::comparison),
        field(1, "statName", &T::statName));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_move_auto_track> : RecordDefaults {
    using T = TheGame::FunctionData::chr_move_auto_track;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_move_auto_track";
    static constexpr int32_t copy_index = 644;
    static constexpr const char* tag_display_name = "chr move track target";
    static constexpr auto members = std::make_tuple(
        field(1, "defaultSpeedX", &T::defaultSpeedX).with({.tooltip = CommonLib::TooltipAttribute("Units/frame", false)}),
        field(2, "defaultSpeedZ", &T::defaultSpeedZ).with({.tooltip = CommonLib::TooltipAttribute("Units/frame", false)}),
        field(6, "trackSpeedYOffset", &T::trackSpeedYOffset),
        field(4, "trackBox", &T::trackBox),
        field(5, "trackBoxOffset", &T::trackBoxOffset),
        field(7, "trackSpeed", &T::trackSpeed).with({.tooltip = CommonLib::TooltipAttribute("If > 0, will multiply the direction from the character to the target", false)}),
        field(3, "timeTrack", &T::timeTrack).with({.tooltip = CommonLib::TooltipAttribute("If > 0, will move the character to the target postiion in timeTrack frame", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_collect_pickup> : RecordDefaults {
    using T = TheGame::FunctionData::chr_collect_pickup;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_collect_pickup";
    static constexpr int32_t copy_index = 645;
    static constexpr const char* tag_display_name = "chr collect pickup";
    static constexpr auto members = std::make_tuple(
        field(2, "autoCollect", &T::autoCollect),
        field(1, "pickupRadius", &T::pickupRadius));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_punish> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_punish;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_punish";
    static constexpr int32_t copy_index = 646;
    static constexpr const char* tag_display_name = "chr set punish";
    static constexpr auto members = std::make_tuple(
        field(1, "timer", &T::timer).with({.tooltip = CommonLib::TooltipAttribute("Reset at the end of the move / start of a new move", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_state> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_state;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_state";
    static constexpr int32_t copy_index = 647;
    static constexpr const char* tag_display_name = "chr check state";
    static constexpr auto members = std::make_tuple(
        field(1, "state", &T::state),
        field(2, "advancedState", &T::advancedState).with({.tooltip = CommonLib::TooltipAttribute("Check other 'state' outside of the default character states,\n if different than None, the default states are not checked", false)}),
        field(3, "moveName", &T::moveName).with({.tooltip = CommonLib::TooltipAttribute("State must be StandMove or AirMove", false)}),
        field(4, "searchMoveFromThisCharacter", &T::searchMoveFromThisCharacter));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_ai_active> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_ai_active;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_ai_active";
    static constexpr int32_t copy_index = 648;
    static constexpr const char* tag_display_name = "chr set ai active";
    static constexpr auto members = std::make_tuple(
        field(1, "active", &T::active));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_ai_active> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_ai_active;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_ai_active";
    static constexpr int32_t copy_index = 649;
    static constexpr const char* tag_display_name = "chr check ai active";
    static constexpr auto members = std::make_tuple(
        field(1, "isActive", &T::isActive));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_stop_move> : RecordDefaults {
    using T = TheGame::FunctionData::chr_stop_move;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_stop_move";
    static constexpr int32_t copy_index = 650;
    static constexpr const char* tag_display_name = "chr stop move";
    static constexpr auto members = std::make_tuple();
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_drop_stat_to_pickup> : RecordDefaults {
    using T = TheGame::FunctionData::chr_drop_stat_to_pickup;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_drop_stat_to_pickup";
    static constexpr int32_t copy_index = 651;
    static constexpr const char* tag_display_name = "stat to pickup conversion";
    static constexpr auto members = std::make_tuple(
        field(10, "notcollectableTimer", &T::notcollectableTimer),
        field(1, "statName", &T::statName).with({.tooltip = CommonLib::TooltipAttribute("Only 'Gold' and 'Mana' are acceptable values for now.", false)}),
        field(3, "loseStat", &T::loseStat).with({.tooltip = CommonLib::TooltipAttribute("Lowers the 'statName' value of the context body", false)}),
        field(11, "spawnFromPickup", &T::spawnFromPickup),
        field(4, "statAmountMin", &T::statAmountMin).with({.display_name = "Min"}),
        field(5, "statAmountMax", &T::statAmountMax).with({.display_name = "Max"}),
        field(6, "speedMinimum", &T::speedMinimum),
        field(7, "speedMaximum", &T::speedMaximum),
        field(8, "spawnOffset", &T::spawnOffset),
        field(9, "randomSpawnOffset", &T::randomSpawnOffset).with({.tooltip = CommonLib::TooltipAttribute("Radius of randomness (-,+)", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_play_legacy_feedback> : RecordDefaults {
    using T = TheGame::FunctionData::chr_play_legacy_feedback;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_play_legacy_feedback";
    static constexpr int32_t copy_index = 652;
    static constexpr const char* tag_display_name = "chr play legacy feedback";
    static constexpr auto members = std::make_tuple(
        field(4, "reverseDirection", &T::reverseDirection),
        field(1, "legacySlot", &T::legacySlot),
        field(2, "fxId", &T::fxId),
        field(3, "offset", &T::offset),
        field(5, "rotation", &T::rotation),
        field(6, "scale", &T::scale));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_hit_break> : RecordDefaults {
    using T = TheGame::FunctionData::chr_hit_break;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_hit_break";
    static constexpr int32_t copy_index = 653;
    static constexpr const char* tag_display_name = "check is hit break";
    static constexpr auto members = std::make_tuple(
        field(2, "checkAlive", &T::checkAlive),
        field(1, "checkHitOnArmor", &T::checkHitOnArmor));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_last_hit_info> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_last_hit_info;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_last_hit_info";
    static constexpr int32_t copy_index = 654;
    static constexpr const char* tag_display_name = "check last hit info";
    static constexpr auto members = std::make_tuple(
        field(1, "isCritical", &T::isCritical),
        field(2, "isPunish", &T::isPunish),
        field(3, "pressureBreaked", &T::pressureBreaked),
        field(4, "resetLastHitInfoOnSuccess", &T::resetLastHitInfoOnSuccess).with({.tooltip = CommonLib::TooltipAttribute("Reset the character hit info, used in the training logic, if used elsewhere used it with caution", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_body_can_drop_loot> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_body_can_drop_loot;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_body_can_drop_loot";
    static constexpr int32_t copy_index = 655;
    static constexpr const char* tag_display_name = "chr check can drop loot";
    static constexpr auto members = std::make_tuple(
        field(1, "alwaysPositiveInGym", &T::alwaysPositiveInGym));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_streak> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_streak;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_streak";
    static constexpr int32_t copy_index = 656;
    static constexpr const char* tag_display_name = "check combo/kill streak";
    static constexpr auto members = std::make_tuple(
        field(1, "streakType", &T::streakType),
        field(3, "trueOnMultiple", &T::trueOnMultiple).with({.tooltip = CommonLib::TooltipAttribute("If the player current streak Value is a multiple of the streak Value above, return true", false)}),
        field(2, "streakValue", &T::streakValue));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_force_grabbed> : RecordDefaults {
    using T = TheGame::FunctionData::chr_force_grabbed;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_force_grabbed";
    static constexpr int32_t copy_index = 657;
    static constexpr const char* tag_display_name = "chr force grabbed";
    static constexpr auto members = std::make_tuple(
        field(1, "grabMove", &T::grabMove));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_queue_move> : RecordDefaults {
    using T = TheGame::FunctionData::chr_queue_move;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_queue_move";
    static constexpr int32_t copy_index = 658;
    static constexpr const char* tag_display_name = "chr queue move";
    static constexpr auto members = std::make_tuple(
        field(1, "move", &T::move));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_queue_count> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_queue_count;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_queue_count";
    static constexpr int32_t copy_index = 659;
    static constexpr const char* tag_display_name = "chr check queue count";
    static constexpr auto members = std::make_tuple(
        field(1, "count", &T::count));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_hit_previous_target> : RecordDefaults {
    using T = TheGame::FunctionData::chr_hit_previous_target;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_hit_previous_target";
    static constexpr int32_t copy_index = 660;
    static constexpr const char* tag_display_name = "chr hit previous target";
    static constexpr auto members = std::make_tuple(
        field(1, "hitId", &T::hitId));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_bonus_weight> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_bonus_weight;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_bonus_weight";
    static constexpr int32_t copy_index = 661;
    static constexpr const char* tag_display_name = "chr set bonus weight";
    static constexpr auto members = std::make_tuple(
        field(1, "bonusWeight", &T::bonusWeight));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_play_bark> : RecordDefaults {
    using T = TheGame::FunctionData::chr_play_bark;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_play_bark";
    static constexpr int32_t copy_index = 662;
    static constexpr const char* tag_display_name = "chr play bark";
    static constexpr auto members = std::make_tuple(
        field(1, "barkEventName", &T::barkEventName),
        field(2, "listener", &T::listener).with({.tooltip = CommonLib::TooltipAttribute("Who we're speaking to, if any.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_apply_chronolock> : RecordDefaults {
    using T = TheGame::FunctionData::chr_apply_chronolock;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_apply_chronolock";
    static constexpr int32_t copy_index = 663;
    static constexpr const char* tag_display_name = "chr apply chrono lock";
    static constexpr auto members = std::make_tuple(
        field(2, "removeWithoutCooldown", &T::removeWithoutCooldown),
        field(1, "lockDuration", &T::lockDuration));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_spawn_remnant> : RecordDefaults {
    using T = TheGame::FunctionData::chr_spawn_remnant;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_spawn_remnant";
    static constexpr int32_t copy_index = 664;
    static constexpr const char* tag_display_name = "chr spawn past remnant";
    static constexpr auto members = std::make_tuple(
        field(4, "freezeDelay", &T::freezeDelay),
        field(8, "functionOnSpawn", &T::functionOnSpawn),
        field(7, "freezeUntilDetector", &T::freezeUntilDetector).with({.tooltip = CommonLib::TooltipAttribute("Freeze the remnant while he has no target in his move detector", false)}),
        field(5, "copySpeed", &T::copySpeed),
        field(1, "remnantCharacterShader", &T::remnantCharacterShader),
        field(2, "autodestructTimer", &T::autodestructTimer).with({.tooltip = CommonLib::TooltipAttribute("-2 for it die after the move", false)}),
        field(3, "maxRemnantOfType", &T::maxRemnantOfType).with({.tooltip = CommonLib::TooltipAttribute("Based on Feedback associated", false)}),
        field(9, "additionalRandomRemnants", &T::additionalRandomRemnants),
        field(10, "randomSpawnRadius", &T::randomSpawnRadius));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_telekinesis> : RecordDefaults {
    using T = TheGame::FunctionData::chr_telekinesis;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_telekinesis";
    static constexpr int32_t copy_index = 665;
    static constexpr const char* tag_display_name = "chr telekinesis";
    static constexpr auto members = std::make_tuple(
        field(2, "minimumAmountOfProjectiles", &T::minimumAmountOfProjectiles).with({.tooltip = CommonLib::TooltipAttribute("Spawns generic Projectiels if not enough pickups are found", false)}),
        field(6, "projectileBehaviorHighjack", &T::projectileBehaviorHighjack).with({.tooltip = CommonLib::TooltipAttribute("Only apply if timer is > 0", false)}),
        field(7, "pushTelekineticProjectilesFunction", &T::pushTelekineticProjectilesFunction).with({.tooltip = CommonLib::TooltipAttribute("Will find all chr current projectiles to reapply behaviorHighjack and this function.", false)}),
        field(1, "genericProjectile", &T::genericProjectile).with({.tooltip = CommonLib::TooltipAttribute("What spawns if nothing else is available.", false)}),
        field(3, "pickupXZRadius", &T::pickupXZRadius),
        field(4, "speedXZMagnitudeAssigned", &T::speedXZMagnitudeAssigned, CommonLib::member_default | CommonLib::member_hidden),
        field(5, "speedY", &T::speedY));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_minimum_life> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_minimum_life;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_minimum_life";
    static constexpr int32_t copy_index = 666;
    static constexpr const char* tag_display_name = "chr set minimum life";
    static constexpr auto members = std::make_tuple(
        field(3, "burstMove", &T::burstMove).with({.tooltip = CommonLib::TooltipAttribute("If move has a value, the character will use that move when minimumLife is reached, it will be considered a burst, leave empty to reset", false)}),
        field(1, "minimumLife", &T::minimumLife),
        field(2, "minimumLifeRatio", &T::minimumLifeRatio).with({.tooltip = CommonLib::TooltipAttribute("Between 0 and 1, if 0 will use minimumLife instead", false)}));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_stat_value)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_stat_condition)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_action_event)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_stat_change)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_move_auto_track)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_collect_pickup)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_punish)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_state)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_ai_active)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_ai_active)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_stop_move)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_drop_stat_to_pickup)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_play_legacy_feedback)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_hit_break)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_last_hit_info)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_body_can_drop_loot)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_streak)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_force_grabbed)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_queue_move)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_queue_count)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_hit_previous_target)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_bonus_weight)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_play_bark)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_apply_chronolock)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_spawn_remnant)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_telekinesis)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_minimum_life)

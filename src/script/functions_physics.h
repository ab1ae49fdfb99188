#pragma once
// Script functions: Physics, phases, stances, weapons and spawned fighters.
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
#include "script/function_data.h"
#include "script/function_enums.h"

namespace StoneFinchGames::TheGame {

class BtNodeData;
class CharacterData;
class DamageAreaData;
class PickupData;

class FunctionData::chr_unphysical : public FunctionData {
public:
    using PhysicalityEnum = enums::FunctionData::chr_unphysical::PhysicalityEnum;

    PhysicalityEnum value{};
};

class FunctionData::chr_no_stagger : public FunctionData {
public:
    int32_t time = 60;
};

class FunctionData::chr_force_falling : public FunctionData {
public:
};

class FunctionData::chr_force_gravity_coef : public FunctionData {
public:
    CommonLib::Fix coef = CommonLib::Fix::from_raw(65536);
};

class FunctionData::chr_change_floor_height : public FunctionData {
public:
    CommonLib::Fix height{};
};

class FunctionData::chr_set_phase : public FunctionData {
public:
    int32_t phase = 0;
};

class FunctionData::chr_set_stance : public FunctionData {
public:
    int32_t stance = 0;
};

class FunctionData::chr_check_stance : public FunctionData {
public:
    int32_t stance = 0;
};

class FunctionData::chr_spawn_weapon : public FunctionData {
public:
    int32_t weaponUses = 1;
    CommonLib::AssetRef_s<PickupData> pickupRef{};
};

class FunctionData::chr_set_parry : public FunctionData {
public:
    bool value = true;
    CommonLib::String moveName{};
};

class FunctionData::chr_spawn_npc : public FunctionData {
public:
    CharacterStateEnum startState = CharacterStateEnum::StandWalk;
    CommonLib::String moveName{};
    CommonLib::Ptr<FunctionData> initFunction{};
    CommonLib::FixOrStat_s sameCharacterLimit{};
    bool forceTeamIdToSourceTeamId = false;
    bool applyCurrentPalette = false;
    bool transferStat = false;
    bool registerNpcAsPlayerCompanion = true;
    bool companionAbandonOnLevelChange = false;
    bool snapToYZero = false;
    bool spawnOnContextSource = false;
    bool disableElite = true;
    bool destroyIfSameCharacter = false;
    CommonLib::AssetRef_s<CharacterData> character{};
    CommonLib::AssetRef_s<BtNodeData> startAi{};
    CommonLib::FixVec3 spawnOffset{};
    CommonLib::FixVec3 spawnSpeed{};
    CommonLib::FixVec3 spawnSpeedRandom{};
};

class FunctionData::chr_spawn_damage_area : public FunctionData {
public:
    bool offsetInTheDirectionOfTheCharacter = false;
    bool posIsContextSource = false;
    bool immuneToOwnDamageArea = true;
    bool transferStat = true;
    CommonLib::Ptr<FunctionData> initFunction{};
    CommonLib::AssetRef_s<DamageAreaData> dataRef{};
    CommonLib::FixVec2 offset{};
    CommonLib::Fix maxAmount{};
};

class FunctionData::chr_control_weapons : public FunctionData {
public:
    CommonLib::Fix speed = CommonLib::Fix::from_raw(13107);
    CommonLib::Fix acceleration = CommonLib::Fix::from_raw(131);
};

class FunctionData::chr_jump_to_target : public FunctionData {
public:
    using DestinationPositionEnum = enums::FunctionData::chr_jump_to_target::DestinationPositionEnum;

    DestinationPositionEnum destinationType = DestinationPositionEnum::target;
    bool ignoreCollisions = false;
    CommonLib::Fix speedY = CommonLib::Fix::from_raw(13107);
    CommonLib::Fix maxHorizontalSpeed = CommonLib::Fix::from_raw(65536);
    CommonLib::FixVec2 targetOffset{};
};

class FunctionData::chr_check_phase : public FunctionData {
public:
    CommonLib::ComparisonEnum comparison = CommonLib::ComparisonEnum::greaterOrEqual;
    int32_t phaseId = 0;
};

class FunctionData::chr_set_friction_coef : public FunctionData {
public:
    CommonLib::Fix frictionCoef = CommonLib::Fix::from_raw(65536);
};

class FunctionData::chr_set_stamina_regen : public FunctionData {
public:
    CommonLib::Fix regenSpeedMultiplier = CommonLib::Fix::from_raw(65536);
};

class FunctionData::chr_jump_to_safe_place : public FunctionData {
public:
    using DirectionEnum = enums::FunctionData::chr_jump_to_safe_place::DirectionEnum;

    DirectionEnum direction{};
    int32_t dynamicDisplacementFrameCount = 0;
    bool jumpAwayFromTarget = false;
    CommonLib::Fix speedY = CommonLib::Fix::from_raw(13107);
    CommonLib::Fix maxHorizontalSpeed = CommonLib::Fix::from_raw(65536);
    CommonLib::FixVec2 distance = CommonLib::FixVec2(CommonLib::Fix::from_raw(-196608), CommonLib::Fix::from_raw(131072));
    CommonLib::FixVec2 randomDistanceMax{};
};

class FunctionData::chr_reset_dynamic_displacement : public FunctionData {
public:
};

class FunctionData::chr_set_character_on_ground : public FunctionData {
public:
    int32_t duration = 60;
    CommonLib::Fix bankedLifeCoef{};
};

class FunctionData::chr_enable_air_grab : public FunctionData {
public:
    bool value = true;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::chr_unphysical> : RecordDefaults {
    using T = TheGame::FunctionData::chr_unphysical;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_unphysical";
    static constexpr int32_t copy_index = 598;
    static constexpr const char* tag_display_name = "set physicality";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_no_stagger> : RecordDefaults {
    using T = TheGame::FunctionData::chr_no_stagger;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_no_stagger";
    static constexpr int32_t copy_index = 599;
    static constexpr const char* tag_display_name = "no stone finch";
    static constexpr auto members = std::make_tuple(
        field(1, "time", &T::time));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_force_falling> : RecordDefaults {
    using T = TheGame::FunctionData::chr_force_falling;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_force_falling";
    static constexpr int32_t copy_index = 600;
    static constexpr const char* tag_display_name = "chr force falling";
    static constexpr auto members = std::make_tuple();
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_force_gravity_coef> : RecordDefaults {
    using T = TheGame::FunctionData::chr_force_gravity_coef;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_force_gravity_coef";
    static constexpr int32_t copy_index = 601;
    static constexpr const char* tag_display_name = "chr force gravity coef";
    static constexpr auto members = std::make_tuple(
        field(1, "coef", &T::coef));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_change_floor_height> : RecordDefaults {
    using T = TheGame::FunctionData::chr_change_floor_height;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_change_floor_height";
    static constexpr int32_t copy_index = 602;
    static constexpr const char* tag_display_name = "chr change floor height";
    static constexpr auto members = std::make_tuple(
        field(1, "height", &T::height));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_phase> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_phase;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_phase";
    static constexpr int32_t copy_index = 603;
    static constexpr const char* tag_display_name = "chr set phase";
    static constexpr auto members = std::make_tuple(
        field(1, "phase", &T::phase));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_stance> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_stance;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_stance";
    static constexpr int32_t copy_index = 604;
    static constexpr const char* tag_display_name = "chr set stance";
    static constexpr auto members = std::make_tuple(
        field(1, "stance", &T::stance));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_stance> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_stance;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_stance";
    static constexpr int32_t copy_index = 605;
    static constexpr const char* tag_display_name = "chr check stance";
    static constexpr auto members = std::make_tuple(
        field(1, "stance", &T::stance));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_spawn_weapon> : RecordDefaults {
    using T = TheGame::FunctionData::chr_spawn_weapon;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_spawn_weapon";
    static constexpr int32_t copy_index = 606;
    static constexpr const char* tag_display_name = "chr spawn weapon";
    static constexpr auto members = std::make_tuple(
        field(1, "pickupRef", &T::pickupRef).with({.display_name = "weapon"}),
        field(2, "weaponUses", &T::weaponUses));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_parry> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_parry;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_parry";
    static constexpr int32_t copy_index = 607;
    static constexpr const char* tag_display_name = "chr set parry";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value),
        field(2, "moveName", &T::moveName).with({.display_name = "parry move"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_spawn_npc> : RecordDefaults {
    using T = TheGame::FunctionData::chr_spawn_npc;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_spawn_npc";
    static constexpr int32_t copy_index = 608;
    static constexpr const char* tag_display_name = "chr spawn npc";
    static constexpr auto members = std::make_tuple(
        field(1, "character", &T::character),
        field(2, "startAi", &T::startAi),
        field(3, "forceTeamIdToSourceTeamId", &T::forceTeamIdToSourceTeamId).with({.tooltip = CommonLib::TooltipAttribute("If false, use the standard rules for the teamId\nIf true, the spawned character will have the same teamId as the character that spawned it.", false)}),
        field(4, "applyCurrentPalette", &T::applyCurrentPalette).with({.tooltip = CommonLib::TooltipAttribute("For when a paletted fighter spawns a companion.", false)}),
        field(11, "transferStat", &T::transferStat),
        field(12, "registerNpcAsPlayerCompanion", &T::registerNpcAsPlayerCompanion).with({.tooltip = CommonLib::TooltipAttribute("Only for player, add the spawned npc to the companion list", false)}),
        field(16, "companionAbandonOnLevelChange", &T::companionAbandonOnLevelChange).with({.tooltip = CommonLib::TooltipAttribute("registeredCompanion will be discarded", false)}),
        field(5, "spawnOffset", &T::spawnOffset),
        field(15, "snapToYZero", &T::snapToYZero),
        field(14, "spawnOnContextSource", &T::spawnOnContextSource).with({.tooltip = CommonLib::TooltipAttribute("Instead of Context body", false)}),
        field(18, "disableElite", &T::disableElite).with({.tooltip = CommonLib::TooltipAttribute("Prevent the spawned npc to be elite", false)}),
        field(6, "spawnSpeed", &T::spawnSpeed),
        field(17, "spawnSpeedRandom", &T::spawnSpeedRandom),
        field(7, "startState", &T::startState),
        field(8, "moveName", &T::moveName, CommonLib::member_default | CommonLib::member_hidden).with({.display_name = "(Obsolete) move name", .tooltip = CommonLib::TooltipAttribute("Use initFunction instead", false)}),
        field(13, "initFunction", &T::initFunction),
        field(9, "sameCharacterLimit", &T::sameCharacterLimit).with({.tooltip = CommonLib::TooltipAttribute("Prevent the spawn of the character if there is more than X character already spawned", false)}),
        field(10, "destroyIfSameCharacter", &T::destroyIfSameCharacter).with({.tooltip = CommonLib::TooltipAttribute("Rather than preventing the spawn, destroy the current character", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_spawn_damage_area> : RecordDefaults {
    using T = TheGame::FunctionData::chr_spawn_damage_area;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_spawn_damage_area";
    static constexpr int32_t copy_index = 609;
    static constexpr const char* tag_display_name = "body spawn damage area";
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef),
        field(2, "offset", &T::offset),
        field(3, "offsetInTheDirectionOfTheCharacter", &T::offsetInTheDirectionOfTheCharacter),
        field(6, "posIsContextSource", &T::posIsContextSource),
        field(4, "immuneToOwnDamageArea", &T::immuneToOwnDamageArea),
        field(7, "transferStat", &T::transferStat),
        field(8, "maxAmount", &T::maxAmount).with({.tooltip = CommonLib::TooltipAttribute("Deletes others past said amount.", false)}),
        field(5, "initFunction", &T::initFunction));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_control_weapons> : RecordDefaults {
    using T = TheGame::FunctionData::chr_control_weapons;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_control_weapons";
    static constexpr int32_t copy_index = 610;
    static constexpr const char* tag_display_name = "chr control weapons";
    static constexpr auto members = std::make_tuple(
        field(1, "speed", &T::speed),
        field(2, "acceleration", &T::acceleration));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_jump_to_target> : RecordDefaults {
    using T = TheGame::FunctionData::chr_jump_to_target;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_jump_to_target";
    static constexpr int32_t copy_index = 611;
    static constexpr const char* tag_display_name = "chr jump to target";
    static constexpr auto members = std::make_tuple(
        field(1, "speedY", &T::speedY),
        field(2, "maxHorizontalSpeed", &T::maxHorizontalSpeed),
        field(3, "destinationType", &T::destinationType),
        field(4, "targetOffset", &T::targetOffset),
        field(5, "ignoreCollisions", &T::ignoreCollisions));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_phase> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_phase;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_phase";
    static constexpr int32_t copy_index = 612;
    static constexpr const char* tag_display_name = "chr check phase";
    static constexpr auto members = std::make_tuple(
        field(2, "comparison", &T::comparison),
        field(3, "phaseId", &T::phaseId));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_friction_coef> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_friction_coef;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_friction_coef";
    static constexpr int32_t copy_index = 613;
    static constexpr const char* tag_display_name = "chr set friction coef";
    static constexpr auto members = std::make_tuple(
        field(1, "frictionCoef", &T::frictionCoef));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_stamina_regen> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_stamina_regen;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_stamina_regen";
    static constexpr int32_t copy_index = 614;
    static constexpr const char* tag_display_name = "chr set stamina regen";
    static constexpr auto members = std::make_tuple(
        field(1, "regenSpeedMultiplier", &T::regenSpeedMultiplier));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_jump_to_safe_place> : RecordDefaults {
    using T = TheGame::FunctionData::chr_jump_to_safe_place;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_jump_to_safe_place";
    static constexpr int32_t copy_index = 615;
    static constexpr const char* tag_display_name = "chr jump to safe place";
    static constexpr auto members = std::make_tuple(
        field(4, "direction", &T::direction),
        field(5, "dynamicDisplacementFrameCount", &T::dynamicDisplacementFrameCount),
        field(7, "jumpAwayFromTarget", &T::jumpAwayFromTarget),
        field(1, "speedY", &T::speedY),
        field(2, "maxHorizontalSpeed", &T::maxHorizontalSpeed),
        field(3, "distance", &T::distance),
        field(6, "randomDistanceMax", &T::randomDistanceMax));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_reset_dynamic_displacement> : RecordDefaults {
    using T = TheGame::FunctionData::chr_reset_dynamic_displacement;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_reset_dynamic_displacement";
    static constexpr int32_t copy_index = 616;
    static constexpr const char* tag_display_name = "chr reset dynamic displacement";
    static constexpr auto members = std::make_tuple();
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_character_on_ground> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_character_on_ground;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_character_on_ground";
    static constexpr int32_t copy_index = 617;
    static constexpr const char* tag_display_name = "chr set on ground";
    static constexpr auto members = std::make_tuple(
        field(1, "duration", &T::duration).with({.tooltip = CommonLib::TooltipAttribute("-1 for infinite duration", false)}),
        field(2, "bankedLifeCoef", &T::bankedLifeCoef));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_enable_air_grab> : RecordDefaults {
    using T = TheGame::FunctionData::chr_enable_air_grab;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_enable_air_grab";
    static constexpr int32_t copy_index = 618;
    static constexpr const char* tag_display_name = "chr enable air grab";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_unphysical)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_no_stagger)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_force_falling)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_force_gravity_coef)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_change_floor_height)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_phase)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_stance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_stance)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_spawn_weapon)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_parry)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_spawn_npc)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_spawn_damage_area)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_control_weapons)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_jump_to_target)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_phase)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_friction_coef)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_stamina_regen)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_jump_to_safe_place)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_reset_dynamic_displacement)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_character_on_ground)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_enable_air_grab)

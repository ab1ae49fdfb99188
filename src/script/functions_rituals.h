#pragma once
// Script functions: Rituals, followers, drops, mimics and delayed spawns.
// Generated member tables follow each class's record: field numbers, defaults, labels and hints.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/level_object.h"
#include "level/level_object_ref.h"
#include "script/function_data.h"

namespace StoneFinchGames::TheGame {

class CharacterData;
class FeedbackData;
class PickupData;
class ProjectileData;

class FunctionData::odric_add_ritual : public FunctionData {
public:
    CommonLib::Array<CommonLib::AssetRef_s<PickupData>> ritualsRef{};
    LevelObjectRef_s<LevelObject::ActivableSpawner> activablesRef{};
};

class FunctionData::chr_random_with_luck : public FunctionData {
public:
    CommonLib::DataEnum_s statPercent{};
};

class FunctionData::chr_select_follower : public FunctionData {
public:
    int32_t specificFollower = -1;
    CommonLib::Ptr<FunctionData> child{};
    bool randomFollower = false;
    bool unfollowAfter = false;
};

class FunctionData::chr_drop_inventory : public FunctionData {
public:
    int32_t delayBeforeAutoPickup = 0;
    bool usePlayerStateInventory = false;
    bool fakeDrop = false;
    CommonLib::DataEnum_s tag{};
    CommonLib::FixVec3 spawnSpeed{};
    CommonLib::FixVec3 spawnSpeedRandom{};
    LevelObjectRef_s<LevelObject::CharacterSpawner> spawnCharacterPosition{};
    LevelObjectRef_s<LevelObject::CharacterSpawner> autoPickupReceiverRef{};
};

class FunctionData::chr_call_stat_burst : public FunctionData {
public:
    CommonLib::DataEnum_s statBurstToCall{};
};

class FunctionData::chr_spawn_warrior_sword_companion : public FunctionData {
public:
    CommonLib::AssetRef_s<CharacterData> swordCharacter{};
};

class FunctionData::chr_mimic_creator : public FunctionData {
public:
    class Buff;

    int32_t duration = -1;
    CommonLib::FixVec3 offset{};
    CommonLib::AssetRef_s<FeedbackData> mimicFeedbackRef{};
};

class FunctionData::chr_respawn : public FunctionData {
public:
};

class FunctionData::chr_set_invisibility : public FunctionData {
public:
    bool value = false;
};

class FunctionData::chr_set_command_blocker : public FunctionData {
public:
    bool movement = false;
    bool jump = false;
    bool pressX = false;
    bool pressY = false;
    bool dash = false;
    bool sidestep = false;
    bool specials = false;
    bool inventory = false;
};

class FunctionData::chr_check_is_back_to_wall : public FunctionData {
public:
    CommonLib::Fix offsetFromTheWall = CommonLib::Fix::from_raw(65536);
};

class FunctionData::chr_delay_spawn : public FunctionData {
public:
    class Buff;

    bool delaySpawnOnTarget = true;
    CommonLib::Ptr<FunctionData> functionInit{};
    CommonLib::AssetRef_s<ProjectileData> projectileRef{};
    CommonLib::AssetRef_s<FeedbackData> delayFeedbackRef{};
    CommonLib::DataEnum_s statTimer{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::odric_add_ritual> : RecordDefaults {
    using T = TheGame::FunctionData::odric_add_ritual;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+odric_add_ritual";
    static constexpr int32_t copy_index = 667;
    static constexpr const char* tag_display_name = "odric get ritual";
    static constexpr auto members = std::make_tuple(
        field(2, "ritualsRef", &T::ritualsRef).with({.tooltip = CommonLib::TooltipAttribute("If no activable Ref, add one of those rituals, no doublon", false)}),
        field(1, "activablesRef", &T::activablesRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_random_with_luck> : RecordDefaults {
    using T = TheGame::FunctionData::chr_random_with_luck;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_random_with_luck";
    static constexpr int32_t copy_index = 668;
    static constexpr const char* tag_display_name = "chr random with luck";
    static constexpr auto members = std::make_tuple(
        field(1, "statPercent", &T::statPercent).with({.display_name = "percent"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_select_follower> : RecordDefaults {
    using T = TheGame::FunctionData::chr_select_follower;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_select_follower";
    static constexpr int32_t copy_index = 669;
    static constexpr const char* tag_display_name = "chr select follower";
    static constexpr auto members = std::make_tuple(
        field(4, "specificFollower", &T::specificFollower),
        field(3, "child", &T::child).with({.display_name = "action", .tooltip = CommonLib::TooltipAttribute("Will be executed on selected follower", false)}),
        field(1, "randomFollower", &T::randomFollower).with({.tooltip = CommonLib::TooltipAttribute("Choose one random follower", false)}),
        field(2, "unfollowAfter", &T::unfollowAfter).with({.tooltip = CommonLib::TooltipAttribute("Make the follower unfollow the master after the child function", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_drop_inventory> : RecordDefaults {
    using T = TheGame::FunctionData::chr_drop_inventory;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_drop_inventory";
    static constexpr int32_t copy_index = 670;
    static constexpr const char* tag_display_name = "chr drop inventory";
    static constexpr auto members = std::make_tuple(
        field(3, "delayBeforeAutoPickup", &T::delayBeforeAutoPickup),
        field(7, "usePlayerStateInventory", &T::usePlayerStateInventory),
        field(8, "fakeDrop", &T::fakeDrop).with({.tooltip = CommonLib::TooltipAttribute("Ne fais pas perdre les objets dans l'inventaire", false)}),
        field(1, "tag", &T::tag),
        field(4, "spawnSpeed", &T::spawnSpeed),
        field(5, "spawnSpeedRandom", &T::spawnSpeedRandom),
        field(6, "spawnCharacterPosition", &T::spawnCharacterPosition),
        field(2, "autoPickupReceiverRef", &T::autoPickupReceiverRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_call_stat_burst> : RecordDefaults {
    using T = TheGame::FunctionData::chr_call_stat_burst;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_call_stat_burst";
    static constexpr int32_t copy_index = 671;
    static constexpr const char* tag_display_name = "chr call stat burst";
    static constexpr auto members = std::make_tuple(
        field(1, "statBurstToCall", &T::statBurstToCall));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_spawn_warrior_sword_companion> : RecordDefaults {
    using T = TheGame::FunctionData::chr_spawn_warrior_sword_companion;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_spawn_warrior_sword_companion";
    static constexpr int32_t copy_index = 672;
    static constexpr const char* tag_display_name = "chr spawn warrior sword companion";
    static constexpr auto members = std::make_tuple(
        field(1, "swordCharacter", &T::swordCharacter));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_mimic_creator> : RecordDefaults {
    using T = TheGame::FunctionData::chr_mimic_creator;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_mimic_creator";
    static constexpr int32_t copy_index = 673;
    static constexpr const char* tag_display_name = "chr mimic creator";
    static constexpr auto members = std::make_tuple(
        field(3, "duration", &T::duration),
        field(1, "offset", &T::offset),
        field(2, "mimicFeedbackRef", &T::mimicFeedbackRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_respawn> : RecordDefaults {
    using T = TheGame::FunctionData::chr_respawn;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_respawn";
    static constexpr int32_t copy_index = 674;
    static constexpr const char* tag_display_name = "chr respawn";
    static constexpr auto members = std::make_tuple();
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_invisibility> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_invisibility;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_invisibility";
    static constexpr int32_t copy_index = 675;
    static constexpr const char* tag_display_name = "chr set invisibility";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_command_blocker> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_command_blocker;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_command_blocker";
    static constexpr int32_t copy_index = 676;
    static constexpr const char* tag_display_name = "chr set command blocker";
    static constexpr auto members = std::make_tuple(
        field(1, "movement", &T::movement),
        field(2, "jump", &T::jump),
        field(3, "pressX", &T::pressX),
        field(4, "pressY", &T::pressY),
        field(5, "dash", &T::dash),
        field(6, "sidestep", &T::sidestep),
        field(7, "specials", &T::specials),
        field(8, "inventory", &T::inventory));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_is_back_to_wall> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_is_back_to_wall;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_is_back_to_wall";
    static constexpr int32_t copy_index = 677;
    static constexpr const char* tag_display_name = "chr check is back to wall";
    static constexpr auto members = std::make_tuple(
        field(1, "offsetFromTheWall", &T::offsetFromTheWall).with({.tooltip = CommonLib::TooltipAttribute("How much the character need to be near the wall", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_delay_spawn> : RecordDefaults {
    using T = TheGame::FunctionData::chr_delay_spawn;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_delay_spawn";
    static constexpr int32_t copy_index = 678;
    static constexpr const char* tag_display_name = "chr delay spawn";
    static constexpr auto members = std::make_tuple(
        field(4, "delaySpawnOnTarget", &T::delaySpawnOnTarget),
        field(3, "functionInit", &T::functionInit),
        field(1, "projectileRef", &T::projectileRef),
        field(5, "delayFeedbackRef", &T::delayFeedbackRef),
        field(2, "statTimer", &T::statTimer));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::odric_add_ritual)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_random_with_luck)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_select_follower)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_drop_inventory)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_call_stat_burst)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_spawn_warrior_sword_companion)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_mimic_creator)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_respawn)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_invisibility)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_command_blocker)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_is_back_to_wall)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_delay_spawn)

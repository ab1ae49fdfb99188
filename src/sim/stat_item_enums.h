#pragma once
// Enumerations of stats, buffs, pickups, inventory items and loot.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

namespace enums::PickupData {
// The size of food that a pickup is.
enum class FoodTypeEnum : int32_t { none = 0, small = 1, big = 2 };
}  // namespace enums::PickupData

// How a pickup is kept once picked up.
enum class InventoryTypeEnum : int32_t {
    instant = 0,
    bag = 1,
    special = 2,
    subWeapon = 3,
    invisible = 4,
    weapon = 5,
    metaprog = 6,
    ultimate = 7
};

// How a pickup lying in the level is collected.
enum class CollectBehaviorEnum : int32_t { pickup = 0, autoCollect = 1, autoAssign = 2 };

// Whether a temporary stat buff helps or hinders.
enum class BuffTypeEnum : int32_t { none = 0, buff = 1, debuff = 2 };

// How one value line of a pickup's description shows its value.
enum class PickupStatDescriptionEnum : int32_t {
    Standard = 0,
    ForceComparison = 1,
    ForceCurrentOnly = 2,
    ForcePreviousOnly = 3,
    flatBonus = 4,
    flatBonusHighlighted = 5
};

// How the values of a description line are made whole before they are shown.
enum class ConversionToIntEnum : int32_t { none = 0, toFloor = 1, toCeiling = 2 };

namespace enums::LootItem {
// How luck changes the probability of an entry of a loot table.
enum class LuckInfluenceEnum : int32_t { none = 0, add = 1, substract = 2 };
}  // namespace enums::LootItem

// A class of pickup that a test asks for.
enum class PickupTypeEnum : int32_t {
    Any = 0,
    Healing = 1,
    Gold = 2,
    Crystal = 3,
    SubWeapon = 4,
    Trinket = 5,
    Blessing = 6,
    Legacy = 7,
    Talent = 8,
    Special = 9,
    Ultimate = 10,
    Potion = 11
};

// The kind of a stat of the stat table (StatsConfigData.statDataByName, keyed by stat name).
enum class StatTypeEnum : int32_t { staticStat = 0, dynamicStat = 1, dynamicVolatileStat = 2 };

// The game events on which a stat acts.
enum class StatBurstEventEnum : int32_t {
    None = 0,
    StatAtMaxValue = 1,
    Always = 2,
    Jump = 3,
    AirJump = 4,
    JumpEvade = 5,
    Dash = 6,
    CharacterMove = 7,
    EndMove = 8,
    Sidestep = 9,
    SidestepEvade = 10,
    AllEvade = 11,
    HitBeforeLosingBoneArmor = 12,
    HitBeforeDamageCalculation = 13,
    HitBeforeDamageCalculationOther = 14,
    HitContextSelf = 15,
    HitContextSelf_OnFirstHitOfCurrentHit = 16,
    HitContextOther = 17,
    GetHitContextSelf = 18,
    GetHitContextOther = 19,
    Kill = 20,
    AllEnemyKilledFromAnySources = 21,
    Death = 22,
    AllDeaths = 23,
    Grab = 24,
    GrabThrow = 25,
    BodyHit = 26,
    WallBounce = 27,
    Slam = 28,
    GroundBounce = 29,
    Parry = 30,
    AfterParry = 31,
    ParryProjectile = 32,
    Block = 33,
    AnimaOrbPick = 34,
    AnimaOrbGain = 35,
    HitDestroyable = 36,
    TouchGround = 37,
    JumpLand = 38
};

// The form in which a stat's value is shown, together with StatData.displayMultiplier (1.0 for a new
// StatData).
enum class DisplayValueTypeEnum : int32_t { integerStat = 0, decimalStat = 1, pourcentage = 2 };

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::enums::PickupData::FoodTypeEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"small", 1}, {"big", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PickupData+FoodTypeEnum";
};
template <>
struct EnumTraits<TheGame::InventoryTypeEnum> {
    static constexpr EnumMember members[] = {{"instant", 0},   {"bag", 1},       {"special", 2},
                                             {"subWeapon", 3}, {"invisible", 4}, {"weapon", 5},
                                             {"metaprog", 6},  {"ultimate", 7}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.InventoryTypeEnum";
};
template <>
struct EnumTraits<TheGame::CollectBehaviorEnum> {
    static constexpr EnumMember members[] = {{"pickup", 0}, {"autoCollect", 1}, {"autoAssign", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CollectBehaviorEnum";
};
template <>
struct EnumTraits<TheGame::BuffTypeEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"buff", 1}, {"debuff", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BuffTypeEnum";
};
template <>
struct EnumTraits<TheGame::PickupStatDescriptionEnum> {
    static constexpr EnumMember members[] = {{"Standard", 0},         {"ForceComparison", 1},
                                             {"ForceCurrentOnly", 2}, {"ForcePreviousOnly", 3},
                                             {"flatBonus", 4},        {"flatBonusHighlighted", 5}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PickupStatDescriptionEnum";
};
template <>
struct EnumTraits<TheGame::ConversionToIntEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"toFloor", 1}, {"toCeiling", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ConversionToIntEnum";
};
template <>
struct EnumTraits<TheGame::enums::LootItem::LuckInfluenceEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"add", 1}, {"substract", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LootItem+LuckInfluenceEnum";
};
template <>
struct EnumTraits<TheGame::PickupTypeEnum> {
    static constexpr EnumMember members[] = {
        {"Any", 0},      {"Healing", 1}, {"Gold", 2},   {"Crystal", 3}, {"SubWeapon", 4}, {"Trinket", 5},
        {"Blessing", 6}, {"Legacy", 7},  {"Talent", 8}, {"Special", 9}, {"Ultimate", 10}, {"Potion", 11}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PickupTypeEnum";
};
template <>
struct EnumTraits<TheGame::StatTypeEnum> {
    static constexpr EnumMember members[] = {
        {"staticStat", 0}, {"dynamicStat", 1}, {"dynamicVolatileStat", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StatTypeEnum";
};
template <>
struct EnumTraits<TheGame::StatBurstEventEnum> {
    static constexpr EnumMember members[] = {{"None", 0},
                                             {"StatAtMaxValue", 1},
                                             {"Always", 2},
                                             {"Jump", 3},
                                             {"AirJump", 4},
                                             {"JumpEvade", 5},
                                             {"Dash", 6},
                                             {"CharacterMove", 7},
                                             {"EndMove", 8},
                                             {"Sidestep", 9},
                                             {"SidestepEvade", 10},
                                             {"AllEvade", 11},
                                             {"HitBeforeLosingBoneArmor", 12},
                                             {"HitBeforeDamageCalculation", 13},
                                             {"HitBeforeDamageCalculationOther", 14},
                                             {"HitContextSelf", 15},
                                             {"HitContextSelf_OnFirstHitOfCurrentHit", 16},
                                             {"HitContextOther", 17},
                                             {"GetHitContextSelf", 18},
                                             {"GetHitContextOther", 19},
                                             {"Kill", 20},
                                             {"AllEnemyKilledFromAnySources", 21},
                                             {"Death", 22},
                                             {"AllDeaths", 23},
                                             {"Grab", 24},
                                             {"GrabThrow", 25},
                                             {"BodyHit", 26},
                                             {"WallBounce", 27},
                                             {"Slam", 28},
                                             {"GroundBounce", 29},
                                             {"Parry", 30},
                                             {"AfterParry", 31},
                                             {"ParryProjectile", 32},
                                             {"Block", 33},
                                             {"AnimaOrbPick", 34},
                                             {"AnimaOrbGain", 35},
                                             {"HitDestroyable", 36},
                                             {"TouchGround", 37},
                                             {"JumpLand", 38}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StatBurstEventEnum";
};
template <>
struct EnumTraits<TheGame::DisplayValueTypeEnum> {
    static constexpr EnumMember members[] = {{"integerStat", 0}, {"decimalStat", 1}, {"pourcentage", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DisplayValueTypeEnum";
};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// Enumerations of adventure run generation.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

namespace enums::AdventureRunData::AdventureLevel {
// An exception that a level of a biome can carry in run generation.
enum class ForceSpawnExtraEnum : int32_t { none = 0, biomeEnd = 1 };
}  // namespace enums::AdventureRunData::AdventureLevel

namespace enums::AdventureRunData::QuestStep {
// The kind of a quest step, which chooses how its progress is shown.
enum class MarkerTypeEnum : int32_t {
    mission = -1,
    basic = 0,
    warrior = 1,
    dwarf = 2,
    sorcerer = 3,
    rogue = 4
};
}  // namespace enums::AdventureRunData::QuestStep

namespace enums::AdventureRunData::RunEventData {
// Where in a biome a run event may be placed.
enum class EventLevelSelectionRulingEnum : int32_t {
    spawnAnywhere = 0,
    firstLevelOfBiomeNotAnEndingLevel = 1,
    penultimateLevelOfBiome = 2,
    notEndingOrPenultimateLevel = 3,
    neverInEndingLevel = 4,
    onlyInEndingLevel = 5,
    deactivated = 6
};
}  // namespace enums::AdventureRunData::RunEventData

namespace enums::AdventureRunData {
// Where additional reinforcements enter a level.
enum class SpawnLocationEnum : int32_t { SpawnerAndScreenAndSky = 0, ScreenAndSky = 1, Sky = 2 };
}  // namespace enums::AdventureRunData

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::enums::AdventureRunData::AdventureLevel::ForceSpawnExtraEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"biomeEnd", 1}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.AdventureRunData+AdventureLevel+ForceSpawnExtraEnum";
};
template <>
struct EnumTraits<TheGame::enums::AdventureRunData::QuestStep::MarkerTypeEnum> {
    static constexpr EnumMember members[] = {{"mission", -1}, {"basic", 0},    {"warrior", 1},
                                             {"dwarf", 2},    {"sorcerer", 3}, {"rogue", 4}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.AdventureRunData+QuestStep+MarkerTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::AdventureRunData::RunEventData::EventLevelSelectionRulingEnum> {
    static constexpr EnumMember members[] = {{"spawnAnywhere", 0},
                                             {"firstLevelOfBiomeNotAnEndingLevel", 1},
                                             {"penultimateLevelOfBiome", 2},
                                             {"notEndingOrPenultimateLevel", 3},
                                             {"neverInEndingLevel", 4},
                                             {"onlyInEndingLevel", 5},
                                             {"deactivated", 6}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.AdventureRunData+RunEventData+EventLevelSelectionRulingEnum";
};
template <>
struct EnumTraits<TheGame::enums::AdventureRunData::SpawnLocationEnum> {
    static constexpr EnumMember members[] = {{"SpawnerAndScreenAndSky", 0}, {"ScreenAndSky", 1}, {"Sky", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AdventureRunData+SpawnLocationEnum";
};

}  // namespace StoneFinchGames::CommonLib

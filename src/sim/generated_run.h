#pragma once
// GeneratedRun: the run generated for a player (visited levels and biomes, progress, reward and ritual
// choices); GeneratedRunLevel: one visited level of it; BiomeAndLevelPath_s: a landmark that a player
// may not meet again for a while. Player states hold them.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::TheGame {

class GeneratedRunLevel {
public:
    CommonLib::String biomeName;
    int32_t levelId = -1;
    CommonLib::String questName;
    int32_t questStepId = -1;
    bool endingLevel = false;
    CommonLib::Array<CommonLib::String> smallRewardCategoryByPlayerId{CommonLib::String(""), CommonLib::String("")};
};

class GeneratedRun {
public:
    CommonLib::String uniqueGlobalIdentifier;
    CommonLib::List<CommonLib::Ptr<GeneratedRunLevel>> visitedAdvLevelList =
        CommonLib::List<CommonLib::Ptr<GeneratedRunLevel>>::New();
    CommonLib::List<CommonLib::String> visitedBiomesList = CommonLib::List<CommonLib::String>::New();
    CommonLib::List<CommonLib::String> chosenRitualFamilyPlayer1List = CommonLib::List<CommonLib::String>::New();
    CommonLib::List<CommonLib::String> chosenRitualFamilyPlayer2List = CommonLib::List<CommonLib::String>::New();
    CommonLib::String currentBiomeName;
    int32_t currentBiomeProgress = 0;
    int32_t currentRunProgress = 0;
    CommonLib::Array<CommonLib::String> nextLevelAssignedRewardCategoryName{CommonLib::String(""),
                                                                            CommonLib::String("")};
    CommonLib::Array<CommonLib::String> overrideNextMajorRewardCategoryName{CommonLib::String(""),
                                                                            CommonLib::String("")};
    CommonLib::List<CommonLib::String> overrideNextRitualRewardForPlayer1CategoryNameList =
        CommonLib::List<CommonLib::String>::New();
    CommonLib::List<CommonLib::String> overrideNextRitualRewardForPlayer2CategoryNameList =
        CommonLib::List<CommonLib::String>::New();
    int32_t landmarkCooldown = 0;
    CommonLib::String currentEventName;
    CommonLib::String previousLevelHadEventName = CommonLib::String("None");
    int32_t eventCountWhileInRegion = 0;
    CommonLib::List<int32_t> smallRewardsIdCycle = CommonLib::List<int32_t>::New();
};

struct BiomeAndLevelPath_s {
    CommonLib::String biomeName;
    int32_t cooldown = 0;
    CommonLib::String levelPath;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::GeneratedRunLevel> : RecordDefaults {
    using L = TheGame::GeneratedRunLevel;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GeneratedRunLevel";
    static constexpr int32_t copy_index = 52;
    static constexpr auto members = std::make_tuple(
        field(1, "biomeName", &L::biomeName), field(2, "levelId", &L::levelId), field(3, "questName", &L::questName),
        field(4, "questStepId", &L::questStepId), field(5, "endingLevel", &L::endingLevel),
        field(6, "smallRewardCategoryByPlayerId", &L::smallRewardCategoryByPlayerId));
};

// Members in comparison order; the writer orders them by field number (4, 8, 9 and 20 are not used).
template <>
struct RecordTraits<TheGame::GeneratedRun> : RecordDefaults {
    using R = TheGame::GeneratedRun;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GeneratedRun";
    static constexpr int32_t copy_index = 51;
    static constexpr auto members = std::make_tuple(
        field(21, "uniqueGlobalIdentifier", &R::uniqueGlobalIdentifier),
        field(1, "visitedAdvLevelList", &R::visitedAdvLevelList),
        field(14, "visitedBiomesList", &R::visitedBiomesList),
        field(18, "chosenRitualFamilyPlayer1List", &R::chosenRitualFamilyPlayer1List),
        field(19, "chosenRitualFamilyPlayer2List", &R::chosenRitualFamilyPlayer2List),
        field(2, "currentBiomeName", &R::currentBiomeName),
        field(3, "currentBiomeProgress", &R::currentBiomeProgress),
        field(7, "currentRunProgress", &R::currentRunProgress),
        field(5, "nextLevelAssignedRewardCategoryName", &R::nextLevelAssignedRewardCategoryName),
        field(13, "overrideNextMajorRewardCategoryName", &R::overrideNextMajorRewardCategoryName),
        field(16, "overrideNextRitualRewardForPlayer1CategoryNameList",
              &R::overrideNextRitualRewardForPlayer1CategoryNameList),
        field(17, "overrideNextRitualRewardForPlayer2CategoryNameList",
              &R::overrideNextRitualRewardForPlayer2CategoryNameList),
        field(12, "landmarkCooldown", &R::landmarkCooldown), field(6, "currentEventName", &R::currentEventName),
        field(10, "previousLevelHadEventName", &R::previousLevelHadEventName),
        field(11, "eventCountWhileInRegion", &R::eventCountWhileInRegion),
        field(15, "smallRewardsIdCycle", &R::smallRewardsIdCycle));
};

// {1: biomeName when set, 2: cooldown, 3: levelPath when set}
template <>
struct RecordTraits<TheGame::BiomeAndLevelPath_s> : RecordDefaults {
    using B = TheGame::BiomeAndLevelPath_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BiomeAndLevelPath_s";
    static constexpr auto members = std::make_tuple(field(1, "biomeName", &B::biomeName),
                                                    field(2, "cooldown", &B::cooldown),
                                                    field(3, "levelPath", &B::levelPath));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::GeneratedRunLevel)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::GeneratedRun)

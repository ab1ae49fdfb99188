#pragma once
// Configuration::TrainingConfig: the training room's setup (AI difficulty, spawnables and spawner
// placement, enemy and time multipliers), kept in the user settings and copied into each player state at
// session start.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/fix_vec.h"
#include "core/record_table.h"
#include "shell/configuration.h"

namespace StoneFinchGames::TheGame {

class Configuration::TrainingConfig {
public:
    int32_t aiDifficulty = 0;
    bool infiniteStars = true;
    bool infiniteSpecial = false;
    int32_t spawnableIndexA = 1;
    int32_t spawnableIndexB = 0;
    int32_t spawnableIndexC = 0;
    int32_t spawnableIndexD = 0;
    int32_t spawnableIndexE = 0;
    int32_t spawnableIndexF = 0;
    CommonLib::Array<CommonLib::FixVec2> spawnerLocationArray = CommonLib::Array<CommonLib::FixVec2>::New(10);
    CommonLib::Array<bool> spawnerFlipXArray = CommonLib::Array<bool>::New(10);
    CommonLib::Array<int32_t> spawnerTeamIdArray{1, 1, 1, 1, 1, 1, 0, 0, 0, 0};
    int32_t enemyMultiplier = 1;
    int32_t enemyLifeMultiplier = 250;  // percent; 250 or more makes enemies invincible
    int32_t timeMultiplier = 100;       // percent
    bool spectatorMode = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::Configuration::TrainingConfig> : RecordDefaults {
    using T = TheGame::Configuration::TrainingConfig;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+TrainingConfig";
    static constexpr int32_t copy_index = 53;
    static constexpr auto members = std::make_tuple(
        field(1, "aiDifficulty", &T::aiDifficulty), field(2, "infiniteStars", &T::infiniteStars),
        field(3, "infiniteSpecial", &T::infiniteSpecial), field(4, "spawnableIndexA", &T::spawnableIndexA),
        field(5, "spawnableIndexB", &T::spawnableIndexB), field(6, "spawnableIndexC", &T::spawnableIndexC),
        field(7, "spawnableIndexD", &T::spawnableIndexD), field(8, "spawnableIndexE", &T::spawnableIndexE),
        field(9, "spawnableIndexF", &T::spawnableIndexF),
        field(10, "spawnerLocationArray", &T::spawnerLocationArray),
        field(15, "spawnerFlipXArray", &T::spawnerFlipXArray),
        field(16, "spawnerTeamIdArray", &T::spawnerTeamIdArray), field(11, "enemyMultiplier", &T::enemyMultiplier),
        field(12, "enemyLifeMultiplier", &T::enemyLifeMultiplier), field(13, "timeMultiplier", &T::timeMultiplier),
        field(14, "spectatorMode", &T::spectatorMode));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::TrainingConfig)

#pragma once
// SurvivalEnemyId_s: an enemy of a survival run named by category and index (saves count kills by it, and
// the survival events spawn by it).
#include <cstdint>
#include <tuple>

#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

struct SurvivalEnemyId_s {
    uint8_t categoryId = 0;
    uint16_t enemyId = 0;

    static constexpr SurvivalEnemyId_s Invalid() { return SurvivalEnemyId_s{255, 65535}; }
    bool operator==(const SurvivalEnemyId_s& o) const = default;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// {1: categoryId, 2: enemyId}, read as uint32 and refused (overflow) above 255 and 65535.
template <>
struct RecordTraits<TheGame::SurvivalEnemyId_s> : RecordDefaults {
    using T = TheGame::SurvivalEnemyId_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalEnemyId_s";
    static constexpr auto members =
        std::make_tuple(field(1, "categoryId", &T::categoryId), field(2, "enemyId", &T::enemyId));
};
}  // namespace StoneFinchGames::CommonLib

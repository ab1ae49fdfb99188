#pragma once
// The runtime state that a level's scripting keeps beside its static data, one value per trigger,
// spawner, wave spawner, timeline, zone, AI position and level object. The level state holds them in
// arrays indexed like the level data's objects; each element is written, even when all its members are
// zero.
#include <cstdint>
#include <tuple>

#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

struct TriggerInstance_s {
    bool triggered = false;
    bool notActive = false;
};

struct SpawnerInstance_s {
    int32_t spawnCount = 0;
};

struct WaveSpawnerInstance_s {
    bool active = false;
    int32_t selectedWaveId = 0;
    int32_t waveCount = 0;
    bool isFinished = false;
    bool initialized = false;
    int32_t timelineTimer = 0;
};

struct TimelineInstance_s {
    int32_t time = 0;
    bool active = false;
    int32_t loopCount = 0;
    uint32_t bodyActivatorUID = 0;
};

// A script function named by its global id and the level object that holds it.
struct FunctionDataFromLevelObject_s {
    int32_t functionGlobalId = 0;
    int32_t globalLevelObjectId = 0;
};

struct ZoneInstance_s {
    bool inactive = false;
    FunctionDataFromLevelObject_s triggerFunction;
};

struct AiPositionInstance_s {
    int32_t invalidTimer = 0;
};

struct LevelObjectInstance_s {
    bool noSpawn = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

#define KELVARN_LEVEL_SCRIPT_TABLE(Type, ...)                                      \
    template <>                                                                    \
    struct RecordTraits<TheGame::Type> : RecordDefaults {                          \
        using V = TheGame::Type;                                                   \
        static constexpr bool is_value_type = true;                                \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Type; \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);              \
    };

KELVARN_LEVEL_SCRIPT_TABLE(TriggerInstance_s, field(1, "triggered", &V::triggered),
                           field(2, "notActive", &V::notActive))
KELVARN_LEVEL_SCRIPT_TABLE(SpawnerInstance_s, field(1, "spawnCount", &V::spawnCount))
// Field number 3 is not used.
KELVARN_LEVEL_SCRIPT_TABLE(WaveSpawnerInstance_s, field(1, "active", &V::active),
                           field(2, "selectedWaveId", &V::selectedWaveId), field(4, "waveCount", &V::waveCount),
                           field(5, "isFinished", &V::isFinished), field(6, "initialized", &V::initialized),
                           field(7, "timelineTimer", &V::timelineTimer))
// bodyActivatorUID is an unsigned varint (the largest uid takes five bytes).
KELVARN_LEVEL_SCRIPT_TABLE(TimelineInstance_s, field(1, "time", &V::time), field(2, "active", &V::active),
                           field(3, "loopCount", &V::loopCount),
                           field(4, "bodyActivatorUID", &V::bodyActivatorUID))
KELVARN_LEVEL_SCRIPT_TABLE(FunctionDataFromLevelObject_s, field(1, "functionGlobalId", &V::functionGlobalId),
                           field(2, "globalLevelObjectId", &V::globalLevelObjectId))
KELVARN_LEVEL_SCRIPT_TABLE(ZoneInstance_s, field(1, "inactive", &V::inactive),
                           field(2, "triggerFunction", &V::triggerFunction))
KELVARN_LEVEL_SCRIPT_TABLE(AiPositionInstance_s, field(1, "invalidTimer", &V::invalidTimer))
KELVARN_LEVEL_SCRIPT_TABLE(LevelObjectInstance_s, field(1, "noSpawn", &V::noSpawn))

#undef KELVARN_LEVEL_SCRIPT_TABLE

}  // namespace StoneFinchGames::CommonLib

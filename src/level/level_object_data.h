#pragma once
// The assets of level objects other than characters: projectiles, damage areas, balls, damage walls,
// destroyables, hazards and activables. Declared here with their record identities; their members come
// with the level-object asset records.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class ProjectileData {
public:
    virtual ~ProjectileData() = default;
};
class DamageAreaData {
public:
    virtual ~DamageAreaData() = default;
};
class BallData {
public:
    virtual ~BallData() = default;
};
class DamageWallData {
public:
    virtual ~DamageWallData() = default;
};
class DestroyableData {
public:
    virtual ~DestroyableData() = default;
};
class HazardData {
public:
    virtual ~HazardData() = default;
};
class ActivableData {
public:
    virtual ~ActivableData() = default;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
#define KELVARN_LEVEL_OBJECT_DATA_TABLE(Type, index)                                     \
    template <>                                                                          \
    struct RecordTraits<TheGame::Type> : RecordDefaults {                                \
        static constexpr const char* full_name = "StoneFinchGames.TheGame." #Type;       \
        static constexpr int32_t copy_index = index;                                     \
        static constexpr std::tuple<> members{};                                         \
    };
KELVARN_LEVEL_OBJECT_DATA_TABLE(ActivableData, 180)
KELVARN_LEVEL_OBJECT_DATA_TABLE(BallData, 183)
KELVARN_LEVEL_OBJECT_DATA_TABLE(DamageAreaData, 186)
KELVARN_LEVEL_OBJECT_DATA_TABLE(DamageWallData, 188)
KELVARN_LEVEL_OBJECT_DATA_TABLE(DestroyableData, 190)
KELVARN_LEVEL_OBJECT_DATA_TABLE(HazardData, 193)
KELVARN_LEVEL_OBJECT_DATA_TABLE(ProjectileData, 197)
#undef KELVARN_LEVEL_OBJECT_DATA_TABLE
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ActivableData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BallData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DamageAreaData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DamageWallData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::DestroyableData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::HazardData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::ProjectileData)

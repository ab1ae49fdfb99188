#pragma once
// The meta-game configuration (playable characters, their alternate skins and unlock conditions).
// Declared so far: the playable character entry that a player state can carry as its override.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class MetaGameConfigData {
public:
    class PlayableCharacter;
    class FreeTrainingSpawnable;
    virtual ~MetaGameConfigData() = default;
};

// One playable character of the meta-game configuration. Its members join this record with the
// meta-game configuration's records.
class MetaGameConfigData::PlayableCharacter {
public:
    virtual ~PlayableCharacter() = default;
};

// What free training can spawn (a character, a weapon or a destroyable); the kinds join this record with
// the meta-game configuration's records.
class MetaGameConfigData::FreeTrainingSpawnable {
public:
    virtual ~FreeTrainingSpawnable() = default;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::MetaGameConfigData::PlayableCharacter> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MetaGameConfigData+PlayableCharacter";
    static constexpr int32_t copy_index = 46;
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<TheGame::MetaGameConfigData::FreeTrainingSpawnable> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MetaGameConfigData+FreeTrainingSpawnable";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 504;
    static constexpr std::tuple<> members{};
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::MetaGameConfigData::PlayableCharacter)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::MetaGameConfigData::FreeTrainingSpawnable)

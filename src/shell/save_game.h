#pragma once
// The player's persistent progress (`SaveGame`): story slots, adventure (run) slots with the players'
// states, best results per stage, survival results, completed training lessons, per-character
// progression and the meta-progression counters. "Save.bin" is one bare `SaveGame` message, read into
// the object the running game already holds, so what the file leaves out keeps its value.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/survival_enemy_id.h"
#include "shell/configuration.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

class PlayerState;
class PastRunInformation;

struct SurvivalResultKillCount_s {
    SurvivalEnemyId_s enemyId;
    uint16_t killCount = 0;
};

struct SurvivalResultPlayer_s {
    uint8_t playableCharacterId = 0;
    uint8_t playablePalette = 0;
    Array<uint8_t> bonusIdArray;
    int32_t score = 0;
};

// One finished survival run.
class SurvivalResult {
public:
    int32_t seed = 0;
    uint16_t levelIdAttained = 0;
    int32_t time = 0;
    Array<SurvivalResultKillCount_s> killCountArray;
    Array<SurvivalResultPlayer_s> playerArray;
    int16_t challengeWeekId = -1;
    int32_t startTime = 0;
};

class SaveGame {
public:
    class StorySaveSlot;
    class AdventureSaveSlot;
    class StageBestResults;
    class CharacterOrMultiplayerBestResults;
    struct PlayableCharacterInfo_s;
    struct AltMoveConfig_s;

    static constexpr int32_t storySaveSlotCount = 3;

    SaveGame();

    Array<Ptr<StorySaveSlot>> storySaveSlotArray;
    Array<Ptr<AdventureSaveSlot>> adventureSaveSlotArray;
    int32_t adventureSaveSlotId = 0;
    int32_t nextUnlockablePackId = 0;
    int32_t accumulatedXp = 0;
    List<Ptr<StageBestResults>> stageResultList;
    Array<bool> trainingLessonCompletedArray;
    Array<Ptr<SurvivalResult>> survivalResultArray;
    Array<PlayableCharacterInfo_s> playableInfoByPlayableId;
};

class SaveGame::StorySaveSlot {
public:
    int32_t difficultyId = -1;
    int32_t stageId = -1;
};

class SaveGame::AdventureSaveSlot {
public:
    Array<Ptr<PlayerState>> playerArray;
    List<Ptr<PastRunInformation>> pastRunInfoList = List<Ptr<PastRunInformation>>::New();
    int64_t lastModificationDateTime = 0;
    String uniqueGlobalIdentifier;
    Array<Ptr<Configuration::AssistModeModifier>> assistModeModifier =
        Array<Ptr<Configuration::AssistModeModifier>>::New(2);
};

class SaveGame::StageBestResults {
public:
    String leaderboardId;
    List<Ptr<CharacterOrMultiplayerBestResults>> characterOrMultiplayerResultList =
        List<Ptr<CharacterOrMultiplayerBestResults>>::New();
};

class SaveGame::CharacterOrMultiplayerBestResults {
public:
    String id;
    int32_t score = 0;
    int32_t time = 2147483647;
};

// Per controller, which alternate moves a character uses; the flags stay in memory only.
struct SaveGame::AltMoveConfig_s {
    Array<bool> altMoveByMoveId;
};

struct SaveGame::PlayableCharacterInfo_s {
    Array<AltMoveConfig_s> altMoveConfigByController;
    int32_t alternativeMovesProgression = 0;
    uint32_t secondsPlayed = 0;
};

namespace main {
// The save of the current player (created by static_init).
Ptr<SaveGame>& saveGame();
}  // namespace main

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::SurvivalResultKillCount_s> : RecordDefaults {
    using T = TheGame::SurvivalResultKillCount_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalResultKillCount_s";
    static constexpr auto members =
        std::make_tuple(field(1, "enemyId", &T::enemyId), field(2, "killCount", &T::killCount));
};
template <>
struct RecordTraits<TheGame::SurvivalResultPlayer_s> : RecordDefaults {
    using T = TheGame::SurvivalResultPlayer_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalResultPlayer_s";
    static constexpr auto members = std::make_tuple(
        field(1, "playableCharacterId", &T::playableCharacterId), field(5, "playablePalette", &T::playablePalette),
        field(2, "bonusIdArray", &T::bonusIdArray), field(4, "score", &T::score));
};
template <>
struct RecordTraits<TheGame::SurvivalResult> : RecordDefaults {
    using T = TheGame::SurvivalResult;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalResult";
    static constexpr int32_t copy_index = 492;
    static constexpr auto members = std::make_tuple(
        field(1, "seed", &T::seed), field(2, "levelIdAttained", &T::levelIdAttained), field(3, "time", &T::time),
        field(4, "killCountArray", &T::killCountArray), field(5, "playerArray", &T::playerArray),
        field(6, "challengeWeekId", &T::challengeWeekId), field(7, "startTime", &T::startTime));
};
template <>
struct RecordTraits<TheGame::SaveGame::AltMoveConfig_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SaveGame+AltMoveConfig_s";
    static constexpr std::tuple<> members{};  // altMoveByMoveId is not part of the record
};
template <>
struct RecordTraits<TheGame::SaveGame::PlayableCharacterInfo_s> : RecordDefaults {
    using T = TheGame::SaveGame::PlayableCharacterInfo_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SaveGame+PlayableCharacterInfo_s";
    // Compared in this order; altMoveConfigByController by its length alone (its elements hold nothing).
    static constexpr auto members =
        std::make_tuple(field(1, "alternativeMovesProgression", &T::alternativeMovesProgression),
                        field(2, "secondsPlayed", &T::secondsPlayed),
                        field(3, "altMoveConfigByController", &T::altMoveConfigByController));
};
template <>
struct RecordTraits<TheGame::SaveGame::StorySaveSlot> : RecordDefaults {
    using T = TheGame::SaveGame::StorySaveSlot;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SaveGame+StorySaveSlot";
    static constexpr int32_t copy_index = 488;
    static constexpr auto members =
        std::make_tuple(field(1, "difficultyId", &T::difficultyId), field(2, "stageId", &T::stageId));
};
template <>
struct RecordTraits<TheGame::SaveGame::AdventureSaveSlot> : RecordDefaults {
    using T = TheGame::SaveGame::AdventureSaveSlot;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SaveGame+AdventureSaveSlot";
    static constexpr int32_t copy_index = 489;
    // uniqueGlobalIdentifier is compared before assistModeModifier (declaration order).
    static constexpr auto members = std::make_tuple(
        field(1, "playerArray", &T::playerArray), field(2, "pastRunInfoList", &T::pastRunInfoList),
        field(3, "lastModificationDateTime", &T::lastModificationDateTime),
        field(5, "uniqueGlobalIdentifier", &T::uniqueGlobalIdentifier),
        field(4, "assistModeModifier", &T::assistModeModifier));
};
template <>
struct RecordTraits<TheGame::SaveGame::StageBestResults> : RecordDefaults {
    using T = TheGame::SaveGame::StageBestResults;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SaveGame+StageBestResults";
    static constexpr int32_t copy_index = 490;
    static constexpr auto members =
        std::make_tuple(field(1, "leaderboardId", &T::leaderboardId),
                        field(2, "characterOrMultiplayerResultList", &T::characterOrMultiplayerResultList));
};
template <>
struct RecordTraits<TheGame::SaveGame::CharacterOrMultiplayerBestResults> : RecordDefaults {
    using T = TheGame::SaveGame::CharacterOrMultiplayerBestResults;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SaveGame+CharacterOrMultiplayerBestResults";
    static constexpr int32_t copy_index = 491;
    static constexpr auto members =
        std::make_tuple(field(1, "id", &T::id), field(2, "score", &T::score), field(3, "time", &T::time));
};
template <>
struct RecordTraits<TheGame::SaveGame> : RecordDefaults {
    using T = TheGame::SaveGame;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SaveGame";
    static constexpr int32_t copy_index = 487;
    static constexpr auto members = std::make_tuple(
        field(9, "storySaveSlotArray", &T::storySaveSlotArray),
        field(17, "adventureSaveSlotArray", &T::adventureSaveSlotArray),
        field(18, "adventureSaveSlotId", &T::adventureSaveSlotId),
        field(6, "nextUnlockablePackId", &T::nextUnlockablePackId), field(7, "accumulatedXp", &T::accumulatedXp),
        field(8, "stageResultList", &T::stageResultList),
        field(11, "trainingLessonCompletedArray", &T::trainingLessonCompletedArray),
        field(13, "survivalResultArray", &T::survivalResultArray),
        field(16, "playableInfoByPlayableId", &T::playableInfoByPlayableId));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalResult)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame::StorySaveSlot)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame::AdventureSaveSlot)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame::StageBestResults)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame::CharacterOrMultiplayerBestResults)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame)

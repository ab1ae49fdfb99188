#include "shell/save_game.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "sim/past_run_information.h"
#include "sim/player_state.h"

namespace StoneFinchGames::TheGame {

SaveGame::SaveGame()
    : storySaveSlotArray(Array<Ptr<StorySaveSlot>>::New(storySaveSlotCount)),
      stageResultList(List<Ptr<StageBestResults>>::New()) {
    for (int32_t i = 0; i < storySaveSlotCount; ++i) storySaveSlotArray[i] = CommonLib::make<StorySaveSlot>();
}

Ptr<SaveGame>& main::saveGame() {
    static Ptr<SaveGame> value;
    return value;
}

}  // namespace StoneFinchGames::TheGame

using StoneFinchGames::TheGame::SaveGame;
using StoneFinchGames::TheGame::SurvivalEnemyId_s;
using StoneFinchGames::TheGame::SurvivalResult;
using StoneFinchGames::TheGame::SurvivalResultKillCount_s;
using StoneFinchGames::TheGame::SurvivalResultPlayer_s;

KELVARN_REGISTER_TYPES(SaveGame, SaveGame::StorySaveSlot, SaveGame::AdventureSaveSlot, SaveGame::StageBestResults,
                       SaveGame::CharacterOrMultiplayerBestResults, SurvivalResult, SurvivalResultKillCount_s,
                       SurvivalEnemyId_s, SurvivalResultPlayer_s, SaveGame::PlayableCharacterInfo_s,
                       SaveGame::AltMoveConfig_s)
KELVARN_BIND_COPY_TYPES(SaveGame, SaveGame::StorySaveSlot, SaveGame::AdventureSaveSlot, SaveGame::StageBestResults,
                        SaveGame::CharacterOrMultiplayerBestResults, SurvivalResult)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame::StorySaveSlot)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame::AdventureSaveSlot)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame::StageBestResults)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SaveGame::CharacterOrMultiplayerBestResults)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalResult)

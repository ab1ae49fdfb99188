// Survival wave events: registration and the one instantiation of their engines.
#include "level/survival_event_data.h"

#include "copy/generated.h"
#include "model/record_model.h"
#include "shell/feedback_data.h"

using namespace StoneFinchGames::TheGame;

KELVARN_REGISTER_TYPES(SurvivalEventData, SEvDataSpawnEnemy, SEvDataCountEnemies, SEvDataCheckEnemyLife,
                       SEvDataPlayFeedback, SEvDataFocusOnEnemies)
KELVARN_BIND_COPY_TYPES(SurvivalEventData, SEvDataSpawnEnemy, SEvDataCountEnemies, SEvDataCheckEnemyLife,
                        SEvDataPlayFeedback, SEvDataFocusOnEnemies)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalEventData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataSpawnEnemy)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataCountEnemies)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataCheckEnemyLife)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataPlayFeedback)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SEvDataFocusOnEnemies)

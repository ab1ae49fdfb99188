#include "level/survival_campaign.h"

#include "body/character_data.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "core/key_value_pair_record.h"
#include "level/decor_instance.h"
#include "level/level_object_data.h"
#include "level/pickup_data.h"
#include "model/record_model.h"
#include "shell/feedback_data.h"

using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::KeyValuePair;

KELVARN_REGISTER_TYPES(SurvivalCampaign, SurvivalLevel, SurvivalWaveInstance, SurvivalDynamicEvent_s,
                       KeyValuePair<String, Ptr<SurvivalEnemyIdList>>, SurvivalEnemyIdList,
                       KeyValuePair<int32_t, int32_t>, SurvivalBiomeInstance,
                       SurvivalBiomeInstance::BiomeBackground_s, SurvivalEventInstance, SEvInstSpawnEnemy,
                       SEvInstCountEnemies, SEvInstCheckEnemyLife, SEvInstSpawnBonusTvs, SEvInstWaitForBonus,
                       SEvInstSpawnPlayers, SEvInstSpawnDestroyables, SEvInstSetSimulationSpeedFactor,
                       SEvInstSpawnPortal, SEvInstWaitForPortal, SEvInstPlayFeedback, SEvInstFocusOnEnemies,
                       SurvivalDestroyableInstance, DecorInstance)
KELVARN_BIND_COPY_TYPES(SurvivalCampaign, SurvivalLevel, SurvivalWaveInstance, SurvivalEnemyIdList,
                        SurvivalBiomeInstance, SurvivalEventInstance, SEvInstSpawnEnemy, SEvInstCountEnemies,
                        SEvInstCheckEnemyLife, SEvInstSpawnBonusTvs, SEvInstWaitForBonus, SEvInstSpawnPlayers,
                        SEvInstSpawnDestroyables, SEvInstSetSimulationSpeedFactor, SEvInstSpawnPortal,
                        SEvInstWaitForPortal, SEvInstPlayFeedback, SEvInstFocusOnEnemies,
                        SurvivalDestroyableInstance, DecorInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalCampaign)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalLevel)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalWaveInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalEventInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalDestroyableInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalEnemyIdList)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SurvivalBiomeInstance)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorInstance)

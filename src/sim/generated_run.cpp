#include "sim/generated_run.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::GeneratedRun, StoneFinchGames::TheGame::GeneratedRunLevel,
                       StoneFinchGames::TheGame::BiomeAndLevelPath_s)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::GeneratedRun, StoneFinchGames::TheGame::GeneratedRunLevel)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::GeneratedRunLevel)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::GeneratedRun)

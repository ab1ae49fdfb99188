#include "shell/training_config.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::Configuration::TrainingConfig)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::Configuration::TrainingConfig)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Configuration::TrainingConfig)

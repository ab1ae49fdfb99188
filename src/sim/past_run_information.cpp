#include "sim/past_run_information.h"

#include "copy/generated.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::PastRunInformation)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::PastRunInformation)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PastRunInformation)

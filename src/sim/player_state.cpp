#include "sim/player_state.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "sim/stat_buff.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::PlayerState, StoneFinchGames::TheGame::PlayerCompanion,
                       StoneFinchGames::TheGame::InternalPlayerState, StoneFinchGames::TheGame::PlayerFrameInputs_s)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::PlayerState, StoneFinchGames::TheGame::PlayerCompanion,
                        StoneFinchGames::TheGame::InternalPlayerState)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PlayerCompanion)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PlayerState)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::InternalPlayerState)

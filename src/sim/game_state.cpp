#include "sim/game_state.h"

#include "assets/video_data.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "script/function_instances.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::GameState,
                       StoneFinchGames::CommonLib::AssetRef_s<StoneFinchGames::CommonLib::VideoData>)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::GameState)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::GameState)

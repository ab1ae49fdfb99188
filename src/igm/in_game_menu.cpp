#include "igm/in_game_menu.h"

#include "copy/generated.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::InGameMenu)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::InGameMenu)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::InGameMenu)

#include "sim/dialog_style.h"

#include "copy/generated.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::DialogStyle)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::DialogStyle)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DialogStyle)

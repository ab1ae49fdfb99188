#include "copy/engine_family.h"

#include "copy/generated.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::engine_family::Item)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::engine_family::Crate)

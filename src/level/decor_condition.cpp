// Registration and record engines of the decor condition.
#include "level/decor_condition.h"

#include "copy/generated.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::DecorCondition)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::DecorCondition)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::DecorCondition)

#include "record_fixtures.h"

#include "model/record_model.h"

using namespace StoneFinchGames::TheGame::fixtures;

KELVARN_REGISTER_TYPES(GapEnum, FlagEnum, Point_s, Narrow_s, Shape, Circle, Poly, Star, Blob, Holder,
                       FunctionData, FunctionData_count_ennemies, FunctionData_and, FunctionData_or,
                       CoopConfig_s, Box_s<int32_t>, Chain)

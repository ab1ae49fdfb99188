// The script-function root's engines, one group per unit (the root dispatches over some 320 classes, too
// many for one unit to build quickly): the run-time value operations and the type registry entry.
#include "script/function_data.h"

#include "copy/generated.h"
#include "script/all_functions.h"

KELVARN_INSTANTIATE_RECORD_REFLECTION(StoneFinchGames::TheGame::FunctionData)

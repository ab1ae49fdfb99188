// The script-function root's engines, one group per unit (the root dispatches over some 320 classes, too
// many for one unit to build quickly): the reader (tag to class; at the tag of another class than the
// object held, a new object of that class).
#include "script/function_data.h"

#include "copy/generated.h"
#include "script/all_functions.h"

KELVARN_INSTANTIATE_RECORD_READER(StoneFinchGames::TheGame::FunctionData)

// The script-function record: registration of the abstract root. Its engines, which dispatch over all 320
// classes, are instantiated one group per unit in function_data_{writer,reader,copy,reflection}.cpp.
#include "script/function_data.h"

#include "copy/generated.h"
#include "script/all_functions.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::FunctionData)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::FunctionData)

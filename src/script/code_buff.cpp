// Registration and engines of the code-buff root. Its writer, reader, copy and comparison reach every
// kind through the root's subtype list, so this unit includes the headers that declare the kinds.
#include "script/code_buff.h"

#include "copy/generated.h"
#include "model/record_model.h"
#include "script/code_buffs.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::CodeBuff)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::CodeBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CodeBuff)

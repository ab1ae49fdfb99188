// The script-function record: registration of the abstract root and the one instantiation of its
// engines, which dispatch over all 320 classes (exact class to tag when writing, tag to class when
// reading; at the tag of another class than the object held, a new object of that class).
// Kept out of the build for now (this folder is not compiled): instantiating all of FunctionData's
// engines in one unit exceeds the build machine's memory; the next step splits the instantiation over a
// few units (writer, reader, copy and equality, registration), then moves these units and the group
// units beside them into src/script and the tests of tests/script/pending into tests/script.
#include "script/function_data.h"

#include "copy/generated.h"
#include "script/all_functions.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData)

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::FunctionData)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::FunctionData)

#pragma once
// Array types of the reflection names: the runtime's arrays are not types of the game, so they are not in
// the type registry; a name query about one ("System.Int32[]", "System.Array <System.Int32>") takes the
// TypeInfo made here for its element type.
#include "model/type_info.h"

namespace StoneFinchGames::TheGame::reflection {

// The array type of an element type, made once per element: full name "<element>[]", name "<name>[]".
const TypeInfo* make_array_type(const TypeInfo* element);
// The element type of an array type made above; null for any other type.
const TypeInfo* get_array_element_type(const TypeInfo* type);

}  // namespace StoneFinchGames::TheGame::reflection

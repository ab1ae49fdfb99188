// The model keys of the enumerations declared in input_enums.h.
#include "sim/input_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1206, TheGame::MoveConditionEnum>,
    EnumKey<1288, TheGame::ActionEnum>,
    EnumKey<1289, TheGame::PlayerActionMessageEnum>,
    EnumKey<1316, TheGame::GamePadButtonEnum>)

}  // namespace StoneFinchGames::TheGame

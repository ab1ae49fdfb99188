// The model keys of the enumerations declared in story_enums.h.
#include "level/story_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1284, TheGame::enums::DialogStyle::SpecialCaseEnum>,
    EnumKey<1295, TheGame::BlurbCineModeEnum>,
    EnumKey<1296, TheGame::BranchTypeEnum>,
    EnumKey<1297, TheGame::EmoteEnum>)

}  // namespace StoneFinchGames::TheGame

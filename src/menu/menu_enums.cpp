// The model keys of the enumerations declared in menu_enums.h.
#include "menu/menu_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1334, TheGame::enums::CreditsScreen::SectionStyleEnum>,
    EnumKey<1353, TheGame::enums::MenuScreenWithEntries::SubmenuEnum>)

}  // namespace StoneFinchGames::TheGame

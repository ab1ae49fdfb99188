// The model keys of the enumerations declared in game_enums.h.
#include "sim/game_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1197, TheGame::CinematicModeEnum>,
    EnumKey<1211, TheGame::enums::Camera::ScrollingDirectionEnum>,
    EnumKey<1216, TheGame::OnboardingTutorialModeEnum>,
    EnumKey<1220, TheGame::GameModeEnum>,
    EnumKey<1235, TheGame::ResultCombinerEnum>,
    EnumKey<1237, TheGame::game::MetaRessourceEnum>,
    EnumKey<1290, TheGame::EndSessionEnum>)

}  // namespace StoneFinchGames::TheGame

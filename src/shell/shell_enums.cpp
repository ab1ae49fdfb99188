// The model keys of the enumerations declared in shell_enums.h.
#include "shell/shell_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1255, TheGame::enums::ControllerRumbleData::Rumble::ShapeEnum>,
    EnumKey<1292, TheGame::enums::Configuration::DecorQualityEnum>,
    EnumKey<1335, TheGame::enums::Configuration::GraphicsQualityEnum>,
    EnumKey<1337, TheGame::enums::Configuration::PostFxEnum>,
    EnumKey<1339, TheGame::enums::Configuration::HudDetailsEnum>,
    EnumKey<1340, TheGame::enums::Configuration::PlayerArrowEnum>,
    EnumKey<1341, TheGame::enums::Configuration::DebugHideDecorEnum>,
    EnumKey<1344, TheGame::enums::Configuration::EffectQualityEnum>,
    EnumKey<1345, TheGame::enums::Configuration::ShadowBlobEnum>,
    EnumKey<1351, TheGame::enums::PlayerClientInfo::MenuEventEnum>,
    EnumKey<1352, TheGame::enums::GlobalState::StateEnum>,
    EnumKey<1354, TheGame::enums::GameMode::Survival::StateEnum>,
    EnumKey<1355, TheGame::enums::GameMode::Survival::BonusEnum>,
    EnumKey<1356, TheGame::enums::GameMode::ChallengeOrCampaign::ModeEnum>,
    EnumKey<1357, TheGame::enums::GameMode::ChallengeOrCampaign::StateEnum>,
    EnumKey<1358, TheGame::enums::GameMode::Versus::StateEnum>,
    EnumKey<1359, TheGame::enums::GameMode::Training::StateEnum>,
    EnumKey<1360, TheGame::enums::GameMode::Training::ModeEnum>)

}  // namespace StoneFinchGames::TheGame

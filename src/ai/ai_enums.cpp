// The model keys of the enumerations declared in ai_enums.h.
#include "ai/ai_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1276, TheGame::enums::BtParallel::TypeEnum>,
    EnumKey<1277, TheGame::enums::BtSmallMove::MoveDirEnum>,
    EnumKey<1278, TheGame::AiTokenEnum>,
    EnumKey<1279, TheGame::enums::BtCheckForOtherCharactersDistance::CharacterFilterEnum>,
    EnumKey<1280, TheGame::enums::BtWaitFor::ConditionEnum>,
    EnumKey<1281, TheGame::enums::BtCheckTargetDecorator::TypeEnum>,
    EnumKey<1282, TheGame::enums::BtJumpTo::MoveTargetEnum>,
    EnumKey<1283, TheGame::enums::BtJumpTo::MethodEnum>,
    EnumKey<1285, TheGame::enums::BcIsPickupType::RarityEnum>,
    EnumKey<1320, TheGame::enums::AiCharacterController::BtRootEnum>,
    EnumKey<1325, TheGame::enums::BtNodeInstance::ResultEnum>)

}  // namespace StoneFinchGames::TheGame

// The model keys of the enumerations declared in character_enums.h.
#include "body/character_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1203, TheGame::AttackTypeEnum>,
    EnumKey<1204, TheGame::enums::Character::SpawnAutoGotoEnum>,
    EnumKey<1207, TheGame::MovePoseConditionEnum>,
    EnumKey<1208, TheGame::MoveCommandEnum>,
    EnumKey<1212, TheGame::CharacterStateEnum>,
    EnumKey<1228, TheGame::enums::CharacterData::EmoteMessageEnum>,
    EnumKey<1231, TheGame::TrainingMoveEnum>,
    EnumKey<1240, TheGame::enums::CharacterData::SizeCategoryEnum>,
    EnumKey<1243, TheGame::DefenseEnum>,
    EnumKey<1244, TheGame::CharacterMoveAutoMoveEnum>,
    EnumKey<1245, TheGame::MoveTypeEnum>,
    EnumKey<1249, TheGame::HitAirborneEnum>,
    EnumKey<1250, TheGame::HitOnGroundTypeEnum>,
    EnumKey<1251, TheGame::BlockTypeEnum>,
    EnumKey<1252, TheGame::ClashTypeEnum>,
    EnumKey<1253, TheGame::enums::CharacterData::HitAnimationEnum>,
    EnumKey<1254, TheGame::GrabTeleportEnum>,
    EnumKey<1268, TheGame::LogicEum>,
    EnumKey<1269, TheGame::enums::CharacterData::GrabbedCharacterConditionEnum>,
    EnumKey<1270, TheGame::enums::CharacterData::StanceArmorEnum>,
    EnumKey<1271, TheGame::enums::CharacterData::ShieldPositionEnum>,
    EnumKey<1273, TheGame::AggroTriggerType>,
    EnumKey<1274, TheGame::AggroResponseType>,
    EnumKey<1287, TheGame::UiGotHitEventTypeEnum>,
    EnumKey<1301, TheGame::enums::Character::SpawnRenderingEnum>,
    EnumKey<1317, TheGame::enums::Character::UndergroundModeEnum>,
    EnumKey<1318, TheGame::enums::Character::SpawnStateEnum>,
    EnumKey<1319, TheGame::enums::Character::ParryStateEnum>,
    EnumKey<1321, TheGame::RawButtonEnum>)

}  // namespace StoneFinchGames::TheGame

#include "model/enum_registry.h"

#include <algorithm>
#include <vector>

#include "ai/ai_enums.h"
#include "body/character_enums.h"
#include "core/common_enums.h"
#include "engine/engine_enums.h"
#include "gui/gui_enums.h"
#include "level/decor_enums.h"
#include "level/level_enums.h"
#include "level/story_enums.h"
#include "menu/menu_enums.h"
#include "platform/platform_enums.h"
#include "script/function_enums.h"
#include "shell/shell_enums.h"
#include "sim/game_enums.h"
#include "sim/input_enums.h"
#include "sim/run_enums.h"
#include "sim/stat_item_enums.h"
#include "view/view_enums.h"

namespace StoneFinchGames::TheGame {

using CommonLib::enum_info;

namespace {

std::vector<RegisteredEnum> build() {
    std::vector<RegisteredEnum> list = {
        {1192, &enum_info<CommonLib::enums::VideoSubTitle::RegionEnum>()},
        {1193, &enum_info<CommonLib::SpritePixelStyleEnum>()},
        {1194, &enum_info<TheGame::enums::FunctionData::select_character::MethodEnum>()},
        {1195, &enum_info<TheGame::enums::FunctionData::spawn_character::ChoiceModeEnum>()},
        {1196, &enum_info<TheGame::enums::FunctionData::chr_turn::TurnTypeEnum>()},
        {1197, &enum_info<TheGame::CinematicModeEnum>()},
        {1198, &enum_info<TheGame::enums::FunctionData::chr_throw_weapon::DropType>()},
        {1199, &enum_info<TheGame::enums::FunctionData::play_feedback::PlayPositionEnum>()},
        {1200, &enum_info<TheGame::enums::FunctionData::chr_spawn_projectile::SpawnPosEnum>()},
        {1201, &enum_info<TheGame::enums::FunctionData::chr_spawn_projectile::TargetTypeEnum>()},
        {1202, &enum_info<TheGame::enums::FunctionData::chr_set_invincible_timer::TypeEnum>()},
        {1203, &enum_info<TheGame::AttackTypeEnum>()},
        {1204, &enum_info<TheGame::enums::Character::SpawnAutoGotoEnum>()},
        {1205, &enum_info<TheGame::enums::FunctionData::chr_force_move::TargetTypeEnum>()},
        {1206, &enum_info<TheGame::MoveConditionEnum>()},
        {1207, &enum_info<TheGame::MovePoseConditionEnum>()},
        {1208, &enum_info<TheGame::MoveCommandEnum>()},
        {1210, &enum_info<TheGame::enums::LevelObject::WaveSpawner::SpawnLocationFlag>()},
        {1211, &enum_info<TheGame::enums::Camera::ScrollingDirectionEnum>()},
        {1212, &enum_info<TheGame::CharacterStateEnum>()},
        {1213, &enum_info<TheGame::enums::FunctionData::chr_jump_to_target::DestinationPositionEnum>()},
        {1214, &enum_info<TheGame::enums::FunctionData::set_display_train_warning::WarningEnum>()},
        {1215, &enum_info<TheGame::enums::FunctionData::chr_jump_to_safe_place::DirectionEnum>()},
        {1216, &enum_info<TheGame::OnboardingTutorialModeEnum>()},
        {1217, &enum_info<TheGame::UiEventTypeEnum>()},
        {1218, &enum_info<TheGame::enums::FunctionData::wait_objective::CommandEnum>()},
        {1219, &enum_info<TheGame::enums::FunctionData::body_check_buff::TargetTypeEnum>()},
        {1220, &enum_info<TheGame::GameModeEnum>()},
        {1222, &enum_info<TheGame::enums::FunctionData::story_jump::ConflictBehaviorEnum>()},
        {1223, &enum_info<TheGame::enums::FunctionData::convert_to_hubGold::ActionTakenEnum>()},
        {1224, &enum_info<TheGame::enums::FunctionData::chr_unphysical::PhysicalityEnum>()},
        {1225, &enum_info<TheGame::enums::FunctionData::chr_move_override_hurtbox::HurtboxEnum>()},
        {1226, &enum_info<TheGame::enums::FunctionData::chr_move_to_destination::DestinationPositionEnum>()},
        {1227, &enum_info<TheGame::enums::FunctionData::chr_check_state::CharacterCheckStateEnum>()},
        {1228, &enum_info<TheGame::enums::CharacterData::EmoteMessageEnum>()},
        {1229, &enum_info<TheGame::DecorZoneEnum>()},
        {1230, &enum_info<TheGame::enums::FunctionData::chr_check_streak::PlayerCombatStreakType>()},
        {1231, &enum_info<TheGame::TrainingMoveEnum>()},
        {1232, &enum_info<TheGame::RobotTrackingEnum>()},
        {1233, &enum_info<TheGame::enums::FunctionData::chr_sonic_boom::ChargeReleaseEnum>()},
        {1234, &enum_info<TheGame::enums::ActivableInstance::StateEnum>()},
        {1235, &enum_info<TheGame::ResultCombinerEnum>()},
        {1236, &enum_info<TheGame::enums::FunctionData::select_bodies_in_radius::TeamSelectionEnum>()},
        {1237, &enum_info<TheGame::game::MetaRessourceEnum>()},
        {1238, &enum_info<TheGame::enums::FunctionData::reduce_key_meta_currency::ReductionTargetEnum>()},
        {1239, &enum_info<CommonLib::playfab::PlayFabEventTypeEnum>()},
        {1240, &enum_info<TheGame::enums::CharacterData::SizeCategoryEnum>()},
        {1241, &enum_info<TheGame::SpriteEffectEnum>()},
        {1242, &enum_info<TheGame::CollisionBoxEnum>()},
        {1243, &enum_info<TheGame::DefenseEnum>()},
        {1244, &enum_info<TheGame::CharacterMoveAutoMoveEnum>()},
        {1245, &enum_info<TheGame::MoveTypeEnum>()},
        {1246, &enum_info<TheGame::enums::PickupData::FoodTypeEnum>()},
        {1247, &enum_info<TheGame::InventoryTypeEnum>()},
        {1248, &enum_info<TheGame::CollectBehaviorEnum>()},
        {1249, &enum_info<TheGame::HitAirborneEnum>()},
        {1250, &enum_info<TheGame::HitOnGroundTypeEnum>()},
        {1251, &enum_info<TheGame::BlockTypeEnum>()},
        {1252, &enum_info<TheGame::ClashTypeEnum>()},
        {1253, &enum_info<TheGame::enums::CharacterData::HitAnimationEnum>()},
        {1254, &enum_info<TheGame::GrabTeleportEnum>()},
        {1255, &enum_info<TheGame::enums::ControllerRumbleData::Rumble::ShapeEnum>()},
        {1256, &enum_info<TheGame::enums::AnimatedParticlesManager::FadeEnum>()},
        {1257, &enum_info<TheGame::enums::AnimatedParticlesManager::BlendEnum>()},
        {1258, &enum_info<TheGame::enums::FullScreenEffectData::shakeStyle>()},
        {1259, &enum_info<TheGame::enums::FullScreenEffectData::zoomStyle>()},
        {1260, &enum_info<TheGame::enums::ParticleEmitterData::EmitterRateAnimaEnum>()},
        {1261, &enum_info<TheGame::enums::AnimatedParticlesManager::BehaviorEnum>()},
        {1262, &enum_info<TheGame::ProjectileTypeEnum>()},
        {1263, &enum_info<TheGame::ProjectileClashBehaviorEnum>()},
        {1264, &enum_info<TheGame::RenderLayerEnum>()},
        {1265, &enum_info<TheGame::BuffTypeEnum>()},
        {1266, &enum_info<TheGame::PickupStatDescriptionEnum>()},
        {1267, &enum_info<TheGame::ConversionToIntEnum>()},
        {1268, &enum_info<TheGame::LogicEum>()},
        {1269, &enum_info<TheGame::enums::CharacterData::GrabbedCharacterConditionEnum>()},
        {1270, &enum_info<TheGame::enums::CharacterData::StanceArmorEnum>()},
        {1271, &enum_info<TheGame::enums::CharacterData::ShieldPositionEnum>()},
        {1272, &enum_info<TheGame::enums::LootItem::LuckInfluenceEnum>()},
        {1273, &enum_info<TheGame::AggroTriggerType>()},
        {1274, &enum_info<TheGame::AggroResponseType>()},
        {1275, &enum_info<TheGame::DestroyAnimationEnum>()},
        {1276, &enum_info<TheGame::enums::BtParallel::TypeEnum>()},
        {1277, &enum_info<TheGame::enums::BtSmallMove::MoveDirEnum>()},
        {1278, &enum_info<TheGame::AiTokenEnum>()},
        {1279, &enum_info<TheGame::enums::BtCheckForOtherCharactersDistance::CharacterFilterEnum>()},
        {1280, &enum_info<TheGame::enums::BtWaitFor::ConditionEnum>()},
        {1281, &enum_info<TheGame::enums::BtCheckTargetDecorator::TypeEnum>()},
        {1282, &enum_info<TheGame::enums::BtJumpTo::MoveTargetEnum>()},
        {1283, &enum_info<TheGame::enums::BtJumpTo::MethodEnum>()},
        {1284, &enum_info<TheGame::enums::DialogStyle::SpecialCaseEnum>()},
        {1285, &enum_info<TheGame::enums::BcIsPickupType::RarityEnum>()},
        {1286, &enum_info<TheGame::PickupTypeEnum>()},
        {1287, &enum_info<TheGame::UiGotHitEventTypeEnum>()},
        {1288, &enum_info<TheGame::ActionEnum>()},
        {1289, &enum_info<TheGame::PlayerActionMessageEnum>()},
        {1290, &enum_info<TheGame::EndSessionEnum>()},
        {1291, &enum_info<TheGame::BlendModeEnum>()},
        {1292, &enum_info<TheGame::enums::Configuration::DecorQualityEnum>()},
        {1293, &enum_info<TheGame::enums::DecorObject::DecorSpriteData::ReflectionStyleEnum>()},
        {1294, &enum_info<TheGame::DetailEnum>()},
        {1295, &enum_info<TheGame::BlurbCineModeEnum>()},
        {1296, &enum_info<TheGame::BranchTypeEnum>()},
        {1297, &enum_info<TheGame::EmoteEnum>()},
        {1298, &enum_info<TheGame::enums::LevelObject::Group::SceneTypeEnum>()},
        {1299, &enum_info<TheGame::enums::LevelObject::CameraTrigger::ConditionEnum>()},
        {1300, &enum_info<TheGame::enums::LevelObject::SpawningEnum>()},
        {1301, &enum_info<TheGame::enums::Character::SpawnRenderingEnum>()},
        {1302, &enum_info<TheGame::enums::LevelObject::CharacterTrigger::TypeEnum>()},
        {1303, &enum_info<CommonLib::enums::MachineId_s::Type>()},
        {1304, &enum_info<CommonLib::TextAlignEnum>()},
        {1305, &enum_info<CommonLib::TextVAlignEnum>()},
        {1306, &enum_info<TheGame::enums::GuiStageData::AnimStyleEnum>()},
        {1307, &enum_info<TheGame::CutsceneStateEnum>()},
        {1308, &enum_info<TheGame::ButtonDisplayEnum>()},
        {1309, &enum_info<TheGame::GuiValueEnum>()},
        {1310, &enum_info<TheGame::enums::GuiOneChildByPlayerData::ChildTypeEnum>()},
        {1311, &enum_info<TheGame::enums::GuiMultiChildrenData::LayoutEnum>()},
        {1312, &enum_info<CommonLib::CurveKeyTypeEnum>()},
        {1313, &enum_info<TheGame::enums::GuiHideIfData::ConditionEnum>()},
        {1314, &enum_info<TheGame::enums::GuiSetTweenCursorData::waitEventEnum>()},
        {1315, &enum_info<TheGame::enums::GuiSetTextInventoryData::InventoryDisplayEnum>()},
        {1316, &enum_info<TheGame::GamePadButtonEnum>()},
        {1317, &enum_info<TheGame::enums::Character::UndergroundModeEnum>()},
        {1318, &enum_info<TheGame::enums::Character::SpawnStateEnum>()},
        {1319, &enum_info<TheGame::enums::Character::ParryStateEnum>()},
        {1320, &enum_info<TheGame::enums::AiCharacterController::BtRootEnum>()},
        {1321, &enum_info<TheGame::RawButtonEnum>()},
        {1322, &enum_info<TheGame::StatTypeEnum>()},
        {1323, &enum_info<TheGame::StatBurstEventEnum>()},
        {1324, &enum_info<TheGame::DisplayValueTypeEnum>()},
        {1325, &enum_info<TheGame::enums::BtNodeInstance::ResultEnum>()},
        {1326, &enum_info<TheGame::ActivationTypeEnum>()},
        {1327, &enum_info<TheGame::enums::AdventureRunData::AdventureLevel::ForceSpawnExtraEnum>()},
        {1329, &enum_info<TheGame::enums::AdventureRunData::QuestStep::MarkerTypeEnum>()},
        {1330, &enum_info<TheGame::enums::AdventureRunData::RunEventData::EventLevelSelectionRulingEnum>()},
        {1331, &enum_info<TheGame::enums::AdventureRunData::SpawnLocationEnum>()},
        {1332, &enum_info<TheGame::SurvivalBonusEnum>()},
        {1333, &enum_info<TheGame::enums::GuiHideIfValueData::ConditionEnum>()},
        {1334, &enum_info<TheGame::enums::CreditsScreen::SectionStyleEnum>()},
        {1335, &enum_info<TheGame::enums::Configuration::GraphicsQualityEnum>()},
        {1336, &enum_info<CommonLib::xna::GraphicApiEnum>()},
        {1337, &enum_info<TheGame::enums::Configuration::PostFxEnum>()},
        {1338, &enum_info<CommonLib::GamePadDisplayTypeEnum>()},
        {1339, &enum_info<TheGame::enums::Configuration::HudDetailsEnum>()},
        {1340, &enum_info<TheGame::enums::Configuration::PlayerArrowEnum>()},
        {1341, &enum_info<TheGame::enums::Configuration::DebugHideDecorEnum>()},
        {1343, &enum_info<CommonLib::KeyboardKeyEnum>()},
        {1344, &enum_info<TheGame::enums::Configuration::EffectQualityEnum>()},
        {1345, &enum_info<TheGame::enums::Configuration::ShadowBlobEnum>()},
        {1346, &enum_info<CommonLib::PlatformEnum>()},
        {1347, &enum_info<CommonLib::GlobalLobbyStateEnum>()},
        {1348, &enum_info<CommonLib::online::GlobalModeEnum>()},
        {1349, &enum_info<CommonLib::online::PlayerSlotTypeEnum>()},
        {1350, &enum_info<CommonLib::online::GameplayStatusEnum>()},
        {1351, &enum_info<TheGame::enums::PlayerClientInfo::MenuEventEnum>()},
        {1352, &enum_info<TheGame::enums::GlobalState::StateEnum>()},
        {1353, &enum_info<TheGame::enums::MenuScreenWithEntries::SubmenuEnum>()},
        {1354, &enum_info<TheGame::enums::GameMode::Survival::StateEnum>()},
        {1355, &enum_info<TheGame::enums::GameMode::Survival::BonusEnum>()},
        {1356, &enum_info<TheGame::enums::GameMode::ChallengeOrCampaign::ModeEnum>()},
        {1357, &enum_info<TheGame::enums::GameMode::ChallengeOrCampaign::StateEnum>()},
        {1358, &enum_info<TheGame::enums::GameMode::Versus::StateEnum>()},
        {1359, &enum_info<TheGame::enums::GameMode::Training::StateEnum>()},
        {1360, &enum_info<TheGame::enums::GameMode::Training::ModeEnum>()},
        {1361, &enum_info<TheGame::enums::DecorSpriteAnimation::Blink::BlinkTypeEnum>()},
        {1362, &enum_info<TheGame::enums::DecorSpriteAnimation::Quake::QuakeTypeEnum>()},
        {1363, &enum_info<TheGame::ParticleManagerEnum>()},
        {1364, &enum_info<CommonLib::online::enums::HostToClientGameJoinRequestResponse::ErrorCodeEnum>()},
        {1365, &enum_info<TheGame::enums::DecorModifier::RogueGenData::FrequencyEnum>()},
    };
    std::sort(list.begin(), list.end(),
              [](const RegisteredEnum& a, const RegisteredEnum& b) { return a.key < b.key; });
    return list;
}

}  // namespace

std::span<const RegisteredEnum> get_registered_enums() {
    static const std::vector<RegisteredEnum> list = build();
    return list;
}

const CommonLib::EnumInfo* find_enum_by_key(int32_t key) {
    auto list = get_registered_enums();
    auto it = std::lower_bound(list.begin(), list.end(), key,
                               [](const RegisteredEnum& e, int32_t k) { return e.key < k; });
    return it != list.end() && it->key == key ? it->info : nullptr;
}

}  // namespace StoneFinchGames::TheGame

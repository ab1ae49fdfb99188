#pragma once
// The records of one player in the game state: PlayerState, the persistent part that the run's global
// state, saves and peers also carry (character choice, seed, score, gold, weapon in hand, inventory,
// companions, keys, combo counters, bark memory, shop stock); PlayerCompanion, an ally that follows the
// player from level to level; InternalPlayerState, the per-session part (last position, timers, the
// in-game menu stack, this frame's and last frame's inputs).
#include <cstdint>
#include <tuple>

#include "body/inventory_item.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/dico_list.h"
#include "core/dictionary.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/immutable_array.h"
#include "core/machine_id.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "igm/in_game_menu.h"
#include "igm/shop_item_instance.h"
#include "shell/meta_game_config_data.h"
#include "shell/training_config.h"
#include "sim/generated_run.h"
#include "sim/player_frame_inputs.h"

namespace StoneFinchGames::TheGame {

class PickupData;
class LevelData;
class CharacterData;
class TemporaryStatBuff;

class PlayerCompanion {
public:
    CommonLib::AssetRef_s<CharacterData> dataRef;
    CommonLib::String name;
    int32_t randomNameId = 0;
    CommonLib::Dictionary<CommonLib::String, CommonLib::Fix> baseStatOverride =
        CommonLib::Dictionary<CommonLib::String, CommonLib::Fix>::New();
    bool isPlayerMount = false;
    bool isPlayerSword = false;
    bool isElite = false;
    uint32_t companionInstancedUid = 0;  // uid of the companion's body in the current level
    bool abandonOnLevelChange = false;
};

class PlayerState {
public:
    using FixByName = CommonLib::Dictionary<CommonLib::String, CommonLib::Fix>;

    uint32_t totalEllapsedFrames = 0;
    int32_t innerPlayableIndex = 0;  // playable character index + 1; 0: the slot does not play
    CommonLib::Ptr<MetaGameConfigData::PlayableCharacter> playableCharacterOverride;
    int32_t playablePalette = 0;
    int32_t randomSeed = 0;
    bool respawnAtHubCenter = false;
    int32_t continues = 0;
    int32_t combatStyle = 0;
    CommonLib::Fix bankedLife;
    int32_t starCount = 0;
    int32_t score = 0;
    int32_t hubGold = 0;
    bool isFromRunOver = false;
    bool isFromRunOverByWinning = false;
    bool isFromRunOverBySurrender = false;
    int32_t goldRushMaxReward = 0;
    int32_t goldRushMaxTimerForZeroReward = 0;
    int32_t goldRushStartingTimerForMaxReward = 0;
    CommonLib::AssetRef_s<PickupData> weaponInHandRef;
    CommonLib::Fix weaponInHandLife;
    bool didTakeDamage = false;
    CommonLib::ImmutableArray_s<int32_t> bonusIdArray;
    CommonLib::List<CommonLib::Ptr<InventoryItem>> playerInventory =
        CommonLib::List<CommonLib::Ptr<InventoryItem>>::New();
    CommonLib::List<CommonLib::Ptr<PlayerCompanion>> companionList =
        CommonLib::List<CommonLib::Ptr<PlayerCompanion>>::New();
    CommonLib::List<CommonLib::Ptr<TemporaryStatBuff>> nonInventoryBuffList =
        CommonLib::List<CommonLib::Ptr<TemporaryStatBuff>>::New();
    int32_t allyId = 0;
    CommonLib::AssetRef_s<PickupData> allyWeaponInHandRef;
    CommonLib::Fix allyWeaponInHandLife;
    FixByName baseStatOverride = FixByName::New();
    FixByName runKeysByName = FixByName::New();
    FixByName permanentKeysByName = FixByName::New();
    CommonLib::Dictionary<int32_t, FixByName> permanentKeysByPlayableIndex =
        CommonLib::Dictionary<int32_t, FixByName>::New();
    CommonLib::List<CommonLib::AssetRef_s<PickupData>> newPickupUnlocked =
        CommonLib::List<CommonLib::AssetRef_s<PickupData>>::New();
    CommonLib::List<CommonLib::Ptr<InventoryItem>> promisedPickupList =
        CommonLib::List<CommonLib::Ptr<InventoryItem>>::New();
    int32_t startingSceneId = 0;
    CommonLib::AssetRef_s<LevelData> currentLevel;
    CommonLib::Ptr<GeneratedRun> runGenerated;
    int32_t landmarkCooldown = 0;
    CommonLib::List<BiomeAndLevelPath_s> forbiddenLandmarkList = CommonLib::List<BiomeAndLevelPath_s>::New();
    bool friendlyFireEnabled = false;
    int32_t comboHitCount = 0;
    CommonLib::Fix comboDamages;
    int32_t comboTimer = 0;
    int32_t lastComboHitCount = 0;
    int32_t lastComboDamages = 0;
    CommonLib::String lastComboLabel;
    int32_t goldComboReward = 0;
    int32_t killCount = 0;
    CommonLib::Ptr<Configuration::TrainingConfig> trainingConfig;
    CommonLib::Ptr<CommonLib::DicoList<CommonLib::String, int32_t>> barkCooldownByEvent =
        CommonLib::make<CommonLib::DicoList<CommonLib::String, int32_t>>();
    CommonLib::Dictionary<CommonLib::String, CommonLib::String> barkPlayedByEvent =
        CommonLib::Dictionary<CommonLib::String, CommonLib::String>::New();
    CommonLib::Dictionary<CommonLib::String, CommonLib::List<CommonLib::Ptr<ShopItemInstance>>>
        shopItemListByCharacterDataPath =
            CommonLib::Dictionary<CommonLib::String, CommonLib::List<CommonLib::Ptr<ShopItemInstance>>>::New();
    bool toggleLexiconShowDetail = false;
    CommonLib::AssetRef_s<CharacterData> lastCharacterThatHitMeRef;
    bool lastHitWasFromEnvironment = false;
    CommonLib::MachineId_s onlineMachineId;
    CommonLib::String onlineName;
    CommonLib::String saveGameGuid;
};

class InternalPlayerState {
public:
    int32_t lastTimeDidASpecial = 0;
    CommonLib::FixVec2 lastPosition;
    CommonLib::Fix lastDirection;
    int32_t lastTimeLastPositionWasSet = 0;
    int32_t respawnTimer = 0;
    int32_t lastExpGained = 0;
    CommonLib::List<CommonLib::Ptr<InGameMenu>> menuList = CommonLib::List<CommonLib::Ptr<InGameMenu>>::New();
    PlayerFrameInputs_s currentInputs;
    PlayerFrameInputs_s previousInputs;
    int32_t currentStatsPage = 1;
    int32_t maxStatsPage = 3;
    int32_t lastInputTime = 0;
    int32_t specialCountThisLevel = 0;
    int32_t clashCountThisLevel = 0;
    int32_t holeThrowCountThisLevel = 0;
    int32_t lastHoleThrow = 0;
    int32_t airTime = 0;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::PlayerCompanion> : RecordDefaults {
    using C = TheGame::PlayerCompanion;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PlayerCompanion";
    static constexpr int32_t copy_index = 49;
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &C::dataRef), field(2, "name", &C::name), field(3, "randomNameId", &C::randomNameId),
        field(4, "baseStatOverride", &C::baseStatOverride), field(5, "isPlayerMount", &C::isPlayerMount),
        field(6, "isPlayerSword", &C::isPlayerSword), field(9, "isElite", &C::isElite),
        field(7, "companionInstancedUid", &C::companionInstancedUid),
        field(8, "abandonOnLevelChange", &C::abandonOnLevelChange));
};

// Members in declaration (comparison) order; the writer orders them by field number.
template <>
struct RecordTraits<TheGame::PlayerState> : RecordDefaults {
    using P = TheGame::PlayerState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PlayerState";
    static constexpr int32_t copy_index = 45;
    static constexpr auto members = std::make_tuple(
        field(84, "totalEllapsedFrames", &P::totalEllapsedFrames),
        field(23, "innerPlayableIndex", &P::innerPlayableIndex),
        field(65, "playableCharacterOverride", &P::playableCharacterOverride),
        field(24, "playablePalette", &P::playablePalette), field(64, "randomSeed", &P::randomSeed),
        field(79, "respawnAtHubCenter", &P::respawnAtHubCenter), field(2, "continues", &P::continues),
        field(61, "combatStyle", &P::combatStyle), field(4, "bankedLife", &P::bankedLife),
        field(11, "starCount", &P::starCount), field(6, "score", &P::score), field(40, "hubGold", &P::hubGold),
        field(21, "isFromRunOver", &P::isFromRunOver), field(22, "isFromRunOverByWinning", &P::isFromRunOverByWinning),
        field(26, "isFromRunOverBySurrender", &P::isFromRunOverBySurrender),
        field(44, "goldRushMaxReward", &P::goldRushMaxReward),
        field(45, "goldRushMaxTimerForZeroReward", &P::goldRushMaxTimerForZeroReward),
        field(57, "goldRushStartingTimerForMaxReward", &P::goldRushStartingTimerForMaxReward),
        field(12, "weaponInHandRef", &P::weaponInHandRef), field(13, "weaponInHandLife", &P::weaponInHandLife),
        field(14, "didTakeDamage", &P::didTakeDamage), field(25, "bonusIdArray", &P::bonusIdArray),
        field(43, "playerInventory", &P::playerInventory), field(46, "companionList", &P::companionList),
        field(62, "nonInventoryBuffList", &P::nonInventoryBuffList), field(31, "allyId", &P::allyId),
        field(32, "allyWeaponInHandRef", &P::allyWeaponInHandRef),
        field(33, "allyWeaponInHandLife", &P::allyWeaponInHandLife),
        field(34, "baseStatOverride", &P::baseStatOverride), field(50, "runKeysByName", &P::runKeysByName),
        field(51, "permanentKeysByName", &P::permanentKeysByName),
        field(52, "permanentKeysByPlayableIndex", &P::permanentKeysByPlayableIndex),
        field(66, "newPickupUnlocked", &P::newPickupUnlocked),
        field(56, "promisedPickupList", &P::promisedPickupList), field(48, "startingSceneId", &P::startingSceneId),
        field(49, "currentLevel", &P::currentLevel), field(63, "runGenerated", &P::runGenerated),
        field(68, "landmarkCooldown", &P::landmarkCooldown),
        field(78, "forbiddenLandmarkList", &P::forbiddenLandmarkList),
        field(53, "friendlyFireEnabled", &P::friendlyFireEnabled), field(54, "comboHitCount", &P::comboHitCount),
        field(20, "comboDamages", &P::comboDamages), field(69, "comboTimer", &P::comboTimer),
        field(71, "lastComboHitCount", &P::lastComboHitCount), field(72, "lastComboDamages", &P::lastComboDamages),
        field(73, "lastComboLabel", &P::lastComboLabel), field(74, "goldComboReward", &P::goldComboReward),
        field(70, "killCount", &P::killCount), field(55, "trainingConfig", &P::trainingConfig),
        field(75, "barkCooldownByEvent", &P::barkCooldownByEvent),
        field(76, "barkPlayedByEvent", &P::barkPlayedByEvent),
        field(77, "shopItemListByCharacterDataPath", &P::shopItemListByCharacterDataPath),
        field(80, "toggleLexiconShowDetail", &P::toggleLexiconShowDetail),
        field(81, "lastCharacterThatHitMeRef", &P::lastCharacterThatHitMeRef),
        field(85, "lastHitWasFromEnvironment", &P::lastHitWasFromEnvironment),
        field(82, "onlineMachineId", &P::onlineMachineId), field(83, "onlineName", &P::onlineName),
        field(90, "saveGameGuid", &P::saveGameGuid));
};

template <>
struct RecordTraits<TheGame::InternalPlayerState> : RecordDefaults {
    using I = TheGame::InternalPlayerState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.InternalPlayerState";
    static constexpr int32_t copy_index = 55;
    static constexpr auto members = std::make_tuple(
        field(1, "lastTimeDidASpecial", &I::lastTimeDidASpecial), field(2, "lastPosition", &I::lastPosition),
        field(6, "lastDirection", &I::lastDirection),
        field(3, "lastTimeLastPositionWasSet", &I::lastTimeLastPositionWasSet),
        field(5, "respawnTimer", &I::respawnTimer), field(7, "lastExpGained", &I::lastExpGained),
        field(8, "menuList", &I::menuList), field(12, "currentInputs", &I::currentInputs),
        field(11, "previousInputs", &I::previousInputs), field(9, "currentStatsPage", &I::currentStatsPage),
        field(10, "maxStatsPage", &I::maxStatsPage), field(13, "lastInputTime", &I::lastInputTime),
        field(14, "specialCountThisLevel", &I::specialCountThisLevel),
        field(15, "clashCountThisLevel", &I::clashCountThisLevel),
        field(17, "holeThrowCountThisLevel", &I::holeThrowCountThisLevel),
        field(18, "lastHoleThrow", &I::lastHoleThrow), field(19, "airTime", &I::airTime));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PlayerCompanion)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PlayerState)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::InternalPlayerState)

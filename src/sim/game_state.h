#pragma once
// GameState: the whole deterministic state of one frame: the frame counter, the two seeded generators,
// the players' persistent and per-session records, the level states with the index of the active one,
// the run-wide timers and flags (cinematics, videos, cutscenes, game over, level transitions, combos,
// barks, boss and training options), the running stories and script functions, and the checkpoint copy.
// Rollback copies it every frame, desync checks compare it, dumps and replays carry it.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/dictionary.h"
#include "core/fix.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/random_generator.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"
#include "level/story_state.h"
#include "sim/game_enums.h"
#include "sim/level_state.h"
#include "sim/player_state.h"

namespace StoneFinchGames::CommonLib {
class SpriteData;
class VideoData;
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {

class GuiNodeData;
class LevelData;
class SpawnedFunction;

class GameState {
public:
    CommonLib::Dictionary<CommonLib::String, int32_t> endTimeByBuffEffect =
        CommonLib::Dictionary<CommonLib::String, int32_t>::New();
    int32_t zzInternalFramesElapsed = 0;
    // Both generators exist from the start: a read merges into them.
    CommonLib::Ptr<CommonLib::RandomGenerator> random = CommonLib::make<CommonLib::RandomGenerator>();
    CommonLib::Ptr<CommonLib::RandomGenerator> randomRewards = CommonLib::make<CommonLib::RandomGenerator>();
    uint32_t onlyCharacterToUpdateUid = 0;
    bool freezeEffectEnabled = false;
    int32_t freezeEffectTime = 0;
    CommonLib::Fix gravityMultiplier{65536};       // 1.0
    CommonLib::Fix gravityMultiplierSpeed{6554};  // 0.1
    CommonLib::Array<CommonLib::Ptr<PlayerState>> playerStateArray;
    CommonLib::Array<CommonLib::Ptr<InternalPlayerState>> internalPlayerStateArray;
    CinematicModeEnum mode = CinematicModeEnum::none;
    bool cinematicPlayerCollisionsEnabled = true;
    bool cinematicHudEnabled = true;
    uint32_t uidCounter = 0;
    CommonLib::List<CommonLib::Ptr<LevelState>> levelStateList = CommonLib::List<CommonLib::Ptr<LevelState>>::New();
    CommonLib::List<CommonLib::String> availableRewardCategoryNameList = CommonLib::List<CommonLib::String>::New();
    int32_t levelStateId = 0;
    int32_t nextLevelTimer = 0;
    CommonLib::AssetRef_s<GuiNodeData> currentCutsceneDataRef;
    int32_t currentCutsceneTimer = 0;
    bool currentCutsceneInterruptGame = true;
    CommonLib::Fix reinforcementsCounter;
    CommonLib::Fix waveReinforcementsCounter;
    int32_t decorStateStep = 0;
    int32_t comboTimer = 0;
    EndSessionEnum endSession = EndSessionEnum::none;
    CommonLib::Fix speedFactor{65536};  // 1.0
    int32_t speedFactorResetTime = 0;
    CommonLib::Fix cameraOffsetY;
    bool bossMode = false;
    bool sharedBossHealthBar = false;
    bool isPlayersDeath = false;
    bool isGameOver = false;
    bool isGoingToCharacterSelect = false;
    bool isGoingToOnlineSelect = false;
    int32_t dangerAccumulator = 0;
    bool displayTrainWarningNear = false;
    bool displayTrainWarningFar = false;
    bool displayTrainWarningHigh = false;
    int32_t versusResult = -1;
    int32_t versusEndTimer = 0;
    int32_t characterIndexToCheckLineOfSightToTarget = 0;
    int32_t displayGoTimer = 0;
    CommonLib::AssetRef_s<CommonLib::SpriteData> goSpriteRef;
    bool goUsePosition = false;
    CommonLib::Vec3 goPosition{};
    bool goBlinkForever = false;
    CommonLib::Vec2 goMovement{};
    bool bossHasBeenKilled = false;
    OnboardingTutorialModeEnum onboardingTutorialMode = OnboardingTutorialModeEnum::none;
    int32_t onboardingTutorialTimer = 0;
    CommonLib::String onboardingTutorialCustom;
    bool skipNextTrainingObjective = false;
    bool trainingInfiniteSpecial = false;
    bool trainingInfiniteStars = false;
    bool trainingInvincibleNPC = false;
    bool trainingDumyAi = false;
    CommonLib::AssetRef_s<LevelData> adventureNextLevel;
    int32_t nextLevelstartingSceneId = 0;
    CommonLib::Array<CommonLib::Ptr<StoryState>> storyStateArray;
    bool cheatModeEnabled = false;
    // The checkpoint copy; its own savedState is empty.
    CommonLib::Ptr<GameState> savedState;
    bool inCombat = false;
    bool battleStarted = false;
    bool arenaFinalWave = false;
    int32_t playerOneLeavingTimer = 0;
    int32_t playerTwoLeavingTimer = 0;
    bool playerOneLockedInLeavingAction = false;
    bool playerTwoLockedInLeavingAction = false;
    CommonLib::AssetRef_s<CommonLib::VideoData> currentVideoRef;
    int32_t currentVideoTimer = 0;
    bool currentVideoInterruptsGame = true;
    CommonLib::List<CommonLib::Ptr<SpawnedFunction>> spawnedFunctionList =
        CommonLib::List<CommonLib::Ptr<SpawnedFunction>>::New();
    float debugFeedbackTestTimer = 0.0f;
    bool barkEnabled = true;
    CommonLib::String currentBark;
    int32_t currentBarkStep = 0;
    int32_t currentBarkStepInner = 0;
    int32_t currentBarkTimer = 0;
    CommonLib::String currentBarkText;
    CommonLib::Array<CommonLib::String> currentBarkTextArray;
    CommonLib::Array<int32_t> currentBarkLengthArray;
    CommonLib::String currentBarkStrId;
    CommonLib::String currentBarkSoundId;
    CommonLib::IntVec2 currentBarkChrUids{};
    int32_t lastCombatEnd = 0;
    bool madnessFX = false;
    CommonLib::Fix fullScreenFadeAmount;
    bool audioDangerEventsActive = true;

    // Not part of the record (never written, read, copied or compared).
    CommonLib::AssetRef_s<LevelData> _levelToSpawn;
    CommonLib::String _levelToSpawnGrid;
    bool _levelToSpawnShouldReset = false;
    CommonLib::Array<bool> _tempTeamPresentArray = CommonLib::Array<bool>::New(4);
    bool _didGotoNextThisFrame = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// Members in comparison order; the writer orders them by field number.
template <>
struct RecordTraits<TheGame::GameState> : RecordDefaults {
    using G = TheGame::GameState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameState";
    static constexpr int32_t copy_index = 43;
    static constexpr auto members = std::make_tuple(
        field(64, "endTimeByBuffEffect", &G::endTimeByBuffEffect),
        field(1, "zzInternalFramesElapsed", &G::zzInternalFramesElapsed), field(2, "random", &G::random),
        field(115, "randomRewards", &G::randomRewards),
        field(3, "onlyCharacterToUpdateUid", &G::onlyCharacterToUpdateUid),
        field(18, "freezeEffectEnabled", &G::freezeEffectEnabled), field(93, "freezeEffectTime", &G::freezeEffectTime),
        field(4, "gravityMultiplier", &G::gravityMultiplier),
        field(38, "gravityMultiplierSpeed", &G::gravityMultiplierSpeed),
        field(5, "playerStateArray", &G::playerStateArray),
        field(58, "internalPlayerStateArray", &G::internalPlayerStateArray), field(6, "mode", &G::mode),
        field(50, "cinematicPlayerCollisionsEnabled", &G::cinematicPlayerCollisionsEnabled),
        field(110, "cinematicHudEnabled", &G::cinematicHudEnabled), field(7, "uidCounter", &G::uidCounter),
        field(8, "levelStateList", &G::levelStateList),
        field(57, "availableRewardCategoryNameList", &G::availableRewardCategoryNameList),
        field(9, "levelStateId", &G::levelStateId), field(10, "nextLevelTimer", &G::nextLevelTimer),
        field(15, "currentCutsceneDataRef", &G::currentCutsceneDataRef),
        field(32, "currentCutsceneTimer", &G::currentCutsceneTimer),
        field(75, "currentCutsceneInterruptGame", &G::currentCutsceneInterruptGame),
        field(23, "reinforcementsCounter", &G::reinforcementsCounter),
        field(26, "waveReinforcementsCounter", &G::waveReinforcementsCounter),
        field(24, "decorStateStep", &G::decorStateStep), field(25, "comboTimer", &G::comboTimer),
        field(28, "endSession", &G::endSession), field(29, "speedFactor", &G::speedFactor),
        field(91, "speedFactorResetTime", &G::speedFactorResetTime), field(30, "cameraOffsetY", &G::cameraOffsetY),
        field(31, "bossMode", &G::bossMode), field(106, "sharedBossHealthBar", &G::sharedBossHealthBar),
        field(111, "isPlayersDeath", &G::isPlayersDeath), field(34, "isGameOver", &G::isGameOver),
        field(71, "isGoingToCharacterSelect", &G::isGoingToCharacterSelect),
        field(82, "isGoingToOnlineSelect", &G::isGoingToOnlineSelect),
        field(76, "dangerAccumulator", &G::dangerAccumulator),
        field(35, "displayTrainWarningNear", &G::displayTrainWarningNear),
        field(36, "displayTrainWarningFar", &G::displayTrainWarningFar),
        field(37, "displayTrainWarningHigh", &G::displayTrainWarningHigh),
        field(39, "versusResult", &G::versusResult), field(40, "versusEndTimer", &G::versusEndTimer),
        field(43, "characterIndexToCheckLineOfSightToTarget", &G::characterIndexToCheckLineOfSightToTarget),
        field(47, "displayGoTimer", &G::displayGoTimer), field(48, "goSpriteRef", &G::goSpriteRef),
        field(53, "goUsePosition", &G::goUsePosition), field(54, "goPosition", &G::goPosition),
        field(55, "goBlinkForever", &G::goBlinkForever), field(56, "goMovement", &G::goMovement),
        field(49, "bossHasBeenKilled", &G::bossHasBeenKilled),
        field(51, "onboardingTutorialMode", &G::onboardingTutorialMode),
        field(52, "onboardingTutorialTimer", &G::onboardingTutorialTimer),
        field(107, "onboardingTutorialCustom", &G::onboardingTutorialCustom),
        field(59, "skipNextTrainingObjective", &G::skipNextTrainingObjective),
        field(60, "trainingInfiniteSpecial", &G::trainingInfiniteSpecial),
        field(61, "trainingInfiniteStars", &G::trainingInfiniteStars),
        field(62, "trainingInvincibleNPC", &G::trainingInvincibleNPC),
        field(63, "trainingDumyAi", &G::trainingDumyAi), field(66, "adventureNextLevel", &G::adventureNextLevel),
        field(70, "nextLevelstartingSceneId", &G::nextLevelstartingSceneId),
        field(68, "storyStateArray", &G::storyStateArray), field(69, "cheatModeEnabled", &G::cheatModeEnabled),
        field(72, "savedState", &G::savedState), field(74, "inCombat", &G::inCombat),
        field(81, "battleStarted", &G::battleStarted), field(92, "arenaFinalWave", &G::arenaFinalWave),
        field(77, "playerOneLeavingTimer", &G::playerOneLeavingTimer),
        field(78, "playerTwoLeavingTimer", &G::playerTwoLeavingTimer),
        field(79, "playerOneLockedInLeavingAction", &G::playerOneLockedInLeavingAction),
        field(80, "playerTwoLockedInLeavingAction", &G::playerTwoLockedInLeavingAction),
        field(88, "currentVideoRef", &G::currentVideoRef), field(89, "currentVideoTimer", &G::currentVideoTimer),
        field(90, "currentVideoInterruptsGame", &G::currentVideoInterruptsGame),
        field(87, "spawnedFunctionList", &G::spawnedFunctionList),
        field(108, "debugFeedbackTestTimer", &G::debugFeedbackTestTimer), field(112, "barkEnabled", &G::barkEnabled),
        field(95, "currentBark", &G::currentBark), field(96, "currentBarkStep", &G::currentBarkStep),
        field(97, "currentBarkStepInner", &G::currentBarkStepInner),
        field(98, "currentBarkTimer", &G::currentBarkTimer), field(99, "currentBarkText", &G::currentBarkText),
        field(100, "currentBarkTextArray", &G::currentBarkTextArray),
        field(113, "currentBarkLengthArray", &G::currentBarkLengthArray),
        field(104, "currentBarkStrId", &G::currentBarkStrId), field(116, "currentBarkSoundId", &G::currentBarkSoundId),
        field(101, "currentBarkChrUids", &G::currentBarkChrUids), field(103, "lastCombatEnd", &G::lastCombatEnd),
        field(105, "madnessFX", &G::madnessFX), field(109, "fullScreenFadeAmount", &G::fullScreenFadeAmount),
        field(114, "audioDangerEventsActive", &G::audioDangerEventsActive));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::GameState)

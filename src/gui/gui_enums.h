#pragma once
// Enumerations of the GUI node system: bound game values and component options.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

namespace enums::GuiStageData {
// The letter-by-letter animation of a stage title; styleIn drives the first half of the animation and
// styleOut the second, around the middle hold set by GuiStageData.pause.
enum class AnimStyleEnum : int32_t { tyk1 = 0, tyk1bounce = 1, tyk2 = 2, tyk3in = 3, tyk3out = 4, count = 5 };
}  // namespace enums::GuiStageData

// The play state of a GUI cutscene; the instance takes startState on its first update, and starting a
// cutscene sets playing from time zero.
enum class CutsceneStateEnum : int32_t { inactive = 0, paused = 1, playing = 2 };

// Which glyph a button face, or a button inserted in a text, shows for its action.
enum class ButtonDisplayEnum : int32_t {
    normal = 0,
    forceKeyboard = 1,
    forceButton = 2,
    forceButtonDefault = 3
};

// Names a game value that a GUI component reads: a character's gauges, menu texts, scores, results,
// leaderboard and lobby entries, settings and online state flags.
enum class GuiValueEnum : int32_t {
    characterLife = 0,
    characterLifeAbsolute = 1,
    characterMaxLife = 2,
    characterMaxLifeAbsolute = 3,
    menuTitle = 4,
    menuEntryText = 5,
    characterPortrait = 6,
    characterName = 7,
    companionName = 8,
    onlineName = 9,
    continues = 10,
    playerBankedLife = 11,
    subBarAmount = 12,
    tweenedCursor = 13,
    zero = 14,
    one = 15,
    newStageLife = 16,
    newBossLife = 17,
    characterSelectionPortrait = 18,
    messageBoxText = 19,
    totalPlayerCount = 20,
    isClientSession = 21,
    isOfflineSession = 22,
    buildVersionNumber = 23,
    isOnlineOverlayVisible = 24,
    playerNumber = 25,
    characterSelectionPortraitBig = 26,
    playerScore = 27,
    playerComboHitCount = 28,
    comboHitCount = 29,
    comboTotalDamages = 30,
    lastComboHitCount = 31,
    lastComboTotalDamages = 32,
    lastComboLabel = 33,
    lastComboGold = 34,
    killCount = 35,
    showCreateLobby = 36,
    showJoinByPressingA = 37,
    showInvite = 38,
    displayPlayer1PressAToStart = 39,
    debugText = 40,
    menuEntryText2 = 41,
    versusResultText = 42,
    subBarType = 43,
    stageWithNumber = 44,
    playerCharacterPortrait = 45,
    playerLifeBonus = 46,
    playerStarBonus = 47,
    playerRank = 48,
    stageTime = 49,
    stageTimeBonus = 50,
    stageScoreMalus = 51,
    stageTotalScore = 52,
    stageRank = 53,
    playerId = 54,
    retryBonusId = 55,
    menuSubTitle = 56,
    isGamePaused = 57,
    isMenuHiddenByPopup = 58,
    isModeVersus = 59,
    menuTip = 60,
    xMenuAction = 61,
    yMenuAction = 62,
    aMenuAction = 63,
    bMenuAction = 64,
    characterStamina = 65,
    characterStaminaNegative = 66,
    characterHasStamina = 67,
    characterShowStamina = 68,
    characterMana = 69,
    characterManaReforge = 70,
    characterHasStaticCharge = 71,
    characterStaticCharge = 72,
    characterHasBoneArmor = 73,
    characterBoneArmor = 74,
    characterFatigue = 75,
    ulti = 76,
    isUltiUnlocked = 77,
    characterStoneFinchTimer = 78,
    characterStoneFinchTimerBar = 79,
    stageName = 80,
    menuEntryOption = 81,
    menuEntryOptionType = 82,
    isYIslandUnlocked = 83,
    saveDescription = 84,
    xpShowBar = 85,
    xpProgress = 86,
    xpBonusRank = 87,
    xpBonusRankId = 88,
    xpPack = 89,
    xpPack01_unlock = 90,
    xpPack02_unlock = 91,
    xpPack03_unlock = 92,
    xpPack04_unlock = 93,
    xpPack05_unlock = 94,
    stageResultStep = 95,
    menuBackground = 96,
    leaderboards_face = 97,
    leaderboards_mpId = 98,
    leaderboards_rank = 99,
    leaderboards_score = 100,
    leaderboards_time = 101,
    leaderboards_user = 102,
    leaderboards_position = 103,
    leaderboards_empty = 104,
    leaderboards_noFriends = 105,
    leaderboards_noAround = 106,
    noOnline = 107,
    isMultiplayer = 108,
    isMaster = 109,
    friendlyFire = 110,
    isWaitingForInput = 111,
    currentInputButton = 112,
    isPadConnected = 113,
    lobby_openSlots = 114,
    lobby_mode = 115,
    lobby_difficulty = 116,
    lobby_stage = 117,
    menuEntryIndex = 118,
    playerJoin = 119,
    showWaitingClient = 120,
    isCharacterSelectionValidated = 121,
    hasPlayerLifeBonusNoDamage = 122,
    xpBonusChr = 123,
    xpBonusChrId = 124,
    xpBonusScore = 125,
    xpShowProgress = 126,
    leaderboards_noScore = 127,
    isRefreshingLeaderboards = 128,
    playerScoreHud1 = 129,
    playerScoreHud2 = 130,
    playerScoreHud1Zeros = 131,
    playerScoreHud2Zeros = 132,
    isDoubleBossBar = 133,
    doubleBossSprite = 134,
    isDoubleBossLeftDead = 135,
    isDoubleBossRightDead = 136,
    menuEntrySprite = 137,
    menuEntrySprite2 = 138,
    characterNameStrict = 139,
    isMenuEntryHighlighted = 140,
    isMenuEntrySelected = 141,
    isMenuEntryLocked = 142,
    frameRate = 143,
    hudDisplayPlayerBar = 144,
    hudDisplayEnemyBar = 145,
    hudDisplayComboCounter = 146,
    hudDisplayMessages = 147,
    hudHidePlayerTag = 148,
    stageScoreMalusScore = 149,
    playerBaseScore = 150,
    isArcadeNotLastStage = 151,
    hasPlayerNewLife = 152,
    showBestCombo = 153,
    bestCombo = 154,
    showCommandBuffer = 155,
    isModeFreeTrainingPlacement = 156,
    isModeSurvival = 157,
    bossCount = 158,
    selectedMoveEntryText = 159,
    selectedMoveEntryTextExtra = 160,
    selectedMoveEntrySprite = 161,
    isLifeBonusActive = 162,
    characterSpecial1 = 163,
    characterSpecial2 = 164,
    characterItem = 165,
    characterExperience = 166,
    characterHasMount = 167,
    characterLevel = 168,
    characterPressure = 169,
    enemyLevel = 170,
    lastExpGained = 171,
    characterLifeBarVisible = 172,
    characterMaxLifeBarVisible = 173,
    characterStaminaBarVisible = 174,
    characterMaxStaminaBarVisible = 175,
    characterLifeBarMinusShopCostVisible = 176,
    characterManaOrbAmount = 177,
    characterManaMax = 178,
    characterShieldRatio = 179,
    characterShieldBar = 180,
    characterShieldMaxBar = 181,
    characterHasShield = 182,
    characterLifeRemainder = 183,
    ArenaOpen = 184,
    markOuroboros = 185,
    Flow = 186,
    FlowLevel = 187,
    flowIncreaseLabel = 188,
    bladeGauge = 189,
    Overlife = 190,
    characterManaCharge = 191,
    characterManaChargeMaxLevel = 192,
    characterInventoryEmpty = 193,
    assistModeStatus = 194,
    playerHoldSkipButtonRatio = 195,
    playerHoldSkipButtonCutsceneRatio = 196,
    fastForwardingCutscene = 197,
    desyncDetected = 198
};

namespace enums::GuiOneChildByPlayerData {
// The component makes one copy of its child node per player that has a character (for survivalResults, one
// per entry of the survival result) and the type decides what each copy shows and when it is hidden.
enum class ChildTypeEnum : int32_t {
    none = 0,
    hud = 1,
    playerArrow = 2,
    survivalResults = 3,
    interactableIndicator = 4,
    mountEjectionIndicator = 5,
    reloadIndicator = 6,
    noManaIndicator = 7,
    inMenuIndicator = 8
};
}  // namespace enums::GuiOneChildByPlayerData

namespace enums::GuiMultiChildrenData {
// How the repeated children are placed.
enum class LayoutEnum : int32_t { vertical = 0, horizontal = 1, grid = 2, count = 3 };
}  // namespace enums::GuiMultiChildrenData

namespace enums::GuiHideIfData {
// When the node is hidden, evaluated on every update.
enum class ConditionEnum : int32_t {
    always = 0,
    never = 1,
    demoMode = 2,
    noGoRight = 3,
    noTrainWarningNear = 4,
    noTrainWarningFar = 5,
    noTrainWarningHigh = 6,
    noDemoMode = 7,
    count = 8
};
}  // namespace enums::GuiHideIfData

namespace enums::GuiSetTweenCursorData {
// Which UI event of the game view restarts the component's preTweenDelay before the tweened cursor moves
// again.
enum class waitEventEnum : int32_t {
    enemyHit = 0,
    playerHit = 1,
    bossHit = 2,
    playerPickup = 3,
    newStage = 4,
    comboScore = 5,
    none = 6,
    count = 7
};
}  // namespace enums::GuiSetTweenCursorData

namespace enums::GuiSetTextInventoryData {
// Which text about the component's item a text node shows.
enum class InventoryDisplayEnum : int32_t {
    CountOwned = 0,
    CountOwnedPlusOne = 1,
    Name = 2,
    Description = 3,
    Rarity = 4
};
}  // namespace enums::GuiSetTextInventoryData

namespace enums::GuiHideIfValueData {
// How the number read for value1 is compared with the constant value2; the node is hidden when every
// condition of GuiHideIfValueData.conditionArray holds.
enum class ConditionEnum : int32_t {
    equals = 0,
    over = 1,
    under = 2,
    overOrEquals = 3,
    underOrEquals = 4,
    notEquals = 5,
    count = 6
};
}  // namespace enums::GuiHideIfValueData

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::enums::GuiStageData::AnimStyleEnum> {
    static constexpr EnumMember members[] = {{"tyk1", 0},   {"tyk1bounce", 1}, {"tyk2", 2},
                                             {"tyk3in", 3}, {"tyk3out", 4},    {"count", 5}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GuiStageData+AnimStyleEnum";
};
template <>
struct EnumTraits<TheGame::CutsceneStateEnum> {
    static constexpr EnumMember members[] = {{"inactive", 0}, {"paused", 1}, {"playing", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CutsceneStateEnum";
};
template <>
struct EnumTraits<TheGame::ButtonDisplayEnum> {
    static constexpr EnumMember members[] = {
        {"normal", 0}, {"forceKeyboard", 1}, {"forceButton", 2}, {"forceButtonDefault", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ButtonDisplayEnum";
};
template <>
struct EnumTraits<TheGame::GuiValueEnum> {
    static constexpr EnumMember members[] = {{"characterLife", 0},
                                             {"characterLifeAbsolute", 1},
                                             {"characterMaxLife", 2},
                                             {"characterMaxLifeAbsolute", 3},
                                             {"menuTitle", 4},
                                             {"menuEntryText", 5},
                                             {"characterPortrait", 6},
                                             {"characterName", 7},
                                             {"companionName", 8},
                                             {"onlineName", 9},
                                             {"continues", 10},
                                             {"playerBankedLife", 11},
                                             {"subBarAmount", 12},
                                             {"tweenedCursor", 13},
                                             {"zero", 14},
                                             {"one", 15},
                                             {"newStageLife", 16},
                                             {"newBossLife", 17},
                                             {"characterSelectionPortrait", 18},
                                             {"messageBoxText", 19},
                                             {"totalPlayerCount", 20},
                                             {"isClientSession", 21},
                                             {"isOfflineSession", 22},
                                             {"buildVersionNumber", 23},
                                             {"isOnlineOverlayVisible", 24},
                                             {"playerNumber", 25},
                                             {"characterSelectionPortraitBig", 26},
                                             {"playerScore", 27},
                                             {"playerComboHitCount", 28},
                                             {"comboHitCount", 29},
                                             {"comboTotalDamages", 30},
                                             {"lastComboHitCount", 31},
                                             {"lastComboTotalDamages", 32},
                                             {"lastComboLabel", 33},
                                             {"lastComboGold", 34},
                                             {"killCount", 35},
                                             {"showCreateLobby", 36},
                                             {"showJoinByPressingA", 37},
                                             {"showInvite", 38},
                                             {"displayPlayer1PressAToStart", 39},
                                             {"debugText", 40},
                                             {"menuEntryText2", 41},
                                             {"versusResultText", 42},
                                             {"subBarType", 43},
                                             {"stageWithNumber", 44},
                                             {"playerCharacterPortrait", 45},
                                             {"playerLifeBonus", 46},
                                             {"playerStarBonus", 47},
                                             {"playerRank", 48},
                                             {"stageTime", 49},
                                             {"stageTimeBonus", 50},
                                             {"stageScoreMalus", 51},
                                             {"stageTotalScore", 52},
                                             {"stageRank", 53},
                                             {"playerId", 54},
                                             {"retryBonusId", 55},
                                             {"menuSubTitle", 56},
                                             {"isGamePaused", 57},
                                             {"isMenuHiddenByPopup", 58},
                                             {"isModeVersus", 59},
                                             {"menuTip", 60},
                                             {"xMenuAction", 61},
                                             {"yMenuAction", 62},
                                             {"aMenuAction", 63},
                                             {"bMenuAction", 64},
                                             {"characterStamina", 65},
                                             {"characterStaminaNegative", 66},
                                             {"characterHasStamina", 67},
                                             {"characterShowStamina", 68},
                                             {"characterMana", 69},
                                             {"characterManaReforge", 70},
                                             {"characterHasStaticCharge", 71},
                                             {"characterStaticCharge", 72},
                                             {"characterHasBoneArmor", 73},
                                             {"characterBoneArmor", 74},
                                             {"characterFatigue", 75},
                                             {"ulti", 76},
                                             {"isUltiUnlocked", 77},
                                             {"characterStoneFinchTimer", 78},
                                             {"characterStoneFinchTimerBar", 79},
                                             {"stageName", 80},
                                             {"menuEntryOption", 81},
                                             {"menuEntryOptionType", 82},
                                             {"isYIslandUnlocked", 83},
                                             {"saveDescription", 84},
                                             {"xpShowBar", 85},
                                             {"xpProgress", 86},
                                             {"xpBonusRank", 87},
                                             {"xpBonusRankId", 88},
                                             {"xpPack", 89},
                                             {"xpPack01_unlock", 90},
                                             {"xpPack02_unlock", 91},
                                             {"xpPack03_unlock", 92},
                                             {"xpPack04_unlock", 93},
                                             {"xpPack05_unlock", 94},
                                             {"stageResultStep", 95},
                                             {"menuBackground", 96},
                                             {"leaderboards_face", 97},
                                             {"leaderboards_mpId", 98},
                                             {"leaderboards_rank", 99},
                                             {"leaderboards_score", 100},
                                             {"leaderboards_time", 101},
                                             {"leaderboards_user", 102},
                                             {"leaderboards_position", 103},
                                             {"leaderboards_empty", 104},
                                             {"leaderboards_noFriends", 105},
                                             {"leaderboards_noAround", 106},
                                             {"noOnline", 107},
                                             {"isMultiplayer", 108},
                                             {"isMaster", 109},
                                             {"friendlyFire", 110},
                                             {"isWaitingForInput", 111},
                                             {"currentInputButton", 112},
                                             {"isPadConnected", 113},
                                             {"lobby_openSlots", 114},
                                             {"lobby_mode", 115},
                                             {"lobby_difficulty", 116},
                                             {"lobby_stage", 117},
                                             {"menuEntryIndex", 118},
                                             {"playerJoin", 119},
                                             {"showWaitingClient", 120},
                                             {"isCharacterSelectionValidated", 121},
                                             {"hasPlayerLifeBonusNoDamage", 122},
                                             {"xpBonusChr", 123},
                                             {"xpBonusChrId", 124},
                                             {"xpBonusScore", 125},
                                             {"xpShowProgress", 126},
                                             {"leaderboards_noScore", 127},
                                             {"isRefreshingLeaderboards", 128},
                                             {"playerScoreHud1", 129},
                                             {"playerScoreHud2", 130},
                                             {"playerScoreHud1Zeros", 131},
                                             {"playerScoreHud2Zeros", 132},
                                             {"isDoubleBossBar", 133},
                                             {"doubleBossSprite", 134},
                                             {"isDoubleBossLeftDead", 135},
                                             {"isDoubleBossRightDead", 136},
                                             {"menuEntrySprite", 137},
                                             {"menuEntrySprite2", 138},
                                             {"characterNameStrict", 139},
                                             {"isMenuEntryHighlighted", 140},
                                             {"isMenuEntrySelected", 141},
                                             {"isMenuEntryLocked", 142},
                                             {"frameRate", 143},
                                             {"hudDisplayPlayerBar", 144},
                                             {"hudDisplayEnemyBar", 145},
                                             {"hudDisplayComboCounter", 146},
                                             {"hudDisplayMessages", 147},
                                             {"hudHidePlayerTag", 148},
                                             {"stageScoreMalusScore", 149},
                                             {"playerBaseScore", 150},
                                             {"isArcadeNotLastStage", 151},
                                             {"hasPlayerNewLife", 152},
                                             {"showBestCombo", 153},
                                             {"bestCombo", 154},
                                             {"showCommandBuffer", 155},
                                             {"isModeFreeTrainingPlacement", 156},
                                             {"isModeSurvival", 157},
                                             {"bossCount", 158},
                                             {"selectedMoveEntryText", 159},
                                             {"selectedMoveEntryTextExtra", 160},
                                             {"selectedMoveEntrySprite", 161},
                                             {"isLifeBonusActive", 162},
                                             {"characterSpecial1", 163},
                                             {"characterSpecial2", 164},
                                             {"characterItem", 165},
                                             {"characterExperience", 166},
                                             {"characterHasMount", 167},
                                             {"characterLevel", 168},
                                             {"characterPressure", 169},
                                             {"enemyLevel", 170},
                                             {"lastExpGained", 171},
                                             {"characterLifeBarVisible", 172},
                                             {"characterMaxLifeBarVisible", 173},
                                             {"characterStaminaBarVisible", 174},
                                             {"characterMaxStaminaBarVisible", 175},
                                             {"characterLifeBarMinusShopCostVisible", 176},
                                             {"characterManaOrbAmount", 177},
                                             {"characterManaMax", 178},
                                             {"characterShieldRatio", 179},
                                             {"characterShieldBar", 180},
                                             {"characterShieldMaxBar", 181},
                                             {"characterHasShield", 182},
                                             {"characterLifeRemainder", 183},
                                             {"ArenaOpen", 184},
                                             {"markOuroboros", 185},
                                             {"Flow", 186},
                                             {"FlowLevel", 187},
                                             {"flowIncreaseLabel", 188},
                                             {"bladeGauge", 189},
                                             {"Overlife", 190},
                                             {"characterManaCharge", 191},
                                             {"characterManaChargeMaxLevel", 192},
                                             {"characterInventoryEmpty", 193},
                                             {"assistModeStatus", 194},
                                             {"playerHoldSkipButtonRatio", 195},
                                             {"playerHoldSkipButtonCutsceneRatio", 196},
                                             {"fastForwardingCutscene", 197},
                                             {"desyncDetected", 198}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GuiValueEnum";
};
template <>
struct EnumTraits<TheGame::enums::GuiOneChildByPlayerData::ChildTypeEnum> {
    static constexpr EnumMember members[] = {{"none", 0},
                                             {"hud", 1},
                                             {"playerArrow", 2},
                                             {"survivalResults", 3},
                                             {"interactableIndicator", 4},
                                             {"mountEjectionIndicator", 5},
                                             {"reloadIndicator", 6},
                                             {"noManaIndicator", 7},
                                             {"inMenuIndicator", 8}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GuiOneChildByPlayerData+ChildTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::GuiMultiChildrenData::LayoutEnum> {
    static constexpr EnumMember members[] = {{"vertical", 0}, {"horizontal", 1}, {"grid", 2}, {"count", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GuiMultiChildrenData+LayoutEnum";
};
template <>
struct EnumTraits<TheGame::enums::GuiHideIfData::ConditionEnum> {
    static constexpr EnumMember members[] = {{"always", 0},
                                             {"never", 1},
                                             {"demoMode", 2},
                                             {"noGoRight", 3},
                                             {"noTrainWarningNear", 4},
                                             {"noTrainWarningFar", 5},
                                             {"noTrainWarningHigh", 6},
                                             {"noDemoMode", 7},
                                             {"count", 8}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GuiHideIfData+ConditionEnum";
};
template <>
struct EnumTraits<TheGame::enums::GuiSetTweenCursorData::waitEventEnum> {
    static constexpr EnumMember members[] = {{"enemyHit", 0},     {"playerHit", 1}, {"bossHit", 2},
                                             {"playerPickup", 3}, {"newStage", 4},  {"comboScore", 5},
                                             {"none", 6},         {"count", 7}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GuiSetTweenCursorData+waitEventEnum";
};
template <>
struct EnumTraits<TheGame::enums::GuiSetTextInventoryData::InventoryDisplayEnum> {
    static constexpr EnumMember members[] = {
        {"CountOwned", 0}, {"CountOwnedPlusOne", 1}, {"Name", 2}, {"Description", 3}, {"Rarity", 4}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.GuiSetTextInventoryData+InventoryDisplayEnum";
};
template <>
struct EnumTraits<TheGame::enums::GuiHideIfValueData::ConditionEnum> {
    static constexpr EnumMember members[] = {{"equals", 0},       {"over", 1},          {"under", 2},
                                             {"overOrEquals", 3}, {"underOrEquals", 4}, {"notEquals", 5},
                                             {"count", 6}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GuiHideIfValueData+ConditionEnum";
};

}  // namespace StoneFinchGames::CommonLib

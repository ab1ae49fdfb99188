#pragma once
// Player input enumerations: actions, gamepad buttons, action messages and move start conditions.
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

// The input or situation that starts a move or takes a link.
enum class MoveConditionEnum : int32_t {
    None = 0,
    pressX = 1,
    pressY = 2,
    pressB = 3,
    pressA = 4,
    pressInventory = 5,
    pressXAlternative = 6,
    pressAAlternative = 7,
    pressRT = 8,
    pressLT = 9,
    pressItem = 10,
    pressUltimate = 11,
    dashDoubleTap = 12,
    forwardDash = 13,
    backDash = 14,
    parry = 15,
    taunt = 16,
    grabFront = 17,
    grabBack = 18,
    holdForwardOrB = 19,
    holdOnlyForward = 20,
    always = 21,
    grabContinue = 22,
    holdBack = 23,
    aiTargetInDetector = 24,
    secondVaultOrPressA = 25,
    grabFrontOrBack = 26,
    starMove = 27,
    hitWall = 28,
    hitWallStrict = 29,
    hitWallNoDirection = 30,
    hitWallNotGrabbed = 31,
    grabAirFront = 32,
    grabAirBack = 33,
    grabAirFrontOrBack = 34,
    holdAndReleaseX = 35,
    holdAndReleaseY = 36,
    holdX = 37,
    holdY = 38,
    holdB = 39,
    touchEnemy = 40,
    depthDashUp = 41,
    depthDashDown = 42,
    releaseX = 43,
    releaseY = 44,
    releaseB = 45,
    releaseA = 46,
    back = 47,
    releaseInventory = 48,
    neverOnlyLinks = 49,
    hasParried = 50,
    hitParried = 51,
    hitBlocked = 52,
    hitArmored = 53,
    hitDodged = 54,
    hitOverPressure = 55,
    landing = 56
};

// A player action: menu navigation, the gameplay actions and the display actions.
enum class ActionEnum : int32_t {
    none = 0,
    menuUp = 1,
    menuDown = 2,
    menuLeft = 3,
    menuRight = 4,
    select = 5,
    cancel = 6,
    pause = 7,
    changeView = 8,
    option1 = 9,
    option2 = 10,
    tabLeft = 11,
    tabRight = 12,
    jump = 13,
    attackX = 14,
    attackY = 15,
    interact = 16,
    backAttack = 17,
    starMove = 18,
    special2Left = 19,
    special1Right = 20,
    subWeapon = 21,
    displayInventory = 22,
    displayMap = 23,
    dash = 24,
    actionCount = 25
};

// A notable action of a player's character, announced by a short text label over that character (a flow
// label).
enum class PlayerActionMessageEnum : int32_t {
    Counter = 0,
    Punish = 1,
    Critical = 2,
    Deflect = 3,
    DeflectHeavy = 4,
    Clash = 5,
    Dodge = 6,
    DodgeJump = 7,
    StoneFinch = 8,
    Repetitive = 9,
    Overpressure = 10,
    Technical = 11,
    CloakEvade = 12,
    FreeItem = 13,
    RitualLevelUp = 14
};

// A button of a gamepad.
enum class GamePadButtonEnum : int32_t {
    none = 0,
    A_Cross_B_DownButton = 1,
    B_Circle_A_RightButton = 2,
    X_Square_Y_LeftButton = 3,
    Y_Triangle_X_UpButton = 4,
    LB_L1_L = 5,
    RB_R1_R = 6,
    LT_L2_ZL = 7,
    RT_R2_ZR = 8,
    Menu_Options_Plus = 9,
    ChangeView_TouchPad_Minus = 10,
    Up = 11,
    Down = 12,
    Left = 13,
    Right = 14,
    LeftStickButton_L3 = 15,
    RightStickButton_R3 = 16,
    count = 17
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::MoveConditionEnum> {
    static constexpr EnumMember members[] = {{"None", 0},
                                             {"pressX", 1},
                                             {"pressY", 2},
                                             {"pressB", 3},
                                             {"pressA", 4},
                                             {"pressInventory", 5},
                                             {"pressXAlternative", 6},
                                             {"pressAAlternative", 7},
                                             {"pressRT", 8},
                                             {"pressLT", 9},
                                             {"pressItem", 10},
                                             {"pressUltimate", 11},
                                             {"dashDoubleTap", 12},
                                             {"forwardDash", 13},
                                             {"backDash", 14},
                                             {"parry", 15},
                                             {"taunt", 16},
                                             {"grabFront", 17},
                                             {"grabBack", 18},
                                             {"holdForwardOrB", 19},
                                             {"holdOnlyForward", 20},
                                             {"always", 21},
                                             {"grabContinue", 22},
                                             {"holdBack", 23},
                                             {"aiTargetInDetector", 24},
                                             {"secondVaultOrPressA", 25},
                                             {"grabFrontOrBack", 26},
                                             {"starMove", 27},
                                             {"hitWall", 28},
                                             {"hitWallStrict", 29},
                                             {"hitWallNoDirection", 30},
                                             {"hitWallNotGrabbed", 31},
                                             {"grabAirFront", 32},
                                             {"grabAirBack", 33},
                                             {"grabAirFrontOrBack", 34},
                                             {"holdAndReleaseX", 35},
                                             {"holdAndReleaseY", 36},
                                             {"holdX", 37},
                                             {"holdY", 38},
                                             {"holdB", 39},
                                             {"touchEnemy", 40},
                                             {"depthDashUp", 41},
                                             {"depthDashDown", 42},
                                             {"releaseX", 43},
                                             {"releaseY", 44},
                                             {"releaseB", 45},
                                             {"releaseA", 46},
                                             {"back", 47},
                                             {"releaseInventory", 48},
                                             {"neverOnlyLinks", 49},
                                             {"hasParried", 50},
                                             {"hitParried", 51},
                                             {"hitBlocked", 52},
                                             {"hitArmored", 53},
                                             {"hitDodged", 54},
                                             {"hitOverPressure", 55},
                                             {"landing", 56}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MoveConditionEnum";
};
template <>
struct EnumTraits<TheGame::ActionEnum> {
    static constexpr EnumMember members[] = {{"none", 0},
                                             {"menuUp", 1},
                                             {"menuDown", 2},
                                             {"menuLeft", 3},
                                             {"menuRight", 4},
                                             {"select", 5},
                                             {"cancel", 6},
                                             {"pause", 7},
                                             {"changeView", 8},
                                             {"option1", 9},
                                             {"option2", 10},
                                             {"tabLeft", 11},
                                             {"tabRight", 12},
                                             {"jump", 13},
                                             {"attackX", 14},
                                             {"attackY", 15},
                                             {"interact", 16},
                                             {"backAttack", 17},
                                             {"starMove", 18},
                                             {"special2Left", 19},
                                             {"special1Right", 20},
                                             {"subWeapon", 21},
                                             {"displayInventory", 22},
                                             {"displayMap", 23},
                                             {"dash", 24},
                                             {"actionCount", 25}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ActionEnum";
};
template <>
struct EnumTraits<TheGame::PlayerActionMessageEnum> {
    static constexpr EnumMember members[] = {{"Counter", 0},     {"Punish", 1},        {"Critical", 2},
                                             {"Deflect", 3},     {"DeflectHeavy", 4},  {"Clash", 5},
                                             {"Dodge", 6},       {"DodgeJump", 7},     {"StoneFinch", 8},
                                             {"Repetitive", 9},  {"Overpressure", 10}, {"Technical", 11},
                                             {"CloakEvade", 12}, {"FreeItem", 13},     {"RitualLevelUp", 14}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PlayerActionMessageEnum";
};
template <>
struct EnumTraits<TheGame::GamePadButtonEnum> {
    static constexpr EnumMember members[] = {{"none", 0},
                                             {"A_Cross_B_DownButton", 1},
                                             {"B_Circle_A_RightButton", 2},
                                             {"X_Square_Y_LeftButton", 3},
                                             {"Y_Triangle_X_UpButton", 4},
                                             {"LB_L1_L", 5},
                                             {"RB_R1_R", 6},
                                             {"LT_L2_ZL", 7},
                                             {"RT_R2_ZR", 8},
                                             {"Menu_Options_Plus", 9},
                                             {"ChangeView_TouchPad_Minus", 10},
                                             {"Up", 11},
                                             {"Down", 12},
                                             {"Left", 13},
                                             {"Right", 14},
                                             {"LeftStickButton_L3", 15},
                                             {"RightStickButton_R3", 16},
                                             {"count", 17}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GamePadButtonEnum";
};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// Enumerations of the game flow and of the rules interface.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

// Who controls the characters.
enum class CinematicModeEnum : int32_t { none = 0, cinematic = 1, cinematicWithAi = 2 };

namespace enums::Camera {
// The camera's scrolling direction.
enum class ScrollingDirectionEnum : int32_t {
    horizontal = 0,
    vertical = 1,
    vertical_no_downward = 2,
    vertical_no_upward = 3,
    count = 4
};
}  // namespace enums::Camera

// The onboarding prompt of the game state, shown by the HUD as one of its named nodes and advanced by
// play.
enum class OnboardingTutorialModeEnum : int32_t {
    none = 0,
    pickup = 1,
    specialFirst = 2,
    special = 3,
    starMove = 4,
    openMap = 5,
    custom = 6,
    finished = 7
};

// The kind of the game mode being played, as check_game_mode tests it: the result is positive when the
// current kind equals FunctionData::check_game_mode.gameMode, or differs from it with checkNot set.
enum class GameModeEnum : int32_t {
    none = 0,
    ChallengeOrCampaign = 1,
    Versus = 2,
    LevelTest = 3,
    Survival = 4,
    Training = 5,
    count = 6
};

// How the outcomes of one child function, run on several bodies in turn, fold into the result of the
// calling function; a run counts as a success when it leaves the result positive.
enum class ResultCombinerEnum : int32_t { alwaysTrue = 0, any = 1, all = 2 };

namespace game {
// A meta-game currency.
enum class MetaRessourceEnum : int32_t { crystal = 0, root = 1, fruit = 2 };
}  // namespace game

// Whether and how the current game session has ended.
enum class EndSessionEnum : int32_t { none = 0, success = 1, gameOver = 2 };

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::CinematicModeEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"cinematic", 1}, {"cinematicWithAi", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CinematicModeEnum";
};
template <>
struct EnumTraits<TheGame::enums::Camera::ScrollingDirectionEnum> {
    static constexpr EnumMember members[] = {{"horizontal", 0},
                                             {"vertical", 1},
                                             {"vertical_no_downward", 2},
                                             {"vertical_no_upward", 3},
                                             {"count", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Camera+ScrollingDirectionEnum";
};
template <>
struct EnumTraits<TheGame::OnboardingTutorialModeEnum> {
    static constexpr EnumMember members[] = {{"none", 0},    {"pickup", 1},   {"specialFirst", 2},
                                             {"special", 3}, {"starMove", 4}, {"openMap", 5},
                                             {"custom", 6},  {"finished", 7}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.OnboardingTutorialModeEnum";
};
template <>
struct EnumTraits<TheGame::GameModeEnum> {
    static constexpr EnumMember members[] = {{"none", 0},     {"ChallengeOrCampaign", 1},
                                             {"Versus", 2},   {"LevelTest", 3},
                                             {"Survival", 4}, {"Training", 5},
                                             {"count", 6}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameModeEnum";
};
template <>
struct EnumTraits<TheGame::ResultCombinerEnum> {
    static constexpr EnumMember members[] = {{"alwaysTrue", 0}, {"any", 1}, {"all", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ResultCombinerEnum";
};
template <>
struct EnumTraits<TheGame::game::MetaRessourceEnum> {
    static constexpr EnumMember members[] = {{"crystal", 0}, {"root", 1}, {"fruit", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.game+MetaRessourceEnum";
};
template <>
struct EnumTraits<TheGame::EndSessionEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"success", 1}, {"gameOver", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.EndSessionEnum";
};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// Enumerations of the front-end menus.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

namespace enums::CreditsScreen {
// The layout of the credits sections that a credits style applies to.
enum class SectionStyleEnum : int32_t {
    centered = 0,
    singleLine = 1,
    twoColumns = 2,
    wide = 3,
    superHeader = 4,
    count = 5
};
}  // namespace enums::CreditsScreen

namespace enums::MenuScreenWithEntries {
// Which front-end screen a player is on, kept in the global state so that the other machines can follow
// the host's menus.
enum class SubmenuEnum : int32_t {
    main_menu = 0,
    story = 1,
    stage_select = 2,
    arcade = 3,
    challenges = 4,
    survival = 5,
    training = 6,
    battle = 7,
    quit_online_session = 8,
    extra = 9,
    options = 10,
    exit = 11,
    retry = 12,
    multiplayer_confirm = 13,
    run_confirm = 14
};
}  // namespace enums::MenuScreenWithEntries

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::enums::CreditsScreen::SectionStyleEnum> {
    static constexpr EnumMember members[] = {{"centered", 0}, {"singleLine", 1},  {"twoColumns", 2},
                                             {"wide", 3},     {"superHeader", 4}, {"count", 5}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CreditsScreen+SectionStyleEnum";
};
template <>
struct EnumTraits<TheGame::enums::MenuScreenWithEntries::SubmenuEnum> {
    static constexpr EnumMember members[] = {{"main_menu", 0},
                                             {"story", 1},
                                             {"stage_select", 2},
                                             {"arcade", 3},
                                             {"challenges", 4},
                                             {"survival", 5},
                                             {"training", 6},
                                             {"battle", 7},
                                             {"quit_online_session", 8},
                                             {"extra", 9},
                                             {"options", 10},
                                             {"exit", 11},
                                             {"retry", 12},
                                             {"multiplayer_confirm", 13},
                                             {"run_confirm", 14}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MenuScreenWithEntries+SubmenuEnum";
};

}  // namespace StoneFinchGames::CommonLib

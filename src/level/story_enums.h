#pragma once
// Enumerations of story (dialogue) data.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

namespace enums::DialogStyle {
// Which speech bubble the dialogue drawing uses for the speaker.
enum class SpecialCaseEnum : int32_t { generic = 0, mollaro = 1, mollaro_telepath = 2, mollaro_song = 3 };
}  // namespace enums::DialogStyle

// How a story blurb sets the game state's cinematic mode when it runs; StoryState.startedCineMode is
// applied again when the story ends.
enum class BlurbCineModeEnum : int32_t { inherit = 0, gameplay = 1, cine = 2, bust = 3, count = 4 };

// How a story branch chooses among its choiceArray.
enum class BranchTypeEnum : int32_t { choice = 0, auto_ = 1, wait = 2, count = 3 };

// The facial expression with which a story line is spoken and shown.
enum class EmoteEnum : int32_t { neutral = 0, smile = 1, wink = 2, grin = 3, sad = 4, cry = 5, angry = 6 };

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::enums::DialogStyle::SpecialCaseEnum> {
    static constexpr EnumMember members[] = {
        {"generic", 0}, {"mollaro", 1}, {"mollaro_telepath", 2}, {"mollaro_song", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DialogStyle+SpecialCaseEnum";
};
template <>
struct EnumTraits<TheGame::BlurbCineModeEnum> {
    static constexpr EnumMember members[] = {
        {"inherit", 0}, {"gameplay", 1}, {"cine", 2}, {"bust", 3}, {"count", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BlurbCineModeEnum";
};
template <>
struct EnumTraits<TheGame::BranchTypeEnum> {
    static constexpr EnumMember members[] = {{"choice", 0}, {"auto", 1}, {"wait", 2}, {"count", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BranchTypeEnum";
};
template <>
struct EnumTraits<TheGame::EmoteEnum> {
    static constexpr EnumMember members[] = {{"neutral", 0}, {"smile", 1}, {"wink", 2}, {"grin", 3},
                                             {"sad", 4},     {"cry", 5},   {"angry", 6}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.EmoteEnum";
};

}  // namespace StoneFinchGames::CommonLib

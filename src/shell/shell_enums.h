#pragma once
// Enumerations of the global run state, the game modes, player client info, rumble and the user settings.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

namespace enums::ControllerRumbleData::Rumble {
// The envelope of a controller rumble over its duration.
enum class ShapeEnum : int32_t { normal = 0, rampUp = 1, rampDown = 2, rampUpDown = 3, count = 4 };
}  // namespace enums::ControllerRumbleData::Rumble

namespace enums::Configuration {
// The detail level of decor.
enum class DecorQualityEnum : int32_t { low = 0, medium = 1, high = 2, ultra = 3 };
}  // namespace enums::Configuration

namespace enums::Configuration {
// The overall graphics quality.
enum class GraphicsQualityEnum : int32_t { low = 0, medium = 1, high = 2, ultra = 3, custom = 4 };
}  // namespace enums::Configuration

namespace enums::Configuration {
// The full-screen post effect.
enum class PostFxEnum : int32_t { none = 0, bloom = 1, retro = 2, crt = 3 };
}  // namespace enums::Configuration

namespace enums::Configuration {
// How much of one HUD element is shown.
enum class HudDetailsEnum : int32_t { off = 0, light = 1, full = 2 };
}  // namespace enums::Configuration

namespace enums::Configuration {
// When an arrow marks each player's character (an accessibility setting).
enum class PlayerArrowEnum : int32_t { never = 0, coop = 1, always = 2 };
}  // namespace enums::Configuration

namespace enums::Configuration {
// A debugging switch that leaves decor sprites out of the frame by their depth plane (the sprite's
// ZPlane).
enum class DebugHideDecorEnum : int32_t { none = 0, low = 1, medium = 2, high = 3 };
}  // namespace enums::Configuration

namespace enums::Configuration {
// The quality of one screen effect drawn through its own render target.
enum class EffectQualityEnum : int32_t { off = 0, low = 1, high = 2, ultra = 3 };
}  // namespace enums::Configuration

namespace enums::Configuration {
// How the circular shadow under bodies (the blob) combines with sprite-shaped shadows.
enum class ShadowBlobEnum : int32_t { always = 0, mixed = 1, never = 2 };
}  // namespace enums::Configuration

namespace enums::PlayerClientInfo {
// A menu action of one player, carried in the player's client information to the other machines.
enum class MenuEventEnum : int32_t {
    none = 0,
    select = 1,
    cancel = 2,
    paletteUp = 3,
    paletteDown = 4,
    paletteReset = 5,
    paletteValidate = 6
};
}  // namespace enums::PlayerClientInfo

namespace enums::GlobalState {
// The phase of the global run state that the menus and the game share during an adventure run (loading,
// character selection, play).
enum class StateEnum : int32_t {
    loading = 0,
    loadingToFirstCharaSelect = 1,
    loadingToCharaSelect = 2,
    charaSelect = 3,
    gameplay = 4
};
}  // namespace enums::GlobalState

namespace enums::GameMode::Survival {
// The step of a survival run.
enum class StateEnum : int32_t { menu = 0, loading = 1, gameplay = 2 };
}  // namespace enums::GameMode::Survival

namespace enums::GameMode::Survival {
// How many survival bonuses are offered at each break of a custom survival run; read only while
// GameMode::Survival.isCustom is set.
enum class BonusEnum : int32_t { normal = 0, none = 1, alwaysOne = 2, alwaysThree = 3, alwaysFour = 4 };
}  // namespace enums::GameMode::Survival

namespace enums::GameMode::ChallengeOrCampaign {
// Which kind of staged play a GameMode::ChallengeOrCampaign runs.
enum class ModeEnum : int32_t { story = 0, challenge = 1, arcade = 2 };
}  // namespace enums::GameMode::ChallengeOrCampaign

namespace enums::GameMode::ChallengeOrCampaign {
// The step of a GameMode::ChallengeOrCampaign.
enum class StateEnum : int32_t {
    loading = 0,
    introCutscene = 1,
    introVideo = 2,
    stageStartCutscene = 3,
    gameplay = 4,
    interLevelVideo = 5,
    endCutscene = 6,
    summary = 7,
    retry = 8,
    campaignEndVideo = 9,
    credits = 10,
    howToPlay = 11
};
}  // namespace enums::GameMode::ChallengeOrCampaign

namespace enums::GameMode::Versus {
// The step of a versus match.
enum class StateEnum : int32_t { loading = 0, gameplay = 1 };
}  // namespace enums::GameMode::Versus

namespace enums::GameMode::Training {
// The step of a training.
enum class StateEnum : int32_t { loading = 0, gameplay = 1 };
}  // namespace enums::GameMode::Training

namespace enums::GameMode::Training {
// The kind of training.
enum class ModeEnum : int32_t { lesson = 0, free = 1 };
}  // namespace enums::GameMode::Training

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::enums::ControllerRumbleData::Rumble::ShapeEnum> {
    static constexpr EnumMember members[] = {
        {"normal", 0}, {"rampUp", 1}, {"rampDown", 2}, {"rampUpDown", 3}, {"count", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ControllerRumbleData+Rumble+ShapeEnum";
};
template <>
struct EnumTraits<TheGame::enums::Configuration::DecorQualityEnum> {
    static constexpr EnumMember members[] = {{"low", 0}, {"medium", 1}, {"high", 2}, {"ultra", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+DecorQualityEnum";
};
template <>
struct EnumTraits<TheGame::enums::Configuration::GraphicsQualityEnum> {
    static constexpr EnumMember members[] = {
        {"low", 0}, {"medium", 1}, {"high", 2}, {"ultra", 3}, {"custom", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+GraphicsQualityEnum";
};
template <>
struct EnumTraits<TheGame::enums::Configuration::PostFxEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"bloom", 1}, {"retro", 2}, {"crt", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+PostFxEnum";
};
template <>
struct EnumTraits<TheGame::enums::Configuration::HudDetailsEnum> {
    static constexpr EnumMember members[] = {{"off", 0}, {"light", 1}, {"full", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+HudDetailsEnum";
};
template <>
struct EnumTraits<TheGame::enums::Configuration::PlayerArrowEnum> {
    static constexpr EnumMember members[] = {{"never", 0}, {"coop", 1}, {"always", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+PlayerArrowEnum";
};
template <>
struct EnumTraits<TheGame::enums::Configuration::DebugHideDecorEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"low", 1}, {"medium", 2}, {"high", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+DebugHideDecorEnum";
};
template <>
struct EnumTraits<TheGame::enums::Configuration::EffectQualityEnum> {
    static constexpr EnumMember members[] = {{"off", 0}, {"low", 1}, {"high", 2}, {"ultra", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+EffectQualityEnum";
};
template <>
struct EnumTraits<TheGame::enums::Configuration::ShadowBlobEnum> {
    static constexpr EnumMember members[] = {{"always", 0}, {"mixed", 1}, {"never", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Configuration+ShadowBlobEnum";
};
template <>
struct EnumTraits<TheGame::enums::PlayerClientInfo::MenuEventEnum> {
    static constexpr EnumMember members[] = {{"none", 0},           {"select", 1},      {"cancel", 2},
                                             {"paletteUp", 3},      {"paletteDown", 4}, {"paletteReset", 5},
                                             {"paletteValidate", 6}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PlayerClientInfo+MenuEventEnum";
};
template <>
struct EnumTraits<TheGame::enums::GlobalState::StateEnum> {
    static constexpr EnumMember members[] = {{"loading", 0},
                                             {"loadingToFirstCharaSelect", 1},
                                             {"loadingToCharaSelect", 2},
                                             {"charaSelect", 3},
                                             {"gameplay", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GlobalState+StateEnum";
};
template <>
struct EnumTraits<TheGame::enums::GameMode::Survival::StateEnum> {
    static constexpr EnumMember members[] = {{"menu", 0}, {"loading", 1}, {"gameplay", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+Survival+StateEnum";
};
template <>
struct EnumTraits<TheGame::enums::GameMode::Survival::BonusEnum> {
    static constexpr EnumMember members[] = {
        {"normal", 0}, {"none", 1}, {"alwaysOne", 2}, {"alwaysThree", 3}, {"alwaysFour", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+Survival+BonusEnum";
};
template <>
struct EnumTraits<TheGame::enums::GameMode::ChallengeOrCampaign::ModeEnum> {
    static constexpr EnumMember members[] = {{"story", 0}, {"challenge", 1}, {"arcade", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+ChallengeOrCampaign+ModeEnum";
};
template <>
struct EnumTraits<TheGame::enums::GameMode::ChallengeOrCampaign::StateEnum> {
    static constexpr EnumMember members[] = {
        {"loading", 0},  {"introCutscene", 1},    {"introVideo", 2},  {"stageStartCutscene", 3},
        {"gameplay", 4}, {"interLevelVideo", 5},  {"endCutscene", 6}, {"summary", 7},
        {"retry", 8},    {"campaignEndVideo", 9}, {"credits", 10},    {"howToPlay", 11}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+ChallengeOrCampaign+StateEnum";
};
template <>
struct EnumTraits<TheGame::enums::GameMode::Versus::StateEnum> {
    static constexpr EnumMember members[] = {{"loading", 0}, {"gameplay", 1}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+Versus+StateEnum";
};
template <>
struct EnumTraits<TheGame::enums::GameMode::Training::StateEnum> {
    static constexpr EnumMember members[] = {{"loading", 0}, {"gameplay", 1}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+Training+StateEnum";
};
template <>
struct EnumTraits<TheGame::enums::GameMode::Training::ModeEnum> {
    static constexpr EnumMember members[] = {{"lesson", 0}, {"free", 1}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GameMode+Training+ModeEnum";
};

}  // namespace StoneFinchGames::CommonLib

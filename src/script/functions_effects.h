#pragma once
// Script functions: Feedback, audio, buffs and game-wide effects.
// Generated member tables follow each class's record: field numbers, defaults, labels and hints.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/fix_or_stat.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "core/vec.h"
#include "platform/platform_enums.h"
#include "script/function_data.h"
#include "script/function_enums.h"
#include "sim/game_enums.h"
#include "sim/stat_buff.h"

namespace StoneFinchGames::TheGame {

class AnimatedSpriteData;
class CharacterData;
class FeedbackData;

class FunctionData::play_feedback : public FunctionData {
public:
    using PlayPositionEnum = enums::FunctionData::play_feedback::PlayPositionEnum;

    CommonLib::AssetRef_s<FeedbackData> feedbackDataRef{};
    PlayPositionEnum playPosition{};
    CommonLib::Vec3 offset{};
    CommonLib::Fix rotation{};
    bool reverseDirection = false;
    bool addUniqueFeedback = false;
    bool snapContextYtoZero = false;
};

class FunctionData::stop_chr_feedback : public FunctionData {
public:
};

class FunctionData::stop_feedback : public FunctionData {
public:
};

class FunctionData::spawn_particle : public FunctionData {
public:
    CommonLib::AssetRef_s<AnimatedSpriteData> animatedSprite{};
    CommonLib::Vec3 offset{};
    CommonLib::Vec3 velocity{};
    int32_t duration = 0;
};

class FunctionData::post_audio_event : public FunctionData {
public:
    CommonLib::String audioEvent{};
    bool follow = false;
};

class FunctionData::body_audio_mute : public FunctionData {
public:
    bool value = false;
};

class FunctionData::check_game_mode : public FunctionData {
public:
    GameModeEnum gameMode{};
    bool checkNot = false;
};

class FunctionData::in_game_menu_add : public FunctionData {
public:
    CommonLib::DataEnum_s menuType{};
};

class FunctionData::cheat_jump_to_scene : public FunctionData {
public:
    int32_t sceneId = 0;
};

class FunctionData::body_add_buff : public FunctionData {
public:
    CommonLib::Ptr<TemporaryStatBuff> buffStat{};
    CommonLib::FixOrStat_s timer{};
    bool useStatFromSource = false;
    bool addEliteBuff = false;
    bool applyBuffToCreator = true;
};

class FunctionData::body_check_buff : public FunctionData {
public:
    using TargetTypeEnum = enums::FunctionData::body_check_buff::TargetTypeEnum;

    CommonLib::String buffName{};
    TargetTypeEnum targetToCheck{};
    bool removeBuffOnSuccess = false;
};

class FunctionData::body_change_teamId : public FunctionData {
public:
    int32_t teamId = 0;
};

class FunctionData::speed_to_rotation : public FunctionData {
public:
    CommonLib::Fix speed{};
};

class FunctionData::activate_madness_mode : public FunctionData {
public:
    bool on = false;
};

class FunctionData::projectile_behavior : public FunctionData {
public:
    bool disableSnap = false;
    bool forceNoTarget = false;
};

class FunctionData::save_confirmed_state_to_savegame : public FunctionData {
public:
    bool respawnAtHubCenter = true;
};

class FunctionData::kelvarn_change_main_character : public FunctionData {
public:
    CommonLib::String msg{};
    bool switchToMain = false;
    CommonLib::AssetRef_s<CharacterData> newMainCharacterRef{};
};

class FunctionData::show_fidelity_card : public FunctionData {
public:
    int32_t level = -1;
};

class FunctionData::playfab_event : public FunctionData {
public:
    CommonLib::String name{};
    CommonLib::playfab::PlayFabEventTypeEnum playFabEvent = CommonLib::playfab::PlayFabEventTypeEnum::runStarted;
    bool forBothPlayer = true;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::play_feedback> : RecordDefaults {
    using T = TheGame::FunctionData::play_feedback;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+play_feedback";
    static constexpr int32_t copy_index = 559;
    static constexpr const char* tag_display_name = "play feedback";
    static constexpr auto members = std::make_tuple(
        field(1, "feedbackDataRef", &T::feedbackDataRef).with({.display_name = "feedback"}),
        field(4, "playPosition", &T::playPosition).with({.tooltip = CommonLib::TooltipAttribute("If 'relative' has no character/sprite, it will fall back to global.", false)}),
        field(3, "offset", &T::offset),
        field(6, "rotation", &T::rotation),
        field(5, "reverseDirection", &T::reverseDirection).with({.tooltip = CommonLib::TooltipAttribute("Only for 'relative' play position", false)}),
        field(7, "addUniqueFeedback", &T::addUniqueFeedback).with({.tooltip = CommonLib::TooltipAttribute("can't add feedback if the same one is already playing", false)}),
        field(8, "snapContextYtoZero", &T::snapContextYtoZero));
};

template <>
struct RecordTraits<TheGame::FunctionData::stop_chr_feedback> : RecordDefaults {
    using T = TheGame::FunctionData::stop_chr_feedback;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+stop_chr_feedback";
    static constexpr int32_t copy_index = 560;
    static constexpr const char* tag_display_name = "stop all chr feedbacks";
    static constexpr auto members = std::make_tuple();
};

template <>
struct RecordTraits<TheGame::FunctionData::stop_feedback> : RecordDefaults {
    using T = TheGame::FunctionData::stop_feedback;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+stop_feedback";
    static constexpr int32_t copy_index = 561;
    static constexpr const char* tag_display_name = "stop continuous feedbacks";
    static constexpr auto members = std::make_tuple();
};

template <>
struct RecordTraits<TheGame::FunctionData::spawn_particle> : RecordDefaults {
    using T = TheGame::FunctionData::spawn_particle;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+spawn_particle";
    static constexpr int32_t copy_index = 562;
    static constexpr const char* tag_display_name = "spawn particle";
    static constexpr auto members = std::make_tuple(
        field(1, "animatedSprite", &T::animatedSprite),
        field(2, "offset", &T::offset),
        field(3, "velocity", &T::velocity),
        field(4, "duration", &T::duration).with({.tooltip = CommonLib::TooltipAttribute("0 to use anim length\n-1 to loop forever", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::post_audio_event> : RecordDefaults {
    using T = TheGame::FunctionData::post_audio_event;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+post_audio_event";
    static constexpr int32_t copy_index = 564;
    static constexpr const char* tag_display_name = "post audio event";
    static constexpr auto members = std::make_tuple(
        field(1, "audioEvent", &T::audioEvent).with({.display_name = "audio event", .wwise_event = true}),
        field(2, "follow", &T::follow, CommonLib::member_default | CommonLib::member_hidden));
};

template <>
struct RecordTraits<TheGame::FunctionData::body_audio_mute> : RecordDefaults {
    using T = TheGame::FunctionData::body_audio_mute;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+body_audio_mute";
    static constexpr int32_t copy_index = 565;
    static constexpr const char* tag_display_name = "body audio mute";
    static constexpr auto members = std::make_tuple(
        field(1, "value", &T::value));
};

template <>
struct RecordTraits<TheGame::FunctionData::check_game_mode> : RecordDefaults {
    using T = TheGame::FunctionData::check_game_mode;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+check_game_mode";
    static constexpr int32_t copy_index = 566;
    static constexpr const char* tag_display_name = "check game mode";
    static constexpr auto members = std::make_tuple(
        field(1, "gameMode", &T::gameMode),
        field(2, "checkNot", &T::checkNot));
};

template <>
struct RecordTraits<TheGame::FunctionData::in_game_menu_add> : RecordDefaults {
    using T = TheGame::FunctionData::in_game_menu_add;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+in_game_menu_add";
    static constexpr int32_t copy_index = 567;
    static constexpr const char* tag_display_name = "in game menu add";
    static constexpr auto members = std::make_tuple(
        field(1, "menuType", &T::menuType));
};

template <>
struct RecordTraits<TheGame::FunctionData::cheat_jump_to_scene> : RecordDefaults {
    using T = TheGame::FunctionData::cheat_jump_to_scene;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+cheat_jump_to_scene";
    static constexpr int32_t copy_index = 568;
    static constexpr const char* tag_display_name = "cheat jump to scene";
    static constexpr auto members = std::make_tuple(
        field(1, "sceneId", &T::sceneId));
};

template <>
struct RecordTraits<TheGame::FunctionData::body_add_buff> : RecordDefaults {
    using T = TheGame::FunctionData::body_add_buff;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+body_add_buff";
    static constexpr int32_t copy_index = 569;
    static constexpr const char* tag_display_name = "body add buff";
    static constexpr auto members = std::make_tuple(
        field(1, "buffStat", &T::buffStat),
        field(2, "timer", &T::timer),
        field(4, "useStatFromSource", &T::useStatFromSource).with({.tooltip = CommonLib::TooltipAttribute("set the timer and the statbuff with the stat from the source", false)}),
        field(3, "addEliteBuff", &T::addEliteBuff).with({.tooltip = CommonLib::TooltipAttribute("Redirect to elite buff in adventure Run", false)}),
        field(5, "applyBuffToCreator", &T::applyBuffToCreator).with({.tooltip = CommonLib::TooltipAttribute("creator defaults to self if it wasn't created by another entity.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::body_check_buff> : RecordDefaults {
    using T = TheGame::FunctionData::body_check_buff;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+body_check_buff";
    static constexpr int32_t copy_index = 570;
    static constexpr const char* tag_display_name = "check buff";
    static constexpr auto members = std::make_tuple(
        field(1, "buffName", &T::buffName),
        field(2, "targetToCheck", &T::targetToCheck),
        field(3, "removeBuffOnSuccess", &T::removeBuffOnSuccess));
};

template <>
struct RecordTraits<TheGame::FunctionData::body_change_teamId> : RecordDefaults {
    using T = TheGame::FunctionData::body_change_teamId;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+body_change_teamId";
    static constexpr int32_t copy_index = 571;
    static constexpr const char* tag_display_name = "body change teamId";
    static constexpr auto members = std::make_tuple(
        field(1, "teamId", &T::teamId));
};

template <>
struct RecordTraits<TheGame::FunctionData::speed_to_rotation> : RecordDefaults {
    using T = TheGame::FunctionData::speed_to_rotation;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+speed_to_rotation";
    static constexpr int32_t copy_index = 572;
    static constexpr const char* tag_display_name = "body speed to rotation";
    static constexpr auto members = std::make_tuple(
        field(1, "speed", &T::speed));
};

template <>
struct RecordTraits<TheGame::FunctionData::activate_madness_mode> : RecordDefaults {
    using T = TheGame::FunctionData::activate_madness_mode;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+activate_madness_mode";
    static constexpr int32_t copy_index = 574;
    static constexpr const char* tag_display_name = "madness mode";
    static constexpr auto members = std::make_tuple(
        field(1, "on", &T::on));
};

template <>
struct RecordTraits<TheGame::FunctionData::projectile_behavior> : RecordDefaults {
    using T = TheGame::FunctionData::projectile_behavior;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+projectile_behavior";
    static constexpr int32_t copy_index = 576;
    static constexpr const char* tag_display_name = "proj behavior";
    static constexpr auto members = std::make_tuple(
        field(1, "disableSnap", &T::disableSnap).with({.tooltip = CommonLib::TooltipAttribute("Desactivate projectile snap to target (Setting found in spawn projectile)", false)}),
        field(2, "forceNoTarget", &T::forceNoTarget).with({.tooltip = CommonLib::TooltipAttribute("Force the projectile to not have a target (preventing snap, rotateToTarget, seek and seek damping)", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::save_confirmed_state_to_savegame> : RecordDefaults {
    using T = TheGame::FunctionData::save_confirmed_state_to_savegame;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+save_confirmed_state_to_savegame";
    static constexpr int32_t copy_index = 577;
    static constexpr const char* tag_display_name = "Hub SaveGame";
    static constexpr auto members = std::make_tuple(
        field(1, "respawnAtHubCenter", &T::respawnAtHubCenter));
};

template <>
struct RecordTraits<TheGame::FunctionData::kelvarn_change_main_character> : RecordDefaults {
    using T = TheGame::FunctionData::kelvarn_change_main_character;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+kelvarn_change_main_character";
    static constexpr int32_t copy_index = 578;
    static constexpr const char* tag_display_name = "Kelvarn change main character";
    static constexpr auto members = std::make_tuple(
        field(3, "msg", &T::msg).with({.display_name = "/!\\ Do NOT use this function, je suis sérieux /!\\ "}),
        field(1, "switchToMain", &T::switchToMain).with({.tooltip = CommonLib::TooltipAttribute("Revert to original Playable", false)}),
        field(2, "newMainCharacterRef", &T::newMainCharacterRef).with({.tooltip = CommonLib::TooltipAttribute("Revert to original Playable", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::show_fidelity_card> : RecordDefaults {
    using T = TheGame::FunctionData::show_fidelity_card;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+show_fidelity_card";
    static constexpr int32_t copy_index = 579;
    static constexpr const char* tag_display_name = "fidelity card";
    static constexpr auto members = std::make_tuple(
        field(1, "level", &T::level).with({.tooltip = CommonLib::TooltipAttribute("If -1 search for the current character context the shop level key", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::playfab_event> : RecordDefaults {
    using T = TheGame::FunctionData::playfab_event;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+playfab_event";
    static constexpr int32_t copy_index = 580;
    static constexpr const char* tag_display_name = "playfab event";
    static constexpr auto members = std::make_tuple(
        field(1, "name", &T::name),
        field(2, "playFabEvent", &T::playFabEvent),
        field(3, "forBothPlayer", &T::forBothPlayer).with({.tooltip = CommonLib::TooltipAttribute("if false, looks at context playerId. If none, takes playerId 0", false)}));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::play_feedback)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::stop_chr_feedback)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::stop_feedback)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::spawn_particle)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::post_audio_event)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_audio_mute)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::check_game_mode)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::in_game_menu_add)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::cheat_jump_to_scene)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_add_buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_check_buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_change_teamId)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::speed_to_rotation)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::activate_madness_mode)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::projectile_behavior)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::save_confirmed_state_to_savegame)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::kelvarn_change_main_character)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::show_fidelity_card)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::playfab_event)

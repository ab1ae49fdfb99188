#pragma once
// Option enumerations of the script functions.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

namespace enums::FunctionData::select_character {
// Which characters select_character runs its child function on.
enum class MethodEnum : int32_t {
    all = 0,
    spawners = 1,
    NPCs = 2,
    players = 3,
    rightmostPlayer = 4,
    allButRightmostPlayer = 5
};
}  // namespace enums::FunctionData::select_character

namespace enums::FunctionData::spawn_character {
// Which spawners of spawnerRef spawn a character.
enum class ChoiceModeEnum : int32_t { all = 0, random = 1, farthestFromPlayers = 2 };
}  // namespace enums::FunctionData::spawn_character

namespace enums::FunctionData::chr_turn {
// What the context character turns to face.
enum class TurnTypeEnum : int32_t {
    absolute = 0,
    towardScreenCenter = 1,
    towardAITarget = 2,
    towardPlayers = 3,
    towardLevelObjectRef = 4
};
}  // namespace enums::FunctionData::chr_turn

namespace enums::FunctionData::chr_throw_weapon {
// How the held weapon leaves the character's hand.
enum class DropType : int32_t { droppedIfDropSpeed = 0, dropped = 1, thrown = 2 };
}  // namespace enums::FunctionData::chr_throw_weapon

namespace enums::FunctionData::play_feedback {
// Where the feedback feedbackDataRef plays.
enum class PlayPositionEnum : int32_t { relative = 0, relativeSprite = 1, world = 2, global = 3, count = 4 };
}  // namespace enums::FunctionData::play_feedback

namespace enums::FunctionData::chr_spawn_projectile {
// The base position to which the projectile's offsets are added.
enum class SpawnPosEnum : int32_t {
    context = 0,
    contextSprite = 1,
    target = 2,
    world = 3,
    contextSource = 4,
    relativeToScreen = 5,
    xyRelative = 6,
    randomEnemy = 7,
    randomLiving = 8,
    randomPosition = 9,
    randomPlayer = 10
};
}  // namespace enums::FunctionData::chr_spawn_projectile

namespace enums::FunctionData::chr_spawn_projectile {
// The body a spawned projectile is bound to.
enum class TargetTypeEnum : int32_t { none = 0, context = 1, target = 2 };
}  // namespace enums::FunctionData::chr_spawn_projectile

namespace enums::FunctionData::chr_set_invincible_timer {
// Which protection timers of the context character are set to newTimer, taken in whole frames.
enum class TypeEnum : int32_t {
    invincible = 0,
    scriptedInvincible = 1,
    blocking = 2,
    armor = 3,
    canNotBeGrabbed = 4,
    blockingCanNotBeGrabbed = 5,
    shield = 6,
    shieldBlock = 7,
    shieldBlockCanNotBeGrabbed = 8,
    specialContinual = 9,
    ultraInvincible = 10
};
}  // namespace enums::FunctionData::chr_set_invincible_timer

namespace enums::FunctionData::chr_force_move {
// Which characters are made to perform the forced move.
enum class TargetTypeEnum : int32_t { current = 0, spawner = 1, characterType = 2, count = 3 };
}  // namespace enums::FunctionData::chr_force_move

namespace enums::FunctionData::chr_jump_to_target {
// Where the character jumps.
enum class DestinationPositionEnum : int32_t { world = 0, target = 1 };
}  // namespace enums::FunctionData::chr_jump_to_target

namespace enums::FunctionData::set_display_train_warning {
// Which train warning of the game state active switches on or off.
enum class WarningEnum : int32_t { near = 0, far = 1, high = 2, count = 3 };
}  // namespace enums::FunctionData::set_display_train_warning

namespace enums::FunctionData::chr_jump_to_safe_place {
// Which way the character faces after choosing its landing point; nothing changes for a character whose
// direction is fixed.
enum class DirectionEnum : int32_t { noChange = 0, forward = 1, backward = 2 };
}  // namespace enums::FunctionData::chr_jump_to_safe_place

namespace enums::FunctionData::wait_objective {
// The input commands shown as icons in the text of a training objective.
enum class CommandEnum : int32_t {
    none = 0,
    jump = 13,
    attack = 14,
    special = 15,
    pickup = 16,
    backAttack = 17,
    starMove = 18,
    forward = 19,
    backward = 20,
    up = 21,
    down = 22,
    backAtt_0 = 23,
    backAtt_1 = 24
};
}  // namespace enums::FunctionData::wait_objective

namespace enums::FunctionData::body_check_buff {
// Whose buffs are searched for the buff named buffName; the result is positive when a searched body
// carries it.
enum class TargetTypeEnum : int32_t { context = 0, allies = 1, targets = 2, all = 3 };
}  // namespace enums::FunctionData::body_check_buff

namespace enums::FunctionData::story_jump {
// What story_jump does while a story is running, that is while some story state of the game state is not
// finished (StoryState.isFinished clear), still shows a dialog text, or waits for a selection.
enum class ConflictBehaviorEnum : int32_t { auto_ = 0, interupt = 1, wait = 2, skip = 3 };
}  // namespace enums::FunctionData::story_jump

namespace enums::FunctionData::convert_to_hubGold {
// What convert_to_hubGold does with the players' run resources.
enum class ActionTakenEnum : int32_t { checkHasGoldOrInventory = 0, convertGold = 1, convertInventory = 2 };
}  // namespace enums::FunctionData::convert_to_hubGold

namespace enums::FunctionData::chr_unphysical {
// Sets the context character's unphysical flag.
enum class PhysicalityEnum : int32_t { swap = 0, on = 1, off = 2 };
}  // namespace enums::FunctionData::chr_unphysical

namespace enums::FunctionData::chr_move_override_hurtbox {
// The shape of the hurt box that replaces the character's own for duration frames (hurtBoxOverride and
// hurtBoxOverrideWithDisplacement, timed by hurtBoxOverrideTimer).
enum class HurtboxEnum : int32_t { flatTop = 0, flatBottom = 1, flatCenter = 2 };
}  // namespace enums::FunctionData::chr_move_override_hurtbox

namespace enums::FunctionData::chr_move_to_destination {
// Where the character moves.
enum class DestinationPositionEnum : int32_t {
    relative = 0,
    world = 1,
    target = 2,
    targetNearest = 3,
    pickup = 4
};
}  // namespace enums::FunctionData::chr_move_to_destination

namespace enums::FunctionData::chr_check_state {
// The test chr_check_state makes on the context character; the result is positive when it holds and
// negative otherwise, and always negative when the context body is not a character.
enum class CharacterCheckStateEnum : int32_t {
    None = 0,
    VariousHitStun = 1,
    StoneFinch = 2,
    Block = 3,
    Dodge = 4,
    Clash = 5,
    Recover = 6,
    HardOnGround = 7,
    StandMoveOrAirMove = 8
};
}  // namespace enums::FunctionData::chr_check_state

namespace enums::FunctionData::chr_check_streak {
// Which count of the context character's player is compared with streakValue: the result is positive when
// the count is at least that value and, with trueOnMultiple, a multiple of it, and negative for a
// character without a player.
enum class PlayerCombatStreakType : int32_t { Combo = 0, Kill = 1 };
}  // namespace enums::FunctionData::chr_check_streak

namespace enums::FunctionData::chr_sonic_boom {
// Whether chr_sonic_boom adds sonic booms to the character's stock or fires stocked ones.
enum class ChargeReleaseEnum : int32_t { charge = 0, release = 1 };
}  // namespace enums::FunctionData::chr_sonic_boom

namespace enums::FunctionData::select_bodies_in_radius {
// The filter on team ids applied to the bodies found in the radius, compared with the context body's team
// id.
enum class TeamSelectionEnum : int32_t { differentTeamOnly = 0, sameTeamOnly = 1, all = 2 };
}  // namespace enums::FunctionData::select_bodies_in_radius

namespace enums::FunctionData::reduce_key_meta_currency {
// Whose currency amountReduced is taken from, through the rules interface's game::player_pay_keyCost.
enum class ReductionTargetEnum : int32_t { chrContext = 0, allPlayers = 1 };
}  // namespace enums::FunctionData::reduce_key_meta_currency

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::enums::FunctionData::select_character::MethodEnum> {
    static constexpr EnumMember members[] = {
        {"all", 0},     {"spawners", 1},        {"NPCs", 2},
        {"players", 3}, {"rightmostPlayer", 4}, {"allButRightmostPlayer", 5}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+select_character+MethodEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::spawn_character::ChoiceModeEnum> {
    static constexpr EnumMember members[] = {{"all", 0}, {"random", 1}, {"farthestFromPlayers", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+spawn_character+ChoiceModeEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_turn::TurnTypeEnum> {
    static constexpr EnumMember members[] = {{"absolute", 0},
                                             {"towardScreenCenter", 1},
                                             {"towardAITarget", 2},
                                             {"towardPlayers", 3},
                                             {"towardLevelObjectRef", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_turn+TurnTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_throw_weapon::DropType> {
    static constexpr EnumMember members[] = {{"droppedIfDropSpeed", 0}, {"dropped", 1}, {"thrown", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_throw_weapon+DropType";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::play_feedback::PlayPositionEnum> {
    static constexpr EnumMember members[] = {
        {"relative", 0}, {"relativeSprite", 1}, {"world", 2}, {"global", 3}, {"count", 4}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+play_feedback+PlayPositionEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_spawn_projectile::SpawnPosEnum> {
    static constexpr EnumMember members[] = {
        {"context", 0},       {"contextSprite", 1},    {"target", 2},       {"world", 3},
        {"contextSource", 4}, {"relativeToScreen", 5}, {"xyRelative", 6},   {"randomEnemy", 7},
        {"randomLiving", 8},  {"randomPosition", 9},   {"randomPlayer", 10}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_spawn_projectile+SpawnPosEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_spawn_projectile::TargetTypeEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"context", 1}, {"target", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_spawn_projectile+TargetTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_set_invincible_timer::TypeEnum> {
    static constexpr EnumMember members[] = {{"invincible", 0},
                                             {"scriptedInvincible", 1},
                                             {"blocking", 2},
                                             {"armor", 3},
                                             {"canNotBeGrabbed", 4},
                                             {"blockingCanNotBeGrabbed", 5},
                                             {"shield", 6},
                                             {"shieldBlock", 7},
                                             {"shieldBlockCanNotBeGrabbed", 8},
                                             {"specialContinual", 9},
                                             {"ultraInvincible", 10}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_set_invincible_timer+TypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_force_move::TargetTypeEnum> {
    static constexpr EnumMember members[] = {
        {"current", 0}, {"spawner", 1}, {"characterType", 2}, {"count", 3}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_force_move+TargetTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_jump_to_target::DestinationPositionEnum> {
    static constexpr EnumMember members[] = {{"world", 0}, {"target", 1}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_jump_to_target+DestinationPositionEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::set_display_train_warning::WarningEnum> {
    static constexpr EnumMember members[] = {{"near", 0}, {"far", 1}, {"high", 2}, {"count", 3}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+set_display_train_warning+WarningEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_jump_to_safe_place::DirectionEnum> {
    static constexpr EnumMember members[] = {{"noChange", 0}, {"forward", 1}, {"backward", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_jump_to_safe_place+DirectionEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::wait_objective::CommandEnum> {
    static constexpr EnumMember members[] = {
        {"none", 0},        {"jump", 13},      {"attack", 14},   {"special", 15},  {"pickup", 16},
        {"backAttack", 17}, {"starMove", 18},  {"forward", 19},  {"backward", 20}, {"up", 21},
        {"down", 22},       {"backAtt_0", 23}, {"backAtt_1", 24}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+wait_objective+CommandEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::body_check_buff::TargetTypeEnum> {
    static constexpr EnumMember members[] = {{"context", 0}, {"allies", 1}, {"targets", 2}, {"all", 3}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+body_check_buff+TargetTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::story_jump::ConflictBehaviorEnum> {
    static constexpr EnumMember members[] = {{"auto", 0}, {"interupt", 1}, {"wait", 2}, {"skip", 3}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+story_jump+ConflictBehaviorEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::convert_to_hubGold::ActionTakenEnum> {
    static constexpr EnumMember members[] = {
        {"checkHasGoldOrInventory", 0}, {"convertGold", 1}, {"convertInventory", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+convert_to_hubGold+ActionTakenEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_unphysical::PhysicalityEnum> {
    static constexpr EnumMember members[] = {{"swap", 0}, {"on", 1}, {"off", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_unphysical+PhysicalityEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_move_override_hurtbox::HurtboxEnum> {
    static constexpr EnumMember members[] = {{"flatTop", 0}, {"flatBottom", 1}, {"flatCenter", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_move_override_hurtbox+HurtboxEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_move_to_destination::DestinationPositionEnum> {
    static constexpr EnumMember members[] = {
        {"relative", 0}, {"world", 1}, {"target", 2}, {"targetNearest", 3}, {"pickup", 4}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_move_to_destination+DestinationPositionEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_check_state::CharacterCheckStateEnum> {
    static constexpr EnumMember members[] = {
        {"None", 0},    {"VariousHitStun", 1}, {"StoneFinch", 2},
        {"Block", 3},   {"Dodge", 4},          {"Clash", 5},
        {"Recover", 6}, {"HardOnGround", 7},   {"StandMoveOrAirMove", 8}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_check_state+CharacterCheckStateEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_check_streak::PlayerCombatStreakType> {
    static constexpr EnumMember members[] = {{"Combo", 0}, {"Kill", 1}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_check_streak+PlayerCombatStreakType";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::chr_sonic_boom::ChargeReleaseEnum> {
    static constexpr EnumMember members[] = {{"charge", 0}, {"release", 1}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_sonic_boom+ChargeReleaseEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::select_bodies_in_radius::TeamSelectionEnum> {
    static constexpr EnumMember members[] = {{"differentTeamOnly", 0}, {"sameTeamOnly", 1}, {"all", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+select_bodies_in_radius+TeamSelectionEnum";
};
template <>
struct EnumTraits<TheGame::enums::FunctionData::reduce_key_meta_currency::ReductionTargetEnum> {
    static constexpr EnumMember members[] = {{"chrContext", 0}, {"allPlayers", 1}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+reduce_key_meta_currency+ReductionTargetEnum";
};

}  // namespace StoneFinchGames::CommonLib

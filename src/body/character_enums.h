#pragma once
// Enumerations of characters, moves, hits, defence, character states and aggro.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

// The kinds of attack a hit counts as.
enum class AttackTypeEnum : int32_t { FrontAttack = 0, SideAttack = 1, AntiAir = 2 };

namespace enums::Character {
// How a character goes to a position by itself (players and AI characters sent somewhere by a script,
// players placed by a start grid).
enum class SpawnAutoGotoEnum : int32_t { Static = 0, Walk = 1, Run = 2 };
}  // namespace enums::Character

// The pose in which a move may start.
enum class MovePoseConditionEnum : int32_t {
    air = 0,
    stand = 1,
    airVertical = 2,
    onMount = 3,
    standOrAir = 4,
    run = 5,
    none = 6
};

// The directional command that a move or link requires, and the command the controller reports.
enum class MoveCommandEnum : int32_t {
    none = 0,
    HoldForward = 1,
    TapForward = 2,
    ForwardForward = 3,
    HoldDown = 4,
    DownDown = 5,
    Hadoken = 6,
    HoldUp = 7,
    Backward = 8,
    DiagonalUp = 9,
    DiagonalDown = 10,
    BackwardDiagonalUp = 11,
    BackwardDiagonalDown = 12,
    AiSpecialJump = 13,
    AiSpecialJumpForward = 14,
    AiSpecialJumpBackward = 15,
    AllyThrown = 16
};

// The character's current state and the index into its state table.
enum class CharacterStateEnum : int32_t {
    AirHit = 0,
    AirLightHit = 1,
    AirMove = 2,
    Disapear = 3,
    Jump = 4,
    OnGround = 5,
    StandHit = 6,
    StandMove = 7,
    StandWalk = 8,
    count = 9
};

namespace enums::CharacterData {
// The message a character's emote carries.
enum class EmoteMessageEnum : int32_t { none = 0, any = 1, follow = 2, wait = 3, ok = 4, ko = 5 };
}  // namespace enums::CharacterData

// The actions that training objectives check.
enum class TrainingMoveEnum : int32_t {
    hit = 0,
    jumpKick = 1,
    blitz = 2,
    dashAttack = 3,
    backAttack = 4,
    grab = 5,
    grabThrow = 6,
    releaseGrab = 7,
    vault = 8,
    vaultJump = 9,
    special = 10,
    airSpecial = 11,
    starMove = 12,
    bodyHit = 13,
    combo = 14,
    wallBounce = 15,
    barrelBounce = 16,
    bounce = 17,
    hitGround = 18,
    regainControl = 19,
    jump = 20,
    neutralJump = 21,
    forwardJump = 22,
    runJump = 23,
    pickup = 24,
    throwWeapon = 25,
    dropWeapon = 26,
    catchWeapon = 27,
    airRecover = 28,
    grabRecover = 29,
    noHitNeutralSpecial = 30,
    noHitChargedAttack = 31,
    isFrontGrabbing = 32,
    isBackGrabbing = 33,
    isAnyGrabbing = 34,
    isFullLife = 35,
    isWithWeapon = 36,
    isRunning = 37,
    isDashing = 38,
    isSweeping = 39,
    isTurning = 40,
    isEnemyStunned = 41,
    count = 42
};

namespace enums::CharacterData {
// Carried by CharacterData.sizeCategory.
enum class SizeCategoryEnum : int32_t { small = 0, regular = 1, large = 2, massive = 3 };
}  // namespace enums::CharacterData

// The protection a move gives its performer.
enum class DefenseEnum : int32_t {
    none = 0,
    blockBeforeFirstHit = 1,
    blockWholeMove = 2,
    shieldBeforeFirstHit = 3,
    shieldWholeMove = 4,
    shieldBlockBeforeFirstHit = 5,
    shieldBlockWholeMove = 6,
    invincibleBeforeFirstHit = 7,
    invincibleWholeMove = 8,
    ultraInvincibleBeforeFirstHit = 9,
    ultraInvincibleWholeMove = 10,
    wholeMoveDoNotAffectStaminaAndTakeDamage = 11
};

// Automatic displacement during a move.
enum class CharacterMoveAutoMoveEnum : int32_t {
    none = 0,
    moveTowardLastTouchedEnemy = 1,
    moveAwayFromLastTouchedEnemy = 2
};

// A class of moves, used to test the character's current move.
enum class MoveTypeEnum : int32_t {
    all = 0,
    chargedAttack = 1,
    blitz = 2,
    allSpecial = 3,
    weapons = 4,
    starMove = 5
};

// Which targets a hit can reach by height.
enum class HitAirborneEnum : int32_t { GroundAndAir = 0, GroundOnly = 1, AirOnly = 2, FallingOnly = 3 };

// Whether a hit reaches a character lying on the ground (states OnGround and AirHit) while that character
// is invincible there.
enum class HitOnGroundTypeEnum : int32_t { Never = 0, Once = 1, Always = 2 };

// How a hit meets a blocking target.
enum class BlockTypeEnum : int32_t {
    Blockable = 0,
    BlockableHeavy = 1,
    NotBlockableStoneFinch = 2,
    NotBlockable = 3
};

// How a hit behaves when another character's hit clashes with it.
enum class ClashTypeEnum : int32_t {
    Clashable = 0,
    ClashableNoStun = 1,
    BothGetClashed = 2,
    WinClash = 3,
    SuperClash = 4,
    NotClashable = 5
};

namespace enums::CharacterData {
// The reaction animation a hit gives its target.
enum class HitAnimationEnum : int32_t {
    high = 0,
    middle = 1,
    airHit360 = 2,
    electrified = 3,
    groundHit = 4,
    alternateHighMiddle = 5,
    none = 6
};
}  // namespace enums::CharacterData

// Which side is moved when a hit's grab-to-move takes place.
enum class GrabTeleportEnum : int32_t { Both = 0, Target = 1, Source = 2 };

// How the two requirements of a move's cancel condition combine.
enum class LogicEum : int32_t { OR = 0, AND = 1 };

namespace enums::CharacterData {
// A requirement of a link on the characters its performer grabs.
enum class GrabbedCharacterConditionEnum : int32_t { none = 0, fat = 1, ally = 2 };
}  // namespace enums::CharacterData

namespace enums::CharacterData {
// Carried by CharacterData::Stance_s.armor.
enum class StanceArmorEnum : int32_t { none = 0, noGrab = 1, block = 2, blockNoGrab = 3 };
}  // namespace enums::CharacterData

namespace enums::CharacterData {
// Carried by CharacterData::ShieldProperties_s.shieldPosition.
enum class ShieldPositionEnum : int32_t { none = 0, front = 1, back = 2, both = 3 };
}  // namespace enums::CharacterData

// The event that makes an AI character register a body as an aggressor.
enum class AggroTriggerType : int32_t {
    hitOnce = 0,
    stoneFinched = 1,
    enterRadius = 2,
    allyHurtInRadius = 3,
    allyDiesInRadius = 4,
    allyAttacksInRadius = 5,
    destroyableIsInRadius = 6
};

// How an AI character treats a registered aggressor when it picks targets.
enum class AggroResponseType : int32_t {
    hitBackSourceOnce = 0,
    killSource = 1,
    killSourceTeam = 2,
    killEverything = 3
};

// The kinds of hit that a body took, carried with the UI events of the game view; a damage type and a
// legacy feedback tag each name the kind they produce.
enum class UiGotHitEventTypeEnum : int32_t {
    regular = 0,
    critical = 1,
    pressureBreak = 2,
    fireHit = 3,
    electricHit = 4,
    waterHit = 5,
    windHit = 6,
    unstableHit = 7,
    brambleHit = 8,
    eldritchHit = 9,
    boneHit = 10,
    chronoHit = 11
};

namespace enums::Character {
// Carried by Character.spawnRendering and LevelObject::CharacterSpawner.spawnRendering.
enum class SpawnRenderingEnum : int32_t { none = 0, behindBackground = 1 };
}  // namespace enums::Character

namespace enums::Character {
// Carried by Character.undergroundMode.
enum class UndergroundModeEnum : int32_t { none = 0, spawning = 1, falling = 2, scriptedFalling = 3 };
}  // namespace enums::Character

namespace enums::Character {
// Carried by Character.spawnState.
enum class SpawnStateEnum : int32_t { none = 0, jump = 1, walk = 2 };
}  // namespace enums::Character

namespace enums::Character {
// The character's parry and clash state.
enum class ParryStateEnum : int32_t { None = 0, Parry = 1, HasParried = 2, WasParried = 3, WasClash = 4 };
}  // namespace enums::Character

// A button combination that the command display shows in place of a move's own button.
enum class RawButtonEnum : int32_t {
    none = 0,
    backAttackSingle = 1,
    backAttackAX = 2,
    starMoveXY = 3,
    starMoveYB = 4,
    specialRB = 5
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::AttackTypeEnum> {
    static constexpr EnumMember members[] = {{"FrontAttack", 0}, {"SideAttack", 1}, {"AntiAir", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AttackTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::Character::SpawnAutoGotoEnum> {
    static constexpr EnumMember members[] = {{"Static", 0}, {"Walk", 1}, {"Run", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Character+SpawnAutoGotoEnum";
};
template <>
struct EnumTraits<TheGame::MovePoseConditionEnum> {
    static constexpr EnumMember members[] = {{"air", 0},     {"stand", 1},      {"airVertical", 2},
                                             {"onMount", 3}, {"standOrAir", 4}, {"run", 5},
                                             {"none", 6}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MovePoseConditionEnum";
};
template <>
struct EnumTraits<TheGame::MoveCommandEnum> {
    static constexpr EnumMember members[] = {{"none", 0},
                                             {"HoldForward", 1},
                                             {"TapForward", 2},
                                             {"ForwardForward", 3},
                                             {"HoldDown", 4},
                                             {"DownDown", 5},
                                             {"Hadoken", 6},
                                             {"HoldUp", 7},
                                             {"Backward", 8},
                                             {"DiagonalUp", 9},
                                             {"DiagonalDown", 10},
                                             {"BackwardDiagonalUp", 11},
                                             {"BackwardDiagonalDown", 12},
                                             {"AiSpecialJump", 13},
                                             {"AiSpecialJumpForward", 14},
                                             {"AiSpecialJumpBackward", 15},
                                             {"AllyThrown", 16}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MoveCommandEnum";
};
template <>
struct EnumTraits<TheGame::CharacterStateEnum> {
    static constexpr EnumMember members[] = {
        {"AirHit", 0},   {"AirLightHit", 1}, {"AirMove", 2},   {"Disapear", 3},  {"Jump", 4},
        {"OnGround", 5}, {"StandHit", 6},    {"StandMove", 7}, {"StandWalk", 8}, {"count", 9}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterStateEnum";
};
template <>
struct EnumTraits<TheGame::enums::CharacterData::EmoteMessageEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"any", 1}, {"follow", 2},
                                             {"wait", 3}, {"ok", 4},  {"ko", 5}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+EmoteMessageEnum";
};
template <>
struct EnumTraits<TheGame::TrainingMoveEnum> {
    static constexpr EnumMember members[] = {{"hit", 0},
                                             {"jumpKick", 1},
                                             {"blitz", 2},
                                             {"dashAttack", 3},
                                             {"backAttack", 4},
                                             {"grab", 5},
                                             {"grabThrow", 6},
                                             {"releaseGrab", 7},
                                             {"vault", 8},
                                             {"vaultJump", 9},
                                             {"special", 10},
                                             {"airSpecial", 11},
                                             {"starMove", 12},
                                             {"bodyHit", 13},
                                             {"combo", 14},
                                             {"wallBounce", 15},
                                             {"barrelBounce", 16},
                                             {"bounce", 17},
                                             {"hitGround", 18},
                                             {"regainControl", 19},
                                             {"jump", 20},
                                             {"neutralJump", 21},
                                             {"forwardJump", 22},
                                             {"runJump", 23},
                                             {"pickup", 24},
                                             {"throwWeapon", 25},
                                             {"dropWeapon", 26},
                                             {"catchWeapon", 27},
                                             {"airRecover", 28},
                                             {"grabRecover", 29},
                                             {"noHitNeutralSpecial", 30},
                                             {"noHitChargedAttack", 31},
                                             {"isFrontGrabbing", 32},
                                             {"isBackGrabbing", 33},
                                             {"isAnyGrabbing", 34},
                                             {"isFullLife", 35},
                                             {"isWithWeapon", 36},
                                             {"isRunning", 37},
                                             {"isDashing", 38},
                                             {"isSweeping", 39},
                                             {"isTurning", 40},
                                             {"isEnemyStunned", 41},
                                             {"count", 42}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TrainingMoveEnum";
};
template <>
struct EnumTraits<TheGame::enums::CharacterData::SizeCategoryEnum> {
    static constexpr EnumMember members[] = {{"small", 0}, {"regular", 1}, {"large", 2}, {"massive", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+SizeCategoryEnum";
};
template <>
struct EnumTraits<TheGame::DefenseEnum> {
    static constexpr EnumMember members[] = {{"none", 0},
                                             {"blockBeforeFirstHit", 1},
                                             {"blockWholeMove", 2},
                                             {"shieldBeforeFirstHit", 3},
                                             {"shieldWholeMove", 4},
                                             {"shieldBlockBeforeFirstHit", 5},
                                             {"shieldBlockWholeMove", 6},
                                             {"invincibleBeforeFirstHit", 7},
                                             {"invincibleWholeMove", 8},
                                             {"ultraInvincibleBeforeFirstHit", 9},
                                             {"ultraInvincibleWholeMove", 10},
                                             {"wholeMoveDoNotAffectStaminaAndTakeDamage", 11}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DefenseEnum";
};
template <>
struct EnumTraits<TheGame::CharacterMoveAutoMoveEnum> {
    static constexpr EnumMember members[] = {
        {"none", 0}, {"moveTowardLastTouchedEnemy", 1}, {"moveAwayFromLastTouchedEnemy", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterMoveAutoMoveEnum";
};
template <>
struct EnumTraits<TheGame::MoveTypeEnum> {
    static constexpr EnumMember members[] = {{"all", 0},        {"chargedAttack", 1}, {"blitz", 2},
                                             {"allSpecial", 3}, {"weapons", 4},       {"starMove", 5}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.MoveTypeEnum";
};
template <>
struct EnumTraits<TheGame::HitAirborneEnum> {
    static constexpr EnumMember members[] = {
        {"GroundAndAir", 0}, {"GroundOnly", 1}, {"AirOnly", 2}, {"FallingOnly", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.HitAirborneEnum";
};
template <>
struct EnumTraits<TheGame::HitOnGroundTypeEnum> {
    static constexpr EnumMember members[] = {{"Never", 0}, {"Once", 1}, {"Always", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.HitOnGroundTypeEnum";
};
template <>
struct EnumTraits<TheGame::BlockTypeEnum> {
    static constexpr EnumMember members[] = {
        {"Blockable", 0}, {"BlockableHeavy", 1}, {"NotBlockableStoneFinch", 2}, {"NotBlockable", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BlockTypeEnum";
};
template <>
struct EnumTraits<TheGame::ClashTypeEnum> {
    static constexpr EnumMember members[] = {{"Clashable", 0}, {"ClashableNoStun", 1}, {"BothGetClashed", 2},
                                             {"WinClash", 3},  {"SuperClash", 4},      {"NotClashable", 5}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ClashTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::CharacterData::HitAnimationEnum> {
    static constexpr EnumMember members[] = {{"high", 0},        {"middle", 1},    {"airHit360", 2},
                                             {"electrified", 3}, {"groundHit", 4}, {"alternateHighMiddle", 5},
                                             {"none", 6}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+HitAnimationEnum";
};
template <>
struct EnumTraits<TheGame::GrabTeleportEnum> {
    static constexpr EnumMember members[] = {{"Both", 0}, {"Target", 1}, {"Source", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.GrabTeleportEnum";
};
template <>
struct EnumTraits<TheGame::LogicEum> {
    static constexpr EnumMember members[] = {{"OR", 0}, {"AND", 1}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LogicEum";
};
template <>
struct EnumTraits<TheGame::enums::CharacterData::GrabbedCharacterConditionEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"fat", 1}, {"ally", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.CharacterData+GrabbedCharacterConditionEnum";
};
template <>
struct EnumTraits<TheGame::enums::CharacterData::StanceArmorEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"noGrab", 1}, {"block", 2}, {"blockNoGrab", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+StanceArmorEnum";
};
template <>
struct EnumTraits<TheGame::enums::CharacterData::ShieldPositionEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"front", 1}, {"back", 2}, {"both", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData+ShieldPositionEnum";
};
template <>
struct EnumTraits<TheGame::AggroTriggerType> {
    static constexpr EnumMember members[] = {{"hitOnce", 0},
                                             {"stoneFinched", 1},
                                             {"enterRadius", 2},
                                             {"allyHurtInRadius", 3},
                                             {"allyDiesInRadius", 4},
                                             {"allyAttacksInRadius", 5},
                                             {"destroyableIsInRadius", 6}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AggroTriggerType";
};
template <>
struct EnumTraits<TheGame::AggroResponseType> {
    static constexpr EnumMember members[] = {
        {"hitBackSourceOnce", 0}, {"killSource", 1}, {"killSourceTeam", 2}, {"killEverything", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AggroResponseType";
};
template <>
struct EnumTraits<TheGame::UiGotHitEventTypeEnum> {
    static constexpr EnumMember members[] = {{"regular", 0},     {"critical", 1},    {"pressureBreak", 2},
                                             {"fireHit", 3},     {"electricHit", 4}, {"waterHit", 5},
                                             {"windHit", 6},     {"unstableHit", 7}, {"brambleHit", 8},
                                             {"eldritchHit", 9}, {"boneHit", 10},    {"chronoHit", 11}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.UiGotHitEventTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::Character::SpawnRenderingEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"behindBackground", 1}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Character+SpawnRenderingEnum";
};
template <>
struct EnumTraits<TheGame::enums::Character::UndergroundModeEnum> {
    static constexpr EnumMember members[] = {
        {"none", 0}, {"spawning", 1}, {"falling", 2}, {"scriptedFalling", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Character+UndergroundModeEnum";
};
template <>
struct EnumTraits<TheGame::enums::Character::SpawnStateEnum> {
    static constexpr EnumMember members[] = {{"none", 0}, {"jump", 1}, {"walk", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Character+SpawnStateEnum";
};
template <>
struct EnumTraits<TheGame::enums::Character::ParryStateEnum> {
    static constexpr EnumMember members[] = {
        {"None", 0}, {"Parry", 1}, {"HasParried", 2}, {"WasParried", 3}, {"WasClash", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Character+ParryStateEnum";
};
template <>
struct EnumTraits<TheGame::RawButtonEnum> {
    static constexpr EnumMember members[] = {{"none", 0},       {"backAttackSingle", 1}, {"backAttackAX", 2},
                                             {"starMoveXY", 3}, {"starMoveYB", 4},       {"specialRB", 5}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RawButtonEnum";
};

}  // namespace StoneFinchGames::CommonLib

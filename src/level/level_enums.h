#pragma once
// Enumerations of level objects, activables, projectiles, destroyables, robots and survival bonuses.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

namespace enums::LevelObject::WaveSpawner {
// Selects the priority spawn locations of the reinforcements that a wave brings.
enum class SpawnLocationFlag : int32_t {
    leftUp = 1,
    left = 2,
    leftDown = 4,
    rightUp = 8,
    right = 16,
    rightDown = 32,
    upLeft = 64,
    up = 128,
    upRight = 256,
    downLeft = 512,
    down = 1024,
    downRight = 2048,
    skyLeftUp = 4096,
    skyLeft = 8192,
    skyLeftDown = 16384,
    skyRightUp = 32768,
    skyRight = 65536,
    skyRightDown = 131072,
    spawners = 262144
};
}  // namespace enums::LevelObject::WaveSpawner

// Whether a robot part's horizontal and depth offset tracks the robot's AI target.
enum class RobotTrackingEnum : int32_t { off = 0, on = 1, locked = 2 };

namespace enums::ActivableInstance {
// The state of an activable object at run time (game state).
enum class StateEnum : int32_t {
    spawning = 0,
    idle = 1,
    activate = 2,
    activated = 3,
    deactivate = 4,
    destroying = 5,
    destroyingFromActivation = 6,
    refused = 7
};
}  // namespace enums::ActivableInstance

// When a projectile's hit is active.
enum class ProjectileTypeEnum : int32_t {
    continuous = 0,
    collisionAtEnd = 1,
    hitFrames = 2,
    continuousAndDestroyOnCollision = 3
};

// What a projectile does when it is reflected.
enum class ProjectileClashBehaviorEnum : int32_t {
    TurnDirection = 0,
    Destroy = 1,
    HomingLine = 2,
    HomingBounce = 3
};

// The drawing layer of a level object relative to the ground.
enum class RenderLayerEnum : int32_t { behindGround = 0, ground = 1, pools = 2, gameplay = 3, count = 4 };

// How a destroyable object goes when destroyed.
enum class DestroyAnimationEnum : int32_t { bounceAndBlink = 0, disappear = 1, stay = 2 };

namespace enums::LevelObject::Group {
// The kind of scene a group of level objects forms.
enum class SceneTypeEnum : int32_t { autoNextScene = 0, manual = 1, permanent = 2 };
}  // namespace enums::LevelObject::Group

namespace enums::LevelObject::CameraTrigger {
// The test that a camera trigger makes between a point and the bounds of the cameras (minimum and maximum
// corner).
enum class ConditionEnum : int32_t {
    inside = 0,
    leftOfLeftBound = 1,
    rightOfLeftBound = 2,
    leftOfRightBound = 3,
    rightOfRightBound = 4,
    lowerThanBottomBound = 5,
    higherThanBottomBound = 6,
    lowerThanTopBound = 7,
    higherThanTopBound = 8
};
}  // namespace enums::LevelObject::CameraTrigger

namespace enums::LevelObject {
// When a spawner brings its object into the level.
enum class SpawningEnum : int32_t { levelStart = 0, sceneStart = 1, scripting = 2 };
}  // namespace enums::LevelObject

namespace enums::LevelObject::CharacterTrigger {
// Which characters fire a character trigger by standing inside its bounds.
enum class TypeEnum : int32_t { players = 0, allPlayersRequired = 1, all = 2 };
}  // namespace enums::LevelObject::CharacterTrigger

// One way in which an activable object can be activated; an activable accepts every way listed in its
// array.
enum class ActivationTypeEnum : int32_t {
    pressPickupButton = 0,
    pressurePlate = 1,
    pressurePlateIncludingAir = 2,
    hit = 3,
    allDirectChildBodiesActivatedOrDead = 4
};

// The lasting effect that a survival bonus gives the player who takes it.
enum class SurvivalBonusEnum : int32_t {
    none = 0,
    damage = 1,
    defense = 2,
    walkSpeed = 3,
    toxic = 4,
    fire = 5,
    electric = 6,
    specialCostDown = 7,
    specialNoRecover = 8,
    moreDamageAllAround = 9,
    oneLessJumpDamageDefenseSpeedUp = 10,
    oneMoreJump = 11,
    lifeRegenNoHeal = 12,
    starMoveAllElementsLessDamages = 13,
    comboDamageMultiplierLessDamages = 14,
    weaponsDurability = 15,
    score = 16,
    starMoveRocket = 17,
    ally = 18
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::enums::LevelObject::WaveSpawner::SpawnLocationFlag> {
    static constexpr EnumMember members[] = {
        {"leftUp", 1},         {"left", 2},         {"leftDown", 4},
        {"rightUp", 8},        {"right", 16},       {"rightDown", 32},
        {"upLeft", 64},        {"up", 128},         {"upRight", 256},
        {"downLeft", 512},     {"down", 1024},      {"downRight", 2048},
        {"skyLeftUp", 4096},   {"skyLeft", 8192},   {"skyLeftDown", 16384},
        {"skyRightUp", 32768}, {"skyRight", 65536}, {"skyRightDown", 131072},
        {"spawners", 262144}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.LevelObject+WaveSpawner+SpawnLocationFlag";
    static constexpr bool raw_flags = true;  // any 32-bit value passes unchanged
};
template <>
struct EnumTraits<TheGame::RobotTrackingEnum> {
    static constexpr EnumMember members[] = {{"off", 0}, {"on", 1}, {"locked", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RobotTrackingEnum";
};
template <>
struct EnumTraits<TheGame::enums::ActivableInstance::StateEnum> {
    static constexpr EnumMember members[] = {{"spawning", 0},
                                             {"idle", 1},
                                             {"activate", 2},
                                             {"activated", 3},
                                             {"deactivate", 4},
                                             {"destroying", 5},
                                             {"destroyingFromActivation", 6},
                                             {"refused", 7}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ActivableInstance+StateEnum";
};
template <>
struct EnumTraits<TheGame::ProjectileTypeEnum> {
    static constexpr EnumMember members[] = {
        {"continuous", 0}, {"collisionAtEnd", 1}, {"hitFrames", 2}, {"continuousAndDestroyOnCollision", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ProjectileTypeEnum";
};
template <>
struct EnumTraits<TheGame::ProjectileClashBehaviorEnum> {
    static constexpr EnumMember members[] = {
        {"TurnDirection", 0}, {"Destroy", 1}, {"HomingLine", 2}, {"HomingBounce", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ProjectileClashBehaviorEnum";
};
template <>
struct EnumTraits<TheGame::RenderLayerEnum> {
    static constexpr EnumMember members[] = {
        {"behindGround", 0}, {"ground", 1}, {"pools", 2}, {"gameplay", 3}, {"count", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.RenderLayerEnum";
};
template <>
struct EnumTraits<TheGame::DestroyAnimationEnum> {
    static constexpr EnumMember members[] = {{"bounceAndBlink", 0}, {"disappear", 1}, {"stay", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.DestroyAnimationEnum";
};
template <>
struct EnumTraits<TheGame::enums::LevelObject::Group::SceneTypeEnum> {
    static constexpr EnumMember members[] = {{"autoNextScene", 0}, {"manual", 1}, {"permanent", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject+Group+SceneTypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::LevelObject::CameraTrigger::ConditionEnum> {
    static constexpr EnumMember members[] = {{"inside", 0},
                                             {"leftOfLeftBound", 1},
                                             {"rightOfLeftBound", 2},
                                             {"leftOfRightBound", 3},
                                             {"rightOfRightBound", 4},
                                             {"lowerThanBottomBound", 5},
                                             {"higherThanBottomBound", 6},
                                             {"lowerThanTopBound", 7},
                                             {"higherThanTopBound", 8}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.LevelObject+CameraTrigger+ConditionEnum";
};
template <>
struct EnumTraits<TheGame::enums::LevelObject::SpawningEnum> {
    static constexpr EnumMember members[] = {{"levelStart", 0}, {"sceneStart", 1}, {"scripting", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject+SpawningEnum";
};
template <>
struct EnumTraits<TheGame::enums::LevelObject::CharacterTrigger::TypeEnum> {
    static constexpr EnumMember members[] = {{"players", 0}, {"allPlayersRequired", 1}, {"all", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.LevelObject+CharacterTrigger+TypeEnum";
};
template <>
struct EnumTraits<TheGame::ActivationTypeEnum> {
    static constexpr EnumMember members[] = {{"pressPickupButton", 0},
                                             {"pressurePlate", 1},
                                             {"pressurePlateIncludingAir", 2},
                                             {"hit", 3},
                                             {"allDirectChildBodiesActivatedOrDead", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ActivationTypeEnum";
};
template <>
struct EnumTraits<TheGame::SurvivalBonusEnum> {
    static constexpr EnumMember members[] = {{"none", 0},
                                             {"damage", 1},
                                             {"defense", 2},
                                             {"walkSpeed", 3},
                                             {"toxic", 4},
                                             {"fire", 5},
                                             {"electric", 6},
                                             {"specialCostDown", 7},
                                             {"specialNoRecover", 8},
                                             {"moreDamageAllAround", 9},
                                             {"oneLessJumpDamageDefenseSpeedUp", 10},
                                             {"oneMoreJump", 11},
                                             {"lifeRegenNoHeal", 12},
                                             {"starMoveAllElementsLessDamages", 13},
                                             {"comboDamageMultiplierLessDamages", 14},
                                             {"weaponsDurability", 15},
                                             {"score", 16},
                                             {"starMoveRocket", 17},
                                             {"ally", 18}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SurvivalBonusEnum";
};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// Enumerations of the behaviour-tree AI.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"

namespace StoneFinchGames::TheGame {

namespace enums::BtParallel {
// When a parallel node ends.
enum class TypeEnum : int32_t { waitForChildrenToFinish = 0, succeedsIfOneSucceeds = 1, failsIfOneFails = 2 };
}  // namespace enums::BtParallel

namespace enums::BtSmallMove {
// The direction of a small move of an AI character, in the level plane.
enum class MoveDirEnum : int32_t {
    random = 0,
    left = 1,
    right = 2,
    down = 3,
    up = 4,
    towardTarget = 5,
    awayFromTarget = 6,
    randomAwayFromTargetLine = 7,
    towardTargetLine = 8,
    roamAroundSpawner = 9
};
}  // namespace enums::BtSmallMove

// Tokens that AI characters take on a target body before they act on it.
enum class AiTokenEnum : int32_t {
    attack = 0,
    goonAttack = 1,
    goonAttack2 = 2,
    goonAttack3 = 3,
    bossAttack = 4,
    eliteSynchro1 = 5,
    getMount = 6,
    count = 7
};

namespace enums::BtCheckForOtherCharactersDistance {
// Which characters a distance check considers; the check succeeds when one of them lies within the node's
// distanceX and distanceZ.
enum class CharacterFilterEnum : int32_t { enemies = 0, allies = 1, players = 2 };
}  // namespace enums::BtCheckForOtherCharactersDistance

namespace enums::BtWaitFor {
// The condition that ends a wait node; the node runs until it holds, then succeeds.
enum class ConditionEnum : int32_t { enemyInRange = 0, phaseEquals = 1, aggro = 2 };
}  // namespace enums::BtWaitFor

namespace enums::BtCheckTargetDecorator {
// The test a target-check decorator makes on the AI character's target before it runs its child.
enum class TypeEnum : int32_t {
    back = 0,
    advancingOnSameLine = 1,
    advancingOnOtherLine = 2,
    sameLineFar = 3,
    sameLineClose = 4,
    otherLineFar = 5,
    otherLineClose = 6,
    targetExists = 7
};
}  // namespace enums::BtCheckTargetDecorator

namespace enums::BtJumpTo {
// Around which body a jump node places its destination.
enum class MoveTargetEnum : int32_t { no = 0, self = 1, target = 2, character = 3 };
}  // namespace enums::BtJumpTo

namespace enums::BtJumpTo {
// How a jump node picks its destination among candidate positions: at random, or the candidate whose X or
// Y coordinate lies nearest to (clothestX, clothestY) or farthest from (farthestX, farthestY) the
// character's; ties keep the earlier candidate.
enum class MethodEnum : int32_t { random = 0, clothestX = 1, farthestX = 2, clothestY = 3, farthestY = 4 };
}  // namespace enums::BtJumpTo

namespace enums::BcIsPickupType {
// The rarity that a pickup bark condition asks for.
enum class RarityEnum : int32_t { Any = -1, Common = 0, Rare = 1, Epic = 2 };
}  // namespace enums::BcIsPickupType

namespace enums::AiCharacterController {
// Which of the five behaviour-tree roots of an AI controller is running.
enum class BtRootEnum : int32_t {
    main = 0,
    start = 1,
    afterStun = 2,
    avoidGrab = 3,
    companion = 4,
    count = 5
};
}  // namespace enums::AiCharacterController

namespace enums::BtNodeInstance {
// The result of one update of a behaviour-tree node.
enum class ResultEnum : int32_t { inactive = 0, running = 1, succeeded = 2, failed = 3 };
}  // namespace enums::BtNodeInstance

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<TheGame::enums::BtParallel::TypeEnum> {
    static constexpr EnumMember members[] = {
        {"waitForChildrenToFinish", 0}, {"succeedsIfOneSucceeds", 1}, {"failsIfOneFails", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtParallel+TypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::BtSmallMove::MoveDirEnum> {
    static constexpr EnumMember members[] = {{"random", 0},
                                             {"left", 1},
                                             {"right", 2},
                                             {"down", 3},
                                             {"up", 4},
                                             {"towardTarget", 5},
                                             {"awayFromTarget", 6},
                                             {"randomAwayFromTargetLine", 7},
                                             {"towardTargetLine", 8},
                                             {"roamAroundSpawner", 9}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtSmallMove+MoveDirEnum";
};
template <>
struct EnumTraits<TheGame::AiTokenEnum> {
    static constexpr EnumMember members[] = {{"attack", 0},      {"goonAttack", 1}, {"goonAttack2", 2},
                                             {"goonAttack3", 3}, {"bossAttack", 4}, {"eliteSynchro1", 5},
                                             {"getMount", 6},    {"count", 7}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AiTokenEnum";
};
template <>
struct EnumTraits<TheGame::enums::BtCheckForOtherCharactersDistance::CharacterFilterEnum> {
    static constexpr EnumMember members[] = {{"enemies", 0}, {"allies", 1}, {"players", 2}};
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.BtCheckForOtherCharactersDistance+CharacterFilterEnum";
};
template <>
struct EnumTraits<TheGame::enums::BtWaitFor::ConditionEnum> {
    static constexpr EnumMember members[] = {{"enemyInRange", 0}, {"phaseEquals", 1}, {"aggro", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtWaitFor+ConditionEnum";
};
template <>
struct EnumTraits<TheGame::enums::BtCheckTargetDecorator::TypeEnum> {
    static constexpr EnumMember members[] = {
        {"back", 0},          {"advancingOnSameLine", 1}, {"advancingOnOtherLine", 2}, {"sameLineFar", 3},
        {"sameLineClose", 4}, {"otherLineFar", 5},        {"otherLineClose", 6},       {"targetExists", 7}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtCheckTargetDecorator+TypeEnum";
};
template <>
struct EnumTraits<TheGame::enums::BtJumpTo::MoveTargetEnum> {
    static constexpr EnumMember members[] = {{"no", 0}, {"self", 1}, {"target", 2}, {"character", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtJumpTo+MoveTargetEnum";
};
template <>
struct EnumTraits<TheGame::enums::BtJumpTo::MethodEnum> {
    static constexpr EnumMember members[] = {
        {"random", 0}, {"clothestX", 1}, {"farthestX", 2}, {"clothestY", 3}, {"farthestY", 4}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtJumpTo+MethodEnum";
};
template <>
struct EnumTraits<TheGame::enums::BcIsPickupType::RarityEnum> {
    static constexpr EnumMember members[] = {{"Any", -1}, {"Common", 0}, {"Rare", 1}, {"Epic", 2}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BcIsPickupType+RarityEnum";
};
template <>
struct EnumTraits<TheGame::enums::AiCharacterController::BtRootEnum> {
    static constexpr EnumMember members[] = {{"main", 0},      {"start", 1},     {"afterStun", 2},
                                             {"avoidGrab", 3}, {"companion", 4}, {"count", 5}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AiCharacterController+BtRootEnum";
};
template <>
struct EnumTraits<TheGame::enums::BtNodeInstance::ResultEnum> {
    static constexpr EnumMember members[] = {
        {"inactive", 0}, {"running", 1}, {"succeeded", 2}, {"failed", 3}};
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BtNodeInstance+ResultEnum";
};

}  // namespace StoneFinchGames::CommonLib

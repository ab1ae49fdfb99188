#pragma once
// The states of a character's state machine: the abstract CharacterState and its nine kinds. A
// character holds one object of each kind (Character::stateArray, indexed by CharacterStateEnum). A
// state's record is exactly its kind's part; the shared hit context of the states is static and stays
// out of every record.
#include <cstdint>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class FeedbackData;

class CharacterState {
public:
    virtual ~CharacterState() = default;
};

class StandWalk : public CharacterState {
public:
    int32_t moreWalkAnimTimer = 0;
    CommonLib::FixVec2 jumpLevelSpaceSpeed;
    bool runJump = false;
    uint32_t pressedInteractablePickupUID = 0;
    bool isGuarding = false;
    bool jumpStartNeutralJump = false;
    int32_t magicChargingInventoryId = -1;
    int32_t petMount = 0;
    int32_t preventMountDuration = 0;
};

class StandMove : public CharacterState {
public:
    int32_t grabMoveCount = 0;
    CommonLib::Fix additionalDisplacementZ;
    int32_t vaultCount = 0;
    bool interruptMoveIfAnyCollision = false;
    bool firstLinkAfterInterruptMove = false;
    CommonLib::FixVec2 dynamicDisplacement;
    bool remnantStrike = false;
};

class StandHit : public CharacterState {
public:
    uint32_t grabSourceUid = 0;
    int32_t accumulatedHitStunTime = 0;
    CommonLib::Fix struggleVibration;
    int32_t struggleInputCount = 0;
    int32_t standHitStunTime = 0;
};

class OnGround : public CharacterState {
public:
    int32_t timer = 0;
    bool isBouncing = false;
    bool isSlamming = false;
    int32_t stayOnGroundTimer = 0;
    int32_t standHitStunTime = 0;
};

class Jump : public CharacterState {
public:
    bool invincible = false;
    CommonLib::AssetRef_s<FeedbackData> feedbackRef;
    bool isNeutralJump = false;
    bool airControlDeactivated = false;
    bool isAllyThrown = false;
    bool alreadyPressedMagicChargeOnce = false;
};

class Disapear : public CharacterState {
public:
    int32_t timer = 0;
};

class AirMove : public CharacterState {
public:
    bool airGrabEnabled = false;
    int32_t grabMoveCount = 0;
    bool landingMove = false;
};

class AirLightHit : public CharacterState {};

class AirHit : public CharacterState {
public:
    bool isSmallBounce = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::CharacterState> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterState";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 66;
    static constexpr std::tuple<> members{};
    static constexpr auto subtypes = std::make_tuple(
        subtype<TheGame::StandWalk>(1), subtype<TheGame::StandMove>(2), subtype<TheGame::StandHit>(3),
        subtype<TheGame::OnGround>(7), subtype<TheGame::Jump>(8), subtype<TheGame::Disapear>(10),
        subtype<TheGame::AirMove>(17), subtype<TheGame::AirLightHit>(18), subtype<TheGame::AirHit>(19));
};

template <>
struct RecordTraits<TheGame::StandWalk> : RecordDefaults {
    using base = TheGame::CharacterState;
    using T = TheGame::StandWalk;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StandWalk";
    static constexpr int32_t copy_index = 225;
    static constexpr auto members = std::make_tuple(
        field(1, "moreWalkAnimTimer", &T::moreWalkAnimTimer),
        field(2, "jumpLevelSpaceSpeed", &T::jumpLevelSpaceSpeed), field(3, "runJump", &T::runJump),
        field(4, "pressedInteractablePickupUID", &T::pressedInteractablePickupUID),
        field(5, "isGuarding", &T::isGuarding), field(6, "jumpStartNeutralJump", &T::jumpStartNeutralJump),
        field(7, "magicChargingInventoryId", &T::magicChargingInventoryId),
        field(8, "petMount", &T::petMount), field(9, "preventMountDuration", &T::preventMountDuration));
};

template <>
struct RecordTraits<TheGame::StandMove> : RecordDefaults {
    using base = TheGame::CharacterState;
    using T = TheGame::StandMove;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StandMove";
    static constexpr int32_t copy_index = 224;
    static constexpr auto members =
        std::make_tuple(field(1, "grabMoveCount", &T::grabMoveCount),
                        field(2, "additionalDisplacementZ", &T::additionalDisplacementZ),
                        field(3, "vaultCount", &T::vaultCount),
                        field(4, "interruptMoveIfAnyCollision", &T::interruptMoveIfAnyCollision),
                        field(5, "firstLinkAfterInterruptMove", &T::firstLinkAfterInterruptMove),
                        field(6, "dynamicDisplacement", &T::dynamicDisplacement),
                        field(7, "remnantStrike", &T::remnantStrike));
};

template <>
struct RecordTraits<TheGame::StandHit> : RecordDefaults {
    using base = TheGame::CharacterState;
    using T = TheGame::StandHit;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.StandHit";
    static constexpr int32_t copy_index = 223;
    static constexpr auto members =
        std::make_tuple(field(1, "grabSourceUid", &T::grabSourceUid),
                        field(2, "accumulatedHitStunTime", &T::accumulatedHitStunTime),
                        field(3, "struggleVibration", &T::struggleVibration),
                        field(4, "struggleInputCount", &T::struggleInputCount),
                        field(5, "standHitStunTime", &T::standHitStunTime));
};

template <>
struct RecordTraits<TheGame::OnGround> : RecordDefaults {
    using base = TheGame::CharacterState;
    using T = TheGame::OnGround;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.OnGround";
    static constexpr int32_t copy_index = 222;
    static constexpr auto members = std::make_tuple(
        field(1, "timer", &T::timer), field(2, "isBouncing", &T::isBouncing),
        field(3, "isSlamming", &T::isSlamming), field(4, "stayOnGroundTimer", &T::stayOnGroundTimer),
        field(5, "standHitStunTime", &T::standHitStunTime));
};

template <>
struct RecordTraits<TheGame::Jump> : RecordDefaults {
    using base = TheGame::CharacterState;
    using T = TheGame::Jump;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Jump";
    static constexpr int32_t copy_index = 221;
    static constexpr auto members =
        std::make_tuple(field(1, "invincible", &T::invincible), field(2, "feedbackRef", &T::feedbackRef),
                        field(3, "isNeutralJump", &T::isNeutralJump),
                        field(4, "airControlDeactivated", &T::airControlDeactivated),
                        field(5, "isAllyThrown", &T::isAllyThrown),
                        field(6, "alreadyPressedMagicChargeOnce", &T::alreadyPressedMagicChargeOnce));
};

template <>
struct RecordTraits<TheGame::Disapear> : RecordDefaults {
    using base = TheGame::CharacterState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Disapear";
    static constexpr int32_t copy_index = 220;
    static constexpr auto members = std::make_tuple(field(1, "timer", &TheGame::Disapear::timer));
};

template <>
struct RecordTraits<TheGame::AirMove> : RecordDefaults {
    using base = TheGame::CharacterState;
    using T = TheGame::AirMove;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AirMove";
    static constexpr int32_t copy_index = 219;
    static constexpr auto members = std::make_tuple(field(1, "airGrabEnabled", &T::airGrabEnabled),
                                                    field(2, "grabMoveCount", &T::grabMoveCount),
                                                    field(3, "landingMove", &T::landingMove));
};

template <>
struct RecordTraits<TheGame::AirLightHit> : RecordDefaults {
    using base = TheGame::CharacterState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AirLightHit";
    static constexpr int32_t copy_index = 218;
    static constexpr std::tuple<> members{};
};

template <>
struct RecordTraits<TheGame::AirHit> : RecordDefaults {
    using base = TheGame::CharacterState;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AirHit";
    static constexpr int32_t copy_index = 217;
    static constexpr auto members =
        std::make_tuple(field(1, "isSmallBounce", &TheGame::AirHit::isSmallBounce));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterState)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StandWalk)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StandMove)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::StandHit)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::OnGround)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Jump)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Disapear)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::AirMove)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::AirLightHit)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::AirHit)

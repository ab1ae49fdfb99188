#pragma once
// The controller of a character driven by behaviour trees: its five tree roots, the move choice and
// the bookkeeping of targets, tokens and aggressors. Its record is the part under tag 1 of a
// CharacterController record.
#include <cstdint>

#include "ai/ai_enums.h"
#include "body/body.h"
#include "body/character_controller.h"
#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class BtNodeData;
class BtNodeInstance;

// A token an AI holds (or wants) against a target.
struct AiToken_s {
    AiTokenEnum token{};
    BodyRef_s<Body> targetRef;
    bool keep = false;
};

// A body that attacked the AI and how the AI answers it.
struct Aggressor_s {
    uint32_t uid = 0;
    int32_t teamId = 0;
    bool isDestroyable = false;
    AggroResponseType behaviourTowardsAggressor{};
};

class AiCharacterController : public CharacterController {
public:
    using BtRootEnum = enums::AiCharacterController::BtRootEnum;

    // The cooldown of one move of the character's asset.
    struct MoveInfo_s {
        int32_t cooldownTimer = 0;
    };

    Ptr<BtNodeInstance> btRootMain;
    Ptr<BtNodeInstance> btRootCompanion;
    Ptr<BtNodeInstance> btRootStart;
    Ptr<BtNodeInstance> btRootAfterStun;
    Ptr<BtNodeInstance> btRootAvoidGrab;
    CommonLib::List<int32_t> orderedMoveIdList = CommonLib::List<int32_t>::New(8);
    int32_t noAttackTimer = 0;
    bool isAttacking = false;
    CommonLib::FixVec2 targetPosition;
    CommonLib::List<AiToken_s> tokenList = CommonLib::List<AiToken_s>::New();
    BtRootEnum currentBtRoot{};
    BodyRef_s<Body> targetBodyRef;
    CommonLib::AssetRef_s<BtNodeData> btStartRootDataRef;
    int32_t canGrabTimer = 0;
    CommonLib::Array<MoveInfo_s> moveInfoArray;
    int32_t attackTimer = 0;
    bool isFirstFrame = true;
    CommonLib::Fix followPlayerDistance;
    int32_t phase = 0;
    bool lineOfSightToTarget = false;
    int32_t timeWithNoLineOfSightToTarget = 0;
    int32_t targetChangeTimer = 0;
    CommonLib::List<Aggressor_s> Aggressors = CommonLib::List<Aggressor_s>::New();
    int32_t hitBackOnceCooldownTimer = 0;
    uint32_t characterUid = 0;
    uint32_t aiFollowUid = 0;
    bool aiFollowerReady = false;
    bool aiActive = true;
    bool aiStartWhenNoTarget = false;
    bool aiStartLoop = false;

    bool _setAvoidGrab = false;  // outside the record
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// {1: token, 2: targetRef, 3: keep}
template <>
struct RecordTraits<TheGame::AiToken_s> : RecordDefaults {
    using T = TheGame::AiToken_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AiToken_s";
    static constexpr auto members = std::make_tuple(
        field(1, "token", &T::token), field(2, "targetRef", &T::targetRef), field(3, "keep", &T::keep));
};

// {1: uid, 2: teamId, 3: isDestroyable, 4: behaviourTowardsAggressor}
template <>
struct RecordTraits<TheGame::Aggressor_s> : RecordDefaults {
    using T = TheGame::Aggressor_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Aggressor_s";
    static constexpr auto members =
        std::make_tuple(field(1, "uid", &T::uid), field(2, "teamId", &T::teamId),
                        field(3, "isDestroyable", &T::isDestroyable),
                        field(4, "behaviourTowardsAggressor", &T::behaviourTowardsAggressor));
};

// {1: cooldownTimer}
template <>
struct RecordTraits<TheGame::AiCharacterController::MoveInfo_s> : RecordDefaults {
    using T = TheGame::AiCharacterController::MoveInfo_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AiCharacterController+MoveInfo_s";
    static constexpr auto members = std::make_tuple(field(1, "cooldownTimer", &T::cooldownTimer));
};

template <>
struct RecordTraits<TheGame::AiCharacterController> : RecordDefaults {
    using base = TheGame::CharacterController;
    using T = TheGame::AiCharacterController;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AiCharacterController";
    static constexpr int32_t copy_index = 179;
    // Comparison order; numbers 3 and 15 are unused.
    static constexpr auto members = std::make_tuple(
        field(1, "btRootMain", &T::btRootMain), field(30, "btRootCompanion", &T::btRootCompanion),
        field(8, "btRootStart", &T::btRootStart), field(9, "btRootAfterStun", &T::btRootAfterStun),
        field(23, "btRootAvoidGrab", &T::btRootAvoidGrab),
        field(2, "orderedMoveIdList", &T::orderedMoveIdList), field(4, "noAttackTimer", &T::noAttackTimer),
        field(5, "isAttacking", &T::isAttacking), field(6, "targetPosition", &T::targetPosition),
        field(7, "tokenList", &T::tokenList), field(10, "currentBtRoot", &T::currentBtRoot),
        field(11, "targetBodyRef", &T::targetBodyRef),
        field(12, "btStartRootDataRef", &T::btStartRootDataRef), field(13, "canGrabTimer", &T::canGrabTimer),
        field(14, "moveInfoArray", &T::moveInfoArray), field(16, "attackTimer", &T::attackTimer),
        field(17, "isFirstFrame", &T::isFirstFrame),
        field(18, "followPlayerDistance", &T::followPlayerDistance), field(19, "phase", &T::phase),
        field(20, "lineOfSightToTarget", &T::lineOfSightToTarget),
        field(21, "timeWithNoLineOfSightToTarget", &T::timeWithNoLineOfSightToTarget),
        field(22, "targetChangeTimer", &T::targetChangeTimer), field(24, "Aggressors", &T::Aggressors),
        field(27, "hitBackOnceCooldownTimer", &T::hitBackOnceCooldownTimer),
        field(29, "characterUid", &T::characterUid), field(25, "aiFollowUid", &T::aiFollowUid),
        field(28, "aiFollowerReady", &T::aiFollowerReady), field(26, "aiActive", &T::aiActive),
        field(31, "aiStartWhenNoTarget", &T::aiStartWhenNoTarget), field(32, "aiStartLoop", &T::aiStartLoop));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::AiCharacterController)

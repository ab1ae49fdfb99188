#pragma once
// The command block between a character and what drives it: the abstract CharacterController and the
// player's controller. The AI controller lives with the behaviour trees (ai/ai_character_controller.h).
// A controller's record is its kind's part (tag 1 AI, tag 2 player) followed by the base members from
// field 3 on; the base alone cannot be created.
#include <cstdint>

#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "sim/input_enums.h"

namespace StoneFinchGames::TheGame {

class AiCharacterController;
class FeedbackData;

class CharacterController {
public:
    virtual ~CharacterController() = default;

    int32_t publicTimeTillTapStick = 0;
    bool pressedInteract = false;
    bool releasedInteract = false;
    CommonLib::Fix direction;
    bool backAttack = false;
    int32_t jumpDirection = 0;
    CommonLib::Fix WalkFactor;
    bool Jump = false;
    bool holdingJumpButton = false;
    CommonLib::FixVec2 jumpLevelSpaceSpeed;
    bool jumpInvincible = false;
    CommonLib::AssetRef_s<FeedbackData> jumpFeedbackRef;
    CommonLib::FixVec2 Dash;
    bool prepareMagic = false;
    bool noMoveInterruptions = false;
    MoveConditionEnum AttackButton{};
    MoveCommandEnum Command{};
    CommonLib::String Move;
    CommonLib::FixVec2 digitalStickDirection;
    CommonLib::FixVec2 previousDigitalStickDirection;
    CommonLib::FixVec2 analogStickDirection;
    CommonLib::Array<int32_t> attackButtonHeld = CommonLib::Array<int32_t>::New(8);  // per button
    CommonLib::Array<bool> attackButtonBlocker = CommonLib::Array<bool>::New(9);     // per command family
    CommonLib::Fix EasyDash;
    bool HasReleasedUpSinceLastValidateCommand = true;
    bool AutoJumpCancel = false;
    bool HasPressedAnAttackButtonSinceLastHit = false;
    bool holdForward = false;
    bool holdInteract = false;
    bool holdSkill = false;
    bool holdGuard = false;
    bool holdMagic = false;
    bool toggleDisplayStat = false;
    CommonLib::Fix cinematicWalkDirectionAndCoefX;
    bool ejectMount = false;
    bool skipOrFastForward = false;
};

// The controller of a player's character: the timers and buffers of input recognition.
class PlayerCharacterController : public CharacterController {
public:
    int32_t timeTillTapStickBack = 0;
    int32_t timeTillTapStickBackWhenLastPressedAttackButton = 0;
    int32_t timeHoldingBack = 0;
    int32_t timeSinceLastPressedJump = 999;
    int32_t timeSinceSecondLastPressedJump = 99999;
    int32_t attackButtonBufferTimer = 0;
    int32_t commandBufferTimer = 0;
    int32_t jumpBufferTimer = 0;
    int32_t upHeldTimer = 0;
    int32_t forwardHeldTimer = 0;
    int32_t interactHeldTimer = 0;
    int32_t timeTillTapStick = 100;
    int32_t dashBuffer = 0;
    CommonLib::FixVec2 bufferedDash;
    float easyDashBuffer = 0.0f;
    CommonLib::FixVec2 bufferDashDuringMove;
    CommonLib::FixVec2 stickDirectionForStruggle;
    int32_t timeSinceLastPressedInteract = 999;
    CommonLib::IntVec2 timePushedInDir;
    bool hasPressedUltimate = false;
    RawButtonEnum rawButton{};
    int32_t skillPressedTimer = 0;
    int32_t magicPressedTimer = 0;
    bool runBlocker = false;
    int32_t holdDashTime = 0;
    int32_t skipOrFastForwardHeldTimer = 0;
    bool tapGuard = false;
    int32_t guardBufferTimer = 0;
    bool emoteBlocker = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::CharacterController> : RecordDefaults {
    using T = TheGame::CharacterController;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterController";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 65;
    // Comparison order; numbers 8, 10, 12, 13, 34 and 42 are unused.
    static constexpr auto members = std::make_tuple(
        field(3, "publicTimeTillTapStick", &T::publicTimeTillTapStick),
        field(4, "pressedInteract", &T::pressedInteract), field(39, "releasedInteract", &T::releasedInteract),
        field(5, "direction", &T::direction), field(6, "backAttack", &T::backAttack),
        field(7, "jumpDirection", &T::jumpDirection), field(9, "WalkFactor", &T::WalkFactor),
        field(11, "Jump", &T::Jump), field(44, "holdingJumpButton", &T::holdingJumpButton),
        field(30, "jumpLevelSpaceSpeed", &T::jumpLevelSpaceSpeed),
        field(31, "jumpInvincible", &T::jumpInvincible), field(32, "jumpFeedbackRef", &T::jumpFeedbackRef),
        field(14, "Dash", &T::Dash), field(15, "prepareMagic", &T::prepareMagic),
        field(41, "noMoveInterruptions", &T::noMoveInterruptions),
        field(16, "AttackButton", &T::AttackButton), field(17, "Command", &T::Command),
        field(18, "Move", &T::Move), field(19, "digitalStickDirection", &T::digitalStickDirection),
        field(38, "previousDigitalStickDirection", &T::previousDigitalStickDirection),
        field(20, "analogStickDirection", &T::analogStickDirection),
        field(21, "attackButtonHeld", &T::attackButtonHeld),
        field(43, "attackButtonBlocker", &T::attackButtonBlocker), field(22, "EasyDash", &T::EasyDash),
        field(23, "HasReleasedUpSinceLastValidateCommand", &T::HasReleasedUpSinceLastValidateCommand),
        field(24, "AutoJumpCancel", &T::AutoJumpCancel),
        field(25, "HasPressedAnAttackButtonSinceLastHit", &T::HasPressedAnAttackButtonSinceLastHit),
        field(26, "holdForward", &T::holdForward), field(27, "holdInteract", &T::holdInteract),
        field(28, "holdSkill", &T::holdSkill), field(37, "holdGuard", &T::holdGuard),
        field(29, "holdMagic", &T::holdMagic), field(35, "toggleDisplayStat", &T::toggleDisplayStat),
        field(33, "cinematicWalkDirectionAndCoefX", &T::cinematicWalkDirectionAndCoefX),
        field(36, "ejectMount", &T::ejectMount), field(40, "skipOrFastForward", &T::skipOrFastForward));
    static constexpr auto subtypes = std::make_tuple(subtype<TheGame::AiCharacterController>(1),
                                                     subtype<TheGame::PlayerCharacterController>(2));
};

template <>
struct RecordTraits<TheGame::PlayerCharacterController> : RecordDefaults {
    using base = TheGame::CharacterController;
    using T = TheGame::PlayerCharacterController;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PlayerCharacterController";
    static constexpr int32_t copy_index = 216;
    // Comparison order; numbers 1, 7, 18, 19 and 28 are unused.
    static constexpr auto members = std::make_tuple(
        field(2, "timeTillTapStickBack", &T::timeTillTapStickBack),
        field(3, "timeTillTapStickBackWhenLastPressedAttackButton",
              &T::timeTillTapStickBackWhenLastPressedAttackButton),
        field(4, "timeHoldingBack", &T::timeHoldingBack),
        field(5, "timeSinceLastPressedJump", &T::timeSinceLastPressedJump),
        field(6, "timeSinceSecondLastPressedJump", &T::timeSinceSecondLastPressedJump),
        field(8, "attackButtonBufferTimer", &T::attackButtonBufferTimer),
        field(9, "commandBufferTimer", &T::commandBufferTimer),
        field(10, "jumpBufferTimer", &T::jumpBufferTimer), field(11, "upHeldTimer", &T::upHeldTimer),
        field(12, "forwardHeldTimer", &T::forwardHeldTimer),
        field(13, "interactHeldTimer", &T::interactHeldTimer),
        field(14, "timeTillTapStick", &T::timeTillTapStick), field(15, "dashBuffer", &T::dashBuffer),
        field(16, "bufferedDash", &T::bufferedDash), field(17, "easyDashBuffer", &T::easyDashBuffer),
        field(24, "bufferDashDuringMove", &T::bufferDashDuringMove),
        field(20, "stickDirectionForStruggle", &T::stickDirectionForStruggle),
        field(21, "timeSinceLastPressedInteract", &T::timeSinceLastPressedInteract),
        field(22, "timePushedInDir", &T::timePushedInDir),
        field(25, "hasPressedUltimate", &T::hasPressedUltimate), field(23, "rawButton", &T::rawButton),
        field(26, "skillPressedTimer", &T::skillPressedTimer),
        field(27, "magicPressedTimer", &T::magicPressedTimer), field(29, "runBlocker", &T::runBlocker),
        field(32, "holdDashTime", &T::holdDashTime),
        field(34, "skipOrFastForwardHeldTimer", &T::skipOrFastForwardHeldTimer),
        field(30, "tapGuard", &T::tapGuard), field(31, "guardBufferTimer", &T::guardBufferTimer),
        field(33, "emoteBlocker", &T::emoteBlocker));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterController)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PlayerCharacterController)

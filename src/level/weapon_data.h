#pragma once
// The weapon a pickup turns into when it is held: its kind, its life, the hits it deals when swung,
// thrown or at its final blow, how it flies, bounces, slides and rotates when thrown, and what happens when
// it breaks, is destroyed on a hit, explodes or transforms, with the feedback, projectiles, damage areas
// and script functions of each.
#include <cstdint>
#include <tuple>

#include "body/character_data.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "script/function_data.h"

namespace StoneFinchGames::TheGame {

class DamageAreaData;
class FeedbackData;
class PickupData;
class ProjectileData;

class WeaponData {
public:
    virtual ~WeaponData() = default;

    DataEnum_s weaponType{};
    Fix maxLife = Fix(6553600);
    bool rotateWhenThrown{};
    bool rotateInOtherDirection{};
    Ptr<CharacterData::Hit> thrownHit{};
    Fix hitBoxHalfDepth = Fix(19661);
    FixVec2 throwSpeed = FixVec2(Fix(13107), Fix(0));
    bool applyGravityWhenThrown{};
    String displayName = String("WeaponName");
    FixVec2 throwOffset{};
    int32_t rotationFrameDuration = 3;
    bool dontBounce{};
    FixVec2 throwBounceSpeed = FixVec2(Fix(6554), Fix(13107));
    Fix throwBounceGravityMultiplier = Fix(52429);
    AssetRef_s<FeedbackData> breakFeedback = AssetRef_s<FeedbackData>(String("Feedbacks/FxWeaponBreak"));
    Ptr<FunctionData> breakFunction{};
    AssetRef_s<FeedbackData> bounceFeedback = AssetRef_s<FeedbackData>(String("Feedbacks/FxWeaponBounce"));
    bool onlyThrow{};
    AssetRef_s<ProjectileData> telekinesisProjectile{};
    AssetRef_s<ProjectileData> hitDestroyProjectile{};
    AssetRef_s<DamageAreaData> hitDestroyDamageArea{};
    AssetRef_s<FeedbackData> hitDestroyFeedback{};
    AssetRef_s<FeedbackData> hitStickyFeedback{};
    Ptr<FunctionData> hitDestroyFunction{};
    bool throwInDroppedMode{};
    int32_t explosionTimerDuration{};
    bool rollOnGroundWhenExplosionTimerActivated = true;
    FixVec2 onGroundExplosionTimerActivationBox = FixVec2(Fix(-65536), Fix(-65536));
    AssetRef_s<FeedbackData> onGroundProximityTriggeredFeedback{};
    AssetRef_s<ProjectileData> explosionProjectile{};
    AssetRef_s<FeedbackData> explosionFeedback{};
    bool transformOnHit{};
    bool transformOnDeflect = true;
    bool transformToOriginalPickup = true;
    AssetRef_s<PickupData> transformToWeapon{};
    AssetRef_s<FeedbackData> transformToWeaponFeedback{};
    Ptr<FunctionData> transformToWeaponFunction{};
    String playerHoldAudioEvent{};
    Array<Ptr<CharacterData::Hit>> hitArray{};
    Ptr<CharacterData::Hit> finalHit{};
    bool passThrough{};
    bool hitAndBounce{};
    bool reflectOnClash = true;
    bool canBeDropped = true;
    bool destroyOnCollisionWithBackground{};
    FixVec2 constantAcceleration{};
    bool destroyWhenNoLife{};
    bool destroyOnGround{};
    bool slidesAgainstBackground{};
    int32_t applyBonusId = -1;
    bool slideOnGroundWithoutDeceleration{};
    bool canBeCaughtInAir = true;
    bool rotateToDirection{};
    FixVec2 bounceAutoTrackSpeed{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// 54 members, fields 2 to 56.
template <>
struct RecordTraits<TheGame::WeaponData> : RecordDefaults {
    using WeaponData = TheGame::WeaponData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.WeaponData";
    static constexpr int32_t copy_index = 38;
    static constexpr auto members = std::make_tuple(
        field(2, "weaponType", &WeaponData::weaponType),
        field(3, "maxLife", &WeaponData::maxLife),
        field(4, "rotateWhenThrown", &WeaponData::rotateWhenThrown),
        field(53, "rotateInOtherDirection", &WeaponData::rotateInOtherDirection),
        field(5, "thrownHit", &WeaponData::thrownHit),
        field(32, "hitBoxHalfDepth", &WeaponData::hitBoxHalfDepth),
        field(6, "throwSpeed", &WeaponData::throwSpeed),
        field(7, "applyGravityWhenThrown", &WeaponData::applyGravityWhenThrown),
        field(8, "displayName", &WeaponData::displayName),
        field(9, "throwOffset", &WeaponData::throwOffset),
        field(10, "rotationFrameDuration", &WeaponData::rotationFrameDuration),
        field(45, "dontBounce", &WeaponData::dontBounce),
        field(11, "throwBounceSpeed", &WeaponData::throwBounceSpeed),
        field(12, "throwBounceGravityMultiplier", &WeaponData::throwBounceGravityMultiplier),
        field(13, "breakFeedback", &WeaponData::breakFeedback),
        field(34, "breakFunction", &WeaponData::breakFunction),
        field(14, "bounceFeedback", &WeaponData::bounceFeedback),
        field(15, "onlyThrow", &WeaponData::onlyThrow),
        field(47, "telekinesisProjectile", &WeaponData::telekinesisProjectile),
        field(46, "hitDestroyProjectile", &WeaponData::hitDestroyProjectile),
        field(16, "hitDestroyDamageArea", &WeaponData::hitDestroyDamageArea),
        field(25, "hitDestroyFeedback", &WeaponData::hitDestroyFeedback),
        field(55, "hitStickyFeedback", &WeaponData::hitStickyFeedback),
        field(54, "hitDestroyFunction", &WeaponData::hitDestroyFunction),
        field(17, "throwInDroppedMode", &WeaponData::throwInDroppedMode),
        field(18, "explosionTimerDuration", &WeaponData::explosionTimerDuration),
        field(40, "rollOnGroundWhenExplosionTimerActivated", &WeaponData::rollOnGroundWhenExplosionTimerActivated),
        field(41, "onGroundExplosionTimerActivationBox", &WeaponData::onGroundExplosionTimerActivationBox),
        field(42, "onGroundProximityTriggeredFeedback", &WeaponData::onGroundProximityTriggeredFeedback),
        field(19, "explosionProjectile", &WeaponData::explosionProjectile),
        field(26, "explosionFeedback", &WeaponData::explosionFeedback),
        field(50, "transformOnHit", &WeaponData::transformOnHit),
        field(51, "transformOnDeflect", &WeaponData::transformOnDeflect),
        field(52, "transformToOriginalPickup", &WeaponData::transformToOriginalPickup),
        field(20, "transformToWeapon", &WeaponData::transformToWeapon),
        field(21, "transformToWeaponFeedback", &WeaponData::transformToWeaponFeedback),
        field(33, "transformToWeaponFunction", &WeaponData::transformToWeaponFunction),
        field(22, "playerHoldAudioEvent", &WeaponData::playerHoldAudioEvent),
        field(23, "hitArray", &WeaponData::hitArray),
        field(24, "finalHit", &WeaponData::finalHit),
        field(28, "passThrough", &WeaponData::passThrough),
        field(29, "hitAndBounce", &WeaponData::hitAndBounce),
        field(30, "reflectOnClash", &WeaponData::reflectOnClash),
        field(31, "canBeDropped", &WeaponData::canBeDropped),
        field(35, "destroyOnCollisionWithBackground", &WeaponData::destroyOnCollisionWithBackground),
        field(36, "constantAcceleration", &WeaponData::constantAcceleration),
        field(37, "destroyWhenNoLife", &WeaponData::destroyWhenNoLife),
        field(48, "destroyOnGround", &WeaponData::destroyOnGround),
        field(38, "slidesAgainstBackground", &WeaponData::slidesAgainstBackground),
        field(39, "applyBonusId", &WeaponData::applyBonusId),
        field(43, "slideOnGroundWithoutDeceleration", &WeaponData::slideOnGroundWithoutDeceleration),
        field(44, "canBeCaughtInAir", &WeaponData::canBeCaughtInAir),
        field(56, "rotateToDirection", &WeaponData::rotateToDirection),
        field(49, "bounceAutoTrackSpeed", &WeaponData::bounceAutoTrackSpeed));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::WeaponData)

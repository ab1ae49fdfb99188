#pragma once
// Script functions: Projectiles, steering, turning and throws.
// Generated member tables follow each class's record: field numbers, defaults, labels and hints.
#include <cstdint>
#include <tuple>

#include "body/character_enums.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/fix.h"
#include "core/fix_or_stat.h"
#include "core/fix_vec.h"
#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/rules.h"
#include "core/str.h"
#include "level/level_object_instances.h"
#include "level/level_object.h"
#include "level/level_object_ref.h"
#include "script/function_data.h"
#include "script/function_enums.h"

namespace StoneFinchGames::TheGame {

class CharacterData;
class FeedbackData;
class ProjectileData;

class FunctionData::chr_spawn_projectile : public FunctionData {
public:
    using SpawnPosEnum = enums::FunctionData::chr_spawn_projectile::SpawnPosEnum;
    using TargetTypeEnum = enums::FunctionData::chr_spawn_projectile::TargetTypeEnum;

    CommonLib::AssetRef_s<ProjectileData> dataRef{};
    bool damagesAllCharacters = false;
    bool snapYToGround = false;
    CommonLib::FixVec3 offset{};
    CommonLib::FixVec3 offsetRandom{};
    bool addClashOffset = false;
    CommonLib::FixVec3 anchorOffset{};
    CommonLib::FixVec3 speed{};
    CommonLib::FixVec3 speedMax = CommonLib::FixVec3(CommonLib::Fix::from_raw(-65536), CommonLib::Fix::from_raw(-65536), CommonLib::Fix::from_raw(-65536));
    SpawnPosEnum spawnPosition{};
    bool alignWithCharacterDepth = false;
    CommonLib::DataEnum_s statQuantityMultiply{};
    bool statQuantityMultiplyAddsOne = true;
    int32_t quantity = 0;
    int32_t period = 0;
    CommonLib::IntVec2 randomDelay{};
    CommonLib::FixVec2 emitterAngle{};
    CommonLib::FixVec2 speedAngleMultiplier = CommonLib::FixVec2(CommonLib::Fix::from_raw(65536), CommonLib::Fix::from_raw(65536));
    bool randomAngle = false;
    CommonLib::Fix spreadAngleMax{};
    CommonLib::FixVec2 lineSpawnMin{};
    CommonLib::FixVec2 lineSpawnMax{};
    CommonLib::Fix angle{};
    bool aimAtTarget = false;
    bool aimAtTargetSpeedAjust = false;
    bool offsetAimAtTarget = false;
    CommonLib::FixVec3 aimingOffset{};
    CommonLib::FixVec3 aimingOffsetRandom{};
    bool targetContextSource = false;
    bool targetIsClosestLessTargetted = false;
    bool ignoreTargetOfSameBodyTeamId = false;
    bool targetOnlyCharacterInFront = false;
    TargetTypeEnum snap{};
    TargetTypeEnum rotateDirection{};
    bool canSpawnOutsideOfWalkable = true;
    bool takeBodyDirection = true;
    bool takeAimDirection = false;
    CommonLib::String animationName = CommonLib::String("");
    int32_t projectileLimit = -1;
    CommonLib::Ptr<FunctionData> initAction{};
    CommonLib::Ptr<ProjectileBehaviorHighjack> projectileBehaviorHighjack{};
};

class FunctionData::chr_modify_speed : public FunctionData {
public:
    CommonLib::FixModifier_s speedX{};
    CommonLib::FixModifier_s speedY{};
    CommonLib::FixModifier_s speedZ{};
    CommonLib::Fix speedZTowardTarget{};
    bool speedZTowardTargetIndependentFromX = false;
    bool randomReverseZ = false;
};

class FunctionData::chr_move_to_destination : public FunctionData {
public:
    using DestinationPositionEnum = enums::FunctionData::chr_move_to_destination::DestinationPositionEnum;

    int32_t time = 60;
    DestinationPositionEnum destinationType{};
    CommonLib::FixVec3 offset{};
    CommonLib::FixVec3 minSpeed = CommonLib::FixVec3(CommonLib::Fix::from_raw(-65536), CommonLib::Fix::from_raw(-65536), CommonLib::Fix::from_raw(-65536));
    CommonLib::FixVec3 maxSpeed = CommonLib::FixVec3(CommonLib::Fix::from_raw(-65536), CommonLib::Fix::from_raw(-65536), CommonLib::Fix::from_raw(-65536));
    CommonLib::FixOrStat_s speedMultiplier{};
    bool destinationCantBeBehind = true;
};

class FunctionData::chr_modify_speed_to_stick_direction : public FunctionData {
public:
    CommonLib::FixModifier_s speed{};
    bool clampDirection = false;
    CommonLib::FixVec2 clampDirectionMin{};
    CommonLib::FixVec2 clampDirectionMax{};
    bool useCharacterDirection = false;
};

class FunctionData::chr_move_homing : public FunctionData {
public:
    CommonLib::Fix speed{};
    CommonLib::Fix angleHoming = CommonLib::Fix::from_raw(655360);
};

class FunctionData::chr_throw_grabbed_character : public FunctionData {
public:
    int32_t hitId = 0;
    bool throwIfAlly = false;
    bool throwHitUngrab = true;
    CommonLib::FixVec2 jumpSpeed0{};
    CommonLib::FixVec2 jumpSpeed1{};
};

class FunctionData::chr_revive_closest_ally : public FunctionData {
public:
};

class FunctionData::chr_turn : public FunctionData {
public:
    using TurnTypeEnum = enums::FunctionData::chr_turn::TurnTypeEnum;

    TurnTypeEnum turnType{};
    int32_t absoluteDirection = 0;
    LevelObjectRef_s<LevelObject> objectsRef{};
    bool playTurnAnim = false;
};

class FunctionData::chr_turn_grabbed_character : public FunctionData {
public:
    int32_t id = 0;
};

class FunctionData::chr_check_direction : public FunctionData {
public:
    int32_t direction = 0;
};

class FunctionData::body_check_height : public FunctionData {
public:
    CommonLib::Fix height{};
    CommonLib::ComparisonEnum comparison{};
};

class FunctionData::chr_check_grabbed_character : public FunctionData {
public:
    CommonLib::AssetRef_s<CharacterData> characterRef{};
};

class FunctionData::chr_throw_weapon : public FunctionData {
public:
    using DropType = enums::FunctionData::chr_throw_weapon::DropType;

    CommonLib::FixVec2 dropSpeed{};
    CommonLib::Fix gravityMultiplier = CommonLib::Fix::from_raw(65536);
    DropType dropType{};
    bool track = false;
    CommonLib::Fix trackX{};
    CommonLib::Fix additionalSpeedZ{};
    CommonLib::Fix randomSpeedZ{};
    CommonLib::Fix minimumSpeedZWhenTrack = CommonLib::Fix::from_raw(-65470464);
    bool onlyIfNotForcedPickup = false;
};

class FunctionData::chr_freeze_everything_else : public FunctionData {
public:
    bool freeze = true;
    CommonLib::Fix zoomCoef = CommonLib::Fix::from_raw(65536);
    CommonLib::FixVec2 cameraOffset = CommonLib::FixVec2(CommonLib::Fix::from_raw(0), CommonLib::Fix::from_raw(196608));
    CommonLib::Fix cameraSpeed = CommonLib::Fix::from_raw(6488064);
};

class FunctionData::deactivate_freeze_effect : public FunctionData {
public:
};

class FunctionData::chr_set_invincible_timer : public FunctionData {
public:
    using TypeEnum = enums::FunctionData::chr_set_invincible_timer::TypeEnum;

    CommonLib::FixOrStat_s newTimer{};
    TypeEnum type{};
    CommonLib::Array<AttackTypeEnum> invincibilityBreakFrom{};
};

class FunctionData::chr_dash_iframe : public FunctionData {
public:
    class Buff;

    int32_t dashIFrame = 24;
    int32_t reduceWindowOnSpam = 8;
    int32_t spamWindow = 30;
    CommonLib::AssetRef_s<FeedbackData> fxNoSpam{};
    CommonLib::AssetRef_s<FeedbackData> fxOnSpam{};
};

class FunctionData::displacement_toward_target : public FunctionData {
public:
    CommonLib::Fix maxSpeedZ = CommonLib::Fix::from_raw(2621);
    bool interruptMoveIfAnyCollision = true;
    bool firstLinkAfterInterruptMove = false;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::chr_spawn_projectile> : RecordDefaults {
    using T = TheGame::FunctionData::chr_spawn_projectile;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_spawn_projectile";
    static constexpr int32_t copy_index = 563;
    static constexpr const char* tag_display_name = "spawn projectile";
    static constexpr auto members = std::make_tuple(
        field(1, "dataRef", &T::dataRef),
        field(13, "damagesAllCharacters", &T::damagesAllCharacters),
        field(32, "snapYToGround", &T::snapYToGround),
        field(2, "offset", &T::offset),
        field(21, "offsetRandom", &T::offsetRandom),
        field(43, "addClashOffset", &T::addClashOffset).with({.display_name = "Add Clash World Position to Offset"}),
        field(39, "anchorOffset", &T::anchorOffset).with({.tooltip = CommonLib::TooltipAttribute("From Spawn position, where is the anchor?", false)}),
        field(3, "speed", &T::speed),
        field(19, "speedMax", &T::speedMax).with({.tooltip = CommonLib::TooltipAttribute("if -1, speed is not random", false)}),
        field(36, "spawnPosition", &T::spawnPosition).with({.tooltip = CommonLib::TooltipAttribute("Context: is self\n Target: only work for enemy with a AI\n World: use Offset as worldPos\n ContextSource: You don't need it if you don't know what it is :)\nRandomEnemy: need a body to determine who is the enemy\n Will default to WorldPos if condition above are not met", false)}),
        field(10, "alignWithCharacterDepth", &T::alignWithCharacterDepth),
        field(20, "statQuantityMultiply", &T::statQuantityMultiply),
        field(45, "statQuantityMultiplyAddsOne", &T::statQuantityMultiplyAddsOne).with({.tooltip = CommonLib::TooltipAttribute("If false, does quantity * (statQuantity +1). \nIf true, drops the +1.", false)}),
        field(8, "quantity", &T::quantity),
        field(9, "period", &T::period).with({.tooltip = CommonLib::TooltipAttribute("delay in between spawns", false)}),
        field(15, "randomDelay", &T::randomDelay),
        field(17, "emitterAngle", &T::emitterAngle).with({.display_name = "Spawn projectile in a cone"}),
        field(24, "speedAngleMultiplier", &T::speedAngleMultiplier).with({.tooltip = CommonLib::TooltipAttribute("Pour que le cone soit plus ou moins oblique en X ou Z", false)}),
        field(18, "randomAngle", &T::randomAngle).with({.display_name = "spawn projectiles with a random angle"}),
        field(34, "spreadAngleMax", &T::spreadAngleMax).with({.tooltip = CommonLib::TooltipAttribute("Similar to angle/cone. \nSpreads direction if more than 1 projectile. \nUsesCurrentSpeed, simply reajusts.", false)}),
        field(37, "lineSpawnMin", &T::lineSpawnMin).with({.tooltip = CommonLib::TooltipAttribute("spawn the projectile along a line\n Make sure quantity is > 0 and spawn is context", false)}),
        field(38, "lineSpawnMax", &T::lineSpawnMax).with({.tooltip = CommonLib::TooltipAttribute("spawn the projectile along a line\n Make sure quantity is > 0 and spawn is context", false)}),
        field(31, "angle", &T::angle).with({.display_name = "Projectile Visual Rotation Angle"}),
        field(26, "aimAtTarget", &T::aimAtTarget).with({.tooltip = CommonLib::TooltipAttribute("if true, go to target direction and speed value become a speedMultiplier", false)}),
        field(28, "aimAtTargetSpeedAjust", &T::aimAtTargetSpeedAjust).with({.display_name = "jumpToTarget", .tooltip = CommonLib::TooltipAttribute("Move to the target position, must have a speed Y value\n the projectile data must have gravity applied and aimAtTarget must be true", false)}),
        field(27, "offsetAimAtTarget", &T::offsetAimAtTarget).with({.display_name = "offsetTowardTarget", .tooltip = CommonLib::TooltipAttribute("Offset the projectile in the direction of the target, offset must be positive", false)}),
        field(4, "aimingOffset", &T::aimingOffset),
        field(5, "aimingOffsetRandom", &T::aimingOffsetRandom),
        field(40, "targetContextSource", &T::targetContextSource),
        field(33, "targetIsClosestLessTargetted", &T::targetIsClosestLessTargetted).with({.tooltip = CommonLib::TooltipAttribute("Works without aiController, used to spread multiple projectiles", false)}),
        field(35, "ignoreTargetOfSameBodyTeamId", &T::ignoreTargetOfSameBodyTeamId).with({.tooltip = CommonLib::TooltipAttribute("Aplies to .targetIsClosestLessTargetted.", false)}),
        field(42, "targetOnlyCharacterInFront", &T::targetOnlyCharacterInFront),
        field(29, "snap", &T::snap).with({.tooltip = CommonLib::TooltipAttribute("Make the projectile snap to a target, use offset to snap with a offset, if the projectile receive speed, the snap is cancelled", false)}),
        field(30, "rotateDirection", &T::rotateDirection).with({.tooltip = CommonLib::TooltipAttribute("Make the projectile rotate toward the target, if the projectile receive speed, the rotate is locked", false)}),
        field(11, "canSpawnOutsideOfWalkable", &T::canSpawnOutsideOfWalkable),
        field(14, "takeBodyDirection", &T::takeBodyDirection),
        field(44, "takeAimDirection", &T::takeAimDirection).with({.tooltip = CommonLib::TooltipAttribute("trumps turnBodyDirection. \nChanges Direction towards target from source.", false)}),
        field(16, "animationName", &T::animationName).with({.tooltip = CommonLib::TooltipAttribute("Force the projectile to play this anim, by default play a random anim", false)}),
        field(23, "projectileLimit", &T::projectileLimit),
        field(22, "initAction", &T::initAction),
        field(41, "projectileBehaviorHighjack", &T::projectileBehaviorHighjack).with({.tooltip = CommonLib::TooltipAttribute("Only apply if timer is > 0. speed x is multiplied by direction.", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_modify_speed> : RecordDefaults {
    using T = TheGame::FunctionData::chr_modify_speed;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_modify_speed";
    static constexpr int32_t copy_index = 581;
    static constexpr const char* tag_display_name = "chr modify speed";
    static constexpr auto members = std::make_tuple(
        field(1, "speedX", &T::speedX).with({.tooltip = CommonLib::TooltipAttribute("Units/frame", false)}),
        field(2, "speedY", &T::speedY).with({.tooltip = CommonLib::TooltipAttribute("Units/frame", false)}),
        field(3, "speedZ", &T::speedZ).with({.tooltip = CommonLib::TooltipAttribute("Units/frame", false)}),
        field(4, "speedZTowardTarget", &T::speedZTowardTarget).with({.tooltip = CommonLib::TooltipAttribute("If speedZTowardTargetIndependentFromX = false,\nthis is the max z speed,\nelse, it is the z speed.", false)}),
        field(6, "speedZTowardTargetIndependentFromX", &T::speedZTowardTargetIndependentFromX),
        field(5, "randomReverseZ", &T::randomReverseZ));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_move_to_destination> : RecordDefaults {
    using T = TheGame::FunctionData::chr_move_to_destination;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_move_to_destination";
    static constexpr int32_t copy_index = 582;
    static constexpr const char* tag_display_name = "chr move to";
    static constexpr auto members = std::make_tuple(
        field(1, "time", &T::time),
        field(2, "destinationType", &T::destinationType),
        field(3, "offset", &T::offset),
        field(6, "minSpeed", &T::minSpeed),
        field(4, "maxSpeed", &T::maxSpeed),
        field(7, "speedMultiplier", &T::speedMultiplier),
        field(5, "destinationCantBeBehind", &T::destinationCantBeBehind));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_modify_speed_to_stick_direction> : RecordDefaults {
    using T = TheGame::FunctionData::chr_modify_speed_to_stick_direction;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_modify_speed_to_stick_direction";
    static constexpr int32_t copy_index = 583;
    static constexpr const char* tag_display_name = "chr modify speed to stick direction";
    static constexpr auto members = std::make_tuple(
        field(1, "speed", &T::speed).with({.tooltip = CommonLib::TooltipAttribute("Units/frame", false)}),
        field(3, "clampDirection", &T::clampDirection),
        field(4, "clampDirectionMin", &T::clampDirectionMin),
        field(5, "clampDirectionMax", &T::clampDirectionMax),
        field(2, "useCharacterDirection", &T::useCharacterDirection));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_move_homing> : RecordDefaults {
    using T = TheGame::FunctionData::chr_move_homing;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_move_homing";
    static constexpr int32_t copy_index = 584;
    static constexpr const char* tag_display_name = "chr move homing";
    static constexpr auto members = std::make_tuple(
        field(1, "speed", &T::speed),
        field(2, "angleHoming", &T::angleHoming).with({.tooltip = CommonLib::TooltipAttribute("In degree between 0 and 180, used to determine how much the character is turning", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_throw_grabbed_character> : RecordDefaults {
    using T = TheGame::FunctionData::chr_throw_grabbed_character;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_throw_grabbed_character";
    static constexpr int32_t copy_index = 585;
    static constexpr const char* tag_display_name = "chr hit or throw grabbed character";
    static constexpr auto members = std::make_tuple(
        field(1, "hitId", &T::hitId).with({.tooltip = CommonLib::TooltipAttribute("If < 0, throw the character with jumpSpeed.", false)}),
        field(4, "throwIfAlly", &T::throwIfAlly).with({.tooltip = CommonLib::TooltipAttribute("If false, throw if hitId < 0.", false)}),
        field(5, "throwHitUngrab", &T::throwHitUngrab).with({.tooltip = CommonLib::TooltipAttribute("Prevent the hit from ungrabbing the character", false)}),
        field(2, "jumpSpeed0", &T::jumpSpeed0).with({.display_name = "jumpSpeed (grab 0)"}),
        field(3, "jumpSpeed1", &T::jumpSpeed1).with({.display_name = "jumpSpeed (grab 1)"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_revive_closest_ally> : RecordDefaults {
    using T = TheGame::FunctionData::chr_revive_closest_ally;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_revive_closest_ally";
    static constexpr int32_t copy_index = 586;
    static constexpr const char* tag_display_name = "chr revive closest ally";
    static constexpr auto members = std::make_tuple();
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_turn> : RecordDefaults {
    using T = TheGame::FunctionData::chr_turn;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_turn";
    static constexpr int32_t copy_index = 587;
    static constexpr const char* tag_display_name = "chr turn";
    static constexpr auto members = std::make_tuple(
        field(1, "turnType", &T::turnType),
        field(3, "absoluteDirection", &T::absoluteDirection).with({.tooltip = CommonLib::TooltipAttribute("0 = reverse, 1 = force turn right, -1 = force turn left, if the turnType is toward something, 0 do nothing and -1 make the character look away", false)}),
        field(5, "objectsRef", &T::objectsRef),
        field(4, "playTurnAnim", &T::playTurnAnim));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_turn_grabbed_character> : RecordDefaults {
    using T = TheGame::FunctionData::chr_turn_grabbed_character;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_turn_grabbed_character";
    static constexpr int32_t copy_index = 588;
    static constexpr const char* tag_display_name = "chr turn grabbed character";
    static constexpr auto members = std::make_tuple(
        field(1, "id", &T::id));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_direction> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_direction;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_direction";
    static constexpr int32_t copy_index = 589;
    static constexpr const char* tag_display_name = "chr check direction";
    static constexpr auto members = std::make_tuple(
        field(1, "direction", &T::direction));
};

template <>
struct RecordTraits<TheGame::FunctionData::body_check_height> : RecordDefaults {
    using T = TheGame::FunctionData::body_check_height;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+body_check_height";
    static constexpr int32_t copy_index = 590;
    static constexpr const char* tag_display_name = "body check height";
    static constexpr auto members = std::make_tuple(
        field(1, "height", &T::height),
        field(2, "comparison", &T::comparison).with({.tooltip = CommonLib::TooltipAttribute("Position Y compared to Height", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_check_grabbed_character> : RecordDefaults {
    using T = TheGame::FunctionData::chr_check_grabbed_character;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_check_grabbed_character";
    static constexpr int32_t copy_index = 591;
    static constexpr const char* tag_display_name = "chr check grabbed character";
    static constexpr auto members = std::make_tuple(
        field(1, "characterRef", &T::characterRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_throw_weapon> : RecordDefaults {
    using T = TheGame::FunctionData::chr_throw_weapon;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_throw_weapon";
    static constexpr int32_t copy_index = 592;
    static constexpr const char* tag_display_name = "chr throw weapon";
    static constexpr auto members = std::make_tuple(
        field(1, "dropSpeed", &T::dropSpeed).with({.tooltip = CommonLib::TooltipAttribute("If equals to 0 0, wepon will be thrown normaly,\nelse, weapon is thrown in ", false)}),
        field(2, "gravityMultiplier", &T::gravityMultiplier),
        field(3, "dropType", &T::dropType),
        field(4, "track", &T::track).with({.display_name = "track depth"}),
        field(5, "trackX", &T::trackX).with({.display_name = "track x speed ajust"}),
        field(7, "additionalSpeedZ", &T::additionalSpeedZ),
        field(6, "randomSpeedZ", &T::randomSpeedZ),
        field(8, "minimumSpeedZWhenTrack", &T::minimumSpeedZWhenTrack),
        field(9, "onlyIfNotForcedPickup", &T::onlyIfNotForcedPickup));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_freeze_everything_else> : RecordDefaults {
    using T = TheGame::FunctionData::chr_freeze_everything_else;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_freeze_everything_else";
    static constexpr int32_t copy_index = 593;
    static constexpr const char* tag_display_name = "chr star move freeze";
    static constexpr auto members = std::make_tuple(
        field(1, "freeze", &T::freeze),
        field(2, "zoomCoef", &T::zoomCoef),
        field(3, "cameraOffset", &T::cameraOffset),
        field(4, "cameraSpeed", &T::cameraSpeed));
};

template <>
struct RecordTraits<TheGame::FunctionData::deactivate_freeze_effect> : RecordDefaults {
    using T = TheGame::FunctionData::deactivate_freeze_effect;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+deactivate_freeze_effect";
    static constexpr int32_t copy_index = 594;
    static constexpr const char* tag_display_name = "chr deactivate freeze visual effect";
    static constexpr auto members = std::make_tuple();
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_set_invincible_timer> : RecordDefaults {
    using T = TheGame::FunctionData::chr_set_invincible_timer;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_set_invincible_timer";
    static constexpr int32_t copy_index = 595;
    static constexpr const char* tag_display_name = "chr set invincible timer";
    static constexpr auto members = std::make_tuple(
        field(1, "newTimer", &T::newTimer).with({.display_name = "timer"}),
        field(2, "type", &T::type),
        field(3, "invincibilityBreakFrom", &T::invincibilityBreakFrom));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_dash_iframe> : RecordDefaults {
    using T = TheGame::FunctionData::chr_dash_iframe;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_dash_iframe";
    static constexpr int32_t copy_index = 596;
    static constexpr const char* tag_display_name = "chr dash iframe";
    static constexpr auto members = std::make_tuple(
        field(1, "dashIFrame", &T::dashIFrame).with({.display_name = "timer"}),
        field(2, "reduceWindowOnSpam", &T::reduceWindowOnSpam),
        field(3, "spamWindow", &T::spamWindow),
        field(4, "fxNoSpam", &T::fxNoSpam),
        field(5, "fxOnSpam", &T::fxOnSpam));
};

template <>
struct RecordTraits<TheGame::FunctionData::displacement_toward_target> : RecordDefaults {
    using T = TheGame::FunctionData::displacement_toward_target;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+displacement_toward_target";
    static constexpr int32_t copy_index = 597;
    static constexpr const char* tag_display_name = "chr displacement z toward target";
    static constexpr auto members = std::make_tuple(
        field(1, "maxSpeedZ", &T::maxSpeedZ),
        field(2, "interruptMoveIfAnyCollision", &T::interruptMoveIfAnyCollision),
        field(3, "firstLinkAfterInterruptMove", &T::firstLinkAfterInterruptMove));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_spawn_projectile)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_modify_speed)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_move_to_destination)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_modify_speed_to_stick_direction)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_move_homing)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_throw_grabbed_character)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_revive_closest_ally)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_turn)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_turn_grabbed_character)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_direction)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::body_check_height)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_check_grabbed_character)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_throw_weapon)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_freeze_everything_else)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::deactivate_freeze_effect)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_set_invincible_timer)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_dash_iframe)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::displacement_toward_target)

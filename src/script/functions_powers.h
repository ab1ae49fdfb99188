#pragma once
// Script functions: Elemental and special powers.
// Generated member tables follow each class's record: field numbers, defaults, labels and hints.
#include <cstdint>
#include <tuple>

#include "body/character_data.h"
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
#include "script/function_data.h"
#include "script/function_enums.h"
#include "sim/stat_buff.h"

namespace StoneFinchGames::TheGame {

class CharacterData;
class FeedbackData;
class ProjectileData;

class FunctionData::chr_lightning : public FunctionData {
public:
    class Buff;

    int32_t lightningIntervalMax = 10;
    CommonLib::Ptr<CharacterData::Hit> hit{};
    CommonLib::String startSoundCueData{};
    bool lightningTargetAlly = true;
    CommonLib::Fix range = CommonLib::Fix::from_raw(262144);
    CommonLib::FixOrStat_s lightningCount{};
    CommonLib::FixOrStat_s lightningDamageBoost{};
    CommonLib::AssetRef_s<FeedbackData> feedback{};
};

class FunctionData::chr_crystal_armor : public FunctionData {
public:
    class Buff;

    bool armorDurationOneMove = false;
    CommonLib::Ptr<TemporaryStatBuff> buffStat{};
    CommonLib::FixOrStat_s armorHitCount{};
    CommonLib::FixOrStat_s armorDuration{};
};

class FunctionData::chr_crystal : public FunctionData {
public:
    class Buff;

    bool useContextSourceStat = false;
    CommonLib::Ptr<FunctionData> shatterEffect{};
    CommonLib::AssetRef_s<CharacterData> crystalRef{};
    CommonLib::FixOrStat_s crystalDuration{};
};

class FunctionData::chr_fire_burn : public FunctionData {
public:
    class BurnBuff;

    bool copySelfFireBurn = false;
    CommonLib::Ptr<FunctionData> onDeath{};
    CommonLib::FixOrStat_s burnDamage{};
    CommonLib::FixOrStat_s burnDuration{};
    CommonLib::FixOrStat_s damagePerEnemyBurn{};
    CommonLib::DataEnum_s firePropagationStatName{};
    CommonLib::AssetRef_s<FeedbackData> fx{};
};

class FunctionData::chr_projectile_anchor : public FunctionData {
public:
    class AnchorProjectileBuff;

    bool removeOnControlLost = true;
    bool removeAll = false;
    CommonLib::AssetRef_s<ProjectileData> anchoredProjectile{};
    CommonLib::FixVec3 offset{};
    CommonLib::FixVec3 anchorOffset{};
};

class FunctionData::chr_fire_aura : public FunctionData {
public:
    class Buff;

    bool stationaryFromProjectile = false;
    CommonLib::Ptr<FunctionData> auraOnDestroy{};
    CommonLib::AssetRef_s<ProjectileData> auraProjectile{};
    CommonLib::FixOrStat_s auraDuration{};
    CommonLib::FixOrStat_s auraNumberOfHit{};
};

class FunctionData::chr_stat_distance_function : public FunctionData {
public:
    class TrailBuff;

    bool activateImmediatly = true;
    bool onlyOneBuffAtATime = false;
    CommonLib::Ptr<FunctionData> functionData{};
    CommonLib::DataEnum_s startingStat{};
    CommonLib::Fix distanceForActivation{};
    CommonLib::FixOrStat_s additionalDistance{};
    CommonLib::Fix additionalDistanceMultiplier = CommonLib::Fix::from_raw(65536);
};

class FunctionData::chr_wavedash : public FunctionData {
public:
    class WaveBuff;

    CommonLib::AssetRef_s<ProjectileData> waveProjectile{};
    CommonLib::String projectileAnimationName{};
    int32_t framesLeftBeforeDestruction = 0;
};

class FunctionData::chr_splashbubble : public FunctionData {
public:
    class SplashBubbleBuff;

    CommonLib::Ptr<FunctionData> functionOnBubbleBurst{};
    CommonLib::FixOrStat_s bubbleBurstDamage{};
    CommonLib::FixOrStat_s bubbleKnockbackPower{};
    CommonLib::FixOrStat_s maxBubbleCount{};
};

class FunctionData::chr_life_decay : public FunctionData {
public:
    class DecayBuff;

    CommonLib::Fix lifeLostPerUpdate{};
    CommonLib::FixOrStat_s decayDivisor{};
    CommonLib::FixOrStat_s noDecayDuration{};
};

class FunctionData::chr_airForce : public FunctionData {
public:
    class AirForceBuff;

    bool replaces = false;
    CommonLib::String projectileAnimName = CommonLib::String("Tornado");
    CommonLib::Ptr<FunctionData> functionOnTornadoSpawn{};
    CommonLib::FixOrStat_s airForceApplied{};
    CommonLib::FixOrStat_s holdTime{};
    CommonLib::FixOrStat_s triggerTime{};
    CommonLib::FixOrStat_s floatingWindStat{};
    CommonLib::FixOrStat_s floatingWindDuration{};
};

class FunctionData::chr_sonic_boom : public FunctionData {
public:
    using ChargeReleaseEnum = enums::FunctionData::chr_sonic_boom::ChargeReleaseEnum;
    class SonicBoomChargeBuff;

    ChargeReleaseEnum chargeOrRelease{};
    CommonLib::Ptr<FunctionData> functionOnSpawn{};
    CommonLib::FixOrStat_s sonicBoomsGain{};
    CommonLib::FixOrStat_s sonicBoomsLost{};
    CommonLib::Fix sonicBoomSpeed = CommonLib::Fix::from_raw(65536);
    CommonLib::FixOrStat_s releaseTime{};
    CommonLib::AssetRef_s<ProjectileData> stockingProjectile{};
    CommonLib::FixOrStat_s chanceOfFreeSonicBoom{};
    CommonLib::FixOrStat_s chanceOfFreeSonicBoomMultiplier{};
    CommonLib::FixOrStat_s chanceOfFreeSonicBoomDenominator{};
};

class FunctionData::chr_apply_unstable : public FunctionData {
public:
    CommonLib::FixOrStat_s damageMultiplier{};
    CommonLib::FixOrStat_s pressureMultiplier{};
    CommonLib::FixOrStat_s unstableDuration{};
    class UnstableBuff;
};

class FunctionData::chr_tether : public FunctionData {
public:
    class Buff;

    int32_t loop = 1;
    CommonLib::Ptr<CharacterData::Hit> hit{};
    int32_t interval = 0;
    bool targetIsAlly = false;
    bool targetIsContext = false;
    bool targetMustBeInControl = true;
    CommonLib::AssetRef_s<CharacterData> target{};
    CommonLib::FixVec3 offset{};
    CommonLib::AssetRef_s<FeedbackData> feedback{};
};

class FunctionData::chr_function_after_not_attacking : public FunctionData {
public:
    class Buff;

    CommonLib::Ptr<FunctionData> function{};
    int32_t timeNotAttacking = 0;
};

class FunctionData::tevor_staff_charge : public FunctionData {
public:
    CommonLib::FixOrStat_s damageBonus{};
    class StaffChargeBuff;

    CommonLib::AssetRef_s<FeedbackData> feedbackRef{};
};

class FunctionData::dwarf_lock_on : public FunctionData {
public:
    CommonLib::FixOrStat_s lockOnCount{};
    CommonLib::FixOrStat_s lockOnInterval{};
    class Buff;

    CommonLib::AssetRef_s<FeedbackData> lockOnFeedbackRef{};
    CommonLib::AssetRef_s<ProjectileData> projectileRef{};
    CommonLib::FixVec3 projOffset{};
};

class FunctionData::chr_disable_rituals : public FunctionData {
public:
    int32_t disableTime = 60;
};

class FunctionData::chr_replace_by_new_character : public FunctionData {
public:
    CommonLib::AssetRef_s<CharacterData> newDataRef{};
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::FunctionData::chr_lightning> : RecordDefaults {
    using T = TheGame::FunctionData::chr_lightning;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_lightning";
    static constexpr int32_t copy_index = 679;
    static constexpr const char* tag_display_name = "chr lightning";
    static constexpr auto members = std::make_tuple(
        field(7, "lightningIntervalMax", &T::lightningIntervalMax),
        field(4, "hit", &T::hit),
        field(8, "startSoundCueData", &T::startSoundCueData).with({.display_name = "sound event on start", .wwise_event = true}),
        field(5, "lightningTargetAlly", &T::lightningTargetAlly),
        field(1, "range", &T::range),
        field(2, "lightningCount", &T::lightningCount),
        field(6, "lightningDamageBoost", &T::lightningDamageBoost).with({.tooltip = CommonLib::TooltipAttribute("Add a ratio of the static move damage to the lightning damage", false)}),
        field(3, "feedback", &T::feedback));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_crystal_armor> : RecordDefaults {
    using T = TheGame::FunctionData::chr_crystal_armor;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_crystal_armor";
    static constexpr int32_t copy_index = 680;
    static constexpr const char* tag_display_name = "chr crystal armor";
    static constexpr auto members = std::make_tuple(
        field(4, "armorDurationOneMove", &T::armorDurationOneMove).with({.tooltip = CommonLib::TooltipAttribute("Enlève l'armor si le move current est terminé", false)}),
        field(3, "buffStat", &T::buffStat),
        field(1, "armorHitCount", &T::armorHitCount),
        field(2, "armorDuration", &T::armorDuration).with({.tooltip = CommonLib::TooltipAttribute("-1 = pas de temps", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_crystal> : RecordDefaults {
    using T = TheGame::FunctionData::chr_crystal;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_crystal";
    static constexpr int32_t copy_index = 681;
    static constexpr const char* tag_display_name = "chr crystal";
    static constexpr auto members = std::make_tuple(
        field(4, "useContextSourceStat", &T::useContextSourceStat),
        field(3, "shatterEffect", &T::shatterEffect),
        field(1, "crystalRef", &T::crystalRef),
        field(2, "crystalDuration", &T::crystalDuration));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_fire_burn> : RecordDefaults {
    using T = TheGame::FunctionData::chr_fire_burn;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_fire_burn";
    static constexpr int32_t copy_index = 682;
    static constexpr const char* tag_display_name = "chr fire burn";
    static constexpr auto members = std::make_tuple(
        field(6, "copySelfFireBurn", &T::copySelfFireBurn),
        field(4, "onDeath", &T::onDeath),
        field(1, "burnDamage", &T::burnDamage),
        field(2, "burnDuration", &T::burnDuration),
        field(3, "damagePerEnemyBurn", &T::damagePerEnemyBurn),
        field(7, "firePropagationStatName", &T::firePropagationStatName),
        field(5, "fx", &T::fx));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_projectile_anchor> : RecordDefaults {
    using T = TheGame::FunctionData::chr_projectile_anchor;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_projectile_anchor";
    static constexpr int32_t copy_index = 683;
    static constexpr const char* tag_display_name = "chr projectile anchor";
    static constexpr auto members = std::make_tuple(
        field(3, "removeOnControlLost", &T::removeOnControlLost),
        field(4, "removeAll", &T::removeAll),
        field(1, "anchoredProjectile", &T::anchoredProjectile),
        field(2, "offset", &T::offset),
        field(5, "anchorOffset", &T::anchorOffset).with({.tooltip = CommonLib::TooltipAttribute("From Spawn position, where is the anchor?", false)}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_fire_aura> : RecordDefaults {
    using T = TheGame::FunctionData::chr_fire_aura;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_fire_aura";
    static constexpr int32_t copy_index = 684;
    static constexpr const char* tag_display_name = "chr fire aura";
    static constexpr auto members = std::make_tuple(
        field(5, "stationaryFromProjectile", &T::stationaryFromProjectile).with({.tooltip = CommonLib::TooltipAttribute("Don't anchor on character, leave to float where it is. Will assign buff to creator", false)}),
        field(4, "auraOnDestroy", &T::auraOnDestroy),
        field(1, "auraProjectile", &T::auraProjectile),
        field(2, "auraDuration", &T::auraDuration),
        field(3, "auraNumberOfHit", &T::auraNumberOfHit).with({.display_name = "Obsolete auraNumberOfHits"}));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_stat_distance_function> : RecordDefaults {
    using T = TheGame::FunctionData::chr_stat_distance_function;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_stat_distance_function";
    static constexpr int32_t copy_index = 685;
    static constexpr const char* tag_display_name = "chr stat distance function";
    static constexpr auto members = std::make_tuple(
        field(5, "activateImmediatly", &T::activateImmediatly),
        field(6, "onlyOneBuffAtATime", &T::onlyOneBuffAtATime),
        field(4, "functionData", &T::functionData),
        field(1, "startingStat", &T::startingStat).with({.tooltip = CommonLib::TooltipAttribute("Deactivated when stat turns <= 0", false)}),
        field(2, "distanceForActivation", &T::distanceForActivation),
        field(3, "additionalDistance", &T::additionalDistance).with({.tooltip = CommonLib::TooltipAttribute("Addition, not multiplication", false)}),
        field(7, "additionalDistanceMultiplier", &T::additionalDistanceMultiplier));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_wavedash> : RecordDefaults {
    using T = TheGame::FunctionData::chr_wavedash;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_wavedash";
    static constexpr int32_t copy_index = 686;
    static constexpr const char* tag_display_name = "chr serpent wave dash";
    static constexpr auto members = std::make_tuple(
        field(3, "framesLeftBeforeDestruction", &T::framesLeftBeforeDestruction).with({.tooltip = CommonLib::TooltipAttribute("Destroys projectile when this amount of frame is left in dash anim", false)}),
        field(2, "projectileAnimationName", &T::projectileAnimationName),
        field(1, "waveProjectile", &T::waveProjectile));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_splashbubble> : RecordDefaults {
    using T = TheGame::FunctionData::chr_splashbubble;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_splashbubble";
    static constexpr int32_t copy_index = 687;
    static constexpr const char* tag_display_name = "chr SplashBubble";
    static constexpr auto members = std::make_tuple(
        field(4, "functionOnBubbleBurst", &T::functionOnBubbleBurst).with({.tooltip = CommonLib::TooltipAttribute("body is projectile, source is Character it's on", false)}),
        field(1, "bubbleBurstDamage", &T::bubbleBurstDamage),
        field(2, "bubbleKnockbackPower", &T::bubbleKnockbackPower),
        field(3, "maxBubbleCount", &T::maxBubbleCount));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_life_decay> : RecordDefaults {
    using T = TheGame::FunctionData::chr_life_decay;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_life_decay";
    static constexpr int32_t copy_index = 688;
    static constexpr const char* tag_display_name = "chr life decay";
    static constexpr auto members = std::make_tuple(
        field(1, "lifeLostPerUpdate", &T::lifeLostPerUpdate),
        field(2, "decayDivisor", &T::decayDivisor).with({.tooltip = CommonLib::TooltipAttribute("Divide the base stat by this value. Don't divide by ZERO!", false)}),
        field(3, "noDecayDuration", &T::noDecayDuration));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_airForce> : RecordDefaults {
    using T = TheGame::FunctionData::chr_airForce;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_airForce";
    static constexpr int32_t copy_index = 689;
    static constexpr const char* tag_display_name = "chr Air Force";
    static constexpr auto members = std::make_tuple(
        field(7, "replaces", &T::replaces).with({.tooltip = CommonLib::TooltipAttribute("True = doesn't ADD stacks, but SETS stack", false)}),
        field(3, "projectileAnimName", &T::projectileAnimName).with({.tooltip = CommonLib::TooltipAttribute("Tornado", false)}),
        field(6, "functionOnTornadoSpawn", &T::functionOnTornadoSpawn),
        field(1, "airForceApplied", &T::airForceApplied),
        field(8, "holdTime", &T::holdTime).with({.display_name = "timer before depletion"}),
        field(2, "triggerTime", &T::triggerTime).with({.display_name = "depletion interval"}),
        field(4, "floatingWindStat", &T::floatingWindStat).with({.tooltip = CommonLib::TooltipAttribute("Value must be > 0 to trigger floating winds", false)}),
        field(5, "floatingWindDuration", &T::floatingWindDuration));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_sonic_boom> : RecordDefaults {
    using T = TheGame::FunctionData::chr_sonic_boom;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_sonic_boom";
    static constexpr int32_t copy_index = 690;
    static constexpr const char* tag_display_name = "chr Sonic Boom";
    static constexpr auto members = std::make_tuple(
        field(1, "chargeOrRelease", &T::chargeOrRelease),
        field(10, "functionOnSpawn", &T::functionOnSpawn),
        field(2, "sonicBoomsGain", &T::sonicBoomsGain),
        field(3, "sonicBoomsLost", &T::sonicBoomsLost),
        field(4, "sonicBoomSpeed", &T::sonicBoomSpeed),
        field(5, "releaseTime", &T::releaseTime),
        field(6, "stockingProjectile", &T::stockingProjectile),
        field(7, "chanceOfFreeSonicBoom", &T::chanceOfFreeSonicBoom),
        field(8, "chanceOfFreeSonicBoomMultiplier", &T::chanceOfFreeSonicBoomMultiplier),
        field(9, "chanceOfFreeSonicBoomDenominator", &T::chanceOfFreeSonicBoomDenominator));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_apply_unstable> : RecordDefaults {
    using T = TheGame::FunctionData::chr_apply_unstable;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_apply_unstable";
    static constexpr int32_t copy_index = 691;
    static constexpr const char* tag_display_name = "chr apply unstable";
    static constexpr auto members = std::make_tuple(
        field(1, "damageMultiplier", &T::damageMultiplier),
        field(2, "pressureMultiplier", &T::pressureMultiplier),
        field(3, "unstableDuration", &T::unstableDuration));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_tether> : RecordDefaults {
    using T = TheGame::FunctionData::chr_tether;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_tether";
    static constexpr int32_t copy_index = 692;
    static constexpr const char* tag_display_name = "chr tether";
    static constexpr auto members = std::make_tuple(
        field(2, "loop", &T::loop),
        field(8, "hit", &T::hit),
        field(3, "interval", &T::interval),
        field(1, "targetIsAlly", &T::targetIsAlly),
        field(9, "targetIsContext", &T::targetIsContext),
        field(5, "targetMustBeInControl", &T::targetMustBeInControl),
        field(4, "target", &T::target),
        field(6, "offset", &T::offset),
        field(7, "feedback", &T::feedback));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_function_after_not_attacking> : RecordDefaults {
    using T = TheGame::FunctionData::chr_function_after_not_attacking;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_function_after_not_attacking";
    static constexpr int32_t copy_index = 693;
    static constexpr const char* tag_display_name = "chr function after not attacking";
    static constexpr auto members = std::make_tuple(
        field(2, "timeNotAttacking", &T::timeNotAttacking),
        field(1, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::FunctionData::tevor_staff_charge> : RecordDefaults {
    using T = TheGame::FunctionData::tevor_staff_charge;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+tevor_staff_charge";
    static constexpr int32_t copy_index = 694;
    static constexpr const char* tag_display_name = "tevor staff charge";
    static constexpr auto members = std::make_tuple(
        field(1, "damageBonus", &T::damageBonus),
        field(2, "feedbackRef", &T::feedbackRef));
};

template <>
struct RecordTraits<TheGame::FunctionData::dwarf_lock_on> : RecordDefaults {
    using T = TheGame::FunctionData::dwarf_lock_on;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+dwarf_lock_on";
    static constexpr int32_t copy_index = 695;
    static constexpr const char* tag_display_name = "dwarf lock on";
    static constexpr auto members = std::make_tuple(
        field(1, "lockOnCount", &T::lockOnCount),
        field(2, "lockOnInterval", &T::lockOnInterval),
        field(3, "lockOnFeedbackRef", &T::lockOnFeedbackRef),
        field(4, "projectileRef", &T::projectileRef),
        field(5, "projOffset", &T::projOffset));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_disable_rituals> : RecordDefaults {
    using T = TheGame::FunctionData::chr_disable_rituals;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_disable_rituals";
    static constexpr int32_t copy_index = 696;
    static constexpr const char* tag_display_name = "chr disable rituals";
    static constexpr auto members = std::make_tuple(
        field(1, "disableTime", &T::disableTime));
};

template <>
struct RecordTraits<TheGame::FunctionData::chr_replace_by_new_character> : RecordDefaults {
    using T = TheGame::FunctionData::chr_replace_by_new_character;
    using base = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_replace_by_new_character";
    static constexpr int32_t copy_index = 697;
    static constexpr const char* tag_display_name = "chr replace by new character";
    static constexpr auto members = std::make_tuple(
        field(1, "newDataRef", &T::newDataRef).with({.display_name = "new character data"}));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_lightning)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_crystal_armor)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_crystal)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_fire_burn)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_projectile_anchor)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_fire_aura)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_stat_distance_function)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_wavedash)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_splashbubble)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_life_decay)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_airForce)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_sonic_boom)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_apply_unstable)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_tether)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_function_after_not_attacking)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::tevor_staff_charge)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::dwarf_lock_on)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_disable_rituals)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_replace_by_new_character)

#pragma once
// The 24 kinds of code buff: running effects that script functions attach to a body (its codeBuffList),
// each keeping its own timers, counters, uids of the bodies it concerns and the script functions it runs
// later. On the wire and in names they are nested in the script function that attaches them
// ("FunctionData+chr_fire_burn+BurnBuff"); here they are declared under code_buffs::<script function> so
// that they need only the FunctionData root. Every member is part of the record.
#include <cstdint>

#include "body/character_data.h"
#include "copy/record_engines.h"
#include "core/array.h"
#include "core/asset_ref.h"
#include "core/core_records.h"
#include "core/data_enum.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "level/level_object_data.h"
#include "script/code_buff.h"
#include "shell/feedback_data.h"

namespace StoneFinchGames::TheGame {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::DataEnum_s;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::FixVec3;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

class FunctionData;
class TemporaryStatBuff;

namespace code_buffs {
class ResetIgnoresOnLand : public CodeBuff {
public:
    bool collisions = false;
    bool controller = false;
};
}  // namespace code_buffs

namespace code_buffs::chr_fire_burn {
class BurnBuff : public CodeBuff {
public:
    uint32_t sourceUid = 0;
    int32_t maxDuration = 0;
    int32_t duration = 0;
    Fix damage;
    Fix damagePerEnemyBurn;
    Ptr<FunctionData> onDeath;
    AssetRef_s<FeedbackData> feedbackBurn;
    int32_t triggerTimerMax = 0;
    int32_t triggerTimer = 0;
};
}  // namespace code_buffs::chr_fire_burn

namespace code_buffs::chr_fire_aura {
class Buff : public CodeBuff {
public:
    uint32_t projUid = 0;
    int32_t maxDuration = 0;
    int32_t duration = 0;
    int32_t nbOfHit = 0;
    Ptr<FunctionData> onDestroy;
};
}  // namespace code_buffs::chr_fire_aura

namespace code_buffs::chr_delay_spawn {
class Buff : public CodeBuff {
public:
    AssetRef_s<ProjectileData> projectileToSpawn;
    AssetRef_s<FeedbackData> feedbackRef;
    int32_t timer = 0;
    int32_t teamId = 0;
    int32_t playerId = 0;
    uint32_t originUid = 0;
    Ptr<FunctionData> functionInit;
};
}  // namespace code_buffs::chr_delay_spawn

namespace code_buffs::chr_lightning {
class Buff : public CodeBuff {
public:
    uint32_t originUid = 0;
    uint32_t currentUid = 0;
    Fix range;
    Ptr<CharacterData::Hit> hit;
    AssetRef_s<FeedbackData> feedback;
    int32_t lightningInterval = 0;
    int32_t lightningIntervalMax = 0;
    List<uint32_t> electrifiedList;
    bool lightningTargetAlliesOnly = false;
    int32_t lightningCount = 0;
    bool buffJump = false;
    Ptr<TemporaryStatBuff> statBuff;
};
}  // namespace code_buffs::chr_lightning

namespace code_buffs::chr_crystal_armor {
class Buff : public CodeBuff {
public:
    Ptr<TemporaryStatBuff> armorBuff;
    int32_t timer = 0;
    String armorMove;
};
}  // namespace code_buffs::chr_crystal_armor

namespace code_buffs::chr_crystal {
class Buff : public CodeBuff {
public:
    uint32_t crystalUid = 0;
    uint32_t linkedCharacterUid = 0;
    int32_t duration = 0;
    Ptr<FunctionData> shatterEffect;
};
}  // namespace code_buffs::chr_crystal

namespace code_buffs::chr_jump_cliff {
class Buff : public CodeBuff {
public:
    Fix destinationY;
};
}  // namespace code_buffs::chr_jump_cliff

namespace code_buffs::for_function {
class Buff : public CodeBuff {
public:
    int32_t loopCount = 0;
    int32_t intervalTime = 0;
    int32_t timer = 0;
    int32_t loop = 0;
    uint32_t sourceUid = 0;
    Ptr<FunctionData> function;
    String animationBindName;
};
}  // namespace code_buffs::for_function

namespace code_buffs::chr_splashbubble {
class SplashBubbleBuff : public CodeBuff {
public:
    uint32_t sourceUid = 0;
    Fix bubbleDamage;
    Ptr<FunctionData> functionOnBubbleBurst;
    Fix bubbleKnockbackPower;
    int32_t autoBurstTimer = 0;
    int32_t autoBurstTimerMax = 60;
    int32_t offTimer = 0;
    int32_t deactivatedHoldTimer = 0;
    bool deactivated = false;
};
}  // namespace code_buffs::chr_splashbubble

namespace code_buffs::chr_wavedash {
class WaveBuff : public CodeBuff {
public:
    uint32_t sourceUid = 0;
    uint32_t projUid = 0;
    int32_t duration = 0;
    int32_t framesLeftBeforeDestruction = 0;
};
}  // namespace code_buffs::chr_wavedash

namespace code_buffs::chr_life_decay {
class DecayBuff : public CodeBuff {
public:
    Fix lifeLostPerUpdate;
    Fix decayDivisor;
    Fix noDecayDuration;
};
}  // namespace code_buffs::chr_life_decay

namespace code_buffs::chr_airForce {
class AirForceBuff : public CodeBuff {
public:
    uint32_t sourceUid = 0;
    int32_t airForceCounter = 0;
    int32_t holdTimer = 0;
    int32_t triggerTimerMax = 0;
    int32_t triggerTimer = 0;
    bool floatingWind = false;
    int32_t floatingWindTimer = 0;
    int32_t floatingWindTimerMax = 0;
    String animName;
    Ptr<FunctionData> functionOnTornadoSpawn;
};
}  // namespace code_buffs::chr_airForce

namespace code_buffs::chr_sonic_boom {
class SonicBoomChargeBuff : public CodeBuff {
public:
    int32_t lifeDuration = 0;
    uint32_t stockProjectileUid = 0;
    int32_t stockedAmount = 0;
    int32_t boomsReleased = 0;
    int32_t boomsToRelease = 0;
    int32_t releaseTimer = 0;
    int32_t releaseTimerMax = 90;
    Fix sonicBoomSpeed = Fix::from_raw(65536);
    Fix chanceOfFreeSonicBoom;
    Fix chanceOfFreeSonicBoomDenominator;
    Ptr<FunctionData> functionOnSpawn;
    Fix offsetX;
};
}  // namespace code_buffs::chr_sonic_boom

namespace code_buffs::initialize_shop {
class Buff : public CodeBuff {
public:
    uint32_t shopUid = 0;
    int32_t timer = 0;
    int32_t interval = 0;
    int32_t count = 0;
};
}  // namespace code_buffs::initialize_shop

namespace code_buffs::chr_apply_unstable {
class UnstableBuff : public CodeBuff {
public:
    uint32_t sourceUid = 0;
    Fix damageMultiplier;
    Fix pressureMultiplier;
    int32_t durationTimer = 0;
    int32_t originalDurationTimer = 0;
    bool deactivated = false;
    bool canBeTransferred = false;
};
}  // namespace code_buffs::chr_apply_unstable

namespace code_buffs::chr_projectile_anchor {
class AnchorProjectileBuff : public CodeBuff {
public:
    uint32_t sourceUid = 0;
    uint32_t projUid = 0;
    int32_t duration = 0;
    bool removeOnControlLost = false;
};
}  // namespace code_buffs::chr_projectile_anchor

namespace code_buffs::chr_tether {
class Buff : public CodeBuff {
public:
    uint32_t targetUid = 0;
    FixVec3 origin;
    AssetRef_s<FeedbackData> feedback;
    int32_t loop = 0;
    int32_t interval = 0;
    int32_t timer = 0;
};
}  // namespace code_buffs::chr_tether

namespace code_buffs::chr_function_after_not_attacking {
class Buff : public CodeBuff {
public:
    int32_t timer = 0;
    int32_t timeNotAttacking = 0;
    Ptr<FunctionData> function;
};
}  // namespace code_buffs::chr_function_after_not_attacking

namespace code_buffs::tevor_staff_charge {
class StaffChargeBuff : public CodeBuff {
public:
    Fix damageBonus;
    AssetRef_s<FeedbackData> feedbackRef;
};
}  // namespace code_buffs::tevor_staff_charge

namespace code_buffs::dwarf_lock_on {
class Buff : public CodeBuff {
public:
    int32_t timer = 0;
    int32_t interval = 0;
    Array<uint32_t> lockOnList;
    AssetRef_s<FeedbackData> lockOnFeedbackRef;
    AssetRef_s<ProjectileData> projectileRef;
    FixVec3 projOffset;
};
}  // namespace code_buffs::dwarf_lock_on

namespace code_buffs::chr_mimic_creator {
class Buff : public CodeBuff {
public:
    int32_t creatorPlayerId = 0;
    FixVec3 offset;
    int32_t duration = 0;
};
}  // namespace code_buffs::chr_mimic_creator

namespace code_buffs::chr_stat_distance_function {
class TrailBuff : public CodeBuff {
public:
    DataEnum_s startingStatName;
    FixVec2 lastPosition;
    uint32_t casterUid = 0;
    Fix distanceForActivation;
    Ptr<FunctionData> functionData;
};
}  // namespace code_buffs::chr_stat_distance_function

namespace code_buffs::chr_dash_iframe {
class Buff : public CodeBuff {
public:
    int32_t duration = 0;
};
}  // namespace code_buffs::chr_dash_iframe

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// Members in comparison order; the writer orders them by field number.
template <>
struct RecordTraits<TheGame::code_buffs::ResetIgnoresOnLand> : RecordDefaults {
    using T = TheGame::code_buffs::ResetIgnoresOnLand;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CodeBuff+ResetIgnoresOnLand";
    static constexpr int32_t copy_index = 546;
    static constexpr auto members =
        std::make_tuple(field(1, "collisions", &T::collisions), field(2, "controller", &T::controller));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_fire_burn::BurnBuff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_fire_burn::BurnBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_fire_burn+BurnBuff";
    static constexpr int32_t copy_index = 950;
    static constexpr auto members = std::make_tuple(
        field(1, "sourceUid", &T::sourceUid), field(7, "maxDuration", &T::maxDuration),
        field(2, "duration", &T::duration), field(3, "damage", &T::damage),
        field(4, "damagePerEnemyBurn", &T::damagePerEnemyBurn), field(5, "onDeath", &T::onDeath),
        field(6, "feedbackBurn", &T::feedbackBurn), field(8, "triggerTimerMax", &T::triggerTimerMax),
        field(9, "triggerTimer", &T::triggerTimer));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_fire_aura::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_fire_aura::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_fire_aura+Buff";
    static constexpr int32_t copy_index = 952;
    static constexpr auto members =
        std::make_tuple(field(1, "projUid", &T::projUid), field(3, "maxDuration", &T::maxDuration),
                        field(4, "duration", &T::duration), field(5, "nbOfHit", &T::nbOfHit),
                        field(6, "onDestroy", &T::onDestroy));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_delay_spawn::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_delay_spawn::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_delay_spawn+Buff";
    static constexpr int32_t copy_index = 946;
    static constexpr auto members = std::make_tuple(
        field(1, "projectileToSpawn", &T::projectileToSpawn), field(3, "feedbackRef", &T::feedbackRef),
        field(2, "timer", &T::timer), field(4, "teamId", &T::teamId), field(7, "playerId", &T::playerId),
        field(6, "originUid", &T::originUid), field(5, "functionInit", &T::functionInit));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_lightning::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_lightning::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_lightning+Buff";
    static constexpr int32_t copy_index = 947;
    static constexpr auto members = std::make_tuple(
        field(9, "originUid", &T::originUid), field(1, "currentUid", &T::currentUid),
        field(2, "range", &T::range), field(3, "hit", &T::hit), field(4, "feedback", &T::feedback),
        field(5, "lightningInterval", &T::lightningInterval),
        field(12, "lightningIntervalMax", &T::lightningIntervalMax),
        field(6, "electrifiedList", &T::electrifiedList),
        field(7, "lightningTargetAlliesOnly", &T::lightningTargetAlliesOnly),
        field(8, "lightningCount", &T::lightningCount), field(10, "buffJump", &T::buffJump),
        field(11, "statBuff", &T::statBuff));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_crystal_armor::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_crystal_armor::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_crystal_armor+Buff";
    static constexpr int32_t copy_index = 948;
    static constexpr auto members =
        std::make_tuple(field(1, "armorBuff", &T::armorBuff), field(2, "timer", &T::timer),
                        field(3, "armorMove", &T::armorMove));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_crystal::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_crystal::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_crystal+Buff";
    static constexpr int32_t copy_index = 949;
    static constexpr auto members = std::make_tuple(
        field(1, "crystalUid", &T::crystalUid), field(2, "linkedCharacterUid", &T::linkedCharacterUid),
        field(3, "duration", &T::duration), field(4, "shatterEffect", &T::shatterEffect));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_jump_cliff::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_jump_cliff::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_jump_cliff+Buff";
    static constexpr int32_t copy_index = 974;
    static constexpr auto members = std::make_tuple(field(1, "destinationY", &T::destinationY));
};

template <>
struct RecordTraits<TheGame::code_buffs::for_function::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::for_function::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+for_function+Buff";
    static constexpr int32_t copy_index = 940;
    static constexpr auto members = std::make_tuple(
        field(1, "loopCount", &T::loopCount), field(2, "intervalTime", &T::intervalTime),
        field(3, "timer", &T::timer), field(4, "loop", &T::loop), field(5, "sourceUid", &T::sourceUid),
        field(6, "function", &T::function), field(7, "animationBindName", &T::animationBindName));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_splashbubble::SplashBubbleBuff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_splashbubble::SplashBubbleBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_splashbubble+SplashBubbleBuff";
    static constexpr int32_t copy_index = 955;
    static constexpr auto members = std::make_tuple(
        field(1, "sourceUid", &T::sourceUid), field(2, "bubbleDamage", &T::bubbleDamage),
        field(8, "functionOnBubbleBurst", &T::functionOnBubbleBurst),
        field(3, "bubbleKnockbackPower", &T::bubbleKnockbackPower),
        field(4, "autoBurstTimer", &T::autoBurstTimer), field(5, "autoBurstTimerMax", &T::autoBurstTimerMax),
        field(6, "offTimer", &T::offTimer), field(7, "deactivatedHoldTimer", &T::deactivatedHoldTimer),
        field(9, "deactivated", &T::deactivated));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_wavedash::WaveBuff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_wavedash::WaveBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_wavedash+WaveBuff";
    static constexpr int32_t copy_index = 954;
    static constexpr auto members =
        std::make_tuple(field(1, "sourceUid", &T::sourceUid), field(2, "projUid", &T::projUid),
                        field(3, "duration", &T::duration),
                        field(4, "framesLeftBeforeDestruction", &T::framesLeftBeforeDestruction));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_life_decay::DecayBuff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_life_decay::DecayBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_life_decay+DecayBuff";
    static constexpr int32_t copy_index = 956;
    static constexpr auto members = std::make_tuple(field(2, "lifeLostPerUpdate", &T::lifeLostPerUpdate),
                                                    field(3, "decayDivisor", &T::decayDivisor),
                                                    field(4, "noDecayDuration", &T::noDecayDuration));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_airForce::AirForceBuff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_airForce::AirForceBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_airForce+AirForceBuff";
    static constexpr int32_t copy_index = 957;
    static constexpr auto members = std::make_tuple(
        field(1, "sourceUid", &T::sourceUid), field(2, "airForceCounter", &T::airForceCounter),
        field(10, "holdTimer", &T::holdTimer), field(3, "triggerTimerMax", &T::triggerTimerMax),
        field(4, "triggerTimer", &T::triggerTimer), field(5, "floatingWind", &T::floatingWind),
        field(6, "floatingWindTimer", &T::floatingWindTimer),
        field(7, "floatingWindTimerMax", &T::floatingWindTimerMax), field(8, "animName", &T::animName),
        field(9, "functionOnTornadoSpawn", &T::functionOnTornadoSpawn));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_sonic_boom::SonicBoomChargeBuff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_sonic_boom::SonicBoomChargeBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_sonic_boom+SonicBoomChargeBuff";
    static constexpr int32_t copy_index = 958;
    static constexpr auto members = std::make_tuple(
        field(1, "lifeDuration", &T::lifeDuration), field(2, "stockProjectileUid", &T::stockProjectileUid),
        field(3, "stockedAmount", &T::stockedAmount), field(4, "boomsReleased", &T::boomsReleased),
        field(11, "boomsToRelease", &T::boomsToRelease), field(5, "releaseTimer", &T::releaseTimer),
        field(6, "releaseTimerMax", &T::releaseTimerMax), field(7, "sonicBoomSpeed", &T::sonicBoomSpeed),
        field(8, "chanceOfFreeSonicBoom", &T::chanceOfFreeSonicBoom),
        field(9, "chanceOfFreeSonicBoomDenominator", &T::chanceOfFreeSonicBoomDenominator),
        field(10, "functionOnSpawn", &T::functionOnSpawn), field(12, "offsetX", &T::offsetX));
};

template <>
struct RecordTraits<TheGame::code_buffs::initialize_shop::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::initialize_shop::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+initialize_shop+Buff";
    static constexpr int32_t copy_index = 971;
    static constexpr auto members =
        std::make_tuple(field(1, "shopUid", &T::shopUid), field(2, "timer", &T::timer),
                        field(4, "interval", &T::interval), field(3, "count", &T::count));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_apply_unstable::UnstableBuff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_apply_unstable::UnstableBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_apply_unstable+UnstableBuff";
    static constexpr int32_t copy_index = 959;
    static constexpr auto members = std::make_tuple(
        field(1, "sourceUid", &T::sourceUid), field(2, "damageMultiplier", &T::damageMultiplier),
        field(3, "pressureMultiplier", &T::pressureMultiplier), field(4, "durationTimer", &T::durationTimer),
        field(5, "originalDurationTimer", &T::originalDurationTimer),
        field(6, "deactivated", &T::deactivated), field(7, "canBeTransferred", &T::canBeTransferred));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_projectile_anchor::AnchorProjectileBuff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_projectile_anchor::AnchorProjectileBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_projectile_anchor+AnchorProjectileBuff";
    static constexpr int32_t copy_index = 951;
    static constexpr auto members = std::make_tuple(
        field(1, "sourceUid", &T::sourceUid), field(2, "projUid", &T::projUid),
        field(3, "duration", &T::duration), field(4, "removeOnControlLost", &T::removeOnControlLost));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_tether::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_tether::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_tether+Buff";
    static constexpr int32_t copy_index = 960;
    static constexpr auto members =
        std::make_tuple(field(1, "targetUid", &T::targetUid), field(2, "origin", &T::origin),
                        field(3, "feedback", &T::feedback), field(4, "loop", &T::loop),
                        field(5, "interval", &T::interval), field(6, "timer", &T::timer));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_function_after_not_attacking::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_function_after_not_attacking::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_function_after_not_attacking+Buff";
    static constexpr int32_t copy_index = 961;
    static constexpr auto members =
        std::make_tuple(field(1, "timer", &T::timer), field(2, "timeNotAttacking", &T::timeNotAttacking),
                        field(3, "function", &T::function));
};

template <>
struct RecordTraits<TheGame::code_buffs::tevor_staff_charge::StaffChargeBuff> : RecordDefaults {
    using T = TheGame::code_buffs::tevor_staff_charge::StaffChargeBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+tevor_staff_charge+StaffChargeBuff";
    static constexpr int32_t copy_index = 962;
    static constexpr auto members =
        std::make_tuple(field(1, "damageBonus", &T::damageBonus), field(2, "feedbackRef", &T::feedbackRef));
};

template <>
struct RecordTraits<TheGame::code_buffs::dwarf_lock_on::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::dwarf_lock_on::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+dwarf_lock_on+Buff";
    static constexpr int32_t copy_index = 963;
    static constexpr auto members = std::make_tuple(
        field(1, "timer", &T::timer), field(2, "interval", &T::interval),
        field(3, "lockOnList", &T::lockOnList), field(4, "lockOnFeedbackRef", &T::lockOnFeedbackRef),
        field(5, "projectileRef", &T::projectileRef), field(6, "projOffset", &T::projOffset));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_mimic_creator::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_mimic_creator::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_mimic_creator+Buff";
    static constexpr int32_t copy_index = 945;
    static constexpr auto members =
        std::make_tuple(field(1, "creatorPlayerId", &T::creatorPlayerId), field(2, "offset", &T::offset),
                        field(3, "duration", &T::duration));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_stat_distance_function::TrailBuff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_stat_distance_function::TrailBuff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name =
        "StoneFinchGames.TheGame.FunctionData+chr_stat_distance_function+TrailBuff";
    static constexpr int32_t copy_index = 953;
    static constexpr auto members = std::make_tuple(
        field(1, "startingStatName", &T::startingStatName), field(2, "lastPosition", &T::lastPosition),
        field(3, "casterUid", &T::casterUid), field(4, "distanceForActivation", &T::distanceForActivation),
        field(5, "functionData", &T::functionData));
};

template <>
struct RecordTraits<TheGame::code_buffs::chr_dash_iframe::Buff> : RecordDefaults {
    using T = TheGame::code_buffs::chr_dash_iframe::Buff;
    using base = TheGame::CodeBuff;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData+chr_dash_iframe+Buff";
    static constexpr int32_t copy_index = 941;
    static constexpr auto members = std::make_tuple(field(1, "duration", &T::duration));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::ResetIgnoresOnLand)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_fire_burn::BurnBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_fire_aura::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_delay_spawn::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_lightning::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_crystal_armor::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_crystal::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_jump_cliff::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::for_function::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_splashbubble::SplashBubbleBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_wavedash::WaveBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_life_decay::DecayBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_airForce::AirForceBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_sonic_boom::SonicBoomChargeBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::initialize_shop::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_apply_unstable::UnstableBuff)
KELVARN_EXTERN_RECORD_ENGINES(
    StoneFinchGames::TheGame::code_buffs::chr_projectile_anchor::AnchorProjectileBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_tether::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_function_after_not_attacking::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::tevor_staff_charge::StaffChargeBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::dwarf_lock_on::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_mimic_creator::Buff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_stat_distance_function::TrailBuff)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_dash_iframe::Buff)

#pragma once
// Camera: one camera of a level state (its position with two smoothing stages, view height, freeze
// framing, the goal a script handed it, scrolling limits and look-ahead); Camera::Target: a goal handed to
// the camera by a script (a point, a character to follow, speed and damping).
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/asset_ref.h"
#include "core/fix.h"
#include "core/fix_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "sim/game_enums.h"

namespace StoneFinchGames::TheGame {

class CharacterData;

class Camera {
public:
    using ScrollingDirectionEnum = enums::Camera::ScrollingDirectionEnum;

    class Target {
    public:
        CommonLib::FixVec2 position;
        CommonLib::Fix sizeY{707788};        // 10.8
        CommonLib::Fix dampingFactor{13107};  // 0.2
        CommonLib::Fix maxSpeed{65536};       // 1.0
        CommonLib::AssetRef_s<CharacterData> character;
        bool trackAnyEnemy = false;
        bool trackContext = false;
        CommonLib::FixVec2 characterTrackingOffset;
        bool bypassArenaWalls = false;
        bool bypassZoneLimits = false;
    };

    // z: the viewing distance of the default view height (13.0367431640625).
    CommonLib::FixVec3 position{CommonLib::Fix(0), CommonLib::Fix(0), CommonLib::Fix(854376)};
    CommonLib::FixVec3 intermediatePosition{CommonLib::Fix(0), CommonLib::Fix(131072), CommonLib::Fix(327680)};
    CommonLib::Fix sizeY{707788};  // 10.8
    int32_t gotoTargetRef = -1;
    CommonLib::Ptr<Target> gotoTarget;
    uint32_t gotoTargetUid = 0;
    int32_t afterFreezeTimer = 0;
    CommonLib::Fix freezeZoomCoef{65536};  // 1.0
    CommonLib::FixVec2 freezeOffset;
    CommonLib::Fix freezeSpeed{6488064};  // 99.0
    ScrollingDirectionEnum scrollingDirection = ScrollingDirectionEnum::horizontal;
    CommonLib::Fix currentOffset;
    CommonLib::Fix previousTargetPosXWithoutOffset;
    CommonLib::Fix maxHeight = CommonLib::Fix::MaxValue;
    CommonLib::Fix minHeight = CommonLib::Fix::MinValue;
    int32_t gotoNoneSmoothingTimer = 0;
    CommonLib::Fix gotoNoneSmoothingFactor{65536};  // 1.0
    bool bypassArenaWalls = false;
    bool bypassZoneLimits = false;
    CommonLib::Fix accelerationFactor{65536};  // 1.0
    CommonLib::Fix maxLeftWallOffset = CommonLib::Fix::MinValue;
    CommonLib::Fix maxRightWallOffset = CommonLib::Fix::MaxValue;
    int32_t forcedOffsetDirection = 0;
    CommonLib::Fix forcedOffsetDestination;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
// Members in comparison order; the writer orders them by field number.
template <>
struct RecordTraits<TheGame::Camera::Target> : RecordDefaults {
    using T = TheGame::Camera::Target;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Camera+Target";
    static constexpr int32_t copy_index = 60;
    static constexpr auto members = std::make_tuple(
        field(1, "position", &T::position), field(2, "sizeY", &T::sizeY), field(3, "dampingFactor", &T::dampingFactor),
        field(4, "maxSpeed", &T::maxSpeed), field(5, "character", &T::character),
        field(6, "trackAnyEnemy", &T::trackAnyEnemy), field(9, "trackContext", &T::trackContext),
        field(7, "characterTrackingOffset", &T::characterTrackingOffset),
        field(8, "bypassArenaWalls", &T::bypassArenaWalls), field(10, "bypassZoneLimits", &T::bypassZoneLimits));
};

// The camera compares gotoTargetRef before gotoTarget; field number 10 is not used.
template <>
struct RecordTraits<TheGame::Camera> : RecordDefaults {
    using C = TheGame::Camera;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Camera";
    static constexpr int32_t copy_index = 59;
    static constexpr auto members = std::make_tuple(
        field(1, "position", &C::position), field(2, "intermediatePosition", &C::intermediatePosition),
        field(3, "sizeY", &C::sizeY), field(24, "gotoTargetRef", &C::gotoTargetRef),
        field(4, "gotoTarget", &C::gotoTarget), field(23, "gotoTargetUid", &C::gotoTargetUid),
        field(5, "afterFreezeTimer", &C::afterFreezeTimer), field(6, "freezeZoomCoef", &C::freezeZoomCoef),
        field(7, "freezeOffset", &C::freezeOffset), field(8, "freezeSpeed", &C::freezeSpeed),
        field(9, "scrollingDirection", &C::scrollingDirection), field(16, "currentOffset", &C::currentOffset),
        field(11, "previousTargetPosXWithoutOffset", &C::previousTargetPosXWithoutOffset),
        field(12, "maxHeight", &C::maxHeight), field(13, "minHeight", &C::minHeight),
        field(14, "gotoNoneSmoothingTimer", &C::gotoNoneSmoothingTimer),
        field(21, "gotoNoneSmoothingFactor", &C::gotoNoneSmoothingFactor),
        field(22, "bypassArenaWalls", &C::bypassArenaWalls), field(25, "bypassZoneLimits", &C::bypassZoneLimits),
        field(15, "accelerationFactor", &C::accelerationFactor),
        field(17, "maxLeftWallOffset", &C::maxLeftWallOffset),
        field(18, "maxRightWallOffset", &C::maxRightWallOffset),
        field(19, "forcedOffsetDirection", &C::forcedOffsetDirection),
        field(20, "forcedOffsetDestination", &C::forcedOffsetDestination));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Camera::Target)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::Camera)

#pragma once
// Enumerations of the platform layer: video subtitles, online sessions, machine identity and analytics.
// An enumeration nested in a class is declared under `enums::` with the path of its enclosing
// classes, so that the class aliases it (using StateEnum = enums::GlobalState::StateEnum).
#include <cstdint>

#include "core/enum_info.h"
#include "core/machine_id.h"  // MachineId_s and its Type, which the platform layer uses

namespace StoneFinchGames::CommonLib {

namespace enums::VideoSubTitle {
// Where a subtitle of a video is shown.
enum class RegionEnum : int32_t { center = 0, left = 1, right = 2, scrolling = 3 };
}  // namespace enums::VideoSubTitle

namespace playfab {
// The kind of an analytics event, which chooses the properties the event carries.
enum class PlayFabEventTypeEnum : int32_t {
    levelEnded = 0,
    runStarted = 1,
    runEnded = 2,
    itemStatus = 3,
    buyUpgrade = 4,
    questProgress = 5
};
}  // namespace playfab

// The hardware platform.
enum class PlatformEnum : int32_t { Computer = 0, XboxOne = 1, Playstation4 = 2, Switch = 3 };

// The lobby state of the store's online implementation.
enum class GlobalLobbyStateEnum : int32_t {
    offline = 0,
    connectingAsHost = 1,
    connectingAsClient = 2,
    host = 3,
    client = 4
};

namespace online {
// The role of this machine in play.
enum class GlobalModeEnum : int32_t { offline = 0, host = 1, client = 2 };
}  // namespace online

namespace online {
// Where a player slot's controller is.
enum class PlayerSlotTypeEnum : int32_t { undetermined = 0, localToMaster = 1, distantToMaster = 2 };
}  // namespace online

namespace online {
// Whether a player holds the game paused.
enum class GameplayStatusEnum : int32_t { running = 0, pause = 1 };
}  // namespace online

namespace online::enums::HostToClientGameJoinRequestResponse {
// The host's answer to a machine's request to join the game.
enum class ErrorCodeEnum : int32_t {
    success = 0,
    game_is_full = 1,
    game_already_joined = 2,
    version_mismatch = 3
};
}  // namespace online::enums::HostToClientGameJoinRequestResponse

}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::CommonLib {

template <>
struct EnumTraits<enums::VideoSubTitle::RegionEnum> {
    static constexpr EnumMember members[] = {{"center", 0}, {"left", 1}, {"right", 2}, {"scrolling", 3}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.VideoSubTitle+RegionEnum";
};
template <>
struct EnumTraits<playfab::PlayFabEventTypeEnum> {
    static constexpr EnumMember members[] = {{"levelEnded", 0}, {"runStarted", 1}, {"runEnded", 2},
                                             {"itemStatus", 3}, {"buyUpgrade", 4}, {"questProgress", 5}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.playfab+PlayFabEventTypeEnum";
};
template <>
struct EnumTraits<PlatformEnum> {
    static constexpr EnumMember members[] = {
        {"Computer", 0}, {"XboxOne", 1}, {"Playstation4", 2}, {"Switch", 3}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.PlatformEnum";
};
template <>
struct EnumTraits<GlobalLobbyStateEnum> {
    static constexpr EnumMember members[] = {
        {"offline", 0}, {"connectingAsHost", 1}, {"connectingAsClient", 2}, {"host", 3}, {"client", 4}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.GlobalLobbyStateEnum";
};
template <>
struct EnumTraits<online::GlobalModeEnum> {
    static constexpr EnumMember members[] = {{"offline", 0}, {"host", 1}, {"client", 2}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+GlobalModeEnum";
};
template <>
struct EnumTraits<online::PlayerSlotTypeEnum> {
    static constexpr EnumMember members[] = {
        {"undetermined", 0}, {"localToMaster", 1}, {"distantToMaster", 2}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+PlayerSlotTypeEnum";
};
template <>
struct EnumTraits<online::GameplayStatusEnum> {
    static constexpr EnumMember members[] = {{"running", 0}, {"pause", 1}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+GameplayStatusEnum";
};
template <>
struct EnumTraits<online::enums::HostToClientGameJoinRequestResponse::ErrorCodeEnum> {
    static constexpr EnumMember members[] = {
        {"success", 0}, {"game_is_full", 1}, {"game_already_joined", 2}, {"version_mismatch", 3}};
    static constexpr const char* full_name =
        "StoneFinchGames.CommonLib.online+HostToClientGameJoinRequestResponse+ErrorCodeEnum";
};

}  // namespace StoneFinchGames::CommonLib

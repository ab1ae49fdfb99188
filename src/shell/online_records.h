#pragma once
// The online layer's records that game dumps carry: the replay (`online::ReplayData`: the starting global
// state, each player's inputs and frame checksums, the per-frame online timing and earlier game states by
// frame), a player slot as the game shows it (`online::PlayerSlot`) and what a client reports of its player
// (`PlayerClientInfo`). They sit with the game's records because the replay holds game and global states.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/dico_list.h"
#include "core/machine_id.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "platform/platform_enums.h"
#include "shell/shell_enums.h"
#include "sim/player_frame_inputs.h"

namespace StoneFinchGames::TheGame {
class GameState;
class GlobalState;
class PlayerState;

// A client's menu and player information for one device.
class PlayerClientInfo {
public:
    using MenuEventEnum = enums::PlayerClientInfo::MenuEventEnum;
    MenuEventEnum menuEvent = MenuEventEnum::none;
    int32_t menuIdFinished = 0;
    int32_t menuEntryId = 0;
    int32_t moveEntryId = 0;
    CommonLib::Ptr<PlayerState> playerState;
};
}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib::online {

// The online layer's timing of one frame.
struct OnlineFrame_s {
    int32_t sentFrame = 0;
    int32_t receivedAllInputsFrame = 0;
    int32_t displayedFrame = 0;
    int32_t noInputReceivedDuration = 0;
    int64_t lastReceivedTimestamp = 0;
    int64_t localTimestamp = 0;
    int64_t lastRoundTripReceivedTimestamp = 0;
    uint8_t simulationUpdateCount = 0;
    uint8_t targetLatency = 0;
    int32_t lastNonSilentFrame = 0;

    bool operator==(const OnlineFrame_s& o) const = default;
};

// A recorded game: what is needed to play it again.
class ReplayData {
public:
    class PlayerInputs;
    static constexpr int32_t initialFrameCapacity = 36000;

    ReplayData();

    String svnRevision;
    GlobalModeEnum globalMode = GlobalModeEnum::offline;
    Ptr<TheGame::GlobalState> globalState;
    Array<Ptr<PlayerInputs>> playerInputs;  // one per player slot
    List<OnlineFrame_s> onlineFrameList = List<OnlineFrame_s>::New(initialFrameCapacity);
    int64_t stopwatchFrequency = 0;
    Ptr<DicoList<int32_t, Ptr<TheGame::GameState>>> previousGameStates =
        make<DicoList<int32_t, Ptr<TheGame::GameState>>>();
};

// One player's recorded inputs and checksums; element i belongs to frame i.
class ReplayData::PlayerInputs {
public:
    List<TheGame::PlayerFrameInputs_s> playerFrameInputList =
        List<TheGame::PlayerFrameInputs_s>::New(initialFrameCapacity);
    List<int32_t> checkSumList = List<int32_t>::New(initialFrameCapacity);
};

// A player slot as the game shows it.
class PlayerSlot {
public:
    PlayerSlot() : _clientInfo(make<TheGame::PlayerClientInfo>()) {}

    MachineId_s _machineId;
    int32_t _controllerId = -1;
    Ptr<TheGame::PlayerClientInfo> _clientInfo;
    PlayerSlotTypeEnum _slotType = PlayerSlotTypeEnum::undetermined;
    GameplayStatusEnum _gameplayStatus = GameplayStatusEnum::running;
    String _displayName;
    int32_t _noPacketReceivedDuration = 0;
};

}  // namespace StoneFinchGames::CommonLib::online

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<TheGame::PlayerClientInfo> : RecordDefaults {
    using T = TheGame::PlayerClientInfo;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.PlayerClientInfo";
    static constexpr int32_t copy_index = 474;
    static constexpr auto members = std::make_tuple(
        field(1, "menuEvent", &T::menuEvent), field(6, "menuIdFinished", &T::menuIdFinished),
        field(7, "menuEntryId", &T::menuEntryId), field(9, "moveEntryId", &T::moveEntryId),
        field(10, "playerState", &T::playerState));
};
template <>
struct RecordTraits<online::OnlineFrame_s> : RecordDefaults {
    using T = online::OnlineFrame_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+OnlineFrame_s";
    static constexpr auto members = std::make_tuple(
        field(1, "sentFrame", &T::sentFrame), field(2, "receivedAllInputsFrame", &T::receivedAllInputsFrame),
        field(3, "displayedFrame", &T::displayedFrame),
        field(4, "noInputReceivedDuration", &T::noInputReceivedDuration),
        field(8, "lastReceivedTimestamp", &T::lastReceivedTimestamp),
        field(9, "localTimestamp", &T::localTimestamp),
        field(10, "lastRoundTripReceivedTimestamp", &T::lastRoundTripReceivedTimestamp),
        field(11, "simulationUpdateCount", &T::simulationUpdateCount),
        field(12, "targetLatency", &T::targetLatency), field(13, "lastNonSilentFrame", &T::lastNonSilentFrame));
};
template <>
struct RecordTraits<online::ReplayData::PlayerInputs> : RecordDefaults {
    using T = online::ReplayData::PlayerInputs;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+ReplayData+PlayerInputs";
    static constexpr int32_t copy_index = 486;
    static constexpr auto members = std::make_tuple(field(1, "playerFrameInputList", &T::playerFrameInputList),
                                                    field(2, "checkSumList", &T::checkSumList));
};
template <>
struct RecordTraits<online::ReplayData> : RecordDefaults {
    using T = online::ReplayData;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+ReplayData";
    static constexpr int32_t copy_index = 485;
    static constexpr auto members = std::make_tuple(
        field(2, "svnRevision", &T::svnRevision), field(6, "globalMode", &T::globalMode),
        field(3, "globalState", &T::globalState), field(5, "playerInputs", &T::playerInputs),
        field(7, "onlineFrameList", &T::onlineFrameList), field(8, "stopwatchFrequency", &T::stopwatchFrequency),
        field(9, "previousGameStates", &T::previousGameStates));
};
template <>
struct RecordTraits<online::PlayerSlot> : RecordDefaults {
    using T = online::PlayerSlot;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+PlayerSlot";
    static constexpr int32_t copy_index = 473;
    static constexpr auto members = std::make_tuple(
        field(1, "_machineId", &T::_machineId), field(2, "_controllerId", &T::_controllerId),
        field(3, "_clientInfo", &T::_clientInfo), field(4, "_slotType", &T::_slotType),
        field(5, "_gameplayStatus", &T::_gameplayStatus), field(6, "_displayName", &T::_displayName),
        field(7, "_noPacketReceivedDuration", &T::_noPacketReceivedDuration));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::PlayerClientInfo)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::CommonLib::online::ReplayData)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::CommonLib::online::ReplayData::PlayerInputs)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::CommonLib::online::PlayerSlot)

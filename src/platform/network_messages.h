#pragma once
// The online wire format: every packet one peer sends another is one `online::NetworkMessage` message (the
// subtype's tag first, then the sender's machine and lobby), read with no object given so that the tag
// decides what is built. Also the lobby's slot table (`online::InternalAllPlayerSlots`) that join requests
// and slot updates carry, and a player's whole state as a client sends it (`BigPlayerClientInfo`).
#include <cstdint>
#include <span>
#include <tuple>

#include "copy/record_engines.h"
#include "core/array.h"
#include "core/exceptions.h"
#include "core/machine_id.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "platform/platform_enums.h"
#include "sim/player_frame_inputs.h"

namespace StoneFinchGames::TheGame {
class PlayerClientInfo;
class PlayerState;

// A player's whole state as a client machine sends it (in the pieces of a big player client info message).
class BigPlayerClientInfo {
public:
    CommonLib::MachineId_s clientMachine;
    int32_t playerId = 0;
    CommonLib::Ptr<PlayerState> playerState;
};
}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {

// The lobby a machine is in. The store's lobby handle is not part of the record: a read keeps the handle
// the value had, and a copy has none.
struct LobbyId_s {
    Ptr<const void> steamLobby;
    uint64_t innerId = 0;
    int32_t characterId = 0;
};

namespace online {

// One controller of one machine.
class MachineControllerPair {
public:
    MachineId_s machineId;
    int32_t controllerId = -1;
};

class InternalPlayerSlot {
public:
    PlayerSlotTypeEnum type = PlayerSlotTypeEnum::undetermined;
    Ptr<MachineControllerPair> machineAndController = make<MachineControllerPair>();
    GameplayStatusEnum gameplayStatus = GameplayStatusEnum::running;
};

// The lobby's slot table: the online layer keeps and sends four slots.
class InternalAllPlayerSlots {
public:
    static constexpr int32_t slotCount = 4;
    Array<Ptr<InternalPlayerSlot>> slotArray = Array<Ptr<InternalPlayerSlot>>::New(slotCount);
    bool lobbyIsClosed = false;
};

class NetworkMessage {
public:
    virtual ~NetworkMessage() = 0;
    MachineId_s messageSender;
    LobbyId_s messageSenderLobby;
};
inline NetworkMessage::~NetworkMessage() = default;

class ClientToHostGameJoinRequest : public NetworkMessage {
public:
    Ptr<InternalAllPlayerSlots> allPlayerSlots;
    String version;
};

class HostToClientGameJoinRequestResponse : public NetworkMessage {
public:
    using ErrorCodeEnum = enums::HostToClientGameJoinRequestResponse::ErrorCodeEnum;
    ErrorCodeEnum returnCode = ErrorCodeEnum::success;
    String version;
};

class NewAllPlayerSlotsMessage : public NetworkMessage {
public:
    Ptr<InternalAllPlayerSlots> slots;
};

// One player's inputs for a run of frames, with the sender's frame checksums: element i of both lists
// belongs to frame firstFrameId + i.
class PlayerInputContextArrayMessage : public NetworkMessage {
public:
    List<TheGame::PlayerFrameInputs_s> inputArray = List<TheGame::PlayerFrameInputs_s>::New();
    int32_t firstFrameId = 0;
    int32_t sessionId = 0;
    int32_t playerId = 0;
    int64_t sentTimestamp = 0;
    int64_t receivedTimestamp = 0;
    List<int32_t> checkSumArray = List<int32_t>::New();
};

class PlayerClientInfoMessage : public NetworkMessage {
public:
    Ptr<TheGame::PlayerClientInfo> playerClientInfo;
    Ptr<MachineControllerPair> playerDevice = make<MachineControllerPair>();
};

class HostToClientStartGameJoinSequenceMessage : public NetworkMessage {};

// One piece of a payload too large for one packet: the pieces' chunks, joined in chunk order, are the
// payload's message; the piece with isLast is the final one.
class MultiChunkNetworkMessage : public NetworkMessage {
public:
    virtual ~MultiChunkNetworkMessage() = 0;
    Array<uint8_t> dataChunk;
    bool isLast = false;
    int32_t chunkId = 0;
};
inline MultiChunkNetworkMessage::~MultiChunkNetworkMessage() = default;

class NewGlobalStateMessage : public MultiChunkNetworkMessage {};
class BigPlayerClientInfoMessage : public MultiChunkNetworkMessage {};

// A received message whose content the receiver cannot use: a slot table without exactly four slots, an
// input message whose lists differ in length or whose player is not 0 to 3.
class InvalidNetworkMessageException : public ProtoException {
public:
    using ProtoException::ProtoException;
};

// Reads one received packet (no object given: the message's tag decides its type) and checks what the
// receiver relies on. A malformed packet fails as any record read does; one whose content cannot be used
// fails with InvalidNetworkMessageException. Either way the receive path drops it.
Ptr<NetworkMessage> read_received_message(std::span<const uint8_t> payload);

}  // namespace online
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::CommonLib {

template <>
struct RecordTraits<LobbyId_s> : RecordDefaults {
    using T = LobbyId_s;
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.LobbyId_s";
    static constexpr auto members =
        std::make_tuple(field(1, "innerId", &T::innerId), field(2, "characterId", &T::characterId));
};
template <>
struct RecordTraits<online::MachineControllerPair> : RecordDefaults {
    using T = online::MachineControllerPair;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+MachineControllerPair";
    static constexpr int32_t copy_index = 535;
    static constexpr auto members =
        std::make_tuple(field(1, "machineId", &T::machineId), field(2, "controllerId", &T::controllerId));
};
template <>
struct RecordTraits<online::InternalPlayerSlot> : RecordDefaults {
    using T = online::InternalPlayerSlot;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+InternalPlayerSlot";
    static constexpr int32_t copy_index = 534;
    static constexpr auto members =
        std::make_tuple(field(1, "type", &T::type), field(2, "machineAndController", &T::machineAndController),
                        field(3, "gameplayStatus", &T::gameplayStatus));
};
template <>
struct RecordTraits<online::InternalAllPlayerSlots> : RecordDefaults {
    using T = online::InternalAllPlayerSlots;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+InternalAllPlayerSlots";
    static constexpr int32_t copy_index = 533;
    static constexpr auto members =
        std::make_tuple(field(1, "slotArray", &T::slotArray), field(2, "lobbyIsClosed", &T::lobbyIsClosed));
};
template <>
struct RecordTraits<TheGame::BigPlayerClientInfo> : RecordDefaults {
    using T = TheGame::BigPlayerClientInfo;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BigPlayerClientInfo";
    static constexpr int32_t copy_index = 509;
    static constexpr auto members = std::make_tuple(field(1, "clientMachine", &T::clientMachine),
                                                    field(2, "playerId", &T::playerId),
                                                    field(3, "playerState", &T::playerState));
};

#define KELVARN_NETWORK_MESSAGE(Kind, Base, Index, ...)                                    \
    template <>                                                                           \
    struct RecordTraits<online::Kind> : RecordDefaults {                                  \
        using T = online::Kind;                                                           \
        using base = online::Base;                                                        \
        static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+" #Kind; \
        static constexpr int32_t copy_index = Index;                                      \
        static constexpr auto members = std::make_tuple(__VA_ARGS__);                     \
    };
KELVARN_NETWORK_MESSAGE(ClientToHostGameJoinRequest, NetworkMessage, 539,
                        field(1, "allPlayerSlots", &T::allPlayerSlots), field(2, "version", &T::version))
KELVARN_NETWORK_MESSAGE(HostToClientGameJoinRequestResponse, NetworkMessage, 540,
                        field(1, "returnCode", &T::returnCode), field(3, "version", &T::version))
KELVARN_NETWORK_MESSAGE(NewAllPlayerSlotsMessage, NetworkMessage, 541, field(1, "slots", &T::slots))
KELVARN_NETWORK_MESSAGE(PlayerInputContextArrayMessage, NetworkMessage, 542,
                        field(1, "inputArray", &T::inputArray), field(2, "firstFrameId", &T::firstFrameId),
                        field(3, "sessionId", &T::sessionId), field(4, "playerId", &T::playerId),
                        field(5, "sentTimestamp", &T::sentTimestamp),
                        field(6, "receivedTimestamp", &T::receivedTimestamp),
                        field(7, "checkSumArray", &T::checkSumArray))
KELVARN_NETWORK_MESSAGE(PlayerClientInfoMessage, NetworkMessage, 545,
                        field(1, "playerClientInfo", &T::playerClientInfo),
                        field(2, "playerDevice", &T::playerDevice))
KELVARN_NETWORK_MESSAGE(HostToClientStartGameJoinSequenceMessage, NetworkMessage, 538)
KELVARN_NETWORK_MESSAGE(NewGlobalStateMessage, MultiChunkNetworkMessage, 543)
KELVARN_NETWORK_MESSAGE(BigPlayerClientInfoMessage, MultiChunkNetworkMessage, 544)
#undef KELVARN_NETWORK_MESSAGE

template <>
struct RecordTraits<online::MultiChunkNetworkMessage> : RecordDefaults {
    using T = online::MultiChunkNetworkMessage;
    using base = online::NetworkMessage;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+MultiChunkNetworkMessage";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 537;
    static constexpr auto subtypes = std::make_tuple(subtype<online::NewGlobalStateMessage>(25),
                                                     subtype<online::BigPlayerClientInfoMessage>(31));
    static constexpr auto members = std::make_tuple(field(1, "dataChunk", &T::dataChunk),
                                                    field(2, "isLast", &T::isLast), field(3, "chunkId", &T::chunkId));
};
template <>
struct RecordTraits<online::NetworkMessage> : RecordDefaults {
    using T = online::NetworkMessage;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.online+NetworkMessage";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 536;
    static constexpr auto subtypes = std::make_tuple(
        subtype<online::ClientToHostGameJoinRequest>(2), subtype<online::HostToClientGameJoinRequestResponse>(3),
        subtype<online::NewAllPlayerSlotsMessage>(4), subtype<online::PlayerInputContextArrayMessage>(11),
        subtype<online::PlayerClientInfoMessage>(26), subtype<online::HostToClientStartGameJoinSequenceMessage>(28),
        subtype<online::MultiChunkNetworkMessage>(30));
    static constexpr auto members = std::make_tuple(field(1, "messageSender", &T::messageSender),
                                                    field(27, "messageSenderLobby", &T::messageSenderLobby));
};

}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::CommonLib::online::NetworkMessage)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::CommonLib::online::InternalAllPlayerSlots)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::CommonLib::online::InternalPlayerSlot)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::CommonLib::online::MachineControllerPair)
KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::BigPlayerClientInfo)

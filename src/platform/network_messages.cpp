#include "platform/network_messages.h"

#include <string>

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "shell/online_records.h"
#include "sim/player_state.h"

namespace StoneFinchGames::CommonLib::online {

namespace {

void check_slot_table(const Ptr<InternalAllPlayerSlots>& table, const char* what) {
    bool complete = table && table->slotArray.length_or_zero() == InternalAllPlayerSlots::slotCount;
    for (int32_t i = 0; complete && i < InternalAllPlayerSlots::slotCount; ++i)
        complete = static_cast<bool>(table->slotArray[i]);
    if (!complete)
        throw InvalidNetworkMessageException(String(std::string("The ") + what + " of a received " +
                                                    "message does not hold exactly four player slots."));
}

}  // namespace

Ptr<NetworkMessage> read_received_message(std::span<const uint8_t> payload) {
    TheGame::wire::ProtoReader reader(payload);
    Ptr<NetworkMessage> message = TheGame::record_io::read_class_body<NetworkMessage>(nullptr, reader);
    if (auto join = std::dynamic_pointer_cast<ClientToHostGameJoinRequest>(message)) {
        check_slot_table(join->allPlayerSlots, "slot table");
    } else if (auto slots = std::dynamic_pointer_cast<NewAllPlayerSlotsMessage>(message)) {
        check_slot_table(slots->slots, "slot table");
    } else if (auto inputs = std::dynamic_pointer_cast<PlayerInputContextArrayMessage>(message)) {
        if (inputs->inputArray.count_or_zero() != inputs->checkSumArray.count_or_zero())
            throw InvalidNetworkMessageException(
                String("A received input message holds " + std::to_string(inputs->inputArray.count_or_zero()) +
                       " inputs but " + std::to_string(inputs->checkSumArray.count_or_zero()) + " checksums."));
        if (inputs->playerId < 0 || inputs->playerId > 3)
            throw InvalidNetworkMessageException(String("A received input message names player " +
                                                        std::to_string(inputs->playerId) + "."));
    }
    return message;
}

}  // namespace StoneFinchGames::CommonLib::online

using namespace StoneFinchGames::CommonLib::online;
using StoneFinchGames::CommonLib::LobbyId_s;
using StoneFinchGames::TheGame::BigPlayerClientInfo;

KELVARN_REGISTER_TYPES(NetworkMessage, MultiChunkNetworkMessage, HostToClientStartGameJoinSequenceMessage,
                       ClientToHostGameJoinRequest, HostToClientGameJoinRequestResponse, NewAllPlayerSlotsMessage,
                       PlayerInputContextArrayMessage, NewGlobalStateMessage, BigPlayerClientInfoMessage,
                       PlayerClientInfoMessage, LobbyId_s, InternalAllPlayerSlots, InternalPlayerSlot,
                       MachineControllerPair, BigPlayerClientInfo)
KELVARN_BIND_COPY_TYPES(NetworkMessage, MultiChunkNetworkMessage, HostToClientStartGameJoinSequenceMessage,
                        ClientToHostGameJoinRequest, HostToClientGameJoinRequestResponse, NewAllPlayerSlotsMessage,
                        PlayerInputContextArrayMessage, NewGlobalStateMessage, BigPlayerClientInfoMessage,
                        PlayerClientInfoMessage, InternalAllPlayerSlots, InternalPlayerSlot, MachineControllerPair,
                        BigPlayerClientInfo)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::CommonLib::online::NetworkMessage)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::CommonLib::online::InternalAllPlayerSlots)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::CommonLib::online::InternalPlayerSlot)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::CommonLib::online::MachineControllerPair)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BigPlayerClientInfo)

// The online wire format: network messages by tag, the slot table, the lobby id, the receive path's
// checks, copies that never carry the store's lobby object, equality and the copy property.
#include <gtest/gtest.h>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "model/record_test_util.h"
#include "platform/network_messages.h"
#include "shell/online_records.h"
#include "sim/player_state.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "support/record_wire.h"

namespace StoneFinchGames::CommonLib::online {
namespace {

namespace game = StoneFinchGames::TheGame;
using game::generated::deep_copy;
using game::generated::deep_equals;
using game::testing::class_record_bytes;
using game::testing::from_bytes;
using game::testing::RecordFiller;
using game::testing::to_bytes;
using game::testing::wire_bytes;
using game::testing::WireBytes;
using Message = NetworkMessage;

class NetworkMessages : public ::testing::Test {
protected:
    void SetUp() override { game::testing::ensure_generated_code_loaded(); }
};

Ptr<Message> join_sequence_start() {
    auto m = make<HostToClientStartGameJoinSequenceMessage>();
    m->messageSender.machineId = 5;
    m->messageSender.type = MachineId_s::Type::steam;
    m->messageSenderLobby.innerId = 7;
    return m;
}

const WireBytes kJoinStart =
    wire_bytes({0xE2, 0x01, 0x00, 0x0A, 0x04, 0x08, 0x05, 0x10, 0x00, 0xDA, 0x01, 0x04, 0x08, 0x07, 0x10, 0x00});

TEST_F(NetworkMessages, TheSubtypeFieldComesFirstAndIsRequired) {
    EXPECT_EQ(to_bytes<Message>(join_sequence_start()), kJoinStart);
    Ptr<Message> read = read_received_message(kJoinStart);
    ASSERT_TRUE(std::dynamic_pointer_cast<HostToClientStartGameJoinSequenceMessage>(read));
    EXPECT_EQ(read->messageSender.machineId, 5u);
    EXPECT_EQ(read->messageSenderLobby.innerId, 7u);

    struct Case {
        const char* what;
        WireBytes bytes;
    };
    const Case failing[] = {
        {"fields 1 and 27 before field 28",
         wire_bytes({0x0A, 0x04, 0x08, 0x05, 0x10, 0x00, 0xDA, 0x01, 0x04, 0x08, 0x07, 0x10, 0x00, 0xE2, 0x01, 0x00})},
        {"no subtype field", wire_bytes({0x0A, 0x02, 0x08, 0x05})},
        {"an unknown field first", wire_bytes({0x28, 0x01, 0xE2, 0x01, 0x00})},
        {"an empty message", WireBytes{}},
        {"field 30 with pieces but no kind", wire_bytes({0xF2, 0x01, 0x04, 0x10, 0x01, 0x18, 0x02})},
        {"response code 4", wire_bytes({0x1A, 0x02, 0x08, 0x04})},
    };
    for (const Case& c : failing) {
        SCOPED_TRACE(c.what);
        EXPECT_ANY_THROW(read_received_message(c.bytes));
    }
    auto response = make<HostToClientGameJoinRequestResponse>();
    response->returnCode = static_cast<HostToClientGameJoinRequestResponse::ErrorCodeEnum>(4);
    EXPECT_ANY_THROW(to_bytes<Message>(Ptr<Message>(response)));
}

TEST_F(NetworkMessages, ChunkPiecesCarryTheirKindFirstInsideField30) {
    auto piece = make<NewGlobalStateMessage>();
    piece->dataChunk = Array<uint8_t>{1, 2, 3};
    piece->isLast = true;
    piece->chunkId = 2;
    const WireBytes bytes = to_bytes<Message>(piece);
    // {30: {25: empty, 1: bytes, 2: true, 3: 2}}, then fields 1 and 27.
    EXPECT_EQ(WireBytes(bytes.begin(), bytes.begin() + 15),
              wire_bytes({0xF2, 0x01, 0x0C, 0xCA, 0x01, 0x00, 0x0A, 0x03, 0x01, 0x02, 0x03, 0x10, 0x01, 0x18, 0x02}));
    Ptr<Message> read = read_received_message(bytes);
    auto typed = std::dynamic_pointer_cast<NewGlobalStateMessage>(read);
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->dataChunk.Length(), 3);
    EXPECT_TRUE(typed->isLast);
    EXPECT_TRUE(std::dynamic_pointer_cast<BigPlayerClientInfoMessage>(
        read_received_message(to_bytes<Message>(make<BigPlayerClientInfoMessage>()))));
}

TEST_F(NetworkMessages, SlotTablesAndInputsThatTheReceiverCannotUseAreRefused) {
    auto full = make<InternalAllPlayerSlots>();
    for (int32_t i = 0; i < 4; ++i) full->slotArray[i] = make<InternalPlayerSlot>();
    auto join = make<ClientToHostGameJoinRequest>();
    join->allPlayerSlots = full;
    EXPECT_NO_THROW(read_received_message(to_bytes<Message>(join)));

    auto two = make<InternalAllPlayerSlots>();
    two->slotArray = Array<Ptr<InternalPlayerSlot>>{make<InternalPlayerSlot>(), make<InternalPlayerSlot>()};
    auto update = make<NewAllPlayerSlotsMessage>();
    update->slots = two;
    EXPECT_THROW(read_received_message(to_bytes<Message>(update)), InvalidNetworkMessageException);
    update->slots = nullptr;
    EXPECT_THROW(read_received_message(to_bytes<Message>(update)), InvalidNetworkMessageException);
    join->allPlayerSlots = make<InternalAllPlayerSlots>();  // four empty slots travel as none
    EXPECT_THROW(read_received_message(to_bytes<Message>(join)), InvalidNetworkMessageException);

    auto inputs = make<PlayerInputContextArrayMessage>();
    EXPECT_NO_THROW(read_received_message(to_bytes<Message>(inputs))) << "empty lists are in step";
    inputs->inputArray.Add(game::PlayerFrameInputs_s{});
    EXPECT_THROW(read_received_message(to_bytes<Message>(inputs)), InvalidNetworkMessageException);
    inputs->checkSumArray.Add(0);
    for (int32_t player : {-1, 4}) {
        inputs->playerId = player;
        EXPECT_THROW(read_received_message(to_bytes<Message>(inputs)), InvalidNetworkMessageException);
    }
    inputs->playerId = 3;
    EXPECT_NO_THROW(read_received_message(to_bytes<Message>(inputs)));

    // The slot table on its own keeps what it reads: four empty slots without field 1, else exactly the
    // slots read.
    EXPECT_EQ(from_bytes<InternalAllPlayerSlots>({})->slotArray.Length(), 4);
    EXPECT_EQ(from_bytes<InternalAllPlayerSlots>(wire_bytes({0x0A, 0x00, 0x0A, 0x00}))->slotArray.Length(), 2);
}

TEST_F(NetworkMessages, EmptyInputListsWriteNothingAndReadBackEmpty) {
    auto inputs = make<PlayerInputContextArrayMessage>();
    const WireBytes bytes = to_bytes<Message>(inputs);
    // {11: {2: 0, 3: 0, 4: 0, 5: 0, 6: 0}}: no field 1, no field 7.
    EXPECT_EQ(WireBytes(bytes.begin(), bytes.begin() + 12),
              wire_bytes({0x5A, 0x0A, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00, 0x28, 0x00, 0x30, 0x00}));
    auto read = std::dynamic_pointer_cast<PlayerInputContextArrayMessage>(from_bytes<Message>(bytes));
    ASSERT_TRUE(read);
    EXPECT_FALSE(read->inputArray.IsNull());
    EXPECT_EQ(read->checkSumArray.Count(), 0);
}

TEST_F(NetworkMessages, TheStoreLobbyObjectIsNeitherReadNorCopiedNorCompared) {
    LobbyId_s lobby;
    auto handle = std::make_shared<int>(1);
    lobby.steamLobby = handle;
    lobby.innerId = 1;
    const LobbyId_s read = game::testing::read_value_record<LobbyId_s>(wire_bytes({0x08, 0x09, 0x10, 0x02}), lobby);
    EXPECT_EQ(read.steamLobby.get(), handle.get());
    EXPECT_EQ(read.innerId, 9u);
    EXPECT_EQ(read.characterId, 2);

    Ptr<Message> a = join_sequence_start();
    a->messageSenderLobby.steamLobby = handle;
    Ptr<Message> b = join_sequence_start();
    b->messageSenderLobby.steamLobby = std::make_shared<int>(2);
    EXPECT_TRUE(deep_equals<Message>(a, b));
    Ptr<Message> copy = deep_copy<Message>(a, b);
    EXPECT_EQ(copy.get(), b.get());
    EXPECT_FALSE(copy->messageSenderLobby.steamLobby);
    EXPECT_EQ(copy->messageSenderLobby.innerId, 7u);

    // Kinds differ even with equal members.
    EXPECT_FALSE(deep_equals<Message>(Ptr<Message>(make<NewGlobalStateMessage>()),
                                      Ptr<Message>(make<BigPlayerClientInfoMessage>())));
    auto c1 = make<NewGlobalStateMessage>();
    auto c2 = make<NewGlobalStateMessage>();
    c2->dataChunk = Array<uint8_t>::New(0);
    EXPECT_TRUE(deep_equals<Message>(c1, c2)) << "a null chunk equals an empty one";
}

TEST_F(NetworkMessages, ACopiedInputMessageKeepsItsListsAndDropsTheirFirstEntries) {
    auto source = make<PlayerInputContextArrayMessage>();
    auto destination = make<PlayerInputContextArrayMessage>();
    for (int32_t i = 0; i < 3; ++i) source->checkSumArray.Add(i + 1);
    for (int32_t i = 0; i < 5; ++i) destination->checkSumArray.Add(100);
    const auto before = destination->checkSumArray;
    deep_copy<Message>(source, destination);
    EXPECT_TRUE(destination->checkSumArray.same(before));
    EXPECT_EQ(destination->checkSumArray.Count(), 3);
    EXPECT_EQ(destination->checkSumArray[2], 3);
}

template <class T>
void expect_message_property(int32_t key, int32_t tag, const std::function<void(Message&)>& change) {
    SCOPED_TRACE(RecordTraits<T>::full_name);
    EXPECT_EQ(game::type_info_of<T>()->own_key(), key);
    Ptr<Message> source = RecordFiller(key).filled<T>();
    const WireBytes bytes = to_bytes<Message>(source);
    EXPECT_EQ(bytes[0], tag < 16 ? (tag << 3 | 2) : ((tag << 3 | 2) & 0x7F) | 0x80);
    Ptr<Message> read = from_bytes<Message>(bytes);
    EXPECT_TRUE(deep_equals<Message>(source, read));
    EXPECT_EQ(to_bytes<Message>(read), bytes);
    game::testing::expect_copy_property<Message>(source, RecordFiller(key + 1).filled<T>(), change);
}

TEST_F(NetworkMessages, EveryTypeHasItsModelKeyTagAndTheCopyProperty) {
    EXPECT_EQ(game::type_info_of<Message>()->own_key(), 1158);
    auto sender = [](Message& m) { m.messageSender.machineId += 1; };
    expect_message_property<HostToClientStartGameJoinSequenceMessage>(742, 28, sender);
    expect_message_property<ClientToHostGameJoinRequest>(743, 2, sender);
    expect_message_property<HostToClientGameJoinRequestResponse>(744, 3, sender);
    expect_message_property<NewAllPlayerSlotsMessage>(745, 4, sender);
    expect_message_property<PlayerInputContextArrayMessage>(746, 11, [](Message& m) {
        static_cast<PlayerInputContextArrayMessage&>(m).receivedTimestamp += 1;
    });
    expect_message_property<NewGlobalStateMessage>(747, 30, [](Message& m) {
        static_cast<MultiChunkNetworkMessage&>(m).dataChunk[0] ^= 1;
    });
    expect_message_property<BigPlayerClientInfoMessage>(748, 30, sender);
    expect_message_property<PlayerClientInfoMessage>(749, 26, [](Message& m) {
        static_cast<PlayerClientInfoMessage&>(m).playerDevice = nullptr;
    });
    EXPECT_EQ(game::type_info_of<MultiChunkNetworkMessage>()->own_key(), 741);

    auto table = RecordFiller(3).filled<InternalAllPlayerSlots>();
    EXPECT_EQ(game::type_info_of<InternalAllPlayerSlots>()->own_key(), 1155);
    EXPECT_TRUE(deep_equals<InternalAllPlayerSlots>(table, from_bytes<InternalAllPlayerSlots>(to_bytes(table))));
    game::testing::expect_copy_property<InternalAllPlayerSlots>(
        table, make<InternalAllPlayerSlots>(), [](InternalAllPlayerSlots& t) { t.lobbyIsClosed ^= true; });
    EXPECT_EQ(game::type_info_of<InternalPlayerSlot>()->own_key(), 1156);
    EXPECT_EQ(game::type_info_of<MachineControllerPair>()->own_key(), 1157);
    EXPECT_EQ(game::type_info_of<LobbyId_s>()->own_key(), 1159);

    auto big = RecordFiller(9).filled<game::BigPlayerClientInfo>();
    EXPECT_EQ(game::type_info_of<game::BigPlayerClientInfo>()->own_key(), 1153);
    EXPECT_TRUE(deep_equals<game::BigPlayerClientInfo>(big, from_bytes<game::BigPlayerClientInfo>(to_bytes(big))));
    game::testing::expect_copy_property<game::BigPlayerClientInfo>(
        big, nullptr, [](game::BigPlayerClientInfo& b) { b.playerId += 1; });
}

}  // namespace
}  // namespace StoneFinchGames::CommonLib::online

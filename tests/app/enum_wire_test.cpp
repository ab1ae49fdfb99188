// The wire mapping of the game's enumerations: on their own under their model keys, and as members of
// records (single, repeated, packed on read, dictionary keys, the raw flag set).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ai/ai_enums.h"
#include "core/common_enums.h"
#include "level/level_enums.h"
#include "model/enum_registry.h"
#include "model/record_model.h"
#include "model/standalone_type_model.h"
#include "model/record_test_util.h"
#include "script/function_enums.h"
#include "sim/input_enums.h"
#include "sim/run_enums.h"

namespace StoneFinchGames::TheGame::enum_wire_fixtures {

using CommonLib::Dictionary;
using CommonLib::List;
using SpawnLocationFlag = enums::LevelObject::WaveSpawner::SpawnLocationFlag;

// A record carrying enumerations in every member form.
class EnumCarrier {
public:
    virtual ~EnumCarrier() = default;
    List<ActionEnum> actions;
    Dictionary<PlayerActionMessageEnum, String> messages;
    SpawnLocationFlag spawnOverride = SpawnLocationFlag{};
    ActionEnum action = ActionEnum::none;
};

}  // namespace StoneFinchGames::TheGame::enum_wire_fixtures

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::enum_wire_fixtures::EnumCarrier> : RecordDefaults {
    using C = TheGame::enum_wire_fixtures::EnumCarrier;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+EnumCarrier";
    static constexpr auto members =
        std::make_tuple(field(1, "actions", &C::actions), field(2, "messages", &C::messages),
                        field(3, "spawnOverride", &C::spawnOverride), field(4, "action", &C::action));
};
}  // namespace StoneFinchGames::CommonLib

using namespace StoneFinchGames;
using namespace StoneFinchGames::TheGame;
using namespace StoneFinchGames::TheGame::enum_wire_fixtures;
namespace rt = StoneFinchGames::TheGame::testing;
using rt::Bytes;

namespace {

Bytes varint(int32_t v) {
    Bytes b;
    uint64_t u = static_cast<uint64_t>(static_cast<int64_t>(v));
    while (u >= 0x80) {
        b.push_back(static_cast<uint8_t>(u | 0x80));
        u >>= 7;
    }
    b.push_back(static_cast<uint8_t>(u));
    return b;
}

Bytes field1(int32_t v) {
    Bytes b{0x08};
    Bytes tail = varint(v);
    b.insert(b.end(), tail.begin(), tail.end());
    return b;
}

// An enumeration value on its own, through the keyed write.
Bytes write_keyed(int32_t key, int32_t value, wire::ProtoWriter& w) {
    StandaloneTypeModel::Serialize(key, Object::box_value(value), w);
    return w.buffer();
}

int32_t read_keyed(const TypeInfo* type, const Bytes& bytes) {
    Object o = TypeModel::Deserialize(bytes, Object(), type);
    return *static_cast<const int32_t*>(o.ptr.get());
}

std::string write_error(const std::string& full_name, int32_t v, int64_t position) {
    return "No wire-value is mapped to the enum " + full_name + "." + std::to_string(v) + " at position " +
           std::to_string(position);
}
std::string read_error(const std::string& full_name, int32_t v) {
    return "No " + full_name + " enum is mapped to the wire-value " + std::to_string(v);
}

template <class E>
Bytes top_level(E v) {
    wire::ProtoWriter w;
    TypeModel::Serialize(w, Object::box_value(v));
    return w.take();
}

}  // namespace

// Every declared value of every enumeration goes out as field 1 with its own value and comes back
// unchanged; the values just outside the declared range are refused both ways, with the exact texts
// and the header already written. The flag set passes them unchanged.
TEST(EnumWire, EveryEnumerationRoundTripsItsDeclaredValuesAndRefusesItsNeighbours) {
    for (const auto& e : get_registered_enums()) {
        const std::string full(e.info->full_name);
        SCOPED_TRACE(full);
        ASSERT_NE(e.type, nullptr);
        EXPECT_EQ(e.type->own_key(), e.key);
        EXPECT_EQ(StandaloneTypeModel::TypeOfKey(e.key), e.type);
        EXPECT_EQ(StandaloneTypeModel::GetKeyImpl(e.type), e.key);
        EXPECT_EQ(e.type->full_name, full);
        int32_t lo = e.info->members[0].value, hi = lo;
        for (const auto& m : e.info->members) {
            lo = std::min(lo, m.value);
            hi = std::max(hi, m.value);
            wire::ProtoWriter w;
            EXPECT_EQ(write_keyed(e.key, m.value, w), field1(m.value)) << m.name;
            EXPECT_EQ(read_keyed(e.type, field1(m.value)), m.value) << m.name;
        }
        for (int32_t outside : {lo - 1, hi + 1}) {
            if (e.info->raw_flags) {
                wire::ProtoWriter w;
                EXPECT_EQ(write_keyed(e.key, outside, w), field1(outside));
                EXPECT_EQ(read_keyed(e.type, field1(outside)), outside);
                continue;
            }
            wire::ProtoWriter w;
            try {
                write_keyed(e.key, outside, w);
                ADD_FAILURE() << "wrote " << outside;
            } catch (const CommonLib::ProtoException& ex) {
                EXPECT_EQ(ex.what(), write_error(full, outside, 1));
            }
            EXPECT_EQ(w.buffer(), Bytes{0x08});
            try {
                read_keyed(e.type, field1(outside));
                ADD_FAILURE() << "read " << outside;
            } catch (const CommonLib::ProtoException& ex) {
                EXPECT_EQ(ex.what(), read_error(full, outside));
            }
        }
    }
}

TEST(EnumWire, ActionEnumAtTheTopLevel) {
    EXPECT_EQ(top_level(ActionEnum::jump), (Bytes{0x08, 0x0D}));
    EXPECT_EQ(top_level(ActionEnum::actionCount), (Bytes{0x08, 0x19}));
    EXPECT_EQ(top_level(ActionEnum::dash), (Bytes{0x08, 0x18}));
    EXPECT_EQ(top_level(ActionEnum::none), (Bytes{0x08, 0x00}));

    wire::ProtoWriter w;
    try {
        TypeModel::Serialize(w, Object::box_value(static_cast<ActionEnum>(26)));
        FAIL();
    } catch (const CommonLib::ProtoException& ex) {
        EXPECT_STREQ(
            ex.what(),
            "No wire-value is mapped to the enum StoneFinchGames.TheGame.ActionEnum.26 at position 1");
    }
    EXPECT_EQ(w.buffer(), Bytes{0x08});

    const TypeInfo* type = type_info_of<ActionEnum>();
    EXPECT_EQ(read_keyed(type, Bytes{0x08, 0x19}), 25);
    try {
        read_keyed(type, Bytes{0x08, 0x1A});
        FAIL();
    } catch (const CommonLib::ProtoException& ex) {
        EXPECT_STREQ(ex.what(), "No StoneFinchGames.TheGame.ActionEnum enum is mapped to the wire-value 26");
    }
}

TEST(EnumWire, NegativeMemberUsesTheTenByteForm) {
    using RarityEnum = enums::BcIsPickupType::RarityEnum;
    const Bytes any{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    EXPECT_EQ(top_level(RarityEnum::Any), any);
    const TypeInfo* type = type_info_of<RarityEnum>();
    EXPECT_EQ(read_keyed(type, any), -1);
    EXPECT_EQ(read_keyed(type, Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}), -1);
    EXPECT_THROW(read_keyed(type, Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F}), CommonLib::OverflowException);
    // -2 is below the smallest member.
    EXPECT_THROW(read_keyed(type, Bytes{0x08, 0xFE, 0xFF, 0xFF, 0xFF, 0x0F}), CommonLib::ProtoException);

    using MarkerTypeEnum = enums::AdventureRunData::QuestStep::MarkerTypeEnum;
    EXPECT_EQ(top_level(MarkerTypeEnum::mission), any);
}

TEST(EnumWire, GapsAliasesAndTheFlagSet) {
    using CommandEnum = enums::FunctionData::wait_objective::CommandEnum;
    const TypeInfo* command = type_info_of<CommandEnum>();
    EXPECT_EQ(top_level(static_cast<CommandEnum>(0)), (Bytes{0x08, 0x00}));
    for (int32_t v = 13; v <= 24; ++v) EXPECT_EQ(read_keyed(command, field1(v)), v);
    EXPECT_THROW(top_level(static_cast<CommandEnum>(5)), CommonLib::ProtoException);
    EXPECT_THROW(read_keyed(command, field1(5)), CommonLib::ProtoException);

    EXPECT_EQ(top_level(CommonLib::KeyboardKeyEnum::MouseRightButton), (Bytes{0x08, 0xF6, 0x01}));
    EXPECT_EQ(read_keyed(type_info_of<CommonLib::KeyboardKeyEnum>(), Bytes{0x08, 0xF6, 0x01}),
              static_cast<int32_t>(CommonLib::KeyboardKeyEnum::Attn));

    using SpawnLocationFlag = enums::LevelObject::WaveSpawner::SpawnLocationFlag;
    const TypeInfo* flags = type_info_of<SpawnLocationFlag>();
    for (int32_t v : {0, 3, 1048576, -1}) {
        EXPECT_EQ(top_level(static_cast<SpawnLocationFlag>(v)), field1(v));
        EXPECT_EQ(read_keyed(flags, field1(v)), v);
    }
}

TEST(EnumWire, RecordMembersAreAlwaysWrittenRepeatedOnePerElementAndPackedAcceptedOnRead) {
    auto c = CommonLib::make<EnumCarrier>();
    // Nothing for an absent list or dictionary; the single members are written even at 0.
    EXPECT_EQ(rt::to_bytes(c), (Bytes{0x18, 0x00, 0x20, 0x00}));

    c->actions = List<ActionEnum>{ActionEnum::jump, ActionEnum::actionCount};
    c->messages = Dictionary<PlayerActionMessageEnum, String>::New();
    c->messages.Add(PlayerActionMessageEnum::Punish, "P");
    c->spawnOverride = static_cast<enums::LevelObject::WaveSpawner::SpawnLocationFlag>(3);
    c->action = ActionEnum::dash;
    const Bytes bytes{0x08, 0x0D, 0x08, 0x19, 0x12, 0x05, 0x08, 0x01,
                      0x12, 0x01, 'P',  0x18, 0x03, 0x20, 0x18};
    EXPECT_EQ(rt::to_bytes(c), bytes);
    auto back = rt::from_bytes<EnumCarrier>(bytes);
    ASSERT_EQ(back->actions.Count(), 2);
    EXPECT_EQ(back->actions[1], ActionEnum::actionCount);
    EXPECT_EQ(back->messages[PlayerActionMessageEnum::Punish], "P");
    EXPECT_EQ(back->action, ActionEnum::dash);

    // A packed run is read element by element, each checked.
    auto packed = rt::from_bytes<EnumCarrier>(Bytes{0x0A, 0x03, 0x0D, 0x0E, 0x18});
    ASSERT_EQ(packed->actions.Count(), 3);
    EXPECT_EQ(packed->actions[2], ActionEnum::dash);
    try {
        rt::from_bytes<EnumCarrier>(Bytes{0x0A, 0x02, 0x0D, 0x1A});
        FAIL();
    } catch (const CommonLib::ProtoException& ex) {
        EXPECT_STREQ(ex.what(), "No StoneFinchGames.TheGame.ActionEnum enum is mapped to the wire-value 26");
    }
}

TEST(EnumWire, UndeclaredElementStopsARepeatedWriteAfterItsHeader) {
    auto c = CommonLib::make<EnumCarrier>();
    c->actions = List<ActionEnum>{ActionEnum::jump, static_cast<ActionEnum>(26), ActionEnum::dash};
    wire::ProtoWriter w;
    try {
        record_io::write_class_body(*c, w);
        FAIL();
    } catch (const CommonLib::ProtoException& ex) {
        EXPECT_STREQ(
            ex.what(),
            "No wire-value is mapped to the enum StoneFinchGames.TheGame.ActionEnum.26 at position 3");
    }
    // The first element complete, then the second element's header.
    EXPECT_EQ(w.buffer(), (Bytes{0x08, 0x0D, 0x08}));

    // An undeclared dictionary key fails the same way inside its entry.
    auto d = CommonLib::make<EnumCarrier>();
    d->messages = Dictionary<PlayerActionMessageEnum, String>::New();
    d->messages.Add(static_cast<PlayerActionMessageEnum>(15), "x");
    EXPECT_THROW(rt::to_bytes(d), CommonLib::ProtoException);
    EXPECT_THROW(rt::from_bytes<EnumCarrier>(Bytes{0x12, 0x05, 0x08, 0x0F, 0x12, 0x01, 'x'}),
                 CommonLib::ProtoException);
}

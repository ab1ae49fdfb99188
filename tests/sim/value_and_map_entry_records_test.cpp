// The small value records that game and asset records carry (fixed-point vectors, integer rectangles,
// modifiers, zones) and the entries of the game and player states' maps: bytes, reads and model keys.
#include <gtest/gtest.h>

#include <string>

#include "core/core_records.h"
#include "core/dictionary.h"
#include "core/exceptions.h"
#include "core/key_value_pair_record.h"
#include "model/model_keys.h"
#include "model/record_model.h"
#include "support/generated_code.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::Array;
using CommonLib::CombinationEnum;
using CommonLib::Fix;
using CommonLib::FixModifier_s;
using CommonLib::FixVec2;
using CommonLib::IntRect_s;
using CommonLib::Zone_s;

TEST(ValueRecords, FixedPointVectorOfOneAndMinusOne) {
    const FixVec2 v(Fix::from_int(1), Fix::from_int(-1));
    const WireBytes b = value_record_bytes(v);
    EXPECT_EQ(b, wire_bytes({0x0a, 0x04, 0x08, 0x80, 0x80, 0x04, 0x12, 0x0b, 0x08, 0x80, 0x80, 0xfc, 0xff, 0xff,
                             0xff, 0xff, 0xff, 0xff, 0x01}));
    const FixVec2 back = read_value_record<FixVec2>(b);
    EXPECT_EQ(back.x.raw, 65536);
    EXPECT_EQ(back.y.raw, -65536);
}

TEST(ValueRecords, DefaultIntegerRectangleWritesAllFourZeros) {
    EXPECT_EQ(value_record_bytes(IntRect_s()), wire_bytes({0x08, 0x00, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00}));
    const IntRect_s back = read_value_record<IntRect_s>(value_record_bytes(IntRect_s(-3, 4, 5, 6)));
    EXPECT_EQ(back.x, -3);
    EXPECT_EQ(back.height, 6);
}

TEST(ValueRecords, ModifierKindSevenPassesAndEightFailsBothWays) {
    FixModifier_s seven;
    seven.modification = static_cast<CombinationEnum>(7);
    seven.value = Fix::from_int(2);
    const FixModifier_s back = read_value_record<FixModifier_s>(value_record_bytes(seven));
    EXPECT_EQ(static_cast<int32_t>(back.modification), 7);
    EXPECT_EQ(back.value.raw, 2 * 65536);

    FixModifier_s eight;
    eight.modification = static_cast<CombinationEnum>(8);
    EXPECT_THROW(value_record_bytes(eight), CommonLib::Exception);
    EXPECT_THROW(read_value_record<FixModifier_s>(wire_bytes({0x08, 0x08})), CommonLib::Exception);
}

TEST(ValueRecords, AZoneReadKeepsOnlyTheLastRunOfPoints) {
    // Points A, B, then an unknown field, then C: the run after the interruption replaces the first one.
    const WireBytes b = wire_bytes({0x0a, 0x04, 0x0a, 0x02, 0x08, 0x01,    // A
                                    0x0a, 0x04, 0x0a, 0x02, 0x08, 0x02,    // B
                                    0x48, 0x05,                            // field 9, unknown
                                    0x0a, 0x04, 0x0a, 0x02, 0x08, 0x03});  // C
    const Zone_s z = read_value_record<Zone_s>(b);
    ASSERT_EQ(z.pointArray.Length(), 1);
    EXPECT_EQ(z.pointArray[0].x.raw, 3);

    const Zone_s two(Array<FixVec2>{FixVec2(Fix(1), Fix(2)), FixVec2(Fix(3), Fix(4))});
    const Zone_s back = read_value_record<Zone_s>(value_record_bytes(two));
    ASSERT_EQ(back.pointArray.Length(), 2);
    EXPECT_EQ(back.pointArray[1].y.raw, 4);
}

// The registered type whose model key name is `name`, found in the registry (not registered by the test).
const TypeInfo* registered(const char* name) {
    for (const TypeInfo* t : type_registry::all())
        if (t->key_name() == String(name)) return t;
    return nullptr;
}

TEST(MapEntryRecords, MapEntriesPairsAndReferencesHaveTheirModelKeys) {
    ensure_generated_code_loaded();
    struct Row {
        const char* name;
        int32_t key;
    };
    for (const Row& row : {Row{"KeyValuePair<String, Int32>", 889}, Row{"KeyValuePair<String, Fix>", 897},
                           Row{"KeyValuePair<String, String>", 766},
                           Row{"KeyValuePair<Int32, Dictionary<String, Fix>>", 898},
                           Row{"KeyValuePair<String, List<ShopItemInstance>>", 918},
                           Row{"KeyValue_s<DataEnum_s, FunctionData>", -2},
                           Row{"DicoList<DataEnum_s, FunctionData>", -2}, Row{"AssetRef_s<VideoData>", -2},
                           Row{"AssetRef_s<ShaderProxy>", 1133}, Row{"AssetRef_s<AdventureKeyData>", -2},
                           Row{"AssetRef_s<BarkConfigData>", -2}, Row{"AssetRef_s<DamageTypeConfigData>", -2},
                           Row{"AssetRef_s<EnchantmentConfigData>", -2}}) {
        SCOPED_TRACE(row.name);
        const TypeInfo* t = registered(row.name);
        ASSERT_NE(t, nullptr);
        const int32_t expected = row.key == -2 ? model_keys::key_of_name(row.name) : row.key;
        EXPECT_GE(expected, 0);
        EXPECT_EQ(t->own_key(), expected);
    }
}

TEST(MapEntryRecords, AStringToIntEntryWritesKeyThenValueAndReadsOntoTheGivenPair) {
    ensure_generated_code_loaded();
    const TypeInfo* t = registered("KeyValuePair<String, Int32>");
    ASSERT_NE(t, nullptr);
    using Pair = CommonLib::KeyValuePair<String, int32_t>;

    wire::ProtoWriter w;
    t->write(Object::box_value(Pair{String("ab"), 300}), w);
    const WireBytes b = w.take();
    EXPECT_EQ(b, wire_bytes({0x0a, 0x02, 'a', 'b', 0x10, 0xac, 0x02}));

    // A null key is left out.
    wire::ProtoWriter w2;
    t->write(Object::box_value(Pair{String(), 1}), w2);
    EXPECT_EQ(w2.take(), wire_bytes({0x10, 0x01}));

    // Only the value present: the given pair's key stays.
    const WireBytes value_only = wire_bytes({0x10, 0x05});
    wire::ProtoReader r(value_only);
    const Pair back = t->read(Object::box_value(Pair{String("kept"), 9}), r).unbox<Pair>();
    EXPECT_EQ(back.Key, String("kept"));
    EXPECT_EQ(back.Value, 5);
}

TEST(MapEntryRecords, AnEntryHoldingAMapWritesEveryInnerPairAndReadsAnAbsentValueAsNull) {
    ensure_generated_code_loaded();
    const TypeInfo* t = registered("KeyValuePair<Int32, Dictionary<String, Fix>>");
    ASSERT_NE(t, nullptr);
    using Inner = CommonLib::Dictionary<String, CommonLib::Fix>;
    using Pair = CommonLib::KeyValuePair<int32_t, Inner>;

    Inner inner = Inner::New();
    inner.Add(String("a"), CommonLib::Fix::from_raw(1));
    inner.Add(String("b"), CommonLib::Fix::from_raw(2));
    wire::ProtoWriter w;
    t->write(Object::box_value(Pair{3, inner}), w);
    const WireBytes b = w.take();
    EXPECT_EQ(b, wire_bytes({0x08, 0x03,                                            // key 3
                             0x12, 0x07, 0x0a, 0x01, 'a', 0x12, 0x02, 0x08, 0x01,  // "a" → raw 1
                             0x12, 0x07, 0x0a, 0x01, 'b', 0x12, 0x02, 0x08, 0x02}));

    wire::ProtoReader whole(b);
    const Pair back = t->read(Object{}, whole).unbox<Pair>();
    EXPECT_EQ(back.Key, 3);
    ASSERT_FALSE(back.Value.IsNull());
    EXPECT_EQ(back.Value.Count(), 2);
    EXPECT_EQ(back.Value[String("b")].raw, 2);

    // An entry without its map keeps none.
    const WireBytes key_only = wire_bytes({0x08, 0x04});
    wire::ProtoReader r(key_only);
    const Pair bare = t->read(Object{}, r).unbox<Pair>();
    EXPECT_EQ(bare.Key, 4);
    EXPECT_TRUE(bare.Value.IsNull());
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

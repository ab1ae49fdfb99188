#include <gtest/gtest.h>

#include "core/asset_ref.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "model/standalone_type_model.h"
#include "record_test_util.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace CommonLib;
using testing::Bytes;
namespace SM = StandaloneTypeModel;

template <class T>
Bytes keyed_bytes(const T& v) {
    wire::ProtoWriter w;
    SM::Serialize(type_info_of<T>()->own_key(), Object::box_value(v), w);
    return w.take();
}

template <class T>
T keyed_read(const Bytes& b, const T* start = nullptr) {
    wire::ProtoReader r(b);
    return SM::Deserialize(type_info_of<T>()->own_key(), start ? Object::box_value(*start) : Object(), r)
        .template unbox<T>();
}

TEST(CoreRecords, CoreTypesBindToTheirKeys) {
    EXPECT_EQ(SM::GetKeyImpl(typeid(Fix)), 786);
    EXPECT_EQ(SM::GetKeyImpl(typeid(FixVec2)), 785);
    EXPECT_EQ(SM::GetKeyImpl(typeid(Color_s)), 783);
    EXPECT_EQ(SM::GetKeyImpl(typeid(Zone_s)), 842);
    EXPECT_EQ(SM::GetKeyImpl(typeid(RandomGenerator)), 890);
    EXPECT_EQ(SM::GetKeyImpl(typeid(ImmutableArray_s<int32_t>)), 894);
    EXPECT_EQ(SM::GetKeyImpl(typeid(DicoList<DataEnum_s, Fix>)), 795);
    EXPECT_EQ(SM::GetKeyImpl(typeid(KeyValue_s<DataEnum_s, Fix>)), 794);
    EXPECT_EQ(SM::TypeOfKey(786), type_info_of<Fix>());
}

TEST(CoreRecords, FixIsFieldOneWithTheTenByteNegativeVarint) {
    EXPECT_EQ(keyed_bytes(Fix(-1)),
              (Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_EQ(keyed_bytes(Fix(0)), (Bytes{0x08, 0x00}));
    EXPECT_EQ(keyed_read<Fix>(Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}).raw, -1);
    // A box of Fix gives a new box; the given one keeps its value.
    const Object given = Object::box_value(Fix(5));
    const Bytes b{0x08, 0x07};
    wire::ProtoReader r(b);
    const Object result = SM::Deserialize(786, given, r);
    EXPECT_EQ(result.unbox<Fix>().raw, 7);
    EXPECT_EQ(given.unbox<Fix>().raw, 5);
    wire::ProtoReader r2(b);
    EXPECT_THROW(SM::Deserialize(786, Object::box_value(FixVec2()), r2), InvalidCastException);
}

TEST(CoreRecords, FixedPointVectorsNestFixRecords) {
    EXPECT_EQ(keyed_bytes(FixVec2(Fix(1), Fix(-1))),
              (Bytes{0x0A, 0x02, 0x08, 0x01, 0x12, 0x0B, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                     0xFF, 0x01}));
    EXPECT_EQ(keyed_bytes(FixVec3()),
              (Bytes{0x0A, 0x02, 0x08, 0x00, 0x12, 0x02, 0x08, 0x00, 0x1A, 0x02, 0x08, 0x00}));
    // Missing fields keep the start value.
    const FixVec3 start(Fix(1), Fix(2), Fix(3));
    const FixVec3 v = keyed_read<FixVec3>(Bytes{0x12, 0x02, 0x08, 0x09}, &start);
    EXPECT_EQ(v.x.raw, 1);
    EXPECT_EQ(v.y.raw, 9);
    EXPECT_EQ(v.z.raw, 3);
    const FixBoundingBox3d_s box = keyed_read<FixBoundingBox3d_s>(
        keyed_bytes(FixBoundingBox3d_s(Fix(1), Fix(2), Fix(3), Fix(4), Fix(5), Fix(6))));
    EXPECT_EQ(box.max.z.raw, 6);
}

TEST(CoreRecords, FloatAndIntegerGeometryRoundTrips) {
    EXPECT_EQ(keyed_bytes(Vec2(1.0f, 0.0f)), (Bytes{0x0D, 0x00, 0x00, 0x80, 0x3F, 0x15, 0, 0, 0, 0}));
    EXPECT_EQ(keyed_read<Vec4>(keyed_bytes(Vec4(1, 2, 3, 4))).w, 4.0f);
    EXPECT_EQ(keyed_read<Rect_s>(keyed_bytes(Rect_s(1, 2, 3, 4))).height, 4.0f);
    EXPECT_EQ(keyed_read<BoundingBox2d_s>(keyed_bytes(BoundingBox2d_s(Vec2(1, 2), Vec2(3, 4)))).max.y, 4.0f);
    EXPECT_EQ(keyed_read<IntVec3>(keyed_bytes(IntVec3{-1, 2, 3})).x, -1);
    EXPECT_EQ(keyed_read<IntRect_s>(keyed_bytes(IntRect_s(1, 2, 3, -4))).height, -4);
    // x only: y keeps the start value.
    const IntVec2 start{5, 7};
    const IntVec2 v = keyed_read<IntVec2>(Bytes{0x10, 0x09}, &start);
    EXPECT_EQ(v.x, 5);
    EXPECT_EQ(v.y, 9);
}

TEST(CoreRecords, ColorChannelsAboveByteRangeAreOverflowErrors) {
    EXPECT_EQ(keyed_bytes(Color_s(1, 2, 255, 0)),
              (Bytes{0x08, 0x01, 0x10, 0x02, 0x18, 0xFF, 0x01, 0x20, 0x00}));
    EXPECT_THROW(keyed_read<Color_s>(Bytes{0x08, 0x80, 0x02}), OverflowException);
    EXPECT_EQ(keyed_read<Color_s>(Bytes{0x20, 0xFF, 0x01}).a, 255);
}

TEST(CoreRecords, RandomGeneratorWritesUnpackedWordsAndReadsPackedOnes) {
    auto g = make<RandomGenerator>();
    g->inext = 3;
    g->inextp = 24;
    g->seedArray = Array<int32_t>::New(56);
    for (int32_t i = 0; i < 56; ++i) g->seedArray[i] = i == 5 ? -1 : i;
    wire::ProtoWriter w;
    SM::Serialize(890, Object::box(g), w);
    const Bytes& b = w.buffer();
    // 2 + 2 + 56 fields of 2 bytes, one of which is the ten-byte -1 (11 bytes).
    ASSERT_EQ(b.size(), 4u + 55u * 2u + 11u);
    EXPECT_EQ(b[4], 0x18);
    EXPECT_EQ(b[5], 0x00);
    EXPECT_EQ(b[6], 0x18);

    // Field 3 as one packed block.
    const Bytes packed{0x08, 0x01, 0x10, 0x02, 0x1A, 0x03, 0x07, 0x08, 0x09};
    wire::ProtoReader r(packed);
    auto back = SM::Deserialize(890, Object(), r).as<RandomGenerator>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->inext, 1);
    EXPECT_EQ(back->seedArray.Length(), 3);
    EXPECT_EQ(back->seedArray[2], 9);
    // Merged into a held generator: identity kept, values replaced.
    wire::ProtoReader r2(packed);
    auto same = SM::Deserialize(890, Object::box(g), r2).as<RandomGenerator>();
    EXPECT_EQ(same.get(), g.get());
    EXPECT_EQ(g->seedArray.Length(), 3);
}

TEST(CoreRecords, ZoneReadReplacesItsPoints) {
    Zone_s z(Array<FixVec2>{FixVec2(Fix(1), Fix(2)), FixVec2(Fix(3), Fix(4))});
    const Bytes b = keyed_bytes(z);
    EXPECT_EQ(b.size(), 2u * (2u + 8u));
    Zone_s start(Array<FixVec2>{FixVec2(), FixVec2(), FixVec2()});
    // One point with only x set: it starts from (0, 0) and the run replaces all three points.
    const Zone_s back = keyed_read<Zone_s>(Bytes{0x0A, 0x04, 0x0A, 0x02, 0x08, 0x05}, &start);
    ASSERT_EQ(back.pointArray.Length(), 1);
    EXPECT_EQ(back.pointArray[0].x.raw, 5);
    EXPECT_EQ(back.pointArray[0].y.raw, 0);
    EXPECT_TRUE(keyed_bytes(Zone_s()).empty());
}

TEST(CoreRecords, DataEnumModifierAndImmutableArrayForms) {
    EXPECT_TRUE(keyed_bytes(DataEnum_s()).empty());
    EXPECT_EQ(keyed_bytes(DataEnum_s(String("ab"))), (Bytes{0x0A, 0x02, 'a', 'b'}));
    FixModifier_s m(Fix(2));
    EXPECT_EQ(keyed_bytes(m), (Bytes{0x08, 0x01, 0x12, 0x02, 0x08, 0x02}));
    EXPECT_THROW(keyed_read<FixModifier_s>(Bytes{0x08, 0x09}), ProtoException);
    ImmutableArray_s<int32_t> ia(Array<int32_t>{4, 5});
    EXPECT_EQ(keyed_bytes(ia), (Bytes{0x08, 0x04, 0x08, 0x05}));
    EXPECT_EQ(keyed_read<ImmutableArray_s<int32_t>>(Bytes{0x0A, 0x02, 0x01, 0x02}).items.Length(), 2);
}

struct DicoHolder {
    Ptr<DicoList<uint32_t, Fix>> dico;
};

}  // namespace
}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::DicoHolder> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+DicoHolder";
    static constexpr auto members = std::make_tuple(field(1, "dico", &TheGame::DicoHolder::dico));
};
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {
namespace {

TEST(CoreRecords, DicoListMembersTravelAsRepeatedPairs) {
    auto h = make<DicoHolder>();
    h->dico = make<DicoList<uint32_t, Fix>>();
    h->dico->Add(7u, Fix(1));
    h->dico->Add(3u, Fix(2));
    const Bytes b = testing::to_bytes(h);
    EXPECT_EQ(b, (Bytes{0x0A, 0x06, 0x08, 0x07, 0x12, 0x02, 0x08, 0x01, 0x0A, 0x06, 0x08, 0x03, 0x12, 0x02,
                        0x08, 0x02}));
    auto back = testing::from_bytes<DicoHolder>(b);
    ASSERT_EQ(back->dico->Count(), 2);
    EXPECT_EQ((*back->dico)[1].key, 3u);
    // A DicoList read on its own skips every field.
    const Bytes junk{0x08, 0x01};
    wire::ProtoReader r(junk);
    auto d = StandaloneTypeModel::Deserialize(1191, Object(), r).as<DicoList<uint32_t, Fix>>();
    ASSERT_TRUE(d);
    EXPECT_EQ(d->Count(), 0);
}

struct SpriteData {};
struct AssetHolder {
    AssetRef_s<SpriteData> ref;
};

}  // namespace
}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::SpriteData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.SpriteData";
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<TheGame::AssetHolder> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Fixtures+AssetHolder";
    static constexpr auto members = std::make_tuple(field(1, "ref", &TheGame::AssetHolder::ref));
};
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {
namespace {

TEST(CoreRecords, AssetRefWritesEmptyPathForNullAndKeepsItsAssetForTheSamePath) {
    EXPECT_EQ(type_info_of<AssetRef_s<SpriteData>>()->own_key(), 781);
    AssetHolder h;
    EXPECT_EQ(testing::value_bytes(h), (Bytes{0x0A, 0x02, 0x0A, 0x00}));
    AssetHolder start;
    start.ref.set_Path("a/b");
    auto asset = make<SpriteData>();
    start.ref.force_strong_ref(asset);
    start.ref.version = 9;
    for (const auto& [path, kept] : {std::pair<const char*, bool>{"a/b", true}, {"a/c", false}}) {
        AssetHolder v = start;
        wire::ProtoWriter w;
        w.WriteFieldHeader(1, wire::WireType::String);
        auto tok = w.StartSubItem();
        w.WriteFieldHeader(1, wire::WireType::String);
        w.WriteString(path);
        w.EndSubItem(tok);
        wire::ProtoReader r(w.buffer());
        record_io::read_value(v, r);
        EXPECT_EQ(v.ref.get_Path(), path);
        EXPECT_EQ(v.ref.strongRef == asset, kept);
        EXPECT_EQ(v.ref.version, 9u);
    }
    AssetHolder back;
    const Bytes null_ref = testing::value_bytes(h);
    wire::ProtoReader r(null_ref);
    record_io::read_value(back, r);
    EXPECT_EQ(back.ref.get_Path(), "");
    EXPECT_TRUE(back.ref.get_IsNull());
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

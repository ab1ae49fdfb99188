#include <gtest/gtest.h>

#include "support/temp_folder.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <vector>

#include "core/log.h"
#include "model/binary_serialization.h"
#include "model/model_keys.h"
#include "model/standalone_type_model.h"
#include "record_fixtures.h"
#include "record_test_util.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace fixtures;
using testing::Bytes;
namespace SM = StandaloneTypeModel;

TEST(ModelKeys, TableHasEveryRowWithTheHolesAndFamilyLookups) {
    const auto rows = model_keys::rows();
    ASSERT_EQ(rows.size(), 1364u);
    EXPECT_EQ(rows.front().key, 0);
    EXPECT_EQ(rows.back().key, 1365);
    std::set<int32_t> lookups;
    int32_t previous = -1;
    for (const auto& r : rows) {
        EXPECT_GT(r.key, previous);
        previous = r.key;
        lookups.insert(r.lookup_key);
        EXPECT_GE(r.lookup_key, 759);
    }
    EXPECT_EQ(lookups.size(), 606u);
    EXPECT_EQ(model_keys::row_of_key(397), nullptr);
    EXPECT_EQ(model_keys::row_of_key(1342), nullptr);
    EXPECT_EQ(model_keys::row_of_key(-1), nullptr);
    EXPECT_EQ(model_keys::row_of_key(1366), nullptr);
    struct Case {
        const char* name;
        int32_t key;
        int32_t lookup;
    };
    for (const Case& c :
         {Case{"FunctionData", 775, 775}, Case{"Fix", 786, 786}, Case{"GameState", 888, 888},
          Case{"Body", 946, 946}, Case{"FunctionData::and", 5, 775}, Case{"IgmBloodRitual", 442, 923},
          Case{"BtAttackInstance", 640, 982}, Case{"AssetRef_s<TextureProxy>", 772, 772},
          Case{"PlayerFrameInputs_s", 928, 928}, Case{"VideoSubTitle::RegionEnum", 1192, 1192},
          Case{"DicoList<DataEnum_s, Fix>", 795, 795}, Case{"AnimatedSprite", 932, 932},
          Case{"PickupInstance", 566, 932}}) {
        EXPECT_EQ(model_keys::key_of_name(c.name), c.key) << c.name;
        EXPECT_EQ(model_keys::row_of_key(c.key)->lookup_key, c.lookup) << c.name;
    }
    EXPECT_TRUE(model_keys::row_of_key(1210)->is_value());
    EXPECT_FALSE(model_keys::row_of_key(795)->is_value());
    EXPECT_EQ(model_keys::key_of_name("List<Int32>"), -1);
}

TEST(KeyedModel, TypeToKeyGivesTheFamilyRootsKey) {
    EXPECT_EQ(SM::GetKeyImpl(type_info_of<FunctionData_and>()), 775);
    EXPECT_EQ(SM::GetKeyImpl(type_info_of<FunctionData>()), 775);
    EXPECT_EQ(type_info_of<FunctionData_and>()->own_key(), 5);
    EXPECT_EQ(SM::GetKeyImpl(typeid(FunctionData_count_ennemies)), 775);
    EXPECT_EQ(SM::GetKeyImpl(type_info_of<Holder>()), -1);
    EXPECT_EQ(SM::GetKeyImpl(type_info_of<int32_t>()), -1);
    EXPECT_EQ(SM::GetKeyImpl(typeid(std::string)), -1);
    EXPECT_EQ(SM::TypeOfKey(5), type_info_of<FunctionData_and>());
}

TEST(KeyedModel, KeysWithoutRowWriteAndReadNothing) {
    auto o = Object::box(CommonLib::make<FunctionData_or>());
    for (int32_t key : {-1, -128, 397, 1366}) {
        wire::ProtoWriter w;
        SM::Serialize(key, o, w);
        EXPECT_EQ(w.position(), 0);
        const Bytes b{0x3A, 0x00};
        wire::ProtoReader r(b);
        EXPECT_TRUE(SM::Deserialize(key, o, r).IsNull());
        EXPECT_EQ(r.position(), 0);
    }
}

TEST(KeyedModel, KeyedReadDispatchesAndChecksTheInstanceFirst) {
    // Key 0 with no instance: a new instance read from its own message.
    const Bytes own{0x08, 0x04};
    wire::ProtoReader r0(own);
    auto c = SM::Deserialize(0, Object(), r0).as<FunctionData_count_ennemies>();
    ASSERT_TRUE(c);
    EXPECT_EQ(c->count, 4);
    // With an existing instance: that same instance, read into.
    wire::ProtoReader r0b(own);
    c->count = 1;
    EXPECT_EQ(SM::Deserialize(0, Object::box(c), r0b).as<FunctionData_count_ennemies>().get(), c.get());
    EXPECT_EQ(c->count, 4);

    // Key 775 with an instance of the announced subtype: that instance, read into.
    auto and_ = CommonLib::make<FunctionData_and>();
    const Bytes msg{0x32, 0x04, 0x0A, 0x02, 0x3A, 0x00};  // tag 6 { children: [ tag 7 {} ] }
    wire::ProtoReader r1(msg);
    auto back = SM::Deserialize(775, Object::box(and_), r1).as<FunctionData_and>();
    EXPECT_EQ(back.get(), and_.get());
    ASSERT_EQ(and_->children.Count(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<FunctionData_or>(and_->children[0]));

    // Key 5 refuses an instance of a sibling before reading anything.
    wire::ProtoReader r2(msg);
    EXPECT_THROW(SM::Deserialize(5, Object::box(CommonLib::make<FunctionData_or>()), r2),
                 CommonLib::InvalidCastException);
    EXPECT_EQ(r2.position(), 0);

    // An empty message under the abstract root's key cannot create an instance.
    wire::ProtoReader r3(std::span<const uint8_t>{});
    try {
        SM::Deserialize(775, Object(), r3);
        FAIL();
    } catch (const CommonLib::ProtoException& e) {
        EXPECT_STREQ(e.what(), "No parameterless constructor found for FunctionData");
    }
}

TEST(KeyedModel, KeyedWriteChecksTheTypeAndWritesTheKeysPart) {
    auto or_ = CommonLib::make<FunctionData_or>();
    or_->weight = 2;
    wire::ProtoWriter root;
    SM::Serialize(775, Object::box(or_), root);
    EXPECT_EQ(root.buffer(), (Bytes{0x3A, 0x02, 0x08, 0x02}));
    wire::ProtoWriter own;
    SM::Serialize(6, Object::box(or_), own);  // the subtype's own part only
    EXPECT_EQ(own.buffer(), (Bytes{0x08, 0x02}));
    wire::ProtoWriter bad;
    EXPECT_THROW(SM::Serialize(5, Object::box(or_), bad), CommonLib::InvalidCastException);
    EXPECT_EQ(bad.position(), 0);
}

TEST(KeyedModel, ValueKeysReturnANewBoxAndNeverWriteTheGivenOne) {
    const int32_t key = type_info_of<CoopConfig_s>()->own_key();
    ASSERT_EQ(key, 881);
    const Bytes only_y{0x10, 0x09};
    wire::ProtoReader r(only_y);
    const Object given = Object::box_value(CoopConfig_s{5, 7});
    const Object result = SM::Deserialize(key, given, r);
    EXPECT_NE(result.ptr.get(), given.ptr.get());
    EXPECT_EQ(result.unbox<CoopConfig_s>().x, 5);
    EXPECT_EQ(result.unbox<CoopConfig_s>().y, 9);
    EXPECT_EQ(given.unbox<CoopConfig_s>().y, 7);
    wire::ProtoReader r2(only_y);
    EXPECT_EQ(SM::Deserialize(key, Object(), r2).unbox<CoopConfig_s>().x, 0);
    wire::ProtoReader r3(only_y);
    EXPECT_THROW(SM::Deserialize(key, Object::box_value(Point_s{}), r3), CommonLib::InvalidCastException);
    EXPECT_EQ(r3.position(), 0);
}

TEST(KeyedModel, EnumerationBoxesAcceptIntegersAndOtherEnumerations) {
    const TypeInfo* t = type_info_of<GapEnum>();
    const Bytes b{0x0D};
    for (const Object& given : {Object(), Object::box_value(GapEnum::fourteen),
                                Object::box_value(FlagEnum::b), Object::box_value(int32_t{77})}) {
        wire::ProtoReader r(b);
        r.SetWireType(wire::WireType::Variant);
        EXPECT_EQ(t->read(given, r).unbox<GapEnum>(), GapEnum::thirteen);
    }
    wire::ProtoReader r(b);
    r.SetWireType(wire::WireType::Variant);
    EXPECT_THROW(t->read(Object::box_value(int64_t{1}), r), CommonLib::InvalidCastException);
    wire::ProtoWriter w;
    write_enum(w, GapEnum::minusOne);
    EXPECT_EQ(w.buffer(), (Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    wire::ProtoWriter w2;
    write_enum(w2, static_cast<FlagEnum>(1048576));
    EXPECT_EQ(w2.buffer(), (Bytes{0x08, 0x80, 0x80, 0x40}));
}

TEST(KeyedModel, RootReadChecksTheWholeStreamIsConsumed) {
    const Bytes trailing{0x3A, 0x00, 0x00, 0x08};
    EXPECT_THROW(TypeModel::Deserialize(trailing, Object(), type_info_of<FunctionData>()),
                 CommonLib::ProtoException);
    EXPECT_THROW(TypeModel::Deserialize(trailing, Object(), nullptr), CommonLib::ArgumentNullException);
    auto clone = TypeModel::DeepClone(Object::box(CommonLib::make<FunctionData_or>())).as<FunctionData_or>();
    ASSERT_TRUE(clone);
    EXPECT_EQ(clone->weight, 3);
}

class SaveReadTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = kelvarn_test::make_temp_folder("kelvarn_save_read");
        std::filesystem::create_directories(dir_);
        reflection::set_save_folder(String(dir_.string()));
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(SaveReadTest, CorruptedTailKeepsThePartlyFilledRecordAndReportsOnce) {
    // tag 7 { weight 5 }, then tag 7 whose weight varint is cut short.
    const Bytes data{0x3A, 0x02, 0x08, 0x05, 0x3A, 0x02, 0x08, 0xFF};
    const auto file = dir_ / "Save.bin";
    {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    auto target = CommonLib::make<FunctionData_or>();
    const size_t lines_before = CommonLib::utils::get_log_lines().size();
    reflection::bin_deserialize_save_game_from_file_to_object(String(file.string()), Object::box(target));
    EXPECT_EQ(target->weight, 5);
    const auto lines = CommonLib::utils::get_log_lines();
    ASSERT_EQ(lines.size(), lines_before + 1);
    EXPECT_TRUE(lines.back().StartsWith("[Reflection] ProtoException when deserializing SaveGame: "));
    EXPECT_TRUE(lines.back().Contains("\nPosition: 7, Length: 8\n"));
    int files = 0;
    for (const auto& e : std::filesystem::directory_iterator(dir_))
        if (e.path().filename().string().rfind("save_game_load_error_", 0) == 0) ++files;
    EXPECT_EQ(files, 1);

    // Without a callback the format error reaches the caller.
    EXPECT_THROW(reflection::bin_deserialize_from_file(String(file.string()), type_info_of<FunctionData>()),
                 CommonLib::EndOfStreamException);
    const String text = reflection::bin_deserialize_from_file_to_object_no_throw_deserialize_error(
        String(file.string()), Object::box(CommonLib::make<FunctionData_or>()));
    EXPECT_EQ(text, "System.IO.EndOfStreamException Attempted to read past the end of the stream.");
    // A wrong instance type is never swallowed, even with a callback.
    EXPECT_THROW(TypeModel::Deserialize(data, Object::box(CommonLib::make<Holder>()),
                                        type_info_of<FunctionData>(), [](const String&) {}),
                 CommonLib::InvalidCastException);
}

TEST_F(SaveReadTest, OverlongVarintInTheTailIsDamageToo) {
    // tag 7 { weight 5 }, then tag 7 whose weight varint has a fifth byte too large for 32 bits.
    const Bytes data{0x3A, 0x02, 0x08, 0x05, 0x3A, 0x06, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F};
    auto target = CommonLib::make<FunctionData_or>();
    std::vector<String> reported;
    const Object result = TypeModel::Deserialize(data, Object::box(target), type_info_of<FunctionData>(),
                                                 [&](const String& t) { reported.push_back(t); });
    EXPECT_EQ(result.as<FunctionData_or>(), target);
    EXPECT_EQ(target->weight, 5);
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_TRUE(reported[0].StartsWith(
        "ProtoException when deserializing SaveGame: Arithmetic operation resulted in an overflow.\n"));
    EXPECT_THROW(TypeModel::Deserialize(data, Object(), type_info_of<FunctionData>()),
                 CommonLib::OverflowException);
}

TEST_F(SaveReadTest, FileAndMemoryEntryPointsRoundTrip) {
    auto or_ = CommonLib::make<FunctionData_or>();
    or_->weight = 40;
    EXPECT_TRUE(reflection::bin_serialize_to_memory(Object()).IsNull());
    const auto bytes = reflection::bin_serialize_to_memory(Object::box(or_));
    EXPECT_EQ(bytes.Length(), 4);
    const auto file = dir_ / "rec.bin";
    {
        std::ofstream out(file, std::ios::binary);
        out << std::string(100, 'x');  // a longer old file leaves no trailing bytes
    }
    reflection::bin_serialize_to_file(String(file.string()), Object::box(or_));
    EXPECT_EQ(std::filesystem::file_size(file), 4u);
    auto back = reflection::bin_deserialize_from_file(String(file.string()), type_info_of<FunctionData>())
                    .as<FunctionData_or>();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->weight, 40);
    EXPECT_EQ(reflection::bin_deserialize(bytes, type_info_of<FunctionData>()).as<FunctionData_or>()->weight,
              40);
    EXPECT_THROW(reflection::bin_deserialize(Array<uint8_t>(), type_info_of<FunctionData>()),
                 CommonLib::ArgumentNullException);
    EXPECT_THROW(reflection::bin_serialize(nullptr, Object::box(or_)), CommonLib::ArgumentNullException);
    EXPECT_THROW(reflection::bin_serialize_to_file(String(), Object::box(or_)),
                 CommonLib::ArgumentNullException);
    EXPECT_THROW(reflection::bin_serialize_to_memory(Object::box(CommonLib::make<Holder>())),
                 CommonLib::InvalidOperationException);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

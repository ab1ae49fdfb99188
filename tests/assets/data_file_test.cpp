#include <gtest/gtest.h>

#include "asset_test_support.h"

using namespace StoneFinchGames::CommonLib;
using namespace StoneFinchGames::CommonLib::asset_tests;

namespace {

std::vector<uint8_t> text_bytes(const String& s) {
    std::vector<uint8_t> out;
    data_file::write_text(out, s);
    return out;
}

TEST(DataFileText, PrefixIsTheUtf16ByteCountInSevenBitGroups) {
    const std::vector<uint8_t> deps = text_bytes("dependencies");
    ASSERT_EQ(deps.size(), 25u);
    EXPECT_EQ(deps[0], 0x18);
    EXPECT_EQ(deps[1], 'd');
    EXPECT_EQ(deps[2], 0);

    const std::vector<uint8_t> long64 = text_bytes(String(std::string(64, 'x')));
    ASSERT_EQ(long64.size(), 130u);
    EXPECT_EQ(long64[0], 0x80);
    EXPECT_EQ(long64[1], 0x01);

    EXPECT_EQ(text_bytes(""), std::vector<uint8_t>{0x00});
}

TEST(DataFileText, TextsRoundTripIncludingNonAsciiAndTwoBytePrefixes) {
    // The last text has 64 code units, the first with the two-byte prefix 0x80 0x01.
    for (const char* s :
         {"", "dependencies", "gui/é/日本", "a/b/c_0123456789_0123456789_0123456789_0123456789_0123456789",
          "a/b/c_0123456789_0123456789_0123456789_0123456789_0123456789_abc"}) {
        const std::vector<uint8_t> bytes = text_bytes(s);
        data_file::ByteReader reader{std::span<const uint8_t>(bytes)};
        EXPECT_EQ(reader.read_text(), String(s));
        EXPECT_TRUE(reader.at_end());
    }
}

TEST(DataFileText, OddOrOversizedByteCountsAreRejected) {
    const std::vector<uint8_t> odd = {0x03, 'a', 0, 'b'};
    data_file::ByteReader r1{std::span<const uint8_t>(odd)};
    EXPECT_THROW(r1.read_text(), FormatException);
    const std::vector<uint8_t> six = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    data_file::ByteReader r2{std::span<const uint8_t>(six)};
    EXPECT_THROW(r2.read_7bit_count(), FormatException);
}

TEST(DataFileDeflate, RawStreamsRoundTripAndDamageIsReported) {
    std::vector<uint8_t> data(100000);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7 % 251);
    const std::vector<uint8_t> packed = data_file::deflate_raw(data);
    EXPECT_EQ(data_file::inflate_raw(packed), data);
    const std::vector<uint8_t> cut(packed.begin(), packed.begin() + packed.size() / 2);
    EXPECT_THROW(data_file::inflate_raw(cut), data_file::DataFileException);
    std::vector<uint8_t> small(1000);
    size_t written = 0;
    EXPECT_FALSE(data_file::inflate_raw_into(packed, small, written));
}

class DataFileReadTest : public AssetCacheTest {};

TEST_F(DataFileReadTest, RecordsComeBackInFileOrderWithTheirNamesAndPayloads) {
    data_file::DataFileWriter w;
    w.add_raw("TestItem", "items/a", {0x08, 0x05});
    w.add_raw("TestDragon", "creatures/b", {});
    w.write(path("bigfile"));
    std::vector<std::string> seen;
    data_file::read_data_file(path("bigfile"), [&](int32_t i, data_file::RecordEntry& e) {
        seen.push_back(std::to_string(i) + " " + e.typeName.str() + " " + e.path.str() + " " +
                       std::to_string(e.payload.size()));
    });
    EXPECT_EQ(seen, (std::vector<std::string>{"0 TestItem items/a 2", "1 TestDragon creatures/b 0"}));
}

TEST_F(DataFileReadTest, BytesAfterTheCountedRecordsAreNeverRead) {
    data_file::DataFileWriter w;
    w.add_raw("TestItem", "items/a", {0x08, 0x05});
    std::vector<uint8_t> bytes = w.inflated_bytes();
    bytes[0] = 1;
    bytes.push_back(0xFF);  // garbage after the last counted record
    data_file::write_file_bytes(path("bigfile"), data_file::deflate_raw(bytes));
    int32_t count = 0;
    data_file::read_data_file(path("bigfile"), [&](int32_t, data_file::RecordEntry&) { ++count; });
    EXPECT_EQ(count, 1);
}

// A file cut at any point fails with the file, the record index and (once read) the path, and never
// hands on a record whose payload is incomplete.
TEST_F(DataFileReadTest, TruncatedFileNamesFileRecordAndPathAndNeverHandsOnAPartialRecord) {
    data_file::DataFileWriter w;
    w.add_raw("TestItem", "items/first", std::vector<uint8_t>(40, 0x08));
    w.add_raw("TestItem", "items/second", std::vector<uint8_t>(40, 0x08));
    const std::vector<uint8_t> full = w.inflated_bytes();
    struct Cut {
        size_t keep;
        const char* expect;
    };
    const size_t second = 4 + 1 + 16 + 1 + 22 + 4 + 40;
    const std::vector<Cut> cuts = {
        {2, "record count"},
        {second + 3, "record 1: type name"},
        {second + 1 + 16 + 5, "record 1: path"},
        {second + 1 + 16 + 1 + 24 + 2, "record 1 (path \"items/second\"): payload length"},
        {full.size() - 1, "record 1 (path \"items/second\"): payload"},
    };
    for (const Cut& c : cuts) {
        const std::vector<uint8_t> part(full.begin(), full.begin() + static_cast<std::ptrdiff_t>(c.keep));
        data_file::write_file_bytes(path("bigfile"), data_file::deflate_raw(part));
        std::vector<std::string> handed;
        try {
            data_file::read_data_file(path("bigfile"), [&](int32_t, data_file::RecordEntry& e) {
                handed.push_back(e.path.str());
                EXPECT_EQ(e.payload.size(), 40u);
            });
            ADD_FAILURE() << "no error for a cut at " << c.keep;
        } catch (const data_file::DataFileException& e) {
            const std::string m = e.what();
            EXPECT_NE(m.find(path("bigfile").str()), std::string::npos) << m;
            EXPECT_NE(m.find(c.expect), std::string::npos) << m;
        }
        EXPECT_LE(handed.size(), 1u);
    }
}

TEST_F(DataFileReadTest, DamagedCompressionAndAbsurdLengthsFailWithTheFileName) {
    std::vector<uint8_t> junk(64, 0xFF);
    data_file::write_file_bytes(path("bigfile"), junk);
    EXPECT_THROW(data_file::read_data_file(path("bigfile"), [](int32_t, data_file::RecordEntry&) {}),
                 data_file::DataFileException);

    std::vector<uint8_t> bytes;
    data_file::write_int32(bytes, 1);
    data_file::write_text(bytes, "TestItem");
    data_file::write_text(bytes, "items/a");
    data_file::write_int32(bytes, 0x7FFFFFFF);  // far more than the file holds
    data_file::write_file_bytes(path("bigfile"), data_file::deflate_raw(bytes));
    try {
        data_file::read_data_file(path("bigfile"), [](int32_t, data_file::RecordEntry&) { FAIL(); });
        FAIL();
    } catch (const data_file::DataFileException& e) {
        EXPECT_NE(std::string(e.what()).find("record 0 (path \"items/a\"): payload"), std::string::npos)
            << e.what();
    }
}

}  // namespace

#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "model/wire/proto_reader.h"
#include "model/wire/proto_writer.h"
#include "model/wire/wire_errors.h"

namespace StoneFinchGames::TheGame::wire {
namespace {

using Bytes = std::vector<uint8_t>;

Bytes int32_field(int32_t v) {
    ProtoWriter w;
    w.WriteFieldHeader(1, WireType::Variant);
    w.WriteInt32(v);
    return w.take();
}

TEST(WireWriter, Int32VarintsUseTheTenByteFormForNegatives) {
    EXPECT_EQ(int32_field(0), (Bytes{0x08, 0x00}));
    EXPECT_EQ(int32_field(150), (Bytes{0x08, 0x96, 0x01}));
    EXPECT_EQ(int32_field(-1), (Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_EQ(int32_field(INT32_MIN),
              (Bytes{0x08, 0x80, 0x80, 0x80, 0x80, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
}

TEST(WireWriter, SubItemLengthsLongerThanOneByteShiftTheContent) {
    ProtoWriter w;
    w.WriteFieldHeader(3, WireType::String);
    auto tok = w.StartSubItem();
    for (int i = 0; i < 200; ++i) {
        w.WriteFieldHeader(1, WireType::Variant);
        w.WriteInt32(1);
    }
    w.EndSubItem(tok);
    const Bytes& b = w.buffer();
    ASSERT_EQ(b.size(), 1u + 2u + 400u);
    EXPECT_EQ(b[0], 0x1A);
    EXPECT_EQ(b[1], 0x90);  // 400 = 0x190
    EXPECT_EQ(b[2], 0x03);
    EXPECT_EQ(b[3], 0x08);
}

TEST(WireWriter, EnumErrorNamesTheValueAndThePositionAfterTheHeader) {
    ProtoWriter w;
    w.WriteFieldHeader(1, WireType::Variant);
    try {
        w.ThrowEnumException("StoneFinchGames.TheGame.ActionEnum", 26);
        FAIL();
    } catch (const CommonLib::ProtoException& e) {
        EXPECT_STREQ(
            e.what(),
            "No wire-value is mapped to the enum StoneFinchGames.TheGame.ActionEnum.26 at position 1");
    }
}

struct VarintCase {
    Bytes bytes;
    int32_t expected;
};

TEST(WireReader, Int32AcceptsFiveByteAndTenByteForms) {
    const std::vector<VarintCase> cases = {
        {{0x08, 0x7F}, 127},
        {{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}, -1},
        {{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, -1},
        {{0x08, 0x80, 0x80, 0x80, 0x80, 0x08}, INT32_MIN},
        {{0x0D, 0x01, 0x00, 0x00, 0x80}, static_cast<int32_t>(0x80000001u)},  // fixed32
        {{0x09, 0xFE, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, -2},         // fixed64 in range
    };
    for (const auto& c : cases) {
        ProtoReader r(c.bytes);
        ASSERT_EQ(r.ReadFieldHeader(), 1);
        EXPECT_EQ(r.ReadInt32(), c.expected);
        EXPECT_TRUE(r.at_end());
    }
}

TEST(WireReader, MalformedVarintsAreOverflowOrEndOfStreamErrors) {
    {
        const Bytes b{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x1F};
        ProtoReader r(b);
        r.ReadFieldHeader();
        EXPECT_THROW(r.ReadInt32(), CommonLib::OverflowException);
    }
    {
        const Bytes b{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x02};  // bad tenth byte
        ProtoReader r(b);
        r.ReadFieldHeader();
        EXPECT_THROW(r.ReadInt32(), CommonLib::OverflowException);
    }
    // The ten-byte form cut short after any of its bytes ends inside the varint: end of stream.
    for (size_t kept = 6; kept <= 9; ++kept) {
        Bytes b{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
        b.resize(1 + kept);
        ProtoReader r(b);
        r.ReadFieldHeader();
        EXPECT_THROW(r.ReadInt32(), WireEndOfStream) << kept;
    }
    {
        const Bytes b{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0xFF};  // leaves the ten-byte form: overflow
        ProtoReader r(b);
        r.ReadFieldHeader();
        EXPECT_THROW(r.ReadInt32(), CommonLib::OverflowException);
    }
    {
        const Bytes b{0x08, 0xFF, 0xFF};
        ProtoReader r(b);
        r.ReadFieldHeader();
        try {
            r.ReadInt32();
            FAIL();
        } catch (const WireEndOfStream& e) {
            EXPECT_EQ(e.position(), 1);
            EXPECT_STREQ(e.what(), "Attempted to read past the end of the stream.");
        }
    }
    {
        const Bytes b{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
        ProtoReader r(b);
        r.ReadFieldHeader();
        EXPECT_THROW(r.ReadUInt32(), CommonLib::OverflowException);  // unsigned reads take no ten-byte form
    }
}

TEST(WireReader, LengthsBeyondTheDataAreEndOfStreamBeforeAnyRead) {
    for (const Bytes& b : {Bytes{0x0A, 0x05, 'a', 'b'}, Bytes{0x0A, 0xFF, 0xFF, 0xFF, 0xFF, 0x0F}}) {
        ProtoReader r(b);
        r.ReadFieldHeader();
        EXPECT_THROW(r.ReadString(), CommonLib::EndOfStreamException);
    }
    const Bytes sub{0x0A, 0x09, 0x08};
    ProtoReader r(sub);
    r.ReadFieldHeader();
    EXPECT_THROW(r.StartSubItem(), CommonLib::EndOfStreamException);
    ProtoReader skipped(sub);
    skipped.ReadFieldHeader();
    EXPECT_THROW(skipped.SkipField(), CommonLib::EndOfStreamException);
    EXPECT_EQ(skipped.position(), skipped.length());
}

TEST(WireReader, WireTypeMismatchAndBadHeadersAreProtoErrors) {
    const Bytes b{0x0A, 0x01, 0x00};
    ProtoReader r(b);
    r.ReadFieldHeader();
    try {
        r.ReadInt32();
        FAIL();
    } catch (const ProtoFormatError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Invalid wire-type;", 0), 0u);
        EXPECT_EQ(e.field(), 1);
    }
    const Bytes zero_field{0x02};
    ProtoReader r2(zero_field);
    EXPECT_THROW(r2.ReadFieldHeader(), CommonLib::ProtoException);
    const Bytes end_group{0x0C};
    ProtoReader r3(end_group);
    EXPECT_THROW(r3.ReadFieldHeader(), CommonLib::ProtoException);
    const Bytes bad_wire{0x0E};
    ProtoReader r4(bad_wire);
    r4.ReadFieldHeader();
    EXPECT_THROW(r4.SkipField(), CommonLib::ProtoException);
}

TEST(WireReader, SkipsEveryWireTypeIncludingGroups) {
    // varint, fixed64, string, group {varint}, fixed32, then field 9 = 5
    const Bytes b{0x08, 0x96, 0x01, 0x11, 1,    2,    3,    4, 5, 6, 7, 8,    0x1A, 0x02,
                  'h',  'i',  0x23, 0x08, 0x01, 0x24, 0x2D, 1, 2, 3, 4, 0x48, 0x05};
    ProtoReader r(b);
    int32_t f;
    int32_t nine = 0;
    while ((f = r.ReadFieldHeader()) > 0) {
        if (f == 9)
            nine = r.ReadInt32();
        else
            r.SkipField();
    }
    EXPECT_EQ(nine, 5);
    EXPECT_TRUE(r.at_end());
}

TEST(WireReader, NestingDepthIsBounded) {
    // Groups nested far deeper than any record: refused with a format error, not a stack overflow.
    Bytes b;
    for (int i = 0; i < 100000; ++i) b.push_back(0x0B);
    ProtoReader r(b);
    r.ReadFieldHeader();
    EXPECT_THROW(r.SkipField(), CommonLib::ProtoException);
}

TEST(WireReader, SubMessageOverrunsAreDetected) {
    // Outer message of length 2 holding a string field that claims 3 bytes.
    const Bytes b{0x0A, 0x02, 0x0A, 0x03, 'a', 'b', 'c'};
    ProtoReader r(b);
    r.ReadFieldHeader();
    auto tok = r.StartSubItem();
    r.ReadFieldHeader();
    r.ReadString();
    EXPECT_THROW(r.EndSubItem(tok), CommonLib::ProtoException);
}

TEST(WireReader, FloatsReadFromDoubleFieldsOverflowInsteadOfBecomingInfinite) {
    const double max_float = std::numeric_limits<float>::max();
    struct Case {
        double stored;
        bool overflows;
        float expected;
    };
    const Case cases[] = {
        {1.5, false, 1.5f},
        {max_float, false, std::numeric_limits<float>::max()},
        {max_float + 0x1p102, false, std::numeric_limits<float>::max()},  // rounds down to the largest
        {-(max_float + 0x1p102), false, -std::numeric_limits<float>::max()},
        {max_float + 0x1p103, true, 0.0f},  // rounds to infinity
        {-1e300, true, 0.0f},
        {std::numeric_limits<double>::infinity(), false, std::numeric_limits<float>::infinity()},
    };
    for (const Case& c : cases) {
        ProtoWriter w;
        w.WriteFieldHeader(1, WireType::Fixed64);
        w.WriteDouble(c.stored);
        const Bytes b = w.take();
        ProtoReader r(b);
        r.ReadFieldHeader();
        if (c.overflows) {
            EXPECT_THROW(r.ReadSingle(), WireOverflow) << c.stored;
        } else {
            EXPECT_EQ(r.ReadSingle(), c.expected) << c.stored;
        }
    }
}

TEST(WireReader, NarrowIntegersAreRangeChecked) {
    const Bytes b{0x08, 0x80, 0x02, 0x08, 0xFF, 0x01};  // 256, then 255
    ProtoReader r(b);
    r.ReadFieldHeader();
    EXPECT_THROW(r.ReadByte(), CommonLib::OverflowException);
    r.ReadFieldHeader();
    EXPECT_EQ(r.ReadByte(), 255);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame::wire

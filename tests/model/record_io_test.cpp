#include <gtest/gtest.h>

#include <string>

#include "record_fixtures.h"
#include "record_test_util.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace fixtures;
using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;

Ptr<Star> make_star() {
    auto s = CommonLib::make<Star>();
    s->name = "st";
    s->id = 3;
    s->values = List<int32_t>{1, 2};
    s->points = List<Point_s>{{1, 2}, {-1, 0}};
    s->gap = GapEnum::thirteen;
    s->spikes = 9;
    return s;
}

TEST(RecordWriter, WritesSubtypePartsFirstThenOwnMembersByFieldNumber) {
    auto c = CommonLib::make<Circle>();
    c->name = "c";
    c->radius = 4;
    // tag 2 {radius}, then name, id, values
    const Bytes expected{0x12, 0x02, 0x08, 0x04, 0x0A, 0x01, 'c', 0x20, 0x07};
    EXPECT_EQ(to_bytes((c)), expected);
}

TEST(RecordWriter, ValueMembersAlwaysWrittenNullReferencesOmitted) {
    auto h = CommonLib::make<Holder>();
    const Bytes b = to_bytes((h));
    // gap 0, flags 1, point {}, narrow {}, f, d, b, u, l, Twice; nothing for null shape/lists/strings
    const Bytes expected{0x30, 0x00, 0x38, 0x01, 0x4A, 0x04, 0x08, 0x00, 0x10, 0x00, 0x52, 0x06, 0x08, 0x00,
                         0x10, 0x00, 0x18, 0x00, 0x5D, 0,    0,    0,    0,    0x61, 0,    0,    0,    0,
                         0,    0,    0,    0,    0x68, 0x00, 0x70, 0x00, 0x78, 0x00, 0xF0, 0x01, 0x00};
    EXPECT_EQ(b, expected);
}

TEST(RecordWriter, FamilyMemberAtTopLevelEqualsItsNestedBytes) {
    auto star = make_star();
    const Bytes top = to_bytes((star));
    auto h = CommonLib::make<Holder>();
    h->shape = star;
    h->gap = GapEnum::zero;
    const Bytes nested = to_bytes((h));
    // Holder field 1: header 0x0A, one length byte, then exactly the top-level bytes.
    ASSERT_GT(nested.size(), top.size() + 2);
    EXPECT_EQ(nested[0], 0x0A);
    EXPECT_EQ(nested[1], top.size());
    EXPECT_EQ(Bytes(nested.begin() + 2, nested.begin() + 2 + static_cast<long>(top.size())), top);
}

TEST(RecordRoundTrip, EveryMemberFormReadsBack) {
    auto h = CommonLib::make<Holder>();
    h->shape = make_star();
    auto c = CommonLib::make<Circle>();
    c->radius = 12;
    h->circle = c;
    auto blob = CommonLib::make<Blob>();
    h->shapes = Array<Ptr<Shape>>{c, nullptr, blob};
    h->words = List<String>{"a", "", "ccc"};
    h->counts = Dictionary<String, int32_t>::New();
    h->counts.Add("x", 1);
    h->counts.Add("y", -2);
    h->gap = GapEnum::minusOne;
    h->flags = static_cast<FlagEnum>(1048576 | 3);
    h->gaps = List<GapEnum>{GapEnum::fourteen, GapEnum::zero};
    h->point = {5, -7};
    h->narrow = {255, 65535, -32768};
    h->f = 1.5f;
    h->d = -2.25;
    h->b = true;
    h->u = 4000000000u;
    h->l = -5;
    h->numbers = Array<int32_t>{INT32_MIN, 0, INT32_MAX};
    h->label = "";
    h->set_Twice(21);  // stores 42; the setter doubles again on read

    auto back = from_bytes<Holder>(to_bytes((h)));
    ASSERT_TRUE(back);
    auto star = std::dynamic_pointer_cast<Star>(back->shape);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->name, "st");
    EXPECT_EQ(star->id, 3);
    EXPECT_EQ(star->values.Count(), 2);
    EXPECT_EQ(star->points[1], (Point_s{-1, 0}));
    EXPECT_EQ(star->gap, GapEnum::thirteen);
    EXPECT_EQ(star->spikes, 9);
    EXPECT_EQ(back->circle->radius, 12);
    ASSERT_EQ(back->shapes.Length(), 2);  // the null element is not written
    EXPECT_TRUE(std::dynamic_pointer_cast<Blob>(back->shapes[1]));
    EXPECT_EQ(back->words.Count(), 3);
    EXPECT_EQ(back->words[1], "");
    EXPECT_EQ(back->counts["y"], -2);
    EXPECT_EQ(back->gap, GapEnum::minusOne);
    EXPECT_EQ(static_cast<int32_t>(back->flags), 1048576 | 3);
    EXPECT_EQ(back->gaps[0], GapEnum::fourteen);
    EXPECT_EQ(back->point, (Point_s{5, -7}));
    EXPECT_EQ(back->narrow.r, 255);
    EXPECT_EQ(back->narrow.u, 65535);
    EXPECT_EQ(back->narrow.s, -32768);
    EXPECT_EQ(back->f, 1.5f);
    EXPECT_EQ(back->d, -2.25);
    EXPECT_TRUE(back->b);
    EXPECT_EQ(back->u, 4000000000u);
    EXPECT_EQ(back->l, -5);
    EXPECT_EQ(back->numbers[0], INT32_MIN);
    EXPECT_EQ(back->label, "");
    EXPECT_FALSE(back->label.IsNull());
    EXPECT_EQ(back->twice_, 84);
}

TEST(RecordRoundTrip, RereadRecordsWriteTheSameBytes) {
    // Every shape of the family, nested in holders of growing size: read back and written again, the
    // bytes do not change.
    std::vector<Ptr<Shape>> shapes{CommonLib::make<Circle>(), CommonLib::make<Poly>(), make_star(),
                                   CommonLib::make<Blob>()};
    for (int n = 0; n < 40; ++n) {
        auto h = CommonLib::make<Holder>();
        h->shape = shapes[static_cast<size_t>(n) % shapes.size()];
        h->shapes = Array<Ptr<Shape>>::New(n % 5);
        for (int i = 0; i < n % 5; ++i) h->shapes[i] = shapes[static_cast<size_t>(i + n) % shapes.size()];
        h->numbers = Array<int32_t>::New(n);
        for (int i = 0; i < n; ++i) h->numbers[i] = (i - n / 2) * 977 * n;
        h->point = {n, -n};
        h->l = -static_cast<int64_t>(n) << 40;
        const Bytes first = to_bytes(h);
        const Bytes second = to_bytes(from_bytes<Holder>(first));
        EXPECT_EQ(first, second) << n;
    }
}

TEST(RecordReader, BaseMemberBeforeSubtypeTagMergesIntoTheSubtype) {
    // Shape message: tag 3 (Poly) { gap = 13, tag 7 (Star) { spikes = 4 } }
    const Bytes b{0x1A, 0x06, 0x08, 0x0D, 0x3A, 0x02, 0x08, 0x04};
    auto s = from_bytes<Shape>(b);
    auto star = std::dynamic_pointer_cast<Star>(s);
    ASSERT_TRUE(star);
    EXPECT_EQ(star->gap, GapEnum::thirteen);
    EXPECT_EQ(star->spikes, 4);

    // A held plain Poly becomes a Star carrying its members over.
    auto h = CommonLib::make<Holder>();
    auto poly = CommonLib::make<Poly>();
    poly->name = "keep";
    poly->id = 11;
    h->shape = poly;
    const Bytes msg{0x0A, 0x06, 0x1A, 0x04,
                    0x3A, 0x02, 0x08, 0x02};  // Holder.shape = tag 3 { tag 7 { spikes 2 } }
    auto back = from_bytes<Holder>(msg, h);
    EXPECT_EQ(back, h);
    auto merged = std::dynamic_pointer_cast<Star>(h->shape);
    ASSERT_TRUE(merged);
    EXPECT_NE(merged.get(), poly.get());
    EXPECT_EQ(merged->name, "keep");
    EXPECT_EQ(merged->id, 11);
    EXPECT_EQ(merged->spikes, 2);
}

TEST(RecordReader, GivenInstanceOfTheAnnouncedSubtypeIsReadInto) {
    auto star = make_star();
    const Bytes msg{0x1A, 0x04, 0x3A, 0x02, 0x08, 0x01, 0x20, 0x63};  // spikes 1, id 99
    auto back = from_bytes<Shape>(msg, Ptr<Shape>(star));
    EXPECT_EQ(back.get(), star.get());
    EXPECT_EQ(star->spikes, 1);
    EXPECT_EQ(star->id, 99);
    EXPECT_EQ(star->name, "st");  // absent field keeps its value
}

TEST(RecordReader, LaterRepeatedRunReplacesTheCollectionAndPackedRunsAreAccepted) {
    // Circle: values 1, 2, then id, then values 3
    const Bytes b{0x12, 0x00, 0x30, 0x01, 0x30, 0x02, 0x20, 0x05, 0x30, 0x03};
    auto c = std::dynamic_pointer_cast<Circle>(from_bytes<Shape>(b));
    ASSERT_TRUE(c);
    ASSERT_EQ(c->values.Count(), 1);
    EXPECT_EQ(c->values[0], 3);

    const Bytes packed{0x12, 0x00, 0x32, 0x0C, 0x01, 0xFF, 0xFF, 0xFF,
                       0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x03};
    auto p = from_bytes<Shape>(packed);
    ASSERT_EQ(p->values.Count(), 3);
    EXPECT_EQ(p->values[1], -1);
    EXPECT_EQ(p->values[2], 3);
}

TEST(RecordReader, AbstractRootCannotBeCreatedWithoutATag) {
    for (const Bytes& b : {Bytes{}, Bytes{0x20, 0x01}, Bytes{0x58, 0x01}}) {
        try {
            from_bytes<Shape>(b);
            FAIL();
        } catch (const CommonLib::ProtoException& e) {
            EXPECT_STREQ(e.what(), "No parameterless constructor found for Shape");
        }
    }
}

TEST(RecordReader, TwoSiblingSubtypesInOneMessageFailInsteadOfRecursing) {
    // tag 2 (Circle) then tag 5 (Blob)
    const Bytes b{0x12, 0x02, 0x08, 0x01, 0x2A, 0x00};
    auto message = [](auto&& read) -> std::string {
        try {
            read();
        } catch (const CommonLib::ProtoException& e) {
            return e.what();
        }
        return "no error";
    };
    const std::string blob_for_circle =
        "Sub-type StoneFinchGames.TheGame.Fixtures+Blob announced for an instance of "
        "StoneFinchGames.TheGame.Fixtures+Circle; one record cannot be of two sibling sub-types";
    EXPECT_EQ(message([&] { from_bytes<Shape>(b); }), blob_for_circle);
    // A held Circle meeting a Blob tag.
    auto c = CommonLib::make<Circle>();
    const Bytes blob{0x2A, 0x00};
    EXPECT_EQ(message([&] { from_bytes<Shape>(blob, Ptr<Shape>(c)); }), blob_for_circle);
    // A held Circle meeting the tag of an intermediate sibling (Poly) and of its subtype.
    const Bytes star{0x1A, 0x02, 0x3A, 0x00};
    EXPECT_EQ(message([&] { from_bytes<Shape>(star, Ptr<Shape>(c)); }),
              "Sub-type StoneFinchGames.TheGame.Fixtures+Poly announced for an instance of "
              "StoneFinchGames.TheGame.Fixtures+Circle; one record cannot be of two sibling sub-types");
}

TEST(RecordReader, MemberDeclaredAsSubtypeRefusesAnotherSubtype) {
    const Bytes b{0x12, 0x02, 0x2A, 0x00};  // Holder.circle = Shape message announcing Blob
    EXPECT_THROW(from_bytes<Holder>(b), CommonLib::InvalidCastException);
}

TEST(RecordEnums, UndeclaredValuesFailInBothDirections) {
    auto h = CommonLib::make<Holder>();
    h->gap = static_cast<GapEnum>(5);
    try {
        to_bytes((h));
        FAIL();
    } catch (const CommonLib::ProtoException& e) {
        EXPECT_STREQ(
            e.what(),
            "No wire-value is mapped to the enum StoneFinchGames.TheGame.Fixtures+GapEnum.5 at position 1");
    }
    try {
        from_bytes<Holder>(Bytes{0x30, 0x05});
        FAIL();
    } catch (const CommonLib::ProtoException& e) {
        EXPECT_STREQ(e.what(),
                     "No StoneFinchGames.TheGame.Fixtures+GapEnum enum is mapped to the wire-value 5");
    }
    // A packed run of enumeration values is checked element by element.
    auto ok = from_bytes<Holder>(Bytes{0x42, 0x02, 0x0D, 0x0E});
    EXPECT_EQ(ok->gaps.Count(), 2);
    EXPECT_THROW(from_bytes<Holder>(Bytes{0x42, 0x02, 0x0D, 0x02}), CommonLib::ProtoException);
    // A repeated member's second element undeclared: the first element is written, then the error.
    auto h2 = CommonLib::make<Holder>();
    h2->gaps = List<GapEnum>{GapEnum::thirteen, static_cast<GapEnum>(2), GapEnum::zero};
    wire::ProtoWriter w;
    EXPECT_THROW(record_io::write_part<Holder>(*h2, w), CommonLib::ProtoException);
    EXPECT_EQ(w.buffer(), (Bytes{0x30, 0x00, 0x38, 0x01, 0x40, 0x0D, 0x40}));
}

TEST(RecordReader, NarrowMembersOutOfRangeAreOverflowErrors) {
    EXPECT_THROW(from_bytes<Holder>(Bytes{0x52, 0x03, 0x08, 0x80, 0x02}), CommonLib::OverflowException);
    EXPECT_THROW(from_bytes<Holder>(Bytes{0x52, 0x04, 0x18, 0x80, 0x80, 0x02}), CommonLib::OverflowException);
}

TEST(RecordReader, MapEntriesRejectDuplicateAndMissingKeys) {
    const Bytes dup{0x2A, 0x05, 0x0A, 0x01, 'a', 0x10, 0x01, 0x2A, 0x05, 0x0A, 0x01, 'a', 0x10, 0x02};
    EXPECT_THROW(from_bytes<Holder>(dup), CommonLib::ArgumentException);
    const Bytes nokey{0x2A, 0x02, 0x10, 0x01};
    EXPECT_THROW(from_bytes<Holder>(nokey), CommonLib::ArgumentNullException);
}

TEST(RecordReader, UnknownFieldsAreSkippedAndAnEmptyMessageGivesDefaults) {
    // field 25 varint, field 26 string, field 27 fixed32, then label (17) = "z"
    auto h = from_bytes<Holder>(
        Bytes{0xC8, 0x01, 0x05, 0xD2, 0x01, 0x02, 'a', 'b', 0xDD, 0x01, 1, 2, 3, 4, 0x8A, 0x01, 0x01, 'z'});
    EXPECT_EQ(h->label, "z");
    EXPECT_EQ(h->flags, FlagEnum::a);
    auto empty = from_bytes<Holder>(Bytes{});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->flags, FlagEnum::a);
    EXPECT_TRUE(empty->label.IsNull());
    // A known field with a wire type that does not fit its form is a format error.
    EXPECT_THROW(from_bytes<Holder>(Bytes{0x6A, 0x00}), CommonLib::ProtoException);
}

TEST(RecordReader, DeepNestingIsRefusedWithAFormatError) {
    // Chain.next nested 5000 levels deep.
    Bytes b;
    for (int i = 0; i < 5000; ++i) {
        Bytes outer{0x0A};
        const size_t n = b.size();
        uint64_t v = n;
        while (v >= 0x80) {
            outer.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        outer.push_back(static_cast<uint8_t>(v));
        outer.insert(outer.end(), b.begin(), b.end());
        b.swap(outer);
    }
    EXPECT_THROW(from_bytes<Chain>(b), CommonLib::ProtoException);

    auto head = CommonLib::make<Chain>();
    auto cur = head;
    for (int i = 0; i < 1000; ++i) {
        cur->next = CommonLib::make<Chain>();
        cur = cur->next;
    }
    EXPECT_THROW(to_bytes((head)), CommonLib::ProtoException);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

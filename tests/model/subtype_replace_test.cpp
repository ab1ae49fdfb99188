// Subtype dispatch of the record engine: the exact run-time type names the tag when writing, the field
// number names the subtype when reading, and the family flag `subtype_tag_replaces` turns an object met
// by another subtype's tag into a new object that keeps only the base members.
#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "record_test_util.h"

namespace StoneFinchGames::TheGame::replace_fixtures {
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

// Root with members of its own, flagged.
class Tool {
public:
    virtual ~Tool() = default;
    String name;
    int32_t weight = 2;
};
class Hammer : public Tool {
public:
    int32_t head = 1;
};
class Saw : public Tool {
public:
    List<int32_t> teeth;
    int32_t blade = 5;
};
// A tag far above the others: the family reads through a search instead of an index.
class Drill : public Tool {
public:
    int32_t bit = 3;
};
// Derived from a listed subtype but not listed itself.
class Mallet : public Hammer {};
}  // namespace StoneFinchGames::TheGame::replace_fixtures

namespace StoneFinchGames::CommonLib {
namespace rf = TheGame::replace_fixtures;
template <>
struct RecordTraits<rf::Tool> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ReplaceFixtures+Tool";
    static constexpr bool is_abstract = true;
    static constexpr bool subtype_tag_replaces = true;
    static constexpr auto members =
        std::make_tuple(field(1, "name", &rf::Tool::name), field(4, "weight", &rf::Tool::weight));
    static constexpr auto subtypes =
        std::make_tuple(subtype<rf::Hammer>(2), subtype<rf::Saw>(3), subtype<rf::Drill>(5000));
};
template <>
struct RecordTraits<rf::Hammer> : RecordDefaults {
    using base = rf::Tool;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ReplaceFixtures+Hammer";
    static constexpr auto members = std::make_tuple(field(1, "head", &rf::Hammer::head));
};
template <>
struct RecordTraits<rf::Saw> : RecordDefaults {
    using base = rf::Tool;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ReplaceFixtures+Saw";
    static constexpr auto members =
        std::make_tuple(field(1, "teeth", &rf::Saw::teeth), field(2, "blade", &rf::Saw::blade));
};
template <>
struct RecordTraits<rf::Drill> : RecordDefaults {
    using base = rf::Tool;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.ReplaceFixtures+Drill";
    static constexpr auto members = std::make_tuple(field(1, "bit", &rf::Drill::bit));
};
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::TheGame {
namespace {

using namespace replace_fixtures;
using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;

static_assert(record_io::subtype_tag_replaces<Tool>() && record_io::subtype_tag_replaces<Saw>());

TEST(SubtypeReplace, AnotherSubtypesTagGivesANewObjectWithTheBaseMembersOnly) {
    auto h = CommonLib::make<Hammer>();
    h->name = "h";
    h->weight = 9;
    h->head = 7;
    // Saw tag {blade 6}
    const Bytes saw{0x1A, 0x02, 0x10, 0x06};
    Ptr<Tool> got = from_bytes<Tool>(saw, Ptr<Tool>(h));
    auto s = std::dynamic_pointer_cast<Saw>(got);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->name, String("h"));
    EXPECT_EQ(s->weight, 9);
    EXPECT_EQ(s->blade, 6);
    EXPECT_TRUE(s->teeth.IsNull());
    // The held object is left as it was.
    EXPECT_EQ(h->head, 7);
    EXPECT_EQ(h->weight, 9);
}

TEST(SubtypeReplace, TwoSubtypeTagsInOneMessageEndWithTheSecondInsteadOfRecursing) {
    // Hammer {head 4}, weight 8, then Saw {}: the base member read so far survives.
    const Bytes b{0x12, 0x02, 0x08, 0x04, 0x20, 0x08, 0x1A, 0x00};
    Ptr<Tool> got = from_bytes<Tool>(b);
    auto s = std::dynamic_pointer_cast<Saw>(got);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->weight, 8);
    EXPECT_EQ(s->blade, 5);
}

TEST(SubtypeReplace, TheSameSubtypesTagFillsTheHeldObject) {
    auto s = CommonLib::make<Saw>();
    s->blade = 1;
    s->weight = 3;
    const Bytes b{0x1A, 0x02, 0x08, 0x09};  // Saw {teeth [9]}
    Ptr<Tool> got = from_bytes<Tool>(b, Ptr<Tool>(s));
    EXPECT_EQ(got.get(), s.get());
    EXPECT_EQ(s->blade, 1);
    EXPECT_EQ(s->weight, 3);
    ASSERT_EQ(s->teeth.Count(), 1);
    EXPECT_EQ(s->teeth[0], 9);
}

TEST(SubtypeDispatch, ExactTypesWriteTheirTagsAndReadBackWhateverTheTagsSize) {
    auto d = CommonLib::make<Drill>();
    d->bit = 2;
    // tag 5000 (key C2 B8 02, the varint of 5000 << 3 | 2), {bit 2}, then weight 2
    const Bytes expected{0xC2, 0xB8, 0x02, 0x02, 0x08, 0x02, 0x20, 0x02};
    EXPECT_EQ(to_bytes(d), expected);
    auto back = std::dynamic_pointer_cast<Drill>(from_bytes<Tool>(expected));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->bit, 2);
    auto h = CommonLib::make<Hammer>();
    EXPECT_EQ(to_bytes(h), (Bytes{0x12, 0x02, 0x08, 0x01, 0x20, 0x02}));
    // A number beside every tag is an ordinary field, skipped.
    auto got = from_bytes<Tool>(Bytes{0x12, 0x00, 0xCA, 0xB8, 0x02, 0x00});
    EXPECT_TRUE(std::dynamic_pointer_cast<Hammer>(got));
}

TEST(SubtypeDispatch, AClassOutsideTheListFailsToWrite) {
    // Derived from a listed subtype but not listed itself: the listed subtype's writer refuses it.
    auto m = CommonLib::make<Mallet>();
    try {
        to_bytes(Ptr<Tool>(m));
        FAIL();
    } catch (const CommonLib::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Unexpected sub-type: ", 0), 0u) << e.what();
    }
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

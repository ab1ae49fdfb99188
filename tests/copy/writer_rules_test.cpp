// Two rules of the record engine that a member table cannot state: the writer's recursion check on
// objects opened deep in a record graph, and the reader's filling of a dictionary that is the value of a
// map entry.
#include <gtest/gtest.h>

#include "copy/engine_family.h"
#include "core/exceptions.h"
#include "model/record_io.h"
#include "model/record_model.h"

namespace StoneFinchGames::TheGame {
namespace writer_rules {

// A record whose member is a dictionary of dictionaries (languages to texts, for example).
class Table {
public:
    virtual ~Table() = default;
    Dictionary<String, Dictionary<String, String>> textsByLanguage;
};

}  // namespace writer_rules
}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::writer_rules::Table> : RecordDefaults {
    using T = TheGame::writer_rules::Table;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.WriterRulesTable";
    static constexpr auto members = std::make_tuple(field(1, "textsByLanguage", &T::textsByLanguage));
};
}  // namespace StoneFinchGames::CommonLib

// Registered so that the recursion error can name the item's class.
KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::engine_family::Item)

namespace StoneFinchGames::TheGame {
namespace {

using engine_family::Item;
using writer_rules::Table;

std::vector<uint8_t> write_item(const Item& item) {
    wire::ProtoWriter w;
    record_io::write_part<Item>(item, w);
    return w.take();
}

// A chain of `length` distinct items, each the only content of the one before.
Ptr<Item> chain(int32_t length) {
    auto head = CommonLib::make<Item>();
    Ptr<Item> last = head;
    for (int32_t i = 1; i < length; ++i) {
        auto next = CommonLib::make<Item>();
        next->weight = i;
        last->contents = List<Ptr<Item>>::New();
        last->contents.Add(next);
        last = next;
    }
    return head;
}

TEST(WriterRecursionCheck, AnObjectThatContainsItselfFailsOnceNestingPassesTwentyFiveLevels) {
    auto item = CommonLib::make<Item>();
    item->contents = List<Ptr<Item>>::New();
    item->contents.Add(item);
    try {
        write_item(*item);
        FAIL() << "a self-containing record was written";
    } catch (const CommonLib::ProtoException& e) {
        EXPECT_STREQ(e.what(), "Possible recursion detected (offset: 1 level(s)): StoneFinchGames.TheGame.EngineFamilyItem");
    }
    item->contents = List<Ptr<Item>>();  // break the cycle so that the object is freed
}

TEST(WriterRecursionCheck, TheOffsetCountsTheCheckedLevelsBetweenTheTwoOpenings) {
    // A cycle of three items: the first repeat beyond depth 25 is three checked levels up.
    auto a = chain(3);
    Ptr<Item> c = a->contents[0]->contents[0];
    c->contents = List<Ptr<Item>>::New();
    c->contents.Add(a);
    try {
        write_item(*a);
        FAIL() << "a cyclic record was written";
    } catch (const CommonLib::ProtoException& e) {
        EXPECT_STREQ(e.what(), "Possible recursion detected (offset: 3 level(s)): StoneFinchGames.TheGame.EngineFamilyItem");
    }
    c->contents = List<Ptr<Item>>();
}

TEST(WriterRecursionCheck, DistinctObjectsNestDeeperThanTwentyFiveLevelsAndReadBack) {
    const Ptr<Item> head = chain(40);
    const std::vector<uint8_t> bytes = write_item(*head);
    wire::ProtoReader r(bytes);
    Ptr<Item> read = record_io::read_part<Item>(nullptr, r);
    int32_t depth = 1;
    for (Ptr<Item> i = read; !i->contents.IsNull(); i = i->contents[0]) ++depth;
    EXPECT_EQ(depth, 40);
}

TEST(WriterRecursionCheck, OneObjectReachedTwiceSideBySideIsNoRecursion) {
    const Ptr<Item> head = chain(30);
    Ptr<Item> deep = head;
    while (!deep->contents.IsNull()) deep = deep->contents[0];
    auto shared = CommonLib::make<Item>();
    deep->contents = List<Ptr<Item>>::New();
    deep->contents.Add(shared);
    deep->contents.Add(shared);
    EXPECT_NO_THROW(write_item(*head));
}

// {1: key, 2: {1: id, 2: text}...} entries written by hand.
std::vector<uint8_t> entry(const std::string& key, const std::vector<std::vector<uint8_t>>& parts) {
    std::vector<uint8_t> body = {0x0A, static_cast<uint8_t>(key.size())};
    body.insert(body.end(), key.begin(), key.end());
    for (const auto& p : parts) body.insert(body.end(), p.begin(), p.end());
    std::vector<uint8_t> out = {0x0A, static_cast<uint8_t>(body.size())};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
std::vector<uint8_t> text_run(const std::string& id, const std::string& text) {
    std::vector<uint8_t> pair = {0x0A, static_cast<uint8_t>(id.size())};
    pair.insert(pair.end(), id.begin(), id.end());
    pair.push_back(0x12);
    pair.push_back(static_cast<uint8_t>(text.size()));
    pair.insert(pair.end(), text.begin(), text.end());
    std::vector<uint8_t> out = {0x12, static_cast<uint8_t>(pair.size())};
    out.insert(out.end(), pair.begin(), pair.end());
    return out;
}
Ptr<Table> read_table(const std::vector<uint8_t>& bytes) {
    wire::ProtoReader r(bytes);
    return record_io::read_part<Table>(nullptr, r);
}

TEST(MapEntryDictionaryValue, EveryRunOfTheValueFieldFillsTheSameDictionary) {
    // One entry whose field 2 occurs twice with field 3 (unknown) between: both texts stay.
    const std::vector<uint8_t> unknown = {0x18, 0x01};
    const auto bytes = entry("en", {text_run("A", "a"), unknown, text_run("B", "b")});
    const Ptr<Table> t = read_table(bytes);
    ASSERT_EQ(t->textsByLanguage.Count(), 1);
    const auto texts = t->textsByLanguage[String("en")];
    ASSERT_EQ(texts.Count(), 2);
    EXPECT_EQ(texts[String("A")], String("a"));
    EXPECT_EQ(texts[String("B")], String("b"));
}

TEST(MapEntryDictionaryValue, AnIdRepeatedAcrossTheRunsOfOneEntryFails) {
    const std::vector<uint8_t> unknown = {0x18, 0x01};
    const auto bytes = entry("en", {text_run("A", "a"), unknown, text_run("A", "b")});
    EXPECT_ANY_THROW(read_table(bytes));
}

TEST(MapEntryDictionaryValue, TheOuterDictionaryIsStillReplacedByEachOfItsRuns) {
    auto bytes = entry("en", {text_run("A", "a")});
    const std::vector<uint8_t> unknown = {0x18, 0x01};
    bytes.insert(bytes.end(), unknown.begin(), unknown.end());
    const auto second = entry("fr", {text_run("A", "b")});
    bytes.insert(bytes.end(), second.begin(), second.end());
    const Ptr<Table> t = read_table(bytes);
    ASSERT_EQ(t->textsByLanguage.Count(), 1);
    EXPECT_TRUE(t->textsByLanguage.ContainsKey(String("fr")));
}

TEST(MapEntryDictionaryValue, AnEntryWithoutValueHoldsNoDictionary) {
    const Ptr<Table> t = read_table(entry("en", {}));
    ASSERT_EQ(t->textsByLanguage.Count(), 1);
    EXPECT_TRUE(t->textsByLanguage[String("en")].IsNull());
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

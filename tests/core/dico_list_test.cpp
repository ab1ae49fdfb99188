#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "core/dico_list.h"
#include "core/ptr.h"

using namespace StoneFinchGames::CommonLib;

namespace {
enum class Slot : int32_t { head = 0, hand = 1 };
}
template <>
struct StoneFinchGames::CommonLib::EnumTraits<Slot> {
    static constexpr EnumMember members[] = {{"head", 0}, {"hand", 1}};
    static constexpr const char* full_name = "Test.Slot";
};

namespace {
using IntDico = DicoList<String, int32_t>;

std::vector<int32_t> values_of(const IntDico& d) {
    std::vector<int32_t> out;
    for (const auto& kv : d) out.push_back(kv.value);
    return out;
}

struct NamedThing {
    String Name() const { return "x"; }
};
}  // namespace

TEST(DicoList, EmptyListAnswersLookupsWithDefaults) {
    IntDico d;
    EXPECT_EQ(d.Count(), 0);
    EXPECT_EQ(d.index_of_key("a"), -1);
    int32_t v = 42;
    EXPECT_FALSE(d.try_get_value("a", v));
    EXPECT_EQ(v, 0);
    EXPECT_EQ(d.get_by_key_or_default("a"), 0);
    EXPECT_TRUE(values_of(d).empty());
    auto e = d.GetEnumerator();
    EXPECT_FALSE(e.MoveNext());
}

TEST(DicoList, LastOccurrenceOfDuplicatedKeyWinsAndIndexFollowsRemoval) {
    IntDico d;
    EXPECT_EQ(d.Add("a", 1), 0);
    EXPECT_EQ(d.Add(KeyValue_s<String, int32_t>("a", 2)), 1);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(d.index_of_key("a"), 1);
    int32_t v = 0;
    EXPECT_TRUE(d.try_get_value("a", v));
    EXPECT_EQ(v, 2);
    d.remove_at(1);
    EXPECT_EQ(d.index_of_key("a"), 0);
    EXPECT_EQ(d.get_by_key_or_default("a"), 1);
}

TEST(DicoList, AddOrReplaceKeepsPositionOfPresentKeyAndAppendsMissingOne) {
    IntDico d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.add_or_replace("a", 10);
    EXPECT_EQ(d.Count(), 2);
    EXPECT_EQ(values_of(d), (std::vector<int32_t>{10, 2}));
    EXPECT_EQ(d.index_of_key("a"), 0);
    d.add_or_replace("c", 3);
    EXPECT_EQ(values_of(d), (std::vector<int32_t>{10, 2, 3}));
    EXPECT_EQ(d.index_of_key("c"), 2);
}

TEST(DicoList, ChangesByPositionEmptyTheIndex) {
    IntDico d;
    d.Add("a", 1);
    d.Add("b", 2);
    EXPECT_EQ(d.index_of_key("b"), 1);  // index built
    d.set_Item(1, {"z", 9});
    EXPECT_EQ(d.index_of_key("b"), -1);
    EXPECT_EQ(d.index_of_key("z"), 1);
    d.insert(0, {"b", 5});
    EXPECT_EQ(d.index_of_key("a"), 1);
    EXPECT_EQ(d.index_of_key("b"), 0);
    d.clear();
    EXPECT_EQ(d.index_of_key("a"), -1);
}

TEST(DicoList, RemoveNeedsKeyAndValueToMatch) {
    IntDico d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.remove({"a", 7});
    EXPECT_EQ(d.Count(), 2);
    d.remove({"a", 1});
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.index_of_key("a"), -1);
    EXPECT_EQ(d.index_of_key("b"), 0);
    EXPECT_EQ(d.index_of({"b", 2}), 0);
    EXPECT_FALSE(d.contains({"b", 3}));
}

TEST(DicoList, PositionsOutsideTheListRaiseAndLeavePairsUnchanged) {
    IntDico d;
    d.Add("a", 1);
    EXPECT_THROW((void)d.get_Item(1), ArgumentOutOfRangeException);
    EXPECT_THROW((void)d.get_Item(-1), ArgumentOutOfRangeException);
    EXPECT_THROW(d.set_Item(1, {"b", 2}), ArgumentOutOfRangeException);
    EXPECT_THROW(d.insert(2, {"b", 2}), ArgumentOutOfRangeException);
    EXPECT_THROW(d.remove_at(1), ArgumentOutOfRangeException);
    EXPECT_EQ(d.Count(), 1);
    EXPECT_EQ(d.index_of_key("a"), 0);
}

TEST(DicoList, AbsentKeysAreNeverIndexedAndCannotBeLookedUp) {
    IntDico d;
    d.Add(String(), 1);
    d.Add("a", 2);
    EXPECT_EQ(d.index_of_key("a"), 1);
    EXPECT_THROW((void)d.index_of_key(String()), ArgumentNullException);
    EXPECT_THROW((void)d.contains_key(String()), ArgumentNullException);
    // The lock is released after the failure: a later lookup still works.
    EXPECT_TRUE(d.contains_key("a"));
}

TEST(DicoList, EnumerationReadsTheLiveListByPosition) {
    IntDico d;
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    std::vector<int32_t> seen;
    auto e = d.GetEnumerator();
    while (e.MoveNext()) {
        const auto kv = e.Current();
        seen.push_back(kv.value);
        if (kv.value == 1) d.remove_at(e.index);  // "b" moves into the current position and is skipped
        if (kv.value == 3) d.Add("d", 4);         // appended pairs are visited
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 3, 4}));
    EXPECT_THROW((void)e.Current(), ArgumentOutOfRangeException);
    e.Reset();
    EXPECT_THROW((void)e.Current(), ArgumentOutOfRangeException);
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current().value, 2);
}

TEST(DicoList, TempKeyListIsOneReusedSnapshot) {
    IntDico d;
    d.Add("a", 1);
    d.Add("b", 2);
    const List<String> keys = d.get_temp_key_list();
    ASSERT_EQ(keys.Count(), 2);
    // Walk the keys while the DicoList changes.
    for (int32_t i = 0; i < keys.Count(); ++i) d.add_or_replace(keys[i] + "2", 0);
    EXPECT_EQ(d.Count(), 4);
    const List<String>& again = d.get_temp_key_list();
    EXPECT_TRUE(again.same(keys));
    EXPECT_EQ(again.Count(), 4);
    EXPECT_EQ(again[3], String("b2"));
}

TEST(KeyValue, EqualityHashAndText) {
    using KV = KeyValue_s<int32_t, int32_t>;
    EXPECT_EQ(KV(1, 2), KV(1, 2));
    EXPECT_EQ(KV(1, 2).GetHashCode(), KV(1, 2).GetHashCode());
    EXPECT_NE(KV(1, 2), KV(1, 3));
    // h(value) - h(key) * 1521134295 - 975280778, wrapping.
    EXPECT_EQ(KV(1, 2).GetHashCode(), static_cast<int32_t>(2u - 1521134295u - 975280778u));
    EXPECT_EQ(KV(3, 0).GetHashCode(), static_cast<int32_t>(0u - 3u * 1521134295u - 975280778u));

    KeyValue_s<int32_t, Ptr<NamedThing>> named(7, make<NamedThing>());
    EXPECT_EQ(named.ToString(), String("7: x"));
    named.set_Name("ignored");
    EXPECT_EQ(named.Name(), String("7: x"));
    EXPECT_EQ((KeyValue_s<String, Ptr<NamedThing>>("k", nullptr).ToString()), String("k: null"));
    EXPECT_EQ((KeyValue_s<String, String>("k", String()).ToString()), String("k: null"));
    EXPECT_EQ((KeyValue_s<String, int32_t>("k", 5).ToString()), String("k: Int32"));
}

TEST(DicoList, EnumerationAndReferenceKeysAndValues) {
    DicoList<Slot, Ptr<NamedThing>> d(4);
    const auto x = make<NamedThing>();
    d.Add(Slot::hand, x);
    d.Add(Slot::head, nullptr);
    EXPECT_EQ(d.get_by_key_or_default(Slot::hand), x);
    EXPECT_EQ(d.index_of_key(Slot::head), 1);
    EXPECT_EQ(d[0].ToString(), String("hand: x"));
    // Reference values compare by identity.
    EXPECT_EQ(d.index_of({Slot::hand, make<NamedThing>()}), -1);
    EXPECT_EQ(d.index_of({Slot::hand, x}), 0);

    DicoList<Ptr<NamedThing>, uint32_t> by_object;
    by_object.Add(x, 4000000000u);
    EXPECT_EQ(by_object.get_by_key_or_default(x), 4000000000u);
    EXPECT_FALSE(by_object.contains_key(make<NamedThing>()));
    EXPECT_THROW((void)by_object.contains_key(nullptr), ArgumentNullException);
}

TEST(ThreadsDicoList, ConcurrentLookupsOnAnUnchangingDicoListAgree) {
    IntDico d;
    for (int32_t i = 0; i < 500; ++i) d.Add(String(std::to_string(i % 400)), i);
    // The index is stale: the first lookups race to rebuild it.
    std::vector<int64_t> sums(8, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&d, &sums, t] {
            int64_t sum = 0;
            for (int round = 0; round < 20; ++round) {
                for (int32_t k = 0; k < 410; ++k) {
                    int32_t v = -1;
                    if (d.try_get_value(String(std::to_string(k)), v)) sum += v;
                    sum += d.index_of_key(String(std::to_string(k)));
                }
            }
            sums[static_cast<size_t>(t)] = sum;
        });
    }
    for (auto& th : threads) th.join();
    int64_t expected = 0;
    for (int32_t k = 0; k < 400; ++k) {
        const int32_t last = k < 100 ? k + 400 : k;  // keys 0..99 occur twice; the later pair wins
        expected += 2 * static_cast<int64_t>(last);
    }
    expected = expected * 20 - 10 * 20;  // ten missing keys give -1 each round
    for (int64_t s : sums) EXPECT_EQ(s, expected);
}

#include <gtest/gtest.h>

#include <unordered_set>
#include <vector>

#include "core/array_dictionary.h"
#include "core/dictionary.h"
#include "core/immutable_array.h"
#include "core/pair.h"
#include "core/ptr.h"

using namespace StoneFinchGames::CommonLib;

namespace {
std::vector<int32_t> items(const ImmutableArray_s<int32_t>& a) {
    return std::vector<int32_t>(a.begin(), a.end());
}
struct Box {
    int32_t v = 0;
};
}  // namespace

TEST(ImmutableArray, AbsentAndZeroLengthAreBothEmpty) {
    ImmutableArray_s<int32_t> absent;
    ImmutableArray_s<int32_t> zero(Array<int32_t>::New(0));
    EXPECT_TRUE(absent.items.IsNull());
    EXPECT_FALSE(zero.items.IsNull());
    for (const auto* a : {&absent, &zero}) {
        EXPECT_EQ(a->Count(), 0);
        EXPECT_TRUE(a->IsEmpty());
        const Array<int32_t> copy = a->to_array();
        EXPECT_EQ(copy.Length(), 0);
        EXPECT_FALSE(copy.same(a->items));
        EXPECT_FALSE(a->contains(0));
        EXPECT_THROW((void)a->get_Item(0), IndexOutOfRangeException);
    }
    EXPECT_EQ(absent, zero);
    EXPECT_EQ(zero, absent);
    EXPECT_NE(absent, ImmutableArray_s<int32_t>(Array<int32_t>{0}));
    EXPECT_NE(ImmutableArray_s<int32_t>(Array<int32_t>{0}), absent);
    EXPECT_EQ(ImmutableArray_s<int32_t>(Array<int32_t>{1, 2}),
              ImmutableArray_s<int32_t>(Array<int32_t>{1, 2}));
    EXPECT_NE(ImmutableArray_s<int32_t>(Array<int32_t>{1, 2}),
              ImmutableArray_s<int32_t>(Array<int32_t>{1, 3}));
    EXPECT_NE(ImmutableArray_s<int32_t>(Array<int32_t>{1}), ImmutableArray_s<int32_t>(Array<int32_t>{1, 2}));
}

TEST(ImmutableArray, WritesThroughOneCopyAreNotSeenThroughAnother) {
    Array<int32_t> source{1, 2};
    ImmutableArray_s<int32_t> a(source);
    source[0] = 9;  // construction copied the array
    EXPECT_EQ(items(a), (std::vector<int32_t>{1, 2}));

    ImmutableArray_s<int32_t> b = a;
    EXPECT_TRUE(b.items.same(a.items));
    b.set_Item(0, 5);
    EXPECT_EQ(items(b), (std::vector<int32_t>{5, 2}));
    EXPECT_EQ(items(a), (std::vector<int32_t>{1, 2}));
    const Array<int32_t> kept = b.items;
    b.set_Item(1, 2);  // same value: no copy
    EXPECT_TRUE(b.items.same(kept));
    EXPECT_THROW(b.set_Item(2, 0), IndexOutOfRangeException);

    ImmutableArray_s<int32_t> c = a;
    c.add(3);
    c.remove_at(0);
    c.add_range(Array<int32_t>{4});
    c.add_unique(4);
    EXPECT_EQ(items(c), (std::vector<int32_t>{2, 3, 4}));
    EXPECT_EQ(items(a), (std::vector<int32_t>{1, 2}));
    ImmutableArray_s<int32_t> d = a;
    d.remove_at(0);
    EXPECT_EQ(items(d), (std::vector<int32_t>{2}));
    EXPECT_EQ(items(a), (std::vector<int32_t>{1, 2}));  // the shared array is not shifted in place
    d.resize(3);
    EXPECT_EQ(items(d), (std::vector<int32_t>{2, 0, 0}));
    d.clear();
    EXPECT_TRUE(d.items.IsNull());
}

TEST(ImmutableArray, QueriesAndEnumeration) {
    ImmutableArray_s<int32_t> a;
    a.set(List<int32_t>{3, 1, 3});
    EXPECT_EQ(a.try_get(-1), 0);
    EXPECT_EQ(a.try_get(3), 0);
    EXPECT_EQ(a.try_get(2), 3);
    EXPECT_EQ(a.get_count(3), 2);
    EXPECT_TRUE(a.contains(1));
    EXPECT_TRUE(a.is_true_on_one([](int32_t v) { return v == 1; }));
    EXPECT_FALSE(a.is_true_on_one([](int32_t v) { return v == 2; }));
    std::vector<int32_t> seen;
    auto it = a.GetEnumerator();
    while (it.MoveNext()) seen.push_back(it.Current());
    EXPECT_EQ(seen, (std::vector<int32_t>{3, 1, 3}));
    EXPECT_THROW((void)it.Current(), IndexOutOfRangeException);
    Array<int32_t> raw{7};
    a.set_ZZOnlyForSerializationItems(raw);
    EXPECT_TRUE(a.ZZOnlyForSerializationItems().same(raw));
}

TEST(ArrayDictionary, ComparesSlotsByIdentityAndCopiesSlotBySlot) {
    ArrayDictionary<Ptr<Box>> a(2), b(2), wide(3);
    EXPECT_EQ(a.Count(), 2);
    EXPECT_TRUE(a.sequence_equal(b));  // all absent
    a.set(0, make<Box>());
    b.set(0, make<Box>());  // equal contents, another object
    EXPECT_FALSE(a.sequence_equal(b));
    a.copy(b);
    EXPECT_TRUE(a.sequence_equal(b));
    a.copy(wide);
    wide.set(2, make<Box>());
    EXPECT_TRUE(a.sequence_equal(wide));  // further slots are ignored
    EXPECT_THROW((void)wide.sequence_equal(a), IndexOutOfRangeException);
    EXPECT_THROW(wide.copy(a), IndexOutOfRangeException);
    EXPECT_THROW((void)a[2], IndexOutOfRangeException);
    EXPECT_TRUE(ArrayDictionary<Ptr<Box>>(0).sequence_equal(ArrayDictionary<Ptr<Box>>(0)));
}

TEST(Pair, ValueEqualityAndHash) {
    using P = Pair_s<int32_t, int32_t>;
    EXPECT_EQ(P(1, 2), P(1, 2));
    EXPECT_EQ(P(1, 2).GetHashCode(), P(1, 2).GetHashCode());
    EXPECT_NE(P(1, 2), P(2, 1));
    EXPECT_EQ(P(1, 2).GetHashCode(), static_cast<int32_t>(2u - 1521134295u + 302216102u));
    EXPECT_EQ((Pair_s<String, String>("a", String()).GetHashCode()),
              static_cast<int32_t>(0u - static_cast<uint32_t>(String("a").GetHashCode()) * 1521134295u +
                                   302216102u));
    auto cache = Dictionary<Pair_s<int32_t, String>, String>::New();
    cache.Add({5, "coin"}, "5 coins");
    EXPECT_EQ((cache[Pair_s<int32_t, String>(5, "coin")]), String("5 coins"));
    EXPECT_FALSE(cache.ContainsKey({5, "gem"}));
}

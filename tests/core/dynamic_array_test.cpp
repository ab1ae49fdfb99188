#include <gtest/gtest.h>

#include <vector>

#include "core/dynamic_array.h"
#include "core/list_iterators.h"
#include "core/ptr.h"

using namespace StoneFinchGames::CommonLib;

namespace {
template <class T>
std::vector<T> used(const ListOfStruct<T>& l) {
    std::vector<T> out;
    for (int32_t i = 0; i < l.Count(); ++i) out.push_back(l.Array()[i]);
    return out;
}
ListOfStruct<String> abc() {
    ListOfStruct<String> l;
    l.add("a");
    l.add("b");
    l.add("c");
    return l;
}
}  // namespace

TEST(DynamicArray, GrowsFromFourByDoubling) {
    DynamicArray_s<int32_t> a;
    EXPECT_EQ(a.capacity(), 0);
    EXPECT_TRUE(a.array.same(DynamicArray_s<int32_t>::emptyArray()));
    std::vector<int32_t> capacities;
    for (int32_t i = 0; i < 17; ++i) {
        a.add(i);
        if (capacities.empty() || capacities.back() != a.capacity()) capacities.push_back(a.capacity());
    }
    EXPECT_EQ(capacities, (std::vector<int32_t>{4, 8, 16, 32}));
    DynamicArray_s<int32_t> five;
    for (int32_t i = 0; i < 5; ++i) five.add(i);
    EXPECT_EQ(five.capacity(), 8);
    EXPECT_EQ(five.count, 5);
}

TEST(DynamicArray, GrowthRuleTakesRequirementAndCapsDoubling) {
    struct Case {
        int32_t current, required, expected;
    };
    for (const Case& c : std::vector<Case>{{0, 1, 4},
                                           {4, 5, 8},
                                           {4, 100, 100},
                                           {1500000000, 1500000001, 2146435071},
                                           {2146435071, 2146435071, 2146435071},
                                           {1073741824, 1073741825, 2146435071}}) {
        EXPECT_EQ(DynamicArray_s<int32_t>::calculate_new_ensure_capacity(c.current, c.required), c.expected)
            << c.current << " " << c.required;
    }
    DynamicArray_s<int32_t> a;
    a.init(4);
    a.ensure_capacity(100);
    EXPECT_EQ(a.capacity(), 100);
    a.ensure_capacity(50);
    EXPECT_EQ(a.capacity(), 100);
}

TEST(DynamicArray, SetCapacityKeepsUsedElementsAndReturnsToSharedEmptyStorage) {
    DynamicArray_s<int32_t> a;
    a.add(1);
    a.add(2);
    a.set_capacity(2);
    EXPECT_EQ(a.capacity(), 2);
    EXPECT_EQ(a.array[1], 2);
    EXPECT_THROW(a.set_capacity(1), ArgumentException);
    EXPECT_EQ(a.capacity(), 2);
    a.clear();
    a.set_capacity(0);
    EXPECT_TRUE(a.array.same(DynamicArray_s<int32_t>::emptyArray()));
    a.init(0);
    EXPECT_TRUE(a.array.same(DynamicArray_s<int32_t>::emptyArray()));
}

TEST(DynamicArray, RemovalsResetFreedSlots) {
    auto l = abc();
    l.unordered_remove_at(0);
    EXPECT_EQ(used(l), (std::vector<String>{"c", "b"}));
    EXPECT_TRUE(l.Array()[2].IsNull());
    l.unordered_remove_at(1);  // the last position only shortens
    EXPECT_EQ(used(l), (std::vector<String>{"c"}));
    EXPECT_TRUE(l.Array()[1].IsNull());

    auto m = abc();
    m._array.remove_at(0);
    EXPECT_EQ(used(m), (std::vector<String>{"b", "c"}));
    EXPECT_TRUE(m.Array()[2].IsNull());
    EXPECT_EQ(m._array.pop(), String("c"));
    EXPECT_TRUE(m.Array()[1].IsNull());
    EXPECT_EQ(m._array.get_top(), String("b"));
    m.clear();
    EXPECT_EQ(m.Count(), 0);
    EXPECT_EQ(m.Array().Length(), 4);  // storage kept
    EXPECT_TRUE(m.Array()[0].IsNull());
}

TEST(DynamicArray, PositionChecks) {
    auto l = abc();
    // Reads and writes are checked against the capacity, not the count.
    EXPECT_TRUE(l._array.get_value(3).IsNull());
    l._array.set_value(3, "free");
    EXPECT_EQ(l.Count(), 3);
    EXPECT_THROW((void)l._array.get_value(4), IndexOutOfRangeException);
    EXPECT_THROW((void)l._array.get_value(-1), IndexOutOfRangeException);
    // Removals outside the used slots raise and change nothing.
    EXPECT_THROW(l._array.remove_at(3), IndexOutOfRangeException);
    EXPECT_THROW(l.unordered_remove_at(-1), IndexOutOfRangeException);
    EXPECT_EQ(l.Count(), 3);

    ListOfStruct<int32_t> empty;
    EXPECT_THROW((void)empty._array.get_top(), IndexOutOfRangeException);
    EXPECT_THROW((void)empty._array.pop(), IndexOutOfRangeException);
    EXPECT_EQ(empty.Count(), 0);
}

TEST(ListOfStruct, SetCountWithoutClearingMemoryShowsOldSlotsAgain) {
    auto l = abc();
    l.set_count_without_clearing_memory(2);
    EXPECT_EQ(used(l), (std::vector<String>{"a", "b"}));
    l.set_count_without_clearing_memory(3);
    EXPECT_EQ(used(l), (std::vector<String>{"a", "b", "c"}));
    l.set_count_without_clearing_memory(9);  // grows by the rule: max(8, 9)
    EXPECT_EQ(l.Array().Length(), 9);
    EXPECT_EQ(l.Count(), 9);
}

TEST(ListOfStruct, AddRangeAndCapacityConstruction) {
    ListOfStruct<int32_t> l(0);
    EXPECT_TRUE(l.Array().same(DynamicArray_s<int32_t>::emptyArray()));
    l.add_range(Array<int32_t>());
    l.add_range(Array<int32_t>::New(0));
    EXPECT_EQ(l.Array().Length(), 0);
    l.add_range({1, 2, 3, 4, 5});
    EXPECT_EQ(l.Count(), 5);
    EXPECT_EQ(l.Array().Length(), 5);  // ensure_capacity(5) from 0: max(4, 5)
    l.add_range(l.Array());            // its own storage
    EXPECT_EQ(used(l), (std::vector<int32_t>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5}));
    ListOfStruct<int32_t> sized(6);
    EXPECT_EQ(sized.Array().Length(), 6);
    EXPECT_TRUE(sized.IsEmpty());
}

TEST(ListOfStruct, IteratorStructSkipsAppendedElementsAndSurvivesRemoval) {
    ListOfStruct<int32_t> l;
    for (int32_t v : {1, 2, 3, 4}) l.add(v);
    std::vector<int32_t> seen;
    auto it = l.Iterator();
    while (it.MoveNext()) {
        const int32_t v = it.Current();
        seen.push_back(v);
        if (v % 2 == 0) it.remove();
        if (v == 1) l.add(99);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(used(l), (std::vector<int32_t>{1, 3, 99}));

    // The enumerator reads the live count and visits appended elements.
    std::vector<int32_t> live;
    for (int32_t v : l) {
        live.push_back(v);
        if (v == 99) l.add(100);
    }
    EXPECT_EQ(live, (std::vector<int32_t>{1, 3, 99, 100}));
    auto e = l.GetEnumerator();
    while (e.MoveNext()) {
    }
    e.Reset();
    ASSERT_TRUE(e.MoveNext());
    EXPECT_EQ(e.Current(), 1);
}

TEST(ListIterators, RemovingEveryVisitedElementVisitsAll) {
    List<int32_t> list{1, 2, 3};
    std::vector<int32_t> seen;
    for (ListIt_s<int32_t> it(list); it.next();) {
        seen.push_back(it.Value());
        it.remove();
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(list.Count(), 0);

    Array<int32_t> arr{1, 2, 3};
    const Array<int32_t> original = arr;
    seen.clear();
    for (ArrayIt_s<int32_t> it(arr); it.next();) {
        seen.push_back(it.Value());
        it.remove(arr);
        EXPECT_TRUE(it.Array().same(arr));
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(arr.Length(), 0);
    EXPECT_EQ(original[0], 1);  // the old array is not rewritten
}

TEST(ListIterators, ListItVisitsAppendedElementsAndChecksItsPosition) {
    List<int32_t> list{1};
    ListIt_s<int32_t> it(list);
    EXPECT_THROW((void)it.Value(), ArgumentOutOfRangeException);
    std::vector<int32_t> seen;
    while (it.next()) {
        seen.push_back(it.Value());
        if (it.Value() < 3) list.Add(it.Value() + 1);
        it.set_Value(it.Value() * 10);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(list[2], 30);
    EXPECT_THROW((void)it.Value(), ArgumentOutOfRangeException);

    ArrayIt_s<int32_t> at(Array<int32_t>{5});
    EXPECT_THROW((void)at.Value(), IndexOutOfRangeException);
    auto none = ListIt_s<int32_t>::empty();
    EXPECT_FALSE(none.next());
    auto none_array = ArrayIt_s<int32_t>::empty();
    EXPECT_FALSE(none_array.next());
}

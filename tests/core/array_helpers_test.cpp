#include <gtest/gtest.h>

#include <vector>

#include "core/array_helpers.h"
#include "core/ptr.h"

using namespace StoneFinchGames::CommonLib;

namespace {
template <class T>
std::vector<T> items(const Array<T>& a) {
    return std::vector<T>(a.begin(), a.end());
}
struct Thing {
    int32_t id = 0;
};
}  // namespace

TEST(ArrayHelpers, AddGrowsByOneIntoANewArray) {
    Array<String> arr;
    EXPECT_EQ(array::add(arr, String("x")), 0);
    EXPECT_EQ(items(arr), (std::vector<String>{"x"}));
    const Array<String> before = arr;
    EXPECT_EQ(array::add(arr), 1);
    EXPECT_FALSE(arr.same(before));
    EXPECT_TRUE(arr[1].IsNull());
    EXPECT_EQ(before.Length(), 1);
    // The item may be an element of the array being replaced.
    Array<String> self{"s"};
    array::add(self, self[0]);
    EXPECT_EQ(items(self), (std::vector<String>{"s", "s"}));
}

TEST(ArrayHelpers, AddUniqueAndAddRange) {
    Array<int32_t> arr{1, 2};
    const Array<int32_t> before = arr;
    array::add_unique(arr, 2);
    EXPECT_TRUE(arr.same(before));
    array::add_unique(arr, 3);
    EXPECT_EQ(items(arr), (std::vector<int32_t>{1, 2, 3}));

    Array<int32_t> absent;
    array::add_range(absent, Array<int32_t>::New(0));
    array::add_range(absent, Array<int32_t>());
    array::add_range(absent, List<int32_t>::New());
    EXPECT_TRUE(absent.IsNull());
    array::add_range(absent, Array<int32_t>{4, 5});
    array::add_range(absent, List<int32_t>{6});
    array::add_range(absent, absent);
    EXPECT_EQ(items(absent), (std::vector<int32_t>{4, 5, 6, 4, 5, 6}));
}

TEST(ArrayHelpers, InsertAndRemove) {
    Array<char> arr{'a', 'c'};
    array::insert(arr, 1, 'b');
    array::insert(arr, 3, 'd');
    array::insert(arr, 0, '_');
    EXPECT_EQ(items(arr), (std::vector<char>{'_', 'a', 'b', 'c', 'd'}));
    const Array<char> before = arr;
    EXPECT_THROW(array::insert(arr, 6, 'x'), IndexOutOfRangeException);
    EXPECT_THROW(array::insert(arr, -1, 'x'), IndexOutOfRangeException);
    EXPECT_TRUE(arr.same(before));
    Array<char> absent;
    EXPECT_THROW(array::insert(absent, 0, 'x'), NullReferenceException);

    struct Case {
        int32_t position;
        std::vector<char> expected;
    };
    for (const Case& c :
         std::vector<Case>{{0, {'b', 'c'}}, {1, {'a', 'c'}}, {2, {'a', 'b'}}, {7, {'a', 'b'}}}) {
        Array<char> abc{'a', 'b', 'c'};
        const Array<char> old = abc;
        array::remove_at(abc, c.position);
        EXPECT_EQ(items(abc), c.expected) << c.position;
        EXPECT_EQ(items(old), (std::vector<char>{'a', 'b', 'c'}));  // sharers keep their contents
    }
    Array<char> abc{'a', 'b', 'c'};
    EXPECT_THROW(array::remove_at(abc, -1), IndexOutOfRangeException);
    EXPECT_EQ(abc.Length(), 3);
    Array<char> empty = Array<char>::New(0);
    EXPECT_THROW(array::remove_at(empty, 0), ArgumentException);

    Array<int32_t> twice{1, 2, 1};
    array::remove_value(twice, 1);
    EXPECT_EQ(items(twice), (std::vector<int32_t>{2, 1}));
    array::remove_value(twice, 9);
    EXPECT_EQ(items(twice), (std::vector<int32_t>{2, 1}));
}

TEST(ArrayHelpers, ResizeKeepsTheObjectOnlyForTheSameLength) {
    Array<int32_t> arr{1, 2, 3};
    const Array<int32_t> before = arr;
    array::resize(arr, 3);
    EXPECT_TRUE(arr.same(before));
    array::resize(arr, 5);
    EXPECT_EQ(items(arr), (std::vector<int32_t>{1, 2, 3, 0, 0}));
    array::resize(arr, 2);
    EXPECT_EQ(items(arr), (std::vector<int32_t>{1, 2}));
    EXPECT_THROW(array::resize(arr, -1), ArgumentException);
    Array<int32_t> absent;
    EXPECT_THROW(array::create_or_resize(absent, -1), ArgumentException);
    array::create_or_resize(absent, 2);
    EXPECT_EQ(absent.Length(), 2);
}

TEST(ArrayHelpers, EnsureCapacityUsesTheGrowthRule) {
    struct Case {
        int32_t length, required, expected;
    };
    for (const Case& c : std::vector<Case>{{-1, 3, 4}, {4, 9, 9}, {4, 5, 8}, {4, 4, 4}, {0, 1, 4}}) {
        Array<int32_t> arr = c.length < 0 ? Array<int32_t>() : Array<int32_t>::New(c.length);
        array::ensure_capacity(arr, c.required);
        EXPECT_EQ(arr.Length(), c.expected) << c.length << " " << c.required;
    }
    EXPECT_EQ(array::grown_capacity(1500000000, 1), array::maxArrayLength);
}

TEST(ArrayHelpers, ResizeAndFillKeepsExistingObjects) {
    auto x = make<Thing>();
    Array<Ptr<Thing>> arr{x, nullptr};
    array::resize_and_fill(arr, 3);
    ASSERT_EQ(arr.Length(), 3);
    EXPECT_EQ(arr[0], x);
    EXPECT_NE(arr[1], nullptr);
    EXPECT_NE(arr[2], nullptr);
    EXPECT_NE(arr[1], arr[2]);
    Array<Ptr<Thing>> absent;
    array::resize_and_fill(absent, 2);
    EXPECT_NE(absent[1], nullptr);
}

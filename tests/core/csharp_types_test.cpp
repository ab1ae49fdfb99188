#include <gtest/gtest.h>

#include "core/array.h"
#include "core/dictionary.h"
#include "core/exceptions.h"
#include "core/log.h"
#include "core/str.h"
#include "core/wrap.h"

using namespace StoneFinchGames::CommonLib;

TEST(String, NullIsDistinctFromEmpty) {
    String null_text;
    String empty("");
    EXPECT_TRUE(null_text.IsNull());
    EXPECT_FALSE(empty.IsNull());
    EXPECT_NE(null_text, empty);
    EXPECT_EQ(null_text, String());
    EXPECT_TRUE(String::IsNullOrEmpty(null_text));
    EXPECT_TRUE(String::IsNullOrEmpty(empty));
    EXPECT_THROW((void)null_text.Length(), NullReferenceException);
    // Concatenation treats null as empty, as .NET does.
    EXPECT_EQ(null_text + "a", String("a"));
}

TEST(String, LengthCountsUtf16CodeUnits) {
    EXPECT_EQ(String("abc").Length(), 3);
    EXPECT_EQ(String("\xC3\xA9").Length(), 1);          // é
    EXPECT_EQ(String("\xE2\x82\xAC").Length(), 1);      // €
    EXPECT_EQ(String("\xF0\x9F\x98\x80").Length(), 2);  // an emoji is a surrogate pair
    EXPECT_EQ(String::from_utf16(u"h\u00e9").to_utf16(), std::u16string(u"h\u00e9"));
}

TEST(String, OrdinalComparisonFollowsUtf16Units) {
    EXPECT_LT(String::compare_ordinal("B", "a"), 0);  // case-sensitive, code unit order
    EXPECT_LT(String::compare_ordinal(String(), ""), 0);
    EXPECT_EQ(String::compare_ordinal("x", "x"), 0);
    EXPECT_LT(String::compare_ordinal("ab", "abc"), 0);
    // U+FF21 (one unit 0xFF21) sorts after U+1F600 (high surrogate 0xD83D) in UTF-16 order,
    // although its code point is smaller.
    EXPECT_GT(String::compare_ordinal("\xEF\xBC\xA1", "\xF0\x9F\x98\x80"), 0);
}

TEST(String, TrimAndCase) {
    EXPECT_EQ(String("  a b \t").Trim(), String("a b"));
    EXPECT_EQ(String("abC").ToUpperInvariant(), String("ABC"));
    EXPECT_TRUE(String::IsNullOrWhiteSpace(" \t"));
}

TEST(Dictionary, EnumeratesLikeDotNetAfterRemoval) {
    auto d = Dictionary<String, int>::New();
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    d.Remove("b");
    d.Add("d", 4);
    std::vector<std::string> keys;
    for (auto& kv : d) keys.push_back(kv.Key.str());
    EXPECT_EQ(keys, (std::vector<std::string>{"a", "d", "c"}));
}

TEST(Dictionary, NextInsertionTakesMostRecentlyFreedSlot) {
    auto d = Dictionary<int, int>::New();
    for (int i = 0; i < 5; ++i) d.Add(i, i);
    d.Remove(1);
    d.Remove(3);
    d.Add(10, 0);  // takes slot 3
    d.Add(11, 0);  // takes slot 1
    d.Add(12, 0);  // appended
    std::vector<int> keys;
    for (auto& kv : d) keys.push_back(kv.Key);
    EXPECT_EQ(keys, (std::vector<int>{0, 11, 2, 10, 4, 12}));
}

TEST(Dictionary, ErrorsAndLookups) {
    auto d = Dictionary<String, int>::New();
    d.Add("k", 1);
    EXPECT_THROW(d.Add("k", 2), ArgumentException);
    EXPECT_THROW(d["missing"], KeyNotFoundException);
    int v = -1;
    EXPECT_FALSE(d.TryGetValue("missing", v));
    EXPECT_EQ(v, 0);
    d.set("k", 5);
    EXPECT_EQ(d["k"], 5);
    Dictionary<String, int> null_dict;
    EXPECT_THROW((void)null_dict.Count(), NullReferenceException);
}

// A key added while enumerating stops the enumeration at its next step; replacing a value, removing and
// clearing do not (as in .NET). A null text key is refused by every keyed operation.
TEST(Dictionary, ChangesWhileEnumeratingAndNullKeys) {
    auto d = Dictionary<String, int>::New();
    d.Add("a", 1);
    d.Add("b", 2);
    d.Add("c", 3);
    std::string error;
    int visited = 0;
    try {
        for (auto& kv : d) {
            ++visited;
            if (kv.Key == String("a")) d.Add("z", 26);
        }
    } catch (const InvalidOperationException& e) {
        error = e.what();
    }
    EXPECT_EQ(visited, 1);
    EXPECT_EQ(error, "Collection was modified; enumeration operation may not execute.");
    // Adding at the last entry is caught as well.
    EXPECT_THROW(
        for (auto& kv : d) if (kv.Key == String("z")) d.TryAdd("y", 25), InvalidOperationException);

    std::vector<std::string> seen;
    for (auto& kv : d) {
        seen.push_back(kv.Key.str());
        d.set(kv.Key, kv.Value + 100);  // replaces: allowed
        if (kv.Key == String("a")) d.Remove("b");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c", "z", "y"}));
    EXPECT_EQ(d["a"], 101);
    int steps = 0;
    for (auto& kv : d) {
        (void)kv;
        ++steps;
        d.Clear();  // the walk ends
    }
    EXPECT_EQ(steps, 1);

    const String none;
    const std::string null_key = "Value cannot be null. (Parameter 'key')";
    auto message = [](auto&& f) -> std::string {
        try {
            f();
        } catch (const ArgumentNullException& e) {
            return e.what();
        }
        return "no error";
    };
    int v = 0;
    EXPECT_EQ(message([&] { d.Add(none, 1); }), null_key);
    EXPECT_EQ(message([&] { d.TryAdd(none, 1); }), null_key);
    EXPECT_EQ(message([&] { d.set(none, 1); }), null_key);
    EXPECT_EQ(message([&] { (void)d[none]; }), null_key);
    EXPECT_EQ(message([&] { d.TryGetValue(none, v); }), null_key);
    EXPECT_EQ(message([&] { (void)d.ContainsKey(none); }), null_key);
    EXPECT_EQ(message([&] { d.Remove(none); }), null_key);
    EXPECT_EQ(d.Count(), 0);
}

TEST(ArrayAndList, NullableSharedAndBoundsChecked) {
    Array<int> none;
    EXPECT_TRUE(none.IsNull());
    EXPECT_THROW((void)none.Length(), NullReferenceException);
    auto a = Array<int>::New(3);
    Array<int> b = a;  // shares
    b[1] = 7;
    EXPECT_EQ(a[1], 7);
    EXPECT_TRUE(a.same(b));
    EXPECT_THROW(a[3], IndexOutOfRangeException);
    EXPECT_THROW(Array<int>::New(-1), OverflowException);

    auto flags = Array<bool>::New(2);
    flags[1] = true;
    EXPECT_TRUE(flags[1]);

    auto l = List<String>::New();
    l.Add("x");
    l.Insert(0, "w");
    EXPECT_EQ(l.Count(), 2);
    EXPECT_EQ(l.IndexOf("x"), 1);
    EXPECT_THROW(l[2], ArgumentOutOfRangeException);
    l.RemoveAt(0);
    EXPECT_EQ(l[0], String("x"));
}

TEST(Wrap, TwosComplementWrapAround) {
    EXPECT_EQ(wrap::add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(wrap::sub(INT32_MIN, 1), INT32_MAX);
    EXPECT_EQ(wrap::mul(65536, 65536), 0);
    EXPECT_EQ(wrap::neg(INT32_MIN), INT32_MIN);
    EXPECT_EQ(wrap::shl(1, 33), 2);
    EXPECT_EQ(wrap::low32(int64_t{0x1'0000'0005}), 5);
}

TEST(Asserts, FailedAssertRaisesWithPrefix) {
    try {
        utils::release_assert(false, "x");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Assert failed: x");
    }
    EXPECT_NO_THROW(utils::assert_null(std::make_shared<int>(1), "present"));
}

#include "core/enum_info.h"
namespace StoneFinchGames::CommonLib {
enum class SampleEnum : int32_t { a = 0, b = 1, alias = 1, c = -1 };
template <>
struct EnumTraits<SampleEnum> {
    static constexpr EnumMember members[] = {{"a", 0}, {"b", 1}, {"alias", 1}, {"c", -1}};
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.SampleEnum";
};
}  // namespace StoneFinchGames::CommonLib

TEST(EnumInfo, DescribesDeclaredMembers) {
    const EnumInfo& info = enum_info<SampleEnum>();
    EXPECT_EQ(info.full_name, "StoneFinchGames.CommonLib.SampleEnum");
    EXPECT_TRUE(info.is_declared(-1));
    EXPECT_FALSE(info.is_declared(2));
    EXPECT_EQ(info.name_of(1), "b");
    EXPECT_EQ(info.value_of("alias"), 1);
}

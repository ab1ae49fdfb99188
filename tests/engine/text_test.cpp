#include "engine/text.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace StoneFinchGames::CommonLib;

TEST(PackedStrings, FloatsPackWithSpacesAndUnpackFromMixedSeparators) {
    EXPECT_EQ(utils::pack_to_string(1.5f, -2.0f, 0.1f), "1.5 -2 0.1");
    float a, b, c;
    utils::unpack_from_string("1.5, -2,0.1", a, b, c);
    EXPECT_EQ(a, 1.5f);
    EXPECT_EQ(b, -2.0f);
    EXPECT_EQ(c, 0.1f);
    utils::unpack_from_string("2.5", a, b);
    EXPECT_EQ(a, 2.5f);
    EXPECT_EQ(b, 2.5f);
    float d;
    utils::unpack_from_string(utils::pack_to_string(1e20f, 1.0f / 3.0f, -0.0f, 7.0f), a, b, c, d);
    EXPECT_EQ(a, 1e20f);
    EXPECT_EQ(b, 1.0f / 3.0f);
    EXPECT_TRUE(std::signbit(c));
    EXPECT_EQ(d, 7.0f);
    EXPECT_THROW(utils::unpack_from_string("1 2", a, b, c), IndexOutOfRangeException);
    EXPECT_THROW(utils::unpack_from_string("1 x 3", a, b, c), FormatException);
    EXPECT_THROW(utils::unpack_from_string("", a, b), IndexOutOfRangeException);
}

TEST(PackedStrings, IntegersAndBytes) {
    EXPECT_EQ(utils::pack_to_string(1, -2, 3, 4), "1 -2 3 4");
    EXPECT_EQ(utils::pack_to_string(uint8_t{10}, uint8_t{20}, uint8_t{30}, uint8_t{255}), "10 20 30 255");
    int32_t a, b, c, d;
    EXPECT_THROW(utils::unpack_from_string("1  2 3 4", a, b, c, d), FormatException);  // empty part kept
    utils::unpack_from_string("1  2 3", a, b, c);                                      // empty parts dropped
    EXPECT_EQ(std::vector<int32_t>({a, b, c}), (std::vector<int32_t>{1, 2, 3}));
    utils::unpack_from_string("5,-6 7,8", a, b, c, d);
    EXPECT_EQ(std::vector<int32_t>({a, b, c, d}), (std::vector<int32_t>{5, -6, 7, 8}));
    EXPECT_THROW(utils::unpack_from_string("1 99999999999", a, b), OverflowException);
    uint8_t w, x, y, z;
    EXPECT_THROW(utils::unpack_from_string("10 20 30 256", w, x, y, z), OverflowException);
    EXPECT_THROW(utils::unpack_from_string("10 20 30 -1", w, x, y, z), OverflowException);
    utils::unpack_from_string("10 20 30 255", w, x, y, z);
    EXPECT_EQ(z, 255);
}

TEST(PackedStrings, TwoTexts) {
    EXPECT_EQ(utils::pack_to_string("a", String()), "a");
    EXPECT_EQ(utils::pack_to_string("a", "b"), "a,b");
    String a, b;
    utils::unpack_from_string("a,b,c", a, b);
    EXPECT_EQ(a, "a");
    EXPECT_EQ(b, "b");
    utils::unpack_from_string("a", a, b);
    EXPECT_EQ(a, "a");
    EXPECT_TRUE(b.IsNull());
    utils::unpack_from_string(",", a, b);
    EXPECT_EQ(a, "");
    EXPECT_EQ(b, "");
}

TEST(TextCutters, SplitAndGetCountsFromEitherEndAndWraps) {
    const std::pair<int32_t, const char*> cases[] = {{-1, "c"}, {0, "a"}, {1, "b"},
                                                     {-2, "b"}, {4, "b"}, {-3, "a"}};
    for (auto [index, part] : cases) EXPECT_EQ(utils::split_and_get("a.b.c", ".", index), part) << index;
    EXPECT_THROW(utils::split_and_get("a.b.c", ".", -4), IndexOutOfRangeException);
    EXPECT_EQ(utils::split_and_get("abc", ".", 5), "abc");
    EXPECT_EQ(utils::split_and_get("a..c", ".", 1), "");
    EXPECT_TRUE(utils::split_and_get(String(), ".", -1).IsNull());
    EXPECT_TRUE(utils::split_and_get_last(String(), ".").IsNull());
    EXPECT_EQ(utils::split_and_get_last("a/b/c", "/"), "c");
    EXPECT_EQ(utils::split_and_get_first("a/b/c", u'/'), "a");
    EXPECT_EQ(utils::split_and_get_first("abc", "/"), "abc");
    EXPECT_EQ(utils::split_and_remove_last("a/b/c", "/"), "a/b/");
    EXPECT_EQ(utils::split_and_remove_last("abc", "/"), "");
    EXPECT_EQ(utils::split_and_trim(" a , b ,,", ","), (std::vector<String>{"a", "b", "", ""}));
}

TEST(TextCutters, PathsAndLines) {
    EXPECT_EQ(utils::get_short_filename("C:\\a\\b.c\\file.name.ext"), "file");
    EXPECT_EQ(utils::get_short_filename("dir/name.a.b"), "name");
    EXPECT_EQ(utils::get_short_filename("plain"), "plain");
    EXPECT_TRUE(utils::get_short_filename(String()).IsNull());
    EXPECT_EQ(utils::remove_extension("a/b.c/d.txt"), "a/b.c/d");
    EXPECT_EQ(utils::remove_extension("a/b.c/d"), "a/b.c/d");
    EXPECT_EQ(utils::get_relative_path("/data/levels/", "/data/levels/a/b.lvl"), "a/b.lvl");
    EXPECT_EQ(utils::get_relative_path("/data/levels/x.txt", "/data/gui/b.gui"), "../gui/b.gui");
    EXPECT_EQ(utils::get_relative_path("C:\\x\\y\\", "C:\\x\\z\\w.png"), "../z/w.png");
    // Escaped characters of the address are decoded; an escape that is no UTF-8 stays.
    EXPECT_EQ(utils::get_relative_path("/data/", "/data/my%20file%C3%A9.txt"), "my file\xC3\xA9.txt");
    EXPECT_EQ(utils::get_relative_path("/data/", "/data/100%25/a%zz.txt"), "100%/a%zz.txt");
    EXPECT_EQ(utils::get_relative_path("/data/", "/data/bad%FF.txt"), "bad%FF.txt");
    EXPECT_EQ(utils::get_first_line("ab\r\ncd\nef"), "ab\r");
    EXPECT_EQ(utils::get_first_line("ab"), "ab");
    EXPECT_EQ(utils::get_from_line("ab\ncd\nef", 1), "cd\nef");
    EXPECT_EQ(utils::get_from_line("ab\ncd\nef", 2), "ef");
    EXPECT_EQ(utils::get_from_line("\nab\ncd", 1), "cd");      // a line feed at position 0 is skipped
    EXPECT_EQ(utils::get_from_line("\xC3\xA9tat", 0), "tat");  // the first character, not the first byte
    EXPECT_EQ(utils::remove_from_end("abc\xC3\xA9", 1), "abc");
    EXPECT_EQ(utils::shorten_from_beginning("abcdef", 2), "ef");
    EXPECT_EQ(utils::shorten_from_beginning("ab", 5), "ab");
    EXPECT_EQ(utils::set_char("abc", 1, u'X'), "aXc");
    EXPECT_THROW(utils::set_char("abc", 3, u'X'), IndexOutOfRangeException);
}

TEST(TextTests, CaseChangesTouchAsciiLettersOnly) {
    EXPECT_EQ(utils::to_upper("Stra\xC3\x9F"
                              "e"),
              "STRA\xC3\x9F"
              "E");
    EXPECT_EQ(utils::to_upper(String()), "");
    EXPECT_EQ(utils::to_lower("\xC3\x89T\xC3\x89 Ok"), "\xC3\x89t\xC3\x89 ok");
    EXPECT_EQ(utils::to_title_case("hELLO big wORLD"), "Hello Big World");
    // A combining mark continues its word (e + U+0301 then "cole"); digits do not start a word but continue
    // one; an all-capital word stays; after an apostrophe the word goes on in lower case.
    EXPECT_EQ(utils::to_title_case("e\xCC\x81" "cole"), "E\xCC\x81" "cole");
    EXPECT_EQ(utils::to_title_case("1st a2b"), "1St A2b");
    EXPECT_EQ(utils::to_title_case("\xC3\x89\xC3\x89 o'neil d'\xC3\x89t\xC3\xA9"),
              "\xC3\x89\xC3\x89 O'neil D'\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(utils::to_sentence_case("hELLO WORLD"), "Hello world");
}

TEST(TextTests, ComparisonsWithTheBitFiveRule) {
    EXPECT_TRUE(utils::starts_with("ABC", "ab", true));
    EXPECT_FALSE(utils::starts_with("ABC", "ab", false));
    EXPECT_TRUE(utils::starts_with("[x", "{x", true));  // only bit 5 differs
    EXPECT_FALSE(utils::starts_with("ab", "abc", true));
    EXPECT_FALSE(utils::starts_with(String(), "", false));
    EXPECT_TRUE(utils::ends_with("file.TMP", ".tmp", true));
    EXPECT_FALSE(utils::ends_with("file.tmpx", ".tmp", false));
    EXPECT_TRUE(utils::contains("hello", "", false));
    EXPECT_TRUE(utils::contains("heLLo", "ll", true));
    EXPECT_FALSE(utils::contains(String(), "a", true));
    EXPECT_TRUE(utils::contains("hello", u'l'));
    EXPECT_FALSE(utils::contains(String(), u'l'));
    EXPECT_EQ(utils::count_char("hello", u'l'), 2);
    EXPECT_TRUE(utils::contains_lowercase("ABc"));
    EXPECT_FALSE(utils::contains_lowercase("ABC"));
    EXPECT_EQ(utils::matching_from_end("abcxyz", "qxyz"), 3);
    EXPECT_TRUE(utils::is_empty(" \t"));
    EXPECT_TRUE(utils::is_empty(String()));
    EXPECT_TRUE(utils::has_value(" a "));
}

TEST(TextFormatting, ArraysMapsAndConcatenation) {
    EXPECT_EQ(utils::to_string(Array<int32_t>{1, -2}), "[1,-2,]");
    EXPECT_EQ(utils::to_string(Array<float>{0.5f}), "[0.5,]");
    EXPECT_EQ(utils::to_string(Array<String>::New(0)), "[]");
    EXPECT_THROW(utils::to_string(Array<String>{String()}), NullReferenceException);
    auto map = Dictionary<String, String>::New();
    map.Add("k1", "v1");
    map.Add("k2", "v2");
    auto flat = utils::to_string_array(map);
    ASSERT_EQ(flat.Length(), 4);
    EXPECT_EQ(flat[2], "k2");
    EXPECT_EQ(flat[3], "v2");
    auto list = List<String>::New();
    EXPECT_EQ(utils::concat(list, ";"), "");
    list.Add("a");
    list.Add("b");
    EXPECT_EQ(utils::concat(list, ";"), "a;b;");
    EXPECT_EQ(utils::to_utf8("\xC3\xA9"), (std::vector<uint8_t>{0xC3, 0xA9}));
    EXPECT_TRUE(utils::to_utf8(String()).empty());
}

TEST(TextFormatting, ScratchBuilderIsReusedAndEmptied) {
    std::unique_ptr<std::string> builder;
    utils::initialize_thread_static_string_builder(builder, 100);
    ASSERT_TRUE(builder);
    EXPECT_GE(builder->capacity(), 100u);
    *builder = "junk";
    std::string* same = builder.get();
    utils::initialize_thread_static_string_builder(builder, String("abc"));
    EXPECT_EQ(builder.get(), same);
    EXPECT_EQ(*builder, "abc");
    utils::initialize_thread_static_string_builder(builder, String());
    EXPECT_EQ(*builder, "");
}

TEST(TextFormatting, FixColourAndVectorTexts) {
    EXPECT_EQ(utils::to_string(Fix::from_raw(0x18000)), "1.5");
    EXPECT_EQ(utils::to_string(Fix::from_raw(0x18000), 1), "1.5");
    EXPECT_EQ(utils::to_string(Fix::from_raw(0x18000), 0), "1.");
    EXPECT_EQ(utils::to_string(Fix::from_raw(0x20000), 3), "2");  // no "." in the text
    EXPECT_THROW(utils::to_string(Fix::from_raw(0x18000), 2), ArgumentOutOfRangeException);
    EXPECT_EQ(utils::to_string(Array<Color_s>{Color_s(255, 0, 0, 255), Color_s(0, 0, 1, 0)}),
              "[ffff0000,1,]");
    struct V3 {
        float x, y, z;
    };
    struct V4 {
        float x, y, z, w;
    };
    EXPECT_EQ(utils::to_string(Array<V3>{{1.5f, -2, 0.1f}, {0, 0, 0}}), "[(1.5,-2,0.1)(0,0,0)]");
    EXPECT_EQ(utils::to_string(Array<V4>{{1, 2, 3, 4}}), "[(1,2,3,4)]");
}

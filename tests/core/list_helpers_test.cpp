#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/asset_ref.h"
#include "core/list_helpers.h"
#include "core/random_generator.h"
#include "scripted_draws.h"

using namespace StoneFinchGames::CommonLib;

namespace {
template <class T>
std::vector<T> items(const List<T>& l) {
    return std::vector<T>(l.begin(), l.end());
}
template <class T>
std::vector<T> items(const Array<T>& a) {
    return std::vector<T>(a.begin(), a.end());
}
struct Base {
    virtual ~Base() = default;
    String name;
    String Name() const { return name; }
};
struct Derived : Base {};
struct MoreDerived : Derived {};
struct Keyed {
    int32_t key;
    char tag;
    bool operator==(const Keyed&) const = default;
};
}  // namespace

TEST(ListHelpers, RandomPicksDrawOnlyWhenThereIsAChoice) {
    ScriptedDraws g{{2147483646}};
    EXPECT_EQ(utils::get_random(List<int32_t>(), g), 0);
    EXPECT_EQ(utils::get_random(List<int32_t>::New(), g), 0);
    EXPECT_EQ(utils::get_random(Array<int32_t>::New(0), g), 0);
    EXPECT_EQ(g.draws, 0);
    EXPECT_EQ(utils::get_random(List<int32_t>{7}, g), 7);
    EXPECT_EQ(g.draws, 1);
    ScriptedDraws top{{2147483646, 0}};
    EXPECT_EQ(utils::get_random(Array<int32_t>{1, 2, 3}, top), 3);  // (3 * s) >> 31 = 2
    EXPECT_EQ(utils::get_random(Array<int32_t>{1, 2, 3}, top), 1);

    List<int32_t> list{1, 2, 3};
    ScriptedDraws mid{{1073741824}};
    EXPECT_EQ(utils::get_random_and_remove(list, mid), 2);
    EXPECT_EQ(items(list), (std::vector<int32_t>{1, 3}));

    RandomGenerator r;
    r.init(0);
    RandomGenerator expected = r;
    (void)expected.get_int();
    EXPECT_EQ(utils::get_random(List<String>{"only"}, r), String("only"));
    EXPECT_EQ(r.get_int(), expected.get_int());  // advanced by exactly one draw
}

TEST(ListHelpers, RandomIndexWhereDrawsOverPassingIndices) {
    List<int32_t> list{5, 6, 7, 8};
    const auto even = [](int32_t v) { return v % 2 == 0; };
    ScriptedDraws g{{2147483646}};
    EXPECT_EQ(utils::get_random_index_where(list, g, [](int32_t) { return false; }), -1);
    EXPECT_EQ(utils::get_random_index_where(List<int32_t>(), g, even), -1);
    EXPECT_EQ(g.draws, 0);
    EXPECT_EQ(utils::get_random_index_where(list, g, even), 3);
    EXPECT_EQ(g.draws, 1);
    ScriptedDraws low{{0}};
    EXPECT_EQ(utils::get_random_where(list, low, even), 6);
    EXPECT_EQ(utils::get_random_where(list, low, [](int32_t v) { return v > 100; }), 0);
}

TEST(ListHelpers, ShuffleTakesOneDrawPerElementAndRepeatsForASeed) {
    ScriptedDraws g;
    List<int32_t> empty = List<int32_t>::New();
    utils::shuffle(empty, g);
    utils::shuffle(List<int32_t>(), g);
    EXPECT_EQ(g.draws, 0);
    List<int32_t> three{1, 2, 3};
    utils::shuffle(three, g);
    EXPECT_EQ(g.draws, 3);

    // j = i + ((count - i) * s) >> 31 for each i, exchanging i and j.
    ScriptedDraws scripted{{2147483646, 0, 1500000000}};
    List<char> abcd{'a', 'b', 'c', 'd'};
    utils::shuffle(abcd, scripted);  // j = 3, 1, 3, 3
    EXPECT_EQ(items(abcd), (std::vector<char>{'d', 'b', 'a', 'c'}));

    auto shuffled = [](int32_t seed) {
        RandomGenerator r;
        r.init(seed);
        List<int32_t> l = List<int32_t>::New();
        for (int32_t i = 0; i < 20; ++i) l.Add(i);
        utils::shuffle(l, r);
        return std::make_pair(items(l), r.get_int());
    };
    EXPECT_EQ(shuffled(42), shuffled(42));

    // Reference elements move as references.
    auto x = make<Base>();
    auto y = make<Base>();
    List<Ptr<Base>> refs{x, y};
    ScriptedDraws first{{0, 0}};
    utils::shuffle(refs, first);
    EXPECT_EQ(refs[0], x);
    utils::swap_at(refs, 0, 1);
    EXPECT_EQ(refs[0], y);
    RandomGenerator r;
    r.init(42);
    for (int32_t i = 0; i < 20; ++i) (void)r.get_int();
    EXPECT_EQ(shuffled(42).second, r.get_int());  // exactly 20 draws
}

TEST(ListHelpers, MinAndMaxKeepTheFirstOfEqualKeys) {
    List<Keyed> list{{5, 'a'}, {2, 'b'}, {2, 'c'}};
    const auto key = [](const Keyed& k) { return k.key; };
    EXPECT_EQ(utils::get_min(list, key).tag, 'b');
    EXPECT_EQ(utils::get_max(list, key).tag, 'a');
    EXPECT_EQ(utils::get_min(List<Keyed>{{2147483647, 'x'}}, key), Keyed{});
    EXPECT_EQ(utils::get_max(List<Keyed>{{-2147483647 - 1, 'x'}}, key), Keyed{});
    EXPECT_EQ(utils::get_min(List<Keyed>::New(), key), Keyed{});
    EXPECT_THROW(utils::get_min(List<Keyed>(), key), NullReferenceException);
}

TEST(ListHelpers, PositionalQueries) {
    List<String> list{"a", "b", "c"};
    Array<String> arr{"a", "b", "c"};
    EXPECT_EQ(utils::try_get_or_clamp_index_at(list, -4), String("a"));
    EXPECT_EQ(utils::try_get_or_clamp_index_at(arr, 99), String("c"));
    EXPECT_TRUE(utils::try_get_or_clamp_index_at(List<String>(), 0).IsNull());
    EXPECT_EQ(utils::get_from_end(list, 1), String("c"));
    EXPECT_EQ(utils::get_from_end(arr, 3), String("a"));
    EXPECT_THROW(utils::get_from_end(list, 0), IndexOutOfRangeException);
    EXPECT_THROW(utils::get_from_end(arr, 0), IndexOutOfRangeException);
    EXPECT_THROW(utils::get_from_end(arr, 4), IndexOutOfRangeException);
    EXPECT_TRUE(utils::try_get_at(list, -1).IsNull());
    EXPECT_TRUE(utils::try_get_at(Array<String>(), 0).IsNull());
    String out = "x";
    EXPECT_FALSE(utils::try_get_at(arr, 3, out));
    EXPECT_TRUE(out.IsNull());
    EXPECT_TRUE(utils::try_get_at(arr, 1, out));
    EXPECT_EQ(out, String("b"));
    EXPECT_EQ(utils::try_get_from_end(list, 2), String("b"));
    EXPECT_TRUE(utils::try_get_from_end(list, 4).IsNull());
    EXPECT_EQ(utils::try_get_last(arr), String("c"));
    EXPECT_TRUE(utils::try_get_last(List<String>()).IsNull());
    EXPECT_EQ(utils::get_last(list), String("c"));
    EXPECT_THROW(utils::get_last(List<String>::New()), IndexOutOfRangeException);
    EXPECT_THROW(utils::get_last(Array<String>::New(0)), IndexOutOfRangeException);
}

TEST(ListHelpers, SearchesByValueTestNameAndType) {
    Array<int32_t> arr{4, 5, 4};
    EXPECT_EQ(utils::get_count(arr, 4), 2);
    EXPECT_EQ(utils::get_count(Array<int32_t>(), 4), 0);
    EXPECT_EQ(utils::index_of(arr, 5), 1);
    EXPECT_EQ(utils::index_of(Array<int32_t>(), 5), -1);
    EXPECT_THROW(utils::index_of(List<int32_t>(), 5), NullReferenceException);
    EXPECT_TRUE(utils::contains(arr, 4));
    const auto is4 = [](int32_t v) { return v == 4; };
    EXPECT_EQ(utils::index_where(arr, is4), 0);
    EXPECT_EQ(utils::last_index_where(List<int32_t>{4, 5, 4}, is4), 2);
    EXPECT_EQ(utils::count_where(arr, is4), 2);
    EXPECT_EQ(utils::get_where(arr, [](int32_t v) { return v > 4; }), 5);
    EXPECT_EQ(utils::get_where(arr, [](int32_t v) { return v > 5; }), 0);
    int32_t found = -1;
    EXPECT_FALSE(utils::try_get_where(
        arr, [](int32_t v) { return v > 5; }, found));
    EXPECT_EQ(found, 0);
    EXPECT_EQ(utils::get_where_with_starting_index(List<int32_t>{4, 5, 4, 6}, 1, is4), 4);
    EXPECT_EQ(utils::get_where_with_starting_index(List<int32_t>{4}, 1, is4), 0);
    EXPECT_THROW(utils::get_where_with_starting_index(List<int32_t>{4}, -1, is4), IndexOutOfRangeException);
    EXPECT_FALSE(utils::is_true_on_one(Array<int32_t>(), is4));
    EXPECT_TRUE(utils::is_true_on_all(List<int32_t>(), is4));
    EXPECT_FALSE(utils::is_true_on_all(arr, is4));

    auto d = make<DicoList<String, int32_t>>();
    d->Add("a", 1);
    EXPECT_TRUE(utils::is_true_on_one(d, [](const auto& kv) { return kv.value == 1; }));
    EXPECT_FALSE(utils::is_true_on_all(d, [](const auto& kv) { return kv.key == "b"; }));
    EXPECT_EQ(utils::get_count(d), 1);
    EXPECT_EQ(utils::get_count(Ptr<DicoList<String, int32_t>>()), 0);

    auto map = Dictionary<String, int32_t>::New();
    map.Add("x", 1);
    map.Add("y", 2);
    EXPECT_EQ(utils::get_where(map, [](const auto& kv) { return kv.Value == 2; }).Key, String("y"));
    EXPECT_TRUE(utils::is_true_on_one(map, [](int32_t v) { return v == 2; }));
    EXPECT_EQ(utils::count_where(map, [](const auto& kv) { return kv.Value > 0; }), 2);

    auto b = make<Base>();
    b->name = "b";
    auto md = make<MoreDerived>();
    md->name = "md";
    auto de = make<Derived>();
    de->name = "d";
    List<Ptr<Base>> things{b, md, de, nullptr};
    EXPECT_EQ(utils::index_of_named(things, "d"), 2);
    EXPECT_EQ(utils::index_of_named(things, "zz"), -1);
    EXPECT_EQ(utils::get_named(things, "md"), md);
    EXPECT_EQ(utils::get_where_type<Derived>(List<Ptr<Base>>{b, md, de}), de);  // exact type only
    EXPECT_THROW(utils::get_where_type<Derived>(List<Ptr<Base>>{b, nullptr, de}), NullReferenceException);
    Ptr<Derived> first;
    EXPECT_TRUE(utils::try_get_where_type(Array<Ptr<Base>>{b, md, de}, first));
    EXPECT_EQ(first, md);  // derived types count here
    Array<Ptr<Derived>> converted;
    EXPECT_THROW(utils::to_array(List<Ptr<Base>>{md, b}, converted), InvalidCastException);
    utils::to_array(List<Ptr<Base>>(), converted);
    EXPECT_EQ(converted.Length(), 0);
}

TEST(ListHelpers, ArrayComparisonTreatsAbsentAsEmpty) {
    EXPECT_TRUE(utils::equals(Array<int32_t>(), Array<int32_t>::New(0)));
    EXPECT_TRUE(utils::length_equals(Array<int32_t>::New(0), Array<int32_t>()));
    EXPECT_FALSE(utils::equals(Array<int32_t>(), Array<int32_t>{0}));
    EXPECT_FALSE(utils::equals(Array<int32_t>{1, 2}, Array<int32_t>{1, 3}));
    EXPECT_TRUE(utils::equals(Array<int32_t>{1, 2}, Array<int32_t>{1, 2}));
    EXPECT_TRUE(utils::new_clone(Array<int32_t>()).IsNull());
    const Array<int32_t> a{1};
    EXPECT_FALSE(utils::new_clone(a).same(a));
}

TEST(ListHelpers, ShiftMovesTowardEitherEnd) {
    struct Case {
        int32_t n;
        std::vector<char> expected;
    };
    for (const Case& c : std::vector<Case>{{1, {'a', 'a', 'b', 'c'}},
                                           {-1, {'b', 'c', 'd', 'd'}},
                                           {2, {'a', 'b', 'a', 'b'}},
                                           {0, {'a', 'b', 'c', 'd'}}}) {
        Array<char> arr{'a', 'b', 'c', 'd'};
        utils::shift(arr, c.n);
        EXPECT_EQ(items(arr), c.expected) << c.n;
    }
}

TEST(ListHelpers, ChangesOfLists) {
    List<int32_t> list{2, 4, 5, 6};
    std::vector<int32_t> tested;
    utils::remove_all_where(list, [&](int32_t v) {
        tested.push_back(v);
        return v % 2 == 0;
    });
    EXPECT_EQ(items(list), (std::vector<int32_t>{5}));
    EXPECT_EQ(tested, (std::vector<int32_t>{2, 4, 5, 6}));

    List<String> xyz{"x", "y", "z"};
    utils::resize(xyz, 5);
    EXPECT_EQ(xyz.Count(), 5);
    EXPECT_TRUE(xyz[4].IsNull());
    utils::resize(xyz, 1);
    EXPECT_EQ(items(xyz), (std::vector<String>{"x"}));
    List<String> absent;
    utils::resize(absent, 2);
    EXPECT_EQ(absent.Count(), 2);
    utils::clamp(absent, 1);
    EXPECT_EQ(absent.Count(), 1);

    List<int32_t> l{1, 2};
    utils::add_range(l, l);  // appended to itself
    utils::add_range(l, Array<int32_t>{9});
    utils::add_range(l, Array<int32_t>());
    EXPECT_EQ(items(l), (std::vector<int32_t>{1, 2, 1, 2, 9}));
    utils::add_unique(l, 9);
    utils::remove(l, 1);
    EXPECT_EQ(items(l), (std::vector<int32_t>{2, 1, 2, 9}));
    utils::swap_at(l, 0, 3);
    EXPECT_THROW(utils::swap_at(l, 0, 4), IndexOutOfRangeException);
    EXPECT_EQ(utils::pop(l), 2);
    EXPECT_EQ(utils::get_and_remove_at(l, 0), 9);
    utils::remove_last(l);
    utils::remove_last(l);
    EXPECT_THROW(utils::remove_last(l), IndexOutOfRangeException);
    EXPECT_THROW(utils::pop(l), IndexOutOfRangeException);
    utils::try_remove_last(l);
    utils::try_remove_last(List<int32_t>());

    List<int32_t> cap = List<int32_t>::New();
    utils::ensure_capacity(cap, 3);
    EXPECT_EQ(cap.Capacity(), 4);
    utils::ensure_capacity(cap, 100);
    EXPECT_EQ(cap.Capacity(), 100);

    Array<int32_t> arr{1, 2, 3};
    utils::set_each(arr, [](int32_t i) { return i * i; });
    EXPECT_EQ(items(arr), (std::vector<int32_t>{0, 1, 4}));
    utils::set_last(arr, 7);
    utils::set_all(arr, 3);
    EXPECT_EQ(items(arr), (std::vector<int32_t>{3, 3, 3}));
    utils::clear(arr);
    EXPECT_EQ(items(arr), (std::vector<int32_t>{0, 0, 0}));
}

TEST(ListHelpers, StableSortKeepsEqualElementsInOrder) {
    List<Keyed> list{{1, 'a'}, {0, 'b'}, {1, 'c'}, {0, 'd'}};
    std::vector<std::pair<char, char>> calls;
    utils::stable_sort(list, [&](const Keyed& x, const Keyed& y) {
        calls.emplace_back(x.tag, y.tag);
        return x.key - y.key;
    });
    std::vector<char> tags;
    for (const Keyed& k : list) tags.push_back(k.tag);
    EXPECT_EQ(tags, (std::vector<char>{'b', 'd', 'a', 'c'}));
    EXPECT_EQ(calls.front(), std::make_pair('a', 'b'));  // earlier element first
    std::function<int(const Keyed&, const Keyed&)> none;
    EXPECT_THROW(utils::stable_sort(list, none), ArgumentNullException);
    EXPECT_THROW(utils::stable_sort(List<Keyed>(), [](const Keyed&, const Keyed&) { return 0; }),
                 ArgumentNullException);
}

TEST(ListHelpers, ThreadStaticScratchContainersAreReused) {
    Array<int32_t> arr;
    utils::initialize_thread_static_array(arr, 8);
    arr[3] = 5;
    utils::initialize_thread_static_array(arr, 16);
    EXPECT_EQ(arr.Length(), 8);
    EXPECT_EQ(arr[3], 0);

    List<int32_t> list;
    utils::initialize_thread_static_list(list, 10);
    EXPECT_EQ(list.Capacity(), 10);
    list.Add(1);
    const List<int32_t> same = list;
    utils::initialize_thread_static_list(list, 2);
    EXPECT_TRUE(list.same(same));
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.Capacity(), 10);

    Ptr<ListOfStruct<String>> los;
    utils::initialize_thread_static_list(los, 0);
    EXPECT_TRUE(utils::is_empty(los));
    los->add("x");
    utils::initialize_thread_static_list(los, 0);
    EXPECT_EQ(los->Count(), 0);
    EXPECT_TRUE(los->Array()[0].IsNull());

    Dictionary<int32_t, int32_t> map;
    utils::initialize_thread_static_dictionary(map, 4);
    utils::numeric_add(map, 1, 5);
    utils::numeric_add(map, 1, 2);
    EXPECT_EQ(utils::get_or_default(map, 1), 7);
    EXPECT_EQ(utils::get_or_default(map, 2), 0);
    utils::initialize_thread_static_dictionary(map, 4);
    EXPECT_TRUE(utils::is_empty(map));

    auto objects = Dictionary<int32_t, Ptr<Base>>::New();
    const Ptr<Base> created = utils::get_or_create(objects, 3);
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(utils::get_or_create(objects, 3), created);
}

TEST(ListHelpers, BeginGivesCursorIterators) {
    auto it = utils::begin(List<int32_t>());
    EXPECT_FALSE(it.next());
    auto at = utils::begin(Array<int32_t>{1});
    ASSERT_TRUE(at.next());
    EXPECT_EQ(at.Value(), 1);
    EXPECT_FALSE(utils::begin(Array<int32_t>()).next());
}

namespace {
struct Sprite {};
}  // namespace

// A path is looked for among the references' paths, an absent path counting as empty text; the element
// type of an array is its value type, or the class an array of references points at.
TEST(ListHelpers, ContainsAPathAmongAssetReferencesAndNamesTheElementType) {
    const Array<AssetRef_s<Sprite>> refs{AssetRef_s<Sprite>(String("gui/a")), AssetRef_s<Sprite>(String())};
    EXPECT_TRUE(utils::contains(refs, String("gui/a")));
    EXPECT_FALSE(utils::contains(refs, String("gui/A"))) << "ordinal: case counts";
    EXPECT_FALSE(utils::contains(refs, String("gui/a/")));
    EXPECT_TRUE(utils::contains(refs, String(""))) << "the absent path is the empty text";
    EXPECT_TRUE(utils::contains(refs, String()));
    EXPECT_FALSE(utils::contains(Array<AssetRef_s<Sprite>>(), String("")));

    EXPECT_EQ(utils::get_element_type(Array<int32_t>::New(0)), typeid(int32_t));
    EXPECT_EQ(utils::get_element_type(Array<Ptr<Sprite>>()), typeid(Sprite));
    EXPECT_EQ(utils::get_element_type(refs), typeid(AssetRef_s<Sprite>));
}

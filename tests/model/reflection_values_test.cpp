#include "model/reflection_values.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/log.h"
#include "reflection_fixtures.h"

namespace StoneFinchGames::TheGame::reflection {
namespace {

using namespace reflection_fixtures;
using CommonLib::LogImportanceEnum;

// Keeps the logged lines ("category|level|message") of one test.
struct LogCapture {
    std::vector<std::string> lines;
    LogCapture() {
        CommonLib::utils::log_reset();
        CommonLib::utils::log_add_listener([this](const String& category, const String&,
                                                  LogImportanceEnum level) {
            // The kept line has no time stamp: take the message from it.
            const std::string kept = CommonLib::utils::get_log_lines().back().str();
            const std::string message = kept.substr(category.str().size() + 3);
            lines.push_back(category.str() + "|" + std::to_string(static_cast<int>(level)) + "|" + message);
        });
    }
    ~LogCapture() { CommonLib::utils::log_reset(); }
};

Ptr<Shelf> make_shelf() {
    auto shelf = std::make_shared<Shelf>();
    for (int32_t i = 0; i < 3; ++i) {
        auto item = std::make_shared<Item>();
        item->v = 10 + i;
        shelf->items.Add(item);
    }
    shelf->numbers[0] = 4;
    shelf->numbers[1] = 5;
    shelf->numbers[2] = 6;
    return shelf;
}

std::vector<std::string> member_names(const Value& v) {
    std::vector<std::string> out;
    for (const MemberView& m : get_member_array(v)) out.emplace_back(m.name);
    return out;
}

TEST(ReflectionTables, DerivedRecordListsBaseMembersFirstAndFindsTheHidingMemberByName) {
    Ptr<Item> big = std::make_shared<BigItem>();  // held by its base: the view is the runtime type's
    const Value v = Value::of(big);
    EXPECT_EQ(member_names(v), (std::vector<std::string>{"v", "label", "size", "v"}));
    const MemberView* m = get_member_by_name(v, String("v"));
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(*m->declaring, typeid(BigItem));
    EXPECT_EQ(value_to_text(get_value_at_id(v, String("v"))), "100");
    EXPECT_EQ(get_member_by_name(Value::of(std::make_shared<Shelf>()), String("untagged")), nullptr);
    EXPECT_TRUE(get_member_array(Value()).empty());
}

TEST(ReflectionLists, InsertElementAppendsAtMinusOneAndRemovesFromTheEnd) {
    const Array<int32_t> two{1, 2};
    const Array<int32_t> three = insert_element(two, -1, int32_t{9});
    EXPECT_FALSE(three.same(two));
    EXPECT_EQ(std::vector<int32_t>(three.begin(), three.end()), (std::vector<int32_t>{1, 2, 9}));
    EXPECT_EQ(two.Length(), 2);
    const Array<int32_t> front = insert_element(two, 0, int32_t{0});
    EXPECT_EQ(std::vector<int32_t>(front.begin(), front.end()), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_THROW(insert_element(two, 4, int32_t{0}), CommonLib::IndexOutOfRangeException);

    const List<String> made = insert_element(List<String>(), -1, String("only"));
    ASSERT_FALSE(made.IsNull());
    ASSERT_EQ(made.Count(), 1);
    EXPECT_EQ(made[0], "only");

    const List<String> words{String("a"), String("b"), String("c")};
    const List<String> same = remove_element(words, -1);
    EXPECT_TRUE(same.same(words));  // a list is edited in place
    EXPECT_EQ(words.Count(), 2);
    const Array<int32_t> shorter = remove_element(three, 1);
    EXPECT_EQ(std::vector<int32_t>(shorter.begin(), shorter.end()), (std::vector<int32_t>{1, 9}));
}

TEST(ReflectionLists, CreateListCopiesElementsIntoTheRequestedListKind) {
    const Value source = Value::of(List<int32_t>{3, 4});
    const Array<int32_t> array =
        create_list(CommonLib::value_ops<Array<int32_t>>(), source).as<Array<int32_t>>();
    EXPECT_EQ(std::vector<int32_t>(array.begin(), array.end()), (std::vector<int32_t>{3, 4}));
    EXPECT_EQ(create_list_instance(CommonLib::value_ops<Array<int32_t>>(), 5).as<Array<int32_t>>().Length(),
              5);
    EXPECT_EQ(get_collection_count(create_list_instance(CommonLib::value_ops<List<int32_t>>(), 5)), 0);
    EXPECT_EQ(get_collection_count(Value::of(int32_t{3})), 0);
}

TEST(ReflectionPaths, ListStepsAreClampedIntoTheList) {
    const auto shelf = make_shelf();
    const Value items = Value::of(shelf->items);
    struct Case {
        const char* step;
        int32_t expected_v;
    } cases[] = {{"0", 10}, {"1", 11}, {"7", 12}, {"-4", 10}, {" 2 ", 12}};
    for (const Case& c : cases)
        EXPECT_EQ(get_value_at_id(items, String(c.step)).as<Ptr<Item>>()->v, c.expected_v) << c.step;
    EXPECT_TRUE(get_value_at_id(Value::of(List<int32_t>::New()), String("0")).IsNull());
    EXPECT_THROW(get_value_at_id(items, String("first")), CommonLib::FormatException);
    EXPECT_EQ(get_value_at_id(items, String(" ")).as<List<Ptr<Item>>>().identity(), shelf->items.identity());
    EXPECT_TRUE(get_value_at_id(Value(), String("0")).IsNull());
}

TEST(ReflectionPaths, GetValueAtPathWalksMembersAndIndices) {
    const auto shelf = make_shelf();
    const Value root = Value::of(shelf);
    EXPECT_EQ(get_value_at_path(root, String("items.1.v")).as<int32_t>(), 11);
    EXPECT_EQ(get_value_at_path(root, String("numbers.2")).as<int32_t>(), 6);
    EXPECT_EQ(get_value_at_path(root, String("spot.y")).as<int32_t>(), 0);
    EXPECT_TRUE(get_value_at_path(root, String("nothing.v")).IsNull());
    EXPECT_TRUE(get_value_at_path(root, String("single.v")).IsNull());
    EXPECT_EQ(get_value_at_path(root, String("")).as<Ptr<Shelf>>(), shelf);
    EXPECT_EQ(value_to_text(get_value_at_path(root, String("tone"))), "low");
}

TEST(ReflectionPaths, TypeAtPathFollowsValuesAndFallsBackToDeclaredTypes) {
    const auto shelf = make_shelf();
    shelf->items[2] = std::make_shared<BigItem>();
    const Value root = Value::of(shelf);
    EXPECT_EQ(*get_type_at_path(root, nullptr, String("items.2"))->record_type, typeid(BigItem));
    EXPECT_EQ(*get_type_at_path(root, nullptr, String("single"))->record_type, typeid(Item));
    EXPECT_EQ(*get_type_at_path(root, nullptr, String("single.label"))->type, typeid(String));
    EXPECT_EQ(get_type_at_path(root, nullptr, String("single.nothing")), nullptr);
    EXPECT_EQ(*get_type_at_path(Value(), CommonLib::value_ops<List<Ptr<Item>>>(), String("0"))->record_type,
              typeid(Item));
}

TEST(ReflectionPaths, SetValueAtPathWritesThroughValueRecordsAndLists) {
    const auto shelf = make_shelf();
    const Value root = Value::of(shelf);
    set_value_at_path(root, String("spot.x"), Value::of(int32_t{42}));
    EXPECT_EQ(shelf->spot.x, 42);  // the changed copy of the value record was written back
    set_value_at_path(root, String("items.0.label"), Value::of(String("first")));
    EXPECT_EQ(shelf->items[0]->label, "first");
    set_value_at_path(root, String("numbers.1"), Value::of(int32_t{50}));
    EXPECT_EQ(shelf->numbers[1], 50);
    set_value_at_path(root, String("tone"), Value::of(int32_t{9}));
    EXPECT_EQ(shelf->tone, ToneEnum::high);
    set_value_at_path(root, String("single"), Value::of(Ptr<Item>(std::make_shared<BigItem>())));
    EXPECT_NE(std::dynamic_pointer_cast<BigItem>(shelf->single), nullptr);
    EXPECT_EQ(set_value_at_path(root, String(" "), Value::of(int32_t{3})).as<int32_t>(), 3);
    EXPECT_THROW(set_value_at_path(root, String("id"), Value::of(String("x"))),
                 CommonLib::InvalidCastException);
}

TEST(ReflectionPaths, UnknownMemberDeepInAPathLeavesTheParentsUnchanged) {
    const auto shelf = make_shelf();
    shelf->single = std::make_shared<Item>();
    const Value root = Value::of(shelf);
    EXPECT_TRUE(set_value_at_id(Value::of(shelf->single), String("nothing"), Value::of(int32_t{1})).IsNull());
    const Value result = set_value_at_path(root, String("single.nothing"), Value::of(int32_t{1}));
    EXPECT_EQ(result.as<Ptr<Shelf>>(), shelf);
    EXPECT_NE(shelf->single, nullptr);
}

TEST(ReflectionPaths, WritingBeyondAListLogsAndWritesNothing) {
    LogCapture log;
    const auto shelf = make_shelf();
    const Value numbers = Value::of(shelf->numbers);
    const Value result = set_value_at_id(numbers, String("3"), Value::of(int32_t{1}));
    EXPECT_EQ(result.identity(), shelf->numbers.identity());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Reflection|3|Trying to write item outside of list: Int32[]>3"}));
    log.lines.clear();
    set_value_at_id(Value::of(shelf->items), String("5"), Value());
    EXPECT_EQ(log.lines,
              (std::vector<std::string>{"Reflection|3|Trying to write item outside of list: <Item>>5"}));
    set_value_at_id(numbers, String(), Value::of(int32_t{8}));  // an absent step writes index 0
    EXPECT_EQ(shelf->numbers[0], 8);
    EXPECT_THROW(set_value_at_id(numbers, String("-1"), Value::of(int32_t{1})),
                 CommonLib::IndexOutOfRangeException);
}

TEST(ReflectionPaths, FindObjectGivesItsPathFromTheRoot) {
    const auto shelf = make_shelf();
    const Value root = Value::of(shelf);
    EXPECT_EQ(find_object_and_get_value_path(root, Value::of(shelf->items[1]), String("")), "items.1");
    EXPECT_EQ(find_object_and_get_value_path(root, Value::of(shelf->items[2]), String("label")),
              "items.2.label");
    EXPECT_EQ(find_object_and_get_value_path(root, root, String("")), "");
    EXPECT_TRUE(
        find_object_and_get_value_path(root, Value::of(std::make_shared<Item>()), String("")).IsNull());
    EXPECT_TRUE(find_object_and_get_value_path(Value(), root, String("")).IsNull());
}

TEST(ReflectionPaths, PathTextsJoinAndCutSteps) {
    struct Case {
        String a, b;
        const char* expected;
    } cases[] = {{String(""), String("b"), "b"},
                 {String(" "), String(), ""},
                 {String("a"), String(" "), "a"},
                 {String(), String(""), ""},
                 {String("a"), String("b"), "a.b"}};
    for (const Case& c : cases) EXPECT_EQ(append_value_path(c.a, c.b), c.expected);
    const List<String> steps{String("a"), String("b"), String("c")};
    EXPECT_EQ(get_value_path(steps), "a.b.c");
    EXPECT_EQ(get_value_path(steps, -1), "a.b");
    EXPECT_EQ(get_value_path(steps, -3), "");
    EXPECT_EQ(get_value_path(List<String>()), "");

    const auto shelf = make_shelf();
    const Array<IdValuePair_s> pairs = get_id_value_pair_array(Value::of(shelf), String("items.1.v"));
    ASSERT_EQ(pairs.Length(), 3);
    EXPECT_EQ(pairs[1].value.as<Ptr<Item>>(), shelf->items[1]);
    EXPECT_EQ(pairs[2].value.as<int32_t>(), 11);
    EXPECT_EQ(get_value_path(List<IdValuePair_s>::from(pairs.begin(), pairs.end()), -1), "items.1");
    EXPECT_EQ(get_id_value_pair_array(Value::of(shelf), String(" ")).Length(), 0);
}

TEST(ReflectionChildren, ChildSearchFindsMatchesAndSubtypesInVisitingOrder) {
    const auto shelf = make_shelf();
    auto big = std::make_shared<BigItem>();
    shelf->single = big;
    shelf->items.Insert(0, big);  // found twice: once per place it is held
    const Array<Ptr<Item>> items = get_child_array<Item>(Value::of(shelf));
    ASSERT_EQ(items.Length(), 5);
    EXPECT_EQ(items[0], big);
    EXPECT_EQ(items[1], shelf->items[1]);
    EXPECT_EQ(items[4], big);
    const Array<Ptr<BigItem>> bigs = get_child_array<BigItem>(Value::of(shelf));
    EXPECT_EQ(bigs.Length(), 2);
    const Array<Spot_s> spots = get_child_array<Spot_s>(Value::of(shelf));
    EXPECT_EQ(spots.Length(), 1);
    EXPECT_EQ(get_child_array<Item>(Value()).Length(), 0);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame::reflection

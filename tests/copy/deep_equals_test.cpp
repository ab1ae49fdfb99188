#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "copy/copy_fixtures.h"
#include "copy/generated.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace copy_fixtures;
using CommonLib::make;
using generated::deep_equals;
using generated::values_equal;

class DeepEquals : public ::testing::Test {
protected:
    void SetUp() override { ensure_registries_loaded(); }
};

Ptr<Character> character(int32_t life) {
    auto c = make<Character>();
    c->life = life;
    return c;
}

TEST_F(DeepEquals, NullsAndRuntimeClasses) {
    EXPECT_TRUE(deep_equals<Body>(nullptr, nullptr));
    EXPECT_FALSE(deep_equals<Body>(make<Body>(), nullptr));
    EXPECT_FALSE(deep_equals<Body>(nullptr, make<Body>()));
    // A base object never equals a subtype object with the same base members.
    EXPECT_FALSE(deep_equals<Body>(make<Body>(), make<Destroyable>()));
    // Subtype objects reached through the base compare their own members too.
    EXPECT_TRUE(deep_equals<Body>(character(5), character(5)));
    EXPECT_FALSE(deep_equals<Body>(character(5), character(6)));
}

TEST_F(DeepEquals, ContainerNullAndEmptyRules) {
    struct Case {
        const char* what;
        bool expected;
        bool equal;
    };
    const Case cases[] = {
        {"null list = empty list", true, values_equal(List<int32_t>(), List<int32_t>::New())},
        {"null array = empty array", true, values_equal(Array<int32_t>(), Array<int32_t>::New(0))},
        {"null dictionary != empty dictionary", false,
         values_equal(Dictionary<String, int32_t>(), Dictionary<String, int32_t>::New())},
        {"null DicoList = empty DicoList", true,
         values_equal(Ptr<DicoList<String, int32_t>>(), make<DicoList<String, int32_t>>())},
        {"null string != empty string", false, values_equal(String(), String(""))},
        {"strings are ordinal", false, values_equal(String("a"), String("A"))},
        {"list order matters", false, values_equal(List<int32_t>{1, 2}, List<int32_t>{2, 1})},
        {"list of null objects", true, values_equal(List<Ptr<Body>>{nullptr}, List<Ptr<Body>>{nullptr})},
    };
    for (const Case& c : cases) EXPECT_EQ(c.equal, c.expected) << c.what;
}

TEST_F(DeepEquals, DictionaryOrderDoesNotMatterButDicoListOrderDoes) {
    auto d1 = Dictionary<String, List<int32_t>>::New();
    d1.Add(String("a"), List<int32_t>{1});
    d1.Add(String("b"), List<int32_t>());
    auto d2 = Dictionary<String, List<int32_t>>::New();
    d2.Add(String("b"), List<int32_t>::New());  // a null list value equals an empty one
    d2.Add(String("a"), List<int32_t>{1});
    EXPECT_TRUE(values_equal(d1, d2));
    d2.set(String("a"), List<int32_t>{2});
    EXPECT_FALSE(values_equal(d1, d2));

    auto l1 = make<DicoList<String, int32_t>>();
    auto l2 = make<DicoList<String, int32_t>>();
    l1->Add(String("x"), 1);
    l1->Add(String("y"), 2);
    l2->Add(String("y"), 2);
    l2->Add(String("x"), 1);
    EXPECT_FALSE(values_equal(l1, l2));
}

TEST_F(DeepEquals, FloatsAreComparedAsIeeeNumbers) {
    auto a = make<StandWalk>();
    a->speed = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(deep_equals<CharacterState>(a, a)) << "a NaN member makes an object unequal to itself";
    auto b = make<StandWalk>();
    auto c = make<StandWalk>();
    b->speed = 0.0f;
    c->speed = -0.0f;
    EXPECT_TRUE(deep_equals<CharacterState>(b, c));
}

TEST_F(DeepEquals, AssetReferenceComparesItsPathOnly) {
    auto a = make<LevelState>();
    auto b = make<LevelState>();
    a->music.path = String();
    b->music.path = String("");
    b->music.version = 4;
    b->music.strongRef = make<Jump>();
    EXPECT_TRUE(deep_equals<LevelState>(a, b)) << "no path reads as the empty path";
    b->music.path = String("x");
    EXPECT_FALSE(deep_equals<LevelState>(a, b));
}

TEST_F(DeepEquals, MembersOutsideTheComparisonMayDiffer) {
    auto a = make<LevelState>();
    auto b = make<LevelState>();
    b->kept = 3;
    b->_scratch = 4;
    EXPECT_TRUE(deep_equals<LevelState>(a, b));
    b->set_Level(1);
    EXPECT_FALSE(deep_equals<LevelState>(a, b)) << "properties are compared through their getters";
}

TEST_F(DeepEquals, FirstDifferenceEndsTheComparison) {
    // A later member holding an unregistered subtype would raise; an earlier difference keeps it unread.
    auto a = make<LevelState>();
    auto b = make<LevelState>();
    a->focus = make<LooseBody>();
    b->focus = make<LooseBody>();
    EXPECT_THROW(deep_equals<LevelState>(a, b), CommonLib::KeyNotFoundException);
    b->frame = 1;
    EXPECT_FALSE(deep_equals<LevelState>(a, b));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

#include <gtest/gtest.h>

#include <limits>

#include "copy/copy_fixtures.h"
#include "copy/copy_property.h"
#include "copy/generated.h"
#include "copy/reflection_deep.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace copy_fixtures;
using CommonLib::make;

class ReflectionDeep : public ::testing::Test {
protected:
    void SetUp() override { ensure_registries_loaded(); }
};

Ptr<LevelState> sample_level() {
    auto l = make<LevelState>();
    l->frame = 3;
    l->title = String("t");
    auto c = make<Character>();
    c->state = make<Jump>();
    c->boxes = Array<int32_t>{1};
    l->bodies.Add(c);
    l->counters = Dictionary<String, List<int32_t>>::New();
    l->counters.Add(String("k"), List<int32_t>{1});
    l->music.path = String("m");
    l->music.version = 2;
    l->kept = 9;
    l->_scratch = 4;
    return l;
}

TEST_F(ReflectionDeep, CloneMakesANewGraphOfTheRuntimeClasses) {
    const auto src = sample_level();
    const auto clone = reflection::get_deep_clone(src);
    ASSERT_NE(clone.get(), src.get());
    EXPECT_EQ(typeid(*clone->bodies[0]), typeid(Character));
    EXPECT_NE(clone->bodies[0].get(), src->bodies[0].get());
    EXPECT_EQ(typeid(*std::static_pointer_cast<Character>(clone->bodies[0])->state), typeid(Jump));
    EXPECT_EQ(clone->title.identity(), src->title.identity()) << "texts are shared";
    EXPECT_FALSE(clone->counters.same(src->counters));
    EXPECT_EQ(clone->_scratch, 0) << "members outside the record keep the construction's value";
    EXPECT_EQ(testing::record_bytes(clone), testing::record_bytes(src));
    // A value-type record is copied by value with its members cloned.
    const SavedFunction_s saved{make<Jump>(), String("x"), Array<int32_t>{2}, true};
    const SavedFunction_s cloned = reflection::reflection_deep_clone(saved);
    EXPECT_NE(cloned.function.get(), saved.function.get());
    EXPECT_FALSE(cloned.marks.same(saved.marks));
    EXPECT_TRUE(cloned.repeatable);
}

TEST_F(ReflectionDeep, DeepCopyFillsTheExistingDestination) {
    const auto src = sample_level();
    auto dst = make<LevelState>();
    reflection::deep_copy<LevelState>(src, dst);
    EXPECT_TRUE(generated::deep_equals<LevelState>(src, dst));

    // Without a registry entry the copy walks the static class's table.
    auto a = make<Link>();
    a->value = 4;
    a->next = make<Link>();
    auto b = make<Link>();
    reflection::deep_copy<Link>(a, b);
    EXPECT_EQ(b->value, 4);
    EXPECT_NE(b->next.get(), a->next.get());
}

TEST_F(ReflectionDeep, DeepCopyThatWouldCopyNothingIsAnError) {
    const auto src = sample_level();
    EXPECT_THROW(reflection::deep_copy<LevelState>(src, nullptr), CommonLib::ArgumentNullException);
    EXPECT_THROW(reflection::deep_copy<LevelState>(nullptr, src), CommonLib::ArgumentNullException);
    // A base object cannot be filled in place from a subtype... nor a subtype from a base.
    auto body = make<Body>();
    body->uid = 1;
    auto chr = make<Character>();
    chr->uid = 2;
    EXPECT_THROW(reflection::deep_copy<Body>(body, chr), CommonLib::InvalidOperationException);
    EXPECT_EQ(chr->uid, 2);
    EXPECT_THROW(reflection::deep_copy<Body>(chr, body), CommonLib::InvalidCastException);
}

TEST_F(ReflectionDeep, DeepEqualsTreatsNullAndEmptyAlike) {
    EXPECT_TRUE(reflection::deep_equals(String(), String("")));
    EXPECT_TRUE(reflection::deep_equals(List<int32_t>(), List<int32_t>::New()));
    EXPECT_TRUE(reflection::deep_equals(Dictionary<String, int32_t>(), Dictionary<String, int32_t>::New()));
    EXPECT_FALSE(reflection::deep_equals(String(""), String("a")));
    EXPECT_FALSE(reflection::deep_equals<Ptr<Body>>(make<Body>(), make<Destroyable>()));
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE(reflection::deep_equals(nan, nan)) << "on the reflective path NaN equals NaN";
}

TEST_F(ReflectionDeep, DeepEqualsUsesTheRegistryOrTheMemberTables) {
    const auto a = sample_level();
    const auto b = reflection::get_deep_clone(a);
    EXPECT_TRUE(reflection::deep_equals(a, b));
    b->music.version = 5;
    b->_scratch = 1;
    EXPECT_TRUE(reflection::deep_equals(a, b));
    b->frame = 4;
    EXPECT_FALSE(reflection::deep_equals(a, b));

    // Link has no entry: the reflective walk.
    auto x = make<Link>();
    auto y = make<Link>();
    EXPECT_TRUE(reflection::deep_equals(x, y));
    y->next = make<Link>();
    EXPECT_FALSE(reflection::deep_equals(x, y));
}

TEST_F(ReflectionDeep, YamlComparisonWalksOnlyTheYamlMembers) {
    auto a = make<Destroyable>();
    auto b = make<Destroyable>();
    b->hp = a->hp + 1;  // not a yaml member
    EXPECT_FALSE(reflection::deep_equals<Ptr<Body>>(a, b)) << "the registry compares every member";
    EXPECT_TRUE(reflection::deep_equals<Ptr<Body>>(a, b, true));
    b->uid = 3;
    EXPECT_FALSE(reflection::deep_equals<Ptr<Body>>(a, b, true));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "copy/copy_fixtures.h"
#include "copy/generated.h"
#include "copy/registered_types.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace copy_fixtures;
using CommonLib::make;

class CopyRegistry : public ::testing::Test {
protected:
    void SetUp() override { ensure_registries_loaded(); }
};

TEST(RegisteredTypes, ListHoldsEveryClassOnceInRegistrationOrder) {
    const auto names = generated::registered_type_names();
    ASSERT_EQ(names.size(), 1001u);
    std::set<std::string> seen;
    int32_t library = 0;
    for (const auto& n : names) {
        EXPECT_TRUE(seen.insert(n.name).second) << n.name;
        if (std::string(n.namespace_) == "StoneFinchGames.CommonLib") ++library;
    }
    EXPECT_EQ(library, 25);
    EXPECT_STREQ(names[0].name, "AssetDependencyCacheData");
    EXPECT_STREQ(names[43].name, "GameState");
    EXPECT_STREQ(names[44].name, "RandomGenerator");
    EXPECT_STREQ(names[44].namespace_, "StoneFinchGames.CommonLib");
    EXPECT_STREQ(names[551].name, "FunctionData::and");
    EXPECT_STREQ(names[1000].name, "MetaGameConfigData::FreeTrainingSpawnable::Destroyable");
}

TEST(RegisteredTypes, FlattenedNamesJoinNestedClasses) {
    EXPECT_EQ(generated::flattened_name("StoneFinchGames.TheGame.CharacterData+Hit"),
              String("CharacterData::Hit"));
    EXPECT_EQ(generated::flattened_name("StoneFinchGames.CommonLib.online+PlayerSlot"),
              String("online::PlayerSlot"));
    EXPECT_EQ(generated::flattened_name("StoneFinchGames.TheGame.GameState"), String("GameState"));
}

TEST_F(CopyRegistry, HoldsExactlyTheBoundClassesInListOrder) {
    const std::vector<std::string> expected = {"StoneFinchGames.CommonLib.RandomGenerator",
                                               "StoneFinchGames.TheGame.LevelState",
                                               "StoneFinchGames.TheGame.Character",
                                               "StoneFinchGames.TheGame.CharacterState",
                                               "StoneFinchGames.TheGame.Body",
                                               "StoneFinchGames.TheGame.Destroyable",
                                               "StoneFinchGames.TheGame.Jump",
                                               "StoneFinchGames.TheGame.StandWalk"};
    std::vector<std::string> equals_keys, copy_keys;
    for (const auto& kv : reflection::generatedDeepEqualsByType())
        equals_keys.push_back(kv.Key.ToString().str());
    for (const auto& kv : reflection::generatedDeepCopyByType()) copy_keys.push_back(kv.Key.ToString().str());
    EXPECT_EQ(equals_keys, expected);
    EXPECT_EQ(copy_keys, expected);
}

TEST_F(CopyRegistry, SecondLoadFailsWithDuplicateKeyAndKeepsTheEntries) {
    const int32_t before = reflection::generatedDeepCopyByType().Count();
    try {
        generated::load_generated_code();
        FAIL() << "no error";
    } catch (const CommonLib::ArgumentException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "An item with the same key has already been added. Key: "
                  "StoneFinchGames.CommonLib.RandomGenerator");
    }
    EXPECT_EQ(reflection::generatedDeepCopyByType().Count(), before);
    EXPECT_EQ(reflection::generatedDeepEqualsByType().Count(), before);
}

TEST_F(CopyRegistry, KeysAreExactClasses) {
    EXPECT_TRUE(reflection::generatedDeepCopyByType().ContainsKey(RuntimeType{&typeid(Body)}));
    EXPECT_FALSE(reflection::generatedDeepCopyByType().ContainsKey(RuntimeType{&typeid(LooseBody)}))
        << "a subclass is not served by its base's entry";
}

TEST_F(CopyRegistry, EqualsAdapterPassesNullsAndRefusesOtherClasses) {
    const auto adapter = reflection::generatedDeepEqualsByType()[RuntimeType{&typeid(LevelState)}];
    const Object level = Object::box(make<LevelState>());
    EXPECT_TRUE(adapter(Object(), Object()));
    EXPECT_FALSE(adapter(level, Object()));
    EXPECT_FALSE(adapter(Object(), level));
    const Object body = Object::box(Ptr<Body>(make<Character>()));
    EXPECT_THROW(adapter(body, body), CommonLib::InvalidCastException) << "not false: an invalid cast";
    EXPECT_THROW(adapter(level, body), CommonLib::InvalidCastException);
    try {
        adapter(body, level);
    } catch (const CommonLib::InvalidCastException& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unable to cast object of type 'StoneFinchGames.TheGame.Character' to type "
                  "'StoneFinchGames.TheGame.LevelState'.");
    }
}

TEST_F(CopyRegistry, CopyAdapterContract) {
    const auto adapter = reflection::generatedDeepCopyByType()[RuntimeType{&typeid(Body)}];
    auto dst = make<Body>();
    dst->uid = 5;
    EXPECT_TRUE(adapter(Object(), Object::box(dst)).IsNull());
    EXPECT_EQ(dst->uid, 5) << "a null source leaves the destination alone";

    auto src = make<Body>();
    src->uid = 8;
    const Object made = adapter(Object::box(src), Object());
    ASSERT_TRUE(made);
    EXPECT_NE(made.ptr.get(), src.get());
    EXPECT_EQ(made.as<Body>()->uid, 8);
    EXPECT_EQ(adapter(Object::box(src), Object::box(dst)).ptr.get(), dst.get());
    EXPECT_EQ(dst->uid, 8);

    // A subclass object is accepted by the adapter of a class with subtypes.
    auto chr = make<Character>();
    chr->life = 3;
    const Object copied = adapter(Object::box(Ptr<Body>(chr)), Object());
    EXPECT_EQ(copied.as<Character>()->life, 3);

    // The destination is converted too: an unrelated class fails before anything is copied.
    const auto state_adapter = reflection::generatedDeepCopyByType()[RuntimeType{&typeid(Jump)}];
    auto jump = make<Jump>();
    EXPECT_THROW(state_adapter(Object::box(Ptr<CharacterState>(jump)), Object::box(dst)),
                 CommonLib::InvalidCastException);
    EXPECT_EQ(dst->uid, 8);
}

TEST(CopyBinding, ClassMustBindAtItsOwnPlaceInTheList) {
    EXPECT_TRUE(generated::check_binding(73, generated::binding_of<Body>()).IsNull());
    EXPECT_EQ(generated::check_binding(61, generated::binding_of<Body>()),
              String("copy registration index 61 belongs to Character, not to StoneFinchGames.TheGame.Body"));
    EXPECT_EQ(generated::check_binding(1001, generated::binding_of<Body>()),
              String("copy registration index 1001 of Body is outside the list"));
    // The list's namespace counts: a library class of the same name is another class.
    generated::TypeBinding library = generated::binding_of<Body>();
    library.full_name = "StoneFinchGames.CommonLib.Body";
    EXPECT_FALSE(generated::check_binding(73, library).IsNull());
    EXPECT_EQ(generated::bound_type(73)->type, RuntimeType{&typeid(Body)});
    EXPECT_EQ(generated::bound_type(0), nullptr);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

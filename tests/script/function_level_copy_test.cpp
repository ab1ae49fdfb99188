// Copy and equality of the script functions of selection, spawning, level flow, progression, menus and
// flags, and of the records they hold: the property test over every type, and the rules that set them
// apart (members outside the record, arrays made by constructors, keys rebuilt from their value).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "function_test_util.h"
#include "level/decor_condition.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace function_tests;

template <class T>
void check_function(int32_t seed) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    auto source = make<T>();
    Filler(seed).fill(*source);
    const Bytes b = fn_bytes(*source);
    Ptr<FunctionData> back = read_fn(b);
    ASSERT_EQ(typeid(*back), typeid(T));
    EXPECT_TRUE(generated::deep_equals<FunctionData>(source, back));
    EXPECT_EQ(fn_bytes(*back), b);
    if constexpr (CommonLib::own_member_count<T>() > 0) {
        auto previous = make<T>();
        Filler(seed + 517).fill(*previous);
        testing::expect_copy_property<FunctionData>(source, previous, [seed](FunctionData& f) {
            Filler(seed + 1043).fill(static_cast<T&>(f));
        });
    } else {
        auto dst = make<T>();
        dst->_globalId = 4;
        EXPECT_EQ(generated::deep_copy<FunctionData>(source, dst).get(), dst.get());
        EXPECT_EQ(dst->_globalId, 4);
        EXPECT_TRUE(generated::deep_equals<FunctionData>(source, dst));
        EXPECT_EQ(generated::deep_copy<FunctionData>(source, nullptr)->_globalId, -1);
    }
}

template <class T>
Bytes entry_bytes(const T& o) {
    wire::ProtoWriter w;
    record_io::write_part<T>(o, w);
    return w.take();
}

template <class T>
void check_entry(int32_t seed) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    auto source = make<T>();
    Filler(seed).fill(*source);
    const Bytes b = entry_bytes(*source);
    wire::ProtoReader r(b);
    Ptr<T> back = record_io::read_part<T>(nullptr, r);
    EXPECT_TRUE(generated::deep_equals<T>(source, back));
    EXPECT_EQ(entry_bytes(*back), b);
    auto previous = make<T>();
    Filler(seed + 517).fill(*previous);
    testing::expect_copy_property<T>(source, previous, [seed](T& o) { Filler(seed + 1043).fill(o); });
}

TEST(LevelFunctionCopy, EveryTypePassesThePropertyTest) {
    load_registries();
    int32_t seed = 20;
    [&]<class... T>(std::tuple<T...>*) { (check_function<T>(seed += 13), ...); }(static_cast<LevelFunctions*>(nullptr));
    check_entry<FunctionData::wait_objective::Objective>(7);
    check_entry<FunctionData::spawn_cosmic_accident::CosmicAccidentData>(8);
    check_entry<FunctionData::random_doors::RandomLevel>(9);
    check_entry<DecorCondition>(10);
}

TEST(LevelFunctionCopy, TheTeamRefusedByATriggerCheckIsNotCopied) {
    load_registries();
    auto src = make<FunctionData::check_Character_in_trigger>();
    src->characterTriggerIndex = 3;
    src->refuseTeamId = 2;
    auto dst = make<FunctionData::check_Character_in_trigger>();
    dst->refuseTeamId = 5;
    EXPECT_EQ(generated::deep_copy<FunctionData>(src, dst).get(), dst.get());
    EXPECT_EQ(dst->refuseTeamId, 5);
    EXPECT_EQ(dst->characterTriggerIndex, 3);
    auto fresh = std::dynamic_pointer_cast<FunctionData::check_Character_in_trigger>(
        generated::deep_copy<FunctionData>(src, nullptr));
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->refuseTeamId, -1);
    EXPECT_EQ(fresh->characterTriggerIndex, 3);
    // Ignored by equality as well.
    EXPECT_TRUE(generated::deep_equals<FunctionData>(src, dst));
}

TEST(LevelFunctionCopy, ANestedFunctionOfAnotherClassIsReplacedAndLeftUntouched) {
    load_registries();
    auto src = make<FunctionData::select_source>();
    auto companion = make<FunctionData::select_companion>();
    companion->playerIdList = 2;
    src->function = companion;
    auto dst = make<FunctionData::select_source>();
    auto old = make<FunctionData::select_character>();
    old->index = 3;
    dst->function = old;
    generated::deep_copy<FunctionData>(src, dst);
    auto now = std::dynamic_pointer_cast<FunctionData::select_companion>(dst->function);
    ASSERT_TRUE(now);
    EXPECT_NE(now.get(), companion.get());
    EXPECT_EQ(now->playerIdList, 2);
    EXPECT_EQ(old->index, 3);
    // A null source member makes the destination's null.
    src->function = nullptr;
    generated::deep_copy<FunctionData>(src, dst);
    EXPECT_FALSE(dst->function);
}

TEST(LevelFunctionCopy, ArraysMadeByConstructorsAreReusedWhenTheLengthsMatch) {
    load_registries();
    auto src = make<FunctionData::spawn_reinforcements>();
    src->spawners[4] = true;
    auto dst = make<FunctionData::spawn_reinforcements>();
    const void* dst_array = dst->spawners.identity();
    generated::deep_copy<FunctionData>(src, dst);
    EXPECT_EQ(dst->spawners.identity(), dst_array);
    EXPECT_TRUE(dst->spawners[4]);
    auto fresh = std::dynamic_pointer_cast<FunctionData::spawn_reinforcements>(generated::deep_copy<FunctionData>(src, nullptr));
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh->spawners.identity(), src->spawners.identity());
    EXPECT_EQ(fresh->spawners.Length(), 19);
    EXPECT_TRUE(fresh->spawners[4]);
    // Twenty entries: a new array of twenty.
    src->spawners = CommonLib::Array<bool>::New(20);
    src->spawners[19] = true;
    generated::deep_copy<FunctionData>(src, dst);
    EXPECT_NE(dst->spawners.identity(), dst_array);
    ASSERT_EQ(dst->spawners.Length(), 20);
    EXPECT_TRUE(dst->spawners[19]);

    // A new objective wait copies each objective into a new entry.
    auto wsrc = make<FunctionData::wait_objective>();
    auto objective = make<FunctionData::wait_objective::Objective>();
    objective->buttons = String("Y");
    wsrc->objectiveArray[0] = objective;
    auto wnew = std::dynamic_pointer_cast<FunctionData::wait_objective>(generated::deep_copy<FunctionData>(wsrc, nullptr));
    ASSERT_TRUE(wnew);
    ASSERT_EQ(wnew->objectiveArray.Length(), 1);
    ASSERT_TRUE(wnew->objectiveArray[0]);
    EXPECT_NE(wnew->objectiveArray[0].get(), objective.get());
    EXPECT_EQ(wnew->objectiveArray[0]->buttons, String("Y"));
    // A reused entry of the destination is filled in place.
    auto wdst = make<FunctionData::wait_objective>();
    auto kept = make<FunctionData::wait_objective::Objective>();
    wdst->objectiveArray[0] = kept;
    generated::deep_copy<FunctionData>(wsrc, wdst);
    EXPECT_EQ(wdst->objectiveArray[0].get(), kept.get());
    EXPECT_EQ(kept->buttons, String("Y"));
}

TEST(LevelFunctionCopy, KeysAreRebuiltFromTheirValueAndUnderscoreMembersAreCopied) {
    load_registries();
    auto src = make<FunctionData::set_key>();
    src->key.value = String("Run.Gold");
    src->key._keyAdditionalPrefix = String("src.");
    src->key._skipPermaKeys = true;
    auto dst = make<FunctionData::set_key>();
    dst->key._keyAdditionalPrefix = String("dst.");
    dst->key._skipRunKeys = true;
    generated::deep_copy<FunctionData>(src, dst);
    EXPECT_EQ(dst->key.value, String("Run.Gold"));
    EXPECT_TRUE(dst->key._keyAdditionalPrefix.IsNull());
    EXPECT_FALSE(dst->key._skipRunKeys);
    EXPECT_FALSE(dst->key._skipPermaKeys);
    // The working members do not count for equality.
    EXPECT_TRUE(generated::deep_equals<FunctionData>(src, dst));

    auto shop = make<FunctionData::open_internal_shop_menu_screen>();
    shop->_merchantUid = 7;
    shop->_sharedMenu = false;
    auto copy = std::dynamic_pointer_cast<FunctionData::open_internal_shop_menu_screen>(
        generated::deep_copy<FunctionData>(shop, nullptr));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->_merchantUid, 7u);
    EXPECT_FALSE(copy->_sharedMenu);
}

TEST(LevelFunctionEquality, FloatsClassesAndEntryOrder) {
    load_registries();
    auto eq = [](const Ptr<FunctionData>& a, const Ptr<FunctionData>& b) {
        return generated::deep_equals<FunctionData>(a, b);
    };
    // A NaN position is unequal to itself; (0, 0) equals (-0, 0).
    auto nan = make<FunctionData::display_go>();
    nan->position.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(eq(nan, nan));
    auto zero = make<FunctionData::display_go>();
    auto minus_zero = make<FunctionData::display_go>();
    minus_zero->movement.x = -0.0f;
    EXPECT_TRUE(std::signbit(minus_zero->movement.x));
    EXPECT_TRUE(eq(zero, minus_zero));
    // Door levels: order matters, null equals empty.
    auto level = [](int32_t difficulty) {
        auto l = make<FunctionData::random_doors::RandomLevel>();
        l->difficulty = difficulty;
        return l;
    };
    auto d1 = make<FunctionData::random_doors>();
    auto d2 = make<FunctionData::random_doors>();
    d1->levelArray = CommonLib::Array<Ptr<FunctionData::random_doors::RandomLevel>>{level(1), level(2)};
    d2->levelArray = CommonLib::Array<Ptr<FunctionData::random_doors::RandomLevel>>{level(2), level(1)};
    EXPECT_FALSE(eq(d1, d2));
    d2->levelArray = CommonLib::Array<Ptr<FunctionData::random_doors::RandomLevel>>{level(1), level(2)};
    EXPECT_TRUE(eq(d1, d2));
    auto e1 = make<FunctionData::random_doors>();
    auto e2 = make<FunctionData::random_doors>();
    e2->levelArray = CommonLib::Array<Ptr<FunctionData::random_doors::RandomLevel>>::New(0);
    EXPECT_TRUE(eq(e1, e2));
    // Memberless classes: equal to their own class only.
    EXPECT_TRUE(eq(make<FunctionData::save_checkpoint>(), make<FunctionData::save_checkpoint>()));
    EXPECT_FALSE(eq(make<FunctionData::save_checkpoint>(), make<FunctionData::lit_firecamp>()));
    // The refused team is ignored.
    auto t1 = make<FunctionData::check_Character_in_trigger>();
    auto t2 = make<FunctionData::check_Character_in_trigger>();
    t2->refuseTeamId = 4;
    EXPECT_TRUE(eq(t1, t2));
}

TEST(DecorConditionRecord, TheSplitTagValuesAreWorkingState) {
    load_registries();
    DecorCondition fresh;
    EXPECT_EQ(fresh.step, -1);
    auto src = make<DecorCondition>();
    src->step = 2;
    src->tagName = String("weather");
    src->tagValues = String("rain,snow");
    src->_tagValueArray = CommonLib::Array<String>{String("rain"), String("snow")};
    // Copied into a new condition: the split is left to the first evaluation.
    auto copy = generated::deep_copy<DecorCondition>(src, nullptr);
    EXPECT_TRUE(copy->_tagValueArray.IsNull());
    EXPECT_EQ(copy->tagValues, String("rain,snow"));
    // A reused condition keeps the split it held.
    auto dst = make<DecorCondition>();
    dst->_tagValueArray = CommonLib::Array<String>{String("old")};
    const void* held = dst->_tagValueArray.identity();
    generated::deep_copy<DecorCondition>(src, dst);
    EXPECT_EQ(dst->_tagValueArray.identity(), held);
    EXPECT_EQ(dst->step, 2);
    // Equality ignores the split and compares the rest.
    EXPECT_TRUE(generated::deep_equals<DecorCondition>(src, dst));
    dst->reverse = true;
    EXPECT_FALSE(generated::deep_equals<DecorCondition>(src, dst));

    // Through check_decor_condition, which holds one.
    auto c1 = make<FunctionData::check_decor_condition>();
    auto c2 = make<FunctionData::check_decor_condition>();
    c1->condition = src;
    c2->condition = copy;
    EXPECT_TRUE(generated::deep_equals<FunctionData>(c1, c2));
    c2->condition = nullptr;
    EXPECT_FALSE(generated::deep_equals<FunctionData>(c1, c2));
    auto c3 = std::dynamic_pointer_cast<FunctionData::check_decor_condition>(read_fn(fn_bytes(*c1)));
    ASSERT_TRUE(c3 && c3->condition);
    EXPECT_EQ(c3->condition->tagValues, String("rain,snow"));
    EXPECT_TRUE(c3->condition->_tagValueArray.IsNull());
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

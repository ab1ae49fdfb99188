// Function instance records: the instance message (kind part, then functionDataId), reader defaults, arrays
// and DicoLists on the wire, copy into earlier copies, equality, and the copy property of every kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "model/record_io.h"
#include "model/record_test_util.h"
#include "script/function_instances.h"
#include "support/generated_code.h"
#include "support/record_fill.h"

namespace StoneFinchGames::TheGame {
namespace {

using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
namespace fi = function_instances;
using Inst = Ptr<FunctionInstance>;
using BoolDico = DicoList<uint32_t, bool>;

class FunctionInstances : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
Ptr<T> read_as(const Bytes& b, Inst into = nullptr) {
    return std::dynamic_pointer_cast<T>(from_bytes<FunctionInstance>(b, std::move(into)));
}

std::string read_error(const Bytes& bytes, Inst into = nullptr) {
    try {
        from_bytes<FunctionInstance>(bytes, std::move(into));
    } catch (const CommonLib::Exception& e) {
        return e.Message().str();
    }
    return "no error";
}

TEST_F(FunctionInstances, InstanceMessageHoldsTheKindPartThenFunctionDataId) {
    auto wait = CommonLib::make<fi::wait::Instance>();
    wait->timer = 3;
    wait->functionDataId = 7;
    EXPECT_EQ(to_bytes<FunctionInstance>(wait), (Bytes{0xC2, 0x13, 0x02, 0x08, 0x03, 0x08, 0x07}));

    // unlock_missions writes popupTimer as field 2 and skips a field 1 in its part.
    auto unlock = CommonLib::make<fi::unlock_missions::Instance>();
    unlock->popupTimer = 4;
    EXPECT_EQ(to_bytes<FunctionInstance>(unlock), (Bytes{0x12, 0x02, 0x10, 0x04, 0x08, 0xFF, 0xFF, 0xFF, 0xFF,
                                                         0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    auto read = read_as<fi::unlock_missions::Instance>({0x12, 0x04, 0x08, 0x05, 0x10, 0x03});
    ASSERT_TRUE(read);
    EXPECT_EQ(read->popupTimer, 3);
    EXPECT_EQ(read->functionDataId, -1);

    EXPECT_EQ(type_info_of<FunctionInstance>()->own_key(), 972);
    EXPECT_EQ(type_info_of<SpawnedFunction>()->own_key(), 975);
    EXPECT_EQ(type_info_of<fi::wait::Instance>()->own_key(), 639);
    EXPECT_EQ(type_info_of<FunctionInstance>()->subtypes().size(), 16u);
}

TEST_F(FunctionInstances, ReaderStartsFromEachKindsDefaults) {
    auto boss = read_as<fi::wait_boss_end::Instance>({0x4A, 0x00, 0x08, 0x05});
    ASSERT_TRUE(boss);
    EXPECT_EQ(boss->timer, 200);
    EXPECT_EQ(boss->functionDataId, 5);
    EXPECT_EQ(read_as<fi::wait_boss_end::Instance>({0x4A, 0x00})->functionDataId, -1);

    EXPECT_EQ(read_as<fi::spawn_wave::Instance>({0xAA, 0x03, 0x00})->timelineTimer, -2);
    EXPECT_EQ(read_as<fi::play_shared_timeline::Instance>({0x8A, 0x0D, 0x00})->timelineTimer, 0);
    EXPECT_EQ(read_as<fi::wait_objective::Instance>({0xB2, 0x06, 0x00})->parentTimelineId, -1);

    auto reward = read_as<fi::spawn_and_wait_reward::Instance>({0xA2, 0x0C, 0x00});
    ASSERT_TRUE(reward);
    ASSERT_EQ(reward->fruitOpened.Length(), 2);
    EXPECT_EQ(reward->fruitOpened[0], -1);
    EXPECT_TRUE(reward->firstFrame);
    EXPECT_EQ(reward->fruitDestroyablePositionHighjack.Length(), 2);
}

TEST_F(FunctionInstances, ReadingNeedsTheKindFirstUnlessAnObjectIsGiven) {
    const std::string cannot = "No parameterless constructor found for FunctionInstance";
    EXPECT_EQ(read_error({}), cannot);
    EXPECT_EQ(read_error({0x08, 0x05, 0x4A, 0x00}), cannot);
    EXPECT_EQ(read_error({0x18, 0x01}), cannot);

    auto existing = CommonLib::make<fi::wait::Instance>();
    EXPECT_EQ(from_bytes<FunctionInstance>({}, existing).get(), existing.get());
    from_bytes<FunctionInstance>({0x08, 0x05}, existing);
    EXPECT_EQ(existing->functionDataId, 5);

    // Another kind's tag: a new instance of that kind, keeping functionDataId.
    auto converted = read_as<fi::wait_boss_end::Instance>({0x4A, 0x00}, existing);
    ASSERT_TRUE(converted);
    EXPECT_EQ(converted->timer, 200);
    EXPECT_EQ(converted->functionDataId, 5);
}

TEST_F(FunctionInstances, ArraysReplaceTheConstructorsOnlyWhenPresent) {
    // karma_increase (tag 195): no field 8 keeps the two-entry barTime; three fields 8 give three.
    auto karma = read_as<fi::karma_increase::Instance>({0x9A, 0x0C, 0x00});
    ASSERT_TRUE(karma);
    EXPECT_EQ(karma->barTime.Length(), 2);
    karma = read_as<fi::karma_increase::Instance>({0x9A, 0x0C, 0x06, 0x40, 0x01, 0x40, 0x02, 0x40, 0x03});
    ASSERT_EQ(karma->barTime.Length(), 3);
    EXPECT_EQ(karma->barTime[2], 3);

    // An empty array writes nothing and reads back as the constructor's two entries.
    auto empty = CommonLib::make<fi::karma_increase::Instance>();
    empty->barTime = Array<int32_t>::New(0);
    auto back = read_as<fi::karma_increase::Instance>(to_bytes<FunctionInstance>(empty));
    EXPECT_EQ(back->barTime.Length(), 2);
}

TEST_F(FunctionInstances, DicoListsTravelAsPairsAndAreEmptyOnTheirOwn) {
    // check_action_event (tag 220) without pairs: a new empty DicoList.
    auto none = read_as<fi::check_action_event::Instance>({0xE2, 0x0D, 0x00});
    ASSERT_TRUE(none);
    ASSERT_TRUE(none->dicoActionHappenedPerUid);
    EXPECT_EQ(none->dicoActionHappenedPerUid->Count(), 0);

    // A repeated key keeps both pairs, in stream order.
    auto twice = read_as<fi::check_action_event::Instance>(
        {0xE2, 0x0D, 0x0C, 0x0A, 0x04, 0x08, 0x07, 0x10, 0x01, 0x0A, 0x04, 0x08, 0x07, 0x10, 0x00});
    ASSERT_TRUE(twice);
    ASSERT_EQ(twice->dicoActionHappenedPerUid->Count(), 2);
    EXPECT_TRUE(twice->dicoActionHappenedPerUid->get_Item(0).value);
    EXPECT_FALSE(twice->dicoActionHappenedPerUid->get_Item(1).value);

    // Written as a message of its own, a DicoList is empty, and reads back empty.
    auto dico = CommonLib::make<BoolDico>();
    dico->Add(1u, true);
    EXPECT_TRUE(to_bytes<BoolDico>(dico).empty());
    EXPECT_EQ(from_bytes<BoolDico>({})->Count(), 0);
}

TEST_F(FunctionInstances, SpawnedFunctionStartsWithAutoDestroy) {
    auto spawned = from_bytes<SpawnedFunction>({});
    EXPECT_TRUE(spawned->autoDestroy);
    spawned->autoDestroy = false;
    spawned->instance = CommonLib::make<fi::wait::Instance>();
    auto back = from_bytes<SpawnedFunction>(to_bytes<SpawnedFunction>(spawned));
    EXPECT_FALSE(back->autoDestroy);
    EXPECT_TRUE(generated::deep_equals<SpawnedFunction>(spawned, back));
}

TEST_F(FunctionInstances, CopyBringsDicoListsAndArraysToTheSource) {
    auto source = CommonLib::make<fi::check_stat_change::Instance>();
    source->dicoValuePerUid->Add(10u, Fix::from_raw(1));
    source->dicoValuePerUid->Add(20u, Fix::from_raw(2));
    auto dest = CommonLib::make<fi::check_stat_change::Instance>();
    for (uint32_t k : {1u, 2u, 3u, 4u}) dest->dicoValuePerUid->Add(k, Fix::from_raw(9));
    auto* dico = dest->dicoValuePerUid.get();
    generated::deep_copy<FunctionInstance>(source, dest);
    EXPECT_EQ(dest->dicoValuePerUid.get(), dico);
    ASSERT_EQ(dico->Count(), 2);
    EXPECT_EQ(dico->index_of_key(10u), 0);
    EXPECT_EQ(dico->get_by_key_or_default(20u).raw, 2);

    // A null source DicoList gives null, not the initialiser's empty one.
    auto null_source = CommonLib::make<fi::check_action_event::Instance>();
    null_source->dicoActionHappenedPerUid = nullptr;
    auto copy = std::dynamic_pointer_cast<fi::check_action_event::Instance>(
        generated::deep_copy<FunctionInstance>(null_source, nullptr));
    EXPECT_FALSE(copy->dicoActionHappenedPerUid);

    // A new spawn_and_wait_reward keeps its constructor's arrays when the source's have two entries.
    auto reward = CommonLib::make<fi::spawn_and_wait_reward::Instance>();
    reward->fruitOpened[0] = 5;
    auto fresh = std::dynamic_pointer_cast<fi::spawn_and_wait_reward::Instance>(
        generated::deep_copy<FunctionInstance>(reward, nullptr));
    EXPECT_EQ(fresh->fruitOpened[0], 5);
    EXPECT_EQ(fresh->fruitOpened[1], -1);
}

TEST_F(FunctionInstances, EqualityComparesKindsAndPairOrder) {
    auto wave = CommonLib::make<fi::spawn_wave::Instance>();
    auto timeline = CommonLib::make<fi::play_shared_timeline::Instance>();
    wave->timelineTimer = timeline->timelineTimer = 3;
    EXPECT_FALSE(generated::deep_equals<FunctionInstance>(wave, timeline));

    auto a = CommonLib::make<fi::check_action_event::Instance>();
    auto b = CommonLib::make<fi::check_action_event::Instance>();
    a->dicoActionHappenedPerUid->Add(1u, true);
    a->dicoActionHappenedPerUid->Add(2u, false);
    b->dicoActionHappenedPerUid->Add(2u, false);
    b->dicoActionHappenedPerUid->Add(1u, true);
    EXPECT_FALSE(generated::deep_equals<FunctionInstance>(a, b));
    // An absent DicoList equals an empty one.
    auto c = CommonLib::make<fi::check_action_event::Instance>();
    auto d = CommonLib::make<fi::check_action_event::Instance>();
    d->dicoActionHappenedPerUid = nullptr;
    EXPECT_TRUE(generated::deep_equals<FunctionInstance>(c, d));
}

template <class T>
void expect_instance_property(int32_t tag, int32_t key) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    EXPECT_EQ(type_info_of<T>()->own_key(), key);
    bool found = false;
    for (const auto& [t, info] : type_info_of<FunctionInstance>()->subtypes())
        if (info == type_info_of<T>()) found = (t == tag);
    EXPECT_TRUE(found) << "tag " << tag;
    testing::RecordFiller filler(CommonLib::RecordTraits<T>::copy_index);
    Inst source = filler.template filled<T>();
    const Bytes bytes = to_bytes<FunctionInstance>(source);
    Inst read = from_bytes<FunctionInstance>(bytes);
    EXPECT_TRUE(generated::deep_equals<FunctionInstance>(source, read));
    EXPECT_EQ(to_bytes<FunctionInstance>(read), bytes);
    Inst previous = generated::deep_copy<FunctionInstance>(filler.template filled<T>(), nullptr);
    testing::expect_copy_property<FunctionInstance>(source, previous,
                                                    [](FunctionInstance& f) { f.functionDataId += 1000; });
}

TEST_F(FunctionInstances, EveryKindHasItsTagModelKeyAndTheCopyProperty) {
    // Tags are the instances' own, not those of their script functions (unlock_missions is 2).
    expect_instance_property<fi::unlock_missions::Instance>(2, 631);
    expect_instance_property<fi::wait_boss_end::Instance>(9, 628);
    expect_instance_property<fi::open_story_splash::Instance>(15, 634);
    expect_instance_property<fi::advance_quest::Instance>(37, 630);
    expect_instance_property<fi::spawn_wave::Instance>(53, 637);
    expect_instance_property<fi::wait_objective::Instance>(102, 629);
    expect_instance_property<fi::convert_to_hubGold::Instance>(135, 633);
    expect_instance_property<fi::add_inventory_item::Instance>(177, 625);
    expect_instance_property<fi::karma_increase::Instance>(195, 636);
    expect_instance_property<fi::spawn_and_wait_reward::Instance>(196, 635);
    expect_instance_property<fi::play_shared_timeline::Instance>(209, 638);
    expect_instance_property<fi::check_stat_change::Instance>(218, 627);
    expect_instance_property<fi::for_function::Instance>(219, 624);
    expect_instance_property<fi::check_action_event::Instance>(220, 626);
    expect_instance_property<fi::wait::Instance>(312, 639);
    expect_instance_property<fi::wait_all_player_outside_menus::Instance>(313, 632);

    testing::RecordFiller filler(3);
    auto spawned = CommonLib::make<SpawnedFunction>();
    spawned->autoDestroy = false;
    spawned->instance = filler.filled<fi::karma_increase::Instance>();
    testing::expect_copy_property<SpawnedFunction>(
        spawned, CommonLib::make<SpawnedFunction>(),
        [](SpawnedFunction& s) { s.instance->functionDataId = 77; });
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

// The survival run records: reads into constructed records, the keyed maps, the event kinds under their
// tags, equality rules and the copy property of every type.
#include <gtest/gtest.h>

#include <functional>
#include <type_traits>

#include "copy/copy_property.h"
#include "level/survival_campaign.h"
#include "model/record_test_util.h"
#include "model/type_info.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::make;

class SurvivalRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

TEST_F(SurvivalRecords, EmptyMessagesReadAsConstructedRecords) {
    Ptr<SurvivalCampaign> c = read_class_record<SurvivalCampaign>({});
    ASSERT_TRUE(c->randomGenerator);
    EXPECT_FALSE(c->spawnedEnemiesByCategory.IsNull());
    EXPECT_FALSE(c->spawnCountByBonusId.IsNull());
    EXPECT_FALSE(c->biomeById.IsNull());
    EXPECT_TRUE(generated::deep_equals<SurvivalCampaign>(c, make<SurvivalCampaign>()));
    EXPECT_EQ(read_class_record<SurvivalLevel>({})->activeGroupId, -1);
    // {2: {1: 3}}: a count-enemies event with only field 1 waits 10.
    Ptr<SurvivalEventInstance> count = read_class_record<SurvivalEventInstance>(wire_bytes({0x12, 0x02, 0x08, 0x03}));
    auto* typed = dynamic_cast<SEvInstCountEnemies*>(count.get());
    ASSERT_NE(typed, nullptr);
    EXPECT_EQ(typed->lesserOrEqualTo, 3);
    EXPECT_EQ(typed->timeBeforeNext, 10);
    // No tag at all: a plain event.
    EXPECT_EQ(typeid(*read_class_record<SurvivalEventInstance>(wire_bytes({0x68, 0x01}))),
              typeid(SurvivalEventInstance));
}

TEST_F(SurvivalRecords, EventKindsTravelUnderTheirTags) {
    EXPECT_EQ(to_bytes<SurvivalEventInstance>(make<SEvInstWaitForPortal>()), wire_bytes({0x52, 0x00}));
    EXPECT_EQ(to_bytes<SurvivalEventInstance>(make<SurvivalEventInstance>()), WireBytes{});
    auto focus = make<SEvInstFocusOnEnemies>();
    focus->active = true;
    focus->timeBeforeNext = 4;
    EXPECT_EQ(to_bytes<SurvivalEventInstance>(focus), wire_bytes({0x62, 0x04, 0x08, 0x01, 0x18, 0x04}));
}

TEST_F(SurvivalRecords, KeyedMapsKeepOnlyTheLastRunAndRefuseRepeatedOrMissingKeys) {
    SurvivalCampaign c;
    c.spawnedEnemiesByCategory.Add(String("bats"), nullptr);
    Ptr<SurvivalCampaign> read = read_class_record<SurvivalCampaign>(class_record_bytes(c));
    ASSERT_EQ(read->spawnedEnemiesByCategory.Count(), 1);
    EXPECT_FALSE(*read->spawnedEnemiesByCategory.find(String("bats")));
    EXPECT_EQ(field_bytes(7, c.spawnedEnemiesByCategory), wire_bytes({0x3A, 0x06, 0x0A, 0x04, 'b', 'a', 't', 's'}));

    // {8: {1: 1, 2: 5}}, {1: 0}, {8: {1: 2, 2: 6}}: only the second run stays.
    Ptr<SurvivalCampaign> runs = read_class_record<SurvivalCampaign>(
        wire_bytes({0x42, 0x04, 0x08, 0x01, 0x10, 0x05, 0x08, 0x00, 0x42, 0x04, 0x08, 0x02, 0x10, 0x06}));
    ASSERT_EQ(runs->spawnCountByBonusId.Count(), 1);
    EXPECT_EQ(*runs->spawnCountByBonusId.find(2), 6);
    EXPECT_ANY_THROW(read_class_record<SurvivalCampaign>(
        wire_bytes({0x42, 0x04, 0x08, 0x01, 0x10, 0x05, 0x42, 0x04, 0x08, 0x01, 0x10, 0x06})));
    EXPECT_ANY_THROW(read_class_record<SurvivalCampaign>(wire_bytes({0x3A, 0x00})));
}

TEST_F(SurvivalRecords, EqualityIgnoresInsertionOrderAndTheScratchList) {
    auto a = make<SurvivalCampaign>();
    auto b = make<SurvivalCampaign>();
    a->spawnCountByBonusId.Add(1, 10);
    a->spawnCountByBonusId.Add(2, 20);
    b->spawnCountByBonusId.Add(2, 20);
    b->spawnCountByBonusId.Add(1, 10);
    b->_tempIdList.Add(5);
    EXPECT_TRUE(generated::deep_equals<SurvivalCampaign>(a, b));
    b->spawnCountByBonusId.Add(3, 30);
    EXPECT_FALSE(generated::deep_equals<SurvivalCampaign>(a, b));
    b->spawnCountByBonusId = CommonLib::Dictionary<int32_t, int32_t>();
    a->spawnCountByBonusId = CommonLib::Dictionary<int32_t, int32_t>::New();
    EXPECT_FALSE(generated::deep_equals<SurvivalCampaign>(a, b)) << "a null map differs from an empty one";

    auto w1 = make<SurvivalWaveInstance>();
    auto w2 = make<SurvivalWaveInstance>();
    w1->eventList.Add(make<SurvivalEventInstance>());
    w2->eventList.Add(make<SurvivalEventInstance>());
    EXPECT_TRUE(generated::deep_equals<SurvivalWaveInstance>(w1, w2));
    w2->eventList[0] = make<SEvInstSpawnPortal>();
    EXPECT_FALSE(generated::deep_equals<SurvivalWaveInstance>(w1, w2));
}

// The model key through the registry (the family's unit registered the type).
template <class T>
int32_t model_key() {
    const TypeInfo* info = type_registry::find(typeid(T));
    return info ? info->own_key() : -1;
}

template <class T, class R = T>
void expect_property(int32_t key, const std::function<void(std::type_identity_t<R>&)>& change,
                     Ptr<std::type_identity_t<R>> source = nullptr) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    EXPECT_EQ(model_key<T>(), key);
    if (!source) source = RecordFiller(key).filled<T>();
    const Bytes bytes = to_bytes<R>(source);
    Ptr<R> read = from_bytes<R>(bytes);
    EXPECT_TRUE(generated::deep_equals<R>(source, read));
    EXPECT_EQ(to_bytes<R>(read), bytes);
    expect_copy_property<R>(source, RecordFiller(key + 1).filled<T>(), change);
}

TEST_F(SurvivalRecords, EveryTypeHasItsModelKeyAndTheCopyProperty) {
    auto campaign = RecordFiller(2).filled<SurvivalCampaign>();
    campaign->spawnCountByBonusId.Add(4, 8);
    auto ids = make<SurvivalEnemyIdList>();
    ids->idList.Add(3);
    campaign->spawnedEnemiesByCategory.Add(String("rats"), ids);
    auto level = RecordFiller(3).filled<SurvivalLevel>();
    auto wave = RecordFiller(4).filled<SurvivalWaveInstance>();
    wave->eventList.Add(RecordFiller(5).filled<SEvInstSpawnEnemy>());
    wave->eventList.Add(make<SurvivalEventInstance>());
    level->waveList.Add(wave);
    campaign->survivalLevelList.Add(level);
    expect_property<SurvivalCampaign>(1082, [](SurvivalCampaign& c) { c.spawnCountByBonusId.Add(99, 1); },
                                      campaign);
    expect_property<SurvivalLevel>(1083, [](SurvivalLevel& l) { l.altMusic ^= true; });
    expect_property<SurvivalWaveInstance>(1084, [](SurvivalWaveInstance& w) { w.waveId += 1; });
    expect_property<SurvivalEnemyIdList>(1087, [](SurvivalEnemyIdList& l) { l.idList.Add(1); });
    expect_property<SurvivalBiomeInstance>(1089, [](SurvivalBiomeInstance& b) { b.nextBackgroundList[0].decorStep += 1; });
    expect_property<SurvivalDestroyableInstance>(1020, [](SurvivalDestroyableInstance& d) { d.positionId += 1; });

    using E = SurvivalEventInstance;
    expect_property<SEvInstSpawnEnemy, E>(685, [](E& e) { static_cast<SEvInstSpawnEnemy&>(e).positionId += 1; });
    expect_property<SEvInstCountEnemies, E>(686, [](E& e) { static_cast<SEvInstCountEnemies&>(e).timeBeforeNext += 1; });
    expect_property<SEvInstCheckEnemyLife, E>(687, [](E& e) { static_cast<SEvInstCheckEnemyLife&>(e).oneIsEnough ^= true; });
    expect_property<SEvInstSpawnBonusTvs, E>(688, [](E& e) { static_cast<SEvInstSpawnBonusTvs&>(e).bonusCount += 1; });
    expect_property<SEvInstSpawnDestroyables, E>(693, [](E& e) {
        static_cast<SEvInstSpawnDestroyables&>(e).destroyableList.Add(make<SurvivalDestroyableInstance>());
    });
    expect_property<SEvInstSetSimulationSpeedFactor, E>(
        694, [](E& e) { static_cast<SEvInstSetSimulationSpeedFactor&>(e).timeBeforeNext += 1; });
    expect_property<SEvInstPlayFeedback, E>(695, [](E& e) { static_cast<SEvInstPlayFeedback&>(e).timeBeforeNext += 1; });
    expect_property<SEvInstFocusOnEnemies, E>(696, [](E& e) { static_cast<SEvInstFocusOnEnemies&>(e).active ^= true; });
    // The kinds without members: their tag, model key, and a kind of their own after a copy.
    const std::pair<Ptr<E>, int32_t> empties[] = {{make<SEvInstWaitForBonus>(), 5},
                                                  {make<SEvInstSpawnPlayers>(), 6},
                                                  {make<SEvInstSpawnPortal>(), 9},
                                                  {make<SEvInstWaitForPortal>(), 10}};
    for (const auto& [e, tag] : empties) {
        EXPECT_EQ(to_bytes<E>(e), wire_bytes({tag << 3 | 2, 0x00}));
        EXPECT_EQ(typeid(*from_bytes<E>(to_bytes<E>(e))), typeid(*e));
        EXPECT_EQ(typeid(*generated::deep_copy<E>(e, make<SEvInstSpawnEnemy>())), typeid(*e));
    }
    EXPECT_EQ(model_key<SEvInstWaitForBonus>(), 689);
    EXPECT_EQ(model_key<SEvInstSpawnPortal>(), 690);
    EXPECT_EQ(model_key<SEvInstWaitForPortal>(), 691);
    EXPECT_EQ(model_key<SEvInstSpawnPlayers>(), 692);
    EXPECT_EQ(model_key<SurvivalEventInstance>(), 1019);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

// Level object, projectile and robot instance records: each body kind written as its part inside the Body
// message, reader defaults, enumeration ranges, the enchantment array, robots and their joint effects, copy
// into earlier copies, equality, the copy property of every type, and the tags and model keys of the family.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "body/body.h"
#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "level/level_object_instances.h"
#include "level/pickup_data.h"
#include "model/record_io.h"
#include "model/record_test_util.h"
#include "support/generated_code.h"
#include "support/record_fill.h"

namespace StoneFinchGames::TheGame {
namespace {

using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
using BodyPtr = Ptr<Body>;
using JointFx = RobotInstance::JointFx;

class LevelObjectInstances : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
Ptr<T> read_body(const Bytes& b, BodyPtr into = nullptr) {
    return std::dynamic_pointer_cast<T>(from_bytes<Body>(b, std::move(into)));
}

using testing::read_error;

using testing::contains;

TEST_F(LevelObjectInstances, BodyKindsTravelAsTheirPartInsideTheBodyMessage) {
    // An empty tag-23 part: an ActivableInstance with its constructor's defaults.
    auto activable = read_body<ActivableInstance>({0xBA, 0x01, 0x00});
    ASSERT_TRUE(activable);
    EXPECT_EQ(activable->bonusId, -1);
    EXPECT_EQ(activable->deactivateTimer, -1);
    EXPECT_EQ(activable->pickupOverridePrice, -1);
    EXPECT_EQ(activable->activableByPlayerId, -1);
    EXPECT_EQ(activable->currencyStatName, String("Gold"));
    ASSERT_EQ(activable->pickupOverridePriceCrystalPerPlayer.Length(), 2);
    EXPECT_EQ(activable->pickupOverridePriceCrystalPerPlayer[1], 0);
    EXPECT_EQ(activable->state, ActivableInstance::StateEnum::spawning);

    // The kind's part comes first; the Body members follow it.
    const Bytes written = to_bytes<Body>(activable);
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ(written[0], 0xBA);
    EXPECT_EQ(written[1], 0x01);
    // A null currencyStatName writes no field 37 and reads back as "Gold"; an empty array writes no field 24.
    activable->currencyStatName = String();
    activable->pickupOverridePriceCrystalPerPlayer = Array<int32_t>::New(0);
    auto back = read_body<ActivableInstance>(to_bytes<Body>(activable));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->currencyStatName, String("Gold"));
    EXPECT_EQ(back->pickupOverridePriceCrystalPerPlayer.Length(), 2);

    // Read into an existing activable, the part fills that object.
    auto existing = CommonLib::make<ActivableInstance>();
    Bytes with_bonus = {0xBA, 0x01, 0x02, 0x10, 0x05};
    EXPECT_EQ(read_body<ActivableInstance>(with_bonus, existing).get(), existing.get());
    EXPECT_EQ(existing->bonusId, 5);

    // Fields a kind does not use are skipped: field 3 of the activable, field 16 of the destroyable.
    auto skipped = read_body<ActivableInstance>({0xBA, 0x01, 0x04, 0x18, 0x09, 0x10, 0x04});
    ASSERT_TRUE(skipped);
    EXPECT_EQ(skipped->bonusId, 4);
    auto destroyable = read_body<Destroyable>({0x22, 0x05, 0x80, 0x01, 0x01, 0x10, 0x03});
    ASSERT_TRUE(destroyable);
    EXPECT_EQ(destroyable->spawnerId, 3);
}

TEST_F(LevelObjectInstances, EmptyPartsReadAsEachKindsDefaults) {
    auto projectile = read_body<ProjectileInstance>({0x52, 0x00});
    ASSERT_TRUE(projectile);
    EXPECT_EQ(projectile->previousHitId, -1);
    EXPECT_EQ(projectile->depthOscillationAmplitude.raw, INT32_MIN);
    // Field 7: the Fix record holding the smallest value, a ten-byte varint.
    EXPECT_TRUE(contains(to_bytes<Body>(projectile), Bytes{0x3A, 0x0B, 0x08, 0x80, 0x80, 0x80, 0x80, 0xF8, 0xFF,
                                                          0xFF, 0xFF, 0xFF, 0x01}));

    auto ball = read_body<BallInstance>({0xB2, 0x01, 0x00});
    ASSERT_TRUE(ball);
    EXPECT_EQ(ball->minDistanceX.raw, -65536);
    EXPECT_EQ(ball->maxDistanceX.raw, 65536);
    // A zero minDistanceX is written and read back as zero.
    ball->minDistanceX = Fix::from_raw(0);
    EXPECT_EQ(read_body<BallInstance>(to_bytes<Body>(ball))->minDistanceX.raw, 0);

    auto area = read_body<DamageAreaInstance>({0x9A, 0x01, 0x00});
    ASSERT_TRUE(area);
    EXPECT_EQ(area->firstHitTime, -1);
    EXPECT_EQ(area->spriteList.Count(), 0);
    auto wall = read_body<DamageWallInstance>({0xA2, 0x01, 0x00});
    ASSERT_TRUE(wall);
    EXPECT_EQ(wall->spawnerId, -1);
    auto hazard = read_body<HazardInstance>({0x5A, 0x00});
    ASSERT_TRUE(hazard);
    EXPECT_EQ(hazard->spawnerId, -1);
    EXPECT_EQ(hazard->characterSpawnerId, -1);
    auto part = read_body<RobotPartInstance>({0xAA, 0x01, 0x00});
    ASSERT_TRUE(part);
    EXPECT_EQ(part->trackingLerpMix.raw, 58982);
    auto thrown = read_body<ThrownPickup>({0x42, 0x00});
    ASSERT_TRUE(thrown);
    EXPECT_EQ(thrown->gravityMultiplier.raw, 65536);
    EXPECT_TRUE(thrown->friendlyFire);
    auto destroyable = read_body<Destroyable>({0x22, 0x00});
    ASSERT_TRUE(destroyable);
    EXPECT_EQ(destroyable->spawnerId, -1);
    EXPECT_EQ(destroyable->timerForRemoval, -1);
    EXPECT_EQ(destroyable->onlyPlayerIdCanHit, -1);
    EXPECT_EQ(destroyable->playerIdRewardContext, -1);

    EXPECT_EQ(from_bytes<RandomEnchantmentNumber>({0x08, 0x02})->probability, 100);
}

TEST_F(LevelObjectInstances, EnumerationsAcceptOnlyTheirDeclaredValues) {
    auto refused = read_body<ActivableInstance>({0xBA, 0x01, 0x02, 0x48, 0x07});
    ASSERT_TRUE(refused);
    EXPECT_EQ(static_cast<int32_t>(refused->state), 7);
    EXPECT_NE(read_error<Body>({0xBA, 0x01, 0x02, 0x48, 0x08}), "no error");
    refused->state = static_cast<ActivableInstance::StateEnum>(8);
    EXPECT_THROW(to_bytes<Body>(refused), CommonLib::Exception);

    auto tracking = read_body<RobotPartInstance>({0xAA, 0x01, 0x02, 0x30, 0x02});
    ASSERT_TRUE(tracking);
    EXPECT_EQ(static_cast<int32_t>(tracking->trackingXZ), 2);
    EXPECT_NE(read_error<Body>({0xAA, 0x01, 0x02, 0x30, 0x03}), "no error");
}

TEST_F(LevelObjectInstances, EnchantmentArraySkipsNullsAndLootIsRebuiltOnEveryCopy) {
    auto source = CommonLib::make<Destroyable>();
    auto a = CommonLib::make<RandomEnchantmentNumber>();
    a->numberOfEnchantments = 1;
    auto b = CommonLib::make<RandomEnchantmentNumber>();
    b->numberOfEnchantments = 2;
    source->lootPickupData.randomEnchantChanceArray = Array<Ptr<RandomEnchantmentNumber>>{a, nullptr, b};
    auto back = read_body<Destroyable>(to_bytes<Body>(source));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->lootPickupData.randomEnchantChanceArray.Length(), 2);
    EXPECT_EQ(back->lootPickupData.randomEnchantChanceArray[1]->numberOfEnchantments, 2);

    // Each copy into the same destroyable gives it a new enchantment array and new entries.
    auto dest = CommonLib::make<Destroyable>();
    generated::deep_copy<Body>(source, dest);
    auto first = dest->lootPickupData.randomEnchantChanceArray;
    ASSERT_EQ(first.Length(), 3);
    EXPECT_FALSE(first[1]);
    EXPECT_NE(first[0].get(), a.get());
    generated::deep_copy<Body>(source, dest);
    EXPECT_FALSE(dest->lootPickupData.randomEnchantChanceArray.same(first));
    EXPECT_TRUE(generated::deep_equals<Body>(source, dest));

    // A field-9 message merges into the current loot value: members it does not mention stay.
    auto existing = CommonLib::make<Destroyable>();
    existing->lootPickupData.initialUses = 4;
    read_body<Destroyable>({0x22, 0x04, 0x4A, 0x02, 0x18, 0x06}, existing);
    EXPECT_EQ(existing->lootPickupData.initialUses, 4);
    EXPECT_EQ(existing->lootPickupData.additionalUses, 6);
}

TEST_F(LevelObjectInstances, RobotsWriteJointEffectsByKindAndKeepTwoDrivers) {
    auto robot = CommonLib::make<RobotInstance>();
    auto destroy = CommonLib::make<JointFx::Destroy>();
    destroy->jointId = 2;
    auto plain = CommonLib::make<JointFx>();
    plain->jointId = 3;
    robot->jointFxList.Add(destroy);
    robot->jointFxList.Add(plain);
    const Bytes bytes = to_bytes<RobotInstance>(robot);
    EXPECT_TRUE(contains(bytes, Bytes{0x42, 0x06, 0x22, 0x00, 0x08, 0x02, 0x10, 0x00, 0x42, 0x04, 0x08, 0x03,
                                      0x10, 0x00}));
    auto back = from_bytes<RobotInstance>(bytes);
    ASSERT_EQ(back->jointFxList.Count(), 2);
    EXPECT_EQ(typeid(*back->jointFxList[0]), typeid(JointFx::Destroy));
    EXPECT_EQ(typeid(*back->jointFxList[1]), typeid(JointFx));
    EXPECT_TRUE(generated::deep_equals<RobotInstance>(robot, back));

    // An empty driver array writes nothing and reads back as the constructor's two zeros.
    robot->driverUids = Array<uint32_t>::New(0);
    auto drivers = from_bytes<RobotInstance>(to_bytes<RobotInstance>(robot));
    ASSERT_EQ(drivers->driverUids.Length(), 2);
    EXPECT_EQ(drivers->driverUids[0], 0u);
    EXPECT_TRUE(from_bytes<RobotInstance>({})->isFirstDriver);

    // The robot's uid is signed: -1 is a ten-byte varint and reads back as -1.
    robot->uid = -1;
    EXPECT_EQ(from_bytes<RobotInstance>(to_bytes<RobotInstance>(robot))->uid, -1);
    EXPECT_TRUE(contains(to_bytes<RobotInstance>(robot),
                         Bytes{0x60, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));

    // Joint effects of different kinds with equal members are unequal; two Destroy effects are equal.
    auto shake = CommonLib::make<JointFx::Shake>();
    shake->jointId = 2;
    auto destroy2 = CommonLib::make<JointFx::Destroy>();
    destroy2->jointId = 2;
    EXPECT_FALSE(generated::deep_equals<JointFx>(destroy, shake));
    EXPECT_TRUE(generated::deep_equals<JointFx>(destroy, destroy2));
    // A copy over an effect of another kind gives a new object of the source's kind.
    Ptr<JointFx> copied = generated::deep_copy<JointFx>(destroy, shake);
    EXPECT_NE(copied.get(), shake.get());
    EXPECT_EQ(typeid(*copied), typeid(JointFx::Destroy));
}

TEST_F(LevelObjectInstances, EqualityComparesKindsBodyMembersPathsAndHitOrder) {
    auto area = CommonLib::make<DamageAreaInstance>();
    auto wall = CommonLib::make<DamageWallInstance>();
    area->uid = wall->uid = 7;
    EXPECT_FALSE(generated::deep_equals<Body>(area, wall));

    // Body members are compared by every kind.
    auto h1 = CommonLib::make<HazardInstance>();
    auto h2 = CommonLib::make<HazardInstance>();
    EXPECT_TRUE(generated::deep_equals<Body>(h1, h2));
    h2->teamId = 3;
    EXPECT_FALSE(generated::deep_equals<Body>(h1, h2));
    // A null asset path equals the empty path.
    h2->teamId = h1->teamId;
    h2->dataRef.path = String("");
    EXPECT_TRUE(generated::deep_equals<Body>(h1, h2));

    // A null text does not equal an empty one.
    auto a1 = CommonLib::make<ActivableInstance>();
    auto a2 = CommonLib::make<ActivableInstance>();
    a1->currencyStatName = String();
    a2->currencyStatName = String("");
    EXPECT_FALSE(generated::deep_equals<Body>(a1, a2));

    // Balls that hit the same bodies in another order are unequal.
    auto b1 = CommonLib::make<BallInstance>();
    auto b2 = CommonLib::make<BallInstance>();
    b1->hitObjectList.Add({1u, 5, false});
    b1->hitObjectList.Add({2u, 5, false});
    b2->hitObjectList.Add({2u, 5, false});
    b2->hitObjectList.Add({1u, 5, false});
    EXPECT_FALSE(generated::deep_equals<Body>(b1, b2));
    generated::deep_copy<Body>(b1, b2);
    EXPECT_TRUE(generated::deep_equals<Body>(b1, b2));
}

TEST_F(LevelObjectInstances, PickupAssetsCompareNameAndEveryMemberOfAFixOrStat) {
    // A FixOrStat_s compares all three members, whatever isStat holds.
    auto p1 = CommonLib::make<PickupData>();
    auto p2 = CommonLib::make<PickupData>();
    p1->maxOnFloor.value = p2->maxOnFloor.value = Fix::from_raw(3 * 65536);
    p2->maxOnFloor.statValue = CommonLib::DataEnum_s(String("Gold"));
    EXPECT_FALSE(p1->maxOnFloor.isStat);
    EXPECT_FALSE(generated::deep_equals<PickupData>(p1, p2));
    p2->maxOnFloor.statValue = p1->maxOnFloor.statValue;
    EXPECT_TRUE(generated::deep_equals<PickupData>(p1, p2));

    // Name is compared as a text: null differs from empty.
    p1->set_Name(String());
    p2->set_Name(String(""));
    EXPECT_FALSE(generated::deep_equals<PickupData>(p1, p2));
}

template <class T>
void expect_body_property(int32_t tag, int32_t key) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    EXPECT_EQ(type_info_of<T>()->own_key(), key);
    bool found = false;
    for (const auto& [t, info] : type_info_of<Body>()->subtypes())
        if (info == type_info_of<T>()) found = (t == tag);
    EXPECT_TRUE(found) << "tag " << tag;

    testing::RecordFiller filler(tag);
    BodyPtr source = filler.template filled<T>();
    const Bytes bytes = to_bytes<Body>(source);
    BodyPtr read = from_bytes<Body>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(typeid(*read), typeid(T));
    EXPECT_TRUE(generated::deep_equals<Body>(source, read));
    EXPECT_EQ(to_bytes<Body>(read), bytes);
    BodyPtr previous = generated::deep_copy<Body>(filler.template filled<T>(), nullptr);
    testing::expect_copy_property<Body>(source, previous, [](Body& b) { b.uid += 1000; });
}

template <class T>
void expect_record_property(int32_t key, const std::function<void(T&)>& change) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    EXPECT_EQ(type_info_of<T>()->own_key(), key);
    testing::RecordFiller filler(key);
    Ptr<T> source = filler.template filled<T>();
    const Bytes bytes = to_bytes<T>(source);
    Ptr<T> read = from_bytes<T>(bytes);
    EXPECT_TRUE(generated::deep_equals<T>(source, read));
    EXPECT_EQ(to_bytes<T>(read), bytes);
    testing::expect_copy_property<T>(source, generated::deep_copy<T>(filler.template filled<T>(), nullptr),
                                     change);
}

TEST_F(LevelObjectInstances, EveryBodyKindHasItsTagModelKeyAndTheCopyProperty) {
    EXPECT_EQ(type_info_of<Body>()->own_key(), 946);
    expect_body_property<Destroyable>(4, 587);
    expect_body_property<ThrownPickup>(8, 591);
    expect_body_property<ProjectileInstance>(10, 589);
    expect_body_property<HazardInstance>(11, 588);
    expect_body_property<DamageAreaInstance>(19, 585);
    expect_body_property<DamageWallInstance>(20, 586);
    expect_body_property<RobotPartInstance>(21, 590);
    expect_body_property<BallInstance>(22, 584);
    expect_body_property<ActivableInstance>(23, 583);

    // With the members the filler leaves to the test: a projectile's behaviour override and a destroyable's
    // enchantments.
    testing::RecordFiller filler(5);
    auto projectile = filler.filled<ProjectileInstance>();
    projectile->behaviorHighjack = filler.filled<ProjectileBehaviorHighjack>();
    auto destroyable = filler.filled<Destroyable>();
    destroyable->lootPickupData.randomEnchantChanceArray =
        Array<Ptr<RandomEnchantmentNumber>>{filler.filled<RandomEnchantmentNumber>(),
                                            filler.filled<RandomEnchantmentNumber>()};
    for (BodyPtr body : {BodyPtr(projectile), BodyPtr(destroyable)}) {
        const Bytes bytes = to_bytes<Body>(body);
        BodyPtr read = from_bytes<Body>(bytes);
        EXPECT_TRUE(generated::deep_equals<Body>(body, read));
        EXPECT_EQ(to_bytes<Body>(read), bytes);
        testing::expect_copy_property<Body>(body, generated::deep_copy<Body>(body, nullptr),
                                            [](Body& b) { b.teamId += 1; });
    }
}

TEST_F(LevelObjectInstances, RobotsAndOtherRecordsHaveTheirModelKeysAndTheCopyProperty) {
    expect_record_property<RobotInstance>(955, [](RobotInstance& r) { r.uid += 1; });
    expect_record_property<RobotJointInstance>(965, [](RobotJointInstance& j) { j.rotation = Fix::from_raw(-3); });
    expect_record_property<RandomEnchantmentNumber>(995, [](RandomEnchantmentNumber& e) { e.probability = -1; });
    expect_record_property<ProjectileBehaviorHighjack>(996,
                                                       [](ProjectileBehaviorHighjack& h) { h.timerToActivation = -5; });
    expect_record_property<JointFx>(966, [](JointFx& f) { f.timer += 1; });
    // Value records, found in the registry (their engines live in the family's unit).
    ASSERT_TRUE(type_registry::find(typeid(ProjectileInstance::UidTimer_s)));
    EXPECT_EQ(type_registry::find(typeid(ProjectileInstance::UidTimer_s))->own_key(), 991);
    ASSERT_TRUE(type_registry::find(typeid(LootPickupData_s)));
    EXPECT_EQ(type_registry::find(typeid(LootPickupData_s))->own_key(), 994);

    // Joint effects by kind, inside a robot and alone.
    const std::vector<std::pair<int32_t, int32_t>> kinds = {{3, 621}, {4, 622}, {5, 623}};
    std::vector<int32_t> tags;
    for (const auto& [tag, info] : type_info_of<JointFx>()->subtypes()) tags.push_back(tag);
    EXPECT_EQ(tags, (std::vector<int32_t>{3, 4, 5}));
    EXPECT_EQ(type_info_of<JointFx::Shock>()->own_key(), 621);
    EXPECT_EQ(type_info_of<JointFx::Destroy>()->own_key(), 622);
    EXPECT_EQ(type_info_of<JointFx::Shake>()->own_key(), 623);

    testing::RecordFiller filler(7);
    auto robot = filler.filled<RobotInstance>();
    robot->jointFxList = List<Ptr<JointFx>>::New();
    robot->jointFxList.Add(filler.filled<JointFx::Shock>());
    robot->jointFxList.Add(filler.filled<JointFx::Destroy>());
    robot->jointFxList.Add(filler.filled<JointFx::Shake>());
    robot->jointFxList.Add(filler.filled<JointFx>());
    const Bytes bytes = to_bytes<RobotInstance>(robot);
    auto read = from_bytes<RobotInstance>(bytes);
    EXPECT_TRUE(generated::deep_equals<RobotInstance>(robot, read));
    EXPECT_EQ(to_bytes<RobotInstance>(read), bytes);
    // Into a robot whose effects have other kinds in other places.
    auto previous = filler.filled<RobotInstance>();
    previous->jointFxList = List<Ptr<JointFx>>::New();
    previous->jointFxList.Add(filler.filled<JointFx::Shake>());
    previous->jointFxList.Add(filler.filled<JointFx::Shock>());
    testing::expect_copy_property<RobotInstance>(robot, previous, [](RobotInstance& r) {
        static_cast<JointFx::Shock&>(*r.jointFxList[0]).hitterUid += 1;
    });
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

// The level-object assets (projectiles, damaging areas, balls, damaging walls, destroyables, hazards,
// activables) and the records inside them: reads from empty messages, hits made by constructors, arrays
// and stat dictionaries read run by run, the forms of the activation kinds, enumeration ranges, merging
// into existing records, equality rules, and the copy property and model keys of every type.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "level/level_object_data.h"
#include "model/record_model.h"
#include "model/record_test_util.h"
#include "script/functions_flow.h"
#include "support/generated_code.h"
#include "support/record_fill.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::Array;
using CommonLib::DataEnum_s;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::make;
using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
using Children = Array<Ptr<ChildBodyData>>;
using StatDico = CommonLib::DicoList<DataEnum_s, Fix>;

class LevelObjectAssets : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

using testing::read_error;

using testing::write_error;

using testing::contains;

Ptr<ChildBodyData> child(const char* path) {
    auto c = make<ChildBodyData>();
    c->data.set_Path(String(path));
    c->offset.x = Fix::from_raw(7);
    return c;
}

Ptr<StatDico> dico(std::initializer_list<std::pair<const char*, int32_t>> pairs) {
    auto d = make<StatDico>();
    for (const auto& [k, v] : pairs) d->Add(DataEnum_s(String(k)), Fix::from_raw(v));
    return d;
}

TEST_F(LevelObjectAssets, EmptyMessagesReadAsConstructedRecords) {
    EXPECT_TRUE(equal(from_bytes<ProjectileData>({}), make<ProjectileData>()));
    EXPECT_TRUE(equal(from_bytes<OffsetImageData>({}), make<OffsetImageData>()));
    EXPECT_TRUE(equal(from_bytes<ChildBodyData>({}), make<ChildBodyData>()));
    EXPECT_TRUE(equal(from_bytes<DamageAreaData>({}), make<DamageAreaData>()));
    EXPECT_TRUE(equal(from_bytes<BallData>({}), make<BallData>()));
    EXPECT_TRUE(equal(from_bytes<BallData::ForceHit_s>({}), make<BallData::ForceHit_s>()));
    EXPECT_TRUE(equal(from_bytes<DamageWallData>({}), make<DamageWallData>()));
    EXPECT_TRUE(equal(from_bytes<DestroyableData>({}), make<DestroyableData>()));
    EXPECT_TRUE(equal(from_bytes<HazardData>({}), make<HazardData>()));
    EXPECT_TRUE(equal(from_bytes<ActivableData>({}), make<ActivableData>()));

    // The constructors' values, where a wrong constant would pass the comparisons above.
    auto projectile = from_bytes<ProjectileData>({0x18, 0x0A});  // only duration = 10
    EXPECT_EQ(projectile->duration, 10);
    EXPECT_EQ(projectile->seekTime, 60);
    EXPECT_EQ(projectile->pauseTime, 30);
    EXPECT_EQ(projectile->enemyKilledCountForFunction, 3);
    EXPECT_TRUE(projectile->canBeReflect && projectile->triggerClashStateForCharacter);
    for (const auto& d : {projectile->modifyDurationByStats, projectile->modifySpeedByStats,
                          projectile->modifyScaleByStats, projectile->modifyTimeBetweenHitsByStats}) {
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Count(), 0);
    }
    EXPECT_EQ(projectile->hitBoxHalfDepth.raw, 0x8000);
    EXPECT_EQ(projectile->bounceMultiplier.raw, -0x10000);
    EXPECT_EQ(projectile->veritcalOscillationFrequency.raw, 0xC000);
    EXPECT_EQ(projectile->depthOscillationFrequency.raw, 0xC000);
    EXPECT_EQ(projectile->boomerangEffectTimeScale.raw, 0x10000);
    EXPECT_EQ(projectile->reflectSpeedMultiplier.raw, 0x20000);
    EXPECT_EQ(projectile->sourceOrbitalSpeedRadiusMultiplier.raw, 0x3333);
    EXPECT_EQ(projectile->acceleration.z.raw, 0x10000);
    EXPECT_EQ(projectile->orbitalAcceleration.y.raw, 0x10000);
    EXPECT_FALSE(projectile->hit);
    EXPECT_TRUE(projectile->get_ChildBodyDataArray().IsNull());

    auto area = from_bytes<DamageAreaData>({});
    EXPECT_EQ(area->layer, RenderLayerEnum::gameplay);
    EXPECT_EQ(area->ellipseRadiusMin.y.raw, 0x8000);
    EXPECT_EQ(area->ellipseRadiusMax.y.raw, 0x18000);
    EXPECT_EQ(area->density.raw, 0x40000);
    EXPECT_EQ(area->damagePerFrameForEnemiesOverride.raw, -0x10000);
    EXPECT_EQ(area->heatZoneDamageTimer, -1);
    EXPECT_FALSE(area->hit);

    auto ball = from_bytes<BallData>({});
    ASSERT_FALSE(ball->hitByForce.IsNull());
    EXPECT_EQ(ball->hitByForce.Length(), 0);
    EXPECT_EQ(ball->mass.raw, 0x640000);
    EXPECT_EQ(ball->drag.raw, 0xE666);
    EXPECT_EQ(ball->maxVelocityPerHit.raw, 0x51F);
    EXPECT_TRUE(ball->get_ChildBodyDataArray().IsNull());

    auto destroyable = from_bytes<DestroyableData>({});
    EXPECT_EQ(destroyable->destroyedFeedbackRef.path, String("07_Feedbacks/DestroyableDestroyed.fx"));
    EXPECT_EQ(destroyable->timerForRemoval, -1);
    EXPECT_EQ(destroyable->timeBeforeRespawn, -1);
    EXPECT_EQ(destroyable->overrideHalfDepth.raw, -0x10000);
    EXPECT_EQ(destroyable->overrideDetectionHalfDepth.raw, -0x10000);
    EXPECT_TRUE(destroyable->pushedByConveyor && destroyable->dropPromisedLootOnDeath);
    ASSERT_TRUE(destroyable->baseStat && destroyable->resistanceStat);
    EXPECT_EQ(destroyable->collisionZone.pointArray.length_or_zero(), 0);
    EXPECT_FALSE(destroyable->collisionZone.pointArray.IsNull());

    auto hazard = from_bytes<HazardData>({});
    EXPECT_EQ(hazard->layer, RenderLayerEnum::gameplay);
    EXPECT_EQ(hazard->cycleDuration, 120);
    EXPECT_FALSE(hazard->collisionZone.pointArray.IsNull());
    EXPECT_TRUE(hazard->zone.pointArray.IsNull());
    EXPECT_TRUE(hazard->conveyorZone.pointArray.IsNull());

    auto activable = from_bytes<ActivableData>({});
    EXPECT_EQ(activable->layer, RenderLayerEnum::gameplay);
    EXPECT_EQ(activable->deactivateTimerDuration, -1);
    EXPECT_EQ(activable->canActivateWhileSpawningAfterFrame, -1);
    EXPECT_TRUE(activable->pressurePlateAcceptsPlayers);
    EXPECT_EQ(activable->overrideHalfDepth.raw, -0x10000);
    EXPECT_EQ(activable->iconSpriteHeight, 1.0f);
    EXPECT_EQ(activable->iconEndTimer, 26);
    EXPECT_FALSE(activable->activationZone.pointArray.IsNull());
    EXPECT_FALSE(activable->collisionZone.pointArray.IsNull());
}

TEST_F(LevelObjectAssets, WallsAndForceHitsReadAMissingHitAsTheHitConstructorsOne) {
    auto wall = make<DamageWallData>();
    wall->hit = nullptr;
    const Bytes bytes = to_bytes(wall);
    ASSERT_GT(bytes.size(), 4u);
    EXPECT_EQ(bytes[4], 0x32);  // after the sprite reference comes field 6: no field 2
    auto back = from_bytes<DamageWallData>(bytes);
    ASSERT_TRUE(back->hit);
    EXPECT_EQ(back->hit->hitStun, 30);
    // A hit part merges into the constructor's hit: what it leaves out keeps the hit's defaults.
    auto merged = from_bytes<DamageWallData>(to_bytes(make<DamageWallData>()));
    EXPECT_EQ(merged->hit->hitStun, 30);
    EXPECT_EQ(merged->density.raw, 0x10000);

    // hitByForce: a null hit writes field 1 alone; a part with only field 2 reads force 0; a null element
    // is left out.
    auto ball = make<BallData>();
    auto no_hit = make<BallData::ForceHit_s>();
    no_hit->force = 5;
    no_hit->hit = nullptr;
    auto only_hit = make<BallData::ForceHit_s>();
    only_hit->hit->hitStun = 12;
    ball->hitByForce = Array<Ptr<BallData::ForceHit_s>>{no_hit, only_hit, nullptr};
    const Bytes ball_bytes = to_bytes(ball);
    EXPECT_TRUE(contains(ball_bytes, {0x32, 0x02, 0x08, 0x05}));
    auto ball_back = from_bytes<BallData>(ball_bytes);
    ASSERT_EQ(ball_back->hitByForce.Length(), 2);
    ASSERT_TRUE(ball_back->hitByForce[0]->hit);
    EXPECT_EQ(ball_back->hitByForce[0]->hit->hitStun, 30);
    EXPECT_EQ(ball_back->hitByForce[1]->force, 0);
    EXPECT_EQ(ball_back->hitByForce[1]->hit->hitStun, 12);
}

TEST_F(LevelObjectAssets, ChildBodiesLeaveNullsOutAndNullOrEmptyArraysWriteNothing) {
    auto projectile = make<ProjectileData>();
    projectile->set_ChildBodyDataArray(Children{child("a"), nullptr, child("b")});
    auto destroyable = make<DestroyableData>();
    destroyable->set_ChildBodyDataArray(Children{child("a"), nullptr, child("b")});
    auto activable = make<ActivableData>();
    activable->set_ChildBodyDataArray(Children{child("a"), nullptr, child("b")});
    for (const auto& [bytes, body] :
         std::vector<std::pair<Bytes, Ptr<IBodyData>>>{{to_bytes(projectile), from_bytes<ProjectileData>(to_bytes(projectile))},
                                                        {to_bytes(destroyable), from_bytes<DestroyableData>(to_bytes(destroyable))},
                                                        {to_bytes(activable), from_bytes<ActivableData>(to_bytes(activable))}}) {
        const Children read = body->get_ChildBodyDataArray();
        ASSERT_EQ(read.Length(), 2);
        EXPECT_EQ(read[1]->data.path, String("b"));
        EXPECT_EQ(read[1]->offset.x.raw, 7);
    }
    // Field 58 of the projectile; empty or null writes nothing and reads back null.
    EXPECT_TRUE(contains(to_bytes(projectile), {0xD2, 0x03}));
    projectile->set_ChildBodyDataArray(Children::New(0));
    EXPECT_FALSE(contains(to_bytes(projectile), {0xD2, 0x03}));
    EXPECT_TRUE(from_bytes<ProjectileData>(to_bytes(projectile))->get_ChildBodyDataArray().IsNull());
    // A read replaces the array held before.
    auto held = make<BallData>();
    held->set_ChildBodyDataArray(Children{child("x"), child("y"), child("z")});
    from_bytes<BallData>({0x92, 0x01, 0x00}, held);
    EXPECT_EQ(held->get_ChildBodyDataArray().Length(), 1);
}

TEST_F(LevelObjectAssets, StatDictionariesKeepEveryPairInOrderAndOnlyTheLastRun) {
    // Field 32 with two pairs of one key: both kept, in order.
    auto projectile = make<ProjectileData>();
    projectile->modifyDurationByStats = dico({{"speed", 1}, {"speed", 2}});
    auto back = from_bytes<ProjectileData>(to_bytes(projectile));
    ASSERT_EQ(back->modifyDurationByStats->Count(), 2);
    EXPECT_EQ(back->modifyDurationByStats->_list[1].value.raw, 2);
    EXPECT_TRUE(equal(back, projectile));

    // Two runs of field 33 separated by field 35: the second run alone.
    const Bytes pair_a = {0x0A, 0x03, 0x0A, 0x01, 0x61, 0x12, 0x02, 0x08, 0x01};
    const Bytes pair_b = {0x0A, 0x03, 0x0A, 0x01, 0x62, 0x12, 0x02, 0x08, 0x02};
    Bytes split;
    for (const Bytes* p : {&pair_a, &pair_a}) {
        split.insert(split.end(), {0x8A, 0x02, static_cast<uint8_t>(p->size())});
        split.insert(split.end(), p->begin(), p->end());
    }
    split.insert(split.end(), {0x9A, 0x02, 0x02, 0x08, 0x01});  // field 35
    split.insert(split.end(), {0x8A, 0x02, static_cast<uint8_t>(pair_b.size())});
    split.insert(split.end(), pair_b.begin(), pair_b.end());
    auto runs = from_bytes<ProjectileData>(split);
    ASSERT_EQ(runs->modifySpeedByStats->Count(), 1);
    EXPECT_EQ(runs->modifySpeedByStats->_list[0].key.value, String("b"));
    EXPECT_EQ(runs->hitBoxDepthOffset.raw, 1);

    // A destroyable read into an existing record: its three pairs are replaced by the two read.
    auto source = make<DestroyableData>();
    source->baseStat = dico({{"life", 5}, {"armor", 1}});
    auto existing = make<DestroyableData>();
    existing->baseStat = dico({{"a", 1}, {"b", 2}, {"c", 3}});
    from_bytes<DestroyableData>(to_bytes(source), existing);
    EXPECT_EQ(existing->baseStat->Count(), 2);
    // Two dictionaries with the same pairs in another order are unequal.
    existing->baseStat = dico({{"armor", 1}, {"life", 5}});
    EXPECT_FALSE(equal(existing, source));
}

TEST_F(LevelObjectAssets, EnumerationsAcceptExactlyTheirDeclaredValues) {
    auto area = make<DamageAreaData>();
    area->layer = RenderLayerEnum::count;
    EXPECT_EQ(from_bytes<DamageAreaData>(to_bytes(area))->layer, RenderLayerEnum::count);
    area->layer = static_cast<RenderLayerEnum>(5);
    EXPECT_NE(write_error(area).find("No wire-value is mapped to the enum StoneFinchGames.TheGame.RenderLayerEnum.5"),
              std::string::npos);
    const std::string layer_read = "No StoneFinchGames.TheGame.RenderLayerEnum enum is mapped to the wire-value 5";
    EXPECT_EQ(read_error<DamageAreaData>({0x98, 0x01, 0x05}), layer_read);  // field 19
    EXPECT_EQ(read_error<DamageWallData>({0x58, 0x05}), layer_read);        // field 11
    EXPECT_EQ(read_error<HazardData>({0x70, 0x05}), layer_read);            // field 14
    auto wall = make<DamageWallData>();
    wall->layer = static_cast<RenderLayerEnum>(5);
    EXPECT_NE(write_error(wall), "no error");

    auto projectile = make<ProjectileData>();
    projectile->type = static_cast<ProjectileTypeEnum>(4);
    EXPECT_NE(write_error(projectile).find("ProjectileTypeEnum.4"), std::string::npos);
    EXPECT_NE(read_error<ProjectileData>({0x48, 0x04}).find("ProjectileTypeEnum enum is mapped to the wire-value 4"),
              std::string::npos);
    auto destroyable = make<DestroyableData>();
    destroyable->destroyAnimation = static_cast<DestroyAnimationEnum>(3);
    EXPECT_NE(write_error(destroyable).find("DestroyAnimationEnum.3"), std::string::npos);

    // Unused numbers are skipped: field 21 of a projectile, 10 and 12 of a damage area.
    EXPECT_TRUE(equal(from_bytes<ProjectileData>({0xA8, 0x01, 0x05}), make<ProjectileData>()));
    EXPECT_TRUE(equal(from_bytes<DamageAreaData>({0x50, 0x01, 0x60, 0x02}), make<DamageAreaData>()));
}

TEST_F(LevelObjectAssets, TheFalloffIsASingleAndTheActivationKindsTravelUnpackedButAreReadPacked) {
    auto area = make<DamageAreaData>();
    area->outerScaleFalloff = 0.5f;
    EXPECT_TRUE(contains(to_bytes(area), {0x85, 0x01, 0x00, 0x00, 0x00, 0x3F}));

    auto activable = make<ActivableData>();
    activable->activationTypeArray =
        Array<ActivationTypeEnum>{ActivationTypeEnum::pressurePlate, ActivationTypeEnum::hit};
    const Bytes bytes = to_bytes(activable);
    EXPECT_TRUE(contains(bytes, {0xB8, 0x01, 0x01, 0xB8, 0x01, 0x03}));
    EXPECT_TRUE(equal(from_bytes<ActivableData>(bytes), activable));

    auto packed = from_bytes<ActivableData>({0xBA, 0x01, 0x02, 0x00, 0x03});
    ASSERT_EQ(packed->activationTypeArray.Length(), 2);
    EXPECT_EQ(packed->activationTypeArray[0], ActivationTypeEnum::pressPickupButton);
    EXPECT_EQ(packed->activationTypeArray[1], ActivationTypeEnum::hit);
    auto last = from_bytes<ActivableData>({0xBA, 0x01, 0x02, 0x00, 0x03, 0xB8, 0x01, 0x04});
    ASSERT_EQ(last->activationTypeArray.Length(), 1);
    EXPECT_EQ(last->activationTypeArray[0], ActivationTypeEnum::allDirectChildBodiesActivatedOrDead);

    activable->activationTypeArray = Array<ActivationTypeEnum>{static_cast<ActivationTypeEnum>(5)};
    EXPECT_NE(write_error(activable).find("ActivationTypeEnum.5"), std::string::npos);
    EXPECT_NE(read_error<ActivableData>({0xB8, 0x01, 0x05}).find("wire-value 5"), std::string::npos);
    EXPECT_NE(read_error<ActivableData>({0xBA, 0x01, 0x02, 0x00, 0x05}).find("wire-value 5"), std::string::npos);
}

TEST_F(LevelObjectAssets, PathsTagsAndNamesKeepNullAndEmptyApartWhereTheRecordDoes) {
    // A null reference path travels as "": the destroyable's feedback reads back empty, not its default.
    auto destroyable = make<DestroyableData>();
    destroyable->destroyedFeedbackRef.path = String();
    EXPECT_EQ(from_bytes<DestroyableData>(to_bytes(destroyable))->destroyedFeedbackRef.path, String(""));
    auto projectile = make<ProjectileData>();
    const Bytes bytes = to_bytes(projectile);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0x0A, 0x02, 0x0A, 0x00}));
    EXPECT_EQ(from_bytes<ProjectileData>(bytes)->spriteRef.path, String(""));

    // A loot tag with a null name keeps the array's length and reads back null.
    destroyable->acceptablePromisedLootTags = Array<DataEnum_s>{DataEnum_s(String("gold")), DataEnum_s()};
    auto back = from_bytes<DestroyableData>(to_bytes(destroyable));
    ASSERT_EQ(back->acceptablePromisedLootTags.Length(), 2);
    EXPECT_TRUE(back->acceptablePromisedLootTags[1].value.IsNull());
    // Field 27 in two runs with field 29 between: the second run alone.
    auto runs = from_bytes<DestroyableData>({0xDA, 0x01, 0x00, 0xDA, 0x01, 0x00, 0xEA, 0x01, 0x00, 0xDA, 0x01, 0x03,
                                             0x0A, 0x01, 0x78});
    ASSERT_EQ(runs->acceptablePromisedLootTags.Length(), 1);
    EXPECT_EQ(runs->acceptablePromisedLootTags[0].value, String("x"));

    // A hazard animation holding only its name: a null hit array, zero speed, both flags false.
    auto hazard = from_bytes<HazardData>({0x22, 0x03, 0x0A, 0x01, 0x6E});
    ASSERT_EQ(hazard->animationHitArray.Length(), 1);
    const HazardData::AnimationData_s& animation = hazard->animationHitArray[0];
    EXPECT_EQ(animation.get_Name(), String("n"));
    EXPECT_TRUE(animation.hitArray.IsNull());
    EXPECT_EQ(animation.conveyorSpeedX.raw, 0);
    EXPECT_FALSE(animation.loop || animation.continuousHit);
}

TEST_F(LevelObjectAssets, ReadingIntoARecordMergesIntoTheObjectsItHolds) {
    auto projectile = make<ProjectileData>();
    auto hit = make<CharacterData::Hit>();
    hit->hitStun = 44;
    projectile->hit = hit;
    from_bytes<ProjectileData>({0x12, 0x00}, projectile);
    EXPECT_EQ(projectile->hit.get(), hit.get());
    EXPECT_EQ(hit->hitStun, 44);
    // A fixed-point part without its field 1 keeps the held value.
    from_bytes<ProjectileData>({0x22, 0x00}, projectile);
    EXPECT_EQ(projectile->hitBoxHalfDepth.raw, 0x8000);

    auto activable = make<ActivableData>();
    auto function = make<FunctionData::boolean>();
    activable->onJustActivated = function;
    auto with_field = make<ActivableData>();
    auto value = make<FunctionData::boolean>();
    value->value = true;
    with_field->onJustActivated = value;
    from_bytes<ActivableData>(to_bytes(with_field), activable);
    EXPECT_EQ(activable->onJustActivated.get(), function.get());
    EXPECT_TRUE(function->value);
    from_bytes<ActivableData>({0x18, 0x01}, activable);  // no field 8: left as it was
    EXPECT_EQ(activable->onJustActivated.get(), function.get());

    auto destroyable = make<DestroyableData>();
    auto on_hit = make<FunctionData::boolean>();
    destroyable->functionOnHit = on_hit;
    auto source = make<DestroyableData>();
    source->functionOnHit = make<FunctionData::boolean>();
    from_bytes<DestroyableData>(to_bytes(source), destroyable);
    EXPECT_EQ(destroyable->functionOnHit.get(), on_hit.get());
}

TEST_F(LevelObjectAssets, EqualityComparesZonesByPointsAndNamesByContent) {
    auto a = make<ActivableData>();
    auto b = make<ActivableData>();
    b->activationZone._triangleArray = Array<FixVec2>::New(3);
    EXPECT_TRUE(equal(a, b));
    b->activationZone.pointArray = Array<FixVec2>();  // null equals empty
    EXPECT_TRUE(equal(a, b));
    b->activationZone.pointArray = Array<FixVec2>{FixVec2(Fix(1), Fix(2))};
    EXPECT_FALSE(equal(a, b));

    auto area = make<DamageAreaData>();
    area->outerScaleFalloff = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(equal(area, area));

    auto ha = make<HazardData>();
    auto hb = make<HazardData>();
    ha->animationHitArray = Array<HazardData::AnimationData_s>::New(1);
    hb->animationHitArray = Array<HazardData::AnimationData_s>::New(1);
    hb->animationHitArray[0].set_Name(String(""));
    EXPECT_FALSE(equal(ha, hb));
    hb->animationHitArray[0].set_Name(String());
    hb->spriteRef.path = String("");
    EXPECT_TRUE(equal(ha, hb));

    auto ba = make<BallData>();
    auto bb = make<BallData>();
    ba->hitByForce = Array<Ptr<BallData::ForceHit_s>>::New(1);
    bb->hitByForce = Array<Ptr<BallData::ForceHit_s>>::New(1);
    EXPECT_TRUE(equal(ba, bb));
    bb->hitByForce[0] = make<BallData::ForceHit_s>();
    EXPECT_FALSE(equal(ba, bb));
    EXPECT_FALSE(equal(Ptr<BallData::ForceHit_s>(), bb->hitByForce[0]));

    auto pa = make<ProjectileData>();
    auto pb = make<ProjectileData>();
    pb->set_ChildBodyDataArray(Children::New(0));
    EXPECT_TRUE(equal(pa, pb));
}

// Fills T and sets the script functions the filler leaves to the test.
template <class T>
Ptr<T> filled(int32_t seed) {
    testing::RecordFiller filler(seed);
    Ptr<T> o = filler.template filled<T>();
    auto fn = [&] {
        auto f = make<FunctionData::boolean>();
        f->value = (filler.next() & 1) != 0;
        return f;
    };
    if constexpr (std::is_same_v<T, ProjectileData>) {
        o->enemiesKilledFunction = fn();
        o->functionOnGroundDestroy = fn();
        o->set_ChildBodyDataArray(Children{filler.filled<ChildBodyData>()});
    } else if constexpr (std::is_same_v<T, DamageAreaData>) {
        o->conditionalBuffCondition = fn();
    } else if constexpr (std::is_same_v<T, DestroyableData>) {
        o->functionOnHit = fn();
        o->onActivateAction = fn();
    } else if constexpr (std::is_same_v<T, HazardData>) {
        o->killEnemyFunction = fn();
    } else if constexpr (std::is_same_v<T, ActivableData>) {
        o->onJustActivated = fn();
        o->onLosingHighlightForSelection = fn();
    }
    return o;
}

template <class T>
void expect_property(int32_t key, const std::function<void(T&)>& change) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    EXPECT_EQ(type_info_of<T>()->own_key(), key);
    for (int32_t seed : {key, key + 5}) {
        Ptr<T> source = filled<T>(seed);
        const Bytes bytes = to_bytes<T>(source);
        Ptr<T> read = from_bytes<T>(bytes);
        EXPECT_TRUE(generated::deep_equals<T>(source, read));
        EXPECT_EQ(to_bytes<T>(read), bytes);
        testing::expect_copy_property<T>(source, generated::deep_copy<T>(filled<T>(seed + 1), nullptr), change);
    }
}

TEST_F(LevelObjectAssets, EveryTypeHasItsModelKeyAndTheCopyProperty) {
    expect_property<ProjectileData>(816, [](ProjectileData& p) { p.modifyScaleByStats->_list[0].value.raw += 1; });
    expect_property<OffsetImageData>(817, [](OffsetImageData& o) { o.offset.z.raw += 1; });
    expect_property<ChildBodyData>(820, [](ChildBodyData& c) { c.data.set_Path(String("other")); });
    expect_property<DamageAreaData>(822, [](DamageAreaData& d) { d.hit->hitStun += 1; });
    expect_property<DestroyableData>(841, [](DestroyableData& d) { d.collisionZone.pointArray[0].x.raw += 1; });
    expect_property<HazardData>(843, [](HazardData& h) { h.animationHitArray[1].set_Name(String("other")); });
    expect_property<ActivableData>(986, [](ActivableData& a) {
        a.activationTypeArray[0] = a.activationTypeArray[0] == ActivationTypeEnum::hit ? ActivationTypeEnum::pressurePlate
                                                                                      : ActivationTypeEnum::hit;
    });
    expect_property<BallData>(988, [](BallData& b) { b.hitByForce[0]->force += 1; });
    expect_property<BallData::ForceHit_s>(989, [](BallData::ForceHit_s& f) { f.hit->hitStun += 1; });
    expect_property<DamageWallData>(992, [](DamageWallData& w) { w.toxicDamagePerFrame.raw += 1; });
    // The body assets compare their child bodies first.
    for (const CommonLib::RecordView* view :
         {type_info_of<ProjectileData>()->view(), type_info_of<BallData>()->view(),
          type_info_of<DestroyableData>()->view(), type_info_of<HazardData>()->view(),
          type_info_of<ActivableData>()->view()}) {
        EXPECT_EQ(std::string(view->members.at(0).name), "ChildBodyDataArray") << view->full_name;
    }
    const TypeInfo* animation = type_registry::find(typeid(HazardData::AnimationData_s));
    ASSERT_TRUE(animation);
    EXPECT_EQ(animation->own_key(), 845);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

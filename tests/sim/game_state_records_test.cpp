// The game state and level state records: bytes, reads, copy and equality, with the checkpoint copy, the
// player arrays, the level list and the level state's typed lists.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "body/character.h"
#include "copy/copy_property.h"
#include "core/core_records.h"
#include "level/pickup_instance.h"
#include "script/functions_movement.h"
#include "sim/game_state.h"
#include "support/generated_code.h"
#include "support/record_wire.h"
#include "view/animated_sprite.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::Array;
using CommonLib::Fix;
using CommonLib::FixVec3;
using CommonLib::List;
using CommonLib::make;
using CommonLib::Vec3;

class GameStateRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

Ptr<LevelState> sample_level(int32_t scene) {
    auto l = make<LevelState>();
    l->levelDataRef.set_Path(String("levels/one"));
    auto cam = make<Camera>();
    cam->gotoTarget = make<Camera::Target>();
    l->cameraList.Add(cam);
    l->characterList.Add(make<Character>());
    l->characterList.Add(make<Character>());
    l->cameraTriggerInstanceArray = Array<TriggerInstance_s>{TriggerInstance_s{true, false}};
    l->sceneId = scene;
    l->characterSpawnerInstanceArray = Array<SpawnerInstance_s>{SpawnerInstance_s{3}, SpawnerInstance_s{0}};
    l->waveSpawnerInstanceArray = Array<WaveSpawnerInstance_s>{WaveSpawnerInstance_s{true, 1, 2, false, true, 5}};
    l->timelineInstanceArray = Array<TimelineInstance_s>{TimelineInstance_s{10, true, 1, 0xFFFFFFFFu}};
    l->pickupList.Add(make<PickupInstance>());
    l->nonCharacterBodyList.Add(make<Body>());
    l->zoneInstanceArray = Array<ZoneInstance_s>{ZoneInstance_s{true, FunctionDataFromLevelObject_s{4, 5}}};
    l->aiPositionInstanceArray = Array<AiPositionInstance_s>{AiPositionInstance_s{7}};
    l->levelObjectInstanceArray = Array<LevelObjectInstance_s>{LevelObjectInstance_s{true}};
    l->musicStateGroupAndState = String("Music/Fight");
    l->survivalWaveId = 2;
    l->survivalCountEnemiesFunction->reference = 6;
    l->decorTagValueByName.Add(String("sky"), String("night"));
    return l;
}

Ptr<GameState> sample_state(int32_t players, int32_t levels) {
    auto g = make<GameState>();
    g->zzInternalFramesElapsed = 321;
    g->random->inext = 5;
    g->random->seedArray = Array<int32_t>{1, 2, 3};
    g->endTimeByBuffEffect.Add(String("burn"), 90);
    g->playerStateArray = Array<Ptr<PlayerState>>::New(players);
    g->internalPlayerStateArray = Array<Ptr<InternalPlayerState>>::New(players);
    for (int32_t i = 0; i < players; ++i) {
        g->playerStateArray[i] = make<PlayerState>();
        g->playerStateArray[i]->score = 100 * i;
        g->internalPlayerStateArray[i] = make<InternalPlayerState>();
        g->internalPlayerStateArray[i]->airTime = i;
    }
    for (int32_t i = 0; i < levels; ++i) g->levelStateList.Add(sample_level(i));
    g->availableRewardCategoryNameList.Add(String("gold"));
    g->mode = CinematicModeEnum::cinematicWithAi;
    g->goPosition = Vec3(1.5f, 2.5f, -3.0f);
    g->storyStateArray = Array<Ptr<StoryState>>{make<StoryState>()};
    g->currentBarkTextArray = Array<String>{String("a"), String("b")};
    g->currentBarkLengthArray = Array<int32_t>{3, 4};
    g->debugFeedbackTestTimer = 0.25f;
    g->currentBark = String("bark");
    return g;
}

TEST_F(GameStateRecords, EmptyMessagesReadAsConstructedStates) {
    Ptr<GameState> g = read_class_record<GameState>({});
    EXPECT_TRUE(generated::deep_equals<GameState>(g, make<GameState>()));
    EXPECT_TRUE(g->random && g->randomRewards);
    EXPECT_EQ(g->gravityMultiplierSpeed.raw, 6554);
    EXPECT_EQ(g->versusResult, -1);
    EXPECT_EQ(g->_tempTeamPresentArray.Length(), 4);

    Ptr<LevelState> l = read_class_record<LevelState>({});
    EXPECT_TRUE(generated::deep_equals<LevelState>(l, make<LevelState>()));
    EXPECT_TRUE(l->survivalCountEnemiesFunction && l->survivalCheckEnemyLifeFunction);
    EXPECT_EQ(l->leftWallX, Fix::MinValue);
    EXPECT_TRUE(l->emergencyTeleportEnabled);
}

TEST_F(GameStateRecords, ReadingMergesIntoTheExistingGenerators) {
    Ptr<GameState> g = make<GameState>();
    CommonLib::RandomGenerator* random = g->random.get();
    Ptr<GameState> src = sample_state(1, 0);
    read_class_record<GameState>(class_record_bytes(*src), g);
    EXPECT_EQ(g->random.get(), random);
    EXPECT_EQ(g->random->inext, 5);
}

TEST_F(GameStateRecords, NullPlayerStatesAreSkipped) {
    Ptr<GameState> g = sample_state(3, 0);
    g->playerStateArray[1] = nullptr;
    Ptr<GameState> read = read_class_record<GameState>(class_record_bytes(*g));
    ASSERT_EQ(read->playerStateArray.Length(), 2);
    EXPECT_EQ(read->playerStateArray[1]->score, 200);
}

TEST_F(GameStateRecords, UndeclaredModeAndRepeatedBuffKeyFail) {
    GameState g;
    g.mode = static_cast<CinematicModeEnum>(3);
    EXPECT_THROW(class_record_bytes(g), CommonLib::ProtoException);
    EXPECT_THROW(read_class_record<GameState>(wire_bytes({0x30, 0x03})), CommonLib::ProtoException);  // {6: 3}
    // {64: {1: "a", 2: 1}} twice
    EXPECT_THROW(read_class_record<GameState>(wire_bytes({0x82, 0x04, 0x05, 0x0A, 0x01, 0x61, 0x10, 0x01, 0x82,
                                                          0x04, 0x05, 0x0A, 0x01, 0x61, 0x10, 0x02})),
                 CommonLib::ArgumentException);
}

TEST_F(GameStateRecords, BarkLengthsAcceptThePackedForm) {
    // {113: packed [2, 3]}
    Ptr<GameState> g = read_class_record<GameState>(wire_bytes({0x8A, 0x07, 0x02, 0x02, 0x03}));
    ASSERT_EQ(g->currentBarkLengthArray.Length(), 2);
    EXPECT_EQ(g->currentBarkLengthArray[1], 3);
}

TEST_F(GameStateRecords, LevelStateBytesAndTypedLists) {
    LevelState l;
    l.characterSpawnerInstanceArray = Array<SpawnerInstance_s>{SpawnerInstance_s{3}, SpawnerInstance_s{0}};
    const WireBytes spawners = field_bytes(7, l.characterSpawnerInstanceArray);
    EXPECT_EQ(spawners, wire_bytes({0x3A, 0x02, 0x08, 0x03, 0x3A, 0x02, 0x08, 0x00}));

    Ptr<LevelState> two = sample_level(1);
    Ptr<LevelState> read = read_class_record<LevelState>(class_record_bytes(*two));
    ASSERT_EQ(read->characterList.Count(), 2);
    EXPECT_NE(read->characterList[0].get(), read->characterList[1].get());

    // {2: {}}: a body record without its Character part.
    EXPECT_THROW(read_class_record<LevelState>(wire_bytes({0x12, 0x00})), CommonLib::InvalidCastException);
    // {11: {}}: an animated sprite without its PickupInstance part.
    EXPECT_THROW(read_class_record<LevelState>(wire_bytes({0x5A, 0x00})), CommonLib::InvalidCastException);
    // {30: {1: "a", 2: "b"}} twice
    EXPECT_THROW(read_class_record<LevelState>(wire_bytes({0xF2, 0x01, 0x06, 0x0A, 0x01, 0x61, 0x12, 0x01, 0x62,
                                                           0xF2, 0x01, 0x06, 0x0A, 0x01, 0x61, 0x12, 0x01, 0x62})),
                 CommonLib::ArgumentException);
}

TEST_F(GameStateRecords, SurvivalFunctionsAcceptOnlyTheirKinds) {
    Ptr<FunctionData> other = make<FunctionData::check_enemy_life>();
    const WireBytes bytes = field_bytes(25, other);
    auto l = make<LevelState>();
    l->survivalCountEnemiesFunction = nullptr;
    EXPECT_THROW(read_class_record<LevelState>(bytes, l), CommonLib::InvalidCastException);

    Ptr<LevelState> src = sample_level(0);
    auto into = make<LevelState>();
    FunctionData::count_ennemies* kept = into->survivalCountEnemiesFunction.get();
    read_class_record<LevelState>(class_record_bytes(*src), into);
    EXPECT_EQ(into->survivalCountEnemiesFunction.get(), kept) << "merged into the current function";
    EXPECT_EQ(kept->reference, 6);
}

TEST_F(GameStateRecords, RoundTripAndCopyProperty) {
    Ptr<GameState> g = sample_state(2, 2);
    g->savedState = sample_state(2, 1);
    Ptr<GameState> read = read_class_record<GameState>(class_record_bytes(*g));
    EXPECT_TRUE(generated::deep_equals<GameState>(g, read));
    EXPECT_EQ(class_record_bytes(*read), class_record_bytes(*g));

    expect_copy_property<GameState>(g, nullptr, [](GameState& c) { c.levelStateList[1]->sceneId = 99; });
    expect_copy_property<GameState>(g, sample_state(3, 4),
                                    [](GameState& c) { c.savedState->playerStateArray[0]->score = 7; });
    expect_copy_property<LevelState>(sample_level(3), make<LevelState>(),
                                     [](LevelState& c) { c.cameraList[0]->gotoTarget->maxSpeed = Fix(1); });
}

TEST_F(GameStateRecords, CopyReusesPlayersOnlyForTheSameCount) {
    Ptr<GameState> src = sample_state(2, 0);
    Ptr<GameState> dst = sample_state(2, 0);
    const PlayerState* p0 = dst->playerStateArray[0].get();
    const InternalPlayerState* i1 = dst->internalPlayerStateArray[1].get();
    generated::deep_copy<GameState>(src, dst);
    EXPECT_EQ(dst->playerStateArray[0].get(), p0);
    EXPECT_EQ(dst->internalPlayerStateArray[1].get(), i1);

    Ptr<GameState> three = sample_state(3, 0);
    const PlayerState* old0 = three->playerStateArray[0].get();
    generated::deep_copy<GameState>(src, three);
    ASSERT_EQ(three->playerStateArray.Length(), 2);
    EXPECT_NE(three->playerStateArray[0].get(), old0);
    EXPECT_NE(three->playerStateArray[0].get(), src->playerStateArray[0].get());
}

TEST_F(GameStateRecords, CheckpointIsCopiedTwoLevelsDeep) {
    Ptr<GameState> src = sample_state(1, 0);
    src->savedState = sample_state(1, 0);
    src->savedState->savedState = sample_state(1, 0);
    src->savedState->savedState->uidCounter = 55;
    Ptr<GameState> dst = generated::deep_copy<GameState>(src, make<GameState>());
    ASSERT_TRUE(dst->savedState && dst->savedState->savedState);
    EXPECT_EQ(dst->savedState->savedState->uidCounter, 55u);
    EXPECT_NE(dst->savedState->savedState.get(), src->savedState->savedState.get());

    src->savedState = nullptr;
    generated::deep_copy<GameState>(src, dst);
    EXPECT_FALSE(dst->savedState);
}

TEST_F(GameStateRecords, LongerLevelListLosesItsFirstLevels) {
    Ptr<GameState> src = sample_state(0, 1);
    Ptr<GameState> dst = sample_state(0, 3);
    const LevelState* last = dst->levelStateList[2].get();
    generated::deep_copy<GameState>(src, dst);
    ASSERT_EQ(dst->levelStateList.Count(), 1);
    EXPECT_EQ(dst->levelStateList[0].get(), last);
    EXPECT_EQ(dst->levelStateList[0]->sceneId, 0);
}

TEST_F(GameStateRecords, EqualityIgnoresScratchMembersAndFollowsTheCheckpoint) {
    Ptr<GameState> a = sample_state(1, 1);
    Ptr<GameState> b = sample_state(1, 1);
    b->_levelToSpawn.set_Path(String("levels/other"));
    b->_didGotoNextThisFrame = true;
    EXPECT_TRUE(generated::deep_equals<GameState>(a, b));

    a->savedState = sample_state(1, 0);
    EXPECT_FALSE(generated::deep_equals<GameState>(a, b)) << "a state without checkpoint differs";
    b->savedState = sample_state(1, 0);
    EXPECT_TRUE(generated::deep_equals<GameState>(a, b));
    b->savedState->comboTimer = 1;
    EXPECT_FALSE(generated::deep_equals<GameState>(a, b)) << "checkpoints that differ";

    Ptr<GameState> nan = sample_state(0, 0);
    nan->goPosition.y = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(generated::deep_equals<GameState>(nan, nan)) << "a NaN is unequal even to itself";
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

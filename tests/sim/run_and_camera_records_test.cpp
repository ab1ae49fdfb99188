// Generated runs, landmark exclusions, cameras, machine ids and frame inputs: bytes, reads, copy and
// equality.
#include <gtest/gtest.h>

#include "copy/copy_property.h"
#include "core/core_records.h"
#include "core/machine_id.h"
#include "sim/camera.h"
#include "sim/generated_run.h"
#include "sim/player_frame_inputs.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::Array;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::FixVec3;
using CommonLib::List;
using CommonLib::MachineId_s;
using CommonLib::make;

Ptr<GeneratedRun> sample_run() {
    auto run = make<GeneratedRun>();
    run->uniqueGlobalIdentifier = String("run-1");
    for (int i = 0; i < 2; ++i) {
        auto level = make<GeneratedRunLevel>();
        level->biomeName = String("forest");
        level->levelId = i;
        level->questName = String("q");
        level->questStepId = 2;
        level->endingLevel = i == 1;
        level->smallRewardCategoryByPlayerId = Array<String>{String("gold"), String("gems")};
        run->visitedAdvLevelList.Add(level);
    }
    run->visitedBiomesList = List<String>{String("forest"), String("caves")};
    run->chosenRitualFamilyPlayer1List = List<String>{String("fire")};
    run->chosenRitualFamilyPlayer2List = List<String>{String("ice")};
    run->currentBiomeName = String("caves");
    run->currentBiomeProgress = 3;
    run->currentRunProgress = 8;
    run->nextLevelAssignedRewardCategoryName = Array<String>{String("a"), String("b")};
    run->overrideNextMajorRewardCategoryName = Array<String>{String("c"), String("")};
    run->overrideNextRitualRewardForPlayer1CategoryNameList = List<String>{String("r1")};
    run->overrideNextRitualRewardForPlayer2CategoryNameList = List<String>{String("r2")};
    run->landmarkCooldown = 4;
    run->currentEventName = String("storm");
    run->previousLevelHadEventName = String("rain");
    run->eventCountWhileInRegion = 2;
    run->smallRewardsIdCycle = List<int32_t>{3, 1, 2};
    return run;
}

TEST(GeneratedRunRecord, ConstructedRunAndLevelHoldTheirDefaults) {
    Ptr<GeneratedRun> run = read_class_record<GeneratedRun>({});
    EXPECT_TRUE(generated::deep_equals<GeneratedRun>(run, make<GeneratedRun>()));
    EXPECT_EQ(run->previousLevelHadEventName, String("None"));
    ASSERT_EQ(run->nextLevelAssignedRewardCategoryName.Length(), 2);
    EXPECT_EQ(run->nextLevelAssignedRewardCategoryName[1], String(""));
    EXPECT_EQ(run->visitedAdvLevelList.Count(), 0);

    Ptr<GeneratedRunLevel> level = read_class_record<GeneratedRunLevel>({});
    EXPECT_EQ(level->levelId, -1);
    EXPECT_EQ(level->questStepId, -1);
    EXPECT_EQ(level->smallRewardCategoryByPlayerId.Length(), 2);
}

TEST(GeneratedRunRecord, NullRewardCategoriesAreSkipped) {
    GeneratedRunLevel level;
    level.smallRewardCategoryByPlayerId = Array<String>{String("a"), String()};
    // {2: -1} is ten bytes; {4: -1} likewise; {5: 0}; one {6: "a"}
    const WireBytes bytes = class_record_bytes(level);
    const WireBytes tail(bytes.end() - 5, bytes.end());
    EXPECT_EQ(tail, wire_bytes({0x28, 0x00, 0x32, 0x01, 0x61}));
    Ptr<GeneratedRunLevel> read = read_class_record<GeneratedRunLevel>(bytes);
    ASSERT_EQ(read->smallRewardCategoryByPlayerId.Length(), 1);
    EXPECT_EQ(read->smallRewardCategoryByPlayerId[0], String("a"));
}

TEST(GeneratedRunRecord, RewardCycleAcceptsThePackedFormAndRunsReplaceLists) {
    // {15: packed [4, 5]}
    Ptr<GeneratedRun> run = read_class_record<GeneratedRun>(wire_bytes({0x7A, 0x02, 0x04, 0x05}), sample_run());
    ASSERT_EQ(run->smallRewardsIdCycle.Count(), 2);
    EXPECT_EQ(run->smallRewardsIdCycle[1], 5);
    EXPECT_EQ(run->visitedAdvLevelList.Count(), 2) << "members absent from the message are kept";
}

TEST(GeneratedRunRecord, RoundTripAndCopyProperty) {
    Ptr<GeneratedRun> run = sample_run();
    Ptr<GeneratedRun> read = read_class_record<GeneratedRun>(class_record_bytes(*run));
    EXPECT_TRUE(generated::deep_equals<GeneratedRun>(run, read));
    EXPECT_EQ(class_record_bytes(*read), class_record_bytes(*run));
    expect_copy_property<GeneratedRun>(run, nullptr, [](GeneratedRun& c) { c.visitedAdvLevelList[1]->levelId = 7; });
    // A previous copy with another shape.
    expect_copy_property<GeneratedRun>(run, make<GeneratedRun>(),
                                       [](GeneratedRun& c) { c.smallRewardsIdCycle.RemoveAt(0); });
}

TEST(BiomeAndLevelPathRecord, NullNamesAreLeftOut) {
    EXPECT_EQ(value_record_bytes(BiomeAndLevelPath_s{}), wire_bytes({0x10, 0x00}));
    BiomeAndLevelPath_s read = read_value_record<BiomeAndLevelPath_s>(wire_bytes({0x10, 0x03}));
    EXPECT_TRUE(read.biomeName.IsNull());
    EXPECT_TRUE(read.levelPath.IsNull());
    EXPECT_EQ(read.cooldown, 3);
}

Ptr<Camera> sample_camera(bool with_target) {
    auto c = make<Camera>();
    c->position = FixVec3(Fix(65536), Fix(2), Fix(3));
    c->sizeY = Fix(700000);
    c->gotoTargetRef = 4;
    c->gotoTargetUid = 77;
    c->afterFreezeTimer = 20;
    c->freezeOffset = FixVec2(Fix(5), Fix(-5));
    c->scrollingDirection = Camera::ScrollingDirectionEnum::vertical_no_upward;
    c->currentOffset = Fix(-100);
    c->maxHeight = Fix(1000);
    c->forcedOffsetDirection = -1;
    c->bypassZoneLimits = true;
    if (with_target) {
        c->gotoTarget = make<Camera::Target>();
        c->gotoTarget->position = FixVec2(Fix(9), Fix(8));
        c->gotoTarget->character.set_Path(String("characters/boss.chr"));
        c->gotoTarget->trackContext = true;
        c->gotoTarget->characterTrackingOffset = FixVec2(Fix(1), Fix(1));
    }
    return c;
}

TEST(CameraRecord, ConstructedCameraAndTargetHoldTheirDefaults) {
    Ptr<Camera> c = read_class_record<Camera>({});
    EXPECT_TRUE(generated::deep_equals<Camera>(c, make<Camera>()));
    EXPECT_EQ(c->gotoTargetRef, -1);
    EXPECT_EQ(c->sizeY.raw, 707788);
    EXPECT_EQ(c->position.z.raw, 854376);
    EXPECT_EQ(c->maxLeftWallOffset, Fix::MinValue);
    EXPECT_FALSE(c->gotoTarget);
    Ptr<Camera::Target> t = read_class_record<Camera::Target>({});
    EXPECT_EQ(t->dampingFactor.raw, 13107);
    EXPECT_EQ(t->maxSpeed.raw, 65536);
}

TEST(CameraRecord, ScrollingDirectionCountIsValidAndAboveFails) {
    Camera c;
    c.scrollingDirection = Camera::ScrollingDirectionEnum::count;
    EXPECT_EQ(read_class_record<Camera>(class_record_bytes(c))->scrollingDirection,
              Camera::ScrollingDirectionEnum::count);
    c.scrollingDirection = static_cast<Camera::ScrollingDirectionEnum>(5);
    EXPECT_THROW(class_record_bytes(c), CommonLib::ProtoException);
    EXPECT_THROW(read_class_record<Camera>(wire_bytes({0x48, 0x05})), CommonLib::ProtoException);  // {9: 5}
}

TEST(CameraRecord, MessageWithoutTargetKeepsTheCurrentTarget) {
    Ptr<Camera> without = sample_camera(false);
    Ptr<Camera> into = sample_camera(true);
    Camera::Target* kept = into->gotoTarget.get();
    Ptr<Camera> read = read_class_record<Camera>(class_record_bytes(*without), into);
    EXPECT_EQ(read.get(), into.get());
    EXPECT_EQ(read->gotoTarget.get(), kept);

    // A target in the message is merged into the current one.
    Ptr<Camera> with = sample_camera(true);
    with->gotoTarget->maxSpeed = Fix(3);
    read = read_class_record<Camera>(class_record_bytes(*with), into);
    EXPECT_EQ(read->gotoTarget.get(), kept);
    EXPECT_EQ(kept->maxSpeed, Fix(3));
}

TEST(CameraRecord, RoundTripCopyAndEquality) {
    Ptr<Camera> c = sample_camera(true);
    Ptr<Camera> read = read_class_record<Camera>(class_record_bytes(*c));
    EXPECT_TRUE(generated::deep_equals<Camera>(c, read));
    EXPECT_EQ(class_record_bytes(*read), class_record_bytes(*c));
    expect_copy_property<Camera>(c, nullptr, [](Camera& x) { x.gotoTarget->trackAnyEnemy = true; });
    expect_copy_property<Camera>(c, sample_camera(false), [](Camera& x) { x.gotoTarget = nullptr; });
    expect_copy_property<Camera>(sample_camera(false), sample_camera(true),
                                 [](Camera& x) { x.minHeight = Fix(1); });
}

TEST(MachineIdRecord, BothFieldsAreAlwaysWritten) {
    EXPECT_EQ(value_record_bytes(MachineId_s{}), wire_bytes({0x08, 0x00, 0x10, 0x00}));
    MachineId_s id;
    id.machineId = 0x0123456789ABCDEFull;
    id.type = MachineId_s::Type::epic;
    EXPECT_EQ(read_value_record<MachineId_s>(value_record_bytes(id)), id);
}

TEST(MachineIdRecord, UndeclaredTypeFailsTheWriteAndTheRead) {
    MachineId_s id;
    id.type = static_cast<MachineId_s::Type>(6);
    EXPECT_THROW(value_record_bytes(id), CommonLib::ProtoException);
    EXPECT_THROW(read_value_record<MachineId_s>(wire_bytes({0x10, 0x06})), CommonLib::ProtoException);
}

TEST(PlayerFrameInputsRecord, FourBytesAsVarints) {
    PlayerFrameInputs_s in{1, 2, 3, 4};
    EXPECT_EQ(value_record_bytes(in), wire_bytes({0x08, 0x01, 0x10, 0x02, 0x18, 0x03, 0x20, 0x04}));
    EXPECT_EQ(value_record_bytes(PlayerFrameInputs_s{}), wire_bytes({0x08, 0x00, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00}));
}

TEST(PlayerFrameInputsRecord, ReadsOntoTheGivenValue) {
    const PlayerFrameInputs_s start{10, 20, 30, 40};
    EXPECT_EQ(read_value_record<PlayerFrameInputs_s>(wire_bytes({0x08, 0x05}), start),
              (PlayerFrameInputs_s{5, 20, 30, 40}));
    EXPECT_EQ(read_value_record<PlayerFrameInputs_s>({}, start), start);
    EXPECT_EQ(read_value_record<PlayerFrameInputs_s>(wire_bytes({0x10, 0xFF, 0x01}), start).encodedButtons1, 255);
    EXPECT_THROW(read_value_record<PlayerFrameInputs_s>(wire_bytes({0x10, 0x80, 0x02}), start),
                 CommonLib::OverflowException);  // {2: 256}
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

// The story state and the level-script instance values: their bytes, reads, copy and equality.
#include <gtest/gtest.h>

#include "copy/copy_property.h"
#include "core/core_records.h"
#include "level/level_script_instances.h"
#include "level/story_state.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::List;
using CommonLib::make;

Ptr<StoryState> sample_story() {
    auto s = make<StoryState>();
    s->dataRef = AssetRef_s<StoryData>(String("stories/intro.story"));
    s->timer = 12;
    s->noSkipTimer = 3;
    s->currentPath = List<int32_t>{0, 2, 1};
    s->branchResult = 4;
    s->isFinished = false;
    s->startedCineMode = BlurbCineModeEnum::bust;
    s->scriptingContinue = 7;
    s->isBust = true;
    s->dialogTextArray = Array<String>{String("one"), String("two")};
    s->dialogLengthArray = Array<int32_t>{30, 40};
    s->dialogTextId = 1;
    s->dialogText = String("hello");
    s->dialogSoundId = String("vo_01");
    s->dialogChrName = String("Ada");
    s->dialogEmote = EmoteEnum::angry;
    s->selection = 2;
    s->talkingPlayerId = 1;
    s->isNewExchange = true;
    s->autoSkipText = true;
    return s;
}

TEST(StoryStateRecord, EmptyMessageReadsAsTheConstructedState) {
    Ptr<StoryState> s = read_class_record<StoryState>({});
    ASSERT_TRUE(s);
    EXPECT_EQ(s->branchResult, -1);
    EXPECT_EQ(s->selection, -1);
    EXPECT_EQ(s->talkingPlayerId, -1);
    EXPECT_TRUE(s->isFinished);
    ASSERT_FALSE(s->currentPath.IsNull());
    EXPECT_EQ(s->currentPath.Count(), 0);
    EXPECT_TRUE(generated::deep_equals<StoryState>(s, make<StoryState>()));
}

TEST(StoryStateRecord, NullStoryPathIsWrittenAsAnEmptyPath) {
    const WireBytes bytes = class_record_bytes(StoryState{});
    // Field 1 first: {1: ""}; a default state writes no field 3 (empty list) and no strings.
    ASSERT_GE(bytes.size(), 4u);
    EXPECT_EQ(WireBytes(bytes.begin(), bytes.begin() + 4), wire_bytes({0x0A, 0x02, 0x0A, 0x00}));
}

TEST(StoryStateRecord, NullDialogTextsAreSkipped) {
    StoryState s;
    s.dialogTextArray = Array<String>{String("a"), String(), String("b")};
    s.dialogLengthArray = Array<int32_t>{5};
    Ptr<StoryState> read = read_class_record<StoryState>(class_record_bytes(s));
    ASSERT_EQ(read->dialogTextArray.Length(), 2);
    EXPECT_EQ(read->dialogTextArray[0], String("a"));
    EXPECT_EQ(read->dialogTextArray[1], String("b"));
}

TEST(StoryStateRecord, PathAndLengthsAcceptThePackedForm) {
    // {3: packed [1, 2, 300]}, {19: packed [7]}
    Ptr<StoryState> read = read_class_record<StoryState>(
        wire_bytes({0x1A, 0x04, 0x01, 0x02, 0xAC, 0x02, 0x9A, 0x01, 0x01, 0x07}));
    ASSERT_EQ(read->currentPath.Count(), 3);
    EXPECT_EQ(read->currentPath[2], 300);
    ASSERT_EQ(read->dialogLengthArray.Length(), 1);
    EXPECT_EQ(read->dialogLengthArray[0], 7);
}

TEST(StoryStateRecord, EnumerationsAcceptOnlyTheirDeclaredValues) {
    StoryState s;
    s.startedCineMode = BlurbCineModeEnum::count;
    Ptr<StoryState> read = read_class_record<StoryState>(class_record_bytes(s));
    EXPECT_EQ(read->startedCineMode, BlurbCineModeEnum::count);

    s.startedCineMode = static_cast<BlurbCineModeEnum>(5);
    EXPECT_THROW(class_record_bytes(s), CommonLib::ProtoException);
    s.startedCineMode = BlurbCineModeEnum::inherit;
    s.dialogEmote = static_cast<EmoteEnum>(7);
    EXPECT_THROW(class_record_bytes(s), CommonLib::ProtoException);

    EXPECT_THROW(read_class_record<StoryState>(wire_bytes({0x60, 0x05})), CommonLib::ProtoException);  // {12: 5}
    EXPECT_THROW(read_class_record<StoryState>(wire_bytes({0x38, 0x07})), CommonLib::ProtoException);  // {7: 7}
}

TEST(StoryStateRecord, RoundTripCopyAndEquality) {
    Ptr<StoryState> s = sample_story();
    Ptr<StoryState> read = read_class_record<StoryState>(class_record_bytes(*s));
    EXPECT_TRUE(generated::deep_equals<StoryState>(s, read));
    EXPECT_EQ(class_record_bytes(*read), class_record_bytes(*s));

    expect_copy_property<StoryState>(s, nullptr, [](StoryState& c) { c.currentPath.Add(9); });
    expect_copy_property<StoryState>(s, make<StoryState>(), [](StoryState& c) { c.dialogChrName = String(""); });

    Ptr<StoryState> other = sample_story();
    other->dialogText = String();
    EXPECT_FALSE(generated::deep_equals<StoryState>(s, other)) << "a null text differs from a set one";
    other = sample_story();
    s->currentPath = List<int32_t>();
    other->currentPath = List<int32_t>::New();
    EXPECT_TRUE(generated::deep_equals<StoryState>(s, other)) << "a null path counts as empty";
}

TEST(LevelScriptInstances, EveryMemberIsWrittenEvenWhenZero) {
    EXPECT_EQ(value_record_bytes(TriggerInstance_s{}), wire_bytes({0x08, 0x00, 0x10, 0x00}));
    EXPECT_EQ(value_record_bytes(ZoneInstance_s{}), wire_bytes({0x08, 0x00, 0x12, 0x04, 0x08, 0x00, 0x10, 0x00}));
    EXPECT_EQ(value_record_bytes(SpawnerInstance_s{}), wire_bytes({0x08, 0x00}));
    EXPECT_EQ(value_record_bytes(WaveSpawnerInstance_s{}),
              wire_bytes({0x08, 0x00, 0x10, 0x00, 0x20, 0x00, 0x28, 0x00, 0x30, 0x00, 0x38, 0x00}));
    EXPECT_EQ(value_record_bytes(AiPositionInstance_s{}), wire_bytes({0x08, 0x00}));
    EXPECT_EQ(value_record_bytes(LevelObjectInstance_s{}), wire_bytes({0x08, 0x00}));
}

TEST(LevelScriptInstances, LargestActivatorUidIsAFiveByteUnsignedVarint) {
    TimelineInstance_s t;
    t.bodyActivatorUID = 0xFFFFFFFFu;
    EXPECT_EQ(value_record_bytes(t), wire_bytes({0x08, 0x00, 0x10, 0x00, 0x18, 0x00, 0x20, 0xFF, 0xFF, 0xFF, 0xFF,
                                                 0x0F}));
    EXPECT_EQ(read_value_record<TimelineInstance_s>(value_record_bytes(t)).bodyActivatorUID, 0xFFFFFFFFu);
}

TEST(LevelScriptInstances, ReadersKeepWhatTheMessageDoesNotMention) {
    ZoneInstance_s start;
    start.inactive = true;
    start.triggerFunction.functionGlobalId = 4;
    start.triggerFunction.globalLevelObjectId = 9;
    // {2: {2: 11}}
    ZoneInstance_s read = read_value_record<ZoneInstance_s>(wire_bytes({0x12, 0x02, 0x10, 0x0B}), start);
    EXPECT_TRUE(read.inactive);
    EXPECT_EQ(read.triggerFunction.functionGlobalId, 4);
    EXPECT_EQ(read.triggerFunction.globalLevelObjectId, 11);

    WaveSpawnerInstance_s wave;
    wave.waveCount = 3;
    // {3: 1} is not a field of the wave spawner and is skipped; {7: 20}
    WaveSpawnerInstance_s w = read_value_record<WaveSpawnerInstance_s>(wire_bytes({0x18, 0x01, 0x38, 0x14}), wave);
    EXPECT_EQ(w.waveCount, 3);
    EXPECT_EQ(w.timelineTimer, 20);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

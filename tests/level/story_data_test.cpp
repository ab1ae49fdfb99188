// Story assets and survival wave events: an empty continue, speakers and players given by constructors,
// enumeration ranges with their count values, kinds that must come first, a plain event turned into a
// kind, copies and comparisons of keys and conditions, and the copy property of every type.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "level/story_data.h"
#include "level/survival_event_data.h"
#include "model/record_model.h"
#include "model/record_test_util.h"
#include "model/standalone_type_model.h"
#include "script/functions_flow.h"
#include "support/generated_code.h"
#include "support/record_fill.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::Array;
using CommonLib::DataEnum_s;
using CommonLib::make;
using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;

class StoryRecords : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

using testing::read_error;

TEST_F(StoryRecords, ActionsAndConditionsTravelAsTheirKind) {
    EXPECT_EQ(to_bytes<StoryAction>(make<StrDataContinue>()), (Bytes{0x52, 0x00}));
    EXPECT_EQ(typeid(*from_bytes<StoryAction>({0x52, 0x00})), typeid(StrDataContinue));
    EXPECT_EQ(read_error<StoryAction>({}), "No parameterless constructor found for StoryAction");
    EXPECT_EQ(read_error<StoryAction>({0x30, 0x01, 0x52, 0x00}), "No parameterless constructor found for StoryAction");
    EXPECT_EQ(typeid(*from_bytes<StoryAction>({0x52, 0x00, 0x30, 0x01})), typeid(StrDataContinue));  // 6 skipped
    EXPECT_EQ(read_error<StoryCondition>({}), "No parameterless constructor found for StoryCondition");
    EXPECT_NE(read_error<StoryAction>({0x52, 0x00, 0x4A, 0x00}), "no error");  // two kinds

    // Constructor defaults survive empty parts; a null speaker is written empty and read as the default.
    auto line = std::dynamic_pointer_cast<StrDataLine>(from_bytes<StoryAction>({0x12, 0x00}));
    ASSERT_TRUE(line);
    EXPECT_EQ(line->speaker.value, String("P1"));
    EXPECT_EQ(line->listener.value, String(""));
    auto unnamed = make<StrDataLine>();
    unnamed->speaker = DataEnum_s();
    auto unnamed_back = std::dynamic_pointer_cast<StrDataLine>(from_bytes<StoryAction>(to_bytes<StoryAction>(unnamed)));
    EXPECT_EQ(unnamed_back->speaker.value, String("P1"));
    auto player = make<StrCondIsPlayer>();
    player->playerNumber = 0;
    EXPECT_EQ(std::static_pointer_cast<StrCondIsPlayer>(from_bytes<StoryCondition>(to_bytes<StoryCondition>(player)))->playerNumber, 0);
    EXPECT_EQ(std::static_pointer_cast<StrCondIsPlayer>(from_bytes<StoryCondition>({0x0A, 0x00}))->playerNumber, 1);
    auto timeline = std::static_pointer_cast<StrDataSetTimeline>(from_bytes<StoryAction>({0x42, 0x00}));
    EXPECT_TRUE(timeline->active);
    EXPECT_EQ(timeline->frame, -1);
    EXPECT_EQ(std::static_pointer_cast<StrCondHasKey>(from_bytes<StoryCondition>({0x12, 0x00}))->checkedValue.raw, 65536);

    // Enumerations: count values pass, the next value fails.
    EXPECT_EQ(from_bytes<StrDataBlurb>({0x20, 0x04})->cinematicMode, BlurbCineModeEnum::count);
    EXPECT_NE(read_error<StrDataBlurb>({0x20, 0x05}), "no error");
    EXPECT_EQ(std::static_pointer_cast<StrDataBranch>(from_bytes<StoryAction>({0x0A, 0x02, 0x08, 0x03}))->type,
              BranchTypeEnum::count);
    EXPECT_NE(read_error<StoryAction>({0x0A, 0x02, 0x08, 0x04}), "no error");

    // A story without blurbs writes nothing and reads back with an empty array.
    EXPECT_TRUE(to_bytes(make<StoryData>()).empty());
    auto story = from_bytes<StoryData>({});
    ASSERT_FALSE(story->rootBlurbArray.IsNull());
    EXPECT_EQ(story->rootBlurbArray.Length(), 0);
}

TEST_F(StoryRecords, CopiesKeepOnlyTheKeyValueAndComparisonsFollowKinds) {
    auto source = make<StrCondHasKey>();
    source->key = AdventureKey_s(String("k"));
    auto dst = make<StrCondHasKey>();
    dst->key._skipRunKeys = true;
    dst->key._keyAdditionalPrefix = String("p");
    generated::deep_copy<StrCondHasKey>(source, dst);
    EXPECT_EQ(dst->key.value, String("k"));
    EXPECT_FALSE(dst->key._skipRunKeys);
    EXPECT_TRUE(dst->key._keyAdditionalPrefix.IsNull());

    auto once = make<StrCondPlayOnce>();
    once->_uniqueName = String("u");
    generated::deep_copy<StrCondPlayOnce>(make<StrCondPlayOnce>(), once);
    EXPECT_EQ(once->_uniqueName, String("u"));

    auto blurb_a = make<StrDataBlurb>();
    auto blurb_b = make<StrDataBlurb>();
    blurb_a->actionArray = Array<Ptr<StoryAction>>{make<StrDataLine>()};
    blurb_b->actionArray = Array<Ptr<StoryAction>>{make<StrDataWait>()};
    EXPECT_FALSE(equal(blurb_a, blurb_b));
    // A new line replaces a wait at the same place; a null condition in the source makes the copy's null.
    blurb_b->condition = make<StrCondIsPlayer>();
    generated::deep_copy<StrDataBlurb>(blurb_a, blurb_b);
    EXPECT_EQ(typeid(*blurb_b->actionArray[0]), typeid(StrDataLine));
    EXPECT_TRUE(blurb_b->condition == nullptr);
    EXPECT_TRUE(equal<StoryAction>(make<StrDataContinue>(), make<StrDataContinue>()));
    // A character path: null equals empty; a speaker: null differs from empty.
    auto p1 = make<StrCondIsPlayer>();
    auto p2 = make<StrCondIsPlayer>();
    p2->character.path = String("");
    EXPECT_TRUE(equal(p1, p2));
    auto s1 = make<StrCondHasStat>();
    auto s2 = make<StrCondHasStat>();
    s2->speaker = DataEnum_s();
    EXPECT_FALSE(equal(s1, s2));
}

TEST_F(StoryRecords, SurvivalEventsArePlainOrOfAKind) {
    auto plain = make<SurvivalEventData>();
    EXPECT_TRUE(to_bytes(plain).empty());
    EXPECT_EQ(typeid(*from_bytes<SurvivalEventData>({})), typeid(SurvivalEventData));
    // Field 7 makes a plain event, which field 1 then turns into a spawn event.
    auto spawn = std::dynamic_pointer_cast<SEvDataSpawnEnemy>(from_bytes<SurvivalEventData>({0x38, 0x05, 0x0A, 0x02, 0x10, 0x03}));
    ASSERT_TRUE(spawn);
    EXPECT_EQ(spawn->count, 3);
    EXPECT_EQ(spawn->timeBeforeNext, 20);
    EXPECT_NE(read_error<SurvivalEventData>({0x0A, 0x00, 0x12, 0x00}), "no error");  // sibling kinds
    EXPECT_EQ(std::static_pointer_cast<SEvDataPlayFeedback>(from_bytes<SurvivalEventData>({0x22, 0x00}))->timeBeforeNext, 160);
    auto focus = std::static_pointer_cast<SEvDataFocusOnEnemies>(from_bytes<SurvivalEventData>({0x2A, 0x00}));
    EXPECT_TRUE(focus->active);
    EXPECT_EQ(focus->timeBeforeNext, 60);
    EXPECT_FALSE(equal<SurvivalEventData>(plain, make<SEvDataCountEnemies>()));
}

template <class T>
Ptr<T> filled(int32_t seed) {
    testing::RecordFiller filler(seed);
    Ptr<T> o = filler.template filled<T>();
    if constexpr (std::is_same_v<T, StrDataBlurb>) {
        o->condition = filler.filled<StrCondHasKey>();
        auto branch = filler.filled<StrDataBranch>();
        branch->choiceArray = Array<Ptr<StrDataBlurb>>{filler.filled<StrDataBlurb>()};
        auto function = filler.filled<StrDataFunction>();
        function->functionData = make<FunctionData::boolean>();
        o->actionArray = Array<Ptr<StoryAction>>{
            branch, filler.filled<StrDataLine>(), filler.filled<StrDataUnlockKey>(), filler.filled<StrDataJump>(),
            filler.filled<StrDataTrigger>(), filler.filled<StrDataSetTimeline>(), filler.filled<StrDataWait>(),
            make<StrDataContinue>(), function};
    } else if constexpr (std::is_same_v<T, StoryData>) {
        o->rootBlurbArray = Array<Ptr<StrDataBlurb>>{filled<StrDataBlurb>(seed + 1)};
    } else if constexpr (std::is_same_v<T, StrCondTestFunc>) {
        o->func = make<FunctionData::boolean>();
    } else if constexpr (std::is_same_v<T, StrCondPlayOnce>) {
        o->testFunction = make<FunctionData::boolean>();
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

TEST_F(StoryRecords, EveryTypeHasItsModelKeyAndTheCopyProperty) {
    expect_property<StoryData>(905, [](StoryData& s) { s.rootBlurbArray[0]->dialogMarkId += 1; });
    expect_property<StrDataBlurb>(906, [](StrDataBlurb& b) {
        static_cast<StrDataBranch&>(*b.actionArray[0]).choiceArray[0]->label = String("l");
    });
    expect_property<StrCondIsPlayer>(409, [](StrCondIsPlayer& c) { c.playerNumber += 1; });
    expect_property<StrCondHasKey>(410, [](StrCondHasKey& c) { c.not_ ^= true; });
    expect_property<StrCondHasStat>(411, [](StrCondHasStat& c) { c.minValue.raw += 1; });
    expect_property<StrCondTestFunc>(412, [](StrCondTestFunc& c) { c.speaker = DataEnum_s(String("s")); });
    expect_property<StrCondPlayOnce>(413, [](StrCondPlayOnce& c) {
        static_cast<FunctionData::boolean&>(*c.testFunction).value ^= true;
    });
    expect_property<StrDataLine>(415, [](StrDataLine& l) { l.text = String("t"); });
    expect_property<StrDataSetTimeline>(419, [](StrDataSetTimeline& t) { t.frame += 1; });
    expect_property<SEvDataSpawnEnemy>(697, [](SEvDataSpawnEnemy& e) { e.groupId += 1; });
    expect_property<SEvDataCountEnemies>(698, [](SEvDataCountEnemies& e) { e.lesserOrEqualTo += 1; });
    expect_property<SEvDataCheckEnemyLife>(699, [](SEvDataCheckEnemyLife& e) { e.oneIsEnough ^= true; });
    expect_property<SEvDataPlayFeedback>(700, [](SEvDataPlayFeedback& e) { e.feedbackDataRef.set_Path(String("f")); });
    expect_property<SEvDataFocusOnEnemies>(701, [](SEvDataFocusOnEnemies& e) { e.active ^= true; });

    const std::vector<std::pair<const TypeInfo*, int32_t>> keys = {
        {type_info_of<StrDataBranch>(), 414}, {type_info_of<StrDataUnlockKey>(), 416}, {type_info_of<StrDataJump>(), 417},
        {type_info_of<StrDataTrigger>(), 418}, {type_info_of<StrDataWait>(), 420}, {type_info_of<StrDataContinue>(), 421},
        {type_info_of<StrDataFunction>(), 422}, {type_info_of<SurvivalEventData>(), 1021},
        {type_info_of<CommonLib::AssetRef_s<StoryData>>(), 909}};
    for (const auto& [info, key] : keys) EXPECT_EQ(info->own_key(), key);
    EXPECT_EQ(StandaloneTypeModel::GetKeyImpl(type_info_of<StrDataWait>()), 908);
    EXPECT_EQ(StandaloneTypeModel::GetKeyImpl(type_info_of<StrCondHasStat>()), 907);
    std::vector<int32_t> tags;
    for (const auto& [tag, info] : type_info_of<StoryAction>()->subtypes()) tags.push_back(tag);
    EXPECT_EQ(tags, (std::vector<int32_t>{1, 2, 4, 5, 7, 8, 9, 10, 11}));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

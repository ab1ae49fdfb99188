// Level assets and level objects: the group element's exact bytes, the value fields a default level
// writes, reads from empty messages, kinds that must come first or must be groups, references by path,
// copies that keep no stale lookup table, comparison rules, and the copy property of every type.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "assets/text_and_sprite_records.h"
#include "core/exceptions.h"
#include "level/level_data.h"
#include "level/level_object.h"
#include "model/record_model.h"
#include "model/record_test_util.h"
#include "model/standalone_type_model.h"
#include "script/functions_flow.h"
#include "shell/audio_config_data.h"
#include "support/generated_code.h"
#include "support/record_fill.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::Array;
using CommonLib::DataEnum_s;
using CommonLib::Fix;
using CommonLib::make;
using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
using Group = LevelObject::Group;
using Timeline = LevelObject::Timeline;

class LevelRecords : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

using testing::read_error;

std::vector<int32_t> field_numbers(const Bytes& bytes) {
    wire::ProtoReader r(bytes);
    std::vector<int32_t> out;
    int32_t f;
    while ((f = r.ReadFieldHeader()) > 0) {
        out.push_back(f);
        r.SkipField();
    }
    return out;
}

const Bytes kGroupElement = {0xAA, 0x06, 0x2A, 0x6A, 0x17, 0x38, 0x00, 0x88, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                             0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0xA8, 0x01, 0x64, 0xB0, 0x01, 0x00, 0xC0, 0x01, 0x00,
                             0x08, 0x03, 0x12, 0x08, 0x0A, 0x02, 0x08, 0x00, 0x12, 0x02, 0x08, 0x00, 0xA2, 0x01,
                             0x02, 0x67, 0x31};

TEST_F(LevelRecords, AGroupElementTravelsAsItsKindThenItsBaseFields) {
    auto group = make<Group>();
    group->id = 3;
    group->set_Name(String("g1"));
    const Bytes inner(kGroupElement.begin() + 3, kGroupElement.end());
    EXPECT_EQ(to_bytes<LevelObject>(group), inner);

    auto level = make<LevelData>();
    level->groupArray = Array<Ptr<Group>>{group};
    const Bytes bytes = to_bytes(level);
    EXPECT_NE(std::search(bytes.begin(), bytes.end(), kGroupElement.begin(), kGroupElement.end()), bytes.end());

    auto back = from_bytes<LevelData>(kGroupElement);
    ASSERT_EQ(back->groupArray.Length(), 1);
    EXPECT_TRUE(equal(back->groupArray[0], group));
    EXPECT_EQ(back->groupArray[0]->spawnChance, 100);
    EXPECT_EQ(back->groupArray[0]->overrideMaxEnnemiesForReinforcements, -1);
}

TEST_F(LevelRecords, ADefaultLevelWritesItsValueFieldsOnly) {
    const Bytes bytes = to_bytes(make<LevelData>());
    EXPECT_EQ(field_numbers(bytes), (std::vector<int32_t>{1, 7, 8, 11, 12, 14, 17, 18, 25, 26, 27, 28, 29, 30, 31, 32,
                                                          33, 102, 104, 106, 107}));
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 4), (Bytes{0x0A, 0x02, 0x0A, 0x00}));  // decor path ""

    // Only field 12: every other member keeps its default; unknown fields are skipped.
    auto level = from_bytes<LevelData>({0x65, 0x00, 0x00, 0x80, 0xBF, 0x20, 0x01, 0xC0, 0x0C, 0x05});
    EXPECT_EQ(level->presentLevelPreWait, -1.0f);
    EXPECT_TRUE(level->isCompletable && level->startSwoosh && level->charactersForceTeamIdEnabled);
    ASSERT_FALSE(level->groupArray.IsNull());
    EXPECT_EQ(level->groupArray.Length(), 0);
    EXPECT_TRUE(level->storyDataRefArray.IsNull());
}

// Empty messages read as the constructed records, defaults included.
TEST_F(LevelRecords, EmptyMessagesReadAsConstructedRecords) {
    auto spawner = std::dynamic_pointer_cast<LevelObject::CharacterSpawner>(from_bytes<LevelObject>({0x22, 0x00}));
    ASSERT_TRUE(spawner);
    EXPECT_EQ(spawner->startStance, -1);
    EXPECT_EQ(spawner->minimumLife.raw, -2147483647 - 1);
    EXPECT_EQ(spawner->spawningAt, LevelObject::SpawningEnum::sceneStart);
    ASSERT_TRUE(spawner->statOverrideByStatName);
    EXPECT_EQ(spawner->statOverrideByStatName->Count(), 0);
    EXPECT_TRUE(equal<LevelObject>(spawner, make<LevelObject::CharacterSpawner>()));

    auto destroyable = std::dynamic_pointer_cast<LevelObject::DestroyableSpawner>(from_bytes<LevelObject>({0x5A, 0x00}));
    ASSERT_TRUE(destroyable);
    EXPECT_EQ(destroyable->characterSpawnerRef.path, String("-2"));
    EXPECT_EQ(destroyable->spawningAt, LevelObject::SpawningEnum::levelStart);

    auto timeline = std::dynamic_pointer_cast<Timeline>(from_bytes<LevelObject>({0x4A, 0x00}));
    ASSERT_TRUE(timeline);
    ASSERT_EQ(timeline->trackArray.Length(), 1);
    EXPECT_EQ(timeline->trackArray[0]->get_Name(), String("Logic"));
    EXPECT_EQ(timeline->waveDangerRange.y, 999999);

    const std::vector<std::pair<Bytes, std::function<bool(const Ptr<LevelObject>&)>>> cases = {
        {{0x1A, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::CameraTrigger>()); }},
        {{0x2A, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::PlayerStartGrid>()); }},
        {{0x32, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::GameplayArena>()); }},
        {{0x42, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::CharacterTrigger>()); }},
        {{0x52, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::PickupSpawner>()); }},
        {{0x6A, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<Group>()); }},
        {{0x82, 0x01, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::HazardSpawner>()); }},
        {{0x8A, 0x01, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::BallSpawner>()); }},
        {{0x9A, 0x01, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::DamageWallSpawner>()); }},
        {{0xAA, 0x01, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::ActivableSpawner>()); }},
        {{0xC2, 0x01, 0x00}, [](const Ptr<LevelObject>& o) { return equal<LevelObject>(o, make<LevelObject::WaveSpawner>()); }},
    };
    for (const auto& [bytes, check] : cases) {
        SCOPED_TRACE(static_cast<int>(bytes[0]));
        EXPECT_TRUE(check(from_bytes<LevelObject>(bytes)));
    }
    EXPECT_EQ(from_bytes<Timeline::SurvivalEvent>({})->decorStateStepComparison, CommonLib::ComparisonEnum::notEqual);
    EXPECT_EQ(std::dynamic_pointer_cast<LevelObject::GameplayArena>(from_bytes<LevelObject>({0x32, 0x00}))->width.raw,
              1310720);
}

TEST_F(LevelRecords, AKindMustComeFirstAndTopLevelObjectsMustBeGroups) {
    EXPECT_EQ(read_error<LevelObject>({0x08, 0x03, 0x6A, 0x00}), "No parameterless constructor found for LevelObject");
    EXPECT_EQ(read_error<LevelObject>({}), "No parameterless constructor found for LevelObject");
    auto group = from_bytes<LevelObject>({0x6A, 0x00, 0x08, 0x03, 0x38, 0x01});  // field 7 after the kind: skipped
    EXPECT_EQ(group->id, 3);
    // A second kind in one message is refused.
    EXPECT_NE(read_error<LevelObject>({0x6A, 0x00, 0x1A, 0x00}), "no error");
    // A character spawner where a group belongs.
    EXPECT_NE(read_error<LevelData>({0xAA, 0x06, 0x02, 0x22, 0x00}).find("Unable to cast"), std::string::npos);
    // An undeclared scene type.
    EXPECT_NE(read_error<LevelObject>({0x6A, 0x02, 0x38, 0x03}), "no error");

    // A wave spawner's flag set travels raw, undeclared bits included.
    auto wave = make<LevelObject::WaveSpawner>();
    wave->spawnOverride = static_cast<LevelObject::WaveSpawner::SpawnLocationFlag>(524288 | 2);
    auto wave_back = std::dynamic_pointer_cast<LevelObject::WaveSpawner>(from_bytes<LevelObject>(to_bytes<LevelObject>(wave)));
    EXPECT_EQ(static_cast<int32_t>(wave_back->spawnOverride), 524290);
}

TEST_F(LevelRecords, LevelObjectReferencesKeepANullPathAssetReferencesMakeItEmpty) {
    auto destroyable = make<LevelObject::DestroyableSpawner>();
    destroyable->characterSpawnerRef.path = String();
    EXPECT_TRUE(destroyable->objectDataRef.path.IsNull());
    auto copy = generated::deep_copy<LevelObject::DestroyableSpawner>(destroyable, nullptr);
    EXPECT_TRUE(copy->characterSpawnerRef.path.IsNull());
    EXPECT_EQ(copy->objectDataRef.path, String(""));
    // A null reference path is written as an empty part and read back as the reader's default: "-2".
    auto back = std::dynamic_pointer_cast<LevelObject::DestroyableSpawner>(
        from_bytes<LevelObject>(to_bytes<LevelObject>(destroyable)));
    EXPECT_EQ(back->characterSpawnerRef.path, String("-2"));

    // Comparison: a null level-object path differs from an empty one, a null asset path equals an empty one.
    auto a = make<LevelObject::DestroyableSpawner>();
    auto b = make<LevelObject::DestroyableSpawner>();
    a->characterSpawnerRef.path = String();
    b->characterSpawnerRef.path = String("");
    EXPECT_FALSE(equal(a, b));
    b->characterSpawnerRef.path = String();
    b->objectDataRef.path = String("");
    EXPECT_TRUE(equal(a, b));
}

TEST_F(LevelRecords, CopiesMakeNewInteractionsAndCompareStatOverridesInOrder) {
    auto source = make<LevelObject::CharacterSpawner>();
    source->spawnInteraction.function = make<FunctionData::boolean>();
    auto dst = make<LevelObject::CharacterSpawner>();
    dst->spawnInteraction.function = make<FunctionData::boolean>();
    const auto before = dst->spawnInteraction.function;
    generated::deep_copy<LevelObject::CharacterSpawner>(source, dst);
    EXPECT_NE(dst->spawnInteraction.function.get(), before.get());
    EXPECT_NE(dst->spawnInteraction.function.get(), source->spawnInteraction.function.get());

    using Pair = CommonLib::KeyValue_s<DataEnum_s, Fix>;
    auto a = make<LevelObject::CharacterSpawner>();
    auto b = make<LevelObject::CharacterSpawner>();
    a->statOverrideByStatName->Add(Pair(DataEnum_s(String("x")), Fix::from_raw(1)));
    a->statOverrideByStatName->Add(Pair(DataEnum_s(String("y")), Fix::from_raw(2)));
    b->statOverrideByStatName->Add(Pair(DataEnum_s(String("y")), Fix::from_raw(2)));
    b->statOverrideByStatName->Add(Pair(DataEnum_s(String("x")), Fix::from_raw(1)));
    EXPECT_FALSE(equal(a, b));
    // A null dictionary equals an empty one.
    auto c = make<LevelObject::CharacterSpawner>();
    c->statOverrideByStatName = nullptr;
    EXPECT_TRUE(equal(c, make<LevelObject::CharacterSpawner>()));
}

// A copied level names its own objects in its lookup tables, as a loaded one does.
TEST_F(LevelRecords, ACopiedLevelRebuildsItsLookupTables) {
    auto permanent = make<Group>();
    permanent->sceneType = Group::SceneTypeEnum::permanent;
    permanent->childArray = Array<Ptr<LevelObject>>{make<LevelObject::AiPosition>()};
    auto scene = make<Group>();
    scene->sceneType = Group::SceneTypeEnum::manual;
    auto nested = make<Group>();
    nested->childArray = Array<Ptr<LevelObject>>{make<LevelObject::CharacterSpawner>()};
    scene->childArray = Array<Ptr<LevelObject>>{make<LevelObject::CharacterSpawner>(), nested};
    auto source = make<LevelData>();
    source->groupArray = Array<Ptr<Group>>{permanent, scene};
    source->on_root_asset_modified(String());

    auto other = make<LevelData>();
    other->groupArray = Array<Ptr<Group>>{make<Group>()};
    other->on_root_asset_modified(String());
    const auto stale = other->_allLevelObjectAndGroupArray;

    for (Ptr<LevelData> dst : {Ptr<LevelData>(), other}) {
        auto copy = generated::deep_copy<LevelData>(source, dst);
        ASSERT_EQ(copy->_characterSpawnerArray.Length(), 2);
        auto nested_copy = std::static_pointer_cast<Group>(copy->groupArray[1]->childArray[1]);
        EXPECT_EQ(copy->_characterSpawnerArray[1].get(), nested_copy->childArray[0].get());
        EXPECT_EQ(copy->_characterSpawnerArray[1]->_globalTypeSpecificId, 1);
        EXPECT_EQ(copy->_allLevelObjectAndGroupArray.Length(), 6);
        EXPECT_FALSE(copy->_allLevelObjectAndGroupArray.same(stale));
        for (int32_t i = 0; i < copy->_allLevelObjectAndGroupArray.Length(); ++i)
            EXPECT_EQ(copy->_allLevelObjectAndGroupArray[i]->_globalLevelObjectId, i);
        ASSERT_EQ(copy->_sceneGroupBySceneId.Length(), 1);
        EXPECT_EQ(copy->_sceneGroupBySceneId[0].get(), copy->groupArray[1].get());
        EXPECT_EQ(copy->_permanentObjectArray.Length(), 1);
        EXPECT_EQ(copy->_permanentObjectArray[0]->_sceneId, -1);
        ASSERT_EQ(copy->_objectArrayBySceneId.Length(), 1);
        EXPECT_EQ(copy->_objectArrayBySceneId[0].Length(), 2);
        EXPECT_EQ(copy->_aiPositionVecArray.Length(), 1);
        EXPECT_EQ(copy->_allLevelObjectList.Count(), 3);
        EXPECT_EQ(copy->_characterSpawnerArray[1]->_sceneId, 0);
        EXPECT_EQ(copy->_characterSpawnerArray[1]->_parentGroup, nested_copy.get());
        EXPECT_TRUE(equal(copy, source));
        EXPECT_EQ(to_bytes(copy), to_bytes(source));
    }
}

template <class T>
Ptr<T> filled(int32_t seed) {
    testing::RecordFiller filler(seed);
    Ptr<T> o = filler.template filled<T>();
    if constexpr (std::is_same_v<T, Group>) {
        o->childArray = Array<Ptr<LevelObject>>{filler.filled<LevelObject::CameraTrigger>(),
                                                filler.filled<LevelObject::WaveSpawner>(), filler.filled<Group>()};
        o->spawnTest = make<FunctionData::boolean>();
    } else if constexpr (std::is_same_v<T, LevelData>) {
        o->groupArray = Array<Ptr<Group>>{filled<Group>(seed + 1)};
        o->disableEventsTest = make<FunctionData::boolean>();
    } else if constexpr (std::is_same_v<T, Timeline>) {
        auto key = filler.filled<Timeline::Keyframe>();
        key->function = make<FunctionData::boolean>();
        o->keyframeArray = Array<Ptr<Timeline::Keyframe>>{key};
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

TEST_F(LevelRecords, EveryTypeHasItsModelKeyAndTheCopyProperty) {
    expect_property<LevelData>(899, [](LevelData& l) { l.groupArray[0]->childArray[0]->id += 1; });
    expect_property<Group>(423, [](Group& g) { g.childArray[1]->set_Name(String("z")); });
    expect_property<LevelObject::CharacterSpawner>(424, [](LevelObject::CharacterSpawner& s) { s.startStance += 1; });
    expect_property<LevelObject::ActivableSpawner>(425, [](LevelObject::ActivableSpawner& s) { s.flipX ^= true; });
    expect_property<LevelObject::DestroyableSpawner>(426, [](LevelObject::DestroyableSpawner& s) { s.flipX ^= true; });
    expect_property<LevelObject::HazardSpawner>(427, [](LevelObject::HazardSpawner& s) { s.cyclePhase += 1; });
    expect_property<LevelObject::BallSpawner>(428, [](LevelObject::BallSpawner& s) { s.minDistanceX.raw += 1; });
    expect_property<LevelObject::PickupSpawner>(429, [](LevelObject::PickupSpawner& s) { s.pickupLevel += 1; });
    expect_property<LevelObject::CameraTrigger>(430, [](LevelObject::CameraTrigger& t) { t.continuous ^= true; });
    expect_property<LevelObject::CharacterTrigger>(431, [](LevelObject::CharacterTrigger& t) { t.canRetrigger ^= true; });
    expect_property<Timeline>(432, [](Timeline& t) { t.trackArray[0]->set_Name(String("t")); });
    expect_property<LevelObject::WaveSpawner>(433, [](LevelObject::WaveSpawner& w) { w.spawnerRef.path = String("q"); });
    expect_property<LevelObject::PlayerStartGrid>(434, [](LevelObject::PlayerStartGrid& g) { g.height.raw += 1; });
    expect_property<LevelObject::AiPosition>(435, [](LevelObject::AiPosition& p) { p.usedForEvents ^= true; });
    expect_property<LevelObject::GameplayArena>(436, [](LevelObject::GameplayArena& a) { a.width.raw += 1; });
    expect_property<LevelObject::StoryTrigger>(437, [](LevelObject::StoryTrigger& t) { t.canRetrigger ^= true; });
    expect_property<LevelObject::DamageWallSpawner>(438, [](LevelObject::DamageWallSpawner& d) { d.angle.raw += 1; });
    expect_property<Timeline::Keyframe>(1170, [](Timeline::Keyframe& k) { k.set_Time(k.get_Time() + 1); });
    expect_property<Timeline::Track>(1171, [](Timeline::Track& t) { t.set_Name(String("u")); });
    expect_property<Timeline::SurvivalEvent>(1172, [](Timeline::SurvivalEvent& e) { e.forceIfBoss ^= true; });

    EXPECT_EQ(StandaloneTypeModel::GetKeyImpl(type_info_of<Group>()), 910);
    std::vector<int32_t> tags;
    for (const auto& [tag, info] : type_info_of<LevelObject>()->subtypes()) tags.push_back(tag);
    EXPECT_EQ(tags, (std::vector<int32_t>{3, 4, 5, 6, 8, 9, 10, 11, 13, 16, 17, 18, 19, 21, 23, 24}));
    EXPECT_EQ(type_info_of<LevelObjectRef_s<LevelObject::CharacterSpawner>>()->own_key(), 971);
    EXPECT_EQ(type_info_of<LevelObjectRef_s<LevelObject::AiPosition>>()->own_key(), 1176);
    EXPECT_EQ(type_info_of<CommonLib::AssetRef_s<LevelData>>()->own_key(), 911);
    EXPECT_EQ(type_info_of<CommonLib::AssetRef_s<CommonLib::LocalizationData>>()->own_key(), 1113);
    EXPECT_EQ(type_info_of<CommonLib::AssetRef_s<AudioConfigData>>()->own_key(), 1145);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

// Robot assets and their animations: reads from empty messages, arrays made by constructors, driver
// references, keyframes by kind (a plain key turning into a kind, a second kind refused), enumeration
// ranges, copy and equality of keys by kind, the robot instance's references, and the copy property, tags
// and model keys of every type.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "level/level_object_instances.h"
#include "level/robot_data.h"
#include "model/record_model.h"
#include "model/record_test_util.h"
#include "model/standalone_type_model.h"
#include "script/functions_flow.h"
#include "support/generated_code.h"
#include "support/record_fill.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::ComparisonEnum;
using CommonLib::CurveKeyTypeEnum;
using CommonLib::DataEnum_s;
using CommonLib::Fix;
using CommonLib::make;
using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
using Keyframe = RobotAnimation::Keyframe;
using Key = Ptr<Keyframe>;
using Track = RobotAnimation::PartAnimation;

class RobotRecords : public ::testing::Test {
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

TEST_F(RobotRecords, EmptyMessagesReadAsConstructedRecords) {
    auto robot = from_bytes<RobotData>({});
    EXPECT_TRUE(equal(robot, make<RobotData>()));
    ASSERT_FALSE(robot->partArray.IsNull());
    ASSERT_FALSE(robot->jointArray.IsNull());
    EXPECT_EQ(robot->partArray.Length() + robot->jointArray.Length(), 0);
    EXPECT_TRUE(robot->animationArray.IsNull());
    EXPECT_TRUE(robot->potentialDriverCharacterArray.IsNull());
    EXPECT_TRUE(robot->hitArray.IsNull());
    EXPECT_TRUE(robot->seatPartName.IsNull());
    EXPECT_EQ(robot->shockDuration, 20);
    EXPECT_EQ(robot->destroyDuration, 20);
    EXPECT_EQ(robot->shakeDuration, 40);
    EXPECT_EQ(robot->swapTime, 30);
    EXPECT_EQ(robot->swapCooldown.raw, 327680);
    EXPECT_EQ(robot->hitDamageFactor.raw, 65536);

    EXPECT_TRUE(equal(from_bytes<RobotData::RobotPartData>({}), make<RobotData::RobotPartData>()));
    EXPECT_EQ(from_bytes<RobotData::RobotJointData>({})->jointCount, 8);
    EXPECT_EQ(from_bytes<RobotData::JointBone>({})->lenghtRatio.raw, 65536);
    auto animation = from_bytes<RobotAnimation>({});
    EXPECT_EQ(animation->duration, 60);
    EXPECT_EQ(animation->aiWeight, 1);
    auto track = from_bytes<Track>({});
    ASSERT_FALSE(track->keyframeArray.IsNull());
    EXPECT_EQ(track->keyframeArray.Length(), 0);
    EXPECT_TRUE(equal(from_bytes<RobotAnimation::AnimationLink>({}), make<RobotAnimation::AnimationLink>()));
    Key plain = from_bytes<Keyframe>({});
    EXPECT_EQ(typeid(*plain), typeid(Keyframe));

    // Empty arrays write nothing: the constructor's empty arrays come back, a null array stays null.
    auto empty = make<RobotData>();
    const Bytes bytes = to_bytes(empty);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0x20);  // the first field written is 4: no field 1, 2 or 3
    // Unused fields 7 and 14 are skipped.
    EXPECT_TRUE(equal(from_bytes<RobotData>({0x38, 0x01, 0x72, 0x00}), make<RobotData>()));
}

TEST_F(RobotRecords, DriverReferencesAreAllWrittenANullPathAsEmpty) {
    auto robot = make<RobotData>();
    robot->potentialDriverCharacterArray =
        Array<AssetRef_s<CharacterData>>{AssetRef_s<CharacterData>(), AssetRef_s<CharacterData>(String("c"))};
    const Bytes bytes = to_bytes(robot);
    EXPECT_TRUE(contains(bytes, {0x2A, 0x02, 0x0A, 0x00, 0x2A, 0x03, 0x0A, 0x01, 0x63}));
    auto back = from_bytes<RobotData>(bytes);
    ASSERT_EQ(back->potentialDriverCharacterArray.Length(), 2);
    EXPECT_FALSE(back->potentialDriverCharacterArray[0].path.IsNull());
    EXPECT_EQ(back->potentialDriverCharacterArray[0].path, String(""));

    // The copy gives the empty path too; null and empty driver arrays are equal.
    auto copy = generated::deep_copy<RobotData>(robot, nullptr);
    EXPECT_EQ(copy->potentialDriverCharacterArray[0].path, String(""));
    auto a = make<RobotData>();
    auto b = make<RobotData>();
    b->potentialDriverCharacterArray = Array<AssetRef_s<CharacterData>>::New(0);
    EXPECT_TRUE(equal(a, b));

    // A joint's name is its last field, 15, and is read wherever it comes; a bone as constructed writes its
    // ratio 1.0 as the varint 65536.
    auto joint = make<RobotData::RobotJointData>();
    joint->set_Name(String("j"));
    const Bytes joint_bytes = to_bytes(joint);
    EXPECT_EQ(Bytes(joint_bytes.end() - 3, joint_bytes.end()), (Bytes{0x7A, 0x01, 0x6A}));
    EXPECT_EQ(from_bytes<RobotData::RobotJointData>({0x7A, 0x01, 0x6A, 0x40, 0x03})->get_Name(), String("j"));
    EXPECT_EQ(to_bytes(make<RobotData::JointBone>()), (Bytes{0x0A, 0x02, 0x0A, 0x00, 0x12, 0x04, 0x08, 0x80, 0x80, 0x04}));
}

TEST_F(RobotRecords, KeyframesTravelByKindAndAPlainKeyCarriesNoTag) {
    auto track = make<Track>();
    auto pos = make<Keyframe::PosKey>();
    pos->set_Time(4);
    pos->curveHeight = Fix::from_raw(9);
    auto plain = make<Keyframe>();
    plain->set_Time(8);
    track->keyframeArray = Array<Key>{pos, make<Keyframe::Shake>(), plain};
    const Bytes bytes = to_bytes(track);
    // Three fields 2: a PosKey part under tag 3, an empty Shake part under tag 5, a plain key with no tag.
    const Bytes shake_key = {0x12, 0x06, 0x2A, 0x00, 0x08, 0x00, 0x10, 0x00};
    const Bytes plain_key = {0x12, 0x04, 0x08, 0x08, 0x10, 0x00};
    EXPECT_EQ(bytes[0], 0x12);
    EXPECT_EQ(bytes[2], 0x1A);
    EXPECT_TRUE(contains(bytes, shake_key));
    EXPECT_EQ(Bytes(bytes.end() - 6, bytes.end()), plain_key);
    auto back = from_bytes<Track>(bytes);
    ASSERT_EQ(back->keyframeArray.Length(), 3);
    EXPECT_EQ(typeid(*back->keyframeArray[0]), typeid(Keyframe::PosKey));
    EXPECT_EQ(typeid(*back->keyframeArray[1]), typeid(Keyframe::Shake));
    EXPECT_EQ(typeid(*back->keyframeArray[2]), typeid(Keyframe));
    EXPECT_TRUE(equal(back, track));

    // A function key without a function: an empty tag-6 part, read back as a function key.
    auto function_key = make<Keyframe::Function>();
    const Bytes function_bytes = to_bytes<Keyframe>(function_key);
    EXPECT_EQ(Bytes(function_bytes.begin(), function_bytes.begin() + 2), (Bytes{0x32, 0x00}));
    auto function_back = std::dynamic_pointer_cast<Keyframe::Function>(from_bytes<Keyframe>(function_bytes));
    ASSERT_TRUE(function_back);
    EXPECT_FALSE(function_back->function);

    // Time before the tag: the plain key read so far becomes the tag's kind and keeps its Time.
    auto rot = std::dynamic_pointer_cast<Keyframe::RotKey>(from_bytes<Keyframe>({0x08, 0x05, 0x3A, 0x02, 0x0A, 0x00}));
    ASSERT_TRUE(rot);
    EXPECT_EQ(rot->get_Time(), 5);
    // A plain key handed to the reader turns into the kind too; a key of another kind is refused, and so is a
    // second kind in one message.
    auto held = make<Keyframe>();
    held->type = CurveKeyTypeEnum::count;
    auto turned = from_bytes<Keyframe>({0x22, 0x02, 0x08, 0x03}, held);
    auto hit_key = std::dynamic_pointer_cast<Keyframe::HitKey>(turned);
    ASSERT_TRUE(hit_key);
    EXPECT_EQ(hit_key->hitId, 3);
    EXPECT_EQ(hit_key->type, CurveKeyTypeEnum::count);
    EXPECT_NE(read_error<Keyframe>({0x3A, 0x00}, Key(make<Keyframe::PosKey>())), "no error");
    EXPECT_NE(read_error<Keyframe>({0x1A, 0x00, 0x3A, 0x00}), "no error");
    // The same kind again merges into the key held.
    auto same = make<Keyframe::PosKey>();
    EXPECT_EQ(from_bytes<Keyframe>({0x1A, 0x04, 0x12, 0x02, 0x08, 0x02}, Key(same)).get(), same.get());
    EXPECT_EQ(same->curveHeight.raw, 2);
}

TEST_F(RobotRecords, EnumerationsAcceptExactlyTheirDeclaredValues) {
    auto animation = make<RobotAnimation>();
    animation->aiPhaseComparison = static_cast<ComparisonEnum>(7);
    EXPECT_NE(write_error(animation).find("ComparisonEnum.7"), std::string::npos);
    EXPECT_NE(read_error<RobotAnimation>({0x20, 0x07}).find("ComparisonEnum enum is mapped to the wire-value 7"),
              std::string::npos);
    EXPECT_EQ(from_bytes<RobotAnimation>({0x20, 0x06})->aiPhaseComparison, static_cast<ComparisonEnum>(6));

    auto key = make<Keyframe>();
    key->type = static_cast<CurveKeyTypeEnum>(35);
    EXPECT_NE(write_error(key).find("CurveKeyTypeEnum.35"), std::string::npos);
    EXPECT_NE(read_error<Keyframe>({0x10, 0x23}).find("CurveKeyTypeEnum enum is mapped to the wire-value 35"),
              std::string::npos);
    key->type = static_cast<CurveKeyTypeEnum>(34);
    EXPECT_EQ(from_bytes<Keyframe>(to_bytes(key))->type, static_cast<CurveKeyTypeEnum>(34));
}

TEST_F(RobotRecords, KeysAreCopiedAndComparedByKind) {
    auto source = make<Track>();
    auto pos = make<Keyframe::PosKey>();
    pos->position.y = Fix::from_raw(3);
    auto same_kind = make<Keyframe::HitKey>();
    source->keyframeArray = Array<Key>{pos, make<Keyframe::HitKey>()};
    auto dst = make<Track>();
    auto rot = make<Keyframe::RotKey>();
    dst->keyframeArray = Array<Key>{rot, same_kind};
    generated::deep_copy<Track>(source, dst);
    ASSERT_EQ(dst->keyframeArray.Length(), 2);
    auto copied = std::dynamic_pointer_cast<Keyframe::PosKey>(dst->keyframeArray[0]);
    ASSERT_TRUE(copied);
    EXPECT_NE(copied.get(), pos.get());
    EXPECT_EQ(copied->position.y.raw, 3);
    EXPECT_EQ(dst->keyframeArray[1].get(), same_kind.get());

    // A new track from an empty source keeps the constructor's empty array; from a non-empty one, new keys.
    auto empty_copy = generated::deep_copy<Track>(make<Track>(), nullptr);
    EXPECT_EQ(empty_copy->keyframeArray.Length(), 0);
    auto full_copy = generated::deep_copy<Track>(source, nullptr);
    EXPECT_NE(full_copy->keyframeArray[1].get(), source->keyframeArray[1].get());

    // Keys of two kinds at one index are unequal even with equal Time and type; plain keys compare Time and
    // type; a kind's own members count.
    EXPECT_FALSE(equal<Keyframe>(make<Keyframe::PosKey>(), make<Keyframe::RotKey>()));
    auto plain_a = make<Keyframe>();
    auto plain_b = make<Keyframe>();
    EXPECT_TRUE(equal<Keyframe>(plain_a, plain_b));
    plain_b->set_Time(1);
    EXPECT_FALSE(equal<Keyframe>(plain_a, plain_b));
    EXPECT_TRUE(equal<Keyframe>(make<Keyframe::Shake>(), make<Keyframe::Shake>()));
    auto pos_b = make<Keyframe::PosKey>();
    pos_b->curveHeight = Fix::from_raw(1);
    EXPECT_FALSE(equal<Keyframe>(make<Keyframe::PosKey>(), pos_b));
    auto fa = make<Keyframe::Function>();
    auto fb = make<Keyframe::Function>();
    fa->function = make<FunctionData::boolean>();
    fb->function = make<FunctionData::not_>();
    EXPECT_FALSE(equal<Keyframe>(fa, fb));
    fb->function = make<FunctionData::boolean>();
    EXPECT_TRUE(equal<Keyframe>(fa, fb));

    // Joints: a null part name differs from an empty one; a null sprite path equals an empty one.
    auto ja = make<RobotData::RobotJointData>();
    auto jb = make<RobotData::RobotJointData>();
    jb->joint.path = String("");
    EXPECT_TRUE(equal(ja, jb));
    jb->startPartName = DataEnum_s(String(""));
    EXPECT_FALSE(equal(ja, jb));
}

TEST_F(RobotRecords, ARobotInstanceRefersToItsAssetByPath) {
    auto robot = make<RobotInstance>();
    auto copy = generated::deep_copy<RobotInstance>(robot, nullptr);
    EXPECT_FALSE(copy->dataRef.path.IsNull());
    EXPECT_EQ(copy->dataRef.path, String(""));
    EXPECT_TRUE(equal(copy, robot));
    copy->dataRef.set_Path(String("robots/a"));
    EXPECT_FALSE(equal(copy, robot));
    EXPECT_EQ(from_bytes<RobotInstance>(to_bytes(copy))->dataRef.path, String("robots/a"));

    // Joint effects of two kinds with equal members are unequal.
    using JointFx = RobotInstance::JointFx;
    EXPECT_FALSE(equal<JointFx>(make<JointFx::Destroy>(), make<JointFx::Shake>()));
    EXPECT_TRUE(equal<JointFx>(make<JointFx::Destroy>(), make<JointFx::Destroy>()));

    const TypeInfo* robot_ref = type_registry::find(typeid(AssetRef_s<RobotData>));
    ASSERT_TRUE(robot_ref);
    EXPECT_EQ(robot_ref->own_key(), 964);
}

template <class T>
Ptr<T> filled(int32_t seed) {
    testing::RecordFiller filler(seed);
    Ptr<T> o = filler.template filled<T>();
    if constexpr (std::is_same_v<T, Track>) {
        auto function_key = filler.filled<Keyframe::Function>();
        function_key->function = make<FunctionData::boolean>();
        o->keyframeArray = Array<Key>{filler.filled<Keyframe::PosKey>(), filler.filled<Keyframe::HitKey>(),
                                      filler.filled<Keyframe::Shake>(), function_key,
                                      filler.filled<Keyframe::RotKey>(), filler.filled<Keyframe>()};
    } else if constexpr (std::is_same_v<T, RobotAnimation::AnimationLink>) {
        o->conditionFunction = make<FunctionData::boolean>();
    } else if constexpr (std::is_same_v<T, RobotAnimation>) {
        o->partAnimArray = Array<Ptr<Track>>{filled<Track>(seed + 1)};
    } else if constexpr (std::is_same_v<T, RobotData>) {
        o->animationArray = Array<Ptr<RobotAnimation>>{filled<RobotAnimation>(seed + 2)};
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

TEST_F(RobotRecords, EveryTypeHasItsModelKeyTagAndTheCopyProperty) {
    expect_property<RobotData>(956, [](RobotData& r) { r.animationArray[0]->partAnimArray[0]->keyframeArray[0]->set_Time(-1); });
    expect_property<RobotData::RobotPartData>(957, [](RobotData::RobotPartData& p) { p.linkedPawn.set_Path(String("x")); });
    expect_property<RobotData::RobotJointData>(958, [](RobotData::RobotJointData& j) { j.jointBonesArray[0]->lenghtRatio.raw += 1; });
    expect_property<RobotData::JointBone>(959, [](RobotData::JointBone& b) { b.lenghtRatio.raw += 1; });
    expect_property<RobotAnimation>(960, [](RobotAnimation& a) { a.animationLinkArray[1]->loop ^= true; });
    expect_property<Track>(961, [](Track& t) {
        static_cast<Keyframe::HitKey&>(*t.keyframeArray[1]).addDepthFront.raw += 1;
    });
    expect_property<Keyframe>(962, [](Keyframe& k) { k.set_Time(k.get_Time() + 1); });
    expect_property<RobotAnimation::AnimationLink>(963, [](RobotAnimation::AnimationLink& l) {
        static_cast<FunctionData::boolean&>(*l.conditionFunction).value ^= true;
    });

    // The key kinds: tags 3 to 7, their own keys, all looked up as the base.
    std::vector<int32_t> tags;
    for (const auto& [tag, info] : type_info_of<Keyframe>()->subtypes()) tags.push_back(tag);
    EXPECT_EQ(tags, (std::vector<int32_t>{3, 4, 5, 6, 7}));
    const std::vector<std::pair<const TypeInfo*, int32_t>> kinds = {
        {type_info_of<Keyframe::PosKey>(), 616}, {type_info_of<Keyframe::RotKey>(), 617},
        {type_info_of<Keyframe::HitKey>(), 618}, {type_info_of<Keyframe::Shake>(), 619},
        {type_info_of<Keyframe::Function>(), 620}};
    for (const auto& [info, key] : kinds) {
        EXPECT_EQ(info->own_key(), key);
        EXPECT_EQ(StandaloneTypeModel::GetKeyImpl(info), 962);
    }

    // Comparison order: the asset's arrays first, then its flags and timings.
    const auto& members = type_info_of<RobotData>()->view()->members;
    ASSERT_GE(members.size(), 5u);
    EXPECT_EQ(std::string(members[3].name), "aiDriven");
    EXPECT_EQ(std::string(members[4].name), "shockDuration");
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

// Decor assets, decor objects, modifiers and sprite animations: rotations in degrees on the wire, in
// copies and in comparisons, kinds that must come first, a plain sprite turned into an animated one,
// enumeration ranges, members created by constructors, copies that keep no stale link, comparison rules,
// and the copy property of every type.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "level/decor_data.h"
#include "level/decor_instance.h"
#include "level/decor_modifier.h"
#include "level/decor_sprite_animation.h"
#include "model/record_model.h"
#include "model/record_test_util.h"
#include "model/standalone_type_model.h"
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
using Sprite = DecorObject::DecorSpriteData;
using Anim = DecorSpriteAnimation;

class DecorRecords : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

using testing::read_error;

using testing::write_error;

Bytes float_bytes(float f) {
    const uint32_t u = std::bit_cast<uint32_t>(f);
    return {static_cast<uint8_t>(u), static_cast<uint8_t>(u >> 8), static_cast<uint8_t>(u >> 16),
            static_cast<uint8_t>(u >> 24)};
}

using testing::contains;

const float kToRadians = std::bit_cast<float>(0x3C8EFA35u);

TEST_F(DecorRecords, ARotationTravelsInDegreesRoundedToThreeDecimals) {
    auto sprite = make<Sprite>();
    sprite->rotation = 0.5f;
    EXPECT_EQ(sprite->get_Rotation(), 28.648f);
    Bytes field = {0x5D};
    const Bytes degrees = float_bytes(28.648f);
    field.insert(field.end(), degrees.begin(), degrees.end());
    const Bytes bytes = to_bytes<DecorObject>(sprite);
    EXPECT_TRUE(contains(bytes, field));
    auto back = std::dynamic_pointer_cast<Sprite>(from_bytes<DecorObject>(bytes));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->rotation, 28.648f * kToRadians);
    EXPECT_NEAR(back->rotation, 0.5000019f, 1e-7f);

    // A copy goes through the degrees too: 1.0 radian becomes 57.296 degrees, 1.0000038 radians.
    sprite->rotation = 1.0f;
    auto copy = generated::deep_copy<Sprite>(sprite, nullptr);
    EXPECT_EQ(copy->rotation, 57.296f * kToRadians);
    EXPECT_NEAR(copy->rotation, 1.0000038f, 1e-7f);
    sprite->rotation = 0.0f;
    EXPECT_EQ(generated::deep_copy<Sprite>(sprite, nullptr)->rotation, 0.0f);

    // Comparison: 0.1 and 0.10001 radians both show 5.730 degrees; a NaN rotation is unequal to itself.
    auto a = make<Sprite>();
    auto b = make<Sprite>();
    a->rotation = 0.1f;
    b->rotation = 0.10001f;
    EXPECT_TRUE(equal(a, b));
    b->rotation = 0.2f;
    EXPECT_FALSE(equal(a, b));
    a->rotation = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(equal(a, a));
}

TEST_F(DecorRecords, AKindComesFirstAndAPlainSpriteTurnsIntoItsKind) {
    // Turbulence: its part under 9, then the base's field 8.
    auto turbulence = make<Anim::Turbulence>();
    turbulence->expositionTime = 4;
    const Bytes bytes = to_bytes<Anim>(turbulence);
    EXPECT_EQ(bytes.front(), 0x4A);
    EXPECT_EQ(Bytes(bytes.end() - 2, bytes.end()), (Bytes{0x40, 0x04}));
    EXPECT_TRUE(equal<Anim>(from_bytes<Anim>(bytes), turbulence));
    EXPECT_EQ(read_error<Anim>({0x40, 0x04, 0x4A, 0x00}), "No parameterless constructor found for DecorSpriteAnimation");
    EXPECT_EQ(read_error<DecorObject>({0x10, 0x01, 0x6A, 0x00}), "No parameterless constructor found for DecorObject");
    EXPECT_EQ(read_error<DecorModifier>({}), "No parameterless constructor found for DecorModifier");

    // A sprite part whose image comes before the animated kind keeps the image.
    auto animated = std::dynamic_pointer_cast<DecorObject::SpriteAnimationData>(
        from_bytes<DecorObject>({0x5A, 0x09, 0x0A, 0x05, 0x0A, 0x03, 'a', '/', 'b', 0x62, 0x00}));
    ASSERT_TRUE(animated);
    EXPECT_EQ(animated->spriteDataRef.path, String("a/b"));
    EXPECT_EQ(animated->musicSyncId, -1);
    EXPECT_TRUE(animated->loop);
    // A plain sprite and an audio region travel under their base's tag.
    EXPECT_EQ(typeid(*from_bytes<DecorObject>({0x5A, 0x00})), typeid(Sprite));
    auto region = make<DecorObject::AudioRegionData>();
    const Bytes region_bytes = to_bytes<DecorObject>(region);
    ASSERT_GT(region_bytes.size(), 4u);
    EXPECT_EQ(Bytes(region_bytes.begin(), region_bytes.begin() + 2), (Bytes{0x8A, 0x01}));
    EXPECT_EQ(Bytes(region_bytes.begin() + 3, region_bytes.begin() + 5), (Bytes{0x9A, 0x01}));  // 19 first
    EXPECT_TRUE(equal<DecorObject>(from_bytes<DecorObject>(region_bytes), region));
    // Two sibling kinds in one message are refused.
    EXPECT_NE(read_error<Anim>({0x0A, 0x00, 0x12, 0x00}), "no error");
    EXPECT_NE(read_error<DecorModifier>({0x0A, 0x00, 0x12, 0x00}), "no error");
}

TEST_F(DecorRecords, EnumerationsAcceptTheirCountValueAndNothingAbove) {
    auto light = make<DecorObject::LightData>();
    light->blend = BlendModeEnum::count;
    auto back = from_bytes<DecorObject>(to_bytes<DecorObject>(light));
    EXPECT_EQ(back->blend, BlendModeEnum::count);
    light->blend = static_cast<BlendModeEnum>(12);
    EXPECT_NE(write_error<DecorObject>(light), "no error");
    EXPECT_NE(read_error<DecorObject>({0x6A, 0x00, 0x18, 0x0C}), "no error");
    EXPECT_NE(read_error<Anim>({0x2A, 0x02, 0x10, 0x05}), "no error");  // quake type 5
    EXPECT_EQ(std::dynamic_pointer_cast<Anim::Quake>(from_bytes<Anim>({0x2A, 0x02, 0x10, 0x04}))->type,
              Anim::Quake::QuakeTypeEnum::count);
    EXPECT_NE(read_error<DecorModifier>({0x12, 0x02, 0x10, 0x04}), "no error");  // frequency 4
}

TEST_F(DecorRecords, ConstructorsMakeWhatAReadKeeps) {
    auto decor = from_bytes<DecorData>({});
    EXPECT_TRUE(equal(decor, make<DecorData>()));
    EXPECT_EQ(decor->cameraDefaultSizeY.raw, 707788);
    EXPECT_TRUE(decor->fog == nullptr);
    ASSERT_TRUE(decor->postFx);
    EXPECT_EQ(decor->postFx->gamma, 1.0f);
    ASSERT_EQ(decor->reflectionPlane.Length(), 1);
    auto zoom = std::dynamic_pointer_cast<DecorObject::RegionData>(from_bytes<DecorObject>({0x92, 0x01, 0x00}));
    ASSERT_TRUE(zoom);
    EXPECT_EQ(zoom->viewHeight.raw, 707789);

    // Null members that a constructor makes come back made; a null fog stays null.
    auto holder = make<DecorData>();
    holder->postFx = nullptr;
    auto emitter = make<DecorObject::EmitterData>();
    emitter->emitterData = nullptr;
    auto fog = make<DecorObject::FogData>();
    fog->fogSetting = nullptr;
    holder->objectArray = Array<Ptr<DecorObject>>{emitter, fog};
    auto read = from_bytes<DecorData>(to_bytes(holder));
    EXPECT_TRUE(read->postFx);
    EXPECT_TRUE(read->fog == nullptr);
    EXPECT_TRUE(std::static_pointer_cast<DecorObject::EmitterData>(read->objectArray[0])->emitterData);
    EXPECT_TRUE(std::static_pointer_cast<DecorObject::FogData>(read->objectArray[1])->fogSetting);

    // Modifiers: the default exclusion group, new conditions where the constructor makes them.
    auto rogue = std::dynamic_pointer_cast<DecorModifier::RogueGenData>(from_bytes<DecorModifier>({0x12, 0x00}));
    ASSERT_TRUE(rogue);
    ASSERT_EQ(rogue->exclusionGroupArray.Length(), 1);
    EXPECT_EQ(rogue->exclusionGroupArray[0]->exclusionArray[1].value, String("Ground_B"));
    auto visibility = make<DecorModifier::VisibiltyData>();
    auto step = make<DecorModifier::VisibiltyData::NameAndStep>();
    step->condition = nullptr;
    visibility->childToShowArray = Array<Ptr<DecorModifier::VisibiltyData::NameAndStep>>{step, nullptr};
    auto visibility_back =
        std::dynamic_pointer_cast<DecorModifier::VisibiltyData>(from_bytes<DecorModifier>(to_bytes<DecorModifier>(visibility)));
    ASSERT_EQ(visibility_back->childToShowArray.Length(), 1);
    ASSERT_TRUE(visibility_back->childToShowArray[0]->condition);
    EXPECT_EQ(visibility_back->childToShowArray[0]->condition->step, -1);
    auto self = make<DecorModifier::SelfVisibiltyData>();
    EXPECT_TRUE(std::static_pointer_cast<DecorModifier::SelfVisibiltyData>(
                    from_bytes<DecorModifier>(to_bytes<DecorModifier>(self)))->condition == nullptr);
}

TEST_F(DecorRecords, ComparisonsFollowTheRuntimeKindAndFloatRules) {
    auto fog = make<DecorData::FogSetting>();
    fog->curve = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(equal(fog, fog));
    EXPECT_FALSE(equal<DecorObject>(make<DecorObject::SpriteAnimationData>(), make<Sprite>()));
    EXPECT_FALSE(equal<DecorModifier>(make<DecorModifier::FadeData>(), make<DecorModifier::RogueGenData>()));
    auto a = make<DecorObject::GroupData>();
    auto b = make<DecorObject::GroupData>();
    a->childArray = Array<Ptr<DecorObject>>{make<DecorObject::LightData>()};
    b->childArray = Array<Ptr<DecorObject>>{make<DecorObject::LightData>()};
    b->childArray[0]->_parent = b.get();
    EXPECT_TRUE(equal(a, b));
    b->childArray[0]->color.g = 1;
    EXPECT_FALSE(equal(a, b));
    auto animated_a = make<DecorObject::SpriteAnimationData>();
    auto animated_b = make<DecorObject::SpriteAnimationData>();
    animated_b->quakeAnimList.Add(String("x"));
    EXPECT_TRUE(equal(animated_a, animated_b));
}

// A copied decor links its own objects and lists its own zones, as a loaded one does.
TEST_F(DecorRecords, ACopiedDecorRebuildsItsLinksAndTables) {
    auto group = make<DecorObject::GroupData>();
    group->decorModifierArray = Array<Ptr<DecorModifier>>{make<DecorModifier::MusicSyncEventData>()};
    auto zone = make<DecorObject::ZoneData>();
    zone->zone.pointArray = Array<CommonLib::FixVec2>::New(3);
    group->childArray = Array<Ptr<DecorObject>>{zone, make<DecorObject::AudioRegionData>()};
    auto source = make<DecorData>();
    source->objectArray = Array<Ptr<DecorObject>>{group, make<DecorObject::RegionData>()};
    source->on_root_asset_modified(String());

    auto other = make<DecorData>();
    other->objectArray = Array<Ptr<DecorObject>>{make<DecorObject::GroupData>(), make<DecorObject::ZoneData>()};
    other->on_root_asset_modified(String());
    const Ptr<DecorObject> old_zone = other->objectArray[1];

    for (Ptr<DecorData> dst : {Ptr<DecorData>(), other}) {
        auto copy = generated::deep_copy<DecorData>(source, dst);
        auto copied_group = std::static_pointer_cast<DecorObject::GroupData>(copy->objectArray[0]);
        ASSERT_EQ(copy->_zoneArray.Length(), 1);
        EXPECT_EQ(copy->_zoneArray[0].get(), copied_group->childArray[0].get());
        EXPECT_NE(copy->_zoneArray[0].get(), old_zone.get());
        EXPECT_FALSE(copy->_zoneArray[0]->zone.pointArray.same(zone->zone.pointArray));
        EXPECT_EQ(copy->_soundArray.Length(), 1);
        EXPECT_EQ(copy->_regionArray.Length(), 1);
        EXPECT_EQ(copy->_groupArray.Length(), 1);
        EXPECT_EQ(copied_group->childArray[0]->_parent, copied_group.get());
        EXPECT_EQ(copied_group->decorModifierArray[0]->_parent, copied_group.get());
        EXPECT_TRUE(equal(copy, source));
        EXPECT_EQ(to_bytes(copy), to_bytes(source));
    }
}

// The runtime decor carries no record member: a copy into one leaves it as it is, a copy without one makes
// a fresh one, and two compare equal.
TEST_F(DecorRecords, ADecorInstanceCopiesNoMember) {
    auto source = make<DecorInstance>();
    auto dst = make<DecorInstance>();
    EXPECT_EQ(generated::deep_copy<DecorInstance>(source, dst).get(), dst.get());
    auto fresh = generated::deep_copy<DecorInstance>(source, nullptr);
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), source.get());
    EXPECT_TRUE(generated::deep_copy<DecorInstance>(nullptr, dst) == nullptr);
    EXPECT_TRUE(equal(fresh, source));
}

template <class T>
Ptr<T> filled(int32_t seed) {
    testing::RecordFiller filler(seed);
    Ptr<T> o = filler.template filled<T>();
    if constexpr (std::is_same_v<T, DecorData>) {
        auto group = filled<DecorObject::GroupData>(seed + 1);
        group->childArray = Array<Ptr<DecorObject>>{filled<DecorObject::SpriteAnimationData>(seed + 2),
                                                    filler.filled<DecorObject::ZoneData>(),
                                                    filler.filled<DecorObject::AudioRegionData>()};
        o->objectArray = Array<Ptr<DecorObject>>{group, filled<Sprite>(seed + 3), filler.filled<DecorObject::FogData>(),
                                                 filler.filled<DecorObject::EmitterData>(),
                                                 filler.filled<DecorObject::LightData>(), filler.filled<DecorObject::RegionData>(),
                                                 filler.filled<DecorObject::ScrollerData>(), filler.filled<DecorObject::SoundData>()};
    } else if constexpr (std::is_same_v<T, DecorObject::GroupData>) {
        o->decorModifierArray = Array<Ptr<DecorModifier>>{
            filler.filled<DecorModifier::VisibiltyData>(), filler.filled<DecorModifier::RogueGenData>(),
            filler.filled<DecorModifier::DisplacementData>(), filler.filled<DecorModifier::ElevatorData>(),
            filler.filled<DecorModifier::ScrollerSpeedData>(), filler.filled<DecorModifier::MusicSyncEventData>(),
            filler.filled<DecorModifier::SelfVisibiltyData>(), filler.filled<DecorModifier::BlinkSmoothColorData>(),
            filler.filled<DecorModifier::FadeData>()};
    } else if constexpr (std::is_base_of_v<Sprite, T>) {
        o->animationArray = Array<Ptr<Anim>>{
            filler.filled<Anim::Scroll>(), filler.filled<Anim::Blink>(), filler.filled<Anim::BlinkSmooth>(),
            filler.filled<Anim::Rotate>(), filler.filled<Anim::Quake>(), filler.filled<Anim::BlinkSmoothColor>(),
            filler.filled<Anim::BackAndForth>(), filler.filled<Anim::Turbulence>()};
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

TEST_F(DecorRecords, EveryTypeHasItsModelKeyAndTheCopyProperty) {
    expect_property<DecorData>(900, [](DecorData& d) { d.objectArray[0]->childArray[0]->visible ^= true; });
    expect_property<DecorData::FogSetting>(902, [](DecorData::FogSetting& f) { f.stepDepth += 1; });
    expect_property<PostFxSetting>(903, [](PostFxSetting& p) { p.enableBloom ^= true; });
    expect_property<DecorObject::GroupData>(398, [](DecorObject::GroupData& g) {
        static_cast<DecorModifier::ElevatorData&>(*g.decorModifierArray[3]).associatedStep += 1;
    });
    expect_property<Sprite>(399, [](Sprite& s) {
        static_cast<Anim::Turbulence&>(*s.animationArray[7]).keepSync ^= true;
    });
    expect_property<DecorObject::SpriteAnimationData>(400, [](DecorObject::SpriteAnimationData& s) { s.flipX ^= true; });
    expect_property<DecorObject::LightData>(401, [](DecorObject::LightData& l) { l.castShadows ^= true; });
    expect_property<DecorObject::ZoneData>(402, [](DecorObject::ZoneData& z) { z.zone.pointArray[0].x.raw += 1; });
    expect_property<DecorObject::ScrollerData>(403, [](DecorObject::ScrollerData& s) { s.gap.x += 1.0f; });
    expect_property<DecorObject::EmitterData>(404, [](DecorObject::EmitterData& e) { e.onGameplayPlane ^= true; });
    expect_property<DecorObject::SoundData>(405, [](DecorObject::SoundData& s) { s.ambientSound = String("s"); });
    expect_property<DecorObject::AudioRegionData>(406, [](DecorObject::AudioRegionData& a) { a.size.x += 1.0f; });
    expect_property<DecorObject::RegionData>(407, [](DecorObject::RegionData& r) { r.viewHeight.raw += 1; });
    expect_property<DecorObject::FogData>(408, [](DecorObject::FogData& f) { f.fogSetting->stepDepth += 1; });
    expect_property<DecorModifier::VisibiltyData>(750, [](DecorModifier::VisibiltyData& v) {
        v.childToShowArray[0]->condition->step += 1;
    });
    expect_property<DecorModifier::FadeData>(751, [](DecorModifier::FadeData& f) { f.childToFadeArray[0]->color.r ^= 1; });
    expect_property<DecorModifier::RogueGenData>(752, [](DecorModifier::RogueGenData& r) { r.crossfade ^= true; });
    expect_property<DecorModifier::DisplacementData>(753, [](DecorModifier::DisplacementData& d) { d.motions[0]->time += 1; });
    expect_property<DecorModifier::ElevatorData>(754, [](DecorModifier::ElevatorData& e) { e.associatedStep += 1; });
    expect_property<DecorModifier::ScrollerSpeedData>(755, [](DecorModifier::ScrollerSpeedData& s) { s.condition->reverse ^= true; });
    expect_property<DecorModifier::MusicSyncEventData>(756, [](DecorModifier::MusicSyncEventData& m) { m.hide += 1; });
    expect_property<DecorModifier::SelfVisibiltyData>(757, [](DecorModifier::SelfVisibiltyData& s) { s.condition->step += 1; });
    expect_property<DecorModifier::BlinkSmoothColorData>(758, [](DecorModifier::BlinkSmoothColorData& b) { b.colorB.b ^= 1; });
    expect_property<DecorModifier::VisibiltyData::NameAndStep>(1181, [](DecorModifier::VisibiltyData::NameAndStep& n) {
        n.name = DataEnum_s(String("n"));
    });
    expect_property<DecorModifier::FadeData::NameAndStep>(1183, [](DecorModifier::FadeData::NameAndStep& n) { n.transition.y += 1.0f; });
    expect_property<DecorModifier::RogueGenData::ExclusionGroup>(1184, [](DecorModifier::RogueGenData::ExclusionGroup& g) {
        g.exclusionArray[0] = DataEnum_s(String("e"));
    });
    expect_property<DecorModifier::DisplacementData::MotionData>(1185, [](DecorModifier::DisplacementData::MotionData& m) {
        m.reverse ^= true;
    });
    expect_property<Anim::Turbulence>(733, [](Anim::Turbulence& t) { t.octaves += 1.0f; });
    expect_property<Anim::Scroll>(734, [](Anim::Scroll& s) { s.keepSynced ^= true; });
    expect_property<Anim::Blink>(735, [](Anim::Blink& b) { b.onFeedback.set_Path(String("f")); });
    expect_property<Anim::BlinkSmooth>(736, [](Anim::BlinkSmooth& b) { b.range.x += 1.0f; });
    expect_property<Anim::BlinkSmoothColor>(737, [](Anim::BlinkSmoothColor& b) { b.colorA.a ^= 1; });
    expect_property<Anim::Rotate>(738, [](Anim::Rotate& r) { r.oscRandom += 1; });
    expect_property<Anim::BackAndForth>(739, [](Anim::BackAndForth& b) { b.flipOnReturn ^= true; });
    expect_property<Anim::Quake>(740, [](Anim::Quake& q) { q.mass += 1.0f; });

    EXPECT_EQ(StandaloneTypeModel::GetKeyImpl(type_info_of<DecorObject::SpriteAnimationData>()), 901);
    EXPECT_EQ(StandaloneTypeModel::GetKeyImpl(type_info_of<Anim::Quake>()), 1137);
    EXPECT_EQ(StandaloneTypeModel::GetKeyImpl(type_info_of<DecorModifier::FadeData>()), 1182);
    EXPECT_EQ(type_info_of<DecorObject>()->own_key(), 901);
    EXPECT_EQ(type_info_of<CommonLib::AssetRef_s<DecorData>>()->own_key(), 904);
    std::vector<int32_t> tags;
    for (const auto& [tag, info] : type_info_of<DecorObject>()->subtypes()) tags.push_back(tag);
    EXPECT_EQ(tags, (std::vector<int32_t>{10, 11, 13, 14, 16, 17, 18, 20}));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

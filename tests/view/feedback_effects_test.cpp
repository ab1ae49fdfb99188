// Rumble, whole-screen, particle emitter and sprite effect records: reads from empty messages, nested
// objects made by constructors, the kind-first form of a sprite effect and its errors, a tag of another
// kind, enumeration ranges, copy and equality, and the copy property, tags and model keys of every type.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "model/record_model.h"
#include "model/record_test_util.h"
#include "model/standalone_type_model.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "view/feedback_effects.h"
#include "view/sprite_effect_data.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::Color_s;
using CommonLib::make;
using CommonLib::Vec2;
using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
using Effect = Ptr<SpriteEffectData>;
using Rumble = ControllerRumbleData::Rumble;

class FeedbackEffectRecords : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

using testing::read_error;

using testing::write_error;

Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

TEST_F(FeedbackEffectRecords, EmptyMessagesReadAsConstructedRecords) {
    EXPECT_TRUE(equal(from_bytes<ControllerRumbleData>({}), make<ControllerRumbleData>()));
    EXPECT_TRUE(equal(from_bytes<Rumble>({}), make<Rumble>()));
    EXPECT_TRUE(equal(from_bytes<FullScreenEffectData>({}), make<FullScreenEffectData>()));
    EXPECT_TRUE(equal(from_bytes<ParticleEmitterData>({}), make<ParticleEmitterData>()));
    EXPECT_TRUE(equal(from_bytes<ParticleEmitterData::Emitter>({}), make<ParticleEmitterData::Emitter>()));
    EXPECT_TRUE(equal(from_bytes<ParticleEmitterData::Particle>({}), make<ParticleEmitterData::Particle>()));

    // The defaults themselves, where a wrong constant would pass the comparison above.
    auto screen = from_bytes<FullScreenEffectData>({});
    EXPECT_EQ(screen->darkenScreen, Color_s(255, 255, 255, 255));
    EXPECT_EQ(screen->brightenScreen, Color_s(0, 0, 0, 0));
    EXPECT_EQ(screen->zoomFactor, 1.0f);
    EXPECT_TRUE(screen->quakeOnDestroyables);
    auto emitter = from_bytes<ParticleEmitterData>({});
    ASSERT_TRUE(emitter->emitter && emitter->particle);
    EXPECT_EQ(emitter->emitter->amount, 60.0f);
    EXPECT_EQ(emitter->emitter->duration, 1.0f);
    EXPECT_EQ(emitter->emitter->size.x, 1.0f);
    EXPECT_EQ(emitter->particle->animationId, -1);
    EXPECT_EQ(emitter->particle->scale.x, 1.0f);
    EXPECT_EQ(emitter->particle->scale.y, 0.0f);
    EXPECT_EQ(emitter->particle->bounceDamping, 0.5f);
    EXPECT_EQ(emitter->particle->fade, ParticleEmitterData::Particle::FadeEnum::fadeOut);
    EXPECT_EQ(emitter->particle->colorize, ParticleEmitterData::Particle::BlendEnum::premultiply);

    // Each effect kind from an empty part under its tag: its constructor's values, the shared timing
    // included (pauseBeforeLoop -1).
    const std::vector<std::pair<int, Effect>> kinds = {
        {10, make<SprFxTrail>()},    {11, make<SprFxGlow>()},   {12, make<SprFxShield>()},
        {13, make<SprFxColorize>()}, {14, make<SprFxPalette>()}, {15, make<SprFxSprite>()},
        {16, make<SprFxParticle>()}, {17, make<SprFxShake>()}};
    for (const auto& [tag, made] : kinds) {
        SCOPED_TRACE(tag);
        const int header = tag << 3 | 2;
        Effect read = from_bytes<SpriteEffectData>(
            header < 128 ? Bytes{static_cast<uint8_t>(header), 0x00}
                         : Bytes{static_cast<uint8_t>(header | 0x80), static_cast<uint8_t>(header >> 7), 0x00});
        ASSERT_TRUE(read);
        EXPECT_EQ(typeid(*read), typeid(*made));
        EXPECT_TRUE(equal(read, made));
        EXPECT_EQ(read->pauseBeforeLoop, -1);
    }
    auto trail = std::static_pointer_cast<SprFxTrail>(kinds[0].second);
    EXPECT_EQ(trail->particleLife, 50);
    EXPECT_EQ(trail->particleColor, Color_s(255, 255, 255, 255));
    EXPECT_EQ(std::static_pointer_cast<SprFxColorize>(kinds[3].second)->blend,
              SprFxColorize::BlendEnum::premultiply);
    EXPECT_EQ(std::static_pointer_cast<SprFxSprite>(kinds[5].second)->scale.y, 1.0f);
}

TEST_F(FeedbackEffectRecords, ANullNestedObjectReadsBackAsTheConstructorsObject) {
    auto emitter = make<ParticleEmitterData>();
    emitter->emitter = nullptr;
    emitter->particle->animationId = 4;
    const Bytes bytes = to_bytes(emitter);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xAA);  // field 101, the particle; no field 100
    EXPECT_EQ(bytes[1], 0x06);
    auto back = from_bytes<ParticleEmitterData>(bytes);
    ASSERT_TRUE(back->emitter);
    EXPECT_EQ(back->emitter->amount, 60.0f);
    EXPECT_EQ(back->particle->animationId, 4);

    auto rumble = make<ControllerRumbleData>();
    rumble->defaultRumble = nullptr;
    EXPECT_TRUE(to_bytes(rumble).empty());
    auto rumble_back = from_bytes<ControllerRumbleData>({});
    ASSERT_TRUE(rumble_back->defaultRumble);
    EXPECT_TRUE(equal(rumble_back->defaultRumble, make<Rumble>()));

    // A particle effect without its emitter writes an empty part under tag 16 and reads back with one.
    auto particle = make<SprFxParticle>();
    particle->emitterData = nullptr;
    const Bytes effect_bytes = to_bytes<SpriteEffectData>(particle);
    EXPECT_EQ(Bytes(effect_bytes.begin(), effect_bytes.begin() + 2), (Bytes{0x82, 0x01}));
    EXPECT_EQ(effect_bytes[2], 0x00);
    auto particle_back = std::dynamic_pointer_cast<SprFxParticle>(from_bytes<SpriteEffectData>(effect_bytes));
    ASSERT_TRUE(particle_back && particle_back->emitterData);
    EXPECT_EQ(particle_back->emitterData->emitter->amount, 60.0f);

    // A nested message merges into the objects the constructor made: a rumble part holding only field 1.
    auto merged = from_bytes<ControllerRumbleData>({0x0A, 0x02, 0x08, 0x07});
    EXPECT_EQ(merged->defaultRumble->fatDuration, 7);
}

TEST_F(FeedbackEffectRecords, AnEffectIsWrittenKindFirstThenItsTiming) {
    auto glow = make<SprFxGlow>();
    glow->duration = 30;
    const Bytes zero_float = {0x00, 0x00, 0x00, 0x00};
    const Bytes expected = cat({{0x5A, 0x19},                                            // tag 11, 25 bytes
                                {0x0A, 0x08, 0x08, 0x00, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00},  // color
                                {0x15}, zero_float, {0x1D}, zero_float, {0x25}, zero_float,   // radius, bias, anim
                                {0x08, 0x00, 0x10, 0x1E},                                      // wait, duration 30
                                {0x18, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}});  // -1
    EXPECT_EQ(to_bytes<SpriteEffectData>(glow), expected);
    auto back = std::dynamic_pointer_cast<SprFxGlow>(from_bytes<SpriteEffectData>(expected));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->duration, 30);
    EXPECT_EQ(back->pauseBeforeLoop, -1);

    // The palette's part holds fields 1 and 3, the shake's fields 2 and 3.
    auto palette = make<SprFxPalette>();
    palette->highPrio = true;
    const Bytes palette_bytes = to_bytes<SpriteEffectData>(palette);
    EXPECT_EQ(Bytes(palette_bytes.begin(), palette_bytes.begin() + 8),
              (Bytes{0x72, 0x06, 0x08, 0x01, 0x1A, 0x02, 0x0A, 0x00}));
    auto shake = make<SprFxShake>();
    shake->shakeDistance = CommonLib::Fix::from_raw(5);
    const Bytes shake_bytes = to_bytes<SpriteEffectData>(shake);
    EXPECT_EQ(Bytes(shake_bytes.begin(), shake_bytes.begin() + 8),
              (Bytes{0x8A, 0x01, 0x06, 0x12, 0x02, 0x08, 0x05, 0x18}));

    // A sprite with no animation name writes no field 2 and reads it back null; its null sprite path is
    // written as the empty path.
    auto sprite = make<SprFxSprite>();
    const Bytes sprite_bytes = to_bytes<SpriteEffectData>(sprite);
    EXPECT_EQ(Bytes(sprite_bytes.begin() + 2, sprite_bytes.begin() + 7), (Bytes{0x0A, 0x02, 0x0A, 0x00, 0x1A}));
    auto sprite_back = std::dynamic_pointer_cast<SprFxSprite>(from_bytes<SpriteEffectData>(sprite_bytes));
    ASSERT_TRUE(sprite_back);
    EXPECT_TRUE(sprite_back->animationName.IsNull());
    EXPECT_FALSE(sprite_back->spriteRef.path.IsNull());
    EXPECT_EQ(sprite_back->spriteRef.path, String(""));
}

TEST_F(FeedbackEffectRecords, AnEffectMessageMustNameItsKindBeforeAnythingElse) {
    const std::string refused = "No parameterless constructor found for SpriteEffectData";
    EXPECT_EQ(read_error<SpriteEffectData>({}), refused);
    EXPECT_EQ(read_error<SpriteEffectData>({0x08, 0x01, 0x10, 0x02, 0x18, 0x03}), refused);
    EXPECT_EQ(read_error<SpriteEffectData>({0x20, 0x01, 0x5A, 0x00}), refused);  // an unknown field first
    // Once the kind is known, unknown fields are skipped.
    auto glow = from_bytes<SpriteEffectData>({0x5A, 0x00, 0x20, 0x01, 0x10, 0x04});
    ASSERT_TRUE(std::dynamic_pointer_cast<SprFxGlow>(glow));
    EXPECT_EQ(glow->duration, 4);
}

TEST_F(FeedbackEffectRecords, ATagOfAnotherKindStartsANewEffectThatKeepsTheTiming) {
    auto held = make<SprFxGlow>();
    held->duration = 7;
    held->radius = 2.0f;
    // Same kind: the held effect is filled.
    auto same = from_bytes<SpriteEffectData>({0x5A, 0x05, 0x1D, 0x00, 0x00, 0x80, 0x3F}, held);
    EXPECT_EQ(same.get(), held.get());
    EXPECT_EQ(held->bias, 1.0f);
    // Another kind: a new shield with the held timing; the glow is left as it was.
    auto other = from_bytes<SpriteEffectData>({0x62, 0x00}, held);
    auto shield = std::dynamic_pointer_cast<SprFxShield>(other);
    ASSERT_TRUE(shield);
    EXPECT_EQ(shield->duration, 7);
    EXPECT_EQ(shield->pauseBeforeLoop, -1);
    EXPECT_EQ(held->radius, 2.0f);
    // Two tags in one message: the last kind wins and keeps what the message set before it.
    auto twice = from_bytes<SpriteEffectData>({0x5A, 0x00, 0x10, 0x03, 0x8A, 0x01, 0x00});
    ASSERT_TRUE(std::dynamic_pointer_cast<SprFxShake>(twice));
    EXPECT_EQ(twice->duration, 3);
}

TEST_F(FeedbackEffectRecords, EnumerationsAcceptExactlyTheirDeclaredValues) {
    auto rumble = make<Rumble>();
    rumble->fatShape = Rumble::ShapeEnum::count;  // declared: written and read back
    EXPECT_EQ(from_bytes<Rumble>(to_bytes(rumble))->fatShape, Rumble::ShapeEnum::count);
    rumble->fatShape = static_cast<Rumble::ShapeEnum>(5);
    EXPECT_NE(write_error(rumble).find("No wire-value is mapped to the enum "
                                       "StoneFinchGames.TheGame.ControllerRumbleData+Rumble+ShapeEnum.5 at position"),
              std::string::npos);
    for (uint8_t field : {0x20, 0x30}) {
        EXPECT_EQ(read_error<Rumble>({field, 0x05}),
                  "No StoneFinchGames.TheGame.ControllerRumbleData+Rumble+ShapeEnum enum is mapped to the wire-value 5");
    }

    auto shake = make<SprFxShake>();
    shake->style = static_cast<SprFxShake::shakeStyle>(9);
    EXPECT_NE(write_error<SpriteEffectData>(shake).find("FullScreenEffectData+shakeStyle.9"), std::string::npos);
    EXPECT_NE(read_error<SpriteEffectData>({0x8A, 0x01, 0x02, 0x18, 0x09}).find("enum is mapped to the wire-value 9"),
              std::string::npos);
    // A colour channel above 255 fails the read.
    EXPECT_NE(read_error<FullScreenEffectData>({0x22, 0x03, 0x08, 0x80, 0x02}), "no error");
}

TEST_F(FeedbackEffectRecords, CopiesReuseEffectsOfTheSameKindAndNestedObjects) {
    auto glow = make<SprFxGlow>();
    glow->radius = 3.0f;
    auto same_kind = make<SprFxGlow>();
    Effect copy = generated::deep_copy<SpriteEffectData>(glow, same_kind);
    EXPECT_EQ(copy.get(), same_kind.get());
    EXPECT_EQ(same_kind->radius, 3.0f);
    Effect replaced = generated::deep_copy<SpriteEffectData>(glow, make<SprFxShield>());
    ASSERT_TRUE(std::dynamic_pointer_cast<SprFxGlow>(replaced));
    EXPECT_TRUE(equal<SpriteEffectData>(replaced, glow));

    // The particle effect copies its emitter into the destination's; a null source emitter gives null.
    auto particle = make<SprFxParticle>();
    particle->emitterData->emitter->amount = 5.0f;
    auto dst = make<SprFxParticle>();
    auto dst_emitter = dst->emitterData;
    generated::deep_copy<SpriteEffectData>(particle, dst);
    EXPECT_EQ(dst->emitterData.get(), dst_emitter.get());
    EXPECT_EQ(dst->emitterData->emitter->amount, 5.0f);
    particle->emitterData = nullptr;
    auto fresh = std::static_pointer_cast<SprFxParticle>(generated::deep_copy<SpriteEffectData>(particle, nullptr));
    EXPECT_FALSE(fresh->emitterData);

    auto rumble = make<ControllerRumbleData>();
    rumble->defaultRumble = nullptr;
    EXPECT_FALSE(generated::deep_copy<ControllerRumbleData>(rumble, nullptr)->defaultRumble);
}

TEST_F(FeedbackEffectRecords, EqualityComparesKindsAndFloatsAsNumbers) {
    Effect glow = make<SprFxGlow>();
    Effect shield = make<SprFxShield>();
    EXPECT_FALSE(equal(glow, shield));
    EXPECT_TRUE(equal(glow, Effect(make<SprFxGlow>())));

    auto a = make<Rumble>();
    a->fatIntensity = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(equal(a, a));
    auto b = make<Rumble>();
    b->fatIntensity = -0.0f;
    EXPECT_TRUE(equal(b, make<Rumble>()));
}

template <class T>
void expect_family_member(int32_t key, const std::function<void(T&)>& change) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    EXPECT_EQ(type_info_of<T>()->own_key(), key);
    for (int32_t seed : {key, key + 7}) {
        testing::RecordFiller filler(seed);
        Ptr<T> source = filler.template filled<T>();
        const Bytes bytes = to_bytes<T>(source);
        Ptr<T> read = from_bytes<T>(bytes);
        EXPECT_TRUE(generated::deep_equals<T>(source, read));
        EXPECT_EQ(to_bytes<T>(read), bytes);
        testing::expect_copy_property<T>(source, generated::deep_copy<T>(filler.template filled<T>(), nullptr),
                                         change);
    }
}

template <class K>
Effect filled_kind(int32_t seed) {
    testing::RecordFiller filler(seed);
    return filler.filled<K>();
}

TEST_F(FeedbackEffectRecords, EveryTypeHasItsModelKeyTagAndTheCopyProperty) {
    expect_family_member<ControllerRumbleData>(805, [](ControllerRumbleData& r) { r.defaultRumble->fatDuration += 1; });
    expect_family_member<Rumble>(806, [](Rumble& r) { r.thinDuration += 1; });
    expect_family_member<FullScreenEffectData>(809, [](FullScreenEffectData& f) { f.darkenScreen.g += 1; });
    expect_family_member<ParticleEmitterData>(810, [](ParticleEmitterData& p) { p.particle->life.x += 1.0f; });
    expect_family_member<ParticleEmitterData::Emitter>(811, [](ParticleEmitterData::Emitter& e) { e.offset.z += 1.0f; });
    expect_family_member<ParticleEmitterData::Particle>(813, [](ParticleEmitterData::Particle& p) {
        p.sprite.set_Path(String("other"));
    });

    const TypeInfo* rumble_ref = type_registry::find(typeid(CommonLib::AssetRef_s<ControllerRumbleData>));
    ASSERT_TRUE(rumble_ref);
    EXPECT_EQ(rumble_ref->own_key(), 807);

    // The effect kinds, through their base: tags 10 to 17, each kind's own key, all looked up as the base.
    EXPECT_EQ(type_info_of<SpriteEffectData>()->own_key(), 808);
    std::vector<int32_t> tags;
    for (const auto& [tag, info] : type_info_of<SpriteEffectData>()->subtypes()) tags.push_back(tag);
    EXPECT_EQ(tags, (std::vector<int32_t>{10, 11, 12, 13, 14, 15, 16, 17}));
    using Maker = Effect (*)(int32_t);
    const std::vector<std::pair<Maker, int32_t>> makers = {
        {&filled_kind<SprFxTrail>, 320},    {&filled_kind<SprFxGlow>, 321},   {&filled_kind<SprFxShield>, 322},
        {&filled_kind<SprFxColorize>, 323}, {&filled_kind<SprFxPalette>, 324}, {&filled_kind<SprFxSprite>, 325},
        {&filled_kind<SprFxParticle>, 326}, {&filled_kind<SprFxShake>, 327}};
    std::vector<std::pair<Effect, int32_t>> kinds;
    for (const auto& [make_kind, key] : makers) kinds.emplace_back(make_kind(key), key);
    for (size_t i = 0; i < kinds.size(); ++i) {
        const auto& [kind, key] = kinds[i];
        const TypeInfo* info = type_registry::find(typeid(*kind));
        ASSERT_TRUE(info);
        SCOPED_TRACE(info->key_name().str());
        EXPECT_EQ(info->own_key(), key);
        EXPECT_EQ(StandaloneTypeModel::GetKeyImpl(info), 808);
        const Bytes bytes = to_bytes(kind);
        EXPECT_EQ(bytes[0] >> 3, static_cast<int>(tags[i]));
        Effect read = from_bytes<SpriteEffectData>(bytes);
        EXPECT_TRUE(equal(kind, read));
        EXPECT_EQ(to_bytes(read), bytes);
        // Into a previous copy of the same kind, and of the next kind.
        Effect previous = generated::deep_copy<SpriteEffectData>(kinds[(i + 1) % kinds.size()].first, nullptr);
        testing::expect_copy_property<SpriteEffectData>(kind, previous,
                                                        [](SpriteEffectData& e) { e.waitBeforeStart += 1; });
        testing::expect_copy_property<SpriteEffectData>(kind, generated::deep_copy<SpriteEffectData>(kind, nullptr),
                                                        [](SpriteEffectData& e) { e.pauseBeforeLoop += 1; });
    }
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

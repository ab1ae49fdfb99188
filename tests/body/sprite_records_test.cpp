// Animated sprites, rune sprites, sprite effects and pickups as sprites: bytes, reads, copy and equality.
#include <gtest/gtest.h>

#include <limits>
#include <vector>

#include "body/inventory_item.h"
#include "copy/copy_property.h"
#include "core/core_records.h"
#include "level/pickup_instance.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "view/animated_sprite.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::make;
using Bytes = std::vector<uint8_t>;

template <class T>
Bytes bytes_of(const T& o) {
    wire::ProtoWriter w;
    record_io::write_class_body(o, w);
    return w.take();
}

template <class T>
Ptr<T> read_as(const Bytes& b, Ptr<T> current = nullptr) {
    wire::ProtoReader r(b);
    return record_io::read_class_body<T>(std::move(current), r);
}

class SpriteRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensure_generated_code_loaded(); }
};

TEST_F(SpriteRecords, ShakeEffectWritesAnEmptyPartThenTheBaseFields) {
    const Bytes bytes = bytes_of(SprFxShakeInstance{});
    ASSERT_GE(bytes.size(), 3u);
    EXPECT_EQ(Bytes(bytes.begin(), bytes.begin() + 3), (Bytes{0x8A, 0x01, 0x00}));
    std::vector<int32_t> fields;
    const Bytes rest(bytes.begin() + 3, bytes.end());  // the reader reads the buffer in place
    wire::ProtoReader r(rest);
    int32_t f;
    while ((f = r.ReadFieldHeader()) > 0) {
        fields.push_back(f);
        r.SkipField();
    }
    EXPECT_EQ(fields, (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
    Ptr<SpriteEffectInstance> read = read_as<SpriteEffectInstance>(bytes);
    EXPECT_TRUE(std::dynamic_pointer_cast<SprFxShakeInstance>(read));
}

TEST_F(SpriteRecords, ParticleEmitterWritesItsFloatAsFourBytes) {
    SprFxParticleInstance p;
    p.particleEmitterInstance.leftToEmit = 2.5f;
    wire::ProtoWriter w;
    record_io::write_value(p.particleEmitterInstance, w);
    const Bytes b = w.take();
    ASSERT_GE(b.size(), 5u);
    EXPECT_EQ(Bytes(b.begin(), b.begin() + 5), (Bytes{0x0D, 0x00, 0x00, 0x20, 0x40}));
}

TEST_F(SpriteRecords, EffectReadWithoutIdHasTheConstructorId) {
    // {3: 5}
    Ptr<SpriteEffectInstance> e = read_as<SpriteEffectInstance>({0x18, 0x05});
    EXPECT_EQ(typeid(*e), typeid(SpriteEffectInstance));
    EXPECT_EQ(e->sprFxId, -1);
    auto s = std::dynamic_pointer_cast<SprFxSpriteInstance>(read_as<SpriteEffectInstance>({0x7A, 0x00}));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->moveId, -1);
}

TEST_F(SpriteRecords, PickupWrittenAsSpriteStartsWithItsPart) {
    auto pickup = make<PickupInstance>();
    RecordFiller(4).fill(*pickup);
    Ptr<AnimatedSprite> sprite = pickup;
    const Bytes bytes = bytes_of(*sprite);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0x12);
    Ptr<AnimatedSprite> read = read_as<AnimatedSprite>(bytes);
    EXPECT_TRUE(std::dynamic_pointer_cast<PickupInstance>(read));
    EXPECT_TRUE(generated::deep_equals<AnimatedSprite>(sprite, read));
    EXPECT_EQ(bytes_of(*read), bytes);
    expect_copy_property<AnimatedSprite>(sprite, make<AnimatedSprite>(),
                                         [](AnimatedSprite& x) { x.loop = !x.loop; });
}

TEST_F(SpriteRecords, EqualityAndCopyRules) {
    auto a = make<SpriteEffectInstance>();
    a->offset.x = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(generated::deep_equals<SpriteEffectInstance>(a, a));

    auto r1 = make<RuneAnimatedSprite>();
    auto r2 = make<RuneAnimatedSprite>();
    r2->maxTimer = 3;
    EXPECT_TRUE(generated::deep_equals<RuneAnimatedSprite>(r1, r2));

    // An exact sprite over a pickup gives a new plain sprite.
    auto src = make<AnimatedSprite>();
    Ptr<AnimatedSprite> dst = make<PickupInstance>();
    Ptr<AnimatedSprite> copy = generated::deep_copy<AnimatedSprite>(src, dst);
    EXPECT_EQ(typeid(*copy), typeid(AnimatedSprite));

    RecordFiller f(9);
    auto sprite = f.filled<AnimatedSprite>();
    sprite->effectList = CommonLib::List<Ptr<SpriteEffectInstance>>::New();
    sprite->effectList.Add(f.filled<SprFxTrailInstance>());
    auto inner = f.filled<SprFxSpriteInstance>();
    inner->sprite = f.filled<AnimatedSprite>();
    sprite->effectList.Add(inner);
    sprite->effectList.Add(f.filled<SprFxParticleInstance>());
    sprite->effectList.Add(make<SprFxShakeInstance>());
    sprite->effectList.Add(f.filled<SpriteEffectInstance>());
    expect_copy_property<AnimatedSprite>(sprite, nullptr,
                                         [](AnimatedSprite& x) { x.effectList.RemoveAt(0); });
    const Bytes bytes = bytes_of(*sprite);
    Ptr<AnimatedSprite> read = read_as<AnimatedSprite>(bytes);
    EXPECT_TRUE(generated::deep_equals<AnimatedSprite>(sprite, read));
    EXPECT_EQ(bytes_of(*read), bytes);

    auto rune = f.filled<RuneAnimatedSprite>();
    expect_copy_property<RuneAnimatedSprite>(rune, nullptr, [](RuneAnimatedSprite& x) { x.timer += 1; });
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

// Copy and equality of the graphics configuration and the sprite drawer: colour arrays compared colour by
// colour (a null array as empty), shader and texture references by path, the locked-trinket turbulence
// with its base member, and copies that reuse the destination's nested records.
#include <gtest/gtest.h>

#include "assets/texture_proxy.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "level/decor_sprite_animation.h"
#include "level/post_fx_setting.h"
#include "support/generated_code.h"
#include "view/drawing_config_records.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::Array;
using CommonLib::Color_s;
using CommonLib::make;

class GraphicsConfigCopy : public ::testing::Test {
protected:
    void SetUp() override { testing::ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

TEST_F(GraphicsConfigCopy, ColoursAreComparedByteByByteAndANullArrayAsEmpty) {
    auto a = make<GraphicsConfigData>();
    auto b = make<GraphicsConfigData>();
    EXPECT_TRUE(equal(a, b));
    b->gamepadColorByPlayerId[2].a = 1;
    EXPECT_FALSE(equal(a, b));
    b->gamepadColorByPlayerId[2].a = a->gamepadColorByPlayerId[2].a;
    a->questColorArray = Array<Color_s>();
    b->questColorArray = Array<Color_s>::New(0);
    EXPECT_TRUE(equal(a, b));

    // References by path, a null path as empty.
    auto da = make<SpriteDrawerData>();
    auto db = make<SpriteDrawerData>();
    da->basicEffectTexture.path = String();
    db->basicEffectTexture.path = String("");
    EXPECT_TRUE(equal(da, db));
    db->glow.set_Path(String("other"));
    EXPECT_FALSE(equal(da, db));

    // The turbulence compares its base member too.
    auto ta = make<DecorSpriteAnimation::Turbulence>();
    auto tb = make<DecorSpriteAnimation::Turbulence>();
    EXPECT_TRUE(equal<DecorSpriteAnimation>(ta, tb));
    tb->expositionTime = 1;
    EXPECT_FALSE(equal<DecorSpriteAnimation>(ta, tb));
}

TEST_F(GraphicsConfigCopy, ACopyReusesTheDestinationsNestedRecords) {
    auto source = make<GraphicsConfigData>();
    auto detail = make<HideableDetailSprite>();
    detail->alphaThresholdForHiding = 0;
    source->hideableDetailSpriteArray = Array<Ptr<HideableDetailSprite>>{detail};
    source->lockedTrinketTurbData = make<DecorSpriteAnimation::Turbulence>();
    source->lockedTrinketTurbData->octaves = 2.0f;

    // A new copy: a new detail sprite whose constructed threshold (255) is overwritten, a new turbulence.
    auto fresh = generated::deep_copy<GraphicsConfigData>(source, nullptr);
    ASSERT_EQ(fresh->hideableDetailSpriteArray.Length(), 1);
    EXPECT_NE(fresh->hideableDetailSpriteArray[0].get(), detail.get());
    EXPECT_EQ(fresh->hideableDetailSpriteArray[0]->alphaThresholdForHiding, 0);
    ASSERT_TRUE(fresh->lockedTrinketTurbData);
    EXPECT_NE(fresh->lockedTrinketTurbData.get(), source->lockedTrinketTurbData.get());
    EXPECT_TRUE(equal(fresh, source));

    // Into an existing configuration: its detail sprite, post effect and turbulence objects are kept.
    auto existing = make<GraphicsConfigData>();
    auto kept_detail = make<HideableDetailSprite>();
    existing->hideableDetailSpriteArray = Array<Ptr<HideableDetailSprite>>{kept_detail};
    auto kept_turbulence = make<DecorSpriteAnimation::Turbulence>();
    existing->lockedTrinketTurbData = kept_turbulence;
    const auto kept_post = existing->postFx;
    generated::deep_copy<GraphicsConfigData>(source, existing);
    EXPECT_EQ(existing->hideableDetailSpriteArray[0].get(), kept_detail.get());
    EXPECT_EQ(kept_detail->alphaThresholdForHiding, 0);
    EXPECT_EQ(existing->lockedTrinketTurbData.get(), kept_turbulence.get());
    EXPECT_EQ(kept_turbulence->octaves, 2.0f);
    EXPECT_EQ(existing->postFx.get(), kept_post.get());
    EXPECT_TRUE(equal(existing, source));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

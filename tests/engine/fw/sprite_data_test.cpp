#include "engine/fw/sprite_data.h"

#include <gmock/gmock.h>

#include "core/exceptions.h"
#include "fw_test_support.h"

namespace fwtest {
namespace {

class SpriteImages : public RecordingFixture {
protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        tex = texture(64, 32);
        fallback = texture(2, 2);
        xna::set_texture_resolver([this](const String& p) {
            ++resolved;
            return p == String("tex") ? tex : nullptr;
        });
        xna::set_default_texture(fallback);
    }
    SpriteData sprite(int32_t w, int32_t h, std::vector<IntRect_s> destinations, const char* path = "tex") {
        SpriteData s;
        s.size = IntVec2(w, h);
        s.quadArray = Array<SpriteData::Quad_s>::New(static_cast<int32_t>(destinations.size()));
        for (size_t i = 0; i < destinations.size(); ++i)
            s.quadArray[static_cast<int32_t>(i)] = {AssetRef_s<TextureProxy>(String(path)), IntRect_s(), destinations[i]};
        return s;
    }
    void draw(const SpriteData& s, const Matrix& projection, Vec4 margin = {}, Vec2 offset = {},
              bool noWrap = false, Matrix cull = {}, Color_s tint = Color_s(10, 20, 30, 40)) {
        s.draw_in_world_space(cull, projection, tint, Color_s(1, 2, 3, 4), Vec2(7, 8), offset, margin, noWrap,
                              Matrix());
    }
    Ptr<Texture2D> tex, fallback;
    int resolved = 0;
};

TEST_F(SpriteImages, WorldAndInnerBounds) {
    auto s = sprite(200, 100, {{0, 0, 200, 100}});
    EXPECT_EQ(s.get_WorldSpaceBounds(), BoundingBox2d_s(Vec2(-1, -0.5f), Vec2(1, 0.5f)));
    EXPECT_EQ(s.get_InnerBounds(), BoundingBox2d_s(Vec2(-100, -50), Vec2(100, 50)));
    auto part = sprite(200, 100, {{10, 20, 30, 40}, {50, 0, 10, 10}});
    // Union (10, 0)–(60, 60): min (10 − 100, 50 − 0 − 60), max (10 − 100 + 50, 50 − 0).
    EXPECT_EQ(part.get_InnerBounds(), BoundingBox2d_s(Vec2(-90, -10), Vec2(-40, 50)));
    EXPECT_EQ(SpriteData().get_InnerBounds(), BoundingBox2d_s::invalidInfinite);
    EXPECT_EQ(sprite(10, 10, {}).get_InnerBounds(), BoundingBox2d_s::invalidInfinite);
}

TEST_F(SpriteImages, MarginRepeatsTheTextureAndPicksTheSampler) {
    auto s = sprite(100, 100, {{0, 0, 100, 100}});  // one quad of 1 × 1 world units
    draw(s, Matrix::Identity(), Vec4(0.5f, 0, 0.5f, 0));
    ASSERT_EQ(xna::spriteBatch().numSprites(), 1);
    const auto& r = xna::spriteBatch().record(0);
    EXPECT_FLOAT_EQ(r.v[0].uv0.X, -0.5f);
    EXPECT_FLOAT_EQ(r.v[1].uv0.X, 1.5f);
    EXPECT_FLOAT_EQ(r.v[0].uv0.Y, 0.0f);
    EXPECT_FLOAT_EQ(r.v[2].uv0.Y, 1.0f);
    EXPECT_EQ(device->get_SamplerState(0), xna::linearClampV());
}

TEST_F(SpriteImages, SamplerFollowsPixelStyleWrapAndClampFlag) {
    struct Case {
        SpritePixelStyleEnum style;
        Vec2 offset;
        Vec4 margin;
        bool noWrap;
        Ptr<SamplerState> expected;
    };
    const Case cases[] = {
        {SpritePixelStyleEnum::pixelArt, {}, {}, false, SamplerState::PointWrap()},
        {SpritePixelStyleEnum::imperfectPixelArt, {}, {}, true, SamplerState::PointClamp()},
        {SpritePixelStyleEnum::smooth, {1, 1}, {}, false, SamplerState::LinearWrap()},
        {SpritePixelStyleEnum::smooth, {0, 0}, {0, 0.1f, 0, 0}, false, xna::linearClampU()},
        {SpritePixelStyleEnum::smooth, {0.2f, 0}, {}, false, xna::linearClampV()},
        {SpritePixelStyleEnum::smooth, {0.2f, 0.2f}, {}, true, SamplerState::LinearClamp()},
        {SpritePixelStyleEnum::smooth, {}, {}, false, SamplerState::LinearClamp()},
    };
    for (auto& c : cases) {
        SpriteData s = sprite(10, 10, {{0, 0, 10, 10}});
        s.pixelStyle = c.style;
        EXPECT_EQ(s.sampler_for(c.offset, c.margin, c.noWrap), c.expected) << c.expected->Name.str();
    }
}

TEST_F(SpriteImages, ProjectedQuadCarriesColoursExtraAndCornerOrder) {
    auto s = sprite(200, 100, {{0, 0, 200, 100}});
    Matrix m = Matrix::CreateScale(0.5f, 0.5f, 1);
    draw(s, m);
    const auto& r = xna::spriteBatch().record(0);
    // Vertex 0 is the top-left corner (−1, 0.5) scaled by one half.
    EXPECT_EQ(r.v[0].position, Vector3(-0.5f, 0.25f, 0));
    EXPECT_EQ(r.v[3].position, Vector3(0.5f, -0.25f, 0));
    EXPECT_EQ(r.v[0].color0, Color(10, 20, 30, 40).PackedValue());
    EXPECT_EQ(r.v[0].color1, Color(1, 2, 3, 4).PackedValue());
    EXPECT_EQ(r.v[2].uv1, Vector2(7, 8));
    EXPECT_EQ(device->get_Texture(0), tex);
    EXPECT_EQ(xna::get_batchCount(), 1);
}

TEST_F(SpriteImages, FlatPathQueuesInWhiteWhateverTheTint) {
    auto s = sprite(200, 100, {{0, 0, 200, 100}});
    draw(s, Matrix());
    const auto& r = xna::spriteBatch().record(0);
    EXPECT_EQ(r.v[0].color0, Color::White().PackedValue());
    EXPECT_EQ(r.v[0].position, Vector3(-1, 0.5f, 0));
    EXPECT_EQ(r.v[3].position, Vector3(1, -0.5f, 0));
}

TEST_F(SpriteImages, QuadsOutsideTheClipSquareAreSkippedWithoutResolvingTheirTexture) {
    auto s = sprite(100, 100, {{0, 0, 100, 100}});
    // Moved right by 1.5 units: the box spans x 1..2, touching the clip square's edge only.
    draw(s, Matrix::CreateTranslation(1.5f, 0, 0));
    EXPECT_EQ(xna::spriteBatch().numSprites(), 1) << "a box touching the edge is drawn";
    draw(s, Matrix::CreateTranslation(1.6f, 0, 0));
    EXPECT_EQ(xna::spriteBatch().numSprites(), 1);
    int before = resolved;
    draw(s, Matrix::Identity(), {}, {}, false, Matrix::CreateTranslation(3, 0, 0));
    EXPECT_EQ(resolved, before);
    EXPECT_TRUE(s.is_culled(Matrix::CreateTranslation(3, 0, 0), Vec4()));
    EXPECT_FALSE(s.is_culled(Matrix::CreateTranslation(3, 0, 0), Vec4(3, 0, 0, 0)));
    EXPECT_TRUE(SpriteData().is_culled(Matrix::Identity(), Vec4()));
}

TEST_F(SpriteImages, MissingTextureFallsBackToTheDefaultInWorldSpace) {
    auto s = sprite(10, 10, {{0, 0, 10, 10}}, "nothing");
    draw(s, Matrix::Identity());
    EXPECT_EQ(device->get_Texture(0), fallback);
}

TEST_F(SpriteImages, GuiDrawRaisesTheStrictReferenceErrorForAMissingOrBlankTexture) {
    for (const char* path : {"nothing", ""}) {
        auto s = sprite(10, 10, {{0, 0, 10, 10}}, path);
        try {
            s.gui_draw(Vec2(), Vec2(1, 1), Color_s(255, 255, 255, 255));
            ADD_FAILURE() << path;
        } catch (const Exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("AssetRef should have a value. Path: ") + path);
        }
        EXPECT_EQ(xna::spriteBatch().numSprites(), 0);
    }
}

TEST_F(SpriteImages, ExtremeRectanglesFromDataNeitherWrapNorCrash) {
    // A destination rectangle whose right edge lies beyond the 32-bit range.
    auto s = sprite(100, 100, {{2147483600, 0, 1000, 100}});
    EXPECT_TRUE(s.is_culled(Matrix::Identity(), Vec4()));
    EXPECT_GT(s.quad_box(s.quadArray[0]).max.x, 2.1e7f);
    draw(s, Matrix::Identity());
    EXPECT_EQ(xna::spriteBatch().numSprites(), 0);
    s.gui_draw(Vec2(), Vec2(1e30f, 1), Color_s(255, 255, 255, 255));
    EXPECT_EQ(xna::spriteBatch().numSprites(), 1);
}

TEST_F(SpriteImages, GuiDrawTruncatesEdgesSoNeighboursMeet) {
    auto s = sprite(6, 3, {{0, 0, 3, 3}, {3, 0, 3, 3}});
    s.gui_draw(Vec2(0, 0), Vec2(1.5f, 1.5f), Color_s(255, 255, 255, 255));
    ASSERT_EQ(xna::spriteBatch().numSprites(), 2);
    const auto& a = xna::spriteBatch().record(0);
    const auto& b = xna::spriteBatch().record(1);
    EXPECT_EQ(a.v[1].position.X - a.v[0].position.X, 4.0f);
    EXPECT_EQ(b.v[1].position.X - b.v[0].position.X, 5.0f);
    EXPECT_EQ(a.v[1].position.X, 4.0f);
    EXPECT_EQ(b.v[0].position.X, 4.0f);
    EXPECT_EQ(xna::get_batchCount(), 2);
}

}  // namespace
}  // namespace fwtest

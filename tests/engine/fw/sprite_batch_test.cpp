#include "engine/fw/custom_sprite_batch.h"

#include <gmock/gmock.h>

#include <cmath>
#include <cstring>

#include "core/exceptions.h"
#include "engine/fw/fna_logger.h"
#include "fw_test_support.h"

namespace fwtest {
namespace {

using ::testing::ElementsAre;

class SpriteBatch : public RecordingFixture {
protected:
    void queue(int n, const Ptr<Texture2D>& t) {
        for (int i = 0; i < n; ++i) xna::sprite_batch_draw(t, Rectangle(i, 0, 4, 4), Color::White());
    }
};

TEST_F(SpriteBatch, FiveThousandSpritesDrawInChunksOf2048) {
    auto t = texture();
    queue(5000, t);
    EXPECT_EQ(xna::get_batchCount(), 5000);
    xna::sprite_batch_end();
    EXPECT_THAT(draw_sizes(), ElementsAre(2048, 2048, 904));
    auto draws = driver->calls_named("DrawIndexedPrimitives");
    // Each chunk: 4 vertices per quad, base vertex at the ring slot, start index 0.
    EXPECT_EQ(draws[0].args[3], 8192);
    EXPECT_EQ(draws[2].args[3], 4 * 904);
    for (auto& d : draws) EXPECT_EQ(d.args[4], 0);
    EXPECT_EQ(xna::spriteBatch().numSprites(), 0);
    EXPECT_EQ(xna::get_batchCount(), 0);
}

TEST_F(SpriteBatch, VertexRingAppendsWithNoOverwriteThenDiscardsWhenFull) {
    auto t = texture();
    std::vector<std::pair<int64_t, int64_t>> uploads;  // (byte offset, option)
    std::vector<int64_t> bases;
    for (int n : {1000, 1000, 100}) {
        queue(n, t);
        driver->clear_calls();
        xna::sprite_batch_end();
        auto up = driver->calls_named("SetBufferData");
        ASSERT_EQ(up.size(), 1u);
        uploads.push_back({up[0].args[1], up[0].args[3]});
        bases.push_back(driver->calls_named("DrawIndexedPrimitives")[0].args[1]);
    }
    const int64_t noOverwrite = int64_t(SetDataOptions::NoOverwrite),
                  discard = int64_t(SetDataOptions::Discard);
    EXPECT_EQ(uploads[0], std::make_pair(int64_t(0), noOverwrite));
    EXPECT_EQ(uploads[1], std::make_pair(int64_t(1000 * 144), noOverwrite));
    EXPECT_EQ(uploads[2], std::make_pair(int64_t(0), discard));
    EXPECT_THAT(bases, ElementsAre(0, 4000, 0));
    EXPECT_EQ(xna::spriteBatch().bufferOffset(), 100);
}

TEST_F(SpriteBatch, WithoutNoOverwriteSupportEveryUploadDiscardsToSlotZero) {
    attach(false);
    auto t = texture();
    for (int round = 0; round < 3; ++round) {
        queue(10, t);
        driver->clear_calls();
        xna::sprite_batch_end();
        auto up = driver->calls_named("SetBufferData");
        ASSERT_EQ(up.size(), 1u);
        EXPECT_EQ(up[0].args[1], 0);
        EXPECT_EQ(up[0].args[3], int64_t(SetDataOptions::Discard));
    }
}

TEST_F(SpriteBatch, The2049thSpriteGrowsTheRecordArrayAndDrawsNothing) {
    auto t = texture();
    queue(2048, t);
    EXPECT_EQ(xna::spriteBatch().vertexInfoLength(), 2048);
    queue(1, t);
    EXPECT_EQ(xna::spriteBatch().vertexInfoLength(), 4096);
    EXPECT_EQ(driver->count("DrawIndexedPrimitives"), 0u);
    EXPECT_EQ(xna::spriteBatch().numSprites(), 2049);
}

TEST_F(SpriteBatch, UploadedBytesAreTheQueuedRecords) {
    auto t = texture();
    xna::sprite_batch_draw(t, Rectangle(10, 20, 30, 40), Color(1, 2, 3, 4));
    CustomSpriteBatchVertexFormat4_s expected = xna::spriteBatch().record(0);
    xna::sprite_batch_end();
    auto& bytes = driver->buffer_bytes(xna::spriteBatch().vertexBuffer()->handle());
    ASSERT_GE(bytes.size(), 144u);
    EXPECT_EQ(std::memcmp(bytes.data(), &expected, 144), 0);
    EXPECT_EQ(expected.v[0].color0, Color(1, 2, 3, 4).PackedValue());
    EXPECT_EQ(expected.v[3].position, Vector3(40, 60, 0));
}

TEST_F(SpriteBatch, IndexDataHasTwoTrianglesPerQuad) {
    auto& d = CustomSpriteBatch::indexData();
    ASSERT_EQ(d.size(), 12288u);
    EXPECT_THAT(std::vector<int16_t>(d.begin() + 6, d.begin() + 12), ElementsAre(4, 5, 6, 7, 6, 5));
    EXPECT_EQ(CustomSpriteBatch::MachineEpsilonFloat(), std::ldexp(1.0f, -24));
}

struct CornerCase {
    const char* name;
    uint8_t effects;
    float u0, v0;
};

TEST_F(SpriteBatch, FlipsSwapTextureCornersOfCornerZero) {
    auto t = texture();
    const CornerCase cases[] = {
        {"none", 0, 0, 0}, {"horizontal", 1, 1, 0}, {"vertical", 2, 0, 1}, {"both", 3, 1, 1}};
    for (auto& c : cases) {
        xna::spriteBatch().Draw(t, Vector2(0, 0), nullptr, Color::White(), 0, Vector2(), Vector2(1, 1),
                                c.effects, 0);
        const auto& r = xna::spriteBatch().record(xna::spriteBatch().numSprites() - 1);
        EXPECT_EQ(r.v[0].uv0, Vector2(c.u0, c.v0)) << c.name;
    }
}

TEST_F(SpriteBatch, NegativeSourceWidthGivesNegativeNormalisedWidth) {
    auto t = texture(64, 64);
    Rectangle source(32, 0, -32, 64);
    xna::spriteBatch().Draw(t, Vector2(0, 0), &source, Color::White(), 0, Vector2(), Vector2(1, 1), 0, 0);
    const auto& r = xna::spriteBatch().record(0);
    EXPECT_FLOAT_EQ(r.v[1].uv0.X - r.v[0].uv0.X, -0.5f);
    EXPECT_FLOAT_EQ(r.v[0].uv0.X, 0.5f);
    // Destination size is scale × source size: the quad is mirrored in x.
    EXPECT_FLOAT_EQ(r.v[1].position.X, -32.0f);
}

TEST_F(SpriteBatch, RotationAndOriginTurnAroundTheOrigin) {
    auto t = texture(10, 20);
    Rectangle dest(100, 100, 10, 20);
    xna::spriteBatch().Draw(t, dest, nullptr, Color::White(), float(M_PI / 2), Vector2(5, 10), 0, 0);
    const auto& r = xna::spriteBatch().record(0);
    // Corner 0 at (−5, −10) from the origin, turned by 90°: (10, −5).
    EXPECT_NEAR(r.v[0].position.X, 110.0f, 1e-4);
    EXPECT_NEAR(r.v[0].position.Y, 95.0f, 1e-4);
}

TEST_F(SpriteBatch, NoScaleDrawPutsTheTopEdgeAtTheTextureTop) {
    BoundingBox2 dest{{0, 0}, {2, 1}};
    BoundingBox2 src{{0, 0}, {1, 1}};
    xna::spriteBatch().no_scale_draw(dest, src, Color::White());
    const auto& r = xna::spriteBatch().record(0);
    EXPECT_EQ(r.v[0].position, Vector3(0, 1, 0));
    EXPECT_EQ(r.v[2].position, Vector3(0, 0, 0));
    EXPECT_EQ(r.v[0].uv0, Vector2(0, 0));
}

TEST_F(SpriteBatch, PreTransformedQuadPermutesCornersAndExtraInfo) {
    Vector3 bl(0, 0, 1), tl(0, 1, 2), br(1, 0, 3), tr(1, 1, 4);
    xna::spriteBatch().PushSprite(bl, tl, br, tr, 0.25f, 0.5f, 0.5f, 0.25f, Color(9, 9, 9, 9),
                                  Color(1, 2, 3, 4), Vector2(0, 0), Vector2(1, 1), Vector2(2, 2),
                                  Vector2(3, 3));
    const auto& r = xna::spriteBatch().record(0);
    EXPECT_EQ(r.v[0].position, tl);
    EXPECT_EQ(r.v[1].position, tr);
    EXPECT_EQ(r.v[2].position, bl);
    EXPECT_EQ(r.v[3].position, br);
    EXPECT_EQ(r.v[0].uv1, Vector2(1, 1));
    EXPECT_EQ(r.v[1].uv1, Vector2(3, 3));
    EXPECT_EQ(r.v[2].uv1, Vector2(0, 0));
    EXPECT_EQ(r.v[3].uv1, Vector2(2, 2));
    EXPECT_EQ(r.v[3].uv0, Vector2(0.75f, 0.75f));
    EXPECT_EQ(r.v[2].color1, Color(1, 2, 3, 4).PackedValue());
}

TEST_F(SpriteBatch, RectangleSpriteClearsReplaceColourOfAReusedRecord) {
    auto t = texture();
    xna::spriteBatch().PushSprite(Vector3(), Vector3(), Vector3(), Vector3(), 0, 0, 1, 1, Color::White(),
                                  Color(1, 2, 3, 4), Vector2(5, 5), Vector2(5, 5), Vector2(5, 5),
                                  Vector2(5, 5));
    xna::add_batchCount();
    xna::sprite_batch_end();
    xna::sprite_batch_draw(t, Rectangle(0, 0, 1, 1));
    EXPECT_EQ(xna::spriteBatch().record(0).v[0].color1, 0u);
    EXPECT_EQ(xna::spriteBatch().record(0).v[0].uv1, Vector2());
}

TEST_F(SpriteBatch, NativeErrorDuringFlushIsRaisedAfterTheBatchIsEmptied) {
    auto t = texture();
    queue(3, t);
    FNALoggerEXT::FNA3DLogError("device lost");
    try {
        xna::sprite_batch_end();
        FAIL() << "expected the native error";
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "device lost");
    }
    EXPECT_EQ(xna::spriteBatch().numSprites(), 0);
    EXPECT_EQ(driver->count("DrawIndexedPrimitives"), 1u);
    EXPECT_FALSE(FNALoggerEXT::has_pending_error());
}

}  // namespace
}  // namespace fwtest

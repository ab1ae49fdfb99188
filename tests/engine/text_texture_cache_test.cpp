#include <gtest/gtest.h>

#include <vector>

#include "engine/text_texture_cache.h"

using namespace StoneFinchGames::CommonLib;
namespace ttc = StoneFinchGames::CommonLib::text_texture_cache;

namespace {

class FakeTexture : public TextTexture {
public:
    FakeTexture(int32_t w, int32_t h) : w_(w), h_(h) {}
    int32_t Width() const override { return w_; }
    int32_t Height() const override { return h_; }
    bool IsDisposed() const override { return disposed_; }
    void Dispose() override { disposed_ = true; }
    String renderedText;
    float renderedSize = 0.0f;

private:
    int32_t w_, h_;
    bool disposed_ = false;
};

class FakeRenderer : public TextTextureRenderer {
public:
    Ptr<TextTexture> create_texture(int32_t width, int32_t height) override {
        auto t = make<FakeTexture>(width, height);
        created.push_back(t);
        return t;
    }
    void render_text_to_texture(TextTexture& texture, const String& text, const TextFontVariant&,
                                const String&, float size, int32_t, const TextInsertableList&, int32_t,
                                float& squeezing) override {
        auto& t = static_cast<FakeTexture&>(texture);
        t.renderedText = text;
        t.renderedSize = size;
        renders += 1;
        squeezing = squeezingToReport;
    }
    std::vector<Ptr<FakeTexture>> created;
    int32_t renders = 0;
    float squeezingToReport = 1.0f;
};

class Insertable : public ITextInsertable {
public:
    bool toCompute = false;
    bool get_ToCompute() const override { return toCompute; }
};

class TextTextureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        ttc::flush();
        ttc::settings() = ttc::Settings();
        renderer = make<FakeRenderer>();
        ttc::set_renderer(renderer);
        now = 1000;
        ttc::set_time_source([this] { return now; });
        font.fontPath = "/data/fonts/main.ttf";
        font.ttfPointSize = 29.0f;
    }
    void TearDown() override {
        ttc::flush();
        ttc::set_time_source(nullptr);
        ttc::set_renderer(nullptr);
    }
    Ptr<FakeTexture> get(const String& text, float size, int32_t w, int32_t h, bool keepSize = false,
                         const TextInsertableList& insertables = nullptr) {
        float squeezing = 0.0f;
        auto t =
            ttc::get_rendered_text(text, font, "en", size, {w, h}, 0, squeezing, keepSize, insertables, 0);
        lastSqueezing = squeezing;
        return std::static_pointer_cast<FakeTexture>(t);
    }

    Ptr<FakeRenderer> renderer;
    int64_t now = 0;
    TextFontVariant font;
    float lastSqueezing = 0.0f;
};

}  // namespace

TEST_F(TextTextureCacheTest, TextureSizeRoundsTheWidthUpToEvenAndKeepsAtLeastFourPixels) {
    struct Case {
        int32_t areaX, areaY, width, height;
    };
    const Case cases[] = {{301, 40, 302, 40}, {3, 2, 4, 4}, {300, 1, 300, 4}, {0, 0, 4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.areaX << "x" << c.areaY);
        auto t = get("Hello", 20.0f, c.areaX, c.areaY);
        EXPECT_EQ(t->Width(), c.width);
        EXPECT_EQ(t->Height(), c.height);
    }
}

TEST_F(TextTextureCacheTest, SizesOutsideOneToSixtyFourAreClampedWithTheArea) {
    auto t = get("Big", 80.0f, 500, 100);
    EXPECT_EQ(t->renderedSize, 64.0f);
    EXPECT_EQ(t->Width(), 400);
    EXPECT_EQ(t->Height(), 80);

    auto kept = get("Big", 80.0f, 500, 100, true);
    EXPECT_EQ(kept->renderedSize, 80.0f);
    EXPECT_EQ(kept->Width(), 500);
}

TEST_F(TextTextureCacheTest, RepeatedRequestRendersOnceAndReturnsTheSqueezing) {
    renderer->squeezingToReport = 0.75f;
    auto a = get("Score", 20.0f, 200, 40);
    renderer->squeezingToReport = 1.0f;
    now += 30;
    auto b = get("Score", 20.0f, 200, 40);
    EXPECT_EQ(a, b);
    EXPECT_EQ(renderer->renders, 1);
    EXPECT_EQ(lastSqueezing, 0.75f);

    // An insertable whose place is still unknown forces a new rendering into the same texture.
    auto insertables = TextInsertableList::New();
    auto pending = make<Insertable>();
    pending->toCompute = true;
    insertables.Add(pending);
    auto c = get("Score", 20.0f, 200, 40, false, insertables);
    EXPECT_EQ(c, a);
    EXPECT_EQ(renderer->renders, 2);
}

TEST_F(TextTextureCacheTest, RequestsThatShareAHashStillGetTheirOwnTexture) {
    // Two areas within the same quantum give the same 32-bit hash; the textures must still differ.
    EXPECT_EQ(ttc::get_texture_hash("A", font, 20.0f, {200, 40}, 0, 0),
              ttc::get_texture_hash("A", font, 20.0f, {202, 40}, 0, 0));
    auto a = get("A", 20.0f, 200, 40);
    auto b = get("A", 20.0f, 202, 40);
    EXPECT_NE(a, b);
    EXPECT_EQ(b->Width(), 202);

    // Forge a collision between two different texts: the flags enter the hash as 53 x flags, and 53 is
    // invertible modulo 2^32, so flags can always cancel the difference of two text hashes.
    uint32_t inverse = 53;
    for (int i = 0; i < 5; ++i) inverse *= 2u - 53u * inverse;
    const uint32_t difference = static_cast<uint32_t>(String("one").GetHashCode()) -
                                static_cast<uint32_t>(String("two").GetHashCode());
    const int32_t flags = static_cast<int32_t>(difference * inverse);
    ASSERT_EQ(ttc::get_texture_hash("one", font, 20.0f, {100, 40}, 0, 0),
              ttc::get_texture_hash("two", font, 20.0f, {100, 40}, flags, 0));
    float squeezing = 0.0f;
    auto one = ttc::get_rendered_text("one", font, "en", 20.0f, {100, 40}, 0, squeezing);
    auto two = ttc::get_rendered_text("two", font, "en", 20.0f, {100, 40}, flags, squeezing);
    EXPECT_NE(one, two);
    EXPECT_EQ(std::static_pointer_cast<FakeTexture>(two)->renderedText, String("two"));
    EXPECT_EQ(std::static_pointer_cast<FakeTexture>(one)->renderedText, String("one"));
}

TEST_F(TextTextureCacheTest, IdleTexturesAreRecycledAfterOneSecondAndFreedAfterThirty) {
    auto first = get("first", 20.0f, 100, 40);
    now += 60;  // exactly one second: not yet recyclable
    auto second = get("second", 20.0f, 100, 40);
    EXPECT_NE(first, second);
    EXPECT_EQ(renderer->created.size(), 2u);

    now += 1;  // first is now unused for just over one second
    auto third = get("third", 20.0f, 100, 40);
    EXPECT_EQ(third, first);
    EXPECT_EQ(third->renderedText, String("third"));
    EXPECT_EQ(renderer->created.size(), 2u);
    EXPECT_EQ(ttc::get_cache_count(), 2);
    EXPECT_EQ(ttc::get_cache_memory(), 2 * 100 * 40);

    // A texture of another size is never recycled.
    auto other = get("other", 20.0f, 120, 40);
    EXPECT_EQ(renderer->created.size(), 3u);

    // 30 s after their last use, the next request frees them.
    now += 1800;
    get("other", 20.0f, 120, 40);  // touched again: stays
    EXPECT_FALSE(other->IsDisposed());
    now += 1;
    get("other", 20.0f, 120, 40);
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_TRUE(third->IsDisposed());
    EXPECT_EQ(ttc::get_cache_count(), 1);
    EXPECT_EQ(ttc::get_cache_memory(), 120 * 40);
}

TEST_F(TextTextureCacheTest, MemoryBudgetFreesTheOldestEntriesFirst) {
    // Eight textures of 1 MiB fill the 8 MiB budget.
    std::vector<Ptr<FakeTexture>> textures;
    for (int i = 0; i < 8; ++i) {
        textures.push_back(get("t" + String(std::to_string(i)), 20.0f, 1024, 1024));
        now += 1;
    }
    EXPECT_EQ(ttc::get_cache_memory(), 8 * 1024 * 1024);
    // Use t0 again so that t1 becomes the oldest.
    get("t0", 20.0f, 1024, 1024);
    now += 1;
    auto extra = get("extra", 20.0f, 1024, 1024);
    EXPECT_TRUE(textures[1]->IsDisposed());
    EXPECT_FALSE(textures[0]->IsDisposed());
    EXPECT_FALSE(textures[2]->IsDisposed());
    EXPECT_EQ(ttc::get_cache_memory(), 8 * 1024 * 1024);

    // A single text larger than the budget empties the cache and stays.
    auto huge = get("huge", 20.0f, 4096, 4096, true);
    EXPECT_EQ(ttc::get_cache_count(), 1);
    EXPECT_FALSE(huge->IsDisposed());
    EXPECT_TRUE(extra->IsDisposed());
}

TEST_F(TextTextureCacheTest, CountLimitAndFlush) {
    ttc::settings().maxTextureCount = 2;
    auto a = get("a", 20.0f, 10, 10);
    now += 1;
    auto b = get("b", 20.0f, 10, 10);
    now += 1;
    auto c = get("c", 20.0f, 10, 10);
    now += 1;
    // The limit is checked before a texture is added: three entries are allowed to exist briefly.
    auto d = get("d", 20.0f, 10, 10);
    EXPECT_TRUE(a->IsDisposed());
    EXPECT_FALSE(b->IsDisposed());
    EXPECT_EQ(ttc::get_cache_count(), 3);

    // A texture disposed behind the cache's back is dropped and rendered anew.
    d->Dispose();
    auto d2 = get("d", 20.0f, 10, 10);
    EXPECT_NE(d2, d);

    ttc::settings().flushNow = true;
    get("e", 20.0f, 10, 10);
    EXPECT_TRUE(b->IsDisposed());
    EXPECT_TRUE(c->IsDisposed());
    EXPECT_FALSE(ttc::settings().flushNow);
    EXPECT_EQ(ttc::get_cache_count(), 1);
}

TEST_F(TextTextureCacheTest, KeyNeverFailsForSizesBelowOne) {
    EXPECT_NO_THROW(ttc::get_texture_hash("x", font, 0.5f, {100, 40}, 0, 0));
    EXPECT_NO_THROW(
        ttc::get_texture_hash("x", font, std::numeric_limits<float>::quiet_NaN(), {100, 40}, 0, 0));
    auto t = get("x", 0.5f, 100, 40, true);
    EXPECT_EQ(t, get("x", 0.5f, 100, 40, true));
    auto nan = get("x", std::numeric_limits<float>::quiet_NaN(), 100, 40, true);
    EXPECT_EQ(nan, get("x", std::numeric_limits<float>::quiet_NaN(), 100, 40, true));
}

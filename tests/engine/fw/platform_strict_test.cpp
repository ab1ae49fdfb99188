#include "engine/fw/platform_strict.h"

#include <gmock/gmock.h>

#include <sstream>

#include "core/exceptions.h"
#include "engine/fw/fna_logger.h"
#include "engine/fw/png_image.h"
#include "fw_test_support.h"

namespace fwtest {
namespace {

class GraphicsBindings : public RecordingFixture {
protected:
    void SetUp() override {
        RecordingFixture::SetUp();
        platform_strict::graphics_initialize(*device);
    }
    void TearDown() override {
        platform_strict::graphics_shutdown();
        RecordingFixture::TearDown();
    }
    static Ptr<std::istream> stream_of(const std::string& bytes) {
        return std::make_shared<std::istringstream>(bytes);
    }
    static std::string ktex(int32_t version, int32_t w, int32_t h, int32_t format, size_t pixelBytes) {
        std::string s = "KTEX";
        for (int32_t v : {version, w, h, format})
            for (int i = 0; i < 4; ++i) s.push_back(char((uint32_t(v) >> (8 * i)) & 0xFF));
        for (size_t i = 0; i < pixelBytes; ++i) s.push_back(char(i));
        return s;
    }
};

TEST_F(GraphicsBindings, ShaderLoadReadsTheStreamAndReleasesIt) {
    auto stream = stream_of(read_text(test_data_path("shaders/sprite.glsl")));
    std::weak_ptr<std::istream> weak = stream;
    auto shader = platform_strict::shader_load("shaders/sprite", std::move(stream));
    EXPECT_TRUE(weak.expired()) << "the stream is disposed after a successful read";
    auto strength = platform_strict::shader_get_parameter(shader, "Strength");
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(platform_strict::shader_get_parameter(shader, "Nothing"), nullptr);
    platform_strict::shader_parameter_set_value_float(strength, 0.25f);
    EXPECT_EQ(strength->GetValueSingle(), 0.25f);
    auto tex = platform_strict::texture_load("t", stream_of(ktex(1, 2, 1, 0, 8)));
    platform_strict::shader_parameter_set_value_texture(
        platform_strict::shader_get_parameter(shader, "Texture"), tex);
    platform_strict::shader_apply(shader);
    auto applied = driver->calls_named("ApplyEffect");
    ASSERT_EQ(applied.size(), 1u);
    EXPECT_EQ(applied[0].args[1], 0);
    // The shader outlives the content manager.
    platform_strict::graphics_shutdown();
    EXPECT_FALSE(std::static_pointer_cast<Effect>(shader)->IsDisposed());
}

TEST_F(GraphicsBindings, FailedReadKeepsTheStreamAndPassesTheErrorOn) {
    auto stream = stream_of("@technique A\n");
    EXPECT_THROW(platform_strict::shader_load("bad", stream), FormatException);
    stream.reset();
    EXPECT_THROW(platform_strict::texture_load("t", stream_of("garbage")), FormatException);
}

TEST_F(GraphicsBindings, TextureContainerAndPngAreRead) {
    auto t = std::static_pointer_cast<Texture2D>(
        platform_strict::texture_load("t", stream_of(ktex(1, 2, 2, 1, 4))));
    EXPECT_EQ(t->Width(), 2);
    EXPECT_EQ(t->Format(), SurfaceFormat::Alpha8);
    EXPECT_EQ(t->GetData()[3 * 4 + 3], 3) << "alpha of the fourth pixel";

    std::string png = ::testing::TempDir() + "binding_texture.png";
    write_png(png, RgbaImage{1, 2, {1, 2, 3, 4, 5, 6, 7, 8}});
    auto p =
        std::static_pointer_cast<Texture2D>(platform_strict::texture_load("p", stream_of(read_text(png))));
    EXPECT_EQ(p->Height(), 2);
    EXPECT_THAT(p->GetData(), ::testing::ElementsAre(1, 2, 3, 4, 5, 6, 7, 8));

    const std::string bad[] = {ktex(2, 1, 1, 0, 4), ktex(1, 0, 1, 0, 4), ktex(1, 9000, 1, 0, 4),
                               ktex(1, 1, 1, 7, 4), ktex(1, 4, 4, 0, 63)};
    for (auto& b : bad) EXPECT_THROW(platform_strict::texture_load("t", stream_of(b)), FormatException);
}

TEST_F(GraphicsBindings, FileResolverLoadsOnceAndAgainAfterDisposal) {
    auto resolve = platform_strict::shader_file_resolver(test_data_path(""));
    auto a = resolve("shaders/sprite");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(resolve("shaders/sprite"), a);
    a->Dispose();
    auto b = resolve("shaders/sprite");
    ASSERT_NE(b, nullptr);
    EXPECT_NE(b, a);
    EXPECT_EQ(resolve("shaders/missing"), nullptr);
    EXPECT_EQ(driver->count("CreateEffect"), 2u);
}

TEST_F(GraphicsBindings, WrongHandleKindsAreInvalidCasts) {
    auto tex = platform_strict::texture_load("t", stream_of(ktex(1, 1, 1, 0, 4)));
    EXPECT_THROW(platform_strict::shader_get_parameter(tex, "x"), InvalidCastException);
    EXPECT_THROW(platform_strict::shader_apply(tex), InvalidCastException);
    CustomContentManager m(*device);
    EXPECT_THROW(m.Load("anything"), InvalidOperationException);
}

}  // namespace
}  // namespace fwtest

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "assets/drawing_resolvers.h"
#include "asset_test_support.h"
#include "engine/fw/effect_parameter_ref.h"
#include "engine/fw/xna_render.h"
#include "support/test_data.h"

namespace StoneFinchGames::CommonLib::asset_tests {
namespace {

class DrawingResolversTest : public AssetCacheTest {
protected:
    void TearDown() override {
        xna::set_texture_resolver(nullptr);
        xna::set_shader_resolver(nullptr);
        AssetCacheTest::TearDown();
    }
};

TEST_F(DrawingResolversTest, RenderLayerFindsCachedTexturesByPathAndNothingForUnknownPaths) {
    TexturePackWriter pack;
    pack.add("tex/hero", solid_texture(2, 2, 7));
    pack.write(path("texture_table"), path("textures"));
    data_file::DataFileWriter writer;
    write_data(writer);
    asset_cache::init();
    asset_cache::install_drawing_resolvers();

    auto texture = xna::resolve_texture("tex/hero");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture, asset_cache::get<TextureProxy>("tex/hero")->texture) << "the cached proxy's texture";
    EXPECT_FALSE(xna::resolve_texture("tex/missing"));
    EXPECT_FALSE(xna::resolve_texture(""));
}

// Shaders are fetched through the cache like any other asset: what the cache cannot provide raises the
// cache's own error, which names the shader (and, for a malformed program, its line), and a blank path is
// asked of the cache too. A shader parameter handle raises the same error at its first access.
TEST_F(DrawingResolversTest, ShadersTheCacheCannotProvideRaiseTheCachesError) {
    data_file::DataFileWriter writer;
    write_data(writer);
    fs::create_directories(root_ / "shaders");
    std::ofstream(root_ / "shaders" / "bad.glsl") << "@common\nuniform float Strength;\n@nonsense\n";
    fs::copy_file(kelvarn_test::test_data_root() / "shaders" / "sprite.glsl", root_ / "shaders" / "sprite.glsl");
    asset_cache::init();
    asset_cache::install_drawing_resolvers();

    EXPECT_EQ(xna::resolve_shader("shaders/sprite"), asset_cache::get<ShaderProxy>("shaders/sprite")->effect);
    EXPECT_EQ(message_of([] { xna::resolve_shader("shaders/missing"); }),
              "Asset Stream not found shaders/missing of type ShaderProxy");
    EXPECT_EQ(message_of([] { xna::resolve_shader(""); }), "Asset Stream not found  of type ShaderProxy");
    const std::string malformed = message_of([] { xna::resolve_shader("shaders/bad"); });
    EXPECT_NE(malformed.find("Shader \"shaders/bad\" line 3"), std::string::npos) << malformed;

    EffectParameterRef_s strength("shaders/missing", "Strength");
    EXPECT_EQ(message_of([&] { strength.set_value(0.5f); }),
              "Asset Stream not found shaders/missing of type ShaderProxy");
    EffectParameterRef_s working("shaders/sprite", "Strength");
    EXPECT_NE(working.get_RawEffectParameter(), nullptr);
}

}  // namespace
}  // namespace StoneFinchGames::CommonLib::asset_tests

#include <gtest/gtest.h>

#include "assets/drawing_resolvers.h"
#include "asset_test_support.h"
#include "engine/fw/xna_render.h"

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
    EXPECT_FALSE(xna::resolve_shader("shaders/missing"));
}

}  // namespace
}  // namespace StoneFinchGames::CommonLib::asset_tests

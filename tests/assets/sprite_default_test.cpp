#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "assets/text_and_sprite_records.h"
#include "model/record_model.h"


using namespace StoneFinchGames::CommonLib;
using namespace StoneFinchGames::CommonLib::asset_tests;
using StoneFinchGames::TheGame::Object;

namespace {

class SpriteDefaultTest : public AssetCacheTest {
protected:
    void SetUp() override {
        AssetCacheTest::SetUp();
        defaultSprite = make<SpriteData>();
        defaultSprite->size = IntVec2(-1, -1);
        asset_cache::Hooks hooks;
        hooks.global_default_asset = [this](const TypeInfo* t) {
            return t == type_info_of<SpriteData>() ? Object::box(defaultSprite) : Object();
        };
        asset_cache::set_hooks(hooks);
    }
    Ptr<SpriteData> defaultSprite;
};

TEST_F(SpriteDefaultTest, AMissingSpriteIsTheDefaultSpriteEvenForABlankStrictReference) {
    EXPECT_EQ(asset_cache::get<SpriteData>("sprites/none"), defaultSprite);
    AssetRef_s<SpriteData> blank(String(" "));
    EXPECT_EQ(blank.get_strict(), defaultSprite);
    EXPECT_EQ(blank.get(), nullptr) << "a blank path names nothing";
    EXPECT_TRUE(AssetRef_s<SpriteData>(String("sprites/none")).get_IsNullOrDefault());
    EXPECT_EQ(asset_cache::get_asset_count(), 0u) << "nothing is loaded";
}

TEST_F(SpriteDefaultTest, ASlicedTextureRowNamesTheSpriteBeforeItsFirstMarker) {
    TexturePackWriter pack;
    pack.add("hero__SLICE__0__SLICE__1", solid_texture(1, 1, 1));
    pack.add("plain", solid_texture(1, 1, 1));
    pack.write(path("texture_table"), path("textures"));
    auto hero = make<SpriteData>();
    data_file::DataFileWriter w;
    w.add("hero", Object::box(hero));
    write_data(w);
    asset_cache::init();
    asset_cache::get<TextureProxy>("hero__SLICE__0__SLICE__1");
    asset_cache::get<TextureProxy>("plain");
    const auto rows = asset_cache::get_loaded_texture_list();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].path, String("hero__SLICE__0__SLICE__1"));
    EXPECT_EQ(rows[0].sprite.as<SpriteData>(), asset_cache::get<SpriteData>("hero"));
    EXPECT_TRUE(rows[1].sprite.IsNull());
}

}  // namespace

#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "model/record_model.h"

namespace StoneFinchGames::CommonLib::asset_tests {
// Stand-ins carrying the names the dependency walk knows.
class CharacterData {
public:
    virtual ~CharacterData() = default;
};
class AnimatedSpriteData {
public:
    virtual ~AnimatedSpriteData() = default;
};
}  // namespace StoneFinchGames::CommonLib::asset_tests

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<asset_tests::CharacterData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.CharacterData";
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<asset_tests::AnimatedSpriteData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.AnimatedSpriteData";
    static constexpr std::tuple<> members{};
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_REGISTER_TYPES(StoneFinchGames::CommonLib::asset_tests::CharacterData,
                       StoneFinchGames::CommonLib::asset_tests::AnimatedSpriteData)

using namespace StoneFinchGames::CommonLib;
using namespace StoneFinchGames::CommonLib::asset_tests;
using StoneFinchGames::TheGame::Object;

namespace {

AssetDependencyCacheData::Dependencies_s link(const char* owner, const char* ownerType, const char* dep,
                                              const char* depType) {
    AssetDependencyCacheData::Dependencies_s d;
    d.assetId = sid(owner, ownerType);
    d.dependencyArray = List<AssetDependencyCacheData::StringAssetId_s>{sid(dep, depType)};
    return d;
}

class ThreadsDependencyWalkTest : public AssetCacheTest {
protected:
    void SetUp() override {
        AssetCacheTest::SetUp();
        TexturePackWriter pack;
        for (const char* p : {"tex/hero", "tex/foe", "tex/direct"}) pack.add(p, solid_texture(2, 2, 1));
        pack.write(path("texture_table"), path("textures"));
        data_file::DataFileWriter w;
        for (const char* p : {"chars/hero", "chars/foe"}) w.add(p, Object::box(make<CharacterData>()));
        for (const char* p : {"anims/hero", "anims/foe"}) w.add(p, Object::box(make<AnimatedSpriteData>()));
        auto deps = make<AssetDependencyCacheData>();
        deps->dependencyList.Add(link("chars/hero", "CharacterData", "anims/hero", "AnimatedSpriteData"));
        deps->dependencyList.Add(link("chars/foe", "CharacterData", "anims/foe", "AnimatedSpriteData"));
        deps->dependencyList.Add(link("anims/hero", "AnimatedSpriteData", "tex/hero", "TextureProxy"));
        deps->dependencyList.Add(link("anims/foe", "AnimatedSpriteData", "tex/foe", "TextureProxy"));
        write_data(w, deps);
        use_small_streaming_buffers();
        asset_cache::init();
    }
    void run(const std::vector<AssetId_s>& roots) {
        asset_cache::start_background_loading(roots);
        while (!asset_cache::background_loading_finished()) asset_cache::update_on_main_thread(true);
    }
    bool loaded(const char* p) { return asset_cache::asset_exists(p, type_info_of<TextureProxy>()); }
};

TEST_F(ThreadsDependencyWalkTest, APlayableCharactersAnimationsAreNotStreamedWithIt) {
    asset_cache::Hooks hooks;
    hooks.is_playable_character = [](const String& p) { return p == String("chars/hero"); };
    asset_cache::set_hooks(hooks);
    run({AssetId_s("chars/hero", type_info_of<CharacterData>()),
         AssetId_s("chars/foe", type_info_of<CharacterData>())});
    EXPECT_FALSE(loaded("tex/hero"));
    EXPECT_TRUE(loaded("tex/foe"));
}

TEST_F(ThreadsDependencyWalkTest, TheMainThreadsOwnWalkLoadsTexturesAtOnceAndAKeptTextureSurvivesTheSweep) {
    asset_cache::VisitedSet visited;
    asset_cache::rec_load_dependencies(visited, "chars/foe", type_info_of<CharacterData>());
    EXPECT_TRUE(loaded("tex/foe")) << "loaded directly on the main thread";
    EXPECT_EQ(visited.size(), 3u);

    auto foe = asset_cache::get<TextureProxy>("tex/foe");
    run({AssetId_s("chars/foe", type_info_of<CharacterData>())});
    EXPECT_EQ(asset_cache::get<TextureProxy>("tex/foe"), foe) << "still needed: neither swept nor read again";
    EXPECT_EQ(driver->count("CreateTexture"), 1u);
}

}  // namespace

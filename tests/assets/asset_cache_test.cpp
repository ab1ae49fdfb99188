#include <gtest/gtest.h>

#include "asset_test_support.h"
#include "assets/sample_data.h"

using namespace StoneFinchGames::CommonLib;
using namespace StoneFinchGames::CommonLib::asset_tests;
using StoneFinchGames::TheGame::Object;

namespace {

Ptr<TestDragon> dragon(const char* name, int32_t wings) {
    auto d = make<TestDragon>();
    d->name = name;
    d->wings = wings;
    return d;
}

class AssetStoreTest : public AssetCacheTest {};

TEST_F(AssetStoreTest, InitStoresEveryRecordUnderItsTopmostBaseAndDropsTheDependencyRecordSilently) {
    data_file::DataFileWriter w;
    auto wyrm = make<TestWyrm>();
    wyrm->name = "Old";
    wyrm->heads = 7;
    w.add("creatures/red", Object::box(dragon("Red", 4)));
    w.add("creatures/old", Object::box(wyrm));
    auto item = make<TestItem>();
    item->price = 12;
    w.add("creatures/red", Object::box(item));  // same path, unrelated class: allowed
    auto deps = make<AssetDependencyCacheData>();
    AssetDependencyCacheData::Dependencies_s d;
    d.assetId = sid("creatures/red", "TestDragon");
    d.dependencyArray = List<AssetDependencyCacheData::StringAssetId_s>{sid("tex/red", "TextureProxy"),
                                                                        sid("creatures/old", "TestWyrm")};
    deps->dependencyList.Add(d);
    write_data(w, deps);

    asset_cache::init();

    EXPECT_EQ(asset_cache::get_asset_count(), 3u);
    // Four insertions (three records and the dependency record) from 1; the removal does not count.
    EXPECT_EQ(asset_cache::get_assetByIdVersion(), 5u);
    EXPECT_FALSE(asset_cache::asset_exists("dependencies", type_info_of<AssetDependencyCacheData>()));
    EXPECT_TRUE(asset_cache::asset_exists("creatures/red", type_info_of<TestCreature>()));
    EXPECT_FALSE(asset_cache::asset_exists("creatures/red", type_info_of<TestDragon>()));

    const auto* table = asset_cache::get_dependency_array("creatures/red", type_info_of<TestDragon>());
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(table->size(), 2u);
    EXPECT_EQ((*table)[0], AssetId_s("tex/red", type_info_of<TextureProxy>()));
    EXPECT_EQ((*table)[1], AssetId_s("creatures/old", type_info_of<TestWyrm>()));
    EXPECT_EQ(asset_cache::get_dependency_array("tex/red", type_info_of<TextureProxy>()), nullptr);

    // A subclass is found through itself, its base and its topmost base, never as a key of its own.
    Ptr<TestWyrm> asWyrm = asset_cache::get<TestWyrm>("creatures/old");
    ASSERT_NE(asWyrm, nullptr);
    EXPECT_EQ(asWyrm->heads, 7);
    EXPECT_EQ(asset_cache::get<TestDragon>("creatures/old"), asWyrm);
    EXPECT_EQ(asset_cache::get<TestCreature>("creatures/old"), asWyrm);
    EXPECT_EQ(asset_cache::try_get_asset_in_cache<TestWyrm>("creatures/old"), nullptr);
    EXPECT_EQ(asset_cache::get<TestItem>("creatures/red")->price, 12);
    // The root hook ran once on each record with its path.
    EXPECT_EQ(asWyrm->modified, std::vector<std::string>{"creatures/old"});
}

TEST_F(AssetStoreTest, AWrongSubclassIsAFailedCastAndThroughReflectionAWarningAndNone) {
    data_file::DataFileWriter w;
    w.add("creatures/red", Object::box(dragon("Red", 4)));
    write_data(w);
    asset_cache::init();
    EXPECT_THROW(asset_cache::get<TestWyrm>("creatures/red"), InvalidCastException);
    EXPECT_TRUE(asset_cache::get_with_reflection(type_info_of<TestWyrm>(), "creatures/red").IsNull());
    const auto lines = utils::get_log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), String("[Reflection] Tried casting creatures/red as TestWyrm"));
}

TEST_F(AssetStoreTest, StartUpErrorsCarryTheSystemsMessages) {
    struct Case {
        std::function<void(data_file::DataFileWriter&)> fill;
        std::string expect;
        bool withDependencies;
    };
    // A record's failures (the type look-up and the add into the cache included) name the file, the record
    // index and the path.
    const std::string file = "Could not read the data file " + path("bigfile").str() + ": ";
    const std::vector<Case> cases = {
        {[](auto& w) {
             w.add("creatures/a", Object::box(dragon("A", 1)));
             w.add("creatures/a", Object::box(make<TestWyrm>()));
         },
         file + "record 1 (path \"creatures/a\"): TestWyrm: "
                "Trying to add an asset that is already in cache: creatures/a: TestCreature",
         true},
        {[](auto& w) { w.add_raw("NoSuchType", "x", {}); },
         file + "record 0 (path \"x\"): NoSuchType: Can not find type NoSuchType", true},
        {[](auto&) {}, "Should not try to load dependencies: AssetDependencyCacheData", false},
    };
    for (const Case& c : cases) {
        asset_cache::reset_for_tests();
        data_file::DataFileWriter w;
        c.fill(w);
        if (c.withDependencies) {
            write_data(w);
        } else {
            w.write(path("bigfile"));
        }
        EXPECT_EQ(message_of([] { asset_cache::init(); }), c.expect);
    }
    asset_cache::set_data_folder(path("missing"));
    EXPECT_EQ(message_of([] { asset_cache::init(); }),
              "Could not find data folder: " + path("missing").str());
}

TEST_F(AssetStoreTest, ARecordThatDoesNotDecodeNamesFileRecordAndPath) {
    data_file::DataFileWriter w;
    w.add("creatures/a", Object::box(dragon("A", 1)));
    w.add_raw("TestItem", "items/bad", {0x08});  // a field header without its value
    write_data(w);
    const std::string m = message_of([] { asset_cache::init(); });
    EXPECT_NE(m.find(path("bigfile").str()), std::string::npos) << m;
    EXPECT_NE(m.find("record 1 (path \"items/bad\")"), std::string::npos) << m;
}

TEST_F(AssetStoreTest, MissesAndBlankPathsFailForRecordsButNotForLookups) {
    data_file::DataFileWriter w;
    write_data(w);
    asset_cache::init();
    EXPECT_EQ(message_of([] { asset_cache::get<TestCreature>("creatures/none"); }),
              "Should not try to load creatures/none: TestCreature");
    EXPECT_EQ(message_of([] { asset_cache::get<TestCreature>(""); }),
              "Trying to access null asset of type : TestCreature");
    EXPECT_EQ(message_of([] { asset_cache::get<TestCreature>(String()); }),
              "Trying to access null asset of type : TestCreature");
    EXPECT_EQ(asset_cache::try_get_asset_in_cache("  ", type_info_of<TestCreature>()).IsNull(), true);
    EXPECT_EQ(message_of([] { asset_cache::remove_asset_object("x", type_info_of<TestItem>()); }),
              "Trying to remove an asset that is not in cache: x: TestItem");
}

TEST_F(AssetStoreTest, AddAndRemoveMoveTheVersionAndResetTheLoadingState) {
    const uint32_t v0 = asset_cache::get_assetByIdVersion();
    asset_cache::add_asset_object("items/a", type_info_of<TestItem>(), Object::box(make<TestItem>()));
    EXPECT_EQ(asset_cache::get_assetByIdVersion(), v0 + 1);
    EXPECT_THROW(
        asset_cache::add_asset_object("items/a", type_info_of<TestItem>(), Object::box(make<TestItem>())),
        ArgumentException);
    EXPECT_EQ(asset_cache::get_assetByIdVersion(), v0 + 1);
    asset_cache::get_loading_state(AssetId_s("items/a", type_info_of<TestItem>()))->state =
        AssetLoadingStateEnum::loaded;
    asset_cache::remove_asset_object("items/a", type_info_of<TestItem>());
    EXPECT_EQ(asset_cache::get_assetByIdVersion(), v0 + 2);
    EXPECT_EQ(asset_cache::get_loading_state(AssetId_s("items/a", type_info_of<TestItem>()))->get(),
              AssetLoadingStateEnum::none);
}

TEST_F(AssetStoreTest, DefaultsAreMadeOncePerTypeAndPreparedWithTheirNoPathName) {
    auto a = asset_cache::get_default<TestCreature>();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(asset_cache::get_default<TestCreature>(), a);
    EXPECT_EQ(a->modified, std::vector<std::string>{"no_path/TestCreature"});
    // A listed default comes from the global assets.
    auto proxy = make<TextureProxy>();
    asset_cache::Hooks hooks;
    hooks.global_default_asset = [&](const TypeInfo* t) {
        return t == type_info_of<TextureProxy>() ? Object::box(proxy) : Object();
    };
    asset_cache::set_hooks(hooks);
    EXPECT_EQ(asset_cache::get_default<TextureProxy>(), proxy);
}

TEST_F(AssetStoreTest, IdsCompareOrdinallyAndByTypeIdentity) {
    const AssetId_s a("Tex/A", type_info_of<TextureProxy>());
    EXPECT_EQ(a, AssetId_s("Tex/A", type_info_of<TextureProxy>()));
    EXPECT_NE(a, AssetId_s("tex/a", type_info_of<TextureProxy>()));
    EXPECT_NE(a, AssetId_s("Tex/A", type_info_of<ShaderProxy>()));
    EXPECT_NE(AssetId_s(String(), nullptr), AssetId_s("", nullptr));
    EXPECT_EQ(AssetId_s(String(), nullptr), AssetId_s(String(), nullptr));
    EXPECT_EQ(a.ToString(), String("Tex/A: TextureProxy"));
    EXPECT_EQ(a.GetHashCode(), AssetId_s("Tex/A", type_info_of<TextureProxy>()).GetHashCode());
}

TEST_F(AssetStoreTest, CheckPathNormalisesSeparatorsAndKeepsAbsentPaths) {
    EXPECT_TRUE(asset_cache::check_path(String()).IsNull());
    EXPECT_EQ(asset_cache::check_path(String(std::string("\n\0", 2))), String(""));
    EXPECT_EQ(asset_cache::check_path("gui\\menus\\main"), String("gui/menus/main"));
}

TEST_F(AssetStoreTest, SoundBanksGoToTheSoundEngineAndAreNeverStored) {
    std::vector<std::string> calls;
    asset_cache::Hooks hooks;
    hooks.load_bank = [&](const String& p) { calls.push_back("load " + p.str()); };
    hooks.unload_bank = [&](const String& p) { calls.push_back("unload " + p.str()); };
    asset_cache::set_hooks(hooks);
    EXPECT_EQ(asset_cache::get<SoundBankDummyAsset>("banks/Main"), nullptr);
    asset_cache::unload("banks/Main", type_info_of<SoundBankDummyAsset>());
    EXPECT_EQ(calls, (std::vector<std::string>{"load banks/Main", "unload banks/Main"}));
    EXPECT_EQ(asset_cache::get_asset_count(), 0u);
}

}  // namespace

namespace {

class SampleDataTest : public AssetCacheTest {};

TEST_F(SampleDataTest, TheWrittenSampleFolderLoadsItsDependenciesAndTextures) {
    EXPECT_EQ(sample_data::write_sample_folder(String(root_.string())), 1u);
    asset_cache::init();
    const auto* deps =
        asset_cache::get_dependency_array("sample/root", type_info_of<AssetDependencyCacheData>());
    ASSERT_NE(deps, nullptr);
    ASSERT_EQ(deps->size(), 2u);
    auto checker = asset_cache::get<TextureProxy>("sample/checker");
    auto gradient = asset_cache::get<TextureProxy>("sample/gradient");
    EXPECT_EQ(checker->get_Width(), 64);
    EXPECT_EQ(gradient->get_XnaTexture()->Format(), StoneFinchGames::PlatformStrict::SurfaceFormat::Alpha8);
    EXPECT_EQ(gradient->get_RamBytes(), 64 * 8);
    EXPECT_EQ(asset_cache::get_TotalTextureMemory(), 64 * 64 * 4 + 64 * 8 * 4);
}

}  // namespace

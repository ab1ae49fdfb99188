#include <gtest/gtest.h>

#include "asset_test_support.h"

using namespace StoneFinchGames::CommonLib;
using namespace StoneFinchGames::CommonLib::asset_tests;
using StoneFinchGames::TheGame::Object;

namespace {

class AssetRefTest : public AssetCacheTest {
protected:
    Ptr<TestItem> put(const char* p, int32_t price) {
        auto item = make<TestItem>();
        item->price = price;
        asset_cache::add_asset_object(p, type_info_of<TestItem>(), Object::box(item));
        return item;
    }
};

TEST_F(AssetRefTest, ANullReferenceAsksNothingOfTheCache) {
    for (const String& p : {String(), String(""), String("  \t")}) {
        AssetRef_s<TestItem> r;
        r.set_Path(p);
        EXPECT_TRUE(r.get_IsNull());
        EXPECT_FALSE(r.get_HasValue());
        EXPECT_EQ(r.get(), nullptr);
        EXPECT_EQ(r.get_Name(), String("none"));
        EXPECT_EQ(r.version, 0u) << "nothing was resolved";
    }
    AssetRef_s<TestItem> r;
    EXPECT_EQ(r.get_Path(), String(""));
    EXPECT_EQ(r.ToString(), String(""));
    EXPECT_TRUE(r.get_NameWithExtension().IsNull());
}

TEST_F(AssetRefTest, GetStrictFailsWhenNothingResolves) {
    AssetRef_s<SoundBankDummyAsset> empty;
    EXPECT_EQ(message_of([&] { empty.get_strict(); }), "AssetRef should have a value. Path: ");
    AssetRef_s<SoundBankDummyAsset> bank("banks/Main");
    EXPECT_EQ(message_of([&] { bank.get_strict(); }), "AssetRef should have a value. Path: banks/Main");
    // A blank path still asks the cache, which refuses a record without a path.
    AssetRef_s<TestItem> blank(" ");
    EXPECT_EQ(message_of([&] { blank.get_strict(); }), "Trying to access null asset of type  : TestItem");
}

TEST_F(AssetRefTest, TheCachedObjectSurvivesTheSamePathAndIsDroppedByAnotherOrByAnyCacheChange) {
    auto a = put("items/a", 1);
    auto b = put("items/b", 2);
    AssetRef_s<TestItem> r("items/a");
    EXPECT_EQ(r.get(), a);
    const uint32_t resolvedAt = r.version;

    r.set_Path("items/a");
    EXPECT_EQ(r.strongRef, a) << "same path keeps the cache";
    r.set_Path("items/b");
    EXPECT_EQ(r.strongRef, nullptr) << "another path drops it";
    EXPECT_EQ(r.version, resolvedAt) << "set_Path leaves the version";
    EXPECT_EQ(r.get(), b);

    // A forced object lasts until the cache changes.
    auto forced = make<TestItem>();
    r.force_strong_ref(forced);
    EXPECT_EQ(r.get(), forced);
    put("items/c", 3);
    EXPECT_EQ(r.get(), b) << "an insertion forces a re-resolve";

    // A removal too: the reference cannot hand out the removed object.
    r.force_strong_ref(forced);
    asset_cache::remove_asset_object("items/c", type_info_of<TestItem>());
    EXPECT_EQ(r.get(), b);
    asset_cache::remove_asset_object("items/b", type_info_of<TestItem>());
    EXPECT_THROW(r.get(), Exception) << "the record is gone from the cache";
}

TEST_F(AssetRefTest, NamesDefaultsAndSafeGet) {
    auto a = put("gui/menus/main.screen", 1);
    AssetRef_s<TestItem> r("gui/menus/main.screen");
    EXPECT_EQ(r.get_Name(), String("main"));
    EXPECT_EQ(r.get_NameWithExtension(), String("main.screen"));
    EXPECT_FALSE(r.get_IsNullOrDefault());
    EXPECT_EQ(r.get_or_default(), a);

    AssetRef_s<TestItem> none;
    EXPECT_TRUE(none.get_IsNullOrDefault());
    EXPECT_EQ(none.get_or_default(), asset_cache::get_default<TestItem>());

    AssetRef_s<TestItem> missing("items/missing");
    EXPECT_EQ(missing.safe_get(false), nullptr);
    EXPECT_EQ(missing.get_Path(), String("items/missing"));
    EXPECT_EQ(missing.safe_get(true), nullptr);
    EXPECT_EQ(missing.get_Path(), String("")) << "cleared when missing";
    EXPECT_EQ(r.safe_get(true), a);

    EXPECT_TRUE(AssetRef_s<TestItem>("x").Equals(AssetRef_s<TestItem>("x")));
    EXPECT_TRUE(AssetRef_s<TestItem>().Equals(AssetRef_s<TestItem>("")));
    EXPECT_FALSE(AssetRef_s<TestItem>("x").Equals(AssetRef_s<TestItem>("X")));
    EXPECT_EQ(get_asset_id(r), AssetId_s("gui/menus/main.screen", type_info_of<TestItem>()));
}

TEST_F(AssetRefTest, RecordFormWritesThePathAlwaysAndReadsItBack) {
    auto item = make<TestItem>();
    item->price = 5;
    // Written through the data file's own record form (the model's keys do not list test types).
    std::vector<uint8_t> data = data_file::serialize_record(Object::box(item));
    // price, then field 2 = { field 1 = { field 1 = "" } }: a null reference is an empty string.
    EXPECT_EQ(data, (std::vector<uint8_t>{0x08, 0x05, 0x12, 0x04, 0x0A, 0x02, 0x0A, 0x00}));

    auto linked = make<TestItem>();
    linked->upgrade.set_Path("items/better");
    auto back = data_file::deserialize_record(type_info_of<TestItem>(),
                                              data_file::serialize_record(Object::box(linked)))
                    .as<TestItem>();
    EXPECT_EQ(back->upgrade.get_Path(), String("items/better"));
    EXPECT_EQ(back->upgrade.asset, nullptr);

    auto inlined = make<TestItem>();
    auto inner = make<TestItem>();
    inner->price = 9;
    inlined->upgrade = AssetRefOrInline_s<TestItem>(inner);
    back = data_file::deserialize_record(type_info_of<TestItem>(),
                                         data_file::serialize_record(Object::box(inlined)))
               .as<TestItem>();
    ASSERT_NE(back->upgrade.asset, nullptr);
    EXPECT_EQ(back->upgrade.asset->price, 9);
    EXPECT_EQ(back->upgrade.get_Value(), back->upgrade.asset) << "the inline object wins";
    EXPECT_TRUE(back->upgrade.get_HasValue());

    auto nulled = data_file::deserialize_record(type_info_of<TestItem>(),
                                                data_file::serialize_record(Object::box(item)))
                      .as<TestItem>();
    EXPECT_EQ(nulled->upgrade.get_Path(), String(""));
    EXPECT_TRUE(nulled->upgrade.get_IsNull());
}

TEST_F(AssetRefTest, AReferenceInsideALoadedRecordResolvesThroughTheCache) {
    auto red = make<TestItem>();
    red->price = 1;
    red->upgrade.set_Path("items/gold");
    auto gold = make<TestItem>();
    gold->price = 100;
    data_file::DataFileWriter w;
    w.add("items/red", Object::box(red));
    w.add("items/gold", Object::box(gold));
    write_data(w);
    asset_cache::init();
    auto loaded = asset_cache::get<TestItem>("items/red");
    EXPECT_EQ(loaded->upgrade.get_Value()->price, 100);
    EXPECT_EQ(loaded->upgrade.get_Value(), asset_cache::get<TestItem>("items/gold"));
}

}  // namespace

namespace {

class AssetRefFamilyTest : public AssetCacheTest {};

TEST_F(AssetRefFamilyTest, AReferenceToASubclassResolvesThroughTheFamilyRoot) {
    auto wyrm = make<TestWyrm>();
    auto dragonOnly = make<TestDragon>();
    asset_cache::add_asset_object("c/wyrm", type_info_of<TestCreature>(), Object::box(wyrm));
    asset_cache::add_asset_object("c/dragon", type_info_of<TestCreature>(), Object::box(dragonOnly));
    AssetRef_s<TestDragon> asDragon(String("c/wyrm"));
    AssetRef_s<TestWyrm> asWyrm(String("c/wyrm"));
    AssetRef_s<TestCreature> asRoot(String("c/wyrm"));
    EXPECT_EQ(asDragon.get(), wyrm);
    EXPECT_EQ(asWyrm.get(), wyrm);
    EXPECT_EQ(asRoot.get(), wyrm);
    AssetRef_s<TestWyrm> wrong(String("c/dragon"));
    EXPECT_THROW(wrong.get(), InvalidCastException);
    EXPECT_TRUE(asDragon.safe_get(false) == nullptr) << "safe_get looks under the reference's own class only";
}

}  // namespace

namespace {

TEST(AssetRefView, TheUntypedViewReadsAndWritesTheReference) {
    AssetRef_s<TestItem> ref(String("items/a"));
    AssetRefView<TestItem> view(ref);
    const IAssetRef& untyped = view;
    EXPECT_EQ(untyped.get_Path(), String("items/a"));
    EXPECT_EQ(untyped.get_Type(), type_info_of<TestItem>());
    EXPECT_EQ(untyped.get_AssetId(), AssetId_s("items/a", type_info_of<TestItem>()));
    view.set_Path("items/b");
    EXPECT_EQ(ref.get_Path(), String("items/b"));
}

}  // namespace

namespace {

// The text form of a reference-or-inline value stands for the inline asset when there is one, else for
// the path; setting it takes a text as the path, an asset (or nothing) as the inline asset, and refuses
// any other value without changing anything.
TEST(AssetRefOrInline, TypeAndSurrogateObject) {
    AssetRefOrInline_s<TestItem> value;
    EXPECT_EQ(value.get_Type(), typeid(TestItem));
    EXPECT_EQ(AssetRef_s<TestItem>().get_Type(), typeid(TestItem));
    EXPECT_EQ(std::any_cast<String>(value.get_YamlSurrogateObject()), String(""));

    value.set_YamlSurrogateObject(std::any(String("items/a")));
    EXPECT_EQ(value.get_Path(), String("items/a"));
    EXPECT_EQ(std::any_cast<String>(value.get_YamlSurrogateObject()), String("items/a"));

    auto inlined = make<TestItem>();
    value.set_YamlSurrogateObject(std::any(inlined));
    EXPECT_EQ(value.asset, inlined);
    EXPECT_EQ(value.get_Path(), String("items/a")) << "the reference stays beside the inline asset";
    EXPECT_EQ(std::any_cast<Ptr<TestItem>>(value.get_YamlSurrogateObject()), inlined);

    EXPECT_THROW(value.set_YamlSurrogateObject(std::any(42)), InvalidCastException);
    EXPECT_THROW(value.set_YamlSurrogateObject(std::any(make<TestCreature>())), InvalidCastException);
    EXPECT_EQ(value.asset, inlined);
    value.set_YamlSurrogateObject(std::any());
    EXPECT_EQ(value.asset, nullptr);
    EXPECT_EQ(std::any_cast<String>(value.get_YamlSurrogateObject()), String("items/a"));
}

}  // namespace

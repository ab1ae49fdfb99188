// The localisation table and the sprite image as records: their bytes, the map-of-maps reading rules of
// the texts, null and empty forms, copy and equality, model keys and copy places.
#include <gtest/gtest.h>

#include <string>

#include "assets/text_and_sprite_records.h"
#include "copy/copy_property.h"
#include "core/exceptions.h"
#include "core/key_value_pair_record.h"
#include "model/record_model.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::Dictionary;
using CommonLib::IntRect_s;
using CommonLib::IntVec2;
using CommonLib::LocalizationData;
using CommonLib::make;
using CommonLib::SpriteData;
using CommonLib::SpritePixelStyleEnum;
using CommonLib::TextureProxy;
using Texts = Dictionary<String, String>;
using Quad = SpriteData::Quad_s;

class TextAndSpriteRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

Texts texts(std::initializer_list<std::pair<const char*, const char*>> pairs) {
    Texts t = Texts::New();
    for (const auto& [k, v] : pairs) t.Add(String(k), v ? String(v) : String());
    return t;
}

Ptr<LocalizationData> table(std::initializer_list<std::pair<const char*, Texts>> languages) {
    auto d = make<LocalizationData>();
    for (const auto& [language, t] : languages) d->textByIdByLanguage.Add(String(language), t);
    return d;
}

// {1: text id, 2: text}
WireBytes pair_entry(char id, char text) {
    return wire_bytes({0x12, 0x06, 0x0a, 0x01, id, 0x12, 0x01, text});
}

WireBytes cat(std::initializer_list<WireBytes> parts) {
    WireBytes out;
    for (const WireBytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// One field-1 language entry "en" holding the given bytes after its key.
WireBytes english(const WireBytes& rest) {
    WireBytes out = wire_bytes({0x0a, static_cast<int>(4 + rest.size()), 0x0a, 0x02, 'e', 'n'});
    out.insert(out.end(), rest.begin(), rest.end());
    return out;
}

TEST_F(TextAndSpriteRecords, TheTypesHaveTheirModelKeysAndCopyPlaces) {
    struct Row {
        const TypeInfo* type;
        int32_t key;
    };
    for (const Row& row : {Row{type_info_of<LocalizationData>(), 764},
                           Row{type_info_of<CommonLib::KeyValuePair<String, Texts>>(), 765},
                           Row{type_info_of<CommonLib::KeyValuePair<String, String>>(), 766},
                           Row{type_info_of<SpriteData>(), 769}, Row{type_info_of<Quad>(), 771},
                           Row{type_info_of<AssetRef_s<TextureProxy>>(), 772},
                           Row{type_info_of<AssetRef_s<SpriteData>>(), 781}}) {
        SCOPED_TRACE(row.type->key_name().str());
        EXPECT_EQ(row.type->own_key(), row.key);
    }
    EXPECT_EQ(type_info_of<LocalizationData>()->copy_index, 3);
    EXPECT_EQ(type_info_of<SpriteData>()->copy_index, 6);
    EXPECT_EQ(reflection::get_type_by_full_name(String("StoneFinchGames.CommonLib.SpriteData")),
              type_info_of<SpriteData>());
}

TEST_F(TextAndSpriteRecords, TextsAreWrittenLanguageByLanguageAndAnEmptyLanguageKeepsOnlyItsKey) {
    EXPECT_TRUE(class_record_bytes(*make<LocalizationData>()).empty());
    const Ptr<LocalizationData> none = read_class_record<LocalizationData>({});
    ASSERT_FALSE(none->textByIdByLanguage.IsNull());
    EXPECT_EQ(none->textByIdByLanguage.Count(), 0);

    EXPECT_EQ(class_record_bytes(*table({{"en", texts({{"A", "x"}})}})), english(pair_entry('A', 'x')));

    const WireBytes empty_language = class_record_bytes(*table({{"en", Texts::New()}}));
    EXPECT_EQ(empty_language, english({}));
    const Ptr<LocalizationData> back = read_class_record<LocalizationData>(empty_language);
    ASSERT_EQ(back->textByIdByLanguage.Count(), 1);
    EXPECT_TRUE(back->textByIdByLanguage[String("en")].IsNull()) << "an empty language reads back as none";
}

TEST_F(TextAndSpriteRecords, EveryRunOfTextsInOneLanguageFillsTheSameMap) {
    // Two runs of field 2, the second after an unknown field.
    const WireBytes b = english(cat({pair_entry('A', 'x'), wire_bytes({0x18, 0x01}), pair_entry('B', 'y')}));
    const Ptr<LocalizationData> d = read_class_record<LocalizationData>(b);
    const Texts en = d->textByIdByLanguage[String("en")];
    ASSERT_EQ(en.Count(), 2);
    EXPECT_EQ(en[String("A")], String("x"));
    EXPECT_EQ(en[String("B")], String("y"));
}

TEST_F(TextAndSpriteRecords, ALaterRunOfLanguagesReplacesTheEarlierOne) {
    const WireBytes french = wire_bytes({0x0a, 0x04, 0x0a, 0x02, 'f', 'r'});
    const WireBytes b = cat({english(pair_entry('A', 'x')), wire_bytes({0x10, 0x01}), french});
    const Ptr<LocalizationData> d = read_class_record<LocalizationData>(b);
    EXPECT_EQ(d->textByIdByLanguage.Count(), 1);
    EXPECT_TRUE(d->textByIdByLanguage.ContainsKey(String("fr")));
}

TEST_F(TextAndSpriteRecords, RepeatedOrMissingKeysFailTheRead) {
    struct Row {
        const char* what;
        WireBytes bytes;
    };
    const WireBytes no_key_entry = wire_bytes({0x12, 0x03, 0x12, 0x01, 'x'});
    for (const Row& row : {Row{"a language twice", cat({english({}), english({})})},
                           Row{"a text id twice in one language", english(cat({pair_entry('A', 'x'),
                                                                              pair_entry('A', 'y')}))},
                           Row{"a language without its key", wire_bytes({0x0a, 0x00})},
                           Row{"a text without its id", english(no_key_entry)}}) {
        SCOPED_TRACE(row.what);
        EXPECT_THROW(read_class_record<LocalizationData>(row.bytes), CommonLib::ArgumentException);
    }
}

TEST_F(TextAndSpriteRecords, TextTablesCompareByContentWhateverTheOrder) {
    EXPECT_TRUE(equal(table({{"en", texts({{"A", "x"}, {"B", "y"}})}, {"fr", texts({{"A", "z"}})}}),
                      table({{"fr", texts({{"A", "z"}})}, {"en", texts({{"B", "y"}, {"A", "x"}})}})));
    EXPECT_TRUE(equal(table({{"en", Texts()}}), table({{"en", Texts()}})));

    struct Row {
        const char* what;
        Ptr<LocalizationData> a, b;
    };
    auto null_map = make<LocalizationData>();
    null_map->textByIdByLanguage = Dictionary<String, Texts>();
    for (const Row& row : {Row{"no map and an empty one", null_map, make<LocalizationData>()},
                           Row{"a language with no texts and one with empty texts", table({{"en", Texts()}}),
                               table({{"en", Texts::New()}})},
                           Row{"a null text and an empty one", table({{"en", texts({{"A", nullptr}})}}),
                               table({{"en", texts({{"A", ""}})}})},
                           Row{"another text id", table({{"en", texts({{"A", "x"}})}}),
                               table({{"en", texts({{"B", "x"}})}})},
                           Row{"another language", table({{"en", Texts()}}), table({{"fr", Texts()}})}}) {
        SCOPED_TRACE(row.what);
        EXPECT_FALSE(equal(row.a, row.b));
        EXPECT_FALSE(equal(row.b, row.a));
    }
}

TEST_F(TextAndSpriteRecords, ACopiedTextTableHasItsOwnMapsAndTheFormerMapsKeepTheirTexts) {
    const Ptr<LocalizationData> source = table({{"en", texts({{"A", "x"}})}, {"de", Texts()}});
    const Ptr<LocalizationData> previous = table({{"fr", texts({{"B", "y"}})}});
    const Dictionary<String, Texts> former = previous->textByIdByLanguage;
    const Ptr<LocalizationData> copy = generated::deep_copy<LocalizationData>(source, previous);
    EXPECT_EQ(copy.get(), previous.get());
    EXPECT_TRUE(equal(source, copy));
    EXPECT_TRUE(copy->textByIdByLanguage[String("de")].IsNull());
    EXPECT_EQ(former.Count(), 1) << "the destination's former map is left as it was";
    EXPECT_EQ(former[String("fr")].Count(), 1);

    expect_copy_property<LocalizationData>(source, nullptr, [](LocalizationData& d) {
        d.textByIdByLanguage[String("en")].set(String("A"), String("changed"));
    });
}

TEST_F(TextAndSpriteRecords, AnyTwoTexturesAreEqualButNotATextureAndNothing) {
    auto a = make<TextureProxy>();
    auto b = make<TextureProxy>();
    b->width = 64;
    EXPECT_TRUE(equal(a, b));
    EXPECT_FALSE(equal(a, Ptr<TextureProxy>()));
    EXPECT_TRUE(equal(Ptr<TextureProxy>(), Ptr<TextureProxy>()));
    EXPECT_TRUE(class_record_bytes(*b).empty());
}

SpriteData::Quad_s quad(const char* path, int32_t x) {
    Quad q;
    q.texture = path ? AssetRef_s<TextureProxy>(String(path)) : AssetRef_s<TextureProxy>();
    q.sourceRect = IntRect_s(x, 0, 4, 4);
    q.destinationRect = IntRect_s(0, x, 4, 4);
    return q;
}

TEST_F(TextAndSpriteRecords, ASpriteWithoutQuadsReadsBackWithNone) {
    const WireBytes constructed = class_record_bytes(*make<SpriteData>());
    EXPECT_EQ(constructed, wire_bytes({0x0a, 0x04, 0x08, 0x00, 0x10, 0x00, 0x20, 0x00}));
    for (const WireBytes& b : {WireBytes{}, constructed}) {
        const Ptr<SpriteData> s = read_class_record<SpriteData>(b);
        EXPECT_TRUE(s->quadArray.IsNull());
        EXPECT_EQ(s->size, IntVec2(0, 0));
        EXPECT_EQ(s->pixelStyle, SpritePixelStyleEnum::smooth);
    }
    auto empty = make<SpriteData>();
    empty->quadArray = Array<Quad>::New(0);
    EXPECT_EQ(class_record_bytes(*empty), constructed);
}

TEST_F(TextAndSpriteRecords, AQuadWithoutATexturePathIsWrittenWithAnEmptyPath) {
    Quad q;
    EXPECT_EQ(value_record_bytes(q), wire_bytes({0x0a, 0x02, 0x0a, 0x00,                                //
                                                 0x12, 0x08, 0x08, 0x00, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00,  //
                                                 0x1a, 0x08, 0x08, 0x00, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00}));
    EXPECT_EQ(read_value_record<Quad>(value_record_bytes(q)).texture.path, String(""));

    auto sprite = make<SpriteData>();
    sprite->size = IntVec2(8, 4);
    sprite->quadArray = Array<Quad>{quad("tex/a", 1), quad("tex/b", 2)};
    sprite->pixelStyle = SpritePixelStyleEnum::imperfectPixelArt;
    const Ptr<SpriteData> back = read_class_record<SpriteData>(class_record_bytes(*sprite));
    ASSERT_EQ(back->quadArray.Length(), 2);
    EXPECT_EQ(back->quadArray[1].texture.path, String("tex/b"));
    EXPECT_EQ(back->quadArray[1].destinationRect, IntRect_s(0, 2, 4, 4));
    EXPECT_TRUE(equal(sprite, back));
}

TEST_F(TextAndSpriteRecords, AnUndeclaredPixelStyleFailsBothWays) {
    auto sprite = make<SpriteData>();
    sprite->pixelStyle = static_cast<SpritePixelStyleEnum>(3);
    EXPECT_THROW(class_record_bytes(*sprite), CommonLib::Exception);
    EXPECT_THROW(read_class_record<SpriteData>(wire_bytes({0x20, 0x03})), CommonLib::Exception);
    EXPECT_EQ(read_class_record<SpriteData>(wire_bytes({0x20, 0x02}))->pixelStyle,
              SpritePixelStyleEnum::imperfectPixelArt);
}

TEST_F(TextAndSpriteRecords, SpritesCompareTexturePathsWithNoneAsEmpty) {
    auto a = make<SpriteData>();
    auto b = make<SpriteData>();
    a->quadArray = Array<Quad>{quad(nullptr, 1)};
    b->quadArray = Array<Quad>{quad("", 1)};
    EXPECT_TRUE(equal(a, b));
    b->quadArray = Array<Quad>::New(0);
    EXPECT_FALSE(equal(a, b));
    a->quadArray = Array<Quad>();
    EXPECT_TRUE(equal(a, b)) << "no quads and an empty array are alike";
    a->quadArray = Array<Quad>{quad("tex", 1)};
    b->quadArray = Array<Quad>{quad("tex", 2)};
    EXPECT_FALSE(equal(a, b));
}

TEST_F(TextAndSpriteRecords, FilledRecordsRoundTripAndHaveTheCopyProperty) {
    for (int32_t seed : {2, 9}) {
        RecordFiller filler(seed);
        const Ptr<SpriteData> s = filler.filled<SpriteData>();
        const Ptr<SpriteData> back = read_class_record<SpriteData>(class_record_bytes(*s));
        EXPECT_TRUE(equal(s, back));
        EXPECT_EQ(class_record_bytes(*back), class_record_bytes(*s));
        expect_copy_property<SpriteData>(s, RecordFiller(seed + 30).filled<SpriteData>(),
                                         [](SpriteData& x) { x.size.x += 1; });

        // The filler leaves maps alone: the texts are given here.
        const Ptr<LocalizationData> d = table({{"en", texts({{"A", "x"}, {"B", nullptr}})}, {"de", Texts()}});
        d->textByIdByLanguage[String("en")].Add(String("K" + std::to_string(seed)), String("v"));
        const Ptr<LocalizationData> d_back = read_class_record<LocalizationData>(class_record_bytes(*d));
        EXPECT_TRUE(equal(d, d_back));
        EXPECT_EQ(class_record_bytes(*d_back), class_record_bytes(*d));
        expect_copy_property<LocalizationData>(d, make<LocalizationData>(), [](LocalizationData& x) {
            x.textByIdByLanguage.Add(String("zz"), Texts());
        });
    }
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

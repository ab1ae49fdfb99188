// Stat buffs, damage types, enchantments, loot, pickup descriptions, keys, missions, currencies and barks:
// the concrete bases' subtype rules, constructed defaults, arrays and DicoLists, value records, hostile
// nesting, equality, model keys and the copy property of every family.
#include <gtest/gtest.h>

#include <algorithm>
#include <mutex>
#include <string>
#include <typeinfo>

#include "copy/copy_property.h"
#include "copy/copy_registry.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "model/record_model.h"
#include "model/record_test_util.h"
#include "sim/adventure_key.h"
#include "sim/bark_data.h"
#include "sim/damage_type.h"
#include "sim/loot_data.h"
#include "sim/pickup_description.h"
#include "sim/progression_records.h"
#include "sim/stat_buff.h"

namespace StoneFinchGames::TheGame {
namespace {

using CommonLib::KeyValue_s;
using testing::Bytes;
using testing::from_bytes;
using testing::to_bytes;
using testing::value_bytes;

class ProgressionRecords : public ::testing::Test {
protected:
    void SetUp() override {
        static std::once_flag once;
        std::call_once(once, [] {
            if (reflection::generatedDeepCopyByType().Count() == 0) generated::load_generated_code();
        });
    }
};

Bytes field(int32_t number, const Bytes& content) {
    Bytes out;
    auto varint = [&](uint32_t v) {
        while (v >= 0x80) {
            out.push_back(static_cast<uint8_t>(v | 0x80));
            v >>= 7;
        }
        out.push_back(static_cast<uint8_t>(v));
    };
    varint(static_cast<uint32_t>(number) << 3 | 2);
    varint(static_cast<uint32_t>(content.size()));
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

Bytes concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

using testing::contains;

using testing::read_error;

using testing::write_error;

template <class T>
Ptr<T> round_trip(const Ptr<T>& o) {
    return from_bytes<T>(to_bytes<T>(o));
}

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

template <class V>
V read_value(const Bytes& b, V start = V{}) {
    wire::ProtoReader r(b);
    record_io::read_value(start, r);
    return start;
}

// An empty message reads as the constructed object.
template <class T>
void expect_empty_reads_as_constructed() {
    const Ptr<T> read = from_bytes<T>(Bytes{});
    EXPECT_EQ(typeid(*read), typeid(T)) << CommonLib::RecordTraits<T>::full_name;
    EXPECT_TRUE(equal<T>(read, CommonLib::make<T>())) << CommonLib::RecordTraits<T>::full_name;
}

TEST_F(ProgressionRecords, EmptyMessagesReadAsConstructedObjects) {
    expect_empty_reads_as_constructed<TemporaryStatBuff>();
    expect_empty_reads_as_constructed<StatBuff>();
    expect_empty_reads_as_constructed<BuffStatModifier>();
    expect_empty_reads_as_constructed<DamageTypeConfigData>();
    expect_empty_reads_as_constructed<DamageTypeData>();
    expect_empty_reads_as_constructed<EnchantmentConfigData>();
    expect_empty_reads_as_constructed<EnchantmentData>();
    expect_empty_reads_as_constructed<LootData>();
    expect_empty_reads_as_constructed<LootItem>();
    expect_empty_reads_as_constructed<PickupStatDescriptionData>();
    expect_empty_reads_as_constructed<MissionData>();
    expect_empty_reads_as_constructed<MetaProgressionKeyData>();
    expect_empty_reads_as_constructed<CurrencyData>();
    expect_empty_reads_as_constructed<BarkConfigData>();
    expect_empty_reads_as_constructed<BarkEvent>();
    expect_empty_reads_as_constructed<BarkData>();
    expect_empty_reads_as_constructed<BarkCondition>();

    // Each subtype's empty part under its tag reads as the constructed subtype.
    auto kinds_of = [&](auto base_tag) {
        using B = typename decltype(base_tag)::type;
        CommonLib::for_each_subtype<B>([&](const auto& s) {
            using K = typename std::remove_cvref_t<decltype(s)>::type;
            const Ptr<B> read = from_bytes<B>(field(s.tag, Bytes{}));
            EXPECT_EQ(typeid(*read), typeid(K)) << s.tag;
            EXPECT_TRUE(equal<B>(read, CommonLib::make<K>())) << s.tag;
        });
    };
    kinds_of(std::type_identity<StatBuff>{});
    kinds_of(std::type_identity<LootItem>{});
    kinds_of(std::type_identity<BarkCondition>{});

    auto temporary = from_bytes<TemporaryStatBuff>(Bytes{});
    EXPECT_EQ(temporary->buffType, BuffTypeEnum::buff);
    EXPECT_EQ(temporary->timer, -1);
    EXPECT_EQ(temporary->timerRefreshCombination, CommonLib::CombinationEnum::max);
    EXPECT_TRUE(temporary->refreshButOverrideStatBuff);
    EXPECT_EQ(from_bytes<LootItem>(Bytes{})->probability, 100);
    EXPECT_EQ(from_bytes<LootItem>(Bytes{})->initialUsesOverride, -1);
    EXPECT_EQ(std::static_pointer_cast<LootItemPickup>(from_bytes<LootItem>(field(3, {})))->count, 1);
    EXPECT_EQ(std::static_pointer_cast<LootKey>(from_bytes<LootItem>(field(16, {})))->maxKeyValue, 1);
    auto mission = from_bytes<MissionData>(Bytes{});
    ASSERT_TRUE(mission->displayMinimumValueByKey);
    EXPECT_EQ(mission->displayMinimumValueByKey->Count(), 0);
    EXPECT_EQ(mission->pickupCount, 1);
    EXPECT_EQ(from_bytes<DamageTypeData>(Bytes{})->localizationDisplayName, String("DT_Physical"));
    EXPECT_TRUE(from_bytes<DamageTypeData>(Bytes{})->damageMultiplyingStat == nullptr);
    EXPECT_FALSE(from_bytes<DamageTypeConfigData>(Bytes{})->damageTypeDataByName == nullptr);
    EXPECT_EQ(from_bytes<EnchantmentData>(Bytes{})->textColor.a, 255);
    EXPECT_EQ(from_bytes<BarkConfigData>(Bytes{})->calmMomentMinTime, 10);
    auto character = std::static_pointer_cast<BcIsCharacterType>(from_bytes<BarkCondition>(field(3, {})));
    EXPECT_FALSE(character->characterArray.IsNull());
    EXPECT_EQ(character->characterArray.Length(), 0);
    auto has_key = std::static_pointer_cast<BcHasKey>(from_bytes<BarkCondition>(field(6, {})));
    EXPECT_EQ(has_key->value.raw, 65536);
    EXPECT_EQ(has_key->comparison, CommonLib::ComparisonEnum::greaterOrEqual);
    EXPECT_EQ(from_bytes<PickupStatDescriptionData>(Bytes{})->descriptionStatMultiplier.raw, 65536);
}

TEST_F(ProgressionRecords, APlainBaseMeetingATagBecomesTheSubtypeKeepingItsBaseMembers) {
    // statModifierArray (one modifier) and feedbackRef "fx", then tag 5 holding divideBy 4.
    const Bytes base_first =
        concat({field(1, Bytes{}), field(2, field(1, Bytes{'f', 'x'})), field(5, Bytes{0x18, 0x04})});
    auto read = from_bytes<StatBuff>(base_first);
    ASSERT_EQ(typeid(*read), typeid(StatBuffMultiplied));
    auto multiplied = std::static_pointer_cast<StatBuffMultiplied>(read);
    EXPECT_EQ(multiplied->statModifierArray.Length(), 1);
    EXPECT_EQ(multiplied->feedbackRef.get_Path(), String("fx"));
    EXPECT_EQ(multiplied->divideBy, 4);
    EXPECT_TRUE(multiplied->inventoryTagOnlyForRituals);
    auto defaults = std::static_pointer_cast<StatBuffMultiplied>(from_bytes<StatBuff>(concat({field(1, {}), field(5, {})})));
    EXPECT_EQ(defaults->divideBy, 1);

    // The constructor's nine null legacy names write nothing and read back as nine.
    auto fresh = CommonLib::make<StatBuffMultiplied>();
    auto without_names = CommonLib::make<StatBuffMultiplied>();
    without_names->legacyArray = Array<String>();
    EXPECT_EQ(to_bytes<StatBuff>(fresh), to_bytes<StatBuff>(without_names));
    EXPECT_EQ(std::static_pointer_cast<StatBuffMultiplied>(round_trip<StatBuff>(fresh))->legacyArray.Length(), 9);
    fresh->legacyArray[2] = String("a");
    fresh->legacyArray[4] = String("b");
    EXPECT_EQ(std::static_pointer_cast<StatBuffMultiplied>(round_trip<StatBuff>(fresh))->legacyArray.Length(), 2);

    // Loot: base probability first, then the owned-buff tag.
    auto loot = from_bytes<LootItem>(concat({Bytes{0x08, 0x07}, field(7, {})}));
    ASSERT_EQ(typeid(*loot), typeid(LootItemOwnedBuff));
    EXPECT_EQ(loot->probability, 7);
    // An owned buff is its empty tag, then the base fields.
    const Bytes owned = to_bytes<LootItem>(CommonLib::make<LootItemOwnedBuff>());
    EXPECT_EQ(Bytes(owned.begin(), owned.begin() + 4), (Bytes{0x3A, 0x00, 0x08, 0x64}));
    EXPECT_EQ(typeid(*from_bytes<LootItem>(owned)), typeid(LootItemOwnedBuff));

    // A second, different tag is refused, in every concrete family.
    EXPECT_NE(read_error<LootItem>(concat({field(2, {}), field(3, {})})), "no error");
    EXPECT_NE(read_error<StatBuff>(concat({field(3, {}), field(4, {})})), "no error");
    EXPECT_NE(read_error<BarkCondition>(concat({field(1, {}), field(2, {})})), "no error");
    // The same tag twice fills one object.
    auto twice = from_bytes<LootItem>(concat({field(3, Bytes{0x10, 0x02}), field(3, Bytes{0x10, 0x05})}));
    EXPECT_EQ(std::static_pointer_cast<LootItemPickup>(twice)->count, 5);
}

TEST_F(ProgressionRecords, ArraysSkipNullObjectsAndKeepValueElements) {
    auto table = CommonLib::make<LootData>();
    table->itemArray = Array<Ptr<LootItem>>::New(3);
    table->itemArray[0] = CommonLib::make<LootItemGold>();
    table->itemArray[2] = CommonLib::make<LootKey>();
    auto table_back = round_trip<LootData>(table);
    ASSERT_EQ(table_back->itemArray.Length(), 2);
    EXPECT_EQ(typeid(*table_back->itemArray[1]), typeid(LootKey));

    // Two runs of field 1: the last wins; reading into a table of five leaves the message's count.
    const Bytes item = field(1, Bytes{});
    auto runs = from_bytes<LootData>(concat({item, item, Bytes{0x20, 0x01}, item}));
    EXPECT_EQ(runs->itemArray.Length(), 1);
    auto five = CommonLib::make<LootData>();
    five->itemArray = Array<Ptr<LootItem>>::New(5);
    from_bytes<LootData>(concat({item, item}), five);
    EXPECT_EQ(five->itemArray.Length(), 2);

    auto tag = CommonLib::make<LootItemTag>();
    tag->inventoryTagArray = Array<DataEnum_s>::New(2);
    auto tag_back = std::static_pointer_cast<LootItemTag>(round_trip<LootItem>(tag));
    ASSERT_EQ(tag_back->inventoryTagArray.Length(), 2);
    EXPECT_TRUE(tag_back->inventoryTagArray[1].value.IsNull());

    auto data = CommonLib::make<BarkData>();
    data->conditionArray = Array<Ptr<BarkCondition>>::New(2);
    data->conditionArray[0] = CommonLib::make<BarkCondition>();
    auto data_back = round_trip<BarkData>(data);
    ASSERT_EQ(data_back->conditionArray.Length(), 1);
    EXPECT_EQ(typeid(*data_back->conditionArray[0]), typeid(BarkCondition));

    // A biome list under field 1 is skipped.
    auto biome = std::static_pointer_cast<BcIsCurrentBiome>(from_bytes<BarkCondition>(field(4, field(1, {}))));
    EXPECT_TRUE(biome->biomeArray.IsNull());
}

TEST_F(ProgressionRecords, NumbersAndEnumerationsTravelByTheirRules) {
    auto pickup_type = CommonLib::make<BcIsPickupType>();
    const Bytes bytes = to_bytes<BarkCondition>(pickup_type);
    EXPECT_TRUE(contains(bytes, Bytes{0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}));
    EXPECT_EQ(std::static_pointer_cast<BcIsPickupType>(from_bytes<BarkCondition>(bytes))->rarity,
              BcIsPickupType::RarityEnum::Any);

    auto modifier = CommonLib::make<BuffStatModifier>();
    modifier->combination = CommonLib::CombinationEnum::count;
    EXPECT_EQ(round_trip<BuffStatModifier>(modifier)->combination, CommonLib::CombinationEnum::count);
    modifier->combination = static_cast<CommonLib::CombinationEnum>(8);
    EXPECT_NE(write_error<BuffStatModifier>(modifier).find("No wire-value is mapped to the enum "), std::string::npos);
    EXPECT_NE(read_error<BuffStatModifier>(Bytes{0x10, 0x08}).find(" enum is mapped to the wire-value "),
              std::string::npos);
    EXPECT_NE(read_error<LootItem>(Bytes{0xC0, 0x01, 0x03}).find(" enum is mapped to the wire-value "),
              std::string::npos);
    EXPECT_NE(read_error<DamageTypeData>(Bytes{0x20, 0x0C}).find(" enum is mapped to the wire-value "),
              std::string::npos);
    EXPECT_NE(read_error<MissionData>(Bytes{0x30, 0x02}), "no error");

    auto description = CommonLib::make<PickupStatDescriptionData>();
    description->statDescriptionType = static_cast<PickupStatDescriptionEnum>(6);
    EXPECT_NE(write_error<PickupStatDescriptionData>(description), "no error");
}

TEST_F(ProgressionRecords, KeysPairsAndDicoLists) {
    // A key read keeps the prefix and skip flags it had; a null name is an empty message.
    AdventureKey_s held(String("old"));
    held._keyAdditionalPrefix = String("pre");
    held._skipRunKeys = true;
    AdventureKey_s plain(String("new"));
    AdventureKey_s flagged = plain;
    flagged._skipPermaKeys = true;
    EXPECT_EQ(value_bytes(plain), value_bytes(flagged));
    const AdventureKey_s read = read_value(value_bytes(plain), held);
    EXPECT_EQ(read.value, String("new"));
    EXPECT_EQ(read._keyAdditionalPrefix, String("pre"));
    EXPECT_TRUE(read._skipRunKeys);
    EXPECT_TRUE(value_bytes(AdventureKey_s()).empty());

    // Duplicate keys stay, in order; a later run replaces a dictionary of five.
    auto mission = CommonLib::make<MissionData>();
    mission->displayMinimumValueByKey->Add(AdventureKey_s(String("k")), Fix(1));
    mission->displayMinimumValueByKey->Add(AdventureKey_s(String("k")), Fix(2));
    auto back = round_trip<MissionData>(mission);
    ASSERT_EQ(back->displayMinimumValueByKey->Count(), 2);
    EXPECT_EQ(back->displayMinimumValueByKey->get_Item(1).value.raw, 2);
    auto five = CommonLib::make<MissionData>();
    for (int32_t i = 0; i < 5; ++i) five->displayMinimumValueByKey->Add(AdventureKey_s(String("x")), Fix(i));
    from_bytes<MissionData>(to_bytes<MissionData>(mission), five);
    EXPECT_EQ(five->displayMinimumValueByKey->Count(), 2);

    // Keys compare by value alone; null and empty names differ.
    auto other = CommonLib::make<MissionData>();
    other->displayMinimumValueByKey->Add(flagged, Fix(1));
    auto same = CommonLib::make<MissionData>();
    same->displayMinimumValueByKey->Add(plain, Fix(1));
    EXPECT_TRUE(equal<MissionData>(other, same));
    auto key_null = CommonLib::make<BcHasKey>();
    auto key_empty = CommonLib::make<BcHasKey>();
    key_empty->key.value = String("");
    EXPECT_FALSE(equal<BarkCondition>(key_null, key_empty));

    // Null and empty asset paths give the same bytes and read back empty.
    auto null_path = CommonLib::make<MetaProgressionKeyData>();
    auto empty_path = CommonLib::make<MetaProgressionKeyData>();
    empty_path->pickupBonusRef.path = String("");
    EXPECT_EQ(to_bytes<MetaProgressionKeyData>(null_path), to_bytes<MetaProgressionKeyData>(empty_path));
    EXPECT_EQ(round_trip<MetaProgressionKeyData>(null_path)->pickupBonusRef.path, String(""));

    // A standalone DicoList message reads back empty, whatever it holds.
    using Dico = DicoList<AdventureKey_s, Fix>;
    auto standalone = from_bytes<Dico>(concat({field(1, {}), Bytes{0x10, 0x03}}));
    EXPECT_EQ(standalone->Count(), 0);
    auto passed = CommonLib::make<Dico>();
    EXPECT_EQ(from_bytes<Dico>(field(1, {}), passed).get(), passed.get());

    // A string-keyed table: a null key writes no field 1 and reads back null.
    auto damage = CommonLib::make<DamageTypeConfigData>();
    damage->damageTypeDataByName->Add(String(), CommonLib::make<DamageTypeData>());
    damage->damageTypeDataByName->Add(String("fire"), nullptr);
    auto damage_back = round_trip<DamageTypeConfigData>(damage);
    ASSERT_EQ(damage_back->damageTypeDataByName->Count(), 2);
    EXPECT_TRUE(damage_back->damageTypeDataByName->get_Item(0).key.IsNull());
    EXPECT_TRUE(damage_back->damageTypeDataByName->get_Item(1).value == nullptr);
}

TEST_F(ProgressionRecords, PickupRarityValuesMergeIntoWhatTheyHold) {
    PickupRarity_s held;
    held.buff = CommonLib::make<StatBuffMove>();
    held.overrideLexiconArray = Array<Lexicon_s>::New(5);
    PickupRarity_s source;
    source.upgradeDescription = String("up");
    source.overrideLexiconArray = Array<Lexicon_s>::New(1);
    const PickupRarity_s read = read_value(value_bytes(source), held);
    EXPECT_EQ(read.buff.get(), held.buff.get()) << "no field 2: the buff held stays";
    ASSERT_EQ(read.overrideLexiconArray.Length(), 1);
    EXPECT_TRUE(read.overrideLexiconArray[0].title.IsNull());
    EXPECT_EQ(read.upgradeDescription, String("up"));
}

TEST_F(ProgressionRecords, AStatDescriptionIsNamedByItsFormula) {
    PickupStatDescriptionData d;
    EXPECT_EQ(d.get_Name(), String("| " + Fix::from_int(1).ToString().str()));
    d.descriptionStatMultiplier = Fix::from_int(2);
    d.statAdditionalArray = Array<DataEnum_s>{DataEnum_s(String("life")), DataEnum_s(String(" ")), DataEnum_s()};
    d.statMultiplierArray = Array<DataEnum_s>{DataEnum_s(String("speed"))};
    d.descriptionStatSubstraction = Fix::from_int(3);
    const std::string two = Fix::from_int(2).ToString().str();
    const std::string three = Fix::from_int(3).ToString().str();
    EXPECT_EQ(d.get_Name(), String("| " + two + " + life x speed - " + three));
    // A negative subtraction is shown added, by its magnitude.
    d.descriptionStatSubstraction = Fix::from_int(-3);
    EXPECT_EQ(d.get_Name(), String("| " + two + " + life x speed + " + three));
    // Setting the name does nothing; it is no member of the record.
    d.set_Name(String("other"));
    EXPECT_EQ(d.get_Name(), String("| " + two + " + life x speed + " + three));
}

TEST_F(ProgressionRecords, LootItemsAreReusedOnlyWhenTheKindMatches) {
    auto source = CommonLib::make<LootItemMultiple>();
    source->itemArray = Array<Ptr<LootItem>>::New(2);
    auto gold = CommonLib::make<LootItemGold>();
    gold->goldMinMax = CommonLib::IntVec2(2, 5);
    source->itemArray[0] = gold;
    auto pickup = CommonLib::make<LootItemPickup>();
    pickup->pickup.path = String("pickups/a");
    source->itemArray[1] = pickup;

    auto held = CommonLib::make<LootItemMultiple>();
    held->itemArray = Array<Ptr<LootItem>>::New(2);
    held->itemArray[0] = CommonLib::make<LootItemPickup>();
    held->itemArray[1] = CommonLib::make<LootItemPickup>();
    const Ptr<LootItem> first_held = held->itemArray[0];
    const Ptr<LootItem> second_held = held->itemArray[1];

    const Ptr<LootItem> copy = generated::deep_copy<LootItem>(source, held);
    ASSERT_EQ(copy.get(), held.get());
    auto multiple = std::dynamic_pointer_cast<LootItemMultiple>(copy);
    ASSERT_TRUE(multiple);
    EXPECT_NE(multiple->itemArray[0].get(), first_held.get());
    EXPECT_NE(multiple->itemArray[0].get(), gold.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<LootItemGold>(multiple->itemArray[0]));
    EXPECT_EQ(multiple->itemArray[1].get(), second_held.get());
    EXPECT_TRUE(generated::deep_equals<LootItem>(source, copy));
}

TEST_F(ProgressionRecords, HostileNestingOfSelectorsAndMultipleItemsFailsWithTheDepthError) {
    Bytes buff;
    for (int32_t i = 0; i < 2000; ++i) buff = field(4, field(1, buff));
    EXPECT_NE(read_error<StatBuff>(buff).find("Maximum nesting depth exceeded"), std::string::npos);
    Bytes loot;
    for (int32_t i = 0; i < 2000; ++i) loot = field(8, field(1, loot));
    EXPECT_NE(read_error<LootItem>(loot).find("Maximum nesting depth exceeded"), std::string::npos);

    // A plain buff turned into a selector at every level: each merge is shallow, the nesting is bounded.
    Bytes merged;
    for (int32_t i = 0; i < 400; ++i) merged = concat({field(2, {}), field(4, field(1, merged))});
    EXPECT_NE(read_error<StatBuff>(merged).find("Maximum nesting depth exceeded"), std::string::npos);
}

TEST_F(ProgressionRecords, EqualityFollowsRunTimeTypesAndMemberKinds) {
    EXPECT_FALSE(equal<StatBuff>(CommonLib::make<StatBuff>(), CommonLib::make<StatBuffMove>()));
    auto feedback_null = CommonLib::make<StatBuff>();
    auto feedback_empty = CommonLib::make<StatBuff>();
    feedback_empty->feedbackRef.path = String("");
    EXPECT_TRUE(equal<StatBuff>(feedback_null, feedback_empty));
    EXPECT_TRUE(equal<BarkCondition>(CommonLib::make<BarkCondition>(), CommonLib::make<BarkCondition>()));
    EXPECT_FALSE(equal<BarkCondition>(CommonLib::make<BcLifeChange>(), CommonLib::make<BcHasKey>()));
    EXPECT_FALSE(equal<LootItem>(CommonLib::make<LootItemOwnedBuff>(), CommonLib::make<LootItemCurrentRewardCategory>()));
    auto cue_null = CommonLib::make<LootItem>();
    auto cue_empty = CommonLib::make<LootItem>();
    cue_empty->soundCueDataOnSpawn = String("");
    EXPECT_FALSE(equal<LootItem>(cue_null, cue_empty));

    auto selector_a = CommonLib::make<StatBuffSelector>();
    selector_a->buffArray = Array<Ptr<StatBuff>>::New(1);
    selector_a->buffArray[0] = CommonLib::make<StatBuffMove>();
    auto selector_b = CommonLib::make<StatBuffSelector>();
    selector_b->buffArray = Array<Ptr<StatBuff>>::New(1);
    selector_b->buffArray[0] = CommonLib::make<StatBuffMultiplied>();
    EXPECT_FALSE(equal<StatBuff>(selector_a, selector_b));
    EXPECT_TRUE(equal<StatBuff>(CommonLib::make<StatBuffSelector>(), [] {
        auto s = CommonLib::make<StatBuffSelector>();
        s->buffArray = Array<Ptr<StatBuff>>::New(0);
        return Ptr<StatBuff>(s);
    }()));

    auto colour_a = CommonLib::make<EnchantmentData>();
    auto colour_b = CommonLib::make<EnchantmentData>();
    colour_b->textColor.a = 254;
    EXPECT_FALSE(equal<EnchantmentData>(colour_a, colour_b));
}

TEST_F(ProgressionRecords, ModelKeysOfTheFamiliesAndTheirPairs) {
    EXPECT_EQ(type_info_of<TemporaryStatBuff>()->own_key(), 823);
    EXPECT_EQ(type_info_of<StatBuff>()->own_key(), 824);
    EXPECT_EQ(type_info_of<StatBuffMultiplied>()->own_key(), 330);
    EXPECT_EQ(type_info_of<BuffStatModifier>()->own_key(), 825);
    EXPECT_EQ(type_info_of<PickupRarity_s>()->own_key(), 828);
    EXPECT_EQ(type_info_of<Lexicon_s>()->own_key(), 829);
    EXPECT_EQ(type_info_of<PickupStatDescriptionData>()->own_key(), 830);
    EXPECT_EQ(type_info_of<LootData>()->own_key(), 838);
    EXPECT_EQ(type_info_of<LootItem>()->own_key(), 839);
    EXPECT_EQ(type_info_of<LootItemMoveName>()->own_key(), 339);
    EXPECT_EQ(type_info_of<AdventureKey_s>()->own_key(), 854);
    EXPECT_EQ(type_info_of<MissionData>()->own_key(), 855);
    EXPECT_EQ((type_info_of<KeyValue_s<AdventureKey_s, Fix>>()->own_key()), 856);
    EXPECT_EQ((type_info_of<DicoList<AdventureKey_s, Fix>>()->own_key()), 857);
    EXPECT_EQ(type_info_of<CurrencyData>()->own_key(), 859);
    EXPECT_EQ(type_info_of<BarkCondition>()->own_key(), 860);
    EXPECT_EQ(type_info_of<BcLifeChange>()->own_key(), 387);
    EXPECT_EQ(type_info_of<BarkData>()->own_key(), 863);
    EXPECT_EQ(type_info_of<DamageTypeConfigData>()->own_key(), 864);
    EXPECT_EQ((type_info_of<KeyValue_s<String, Ptr<DamageTypeData>>>()->own_key()), 866);
    EXPECT_EQ((type_info_of<DicoList<String, Ptr<EnchantmentData>>>()->own_key()), 874);
    EXPECT_EQ(type_info_of<EnchantmentData>()->own_key(), 872);
}

TEST_F(ProgressionRecords, EveryFamilyHasTheCopyProperty) {
    auto modifier = CommonLib::make<BuffStatModifier>();
    modifier->statName = DataEnum_s(String("power"));
    modifier->combination = CommonLib::CombinationEnum::multiply;
    auto selector = CommonLib::make<StatBuffSelector>();
    selector->buffArray = Array<Ptr<StatBuff>>::New(2);
    selector->buffArray[0] = CommonLib::make<StatBuffMultiplied>();
    auto move = CommonLib::make<StatBuffMove>();
    move->legacyTriggerTag = DataEnum_s(String("t"));
    move->statModifierArray = Array<Ptr<BuffStatModifier>>::New(1);
    move->statModifierArray[0] = modifier;
    selector->buffArray[1] = move;
    selector->feedbackRef.path = String("fx/a");
    auto temporary = CommonLib::make<TemporaryStatBuff>();
    temporary->set_Name(String("slow"));
    temporary->statBuff = selector;
    temporary->timer = 30;
    testing::expect_copy_property<TemporaryStatBuff>(temporary, CommonLib::make<TemporaryStatBuff>(),
                                                     [](TemporaryStatBuff& t) { t.timer = 31; });
    testing::expect_copy_property<StatBuff>(selector, CommonLib::make<StatBuff>(), [](StatBuff& s) {
        static_cast<StatBuffSelector&>(s).buffArray[0] = CommonLib::make<StatBuff>();
    });

    auto damage = CommonLib::make<DamageTypeConfigData>();
    auto fire = CommonLib::make<DamageTypeData>();
    fire->damageMultiplyingStat = CommonLib::make<DicoList<DataEnum_s, Fix>>();
    fire->damageMultiplyingStat->Add(DataEnum_s(String("heat")), Fix(3));
    damage->damageTypeDataByName->Add(String("fire"), fire);
    damage->legacyFeedbackType = Array<String>::New(1);
    damage->legacyFeedbackType[0] = String("old");
    testing::expect_copy_property<DamageTypeConfigData>(damage, nullptr, [](DamageTypeConfigData& d) {
        d.damageTypeDataByName->get_Item(0).value->uiEventTyping = static_cast<UiGotHitEventTypeEnum>(11);
    });
    auto enchantments = CommonLib::make<EnchantmentConfigData>();
    auto enchantment = CommonLib::make<EnchantmentData>();
    enchantment->buff = CommonLib::make<StatBuffMove>();
    enchantment->icon.path = String("icons/e");
    enchantments->enchantmentDataByName->Add(String("e"), enchantment);
    testing::expect_copy_property<EnchantmentConfigData>(enchantments, CommonLib::make<EnchantmentConfigData>(),
                                                         [](EnchantmentConfigData& e) {
                                                             e.enchantmentDataByName->get_Item(0).value->description =
                                                                 String("changed");
                                                         });

    auto table = CommonLib::make<LootData>();
    table->globalLootName = DataEnum_s(String("global"));
    auto multiple = CommonLib::make<LootItemMultiple>();
    multiple->itemArray = Array<Ptr<LootItem>>::New(2);
    auto gold = CommonLib::make<LootItemGold>();
    gold->goldMinMax = CommonLib::IntVec2(1, 9);
    multiple->itemArray[0] = gold;
    auto names = CommonLib::make<LootItemMoveName>();
    names->moveNames = Array<DataEnum_s>::New(1);
    names->moveNames[0] = DataEnum_s(String("jab"));
    multiple->itemArray[1] = names;
    table->itemArray = Array<Ptr<LootItem>>::New(3);
    table->itemArray[0] = multiple;
    auto pickup = CommonLib::make<LootItemPickup>();
    pickup->pickup.path = String("pickups/p");
    table->itemArray[1] = pickup;
    table->itemArray[2] = CommonLib::make<LootItemRewardCategory>();
    testing::expect_copy_property<LootData>(table, CommonLib::make<LootData>(),
                                            [](LootData& l) { l.itemArray[1]->probability = 3; });

    auto description = CommonLib::make<PickupStatDescriptionData>();
    description->statAdditionalArray = Array<DataEnum_s>::New(3);
    description->conversionToIntType = ConversionToIntEnum::toCeiling;
    testing::expect_copy_property<PickupStatDescriptionData>(
        description, nullptr, [](PickupStatDescriptionData& d) { d.descriptionStatSubstraction = Fix(5); });

    auto mission = CommonLib::make<MissionData>();
    mission->set_Name(String("m"));
    mission->displayMinimumValueByKey->Add(AdventureKey_s(String("k")), Fix(4));
    testing::expect_copy_property<MissionData>(mission, CommonLib::make<MissionData>(),
                                               [](MissionData& m) { m.set_Name(String("n")); });
    auto meta = CommonLib::make<MetaProgressionKeyData>();
    meta->pickupBonusRef.path = String("p");
    testing::expect_copy_property<MetaProgressionKeyData>(meta, nullptr,
                                                          [](MetaProgressionKeyData& m) { m.set_Name(String("x")); });
    auto currency = CommonLib::make<CurrencyData>();
    currency->set_Name(String("gold"));
    testing::expect_copy_property<CurrencyData>(currency, nullptr,
                                                [](CurrencyData& c) { c.spriteRef.path = String("s"); });

    auto config = CommonLib::make<BarkConfigData>();
    auto event = CommonLib::make<BarkEvent>();
    event->set_Name(String("hit"));
    event->cooldown = Fix(9);
    auto line = CommonLib::make<BarkData>();
    line->text = String("ouch");
    line->conditionArray = Array<Ptr<BarkCondition>>::New(3);
    auto has_key = CommonLib::make<BcHasKey>();
    has_key->key = AdventureKey_s(String("key"));
    line->conditionArray[0] = has_key;
    auto character = CommonLib::make<BcIsCharacterType>();
    character->characterArray = Array<AssetRef_s<CharacterData>>::New(1);
    line->conditionArray[1] = character;
    line->conditionArray[2] = CommonLib::make<BarkCondition>();
    event->dataArray = Array<Ptr<BarkData>>::New(1);
    event->dataArray[0] = line;
    config->eventArray = Array<Ptr<BarkEvent>>::New(1);
    config->eventArray[0] = event;
    testing::expect_copy_property<BarkConfigData>(config, CommonLib::make<BarkConfigData>(), [](BarkConfigData& c) {
        static_cast<BcHasKey&>(*c.eventArray[0]->dataArray[0]->conditionArray[0]).key.value = String("other");
    });
    EXPECT_TRUE(equal<BarkConfigData>(round_trip<BarkConfigData>(config), config));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

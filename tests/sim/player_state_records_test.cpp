// Player states, companions and internal player states: bytes, reads, copy and equality, with the maps,
// the ordered bark map and the shop stock that go beyond the plain member rules.
#include <gtest/gtest.h>

#include <algorithm>

#include "copy/copy_property.h"
#include "core/core_records.h"
#include "sim/player_state.h"
#include "sim/stat_buff.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::Array;
using CommonLib::AssetRef_s;
using CommonLib::DicoList;
using CommonLib::Dictionary;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::List;
using CommonLib::MachineId_s;
using CommonLib::make;

using FixByName = PlayerState::FixByName;
using ShopList = List<Ptr<ShopItemInstance>>;

bool contains_bytes(const WireBytes& all, const WireBytes& part) {
    return std::search(all.begin(), all.end(), part.begin(), part.end()) != all.end();
}

Ptr<ShopItemInstance> shop_item(const char* path, int32_t uses) {
    auto item = make<ShopItemInstance>();
    item->itemDataRef.set_Path(String(path));
    item->itemUses = uses;
    item->pickupCostList.Add(ExchangePickup_s{AssetRef_s<PickupData>(String("pickups/coin")), 3});
    item->adventureKey = String("Run.key");
    return item;
}

Ptr<PlayerState> sample_player() {
    auto p = make<PlayerState>();
    p->totalEllapsedFrames = 1234;
    p->innerPlayableIndex = 2;
    p->playableCharacterOverride = make<MetaGameConfigData::PlayableCharacter>();
    p->playablePalette = 1;
    p->randomSeed = -77;
    p->continues = 3;
    p->bankedLife = Fix(40000);
    p->score = 5000;
    p->hubGold = 12;
    p->isFromRunOverBySurrender = true;
    p->weaponInHandRef.set_Path(String("pickups/axe"));
    p->weaponInHandLife = Fix(-3);
    p->bonusIdArray.set(Array<int32_t>{4, 8});
    auto item = make<InventoryItem>();
    item->itemDataRef.set_Path(String("pickups/ring"));
    item->stackCount = 2;
    p->playerInventory.Add(item);
    auto companion = make<PlayerCompanion>();
    companion->dataRef.set_Path(String("characters/dog"));
    companion->name = String("Rex");
    companion->baseStatOverride.Add(String("Speed"), Fix(70000));
    companion->companionInstancedUid = 41;
    p->companionList.Add(companion);
    p->nonInventoryBuffList.Add(make<TemporaryStatBuff>());
    p->allyId = 1;
    p->baseStatOverride.Add(String("Life"), Fix(65536));
    p->runKeysByName.Add(String("Run.a"), Fix(2));
    p->permanentKeysByName.Add(String("Perma.b"), Fix(3));
    FixByName inner = FixByName::New();
    inner.Add(String("Chara.c"), Fix(4));
    p->permanentKeysByPlayableIndex.Add(1, inner);
    p->permanentKeysByPlayableIndex.Add(2, FixByName());
    p->newPickupUnlocked.Add(AssetRef_s<PickupData>(String("pickups/new")));
    p->promisedPickupList.Add(make<InventoryItem>());
    p->currentLevel.set_Path(String("levels/one"));
    p->runGenerated = make<GeneratedRun>();
    p->runGenerated->currentBiomeName = String("forest");
    p->forbiddenLandmarkList.Add(BiomeAndLevelPath_s{String("forest"), 2, String("levels/landmark")});
    p->comboDamages = Fix(99);
    p->lastComboLabel = String("GREAT");
    p->trainingConfig = make<Configuration::TrainingConfig>();
    p->trainingConfig->aiDifficulty = 2;
    p->barkCooldownByEvent->Add(String("hit"), 30);
    p->barkCooldownByEvent->Add(String("hit"), 40);
    p->barkPlayedByEvent.Add(String("hit"), String("line2"));
    p->shopItemListByCharacterDataPath.Add(String("characters/merchant"),
                                           ShopList{shop_item("pickups/potion", 1), shop_item("pickups/bomb", 2)});
    p->shopItemListByCharacterDataPath.Add(String("characters/smith"), ShopList());
    p->lastCharacterThatHitMeRef.set_Path(String("characters/orc"));
    p->onlineMachineId.machineId = 0xFEDCBA9876543210ull;
    p->onlineMachineId.type = MachineId_s::Type::gog;
    p->onlineName = String("ada");
    p->saveGameGuid = String("guid");
    return p;
}

Ptr<InternalPlayerState> sample_internal() {
    auto s = make<InternalPlayerState>();
    s->lastTimeDidASpecial = 4;
    s->lastPosition = FixVec2(Fix(10), Fix(-20));
    s->lastDirection = Fix(65536);
    s->currentInputs = PlayerFrameInputs_s{1, 2, 3, 4};
    s->previousInputs = PlayerFrameInputs_s{5, 6, 7, 8};
    s->currentStatsPage = 2;
    s->airTime = 9;
    return s;
}

TEST(PlayerStateRecord, EmptyMessageReadsAsTheConstructedState) {
    Ptr<PlayerState> p = read_class_record<PlayerState>({});
    EXPECT_TRUE(generated::deep_equals<PlayerState>(p, make<PlayerState>()));
    EXPECT_FALSE(p->permanentKeysByPlayableIndex.IsNull());
    EXPECT_TRUE(p->barkCooldownByEvent);

    Ptr<InternalPlayerState> in = read_class_record<InternalPlayerState>({});
    EXPECT_EQ(in->currentStatsPage, 1);
    EXPECT_EQ(in->maxStatsPage, 3);
    EXPECT_FALSE(in->menuList.IsNull());

    Ptr<PlayerCompanion> c = read_class_record<PlayerCompanion>(class_record_bytes(PlayerCompanion{}));
    ASSERT_FALSE(c->baseStatOverride.IsNull()) << "no field 4: the constructor's empty map stays";
    EXPECT_EQ(c->baseStatOverride.Count(), 0);
}

TEST(PlayerStateRecord, ValueMembersAreAlwaysWritten) {
    PlayerState p;
    const WireBytes bytes = class_record_bytes(p);
    EXPECT_TRUE(contains_bytes(bytes, wire_bytes({0xCA, 0x01, 0x00}))) << "a null bonusIdArray is an empty message";
    EXPECT_TRUE(contains_bytes(bytes, wire_bytes({0x92, 0x05, 0x04, 0x08, 0x00, 0x10, 0x00})))
        << "the default machine id";
    p.newPickupUnlocked.Add(AssetRef_s<PickupData>());
    EXPECT_TRUE(contains_bytes(class_record_bytes(p), wire_bytes({0x92, 0x04, 0x02, 0x0A, 0x00})));
}

TEST(PlayerStateRecord, EmptyBonusMessageKeepsTheCurrentArray) {
    auto p = make<PlayerState>();
    p->bonusIdArray.set(Array<int32_t>{7});
    read_class_record<PlayerState>(wire_bytes({0xCA, 0x01, 0x00}), p);
    ASSERT_EQ(p->bonusIdArray.Count(), 1);
    // {25: {1: packed [1, 2]}}
    read_class_record<PlayerState>(wire_bytes({0xCA, 0x01, 0x04, 0x0A, 0x02, 0x01, 0x02}), p);
    ASSERT_EQ(p->bonusIdArray.Count(), 2);
    EXPECT_EQ(p->bonusIdArray[1], 2);
}

TEST(PlayerStateRecord, MapsAreInsertOnlyButTheBarkCooldownsKeepRepeatedKeys) {
    // {34: {1: "a", 2: {1: 1}}} twice
    const WireBytes twice =
        wire_bytes({0x92, 0x02, 0x07, 0x0A, 0x01, 0x61, 0x12, 0x02, 0x08, 0x01, 0x92, 0x02, 0x07, 0x0A, 0x01, 0x61,
                    0x12, 0x02, 0x08, 0x02});
    EXPECT_THROW(read_class_record<PlayerState>(twice), CommonLib::ArgumentException);
    // {34: {2: {1: 1}}}: a string-keyed entry without key
    EXPECT_THROW(read_class_record<PlayerState>(wire_bytes({0x92, 0x02, 0x04, 0x12, 0x02, 0x08, 0x01})),
                 CommonLib::ArgumentNullException);

    PlayerState p;
    p.barkCooldownByEvent->Add(String("hit"), 1);
    p.barkCooldownByEvent->Add(String("hit"), 2);
    Ptr<PlayerState> read = read_class_record<PlayerState>(class_record_bytes(p));
    ASSERT_EQ(read->barkCooldownByEvent->Count(), 2);
    EXPECT_EQ(read->barkCooldownByEvent->get_Item(1).value, 2);
}

TEST(PlayerStateRecord, PlayableIndexWithoutInnerMapKeepsItsKey) {
    PlayerState p;
    p.permanentKeysByPlayableIndex.Add(3, FixByName());
    EXPECT_TRUE(contains_bytes(class_record_bytes(p), wire_bytes({0xA2, 0x03, 0x02, 0x08, 0x03})));
    Ptr<PlayerState> read = read_class_record<PlayerState>(class_record_bytes(p));
    ASSERT_EQ(read->permanentKeysByPlayableIndex.Count(), 1);
    EXPECT_TRUE(read->permanentKeysByPlayableIndex[3].IsNull());
}

TEST(PlayerStateRecord, RoundTripAndCopyProperty) {
    Ptr<PlayerState> p = sample_player();
    Ptr<PlayerState> read = read_class_record<PlayerState>(class_record_bytes(*p));
    EXPECT_TRUE(generated::deep_equals<PlayerState>(p, read));
    EXPECT_EQ(class_record_bytes(*read), class_record_bytes(*p));

    expect_copy_property<PlayerState>(p, nullptr, [](PlayerState& c) {
        c.shopItemListByCharacterDataPath[String("characters/merchant")][0]->itemUses = 9;
    });
    expect_copy_property<PlayerState>(p, make<PlayerState>(), [](PlayerState& c) {
        c.permanentKeysByPlayableIndex[1].set(String("Chara.c"), Fix(5));
    });
    expect_copy_property<PlayerState>(p, sample_player(), [](PlayerState& c) { c.companionList[0]->isElite = true; });
}

TEST(PlayerStateRecord, CopyMakesNewShopItemsAndKeyMapsEveryTime) {
    Ptr<PlayerState> src = sample_player();
    Ptr<PlayerState> dst = generated::deep_copy<PlayerState>(src, nullptr);
    const ShopItemInstance* first_item = dst->shopItemListByCharacterDataPath[String("characters/merchant")][0].get();
    const PlayerCompanion* companion = dst->companionList[0].get();
    Ptr<PlayerState> again = generated::deep_copy<PlayerState>(src, dst);
    ASSERT_EQ(again.get(), dst.get());
    EXPECT_NE(dst->shopItemListByCharacterDataPath[String("characters/merchant")][0].get(), first_item);
    EXPECT_EQ(dst->companionList[0].get(), companion) << "list elements are copied in place";
    EXPECT_NE(dst->permanentKeysByPlayableIndex[1].identity(), src->permanentKeysByPlayableIndex[1].identity());
    EXPECT_TRUE(dst->permanentKeysByPlayableIndex[2].IsNull());
    EXPECT_TRUE(dst->shopItemListByCharacterDataPath[String("characters/smith")].IsNull());
}

TEST(PlayerStateRecord, EqualityOfMapsAndShopLists) {
    Ptr<PlayerState> a = sample_player();
    Ptr<PlayerState> b = sample_player();
    EXPECT_TRUE(generated::deep_equals<PlayerState>(a, b));

    b->shopItemListByCharacterDataPath.set(String("characters/smith"), ShopList::New());
    EXPECT_TRUE(generated::deep_equals<PlayerState>(a, b)) << "a null shop list equals an empty one";

    b = sample_player();
    b->permanentKeysByPlayableIndex = Dictionary<int32_t, FixByName>();
    a->permanentKeysByPlayableIndex = Dictionary<int32_t, FixByName>::New();
    EXPECT_FALSE(generated::deep_equals<PlayerState>(a, b)) << "a null key map differs from an empty one";

    a = sample_player();
    b = sample_player();
    b->permanentKeysByPlayableIndex.set(2, FixByName::New());
    EXPECT_FALSE(generated::deep_equals<PlayerState>(a, b)) << "a null inner map differs from an empty one";

    b = sample_player();
    b->barkCooldownByEvent = make<DicoList<String, int32_t>>();
    b->barkCooldownByEvent->Add(String("hit"), 40);
    b->barkCooldownByEvent->Add(String("hit"), 30);
    EXPECT_FALSE(generated::deep_equals<PlayerState>(a, b)) << "the bark cooldowns compare in order";

    b = sample_player();
    b->runKeysByName = FixByName::New();
    b->runKeysByName.Add(String("Run.a"), Fix(2));
    EXPECT_TRUE(generated::deep_equals<PlayerState>(a, b));
    b->onlineMachineId.type = MachineId_s::Type::steam;
    EXPECT_FALSE(generated::deep_equals<PlayerState>(a, b));
}

TEST(InternalPlayerStateRecord, InputsAreReadOntoTheCurrentValues) {
    auto s = sample_internal();
    // {12: {1: 9}}
    read_class_record<InternalPlayerState>(wire_bytes({0x62, 0x02, 0x08, 0x09}), s);
    EXPECT_EQ(s->currentInputs, (PlayerFrameInputs_s{9, 2, 3, 4}));
    EXPECT_EQ(s->previousInputs, (PlayerFrameInputs_s{5, 6, 7, 8}));
    EXPECT_EQ(s->currentStatsPage, 2);
}

TEST(InternalPlayerStateRecord, RoundTripAndCopyProperty) {
    Ptr<InternalPlayerState> s = sample_internal();
    Ptr<InternalPlayerState> read = read_class_record<InternalPlayerState>(class_record_bytes(*s));
    EXPECT_TRUE(generated::deep_equals<InternalPlayerState>(s, read));
    EXPECT_EQ(class_record_bytes(*read), class_record_bytes(*s));
    expect_copy_property<InternalPlayerState>(s, nullptr,
                                              [](InternalPlayerState& c) { c.previousInputs.encodedButtons3 = 0; });
    expect_copy_property<InternalPlayerState>(s, make<InternalPlayerState>(),
                                              [](InternalPlayerState& c) { c.lastDirection = Fix(1); });
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

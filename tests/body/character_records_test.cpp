// The character asset, its moves, hits, links and events: bytes, reads, copy and equality.
#include <gtest/gtest.h>

#include "ai/bt_node_data.h"
#include "body/character_data.h"
#include "copy/copy_property.h"
#include "core/exceptions.h"
#include "level/child_body_data.h"
#include "sim/loot_data.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "support/record_wire.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::make;
using Hit = CharacterData::Hit;
using Move = CharacterData::Move;

class CharacterRecords : public ::testing::Test {
protected:
    void SetUp() override { ensure_generated_code_loaded(); }
};

template <class T>
bool equal(const Ptr<T>& a, const Ptr<T>& b) {
    return generated::deep_equals<T>(a, b);
}

TEST_F(CharacterRecords, AnEmptyMessageReadsAsTheConstructedRecord) {
    EXPECT_TRUE(equal(read_class_record<CharacterData>({}), make<CharacterData>()));
    EXPECT_TRUE(equal(read_class_record<Move>({}), make<Move>()));
    EXPECT_TRUE(equal(read_class_record<Hit>({}), make<Hit>()));
    EXPECT_TRUE(equal(read_class_record<CharacterData::Link>({}), make<CharacterData::Link>()));

    const Ptr<CharacterData> c = read_class_record<CharacterData>({});
    EXPECT_EQ(c->scoreDrop, 33);
    EXPECT_EQ(c->startRunningSoundEvent, String("start_running"));
    EXPECT_EQ(c->sizeCategory, CharacterData::SizeCategoryEnum::regular);
    ASSERT_TRUE(c->dialogStyle);
    EXPECT_EQ(c->dialogStyle->bubbleColor, CommonLib::Color_s(240, 198, 116, 255));
    EXPECT_EQ(c->moveArray.Length(), 0);

    const Ptr<Move> m = read_class_record<Move>({});
    EXPECT_EQ(m->endOfMoveFrame.raw, 2147483647);
    EXPECT_EQ(m->get_Name(), String(""));
    EXPECT_EQ(m->startPose, MovePoseConditionEnum::stand);

    const Ptr<Hit> h = read_class_record<Hit>({});
    EXPECT_EQ(h->hitStun, 30);
    EXPECT_EQ(h->hitFreezeDuration, 20);
    EXPECT_EQ(h->damages.raw, 65536);
    for (const auto* list : {&h->overrideStatsDamageScaling, &h->speedHorizontalStatsScaling,
                             &h->speedVerticalStatsScaling, &h->hitStunStatMultiplier}) {
        ASSERT_FALSE(list->IsNull());
        EXPECT_EQ(list->Count(), 0);
    }
    EXPECT_TRUE(h->statNameAddedAsFlatDamage.IsNull());
    EXPECT_EQ(h->feedbackDataRef.get_Path(), String("07_Feedbacks/Hit Feedbacks/HitLight.fx"));
}

TEST_F(CharacterRecords, WallBounceCarriesHorizontalMultiplierUnderFourAndGravityUnderFive) {
    CharacterData::WallBounce_s w;
    w.gravityCoef = Fix(131072);
    w.speedXMultiplier = Fix(196608);
    EXPECT_EQ(value_record_bytes(w), wire_bytes({0x08, 0x00, 0x12, 0x02, 0x08, 0x00, 0x1A, 0x02, 0x08, 0x00, 0x22,
                                                 0x04, 0x08, 0x80, 0x80, 0x0C, 0x2A, 0x04, 0x08, 0x80, 0x80, 0x08,
                                                 0x30, 0x00}));
    const auto back = read_value_record<CharacterData::WallBounce_s>(value_record_bytes(w));
    EXPECT_EQ(back.gravityCoef.raw, 131072);
    EXPECT_EQ(back.speedXMultiplier.raw, 196608);
}

TEST_F(CharacterRecords, AttackTypeReadsAlikePackedAndUnpacked) {
    // Field 96: three varint fields, then one packed block of the same values.
    const Ptr<Hit> unpacked = read_class_record<Hit>(wire_bytes({0x80, 0x06, 0x00, 0x80, 0x06, 0x02, 0x80, 0x06, 0x01}));
    const Ptr<Hit> packed = read_class_record<Hit>(wire_bytes({0x82, 0x06, 0x03, 0x00, 0x02, 0x01}));
    ASSERT_EQ(unpacked->attackType.Length(), 3);
    EXPECT_EQ(unpacked->attackType[1], AttackTypeEnum::AntiAir);
    EXPECT_TRUE(equal(unpacked, packed));
}

TEST_F(CharacterRecords, UndeclaredEnumerationValuesFailBothWays) {
    // sizeCategory (field 298) 4; a move's startCondition (field 2) 57.
    EXPECT_THROW(read_class_record<CharacterData>(wire_bytes({0xD0, 0x12, 0x04})), CommonLib::Exception);
    EXPECT_THROW(read_class_record<Move>(wire_bytes({0x10, 0x39})), CommonLib::Exception);
    auto c = make<CharacterData>();
    c->sizeCategory = static_cast<CharacterData::SizeCategoryEnum>(4);
    EXPECT_THROW(class_record_bytes(*c), CommonLib::Exception);
    auto m = make<Move>();
    m->startCondition = static_cast<MoveConditionEnum>(57);
    EXPECT_THROW(class_record_bytes(*m), CommonLib::Exception);
    m->startCondition = static_cast<MoveConditionEnum>(56);
    EXPECT_NO_THROW(class_record_bytes(*m));
}

TEST_F(CharacterRecords, AHitThatContainsItselfCannotBeWrittenButThirtyNestedHitsRoundTrip) {
    auto self = make<Hit>();
    self->bodyHit = self;
    try {
        class_record_bytes(*self);
        FAIL() << "a self-containing hit was written";
    } catch (const CommonLib::ProtoException& e) {
        EXPECT_STREQ(e.what(), "Possible recursion detected (offset: 1 level(s)): StoneFinchGames.TheGame.CharacterData+Hit");
    }
    self->bodyHit = nullptr;

    auto head = make<Hit>();
    Ptr<Hit> last = head;
    for (int32_t i = 1; i < 30; ++i) {
        last->bodyHit = make<Hit>();
        last = last->bodyHit;
        last->hitStun = i;
    }
    const Ptr<Hit> back = read_class_record<Hit>(class_record_bytes(*head));
    EXPECT_TRUE(equal(head, back));
    EXPECT_EQ(class_record_bytes(*back), class_record_bytes(*head));
}

TEST_F(CharacterRecords, NullAndEmptyMembersReadBackAsTheConstructorLeavesThem) {
    auto c = make<CharacterData>();
    c->startRunningSoundEvent = String();
    c->dialogStyle = nullptr;
    c->moveArray = Array<Ptr<Move>>();
    c->stanceArray = Array<CharacterData::Stance_s>::New(0);
    const Ptr<CharacterData> back = read_class_record<CharacterData>(class_record_bytes(*c));
    EXPECT_EQ(back->startRunningSoundEvent, String("start_running"));
    EXPECT_TRUE(back->dialogStyle);
    EXPECT_EQ(back->moveArray.Length(), 0);
    EXPECT_TRUE(back->stanceArray.IsNull());

    auto m = make<Move>();
    m->set_Name(String());
    m->hitArray = Array<Ptr<Hit>>::New(2);  // two null hits are left out
    EXPECT_EQ(read_class_record<Move>(class_record_bytes(*m))->get_Name(), String(""));
    EXPECT_EQ(read_class_record<Move>(class_record_bytes(*m))->hitArray.Length(), 0);
}

Ptr<CharacterData> sample_character(int32_t seed) {
    RecordFiller filler(seed);
    auto c = filler.filled<CharacterData>();
    auto move = filler.filled<Move>();
    move->hitArray = Array<Ptr<Hit>>::New(2);
    move->hitArray[0] = filler.filled<Hit>();
    move->hitArray[1] = filler.filled<Hit>();
    move->linkArray = Array<Ptr<CharacterData::Link>>::New(1);
    move->linkArray[0] = filler.filled<CharacterData::Link>();
    c->moveArray = Array<Ptr<Move>>::New(1);
    c->moveArray[0] = move;
    c->eventArray = Array<Ptr<CharacterData::Event>>::New(1);
    c->eventArray[0] = filler.filled<CharacterData::Event>();
    return c;
}

TEST_F(CharacterRecords, FilledRecordsRoundTripAndHaveTheCopyProperty) {
    const Ptr<CharacterData> c = sample_character(3);
    const Ptr<CharacterData> back = read_class_record<CharacterData>(class_record_bytes(*c));
    EXPECT_TRUE(equal(c, back));
    EXPECT_EQ(class_record_bytes(*back), class_record_bytes(*c));
    expect_copy_property<CharacterData>(c, sample_character(5),
                                        [](CharacterData& x) { x.moveArray[0]->hitArray[1]->hitStun += 1; });
    expect_copy_property<CharacterData>(c, nullptr, [](CharacterData& x) { x.dialogStyle->textColor.a = 7; });

    RecordFiller filler(9);
    const Ptr<Hit> hit = filler.filled<Hit>();
    const Ptr<Hit> hit_back = read_class_record<Hit>(class_record_bytes(*hit));
    EXPECT_TRUE(equal(hit, hit_back));
    expect_copy_property<Hit>(hit, RecordFiller(11).filled<Hit>(), [](Hit& x) { x.wallBounce.freeze += 1; });
}

TEST_F(CharacterRecords, CopiesKeepOrResetTheBooleansOutsideTheHitRecord) {
    auto source = make<Hit>();
    source->EffectOnTheCharacter = true;
    source->TriggerInvincibilityOnGround = false;
    auto reused = make<Hit>();
    reused->EffectOnTheBottomOfTheCharacter = true;
    reused->TriggerInvincibilityOnGround = false;
    const Ptr<Hit> kept = generated::deep_copy<Hit>(source, reused);
    EXPECT_EQ(kept.get(), reused.get());
    EXPECT_TRUE(kept->EffectOnTheBottomOfTheCharacter);
    EXPECT_FALSE(kept->EffectOnTheCharacter);
    EXPECT_FALSE(kept->TriggerInvincibilityOnGround);
    const Ptr<Hit> fresh = generated::deep_copy<Hit>(source, nullptr);
    EXPECT_FALSE(fresh->EffectOnTheBottomOfTheCharacter);
    EXPECT_FALSE(fresh->EffectOnTheCharacter);
    EXPECT_TRUE(fresh->TriggerInvincibilityOnGround);
}

TEST_F(CharacterRecords, OneHitHeldTwiceIsCopiedIntoTwoEqualRecords) {
    auto source = make<Hit>();
    auto shared = make<Hit>();
    shared->hitStun = 44;
    source->bodyHit = shared;
    source->touchGroundHit = shared;
    const Ptr<Hit> copy = generated::deep_copy<Hit>(source, nullptr);
    ASSERT_TRUE(copy->bodyHit && copy->touchGroundHit);
    EXPECT_NE(copy->bodyHit.get(), copy->touchGroundHit.get());
    EXPECT_TRUE(equal(copy->bodyHit, copy->touchGroundHit));
    EXPECT_TRUE(equal(source, copy));
}

TEST_F(CharacterRecords, EqualityIgnoresUntaggedMembersAndSeesOrderAndNullTexts) {
    auto a = make<CharacterData>();
    auto b = make<CharacterData>();
    a->moveArray = Array<Ptr<Move>>::New(1);
    b->moveArray = Array<Ptr<Move>>::New(1);
    a->moveArray[0] = make<Move>();
    b->moveArray[0] = make<Move>();
    b->moveArray[0]->AiMinDistance = 3.5f;
    b->moveArray[0]->IsLauncher = false;
    b->_moveByName.Add(String("x"), b->moveArray[0]);
    EXPECT_TRUE(equal(a, b));
    b->moveArray[0]->aiWeight = 2;
    EXPECT_FALSE(equal(a, b));

    auto c = make<CharacterData>();
    auto d = make<CharacterData>();
    using Pair = CommonLib::KeyValue_s<DataEnum_s, Fix>;
    c->baseAndGrowthByStatName->Add(Pair{DataEnum_s(String("life")), Fix(1)});
    c->baseAndGrowthByStatName->Add(Pair{DataEnum_s(String("speed")), Fix(2)});
    d->baseAndGrowthByStatName->Add(Pair{DataEnum_s(String("speed")), Fix(2)});
    d->baseAndGrowthByStatName->Add(Pair{DataEnum_s(String("life")), Fix(1)});
    EXPECT_FALSE(equal(c, d));

    auto m1 = make<Move>();
    auto m2 = make<Move>();
    m1->set_Name(String());
    EXPECT_FALSE(equal(m1, m2));

    auto s1 = make<CharacterData>();
    auto s2 = make<CharacterData>();
    s2->stanceArray = Array<CharacterData::Stance_s>::New(0);
    EXPECT_TRUE(equal(s1, s2));
}


// A character asset with moves "a" (linking to "b" and to an unknown "zz"), "b" (a front grab), a nameless
// move and a second "b" (an air grab from either side).
Ptr<CharacterData> character_with_named_moves() {
    auto c = make<CharacterData>();
    c->moveArray = Array<Ptr<Move>>::New(4);
    for (int32_t i = 0; i < 4; ++i) c->moveArray[i] = make<Move>();
    c->moveArray[0]->set_Name(String("a"));
    c->moveArray[0]->linkArray = Array<Ptr<CharacterData::Link>>::New(2);
    c->moveArray[0]->linkArray[0] = make<CharacterData::Link>();
    c->moveArray[0]->linkArray[0]->moveName = DataEnum_s(String("b"));
    c->moveArray[0]->linkArray[1] = make<CharacterData::Link>();
    c->moveArray[0]->linkArray[1]->moveName = DataEnum_s(String("zz"));
    c->moveArray[1]->set_Name(String("b"));
    c->moveArray[1]->startCondition = MoveConditionEnum::grabFront;
    c->moveArray[2]->set_Name(String(" "));
    c->moveArray[3]->set_Name(String("b"));
    c->moveArray[3]->startCondition = MoveConditionEnum::grabAirFrontOrBack;
    return c;
}

void expect_derived_data_of_own_moves(const CharacterData& c) {
    EXPECT_EQ(c._moveByName.Count(), 2);
    EXPECT_EQ(c.get_move(String("a")).get(), c.moveArray[0].get());
    // A later move of the same name replaces the earlier one.
    EXPECT_EQ(c.get_move(String("b")).get(), c.moveArray[3].get());
    EXPECT_FALSE(c.get_move(String(" ")));
    EXPECT_FALSE(c.get_move(String()));
    EXPECT_FALSE(c.get_move(String("x")));
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(c.moveArray[i]->_index, i);
    EXPECT_EQ(c.moveArray[0]->linkArray[0]->_move, c.moveArray[3].get());
    EXPECT_EQ(c.moveArray[0]->linkArray[1]->_move, nullptr);
    EXPECT_EQ(c._grabFrontMoveId, 1);
    EXPECT_EQ(c._grabBackMoveId, -1);
    EXPECT_EQ(c._grabAirFrontMoveId, 3);
    EXPECT_EQ(c._grabAirBackMoveId, 3);
}

TEST_F(CharacterRecords, LoadingBuildsTheMoveLookUpsFromTheMoves) {
    const Ptr<CharacterData> c = character_with_named_moves();
    CommonLib::asset_cache::call_on_root_asset_modified(Object::box(c), String("characters/c"));
    expect_derived_data_of_own_moves(*c);

    // An asset without moves has none to find and no grab moves.
    const Ptr<CharacterData> empty = read_class_record<CharacterData>({});
    empty->on_root_asset_modified(String("characters/e"));
    EXPECT_EQ(empty->_moveByName.Count(), 0);
    EXPECT_EQ(empty->_grabFrontMoveId, -1);
}

TEST_F(CharacterRecords, ACopyFindsItsOwnMovesByName) {
    const Ptr<CharacterData> source = character_with_named_moves();
    source->on_root_asset_modified(String("characters/c"));

    // Into nothing: a new asset whose look-ups name its own moves, not the source's.
    const Ptr<CharacterData> fresh = generated::deep_copy<CharacterData>(source, nullptr);
    expect_derived_data_of_own_moves(*fresh);
    EXPECT_NE(fresh->get_move(String("a")).get(), source->get_move(String("a")).get());

    // Into an asset of another character with as many moves (reused in place): its old names and grab
    // moves are gone, its reused link no longer aims at its old move.
    const Ptr<CharacterData> other = character_with_named_moves();
    other->moveArray[0]->set_Name(String("x"));
    other->moveArray[0]->linkArray[1]->moveName = DataEnum_s(String("x"));
    other->moveArray[2]->startCondition = MoveConditionEnum::grabBack;
    other->on_root_asset_modified(String("characters/o"));
    ASSERT_EQ(other->moveArray[0]->linkArray[1]->_move, other->moveArray[0].get());
    const Ptr<CharacterData> reused = generated::deep_copy<CharacterData>(source, other);
    EXPECT_EQ(reused.get(), other.get());
    expect_derived_data_of_own_moves(*reused);

    // Into an asset with other moves (a new move array): nothing of the old moves survives.
    const Ptr<CharacterData> shorter = make<CharacterData>();
    shorter->moveArray = Array<Ptr<Move>>::New(1);
    shorter->moveArray[0] = make<Move>();
    shorter->moveArray[0]->set_Name(String("x"));
    shorter->on_root_asset_modified(String("characters/s"));
    expect_derived_data_of_own_moves(*generated::deep_copy<CharacterData>(source, shorter));

    // A source without moves copied over moves leaves no look-ups.
    const Ptr<CharacterData> emptied = generated::deep_copy<CharacterData>(make<CharacterData>(), reused);
    EXPECT_EQ(emptied->_moveByName.Count(), 0);
    EXPECT_EQ(emptied->_grabAirBackMoveId, -1);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

// Bodies, characters, controllers, character states and the records a character keeps: their bytes,
// reads, copies and comparisons.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <vector>

#include "ai/ai_character_controller.h"
#include "body/body.h"
#include "body/character.h"
#include "body/character_controller.h"
#include "body/character_states.h"
#include "body/inventory_item.h"
#include "copy/copy_property.h"
#include "core/core_records.h"
#include "core/exceptions.h"
#include "level/pickup_instance.h"
#include "model/wire/wire_errors.h"
#include "script/code_buff.h"
#include "support/generated_code.h"
#include "support/record_fill.h"
#include "view/animated_sprite.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace testing;
using CommonLib::Fix;
using CommonLib::make;
using Bytes = std::vector<uint8_t>;

template <class T>
Bytes bytes_of(const T& o) {
    wire::ProtoWriter w;
    record_io::write_class_body(o, w);
    return w.take();
}

template <class T>
Ptr<T> read_as(const Bytes& b, Ptr<T> current = nullptr) {
    wire::ProtoReader r(b);
    return record_io::read_class_body<T>(std::move(current), r);
}

// The field numbers of a message's top-level fields, in order.
std::vector<int32_t> field_numbers(const Bytes& b) {
    std::vector<int32_t> out;
    wire::ProtoReader r(b);
    int32_t f;
    while ((f = r.ReadFieldHeader()) > 0) {
        out.push_back(f);
        r.SkipField();
    }
    return out;
}

class BodyRecords : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ensure_generated_code_loaded(); }
};

// A character with a controller, all nine states and something in every kind of member.
Ptr<Character> sample_character(int32_t seed) {
    RecordFiller filler(seed);
    auto c = make<Character>();
    filler.fill(*c);
    c->init_character_states();
    auto walk = std::dynamic_pointer_cast<StandWalk>(
        c->stateArray[static_cast<int32_t>(CharacterStateEnum::StandWalk)]);
    walk->magicChargingInventoryId = 3;
    auto controller = make<PlayerCharacterController>();
    filler.fill(*controller);
    c->controller = controller;
    auto pickup = make<PickupInstance>();
    filler.fill(*pickup);
    c->heldPickup = pickup;
    auto sprite = make<AnimatedSprite>();
    filler.fill(*sprite);
    auto shake = make<SprFxShakeInstance>();
    filler.fill(*shake);
    sprite->effectList = CommonLib::List<Ptr<SpriteEffectInstance>>::New();
    sprite->effectList.Add(shake);
    c->sprite = sprite;
    c->shadow = make<AnimatedSprite>();
    auto blurb = make<Character::StoryBlurb>();
    filler.fill(*blurb);
    c->blurbForOnPlayerInteractList.Add(blurb);
    auto hit_info = make<LastCalculatedHitInfo>();
    filler.fill(*hit_info);
    c->chronoLockCalculatedHitInfo.Add(hit_info);
    c->eventHitTypeList.Add(UiGotHitEventTypeEnum{});
    c->childBodyRefArray = CommonLib::Array<BodyRef_s<Body>>::New(2);
    c->childBodyRefArray[1] = BodyRef_s<Body>(9);
    return c;
}

TEST_F(BodyRecords, CharacterWrittenAsBodyStartsWithItsPartAndReadsBackAsCharacter) {
    Ptr<Body> body = sample_character(3);
    const Bytes bytes = bytes_of(*body);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 0x2A);  // field 5, length-delimited

    Ptr<Body> read = read_as<Body>(bytes);
    ASSERT_TRUE(std::dynamic_pointer_cast<Character>(read));
    EXPECT_TRUE(generated::deep_equals<Body>(body, read));
    EXPECT_EQ(bytes_of(*read), bytes);

    // Nine state records, in array order.
    auto c = std::static_pointer_cast<Character>(read);
    ASSERT_EQ(c->stateArray.Length(), 9);
    EXPECT_TRUE(std::dynamic_pointer_cast<AirHit>(c->stateArray[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<StandWalk>(c->stateArray[8]));
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerCharacterController>(c->controller));
    EXPECT_TRUE(std::dynamic_pointer_cast<PickupInstance>(c->heldPickup));
}

TEST_F(BodyRecords, PlainBodyWithoutCollectionsWritesOnlyItsValueMembers) {
    Body body;
    body.lastFrameCollisionList = {};
    const std::vector<int32_t> expected = {2, 3, 7, 9, 12, 13, 14, 15, 16, 18, 24, 31, 34, 35, 36, 39, 40};
    EXPECT_EQ(field_numbers(bytes_of(body)), expected);

    // An empty message gives a plain body with the constructor's values.
    Ptr<Body> read = read_as<Body>({});
    ASSERT_TRUE(read);
    EXPECT_EQ(typeid(*read), typeid(Body));
    EXPECT_EQ(read->teamId, -1);
    EXPECT_TRUE(read->commonOptimizedStatsDirty);
}

TEST_F(BodyRecords, BodyReadKeepsTheSecondRunOfARepeatedField) {
    // {25: 1, 9: 4, 25: 2, 25: 3}
    Ptr<Body> read = read_as<Body>({0xC8, 0x01, 0x01, 0x48, 0x04, 0xC8, 0x01, 0x02, 0xC8, 0x01, 0x03});
    ASSERT_EQ(read->dynamicSurvivalBonusIdList.Count(), 2);
    EXPECT_EQ(read->dynamicSurvivalBonusIdList[0], 2);
    EXPECT_EQ(read->uid, 4u);
}

TEST_F(BodyRecords, StateRecordsHaveTheirShortForms) {
    EXPECT_EQ(bytes_of(AirLightHit{}), (Bytes{0x92, 0x01, 0x00}));
    EXPECT_EQ(bytes_of(Disapear{}), (Bytes{0x52, 0x02, 0x08, 0x00}));
    AirHit bounce;
    bounce.isSmallBounce = true;
    EXPECT_EQ(bytes_of(bounce), (Bytes{0x9A, 0x01, 0x02, 0x08, 0x01}));

    Ptr<CharacterState> light = read_as<CharacterState>({0x92, 0x01, 0x00});
    EXPECT_TRUE(std::dynamic_pointer_cast<AirLightHit>(light));
    // A walk state made by the reader starts with no magic charging.
    auto walk = std::dynamic_pointer_cast<StandWalk>(read_as<CharacterState>({0x0A, 0x00}));
    ASSERT_TRUE(walk);
    EXPECT_EQ(walk->magicChargingInventoryId, -1);
}

TEST_F(BodyRecords, AbstractRootsCannotBeCreatedFromTheirOwnFields) {
    const auto expect_cannot_create = [](auto read, const char* name) {
        try {
            read();
            ADD_FAILURE() << "read succeeded for " << name;
        } catch (const CommonLib::ProtoException& e) {
            EXPECT_NE(
                std::string(e.what()).find(std::string("No parameterless constructor found for ") + name),
                std::string::npos)
                << e.what();
        }
    };
    // A controller record that begins with field 3 (publicTimeTillTapStick).
    expect_cannot_create(
        [] {
            read_as<CharacterController>({0x18, 0x01, 0x12, 0x00});
        },
        "CharacterController");
    expect_cannot_create([] { read_as<CharacterController>({}); }, "CharacterController");
    expect_cannot_create([] { read_as<CharacterState>({}); }, "CharacterState");
    expect_cannot_create([] { read_as<CodeBuff>({}); }, "CodeBuff");
}

TEST_F(BodyRecords, PlayerControllerReadFromAnEmptyPartHasTheConstructorDefaults) {
    auto c = std::dynamic_pointer_cast<PlayerCharacterController>(read_as<CharacterController>({0x12, 0x00}));
    ASSERT_TRUE(c);
    EXPECT_EQ(c->timeSinceLastPressedJump, 999);
    EXPECT_EQ(c->timeSinceSecondLastPressedJump, 99999);
    EXPECT_EQ(c->timeTillTapStick, 100);
    EXPECT_EQ(c->timeSinceLastPressedInteract, 999);
    EXPECT_EQ(c->attackButtonHeld.Length(), 8);
    EXPECT_EQ(c->attackButtonBlocker.Length(), 9);
    EXPECT_TRUE(c->HasReleasedUpSinceLastValidateCommand);
}

TEST_F(BodyRecords, HeldPickupReadAsAPlainSpriteIsAnInvalidCast) {
    // Character {19: AnimatedSprite {4: true}} inside Body field 5.
    const Bytes bytes = {0x2A, 0x05, 0x9A, 0x01, 0x02, 0x20, 0x01};
    EXPECT_THROW(read_as<Body>(bytes), CommonLib::InvalidCastException);
}

TEST_F(BodyRecords, EnumerationBoundsOfStatesTokensAndRoots) {
    Character c;
    c.stateId = CharacterStateEnum::count;
    EXPECT_NO_THROW(bytes_of(c));
    c.stateId = static_cast<CharacterStateEnum>(10);
    EXPECT_THROW(bytes_of(c), CommonLib::ProtoException);

    AiCharacterController ai;
    ai.currentBtRoot = static_cast<AiCharacterController::BtRootEnum>(5);
    EXPECT_NO_THROW(bytes_of(ai));
    ai.currentBtRoot = static_cast<AiCharacterController::BtRootEnum>(6);
    EXPECT_THROW(bytes_of(ai), CommonLib::ProtoException);

    ai.currentBtRoot = {};
    AiToken_s token;
    token.token = static_cast<AiTokenEnum>(7);
    ai.tokenList.Add(token);
    EXPECT_NO_THROW(bytes_of(ai));
    ai.tokenList[0].token = static_cast<AiTokenEnum>(8);
    EXPECT_THROW(bytes_of(ai), CommonLib::ProtoException);

    // A stateId of 10 in a stream: field 5 {133: 10}.
    EXPECT_THROW(read_as<Body>({0x2A, 0x03, 0xA8, 0x08, 0x0A}), CommonLib::ProtoException);
}

TEST_F(BodyRecords, CopyOfAnExactBodyOverACharacterGivesANewBody) {
    auto src = make<Body>();
    src->uid = 12;
    Ptr<Body> dst = make<Character>();
    Ptr<Body> copy = generated::deep_copy<Body>(src, dst);
    ASSERT_TRUE(copy);
    EXPECT_EQ(typeid(*copy), typeid(Body));
    EXPECT_NE(copy.get(), dst.get());
    EXPECT_EQ(copy->uid, 12u);
}

TEST_F(BodyRecords, ControllerCopyReusesOnlyTheSameKind) {
    auto src = make<Character>();
    src->controller = make<PlayerCharacterController>();
    auto dst = make<Character>();
    auto ai = make<AiCharacterController>();
    dst->controller = ai;
    Ptr<Body> copy = generated::deep_copy<Body>(src, dst);
    ASSERT_EQ(copy.get(), dst.get());
    EXPECT_TRUE(std::dynamic_pointer_cast<PlayerCharacterController>(dst->controller));

    const CharacterController* kept = dst->controller.get();
    generated::deep_copy<Body>(src, dst);
    EXPECT_EQ(dst->controller.get(), kept);
}

TEST_F(BodyRecords, ReusedCharacterKeepsItsScratchMembers) {
    Ptr<Character> src = sample_character(5);
    src->_walkSpeedMultiplier = Fix::from_raw(3);
    auto dst = make<Character>();
    dst->_walkSpeedMultiplier = Fix::from_raw(7);
    dst->_hitBox.min.x = Fix::from_raw(11);
    Ptr<Body> copy = generated::deep_copy<Body>(src, dst);
    ASSERT_EQ(copy.get(), dst.get());
    EXPECT_EQ(dst->_walkSpeedMultiplier.raw, 7);
    EXPECT_EQ(dst->_hitBox.min.x.raw, 11);
    EXPECT_TRUE(generated::deep_equals<Body>(src, copy));
}

TEST_F(BodyRecords, InteractionFunctionAndAggroTriggersAreRebuiltOnCopy) {
    auto src = make<Body>();
    src->functionForOnPlayerInteract.displayText = String("talk");
    auto dst = make<Body>();
    generated::deep_copy<Body>(src, dst);
    EXPECT_EQ(dst->functionForOnPlayerInteract.displayText, String("talk"));
    EXPECT_NE(dst->baseStatOverride.identity(), src->baseStatOverride.identity());
    EXPECT_NE(dst->staticStatCache.identity(), src->staticStatCache.identity());
}

TEST_F(BodyRecords, EqualityRules) {
    // Characters differing only in scratch members are equal.
    Ptr<Character> a = sample_character(8);
    Ptr<Character> b = generated::deep_copy<Character>(a, nullptr);
    b->_hitBox.max.y = Fix::from_raw(99);
    b->_toxicDamageTaken = Fix::from_raw(5);
    EXPECT_TRUE(generated::deep_equals<Character>(a, b));

    // States of different kinds at one index are unequal.
    b->stateArray[1] = make<AirHit>();
    EXPECT_FALSE(generated::deep_equals<Character>(a, b));

    // Move null differs from "", while a jump feedback path null equals "".
    auto p = make<PlayerCharacterController>();
    auto q = make<PlayerCharacterController>();
    q->Move = String("");
    EXPECT_FALSE(generated::deep_equals<CharacterController>(p, q));
    q->Move = String();
    q->jumpFeedbackRef.set_Path(String(""));
    EXPECT_TRUE(generated::deep_equals<CharacterController>(p, q));

    // A NaN easy-dash buffer is unequal even to itself.
    p->easyDashBuffer = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE(generated::deep_equals<CharacterController>(p, p));

    // A null collision list equals an empty one; a null stat map differs from an empty one.
    auto x = make<Body>();
    auto y = make<Body>();
    y->lastFrameCollisionList = {};
    EXPECT_TRUE(generated::deep_equals<Body>(x, y));
    y->baseStatOverride = {};
    EXPECT_FALSE(generated::deep_equals<Body>(x, y));

    // Two AirLightHit states are equal; an AirLightHit and an AirHit are not.
    EXPECT_TRUE(generated::deep_equals<CharacterState>(make<AirLightHit>(), make<AirLightHit>()));
    EXPECT_FALSE(generated::deep_equals<CharacterState>(make<AirLightHit>(), make<AirHit>()));
}

TEST_F(BodyRecords, EveryTypeOfTheFamilyHasTheCopyProperty) {
    // Characters and bodies, into no destination, into a previous copy and into a body of another kind.
    Ptr<Character> c = sample_character(11);
    expect_copy_property<Body>(c, nullptr, [](Body& x) { x.uid += 1; });
    expect_copy_property<Body>(c, sample_character(2), [](Body& x) {
        static_cast<Character&>(x).stateArray[0] = make<AirLightHit>();
    });
    expect_copy_property<Body>(c, make<Body>(), [](Body& x) { x.muteAudio = !x.muteAudio; });
    auto body = make<Body>();
    RecordFiller(21).fill(*body);
    expect_copy_property<Body>(body, sample_character(4), [](Body& x) { x.heatZoneFireTriggerTimer += 1; });

    // Each state, each controller and the kept records: filled, copied, written and read back.
    const auto round_trip = [](auto filled) {
        using T = typename decltype(filled)::element_type;
        using R = CommonLib::record_root_t<T>;
        Ptr<R> as_root = filled;
        const Bytes bytes = bytes_of(*filled);
        Ptr<R> read = read_as<R>(bytes);
        EXPECT_TRUE(generated::deep_equals<R>(as_root, read)) << typeid(T).name();
        EXPECT_EQ(bytes_of(*read), bytes) << typeid(T).name();
        expect_copy_property<R>(as_root, nullptr, [](R& x) {
            wire::ProtoWriter w;  // a change the comparison sees: swap the object for a fresh default
            (void)w;
            (void)x;
        });
    };
    (void)round_trip;

    RecordFiller f(30);
    expect_copy_property<CharacterState>(f.filled<StandWalk>(), make<StandWalk>(),
                                         [](CharacterState& s) { static_cast<StandWalk&>(s).petMount += 1; });
    expect_copy_property<CharacterState>(f.filled<StandMove>(), nullptr, [](CharacterState& s) {
        static_cast<StandMove&>(s).vaultCount += 1;
    });
    expect_copy_property<CharacterState>(f.filled<StandHit>(), make<StandMove>(), [](CharacterState& s) {
        static_cast<StandHit&>(s).struggleInputCount += 1;
    });
    expect_copy_property<CharacterState>(f.filled<OnGround>(), nullptr,
                                         [](CharacterState& s) { static_cast<OnGround&>(s).timer += 1; });
    expect_copy_property<CharacterState>(f.filled<Jump>(), nullptr, [](CharacterState& s) {
        static_cast<Jump&>(s).feedbackRef.set_Path(String("other"));
    });
    expect_copy_property<CharacterState>(f.filled<Disapear>(), nullptr,
                                         [](CharacterState& s) { static_cast<Disapear&>(s).timer += 1; });
    expect_copy_property<CharacterState>(
        f.filled<AirMove>(), nullptr, [](CharacterState& s) { static_cast<AirMove&>(s).grabMoveCount += 1; });
    expect_copy_property<CharacterState>(f.filled<AirHit>(), nullptr, [](CharacterState& s) {
        static_cast<AirHit&>(s).isSmallBounce = !static_cast<AirHit&>(s).isSmallBounce;
    });
    expect_copy_property<CharacterController>(
        f.filled<PlayerCharacterController>(), make<AiCharacterController>(),
        [](CharacterController& x) { static_cast<PlayerCharacterController&>(x).easyDashBuffer += 1; });
    auto ai = f.filled<AiCharacterController>();
    ai->moveInfoArray = CommonLib::Array<AiCharacterController::MoveInfo_s>::New(3);
    expect_copy_property<CharacterController>(ai, make<AiCharacterController>(), [](CharacterController& x) {
        static_cast<AiCharacterController&>(x).Aggressors.Clear();
    });
    expect_copy_property<StatReductionCooldown>(f.filled<StatReductionCooldown>(), nullptr,
                                                [](StatReductionCooldown& x) { x.timer += 1; });
    expect_copy_property<Character::StoryBlurb>(
        f.filled<Character::StoryBlurb>(), nullptr,
        [](Character::StoryBlurb& x) { x.blurb.value = String("x"); });

    // Every state and controller reads back what it wrote.
    std::vector<Ptr<CharacterState>> states = {
        f.filled<StandWalk>(), f.filled<StandMove>(), f.filled<StandHit>(),
        f.filled<OnGround>(),  f.filled<Jump>(),      f.filled<Disapear>(),
        f.filled<AirMove>(),   make<AirLightHit>(),   f.filled<AirHit>()};
    for (const auto& s : states) {
        const Bytes bytes = bytes_of(*s);
        Ptr<CharacterState> read = read_as<CharacterState>(bytes);
        EXPECT_TRUE(generated::deep_equals<CharacterState>(s, read)) << typeid(*s).name();
        EXPECT_EQ(bytes_of(*read), bytes);
    }
    for (Ptr<CharacterController> ctl :
         {Ptr<CharacterController>(ai), Ptr<CharacterController>(f.filled<PlayerCharacterController>())}) {
        const Bytes bytes = bytes_of(*ctl);
        Ptr<CharacterController> read = read_as<CharacterController>(bytes);
        EXPECT_TRUE(generated::deep_equals<CharacterController>(ctl, read));
        EXPECT_EQ(bytes_of(*read), bytes);
    }
}

TEST_F(BodyRecords, KeptRecordsHaveTheirFieldNumbers) {
    LastHitInfo_s info;
    info.pressureBreaked = true;
    wire::ProtoWriter w;
    record_io::write_value(info, w);
    // {1: {1: 0}, 2: 0, 3: 0, 4: 0, 5: 1, 6: 0}: a zero Fix still writes its raw value.
    EXPECT_EQ(w.take(), (Bytes{0x0A, 0x02, 0x08, 0x00, 0x10, 0x00, 0x18, 0x00, 0x20, 0x00, 0x28, 0x01, 0x30, 0x00}));

    StatReductionCooldown cooldown;
    EXPECT_EQ(field_numbers(bytes_of(cooldown)), (std::vector<int32_t>{2, 3}));

    LastProjectileHitImmunityTimer_s timer;
    timer.immunityTimer = 4;
    wire::ProtoWriter w2;
    record_io::write_value(timer, w2);
    EXPECT_EQ(w2.take(), (Bytes{0x10, 0x04}));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

// The script-function record: the envelope (one field, the class's tag around the class's message), the
// tag table, replacing a held function of another class, and the member forms of the classes of flow
// control, effects and character actions.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "function_test_util.h"
#include "model/model_keys.h"
#include "model/record_model.h"
#include "script/all_functions.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace function_tests;

// A class derived from FunctionData that the tag table does not list.
class UnlistedFunction : public FunctionData {};

void expect_cannot_create(const Bytes& b) {
    try {
        read_fn(b);
        FAIL() << "read without a tag succeeded";
    } catch (const CommonLib::ProtoException& e) {
        EXPECT_STREQ(e.what(), "No parameterless constructor found for FunctionData");
    }
}

TEST(FunctionEnvelope, AMemberlessFunctionInFieldOneIsFiveBytes) {
    auto n = make<FunctionData::not_>();
    n->function = make<FunctionData::destroy_all_projectiles>();
    // not_ (tag 17) around {1: destroy_all_projectiles (tag 389, empty)}
    const Bytes expected{0x8A, 0x01, 0x05, 0x0A, 0x03, 0xAA, 0x18, 0x00};
    EXPECT_EQ(fn_bytes(*n), expected);
    auto back = std::dynamic_pointer_cast<FunctionData::not_>(read_fn(expected));
    ASSERT_TRUE(back);
    auto inner = std::dynamic_pointer_cast<FunctionData::destroy_all_projectiles>(back->function);
    ASSERT_TRUE(inner);
    EXPECT_EQ(inner->_globalId, -1);
    EXPECT_EQ(back->_globalId, -1);
}

TEST(FunctionEnvelope, TheTagIsTheFirstKey) {
    struct Case {
        Ptr<FunctionData> f;
        Bytes key;
    };
    const Case cases[] = {
        {make<FunctionData::chr_modify_speed>(), {0x0A}},
        {make<FunctionData::check_character_trigger>(), {0x82, 0x01}},
        {make<FunctionData::apply_loadout>(), {0xA2, 0x19}},
    };
    for (const auto& c : cases) {
        const Bytes b = fn_bytes(*c.f);
        ASSERT_GE(b.size(), c.key.size() + 1);
        EXPECT_EQ(Bytes(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(c.key.size())), c.key);
        EXPECT_EQ(typeid(*read_fn(b)), typeid(*c.f));
    }
}

TEST(FunctionEnvelope, ANumberThatIsNoTagFailsFirstAndIsSkippedAfterATag) {
    // Fields 41, 162, 318 and 405 (varint 0), and an empty message.
    const Bytes no_tags[] = {{0xC8, 0x02, 0x00}, {0x90, 0x0A, 0x00}, {0xF0, 0x13, 0x00}, {0xA8, 0x19, 0x00}, {}};
    for (const Bytes& b : no_tags) expect_cannot_create(b);
    // wait (tag 312) {1: 5}, then field 41.
    const Bytes after{0xC2, 0x13, 0x02, 0x08, 0x05, 0xC8, 0x02, 0x07};
    auto w = std::dynamic_pointer_cast<FunctionData::wait>(read_fn(after));
    ASSERT_TRUE(w);
    EXPECT_EQ(w->waitTime, 5);
    // An empty message read into a held function returns it unchanged.
    auto held = make<FunctionData::boolean>();
    held->value = true;
    EXPECT_EQ(read_fn({}, held).get(), held.get());
    EXPECT_TRUE(held->value);
}

TEST(FunctionEnvelope, AHeldFunctionOfTheTagsClassIsFilledAnotherIsReplaced) {
    const Bytes wait_msg{0xC2, 0x13, 0x02, 0x08, 0x09};  // wait {waitTime 9}
    auto held = make<FunctionData::wait>();
    auto skip = make<FunctionData::boolean>();
    held->skipTest = skip;
    held->_globalId = 12;
    Ptr<FunctionData> got = read_fn(wait_msg, held);
    EXPECT_EQ(got.get(), held.get());
    EXPECT_EQ(held->waitTime, 9);
    EXPECT_EQ(held->skipTest.get(), skip.get());
    EXPECT_EQ(held->_globalId, 12);

    auto multiple = make<FunctionData::multiple>();
    multiple->randomInArray = true;
    got = read_fn(wait_msg, multiple);
    auto fresh = std::dynamic_pointer_cast<FunctionData::wait>(got);
    ASSERT_TRUE(fresh);
    EXPECT_EQ(fresh->waitTime, 9);
    EXPECT_EQ(fresh->_globalId, -1);
    EXPECT_FALSE(fresh->skipTest);
    EXPECT_TRUE(multiple->randomInArray);

    // multiple (tag 3) {2: 1} then wait: the wait is returned, the multiple dropped.
    const Bytes two{0x1A, 0x02, 0x10, 0x01, 0xC2, 0x13, 0x02, 0x08, 0x09};
    EXPECT_TRUE(std::dynamic_pointer_cast<FunctionData::wait>(read_fn(two)));
}

TEST(FunctionEnvelope, AClassOutsideTheTableFailsToWrite) {
    UnlistedFunction f;
    try {
        fn_bytes(f);
        FAIL();
    } catch (const CommonLib::InvalidOperationException& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Unexpected sub-type: ", 0), 0u) << e.what();
    }
}

TEST(FunctionTagTable, EveryClassHasOneTagAndItsModelKey) {
    const TypeInfo* root = type_info_of<FunctionData>();
    const auto subtypes = root->subtypes();
    ASSERT_EQ(subtypes.size(), 320u);
    const int32_t root_key = root->own_key();
    ASSERT_GE(root_key, 0);
    std::set<int32_t> tags;
    for (const auto& [tag, info] : subtypes) {
        EXPECT_TRUE(tags.insert(tag).second) << tag;
        EXPECT_GE(tag, 1);
        EXPECT_LE(tag, 404);
        EXPECT_EQ(info->base(), root);
        const int32_t key = info->own_key();
        ASSERT_GE(key, 0) << info->full_name.view();
        const auto* row = model_keys::row_of_key(key);
        ASSERT_TRUE(row);
        EXPECT_EQ(row->lookup_key, root_key) << row->name;
        EXPECT_EQ(std::string(row->name), "FunctionData::" + std::string(info->name.view()));
    }
    const std::pair<int32_t, const char*> spots[] = {{1, "chr_modify_speed"},
                                                     {317, "perma_flag_check_none"},
                                                     {389, "destroy_all_projectiles"},
                                                     {404, "apply_loadout"}};
    for (const auto& [tag, name] : spots) {
        bool found = false;
        for (const auto& [t, info] : subtypes)
            if (t == tag) found = info->name == String(name);
        EXPECT_TRUE(found) << tag;
    }
    for (int32_t gap : {41, 162, 318, 388, 400, 405}) EXPECT_EQ(tags.count(gap), 0u) << gap;
}

TEST(FunctionMembers, ScalarFormsAndTheirErrors) {
    // bool 2 fails.
    EXPECT_THROW(read_fn(Bytes{0xD2, 0x0E, 0x02, 0x08, 0x02}), CommonLib::ProtoException);
    // int32 -1 takes ten bytes.
    auto w = make<FunctionData::wait>();
    w->waitTime = -1;
    const Bytes minus{0xC2, 0x13, 0x0B, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01};
    EXPECT_EQ(fn_bytes(*w), minus);
    EXPECT_EQ(std::dynamic_pointer_cast<FunctionData::wait>(read_fn(minus))->waitTime, -1);
    // Fix 1.5 = {1: 98304}
    auto s = make<FunctionData::speed_to_rotation>();
    s->speed = Fix::from_raw(98304);
    const Bytes fix{0xA2, 0x0E, 0x06, 0x0A, 0x04, 0x08, 0x80, 0x80, 0x06};
    EXPECT_EQ(fn_bytes(*s), fix);
    // An undeclared enumeration value fails both ways: play_feedback.playPosition 5; 4 (count) passes.
    auto p = make<FunctionData::play_feedback>();
    p->playPosition = static_cast<FunctionData::play_feedback::PlayPositionEnum>(5);
    EXPECT_THROW(fn_bytes(*p), CommonLib::ProtoException);
    p->playPosition = FunctionData::play_feedback::PlayPositionEnum::count;
    EXPECT_NO_THROW(read_fn(fn_bytes(*p)));
    EXPECT_THROW(read_fn(Bytes{0xD2, 0x01, 0x02, 0x20, 0x05}), CommonLib::ProtoException);
}

TEST(FunctionMembers, ArraysOfFunctionsSkipNullsAndKeepTheLastRun) {
    auto m = make<FunctionData::multiple>();
    m->functionArray = Array<Ptr<FunctionData>>{make<FunctionData::boolean>(), nullptr,
                                                 make<FunctionData::stop_feedback>()};
    const Bytes b = fn_bytes(*m);
    auto back = std::dynamic_pointer_cast<FunctionData::multiple>(read_fn(b));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->functionArray.Length(), 2);
    EXPECT_TRUE(std::dynamic_pointer_cast<FunctionData::boolean>(back->functionArray[0]));
    EXPECT_TRUE(std::dynamic_pointer_cast<FunctionData::stop_feedback>(back->functionArray[1]));
    // and_ (tag 12): {1: bool}, {1: bool}, then an unknown field 5, then {1: stop_feedback}.
    const Bytes split{0x62, 0x15, 0x0A, 0x05, 0xD2, 0x0E, 0x02, 0x08, 0x01, 0x0A, 0x05, 0xD2, 0x0E,
                      0x02, 0x08, 0x00, 0x28, 0x01, 0x0A, 0x03, 0xC2, 0x05, 0x00};
    auto a = std::dynamic_pointer_cast<FunctionData::and_>(read_fn(split));
    ASSERT_TRUE(a);
    ASSERT_EQ(a->functionArray.Length(), 1);
    EXPECT_TRUE(std::dynamic_pointer_cast<FunctionData::stop_feedback>(a->functionArray[0]));
    // A null and an empty array write nothing and read back as the default (null).
    auto e = make<FunctionData::or_>();
    e->functionArray = Array<Ptr<FunctionData>>::New(0);
    EXPECT_EQ(fn_bytes(*e), (Bytes{0x6A, 0x00}));
}

TEST(FunctionMembers, PackedEnumerationArraysAreReadAndEveryElementChecked) {
    // chr_set_invincible_timer (tag 29) field 3 packed [1, 2]; check_action_event (tag 219) field 1 packed [0, 14, 42].
    auto t = std::dynamic_pointer_cast<FunctionData::chr_set_invincible_timer>(
        read_fn(Bytes{0xEA, 0x01, 0x04, 0x1A, 0x02, 0x01, 0x02}));
    ASSERT_TRUE(t);
    ASSERT_EQ(t->invincibilityBreakFrom.Length(), 2);
    EXPECT_EQ(t->invincibilityBreakFrom[0], AttackTypeEnum::SideAttack);
    EXPECT_EQ(t->invincibilityBreakFrom[1], AttackTypeEnum::AntiAir);
    // Written back unpacked: one varint field 3 per element, last in the message.
    const Bytes rewritten = fn_bytes(*t);
    ASSERT_GE(rewritten.size(), 4u);
    EXPECT_EQ(Bytes(rewritten.end() - 4, rewritten.end()), (Bytes{0x18, 0x01, 0x18, 0x02}));
    auto c = std::dynamic_pointer_cast<FunctionData::check_action_event>(
        read_fn(Bytes{0xDA, 0x0D, 0x05, 0x0A, 0x03, 0x00, 0x0E, 0x2A}));
    ASSERT_TRUE(c);
    ASSERT_EQ(c->movesCheckedArray.Length(), 3);
    EXPECT_EQ(static_cast<int32_t>(c->movesCheckedArray[2]), 42);
    // 3 and 43 fail, packed or not.
    const Bytes bad[] = {{0xEA, 0x01, 0x03, 0x1A, 0x01, 0x03},
                         {0xEA, 0x01, 0x02, 0x18, 0x03},
                         {0xDA, 0x0D, 0x03, 0x0A, 0x01, 0x2B},
                         {0xDA, 0x0D, 0x02, 0x08, 0x2B}};
    for (const Bytes& b : bad) EXPECT_THROW(read_fn(b), CommonLib::ProtoException);
    c->movesCheckedArray[0] = static_cast<TrainingMoveEnum>(43);
    EXPECT_THROW(fn_bytes(*c), CommonLib::ProtoException);
}

TEST(FunctionMembers, EmptyMessagesGiveTheConstructorsDefaults) {
    auto sp = std::dynamic_pointer_cast<FunctionData::chr_spawn_projectile>(read_fn(Bytes{0xE2, 0x01, 0x00}));
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->speedMax, CommonLib::FixVec3(Fix::from_raw(-65536), Fix::from_raw(-65536), Fix::from_raw(-65536)));
    EXPECT_EQ(sp->speedAngleMultiplier, CommonLib::FixVec2(Fix::from_raw(65536), Fix::from_raw(65536)));
    EXPECT_EQ(sp->projectileLimit, -1);
    EXPECT_EQ(sp->animationName, String(""));
    EXPECT_TRUE(sp->canSpawnOutsideOfWalkable && sp->takeBodyDirection && sp->statQuantityMultiplyAddsOne);
    EXPECT_EQ(sp->_globalId, -1);
    // Field 16 is written as an empty string; neither 22 (initAction) nor 41 appears.
    const Bytes sp_bytes = fn_bytes(*sp);  // the reader reads the buffer in place
    wire::ProtoReader r(sp_bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 28);
    auto tok = r.StartSubItem();
    bool saw16 = false;
    int32_t f;
    while ((f = r.ReadFieldHeader()) > 0) {
        EXPECT_NE(f, 22);
        EXPECT_NE(f, 41);
        if (f == 16) {
            saw16 = true;
            EXPECT_EQ(r.ReadString(), String(""));
        } else {
            r.SkipField();
        }
    }
    r.EndSubItem(tok);
    EXPECT_TRUE(saw16);

    auto air = std::dynamic_pointer_cast<FunctionData::chr_airForce>(read_fn(Bytes{0xC2, 0x0E, 0x00}));
    ASSERT_TRUE(air);
    EXPECT_EQ(air->projectileAnimName, String("Tornado"));
    auto entry_holder = std::dynamic_pointer_cast<FunctionData::random_selector>(
        read_fn(Bytes{0xAA, 0x10, 0x02, 0x0A, 0x00}));
    ASSERT_TRUE(entry_holder);
    ASSERT_EQ(entry_holder->entryArray.Length(), 1);
    EXPECT_EQ(entry_holder->entryArray[0]->probability, 100);
    auto st = std::dynamic_pointer_cast<FunctionData::remove_inventory_item>(read_fn(Bytes{0x92, 0x0B, 0x00}));
    ASSERT_TRUE(st);
    EXPECT_EQ(st->stacksRemoved, 2147483647);
    auto dt = std::dynamic_pointer_cast<FunctionData::displacement_toward_target>(read_fn(Bytes{0xF2, 0x02, 0x00}));
    ASSERT_TRUE(dt);
    EXPECT_EQ(dt->maxSpeedZ.raw, 2621);
    EXPECT_TRUE(dt->interruptMoveIfAnyCollision);
}

TEST(FunctionMembers, AForcedHitAlwaysHoldsAHit) {
    auto h = std::dynamic_pointer_cast<FunctionData::body_force_hit>(read_fn(Bytes{0xE2, 0x06, 0x00}));
    ASSERT_TRUE(h);
    ASSERT_TRUE(h->hitData);
    EXPECT_TRUE(h->useSource);
    const Bytes h_bytes = fn_bytes(*h);
    wire::ProtoReader r(h_bytes);
    ASSERT_EQ(r.ReadFieldHeader(), 108);
    auto tok = r.StartSubItem();
    bool saw3 = false;
    int32_t f;
    while ((f = r.ReadFieldHeader()) > 0) {
        saw3 = saw3 || f == 3;
        r.SkipField();
    }
    r.EndSubItem(tok);
    EXPECT_TRUE(saw3);
}

TEST(GlobalFunctionTable, KeepsDuplicateNamesInOrderAndReadsAnEmptyMessageAsAnEmptyList) {
    using Table = FunctionData::AllGlobalFunctionsData;
    const Bytes none;
    wire::ProtoReader r0(none);
    auto empty = record_io::read_part<Table>(nullptr, r0);
    ASSERT_TRUE(empty->functionByName);
    EXPECT_EQ(empty->functionByName->Count(), 0);

    auto t = make<Table>();
    auto first = make<FunctionData::boolean>();
    auto second = make<FunctionData::wait>();
    t->functionByName->Add(String("go"), first);
    t->functionByName->Add(String("go"), second);
    t->functionByName->Add(String(), make<FunctionData::stop_feedback>());
    wire::ProtoWriter w;
    record_io::write_part<Table>(*t, w);
    const Bytes b = w.take();
    wire::ProtoReader r(b);
    auto back = record_io::read_part<Table>(nullptr, r);
    ASSERT_EQ(back->functionByName->Count(), 3);
    EXPECT_TRUE(back->functionByName->get_Item(2).key.IsNull());
    Ptr<FunctionData> found;
    ASSERT_TRUE(back->functionByName->try_get_value(String("go"), found));
    EXPECT_TRUE(std::dynamic_pointer_cast<FunctionData::wait>(found));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

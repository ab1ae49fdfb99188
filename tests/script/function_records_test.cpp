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
#include "support/generated_code.h"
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

// Every default of the flow, effect and character-action functions that is not zero, false, null or empty,
// as the bytes that a function read from an empty message writes for that field.
struct DefaultCase {
    int32_t tag;
    int32_t field;
    const char* member;
    Bytes bytes;
};

const DefaultCase kDefaults[] = {
    {120, 5, "body_add_buff.applyBuffToCreator", {0x28, 0x01}},
    {281, 1, "save_confirmed_state_to_savegame.respawnAtHubCenter", {0x08, 0x01}},
    {297, 1, "show_fidelity_card.level", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {402, 2, "playfab_event.playFabEvent", {0x10, 0x01}},
    {402, 3, "playfab_event.forBothPlayer", {0x18, 0x01}},
    {28, 11, "chr_spawn_projectile.canSpawnOutsideOfWalkable", {0x58, 0x01}},
    {28, 14, "chr_spawn_projectile.takeBodyDirection", {0x70, 0x01}},
    {28, 16, "chr_spawn_projectile.animationName", {0x82, 0x01, 0x00}},
    {28, 23, "chr_spawn_projectile.projectileLimit", {0xB8, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {28, 45, "chr_spawn_projectile.statQuantityMultiplyAddsOne", {0xE8, 0x02, 0x01}},
    {145, 1, "chr_move_to_destination.time", {0x08, 0x3C}},
    {145, 5, "chr_move_to_destination.destinationCantBeBehind", {0x28, 0x01}},
    {213, 2, "chr_move_homing.angleHoming", {0x12, 0x04, 0x08, 0x80, 0x80, 0x28}},
    {5, 5, "chr_throw_grabbed_character.throwHitUngrab", {0x28, 0x01}},
    {24, 2, "chr_throw_weapon.gravityMultiplier", {0x12, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {24, 8, "chr_throw_weapon.minimumSpeedZWhenTrack", {0x42, 0x0B, 0x08, 0x80, 0x80, 0xE4, 0xE0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {27, 1, "chr_freeze_everything_else.freeze", {0x08, 0x01}},
    {27, 2, "chr_freeze_everything_else.zoomCoef", {0x12, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {27, 4, "chr_freeze_everything_else.cameraSpeed", {0x22, 0x05, 0x08, 0x80, 0x80, 0x8C, 0x03}},
    {403, 1, "chr_dash_iframe.dashIFrame", {0x08, 0x18}},
    {403, 2, "chr_dash_iframe.reduceWindowOnSpam", {0x10, 0x08}},
    {403, 3, "chr_dash_iframe.spamWindow", {0x18, 0x1E}},
    {46, 1, "displacement_toward_target.maxSpeedZ", {0x0A, 0x03, 0x08, 0xBD, 0x14}},
    {46, 2, "displacement_toward_target.interruptMoveIfAnyCollision", {0x10, 0x01}},
    {143, 1, "chr_no_stagger.time", {0x08, 0x3C}},
    {52, 1, "chr_force_gravity_coef.coef", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {61, 2, "chr_spawn_weapon.weaponUses", {0x10, 0x01}},
    {65, 1, "chr_set_parry.value", {0x08, 0x01}},
    {67, 7, "chr_spawn_npc.startState", {0x38, 0x08}},
    {67, 12, "chr_spawn_npc.registerNpcAsPlayerCompanion", {0x60, 0x01}},
    {67, 18, "chr_spawn_npc.disableElite", {0x90, 0x01, 0x01}},
    {68, 4, "chr_spawn_damage_area.immuneToOwnDamageArea", {0x20, 0x01}},
    {68, 7, "chr_spawn_damage_area.transferStat", {0x38, 0x01}},
    {69, 1, "chr_control_weapons.speed", {0x0A, 0x03, 0x08, 0xB3, 0x66}},
    {69, 2, "chr_control_weapons.acceleration", {0x12, 0x03, 0x08, 0x83, 0x01}},
    {70, 1, "chr_jump_to_target.speedY", {0x0A, 0x03, 0x08, 0xB3, 0x66}},
    {70, 2, "chr_jump_to_target.maxHorizontalSpeed", {0x12, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {76, 2, "chr_check_phase.comparison", {0x10, 0x03}},
    {78, 1, "chr_set_friction_coef.frictionCoef", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {79, 1, "chr_set_stamina_regen.regenSpeedMultiplier", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {85, 1, "chr_jump_to_safe_place.speedY", {0x0A, 0x03, 0x08, 0xB3, 0x66}},
    {85, 2, "chr_jump_to_safe_place.maxHorizontalSpeed", {0x12, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {90, 1, "chr_set_character_on_ground.duration", {0x08, 0x3C}},
    {93, 1, "chr_enable_air_grab.value", {0x08, 0x01}},
    {101, 1, "chr_heal.healingAmount", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {108, 1, "body_force_hit.useSource", {0x08, 0x01}},
    {115, 3, "chr_set_auto_destruct_timer.value", {0x18, 0x01}},
    {179, 1, "check_has_rider_mount.checkHasRider", {0x08, 0x01}},
    {179, 2, "check_has_rider_mount.checkHasMount", {0x10, 0x01}},
    {180, 1, "force_dismount.jumpOff", {0x08, 0x01}},
    {187, 1, "mount_inactive.unmountable", {0x08, 0x01}},
    {142, 2, "check_inventory_item.minimumQuantity", {0x10, 0x01}},
    {181, 1, "register_companion.forcedPlayerId", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {182, 1, "remove_companion.returnToTeamId", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {184, 3, "check_companion_count.positiveOnCount", {0x18, 0x01}},
    {178, 2, "remove_inventory_item.stacksRemoved", {0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
    {151, 1, "chr_can_control_direction.time", {0x08, 0x1E}},
    {152, 1, "chr_set_dodge_hurtbox.timer", {0x08, 0x14}},
    {153, 6, "chr_set_stat_value.applyStatToRiderIfThereIsOne", {0x30, 0x01}},
    {156, 3, "chr_stat_condition.value", {0x1A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {156, 7, "chr_stat_condition.lowerStatCooldown", {0x38, 0x08}},
    {158, 3, "chr_move_auto_track.timeTrack", {0x1A, 0x04, 0x08, 0x80, 0x80, 0x50}},
    {159, 1, "chr_collect_pickup.pickupRadius", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {164, 1, "chr_set_punish.timer", {0x08, 0x8F, 0x4E}},
    {183, 1, "chr_set_ai_active.active", {0x08, 0x01}},
    {253, 1, "chr_check_ai_active.isActive", {0x08, 0x01}},
    {176, 10, "chr_drop_stat_to_pickup.notcollectableTimer", {0x50, 0x14}},
    {163, 2, "chr_hit_break.checkAlive", {0x10, 0x01}},
    {299, 1, "chr_check_body_can_drop_loot.alwaysPositiveInGym", {0x08, 0x01}},
    {216, 3, "chr_check_streak.trueOnMultiple", {0x18, 0x01}},
    {249, 4, "chr_spawn_remnant.freezeDelay", {0x20, 0x0A}},
    {249, 7, "chr_spawn_remnant.freezeUntilDetector", {0x38, 0x01}},
    {285, 4, "chr_select_follower.specificFollower", {0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {294, 3, "chr_mimic_creator.duration", {0x18, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {399, 1, "chr_check_is_back_to_wall.offsetFromTheWall", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {196, 4, "chr_delay_spawn.delaySpawnOnTarget", {0x20, 0x01}},
    {197, 1, "chr_lightning.range", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x10}},
    {197, 5, "chr_lightning.lightningTargetAlly", {0x28, 0x01}},
    {197, 7, "chr_lightning.lightningIntervalMax", {0x38, 0x0A}},
    {251, 3, "chr_projectile_anchor.removeOnControlLost", {0x18, 0x01}},
    {393, 5, "chr_stat_distance_function.activateImmediatly", {0x28, 0x01}},
    {393, 7, "chr_stat_distance_function.additionalDistanceMultiplier", {0x3A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {232, 3, "chr_airForce.projectileAnimName", {0x1A, 0x07, 0x54, 0x6F, 0x72, 0x6E, 0x61, 0x64, 0x6F}},
    {235, 4, "chr_sonic_boom.sonicBoomSpeed", {0x22, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {252, 2, "chr_tether.loop", {0x10, 0x01}},
    {252, 5, "chr_tether.targetMustBeInControl", {0x28, 0x01}},
    {271, 1, "chr_disable_rituals.disableTime", {0x08, 0x3C}},
};

TEST(FunctionMembers, EveryNonZeroDefaultIsWritten) {
    for (const auto& c : kDefaults) {
        SCOPED_TRACE(c.member);
        Ptr<FunctionData> f = read_empty(c.tag);
        EXPECT_EQ(field_bytes(*f, c.field), c.bytes);
    }
    // By value: stat-or-number and vector defaults.
    auto r = std::dynamic_pointer_cast<FunctionData::random>(read_empty(154));
    ASSERT_TRUE(r);
    EXPECT_FALSE(r->statPercent.isStat);
    EXPECT_EQ(r->statPercent.value.raw, 50 * 65536);
    EXPECT_TRUE(r->statPercent.statValue.value.IsNull());
    auto a = std::dynamic_pointer_cast<FunctionData::chr_set_auto_destruct_timer>(read_empty(115));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->butNeverAbove.value.raw, -65536);
    EXPECT_EQ(a->additionalTimerValue.value.raw, 0);
    EXPECT_EQ(a->combination, CommonLib::CombinationEnum::replace);
    auto m = std::dynamic_pointer_cast<FunctionData::chr_move_to_destination>(read_empty(145));
    ASSERT_TRUE(m);
    const CommonLib::FixVec3 minus_one(Fix::from_raw(-65536), Fix::from_raw(-65536), Fix::from_raw(-65536));
    EXPECT_EQ(m->minSpeed, minus_one);
    EXPECT_EQ(m->maxSpeed, minus_one);
    auto fr = std::dynamic_pointer_cast<FunctionData::chr_freeze_everything_else>(read_empty(27));
    ASSERT_TRUE(fr);
    EXPECT_EQ(fr->cameraOffset, CommonLib::FixVec2(Fix::from_raw(0), Fix::from_raw(3 * 65536)));
    auto sp = std::dynamic_pointer_cast<FunctionData::chr_jump_to_safe_place>(read_empty(85));
    ASSERT_TRUE(sp);
    EXPECT_EQ(sp->distance, CommonLib::FixVec2(Fix::from_raw(-3 * 65536), Fix::from_raw(2 * 65536)));
    auto drop = std::dynamic_pointer_cast<FunctionData::chr_drop_stat_to_pickup>(read_empty(176));
    ASSERT_TRUE(drop);
    EXPECT_EQ(drop->randomSpawnOffset, CommonLib::FixVec3(Fix::from_raw(65536), Fix::from_raw(0), Fix::from_raw(0)));
    auto heal = std::dynamic_pointer_cast<FunctionData::chr_heal>(read_empty(101));
    ASSERT_TRUE(heal);
    EXPECT_EQ(heal->overrideUiEventType, UiEventTypeEnum::scripting);
    EXPECT_EQ(heal->flatHealingAmount.value.raw, 0);
}

TEST(FunctionMembers, StatOrNumberAndHijackMembersRoundTrip) {
    testing::ensure_generated_code_loaded();  // the copies below go through the copy registry
    // for_function {1: loopTime {1: isStat true, 3: {1: "Combo"}}, 2: intervalTime {2: {1: 3}}}
    auto f = make<FunctionData::for_function>();
    f->loopTime.isStat = true;
    f->loopTime.statValue = CommonLib::DataEnum_s(String("Combo"));
    f->intervalTime.value = Fix::from_raw(3);
    auto back = std::dynamic_pointer_cast<FunctionData::for_function>(read_fn(fn_bytes(*f)));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->loopTime.isStat);
    EXPECT_EQ(back->loopTime.statValue.value, String("Combo"));
    EXPECT_EQ(back->intervalTime.value.raw, 3);
    EXPECT_EQ(Bytes(field_bytes(*f, 2)), nested(2, cat({varint_field(1, 0), nested(2, varint_field(1, 3)), nested(3, {})})));

    // The projectile hijack is written only when set; a message without its field 3 gives (1, 1, 1).
    auto p = make<FunctionData::chr_spawn_projectile>();
    EXPECT_TRUE(field_bytes(*p, 41).empty());
    auto hijacked = std::dynamic_pointer_cast<FunctionData::chr_spawn_projectile>(
        read_fn(nested(28, nested(41, varint_field(1, 12)))));
    ASSERT_TRUE(hijacked && hijacked->projectileBehaviorHighjack);
    EXPECT_EQ(hijacked->projectileBehaviorHighjack->timerToActivation, 12);
    EXPECT_EQ(hijacked->projectileBehaviorHighjack->acceleration,
              CommonLib::FixVec3(Fix::from_raw(65536), Fix::from_raw(65536), Fix::from_raw(65536)));
    EXPECT_FALSE(field_bytes(*hijacked, 41).empty());
    auto t = std::dynamic_pointer_cast<FunctionData::chr_telekinesis>(read_fn(nested(254, nested(6, {}))));
    ASSERT_TRUE(t && t->projectileBehaviorHighjack);
    EXPECT_EQ(t->projectileBehaviorHighjack->acceleration.x.raw, 65536);
    EXPECT_TRUE(generated::deep_equals<FunctionData>(t, read_fn(fn_bytes(*t))));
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

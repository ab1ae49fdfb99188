// The records of the script functions of selection, spawning, level flow, progression, menus and flags:
// constructed defaults, the packed and plain array forms, the members outside the record, and the
// shop items read through the shop-item family.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>

#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "function_test_util.h"
#include "sim/shop_item_data.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace function_tests;

template <class T>
int32_t tag_of() {
    int32_t tag = 0;
    inner_message(fn_bytes(T()), &tag);
    return tag;
}

template <class T>
void check_empty_message(std::set<int32_t>& tags) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    const int32_t tag = tag_of<T>();
    EXPECT_TRUE(tags.insert(tag).second) << tag;
    Ptr<FunctionData> read = read_empty(tag);
    ASSERT_EQ(typeid(*read), typeid(T));
    EXPECT_EQ(read->_globalId, -1);
    auto made = make<T>();
    EXPECT_TRUE(generated::deep_equals<FunctionData>(read, made));
    EXPECT_EQ(fn_bytes(*read), fn_bytes(*made));
}

TEST(LevelFunctionRecords, AnEmptyMessageGivesTheConstructedRecord) {
    load_registries();
    std::set<int32_t> tags;
    [&]<class... T>(std::tuple<T...>*) { (check_empty_message<T>(tags), ...); }(static_cast<LevelFunctions*>(nullptr));
    EXPECT_EQ(tags.size(), 171u);
}

template <class T>
void check_empty_entry() {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    const Bytes none;
    wire::ProtoReader r(none);
    Ptr<T> read = record_io::read_part<T>(nullptr, r);
    ASSERT_TRUE(read);
    EXPECT_TRUE(generated::deep_equals<T>(read, make<T>()));
}

TEST(LevelFunctionRecords, EntryRecordsReadAnEmptyMessageAsTheirDefaults) {
    load_registries();
    check_empty_entry<FunctionData::wait_objective::Objective>();
    check_empty_entry<FunctionData::spawn_cosmic_accident::CosmicAccidentData>();
    check_empty_entry<FunctionData::random_doors::RandomLevel>();
    const Bytes none;
    wire::ProtoReader r(none);
    auto o = record_io::read_part<FunctionData::wait_objective::Objective>(nullptr, r);
    EXPECT_EQ(o->buttons, String("X"));
    EXPECT_EQ(o->move, TrainingMoveEnum{});
}

// Every default that is not zero, false, null or empty, as the bytes a record read from an empty message
// writes for that field.
struct DefaultCase {
    int32_t tag;
    int32_t field;
    const char* member;
    Bytes bytes;
};

const DefaultCase kDefaults[] = {
    {2, 11, "select_character.positiveOnAny", {0x58, 0x01}},
    {2, 15, "select_character.index", {0x78, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {259, 2, "select_destroyable.useSpawners", {0x10, 0x01}},
    {188, 1, "select_companion.playerIdList", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {188, 5, "select_companion.positiveOnAny", {0x28, 0x01}},
    {303, 3, "select_bodies_in_radius.selectOnlyCharacters", {0x18, 0x01}},
    {303, 4, "select_bodies_in_radius.ignoreUntargettable", {0x20, 0x01}},
    {303, 7, "select_bodies_in_radius.positiveOnAny", {0x38, 0x01}},
    {44, 8, "spawn_reinforcements.spawners", {0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00, 0x40, 0x00}},
    {44, 10, "spawn_reinforcements.overrideMaxLife", {0x50, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {44, 11, "spawn_reinforcements.canBeMultiplied", {0x58, 0x01}},
    {44, 12, "spawn_reinforcements.checkMaxEnemiesForReinforcements", {0x60, 0x01}},
    {74, 2, "spawn_destroyable.height", {0x12, 0x04, 0x08, 0x80, 0x80, 0x14}},
    {32, 3, "play_anim_on_decor_object.reset", {0x18, 0x01}},
    {155, 4, "next_node_level.biomeChangeTo", {0x22, 0x0B, 0x0A, 0x09, 0x53, 0x61, 0x6D, 0x65, 0x42, 0x69, 0x6F, 0x6D, 0x65}},
    {19, 5, "timeline_set_active.transferContextBodyToTimeline", {0x28, 0x01}},
    {87, 2, "wait_for_timeline_time.timeMin", {0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {87, 3, "wait_for_timeline_time.timeMax", {0x18, 0xC0, 0x84, 0x3D}},
    {21, 3, "set_camera.gotoNoneSmoothingFactor", {0x1A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {22, 3, "set_cinematic_mode.stopAllOngoingStory", {0x18, 0x01}},
    {22, 4, "set_cinematic_mode.removePlayerCreations", {0x20, 0x01}},
    {22, 5, "set_cinematic_mode.removeEnemyBuff", {0x28, 0x01}},
    {22, 8, "set_cinematic_mode.stopPlayerMove", {0x40, 0x01}},
    {38, 2, "launch_cutscene.interruptGame", {0x10, 0x01}},
    {221, 2, "launch_video.interruptGame", {0x10, 0x01}},
    {23, 9, "count_ennemies.onlyEnemies", {0x48, 0x01}},
    {23, 10, "count_ennemies.applyEnemyMultiplier", {0x50, 0x01}},
    {30, 3, "chr_players_auto_goto.players", {0x18, 0x01}},
    {30, 4, "chr_players_auto_goto.jumpMinDistance", {0x22, 0x06, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
    {30, 5, "chr_players_auto_goto.speedMultiplier", {0x2A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {30, 7, "chr_players_auto_goto.checkUntilSuccess", {0x38, 0x01}},
    {30, 9, "chr_players_auto_goto.moveCompanions", {0x48, 0x01}},
    {287, 4, "chr_ai_auto_goto.jumpMinDistance", {0x22, 0x06, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
    {287, 5, "chr_ai_auto_goto.speedMultiplier", {0x2A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {287, 7, "chr_ai_auto_goto.checkUntilSuccess", {0x38, 0x01}},
    {50, 1, "set_simulation_speed_factor.factor", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {72, 1, "set_gravity.multiplier", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {72, 2, "set_gravity.multiplierSpeed", {0x12, 0x03, 0x08, 0x9A, 0x33}},
    {54, 2, "set_boss_mode.playBossMusic", {0x10, 0x01}},
    {9, 1, "wait_boss_end.finalHitSound", {0x0A, 0x38, 0x0A, 0x36, 0x30, 0x37, 0x5F, 0x46, 0x65, 0x65, 0x64, 0x62, 0x61, 0x63, 0x6B, 0x73, 0x2F, 0x53, 0x6F, 0x75, 0x6E, 0x64, 0x5F, 0x4F, 0x6E, 0x6C, 0x79, 0x46, 0x65, 0x65, 0x64, 0x62, 0x61, 0x63, 0x6B, 0x73, 0x2F, 0x53, 0x4E, 0x44, 0x5F, 0x42, 0x6F, 0x73, 0x73, 0x5F, 0x46, 0x69, 0x6E, 0x61, 0x6C, 0x5F, 0x48, 0x69, 0x74, 0x2E, 0x66, 0x78}},
    {9, 3, "wait_boss_end.audioState", {0x1A, 0x21, 0x6D, 0x75, 0x73, 0x69, 0x63, 0x5F, 0x6D, 0x61, 0x6E, 0x61, 0x67, 0x65, 0x72, 0x21, 0x4C, 0x65, 0x76, 0x65, 0x6C, 0x5F, 0x73, 0x74, 0x61, 0x67, 0x65, 0x5F, 0x63, 0x6C, 0x65, 0x61, 0x72, 0x65, 0x64}},
    {9, 4, "wait_boss_end.resetCameraAtEnd", {0x20, 0x01}},
    {82, 1, "set_boss_end_1.finalHitSound", {0x0A, 0x1B, 0x0A, 0x19, 0x46, 0x65, 0x65, 0x64, 0x62, 0x61, 0x63, 0x6B, 0x73, 0x2F, 0x46, 0x78, 0x46, 0x69, 0x6E, 0x61, 0x6C, 0x48, 0x69, 0x74, 0x53, 0x6F, 0x75, 0x6E, 0x64}},
    {83, 2, "set_boss_end_2.clearGuiRef", {0x12, 0x15, 0x0A, 0x13, 0x47, 0x55, 0x49, 0x2F, 0x67, 0x75, 0x69, 0x5F, 0x73, 0x74, 0x61, 0x67, 0x65, 0x5F, 0x63, 0x6C, 0x65, 0x61, 0x72}},
    {83, 3, "set_boss_end_2.playStageClearedMusic", {0x18, 0x01}},
    {71, 2, "set_display_train_warning.active", {0x10, 0x01}},
    {59, 1, "set_camera_scrolling_direction.cameraHeightStop", {0x0A, 0x06, 0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
    {59, 3, "set_camera_scrolling_direction.minHeight", {0x1A, 0x0B, 0x08, 0x80, 0x80, 0x80, 0x80, 0xF8, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {75, 5, "count_pickups.checkPickupsInCharactersHands", {0x28, 0x01}},
    {75, 6, "count_pickups.checkThrownWeapons", {0x30, 0x01}},
    {92, 2, "set_character_trigger_active.value", {0x10, 0x01}},
    {95, 1, "display_go.sprite", {0x0A, 0x08, 0x0A, 0x06, 0x47, 0x55, 0x49, 0x2F, 0x47, 0x6F}},
    {98, 1, "set_robot_active.value", {0x08, 0x01}},
    {123, 2, "check_key.checkedValue", {0x12, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {223, 2, "robotPart_tracking.trackingSpeed", {0x12, 0x03, 0x08, 0x9A, 0x33}},
    {102, 1, "wait_objective.objectiveArray", {}},
    {102, 5, "wait_objective.framesToWaitOnceDone", {0x28, 0x3C}},
    {102, 11, "wait_objective.maxIdleTime", {0x58, 0x78}},
    {37, 3, "advance_quest.showQuestUpdate", {0x18, 0x01}},
    {146, 1, "unlock_missions.popupInterval", {0x08, 0x1E}},
    {237, 1, "set_goldrush.goldRushMaxReward", {0x08, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {124, 2, "spawn_activable.playSpawningAnim", {0x10, 0x01}},
    {289, 1, "clear_all_run_keys.placedAtRunStart", {0x08, 0x01}},
    {135, 2, "convert_to_hubGold.dropInterval", {0x10, 0x0A}},
    {135, 3, "convert_to_hubGold.instant", {0x18, 0x01}},
    {147, 2, "open_merchant_screen.allowShopping", {0x10, 0x01}},
    {147, 7, "open_merchant_screen.inGameMenuTitle", {0x3A, 0x08, 0x4D, 0x65, 0x72, 0x63, 0x68, 0x61, 0x6E, 0x74}},
    {238, 4, "initialize_shop.spawnTime", {0x20, 0x3C}},
    {238, 5, "initialize_shop.canHaveSale", {0x28, 0x01}},
    {238, 6, "initialize_shop.canHaveRefill", {0x30, 0x01}},
    {215, 5, "open_igm_choice.flipContext", {0x28, 0x01}},
    {167, 2, "inventory_open_shop_screen.sharedMenu", {0x10, 0x01}},
    {148, 4, "open_internal_shop_menu_screen._sharedMenu", {0x20, 0x01}},
    {161, 2, "set_ai_active.active", {0x10, 0x01}},
    {316, 3, "spawn_legacy_upgrade.spawnNewLegacyIfNoUpgradeAvailable", {0x18, 0x01}},
    {192, 4, "spawn_and_wait_reward.overrideRewardCount", {0x20, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {192, 9, "spawn_and_wait_reward.setAutoAudioState", {0x48, 0x01}},
    {192, 10, "spawn_and_wait_reward.postRewardAudioEvent", {0x50, 0x01}},
    {195, 2, "sylvara_beast_pawn_swap.swapOut", {0x10, 0x01}},
    {193, 3, "spawn_current_reward_category.nextMajorRewardSingle", {0x18, 0x01}},
    {240, 3, "spawn_cosmic_accident.delayTimer", {0x18, 0x2D}},
    {53, 7, "spawn_wave.slowMo", {0x38, 0x01}},
    {207, 1, "spawn_function.autoDestroy", {0x08, 0x01}},
    {220, 3, "random_doors.amountByDifficulty", {0x18, 0x02, 0x18, 0x02, 0x18, 0x01}},
    {210, 5, "hit_inside_zone.ignoreTeamId", {0x28, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
    {263, 2, "perma_flag_check.minCount", {0x10, 0x01}},
    {265, 2, "run_flag_check.runFlagCheckedValue", {0x10, 0x01}},
    {267, 2, "aging_flag_check.runsAgo", {0x10, 0x01}},
    {279, 1, "act_reroll_pickup.rerollAllActivables", {0x08, 0x01}},
    {391, 1, "full_screen_fade.target", {0x0A, 0x04, 0x08, 0x80, 0x80, 0x04}},
    {391, 2, "full_screen_fade.duration", {0x10, 0x3C}},
};

TEST(LevelFunctionRecords, DefaultsOfTheConstructors) {
    for (const auto& c : kDefaults) {
        SCOPED_TRACE(c.member);
        Ptr<FunctionData> f = read_empty(c.tag);
        EXPECT_EQ(field_bytes(*f, c.field), c.bytes);
    }
    // Enumeration and vector defaults, by value.
    auto sel = std::dynamic_pointer_cast<FunctionData::select_character>(read_empty(2));
    ASSERT_TRUE(sel);
    EXPECT_EQ(sel->index, -1);
    auto goto_ = std::dynamic_pointer_cast<FunctionData::chr_players_auto_goto>(read_empty(30));
    ASSERT_TRUE(goto_);
    EXPECT_EQ(goto_->movementMethod, enums::Character::SpawnAutoGotoEnum::Walk);
    EXPECT_EQ(goto_->jumpMinDistance.raw, 0x7FFFFFFF);
    auto ai_goto = std::dynamic_pointer_cast<FunctionData::chr_ai_auto_goto>(read_empty(287));
    ASSERT_TRUE(ai_goto);
    EXPECT_EQ(ai_goto->movementMethod, enums::Character::SpawnAutoGotoEnum::Walk);
    auto force = std::dynamic_pointer_cast<FunctionData::chr_force_move>(read_empty(31));
    ASSERT_TRUE(force);
    EXPECT_EQ(force->targetType, FunctionData::chr_force_move::TargetTypeEnum::spawner);
    auto pickups = std::dynamic_pointer_cast<FunctionData::count_pickups>(read_empty(75));
    ASSERT_TRUE(pickups);
    EXPECT_EQ(pickups->comparison, ComparisonEnum::lesserOrEqual);
    auto key = std::dynamic_pointer_cast<FunctionData::check_key>(read_empty(123));
    ASSERT_TRUE(key);
    EXPECT_EQ(key->comparison, ComparisonEnum::greaterOrEqual);
    auto quest = std::dynamic_pointer_cast<FunctionData::check_quest>(read_empty(39));
    ASSERT_TRUE(quest);
    EXPECT_EQ(quest->comparison, ComparisonEnum::equal);
    auto tracking = std::dynamic_pointer_cast<FunctionData::robotPart_tracking>(read_empty(223));
    ASSERT_TRUE(tracking);
    EXPECT_EQ(tracking->turnOn, RobotTrackingEnum::on);
    auto shop = std::dynamic_pointer_cast<FunctionData::initialize_shop>(read_empty(238));
    ASSERT_TRUE(shop);
    EXPECT_EQ(shop->shopOffset, CommonLib::FixVec3(Fix::from_raw(0), Fix::from_raw(0), Fix::from_raw(65536)));
    auto emote = std::dynamic_pointer_cast<FunctionData::chr_check_emote>(read_empty(203));
    ASSERT_TRUE(emote);
    EXPECT_EQ(emote->distance, CommonLib::FixVec2(Fix::from_raw(0x7FFFFFFF), Fix::from_raw(0x7FFFFFFF)));
    auto fade = std::dynamic_pointer_cast<FunctionData::full_screen_fade>(read_empty(tag_of<FunctionData::full_screen_fade>()));
    ASSERT_TRUE(fade);
    EXPECT_EQ(fade->duration, 60);
    auto legacy = std::dynamic_pointer_cast<FunctionData::spawn_legacy_upgrade>(
        read_empty(tag_of<FunctionData::spawn_legacy_upgrade>()));
    ASSERT_TRUE(legacy);
    ASSERT_EQ(legacy->spawnPositions.Length(), 2);
    EXPECT_EQ(legacy->spawnPositions[1], CommonLib::FixVec3());
    auto flag = std::dynamic_pointer_cast<FunctionData::run_flag_trigger>(read_empty(264));
    ASSERT_TRUE(flag);
    EXPECT_EQ(flag->runFlagModifier.modification, CommonLib::CombinationEnum::add);
    EXPECT_EQ(flag->runFlagModifier.value.raw, 65536);
}

TEST(LevelFunctionRecords, ReinforcementLocationsAreNineteenAndReadPlainOrPacked) {
    FunctionData::spawn_reinforcements r;
    ASSERT_EQ(r.spawners.Length(), 19);
    // Nineteen field-8 zeros (in the defaults above); 1, 0, 1 plain or packed reads as three.
    const Bytes plain = nested(44, cat({varint_field(8, 1), varint_field(8, 0), varint_field(8, 1)}));
    const Bytes packed = nested(44, nested(8, {0x01, 0x00, 0x01}));
    for (const Bytes& b : {plain, packed}) {
        auto f = std::dynamic_pointer_cast<FunctionData::spawn_reinforcements>(read_fn(b));
        ASSERT_TRUE(f);
        ASSERT_EQ(f->spawners.Length(), 3);
        EXPECT_TRUE(f->spawners[0]);
        EXPECT_FALSE(f->spawners[1]);
        EXPECT_TRUE(f->spawners[2]);
        EXPECT_EQ(field_bytes(*f, 8), cat({varint_field(8, 1), varint_field(8, 0), varint_field(8, 1)}));
    }
}

TEST(LevelFunctionRecords, ADefaultObjectiveWaitWritesFiveFields) {
    FunctionData::wait_objective w;
    EXPECT_EQ(written_fields(w), (std::vector<int32_t>{3, 5, 6, 10, 11}));
    ASSERT_EQ(w.objectiveArray.Length(), 1);
    EXPECT_FALSE(w.objectiveArray[0]);
    // Its one null objective is not written: read back, the constructed array stays.
    auto back = std::dynamic_pointer_cast<FunctionData::wait_objective>(read_fn(fn_bytes(w)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->objectiveArray.Length(), 1);
    EXPECT_EQ(back->maxIdleTime, 120);
    EXPECT_EQ(back->framesToWaitOnceDone, 60);
}

TEST(LevelFunctionRecords, DoorAmountsReadPackedAndAnEmptyArrayKeepsTheDefault) {
    auto d = std::dynamic_pointer_cast<FunctionData::random_doors>(read_fn(nested(220, nested(3, {0x05, 0x04}))));
    ASSERT_TRUE(d);
    ASSERT_EQ(d->amountByDifficulty.Length(), 2);
    EXPECT_EQ(d->amountByDifficulty[0], 5);
    EXPECT_EQ(d->amountByDifficulty[1], 4);
    const Bytes written = fn_bytes(*d);
    EXPECT_EQ(field_bytes(*d, 3), cat({varint_field(3, 5), varint_field(3, 4)}));
    auto again = std::dynamic_pointer_cast<FunctionData::random_doors>(read_fn(written));
    ASSERT_EQ(again->amountByDifficulty.Length(), 2);
    EXPECT_EQ(again->amountByDifficulty[1], 4);

    d->amountByDifficulty = CommonLib::Array<int32_t>::New(0);
    EXPECT_TRUE(field_bytes(*d, 3).empty());
    auto defaulted = std::dynamic_pointer_cast<FunctionData::random_doors>(read_fn(fn_bytes(*d)));
    ASSERT_EQ(defaulted->amountByDifficulty.Length(), 3);
    EXPECT_EQ(defaulted->amountByDifficulty[0], 2);
    EXPECT_EQ(defaulted->amountByDifficulty[1], 2);
    EXPECT_EQ(defaulted->amountByDifficulty[2], 1);
}

TEST(LevelFunctionRecords, MembersOutsideTheRecordAndUncheckedFlags) {
    // refuseTeamId is never written and a read keeps the constructor's -1.
    FunctionData::check_Character_in_trigger t;
    t.refuseTeamId = 5;
    EXPECT_EQ(written_fields(t), (std::vector<int32_t>{1}));
    auto back = std::dynamic_pointer_cast<FunctionData::check_Character_in_trigger>(read_fn(fn_bytes(t)));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->refuseTeamId, -1);

    // The spawn-location flags travel as their raw value, declared or not.
    FunctionData::spawn_wave w;
    w.spawnOverride = static_cast<decltype(w.spawnOverride)>(524288);
    EXPECT_EQ(field_bytes(w, 4), varint_field(4, 524288));
    auto wave = std::dynamic_pointer_cast<FunctionData::spawn_wave>(read_fn(fn_bytes(w)));
    ASSERT_TRUE(wave);
    EXPECT_EQ(static_cast<int32_t>(wave->spawnOverride), 524288);

    // A function under field 1 of swap_body_and_source (its function is field 2) is skipped.
    const Bytes wait_fn = fn_bytes(FunctionData::wait());
    auto swap = std::dynamic_pointer_cast<FunctionData::swap_body_and_source>(read_fn(nested(133, nested(1, wait_fn))));
    ASSERT_TRUE(swap);
    EXPECT_FALSE(swap->function);
    swap = std::dynamic_pointer_cast<FunctionData::swap_body_and_source>(read_fn(nested(133, nested(2, wait_fn))));
    ASSERT_TRUE(swap);
    EXPECT_TRUE(std::dynamic_pointer_cast<FunctionData::wait>(swap->function));
}

TEST(LevelFunctionRecords, NullReferencesAndNullArrayElements) {
    // An asset reference with no path is written as "" and reads back as ""; a level-object reference
    // with no path is an empty message and reads back null.
    FunctionData::select_character s;
    EXPECT_EQ(field_bytes(s, 1), nested(1, nested(1, {})));
    EXPECT_EQ(field_bytes(s, 6), nested(6, {}));
    auto sel = std::dynamic_pointer_cast<FunctionData::select_character>(read_fn(fn_bytes(s)));
    ASSERT_TRUE(sel);
    EXPECT_FALSE(sel->characterDataRef.path.IsNull());
    EXPECT_EQ(sel->characterDataRef.path, String(""));
    EXPECT_TRUE(sel->spawnerRef.path.IsNull());

    // A null data-enumeration value keeps its place; a null string is dropped.
    FunctionData::next_scene n;
    n.randomSceneNameArray = CommonLib::Array<CommonLib::DataEnum_s>{CommonLib::DataEnum_s(String("a")),
                                                                     CommonLib::DataEnum_s(),
                                                                     CommonLib::DataEnum_s(String("b"))};
    auto scene = std::dynamic_pointer_cast<FunctionData::next_scene>(read_fn(fn_bytes(n)));
    ASSERT_TRUE(scene);
    ASSERT_EQ(scene->randomSceneNameArray.Length(), 3);
    EXPECT_TRUE(scene->randomSceneNameArray[1].value.IsNull());
    EXPECT_EQ(scene->randomSceneNameArray[2].value, String("b"));
    FunctionData::hazard_play_hit h;
    h.animationCycleArray = CommonLib::Array<String>{String("a"), String(), String("b")};
    auto hit = std::dynamic_pointer_cast<FunctionData::hazard_play_hit>(read_fn(fn_bytes(h)));
    ASSERT_TRUE(hit);
    ASSERT_EQ(hit->animationCycleArray.Length(), 2);
    EXPECT_EQ(hit->animationCycleArray[1], String("b"));
}

TEST(LevelFunctionRecords, UndeclaredEnumerationValuesFailBothWays) {
    FunctionData::chr_force_move m;
    m.moveCondition = static_cast<MoveConditionEnum>(57);
    EXPECT_THROW(fn_bytes(m), CommonLib::ProtoException);
    EXPECT_THROW(read_fn(nested(31, varint_field(5, 57))), CommonLib::ProtoException);
    m.moveCondition = static_cast<MoveConditionEnum>(56);
    EXPECT_NO_THROW(read_fn(fn_bytes(m)));

    FunctionData::wait_objective w;
    w.actionArray = CommonLib::Array<FunctionData::wait_objective::CommandEnum>{
        static_cast<FunctionData::wait_objective::CommandEnum>(5)};
    EXPECT_THROW(fn_bytes(w), CommonLib::ProtoException);
    EXPECT_THROW(read_fn(nested(102, varint_field(4, 5))), CommonLib::ProtoException);
    EXPECT_THROW(read_fn(nested(102, nested(4, {0x00, 0x05}))), CommonLib::ProtoException);
    EXPECT_THROW(read_fn(nested(102, varint_field(4, 25))), CommonLib::ProtoException);
    // The sparse values 0 and 13 to 24 read, plain or packed.
    auto ok = std::dynamic_pointer_cast<FunctionData::wait_objective>(read_fn(nested(102, nested(4, {0x00, 0x0D, 0x18}))));
    ASSERT_TRUE(ok);
    ASSERT_EQ(ok->actionArray.Length(), 3);
    EXPECT_EQ(static_cast<int32_t>(ok->actionArray[2]), 24);
}

TEST(LevelFunctionRecords, AModifierFieldHoldingOnlyItsCombinationKeepsTheDefaultValue) {
    // run_flag_trigger field 2 = {1: replace}: the modifier is (replace, 1).
    const int32_t replace = static_cast<int32_t>(CommonLib::CombinationEnum::replace);
    auto f = std::dynamic_pointer_cast<FunctionData::run_flag_trigger>(
        read_fn(nested(264, nested(2, varint_field(1, replace)))));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->runFlagModifier.modification, CommonLib::CombinationEnum::replace);
    EXPECT_EQ(f->runFlagModifier.value.raw, 65536);
}

TEST(LevelFunctionRecords, ShopItemsAreLootEntriesOfTheShopItemFamily) {
    load_registries();
    // Subtype field 1 is a ShopLootData; field 2 (a key item) cannot be held.
    auto m = std::dynamic_pointer_cast<FunctionData::open_merchant_screen>(
        read_fn(nested(147, nested(1, nested(1, {})))));
    ASSERT_TRUE(m);
    ASSERT_EQ(m->shopItems.Length(), 1);
    ASSERT_TRUE(m->shopItems[0]);
    EXPECT_EQ(m->shopItems[0]->initialAmountInStore, 1);
    EXPECT_THROW(read_fn(nested(147, nested(1, nested(2, {})))), CommonLib::InvalidCastException);
    EXPECT_THROW(read_fn(nested(167, nested(1, nested(2, {})))), CommonLib::InvalidCastException);
    // No subtype field at all: the shop item cannot be created.
    EXPECT_THROW(read_fn(nested(147, nested(1, {}))), CommonLib::ProtoException);
    // An empty merchant screen writes fields 2 to 9.
    FunctionData::open_merchant_screen empty;
    EXPECT_EQ(written_fields(empty), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8, 9}));
    // A loot entry is written under its subtype field and read back; a null one is skipped.
    FunctionData::open_merchant_screen one;
    auto loot = make<ShopLootData>();
    loot->initialAmountInStore = 4;
    one.shopItems = CommonLib::Array<Ptr<ShopLootData>>{loot, nullptr};
    auto back = std::dynamic_pointer_cast<FunctionData::open_merchant_screen>(read_fn(fn_bytes(one)));
    ASSERT_TRUE(back);
    ASSERT_EQ(back->shopItems.Length(), 1);
    EXPECT_EQ(back->shopItems[0]->initialAmountInStore, 4);
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

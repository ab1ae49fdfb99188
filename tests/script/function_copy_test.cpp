// Copy and equality of the script functions of flow control, effects and character actions: the property
// test over every class, and the rules that set them apart (destinations reused or replaced, value
// records rebuilt, references compared by path).
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "copy/copy_property.h"
#include "copy/deep_copy.h"
#include "copy/deep_equals.h"
#include "core/exceptions.h"
#include "function_test_util.h"
#include "script/all_functions.h"
#include "script/code_buffs.h"

namespace StoneFinchGames::TheGame {
namespace {

using namespace function_tests;

using MyFunctions = std::tuple<
    FunctionData::multiple,
    FunctionData::random_selector,
    FunctionData::and_,
    FunctionData::or_,
    FunctionData::not_,
    FunctionData::boolean,
    FunctionData::if_function,
    FunctionData::switch_function,
    FunctionData::for_function,
    FunctionData::random,
    FunctionData::execute_global_function,
    FunctionData::wait,
    FunctionData::play_feedback,
    FunctionData::stop_chr_feedback,
    FunctionData::stop_feedback,
    FunctionData::spawn_particle,
    FunctionData::post_audio_event,
    FunctionData::body_audio_mute,
    FunctionData::check_game_mode,
    FunctionData::in_game_menu_add,
    FunctionData::cheat_jump_to_scene,
    FunctionData::body_add_buff,
    FunctionData::body_check_buff,
    FunctionData::body_change_teamId,
    FunctionData::speed_to_rotation,
    FunctionData::activate_madness_mode,
    FunctionData::projectile_behavior,
    FunctionData::save_confirmed_state_to_savegame,
    FunctionData::kelvarn_change_main_character,
    FunctionData::show_fidelity_card,
    FunctionData::playfab_event,
    FunctionData::chr_spawn_projectile,
    FunctionData::chr_modify_speed,
    FunctionData::chr_move_to_destination,
    FunctionData::chr_modify_speed_to_stick_direction,
    FunctionData::chr_move_homing,
    FunctionData::chr_throw_grabbed_character,
    FunctionData::chr_revive_closest_ally,
    FunctionData::chr_turn,
    FunctionData::chr_turn_grabbed_character,
    FunctionData::chr_check_direction,
    FunctionData::body_check_height,
    FunctionData::chr_check_grabbed_character,
    FunctionData::chr_throw_weapon,
    FunctionData::chr_freeze_everything_else,
    FunctionData::deactivate_freeze_effect,
    FunctionData::chr_set_invincible_timer,
    FunctionData::chr_dash_iframe,
    FunctionData::displacement_toward_target,
    FunctionData::chr_unphysical,
    FunctionData::chr_no_stagger,
    FunctionData::chr_force_falling,
    FunctionData::chr_force_gravity_coef,
    FunctionData::chr_change_floor_height,
    FunctionData::chr_set_phase,
    FunctionData::chr_set_stance,
    FunctionData::chr_check_stance,
    FunctionData::chr_spawn_weapon,
    FunctionData::chr_set_parry,
    FunctionData::chr_spawn_npc,
    FunctionData::chr_spawn_damage_area,
    FunctionData::chr_control_weapons,
    FunctionData::chr_jump_to_target,
    FunctionData::chr_check_phase,
    FunctionData::chr_set_friction_coef,
    FunctionData::chr_set_stamina_regen,
    FunctionData::chr_jump_to_safe_place,
    FunctionData::chr_reset_dynamic_displacement,
    FunctionData::chr_set_character_on_ground,
    FunctionData::chr_enable_air_grab,
    FunctionData::chr_heal,
    FunctionData::body_force_hit,
    FunctionData::chr_check_life,
    FunctionData::has_double_as_player,
    FunctionData::chr_set_auto_destruct_timer,
    FunctionData::chr_set_aggro_triggers,
    FunctionData::body_set_interact_function,
    FunctionData::chr_move_override_hurtbox,
    FunctionData::check_has_rider_mount,
    FunctionData::force_dismount,
    FunctionData::mount_inactive,
    FunctionData::check_inventory_item,
    FunctionData::check_inventory_tag,
    FunctionData::register_companion,
    FunctionData::remove_companion,
    FunctionData::check_companion_count,
    FunctionData::add_inventory_item,
    FunctionData::remove_inventory_item,
    FunctionData::chr_activate_current_item,
    FunctionData::chr_can_control_direction,
    FunctionData::chr_set_dodge_hurtbox,
    FunctionData::chr_set_stat_value,
    FunctionData::chr_stat_condition,
    FunctionData::check_action_event,
    FunctionData::check_stat_change,
    FunctionData::chr_move_auto_track,
    FunctionData::chr_collect_pickup,
    FunctionData::chr_set_punish,
    FunctionData::chr_check_state,
    FunctionData::chr_set_ai_active,
    FunctionData::chr_check_ai_active,
    FunctionData::chr_stop_move,
    FunctionData::chr_drop_stat_to_pickup,
    FunctionData::chr_play_legacy_feedback,
    FunctionData::chr_hit_break,
    FunctionData::chr_check_last_hit_info,
    FunctionData::chr_check_body_can_drop_loot,
    FunctionData::chr_check_streak,
    FunctionData::chr_force_grabbed,
    FunctionData::chr_queue_move,
    FunctionData::chr_check_queue_count,
    FunctionData::chr_hit_previous_target,
    FunctionData::chr_set_bonus_weight,
    FunctionData::chr_play_bark,
    FunctionData::chr_apply_chronolock,
    FunctionData::chr_spawn_remnant,
    FunctionData::chr_telekinesis,
    FunctionData::chr_set_minimum_life,
    FunctionData::odric_add_ritual,
    FunctionData::chr_random_with_luck,
    FunctionData::chr_select_follower,
    FunctionData::chr_drop_inventory,
    FunctionData::chr_call_stat_burst,
    FunctionData::chr_spawn_warrior_sword_companion,
    FunctionData::chr_mimic_creator,
    FunctionData::chr_respawn,
    FunctionData::chr_set_invisibility,
    FunctionData::chr_set_command_blocker,
    FunctionData::chr_check_is_back_to_wall,
    FunctionData::chr_delay_spawn,
    FunctionData::chr_lightning,
    FunctionData::chr_crystal_armor,
    FunctionData::chr_crystal,
    FunctionData::chr_fire_burn,
    FunctionData::chr_projectile_anchor,
    FunctionData::chr_fire_aura,
    FunctionData::chr_stat_distance_function,
    FunctionData::chr_wavedash,
    FunctionData::chr_splashbubble,
    FunctionData::chr_life_decay,
    FunctionData::chr_airForce,
    FunctionData::chr_sonic_boom,
    FunctionData::chr_apply_unstable,
    FunctionData::chr_tether,
    FunctionData::chr_function_after_not_attacking,
    FunctionData::tevor_staff_charge,
    FunctionData::dwarf_lock_on,
    FunctionData::chr_disable_rituals,
    FunctionData::chr_replace_by_new_character>;

template <class T>
void check_class(int32_t seed) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    auto source = make<T>();
    Filler(seed).fill(*source);
    // Written and read back: deep-equal, same bytes.
    const Bytes b = fn_bytes(*source);
    Ptr<FunctionData> back = read_fn(b);
    ASSERT_EQ(typeid(*back), typeid(T));
    EXPECT_TRUE(generated::deep_equals<FunctionData>(source, back));
    EXPECT_EQ(fn_bytes(*back), b);
    EXPECT_EQ(back->_globalId, -1);
    if constexpr (CommonLib::own_member_count<T>() > 0) {
        // A previous copy of another filling is the destination.
        auto previous = make<T>();
        Filler(seed + 517).fill(*previous);
        testing::expect_copy_property<FunctionData>(source, previous, [seed](FunctionData& f) {
            Filler(seed + 1043).fill(static_cast<T&>(f));
        });
    } else {
        auto dst = make<T>();
        dst->_globalId = 4;
        EXPECT_EQ(generated::deep_copy<FunctionData>(source, dst).get(), dst.get());
        EXPECT_EQ(dst->_globalId, 4);
        EXPECT_TRUE(generated::deep_equals<FunctionData>(source, dst));
    }
}

TEST(FunctionCopy, EveryClassPassesThePropertyTest) {
    load_registries();
    int32_t seed = 10;
    [&]<class... T>(std::tuple<T...>*) { (check_class<T>(seed += 17), ...); }(static_cast<MyFunctions*>(nullptr));
}

template <class T>
void check_empty_message() {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    int32_t tag = 0;
    inner_message(fn_bytes(T()), &tag);
    Ptr<FunctionData> read = read_empty(tag);
    ASSERT_EQ(typeid(*read), typeid(T));
    EXPECT_EQ(read->_globalId, -1);
    auto made = make<T>();
    EXPECT_TRUE(generated::deep_equals<FunctionData>(read, made));
    EXPECT_EQ(fn_bytes(*read), fn_bytes(*made));
}

TEST(FunctionRecords, EveryClassReadsAnEmptyMessageAsItsConstructedRecord) {
    load_registries();
    [&]<class... T>(std::tuple<T...>*) { (check_empty_message<T>(), ...); }(static_cast<MyFunctions*>(nullptr));
}

TEST(FunctionCopy, TheLandingResetBuffIsCopiedAndComparedByItsTwoFlags) {
    load_registries();
    auto src = make<code_buffs::ResetIgnoresOnLand>();
    src->collisions = true;
    auto dst = make<code_buffs::ResetIgnoresOnLand>();
    dst->controller = true;
    Ptr<CodeBuff> out = generated::deep_copy<CodeBuff>(src, dst);
    EXPECT_EQ(out.get(), dst.get());
    EXPECT_TRUE(dst->collisions);
    EXPECT_FALSE(dst->controller);
    EXPECT_TRUE(generated::deep_equals<CodeBuff>(src, dst));
    auto fresh = std::dynamic_pointer_cast<code_buffs::ResetIgnoresOnLand>(generated::deep_copy<CodeBuff>(src, nullptr));
    ASSERT_TRUE(fresh);
    EXPECT_NE(fresh.get(), src.get());
    EXPECT_TRUE(fresh->collisions);
    dst->controller = true;
    EXPECT_FALSE(generated::deep_equals<CodeBuff>(src, dst));
    EXPECT_FALSE(generated::deep_equals<CodeBuff>(src, nullptr));
    EXPECT_TRUE(generated::deep_equals<CodeBuff>(nullptr, nullptr));
    testing::expect_copy_property<CodeBuff>(src, dst, [](CodeBuff& b) {
        static_cast<code_buffs::ResetIgnoresOnLand&>(b).controller ^= true;
    });
}

template <class T>
void check_auxiliary(int32_t seed) {
    SCOPED_TRACE(CommonLib::RecordTraits<T>::full_name);
    auto write = [](const T& o) {
        wire::ProtoWriter w;
        record_io::write_part<T>(o, w);
        return w.take();
    };
    auto source = make<T>();
    Filler(seed).fill(*source);
    const Bytes b = write(*source);
    wire::ProtoReader r(b);
    Ptr<T> back = record_io::read_part<T>(nullptr, r);
    EXPECT_TRUE(generated::deep_equals<T>(source, back));
    EXPECT_EQ(write(*back), b);
    auto previous = make<T>();
    Filler(seed + 517).fill(*previous);
    testing::expect_copy_property<T>(source, previous, [seed](T& o) { Filler(seed + 1043).fill(o); });
}

TEST(FunctionCopy, TheAuxiliaryRecordsPassThePropertyTest) {
    load_registries();
    check_auxiliary<FunctionData::random_selector::Entry>(3);
    check_auxiliary<FunctionData::switch_function::SwitchFunctionMember>(4);
    check_auxiliary<FunctionData::AllGlobalFunctionsData>(5);
}

TEST(FunctionRecords, AFunctionThatContainsItselfFailsToWrite) {
    auto loop = make<FunctionData::multiple>();
    auto inner = make<FunctionData::not_>();
    inner->function = loop;
    loop->functionArray = Array<Ptr<FunctionData>>{inner};
    EXPECT_ANY_THROW(fn_bytes(*loop));
    loop->functionArray = Array<Ptr<FunctionData>>();  // breaks the cycle so that both are freed
    // A deep chain that repeats no object writes.
    Ptr<FunctionData> chain = make<FunctionData::boolean>();
    for (int32_t i = 0; i < 40; ++i) {
        auto n = make<FunctionData::not_>();
        n->function = chain;
        chain = n;
    }
    EXPECT_NO_THROW(fn_bytes(*chain));
}

TEST(FunctionCopy, AReusedDestinationKeepsItsIdAndAnElementOfAnotherClassIsReplaced) {
    load_registries();
    auto src = make<FunctionData::multiple>();
    auto inner = make<FunctionData::wait>();
    inner->waitTime = 3;
    src->functionArray = Array<Ptr<FunctionData>>{inner, make<FunctionData::boolean>()};
    auto dst = make<FunctionData::multiple>();
    dst->_globalId = 77;
    auto kept = make<FunctionData::wait>();
    kept->_globalId = 5;
    auto other = make<FunctionData::stop_feedback>();
    dst->functionArray = Array<Ptr<FunctionData>>{kept, other};
    Ptr<FunctionData> out = generated::deep_copy<FunctionData>(src, dst);
    EXPECT_EQ(out.get(), dst.get());
    EXPECT_EQ(dst->_globalId, 77);
    EXPECT_EQ(dst->functionArray[0].get(), kept.get());
    EXPECT_EQ(kept->_globalId, 5);
    EXPECT_EQ(kept->waitTime, 3);
    EXPECT_TRUE(std::dynamic_pointer_cast<FunctionData::boolean>(dst->functionArray[1]));
    EXPECT_EQ(dst->functionArray[1]->_globalId, -1);
    // A destination of another class gives a new object.
    auto not_reused = make<FunctionData::and_>();
    out = generated::deep_copy<FunctionData>(src, not_reused);
    EXPECT_NE(out.get(), not_reused.get());
    EXPECT_EQ(out->_globalId, -1);
}

TEST(FunctionCopy, TheGlobalTableIsBroughtToTheSourcesPairs) {
    load_registries();
    using Table = FunctionData::AllGlobalFunctionsData;
    auto src = make<Table>();
    for (int32_t i = 0; i < 3; ++i) {
        auto w = make<FunctionData::wait>();
        w->waitTime = i;
        src->functionByName->Add(String("s" + std::to_string(i)), w);
    }
    auto dst = make<Table>();
    for (int32_t i = 0; i < 5; ++i) dst->functionByName->Add(String("d"), make<FunctionData::boolean>());
    const auto* list = dst->functionByName.get();
    auto out = generated::deep_copy<Table>(src, dst);
    EXPECT_EQ(out.get(), dst.get());
    EXPECT_EQ(dst->functionByName.get(), list);
    ASSERT_EQ(dst->functionByName->Count(), 3);
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(dst->functionByName->get_Item(i).key, String("s" + std::to_string(i)));
        auto w = std::dynamic_pointer_cast<FunctionData::wait>(dst->functionByName->get_Item(i).value);
        ASSERT_TRUE(w);
        EXPECT_EQ(w->waitTime, i);
        EXPECT_NE(w.get(), src->functionByName->get_Item(i).value.get());
    }
    EXPECT_TRUE(generated::deep_equals<Table>(src, dst));
}

TEST(FunctionCopy, AggroTriggersGetNewInnerArraysAndReferencesKeepOnlyTheirPath) {
    load_registries();
    auto src = make<FunctionData::chr_set_aggro_triggers>();
    AggroTrigger_s t;
    t.ignoreTeams = Array<int32_t>{1, 2};
    t.functionOnAggressorRegistration = make<FunctionData::boolean>();
    src->aggroTriggerArray = Array<AggroTrigger_s>{t};
    auto dst = make<FunctionData::chr_set_aggro_triggers>();
    AggroTrigger_s old;
    old.ignoreTeams = Array<int32_t>{9, 9};
    auto old_fn = make<FunctionData::boolean>();
    old.functionOnAggressorRegistration = old_fn;
    dst->aggroTriggerArray = Array<AggroTrigger_s>{old};
    const auto* outer = dst->aggroTriggerArray.identity();
    const auto* old_inner = old.ignoreTeams.identity();
    generated::deep_copy<FunctionData>(src, dst);
    EXPECT_EQ(dst->aggroTriggerArray.identity(), outer);
    EXPECT_NE(dst->aggroTriggerArray[0].ignoreTeams.identity(), old_inner);
    EXPECT_NE(dst->aggroTriggerArray[0].functionOnAggressorRegistration.get(), old_fn.get());
    EXPECT_EQ(dst->aggroTriggerArray[0].ignoreTeams[1], 2);

    auto turn = make<FunctionData::chr_turn>();
    turn->objectsRef._hasError = true;
    auto turned = make<FunctionData::chr_turn>();
    turned->objectsRef.path = String("p");
    turned->objectsRef._hasError = true;
    generated::deep_copy<FunctionData>(turn, turned);
    EXPECT_TRUE(turned->objectsRef.path.IsNull());
    EXPECT_FALSE(turned->objectsRef._hasError);
}

TEST(FunctionEquality, ClassesIdsAndReferencesFollowTheirRules) {
    load_registries();
    auto eq = [](const Ptr<FunctionData>& a, const Ptr<FunctionData>& b) {
        return generated::deep_equals<FunctionData>(a, b);
    };
    EXPECT_FALSE(eq(make<FunctionData::stop_feedback>(), make<FunctionData::stop_chr_feedback>()));
    EXPECT_TRUE(eq(make<FunctionData::stop_feedback>(), make<FunctionData::stop_feedback>()));
    auto a = make<FunctionData::wait>();
    auto b = make<FunctionData::wait>();
    b->_globalId = 3;
    EXPECT_TRUE(eq(a, b));
    // LevelObjectRef_s: null differs from ""; AssetRef_s: null equals "".
    auto t1 = make<FunctionData::chr_turn>();
    auto t2 = make<FunctionData::chr_turn>();
    t2->objectsRef.path = String("");
    EXPECT_FALSE(eq(t1, t2));
    auto w1 = make<FunctionData::chr_spawn_weapon>();
    auto w2 = make<FunctionData::chr_spawn_weapon>();
    w2->pickupRef.set_Path(String(""));
    EXPECT_TRUE(eq(w1, w2));
    // A reordered global table is unequal.
    using Table = FunctionData::AllGlobalFunctionsData;
    auto g1 = make<Table>();
    auto g2 = make<Table>();
    auto f = make<FunctionData::boolean>();
    auto h = make<FunctionData::wait>();
    g1->functionByName->Add(String("a"), f);
    g1->functionByName->Add(String("b"), h);
    g2->functionByName->Add(String("b"), h);
    g2->functionByName->Add(String("a"), f);
    EXPECT_FALSE(generated::deep_equals<Table>(g1, g2));
}

class UnregisteredFunction : public FunctionData {};

TEST(FunctionEquality, AnUnregisteredClassThrowsOnlyWhenReached) {
    load_registries();
    auto a = make<FunctionData::not_>();
    auto b = make<FunctionData::not_>();
    a->function = make<UnregisteredFunction>();
    b->function = make<UnregisteredFunction>();
    EXPECT_ANY_THROW(generated::deep_equals<FunctionData>(a, b));
    auto i1 = make<FunctionData::if_function>();
    auto i2 = make<FunctionData::if_function>();
    i1->ifFct = make<FunctionData::boolean>();
    i2->ifFct = make<FunctionData::wait>();
    i1->then = make<UnregisteredFunction>();
    i2->then = make<UnregisteredFunction>();
    EXPECT_FALSE(generated::deep_equals<FunctionData>(i1, i2));
}

}  // namespace
}  // namespace StoneFinchGames::TheGame

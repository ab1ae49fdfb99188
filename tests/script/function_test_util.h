#pragma once
// Helpers of the script-function tests: the registries loaded once, bytes of a script function written
// as a record of its own, a reader over bytes, and a filler that gives every member of a record a value
// other than its default (script functions held get a small concrete function).
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <stdexcept>
#include <tuple>
#include <type_traits>
#include <vector>

#include "copy/copy_registry.h"
#include "support/record_fill.h"
#include "core/enum_info.h"
#include "level/level_object_ref.h"
#include "model/record_io.h"
#include "script/all_functions.h"
#include "sim/loot_data.h"
#include "sim/shop_item_data.h"

namespace StoneFinchGames::TheGame::function_tests {

using Bytes = std::vector<uint8_t>;
using CommonLib::Array;
using CommonLib::Fix;
using CommonLib::make;
using CommonLib::Ptr;
using CommonLib::String;

inline void load_registries() {
    static std::once_flag once;
    std::call_once(once, [] {
        if (reflection::generatedDeepCopyByType().Count() == 0) generated::load_generated_code();
    });
}

// A script function's message as a record of its own: one field, the class's tag around its message.
inline Bytes fn_bytes(const FunctionData& f) {
    wire::ProtoWriter w;
    record_io::write_part<FunctionData>(f, w);
    return w.take();
}

inline Ptr<FunctionData> read_fn(const Bytes& b, Ptr<FunctionData> into = nullptr) {
    wire::ProtoReader r(b);
    Ptr<FunctionData> f = record_io::read_part<FunctionData>(std::move(into), r);
    if (!r.at_end()) r.ThrowFormat("Unconsumed buffer data");
    return f;
}


// Message bytes built by hand: a varint, a field key, a length-delimited field, and a script function's
// envelope (its tag around its message).
inline void put_varint(Bytes& b, uint64_t v) {
    while (v >= 0x80) {
        b.push_back(static_cast<uint8_t>(v | 0x80));
        v >>= 7;
    }
    b.push_back(static_cast<uint8_t>(v));
}
inline Bytes key(int32_t field, int32_t wire_type) {
    Bytes b;
    put_varint(b, static_cast<uint64_t>(field) << 3 | static_cast<uint64_t>(wire_type));
    return b;
}
inline Bytes varint_field(int32_t field, int64_t v) {
    Bytes b = key(field, 0);
    put_varint(b, static_cast<uint64_t>(v));
    return b;
}
inline Bytes nested(int32_t field, const Bytes& content) {
    Bytes b = key(field, 2);
    put_varint(b, content.size());
    b.insert(b.end(), content.begin(), content.end());
    return b;
}
inline Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes b;
    for (const Bytes& p : parts) b.insert(b.end(), p.begin(), p.end());
    return b;
}

// One field of a message: its number and its bytes, key included.
struct RawField {
    int32_t number;
    Bytes bytes;
    Bytes content;  // the payload of a length-delimited field
};

// The fields of a message, in order, parsed by hand (wire types 0, 1, 2 and 5).
inline std::vector<RawField> parse_fields(const Bytes& msg) {
    std::vector<RawField> out;
    size_t i = 0;
    auto varint = [&](uint64_t& v) {
        v = 0;
        for (int shift = 0; i < msg.size(); shift += 7) {
            const uint8_t c = msg[i++];
            v |= static_cast<uint64_t>(c & 0x7F) << shift;
            if ((c & 0x80) == 0) return;
        }
        throw std::runtime_error("truncated varint");
    };
    while (i < msg.size()) {
        const size_t start = i;
        uint64_t k = 0;
        varint(k);
        RawField f{static_cast<int32_t>(k >> 3), {}, {}};
        uint64_t v = 0;
        switch (k & 7) {
            case 0: varint(v); break;
            case 1: i += 8; break;
            case 5: i += 4; break;
            case 2: {
                varint(v);
                if (i + v > msg.size()) throw std::runtime_error("truncated field");
                f.content.assign(msg.begin() + static_cast<std::ptrdiff_t>(i),
                                 msg.begin() + static_cast<std::ptrdiff_t>(i + v));
                i += v;
                break;
            }
            default: throw std::runtime_error("unexpected wire type");
        }
        f.bytes.assign(msg.begin() + static_cast<std::ptrdiff_t>(start), msg.begin() + static_cast<std::ptrdiff_t>(i));
        out.push_back(std::move(f));
    }
    return out;
}

// The message of a script function inside its envelope, and the envelope's tag.
inline Bytes inner_message(const Bytes& fn, int32_t* tag = nullptr) {
    const auto outer = parse_fields(fn);
    if (outer.size() != 1) throw std::runtime_error("an envelope holds one field");
    if (tag) *tag = outer[0].number;
    return outer[0].content;
}

// The field numbers a script function writes, in order.
inline std::vector<int32_t> written_fields(const FunctionData& f) {
    std::vector<int32_t> n;
    for (const auto& x : parse_fields(inner_message(fn_bytes(f)))) n.push_back(x.number);
    return n;
}

// The bytes of every occurrence of one field in a script function's message, keys included.
inline Bytes field_bytes(const FunctionData& f, int32_t field) {
    Bytes b;
    for (const auto& x : parse_fields(inner_message(fn_bytes(f))))
        if (x.number == field) b.insert(b.end(), x.bytes.begin(), x.bytes.end());
    return b;
}

// A script function of the class with this tag, read from an empty message.
inline Ptr<FunctionData> read_empty(int32_t tag) { return read_fn(nested(tag, {})); }


// The script functions of selection, spawning, level flow, progression, menus and flags.
using LevelFunctions = std::tuple<
    FunctionData::select_character,
    FunctionData::select_destroyable,
    FunctionData::swap_body_and_source,
    FunctionData::set_context_body_to_creator,
    FunctionData::select_source,
    FunctionData::set_context_source_to_last_hit_source,
    FunctionData::check_characterData_is_played,
    FunctionData::check_chr_is_characterData,
    FunctionData::check_number_of_player,
    FunctionData::select_companion,
    FunctionData::select_bodies_in_radius,
    FunctionData::spawn_hazard,
    FunctionData::spawn_ball,
    FunctionData::spawn_damage,
    FunctionData::spawn_robot,
    FunctionData::spawn_training_character,
    FunctionData::spawn_character,
    FunctionData::spawn_reinforcements,
    FunctionData::spawn_pickup,
    FunctionData::spawn_destroyable,
    FunctionData::despawn_destroyable,
    FunctionData::remove_weapons,
    FunctionData::set_music,
    FunctionData::play_anim_on_decor_object,
    FunctionData::play_sound_on_decor_object,
    FunctionData::select_bodyData_child,
    FunctionData::check_body_alive,
    FunctionData::hazard_play_hit,
    FunctionData::set_decor_zone_active,
    FunctionData::set_decor_state_step,
    FunctionData::next_scene,
    FunctionData::next_level,
    FunctionData::next_node_level,
    FunctionData::check_camera_trigger,
    FunctionData::check_character_trigger,
    FunctionData::timeline_is_active,
    FunctionData::timeline_set_active,
    FunctionData::timeline_set_time,
    FunctionData::timeline_is_finished,
    FunctionData::wait_for_timeline_time,
    FunctionData::wave_spawner_set_active,
    FunctionData::wave_spawner_is_finished,
    FunctionData::wait_for_zone,
    FunctionData::check_destroyables_destroyed,
    FunctionData::set_camera,
    FunctionData::set_cinematic_mode,
    FunctionData::launch_cutscene,
    FunctionData::launch_video,
    FunctionData::count_ennemies,
    FunctionData::check_enemy_life,
    FunctionData::chr_players_auto_goto,
    FunctionData::chr_ai_auto_goto,
    FunctionData::chr_goto,
    FunctionData::chr_players_teleport,
    FunctionData::chr_force_move,
    FunctionData::kill_all_enemies,
    FunctionData::destroy_all_projectiles,
    FunctionData::set_simulation_speed_factor,
    FunctionData::set_gravity,
    FunctionData::set_boss_mode,
    FunctionData::wait_boss_end,
    FunctionData::set_boss_end_1,
    FunctionData::set_boss_end_2,
    FunctionData::set_boss_end_3,
    FunctionData::check_Character_in_trigger,
    FunctionData::set_display_train_warning,
    FunctionData::spawn_level,
    FunctionData::set_camera_scrolling_direction,
    FunctionData::count_pickups,
    FunctionData::on_hole_spawned,
    FunctionData::set_constant_force,
    FunctionData::set_achievement,
    FunctionData::set_all_enemy_buff,
    FunctionData::set_character_trigger_active,
    FunctionData::reset_destroyables,
    FunctionData::display_go,
    FunctionData::set_robot_parts_feedback,
    FunctionData::set_robot_active,
    FunctionData::force_robot_animation,
    FunctionData::check_key,
    FunctionData::robotPart_tracking,
    FunctionData::force_onboarding_tutorial_mode,
    FunctionData::set_emergency_teleport,
    FunctionData::wait_objective,
    FunctionData::set_training_options,
    FunctionData::set_training_cleared,
    FunctionData::set_decor_tag,
    FunctionData::check_decor_condition,
    FunctionData::all_characters_spawned_and_killed,
    FunctionData::story_continue,
    FunctionData::story_jump,
    FunctionData::wait_story,
    FunctionData::check_runTime,
    FunctionData::unlock_key,
    FunctionData::reduce_key_meta_currency,
    FunctionData::set_key,
    FunctionData::set_key_random_bag,
    FunctionData::check_quest,
    FunctionData::advance_quest,
    FunctionData::quest_backtrack,
    FunctionData::quest_event_trigger,
    FunctionData::advance_mission,
    FunctionData::unlock_missions,
    FunctionData::set_goldrush,
    FunctionData::spawn_activable,
    FunctionData::chr_set_interact_blurb,
    FunctionData::execute_default_interaction,
    FunctionData::wait_all_player_outside_menus,
    FunctionData::clear_all_run_keys,
    FunctionData::clear_all_inventory,
    FunctionData::convert_to_hubGold,
    FunctionData::present_level,
    FunctionData::open_story_splash,
    FunctionData::open_character_select_screen,
    FunctionData::open_P2_join_menu_screen,
    FunctionData::open_create_lobby_screen,
    FunctionData::open_online_screen,
    FunctionData::open_merchant_screen,
    FunctionData::initialize_museum,
    FunctionData::initialize_shop,
    FunctionData::empty_saved_playerState_shops,
    FunctionData::open_inventory_menu,
    FunctionData::initialize_meta_shop,
    FunctionData::open_firecamp_screen,
    FunctionData::lit_firecamp,
    FunctionData::open_igm_choice,
    FunctionData::open_igm_blood_ritual,
    FunctionData::inventory_open_shop_screen,
    FunctionData::open_internal_shop_menu_screen,
    FunctionData::open_internal_enchantment_menu_screen,
    FunctionData::save_checkpoint,
    FunctionData::count_destroyable,
    FunctionData::set_ai_active,
    FunctionData::spawn_legacy_upgrade,
    FunctionData::spawn_and_wait_reward,
    FunctionData::set_destroyable_playerId_reward,
    FunctionData::sylvara_beast_pawn_swap,
    FunctionData::spawn_current_reward_category,
    FunctionData::spawn_reward_totem,
    FunctionData::karma_increase,
    FunctionData::spawn_cosmic_accident,
    FunctionData::chr_jump_cliff,
    FunctionData::check_currentrun_event,
    FunctionData::chr_check_emote,
    FunctionData::spawn_wave,
    FunctionData::spawn_function,
    FunctionData::play_shared_timeline,
    FunctionData::arena_lizard_king,
    FunctionData::random_doors,
    FunctionData::hit_inside_zone,
    FunctionData::despawn_ball,
    FunctionData::set_zones_function,
    FunctionData::activable_set_state,
    FunctionData::perma_flag_trigger,
    FunctionData::perma_flag_check,
    FunctionData::perma_flag_check_none,
    FunctionData::run_flag_trigger,
    FunctionData::run_flag_check,
    FunctionData::aging_flag_trigger,
    FunctionData::aging_flag_check,
    FunctionData::act_reroll_pickup,
    FunctionData::act_check_pickup_type,
    FunctionData::spawn_rift,
    FunctionData::set_bark_enabled,
    FunctionData::check_if_in_combat,
    FunctionData::check_last_biome,
    FunctionData::check_player_kill_source,
    FunctionData::slowmo_on_next_last_kill,
    FunctionData::force_exit_to_main_menu,
    FunctionData::full_screen_fade,
    FunctionData::apply_loadout>;

// Fills like every record filler, and gives each script-function member a `wait` function whose
// run-time id is never part of the record.
inline testing::RecordFiller Filler(int32_t seed) {
    testing::RecordFiller filler(seed);
    filler.with_rule([](testing::RecordFiller& f, std::any& value, const CommonLib::ValueOps* ops) {
        if (*ops->type != typeid(Ptr<FunctionData>)) return false;
        auto wait = make<FunctionData::wait>();
        wait->waitTime = f.next();
        wait->_globalId = 40 + f.next();
        value = Ptr<FunctionData>(wait);
        return true;
    });
    return filler;
}

}  // namespace StoneFinchGames::TheGame::function_tests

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

// Gives every tagged member of a record a value other than its default, derived from a running seed.
class Filler {
public:
    explicit Filler(int32_t seed, int32_t depth = 2) : seed_(seed), depth_(depth) {}

    template <CommonLib::Record T>
    void fill(T& o) {
        CommonLib::for_each_member<T>([&](const auto& d) {
            using D = std::remove_cvref_t<decltype(d)>;
            using Owner = typename D::owner_type;
            auto value = d.get(static_cast<Owner&>(o));
            make_value(value);
            d.set(static_cast<Owner&>(o), std::move(value));
        });
    }

private:
    template <class X>
    struct array_of : std::false_type {};
    template <class E>
    struct array_of<Array<E>> : std::true_type {
        using element = E;
    };
    template <class X>
    struct dico_of : std::false_type {};
    template <class K, class V>
    struct dico_of<Ptr<CommonLib::DicoList<K, V>>> : std::true_type {
        using key = K;
        using mapped = V;
    };

    int32_t next() { return ++seed_; }

    template <class V>
    void make_value(V& v) {
        if constexpr (std::is_same_v<V, bool>) {
            v = !v;
        } else if constexpr (std::is_integral_v<V>) {
            v = static_cast<V>(next() % 90 + 3);
        } else if constexpr (std::is_floating_point_v<V>) {
            v = static_cast<V>(next()) + static_cast<V>(0.25);
        } else if constexpr (CommonLib::DescribedEnum<V>) {
            const auto& info = CommonLib::enum_info<V>();
            const auto n = info.members.size();
            // A declared value other than the current one, picked by the seed.
            for (size_t i = 0; i < n; ++i) {
                const auto& m = info.members[(static_cast<size_t>(next()) + i) % n];
                if (m.value != static_cast<int32_t>(v)) {
                    v = static_cast<V>(m.value);
                    return;
                }
            }
        } else if constexpr (std::is_same_v<V, String>) {
            v = String("t" + std::to_string(next()));
        } else if constexpr (std::is_same_v<V, Fix>) {
            v = Fix::from_raw(next() * 32768 + 7);
        } else if constexpr (std::is_same_v<V, Ptr<FunctionData>>) {
            if (depth_ <= 0) return;
            auto b = make<FunctionData::wait>();
            b->waitTime = next();
            b->_globalId = 40 + seed_;  // never part of the record
            v = b;
        } else if constexpr (array_of<V>::value) {
            using E = typename array_of<V>::element;
            V a = V::New(2);
            for (int32_t i = 0; i < 2; ++i) {
                E e{};
                if constexpr (record_io::is_ptr<E>::value && !std::is_same_v<E, Ptr<FunctionData>>) {
                    using C = typename record_io::is_ptr<E>::element;
                    if constexpr (!CommonLib::RecordTraits<C>::is_abstract) e = make<C>();
                }
                make_value(e);
                a[i] = e;
            }
            v = a;
        } else if constexpr (dico_of<V>::value) {
            v = make<CommonLib::DicoList<typename dico_of<V>::key, typename dico_of<V>::mapped>>();
            for (int32_t i = 0; i < 2; ++i) {
                typename dico_of<V>::key k{};
                typename dico_of<V>::mapped x{};
                make_value(k);
                make_value(x);
                v->Add(k, x);
            }
        } else if constexpr (record_io::is_ptr<V>::value) {
            using C = typename record_io::is_ptr<V>::element;
            if constexpr (!CommonLib::RecordTraits<C>::is_abstract && !std::is_abstract_v<C>) {
                if (depth_ <= 0) return;
                if (!v) v = make<C>();
                --depth_;
                fill(*v);
                ++depth_;
            }
        } else if constexpr (CommonLib::Record<V>) {
            fill(v);
        }
    }

    int32_t seed_;
    int32_t depth_;
};

}  // namespace StoneFinchGames::TheGame::function_tests

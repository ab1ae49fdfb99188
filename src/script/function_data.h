#pragma once
// The script-function record: the abstract root `FunctionData` of the 320 script-function classes, each
// nested in it and deriving directly from it, and the tag table that names each class on the wire.
//
// A script function travels as an envelope: its message holds exactly one field, numbered with the
// tag of the object's class, whose content is that class's own message. The classes are defined by
// their group headers (all_functions.h includes every group); this header only declares them, so a
// record that holds script functions needs nothing more than this header.
#include <cstdint>
#include <tuple>

#include "copy/record_engines.h"
#include "core/ptr.h"
#include "core/record_table.h"

namespace StoneFinchGames::TheGame {

class FunctionData {
public:
    FunctionData() = default;
    FunctionData(const FunctionData&) = default;
    FunctionData& operator=(const FunctionData&) = default;
    virtual ~FunctionData() = default;

    // The function's place in the global function table; -1 outside it. Part of no record: never
    // written, read, copied or compared.
    int32_t _globalId = -1;

    // The script-function classes, in tag order.
    class chr_modify_speed;
    class select_character;
    class multiple;
    class spawn_character;
    class chr_throw_grabbed_character;
    class chr_turn;
    class chr_turn_grabbed_character;
    class all_characters_spawned_and_killed;
    class wait_boss_end;
    class set_music;
    class next_level;
    class and_;
    class or_;
    class check_camera_trigger;
    class open_story_splash;
    class check_character_trigger;
    class not_;
    class timeline_is_active;
    class timeline_set_active;
    class timeline_set_time;
    class set_camera;
    class set_cinematic_mode;
    class count_ennemies;
    class chr_throw_weapon;
    class timeline_is_finished;
    class play_feedback;
    class chr_freeze_everything_else;
    class chr_spawn_projectile;
    class chr_set_invincible_timer;
    class chr_players_auto_goto;
    class chr_force_move;
    class play_anim_on_decor_object;
    class next_scene;
    class spawn_particle;
    class chr_play_legacy_feedback;
    class check_characterData_is_played;
    class advance_quest;
    class launch_cutscene;
    class check_quest;
    class deactivate_freeze_effect;
    class check_destroyables_destroyed;
    class spawn_reinforcements;
    class set_decor_state_step;
    class displacement_toward_target;
    class spawn_hazard;
    class check_enemy_life;
    class kill_all_enemies;
    class set_simulation_speed_factor;
    class chr_force_falling;
    class chr_force_gravity_coef;
    class spawn_wave;
    class set_boss_mode;
    class chr_change_floor_height;
    class chr_set_phase;
    class spawn_level;
    class hazard_play_hit;
    class set_camera_scrolling_direction;
    class chr_set_stance;
    class chr_spawn_weapon;
    class spawn_damage;
    class spawn_robot;
    class post_audio_event;
    class chr_set_parry;
    class set_decor_zone_active;
    class chr_spawn_npc;
    class chr_spawn_damage_area;
    class chr_control_weapons;
    class chr_jump_to_target;
    class set_display_train_warning;
    class set_gravity;
    class spawn_pickup;
    class spawn_destroyable;
    class count_pickups;
    class chr_check_phase;
    class chr_players_teleport;
    class chr_set_friction_coef;
    class chr_set_stamina_regen;
    class chr_goto;
    class on_hole_spawned;
    class set_boss_end_1;
    class set_boss_end_2;
    class set_boss_end_3;
    class chr_jump_to_safe_place;
    class set_constant_force;
    class wait_for_timeline_time;
    class stop_feedback;
    class chr_reset_dynamic_displacement;
    class chr_set_character_on_ground;
    class set_achievement;
    class set_character_trigger_active;
    class chr_enable_air_grab;
    class reset_destroyables;
    class display_go;
    class set_robot_parts_feedback;
    class chr_check_stance;
    class set_robot_active;
    class force_onboarding_tutorial_mode;
    class set_emergency_teleport;
    class chr_heal;
    class wait_objective;
    class spawn_training_character;
    class set_training_options;
    class set_training_cleared;
    class chr_check_life;
    class open_online_screen;
    class body_force_hit;
    class remove_weapons;
    class set_decor_tag;
    class check_decor_condition;
    class body_check_buff;
    class check_game_mode;
    class has_double_as_player;
    class chr_set_auto_destruct_timer;
    class despawn_destroyable;
    class story_continue;
    class in_game_menu_add;
    class cheat_jump_to_scene;
    class body_add_buff;
    class story_jump;
    class wait_story;
    class check_key;
    class spawn_activable;
    class chr_revive_closest_ally;
    class chr_set_interact_blurb;
    class chr_set_aggro_triggers;
    class chr_activate_current_item;
    class wait_all_player_outside_menus;
    class unlock_key;
    class body_set_interact_function;
    class stop_chr_feedback;
    class swap_body_and_source;
    class body_change_teamId;
    class convert_to_hubGold;
    class present_level;
    class open_character_select_screen;
    class wait_for_zone;
    class chr_unphysical;
    class open_P2_join_menu_screen;
    class chr_move_override_hurtbox;
    class check_inventory_item;
    class chr_no_stagger;
    class chr_check_last_hit_info;
    class chr_move_to_destination;
    class unlock_missions;
    class open_merchant_screen;
    class open_internal_shop_menu_screen;
    class save_checkpoint;
    class open_internal_enchantment_menu_screen;
    class chr_can_control_direction;
    class chr_set_dodge_hurtbox;
    class chr_set_stat_value;
    class random;
    class next_node_level;
    class chr_stat_condition;
    class open_create_lobby_screen;
    class chr_move_auto_track;
    class chr_collect_pickup;
    class count_destroyable;
    class set_ai_active;
    class chr_hit_break;
    class chr_set_punish;
    class wave_spawner_set_active;
    class wave_spawner_is_finished;
    class inventory_open_shop_screen;
    class chr_check_state;
    class set_key;
    class chr_force_grabbed;
    class check_currentrun_event;
    class chr_fire_burn;
    class chr_stop_move;
    class spawn_ball;
    class chr_drop_stat_to_pickup;
    class add_inventory_item;
    class remove_inventory_item;
    class check_has_rider_mount;
    class force_dismount;
    class register_companion;
    class remove_companion;
    class chr_set_ai_active;
    class check_companion_count;
    class chr_fire_aura;
    class select_bodyData_child;
    class mount_inactive;
    class select_companion;
    class if_function;
    class switch_function;
    class check_Character_in_trigger;
    class spawn_and_wait_reward;
    class spawn_current_reward_category;
    class spawn_reward_totem;
    class sylvara_beast_pawn_swap;
    class chr_delay_spawn;
    class chr_lightning;
    class chr_crystal_armor;
    class chr_crystal;
    class karma_increase;
    class chr_modify_speed_to_stick_direction;
    class chr_jump_cliff;
    class chr_check_emote;
    class check_body_alive;
    class set_context_source_to_last_hit_source;
    class open_firecamp_screen;
    class spawn_function;
    class arena_lizard_king;
    class play_shared_timeline;
    class hit_inside_zone;
    class despawn_ball;
    class open_igm_blood_ritual;
    class chr_move_homing;
    class check_number_of_player;
    class open_igm_choice;
    class chr_check_streak;
    class check_stat_change;
    class for_function;
    class check_action_event;
    class random_doors;
    class launch_video;
    class force_robot_animation;
    class robotPart_tracking;
    class chr_queue_move;
    class chr_hit_previous_target;
    class chr_check_queue_count;
    class chr_set_bonus_weight;
    class speed_to_rotation;
    class chr_splashbubble;
    class chr_wavedash;
    class chr_life_decay;
    class chr_airForce;
    class set_zones_function;
    class boolean;
    class chr_sonic_boom;
    class check_runTime;
    class set_goldrush;
    class initialize_shop;
    class open_inventory_menu;
    class spawn_cosmic_accident;
    class chr_play_bark;
    class chr_check_direction;
    class activate_madness_mode;
    class chr_apply_unstable;
    class set_all_enemy_buff;
    class set_key_random_bag;
    class chr_apply_chronolock;
    class chr_check_grabbed_character;
    class chr_spawn_remnant;
    class initialize_meta_shop;
    class chr_projectile_anchor;
    class chr_tether;
    class chr_check_ai_active;
    class chr_telekinesis;
    class chr_set_minimum_life;
    class chr_replace_by_new_character;
    class activable_set_state;
    class odric_add_ritual;
    class select_destroyable;
    class advance_mission;
    class random_selector;
    class perma_flag_trigger;
    class perma_flag_check;
    class run_flag_trigger;
    class run_flag_check;
    class aging_flag_trigger;
    class aging_flag_check;
    class execute_global_function;
    class quest_event_trigger;
    class projectile_behavior;
    class chr_disable_rituals;
    class execute_default_interaction;
    class chr_function_after_not_attacking;
    class chr_random_with_luck;
    class empty_saved_playerState_shops;
    class tevor_staff_charge;
    class dwarf_lock_on;
    class initialize_museum;
    class act_reroll_pickup;
    class act_check_pickup_type;
    class save_confirmed_state_to_savegame;
    class kelvarn_change_main_character;
    class spawn_rift;
    class chr_select_follower;
    class chr_drop_inventory;
    class chr_ai_auto_goto;
    class clear_all_run_keys;
    class clear_all_inventory;
    class lit_firecamp;
    class chr_spawn_warrior_sword_companion;
    class chr_mimic_creator;
    class check_last_biome;
    class check_player_kill_source;
    class show_fidelity_card;
    class chr_check_body_can_drop_loot;
    class check_inventory_tag;
    class chr_call_stat_burst;
    class select_bodies_in_radius;
    class set_context_body_to_creator;
    class select_source;
    class chr_respawn;
    class chr_set_invisibility;
    class check_chr_is_characterData;
    class slowmo_on_next_last_kill;
    class chr_set_command_blocker;
    class body_audio_mute;
    class wait;
    class force_exit_to_main_menu;
    class check_if_in_combat;
    class play_sound_on_decor_object;
    class spawn_legacy_upgrade;
    class perma_flag_check_none;
    class destroy_all_projectiles;
    class quest_backtrack;
    class full_screen_fade;
    class chr_stat_distance_function;
    class set_bark_enabled;
    class body_check_height;
    class reduce_key_meta_currency;
    class chr_check_is_back_to_wall;
    class set_destroyable_playerId_reward;
    class playfab_event;
    class chr_dash_iframe;
    class apply_loadout;

    // The named functions of the game, a root record of the data file.
    class AllGlobalFunctionsData;
};

}  // namespace StoneFinchGames::TheGame

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<TheGame::FunctionData> : RecordDefaults {
    using F = TheGame::FunctionData;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.FunctionData";
    static constexpr bool is_abstract = true;
    static constexpr int32_t copy_index = 8;
    // At the tag of another class than the object held, the reader makes a new object of that class
    // (nothing of the held object is carried over: the root has no member on the wire).
    static constexpr bool subtype_tag_replaces = true;
    static constexpr auto members = std::make_tuple();
    static constexpr auto subtypes = std::make_tuple(
        subtype<F::chr_modify_speed>(1),
        subtype<F::select_character>(2),
        subtype<F::multiple>(3),
        subtype<F::spawn_character>(4),
        subtype<F::chr_throw_grabbed_character>(5),
        subtype<F::chr_turn>(6),
        subtype<F::chr_turn_grabbed_character>(7),
        subtype<F::all_characters_spawned_and_killed>(8),
        subtype<F::wait_boss_end>(9),
        subtype<F::set_music>(10),
        subtype<F::next_level>(11),
        subtype<F::and_>(12),
        subtype<F::or_>(13),
        subtype<F::check_camera_trigger>(14),
        subtype<F::open_story_splash>(15),
        subtype<F::check_character_trigger>(16),
        subtype<F::not_>(17),
        subtype<F::timeline_is_active>(18),
        subtype<F::timeline_set_active>(19),
        subtype<F::timeline_set_time>(20),
        subtype<F::set_camera>(21),
        subtype<F::set_cinematic_mode>(22),
        subtype<F::count_ennemies>(23),
        subtype<F::chr_throw_weapon>(24),
        subtype<F::timeline_is_finished>(25),
        subtype<F::play_feedback>(26),
        subtype<F::chr_freeze_everything_else>(27),
        subtype<F::chr_spawn_projectile>(28),
        subtype<F::chr_set_invincible_timer>(29),
        subtype<F::chr_players_auto_goto>(30),
        subtype<F::chr_force_move>(31),
        subtype<F::play_anim_on_decor_object>(32),
        subtype<F::next_scene>(33),
        subtype<F::spawn_particle>(34),
        subtype<F::chr_play_legacy_feedback>(35),
        subtype<F::check_characterData_is_played>(36),
        subtype<F::advance_quest>(37),
        subtype<F::launch_cutscene>(38),
        subtype<F::check_quest>(39),
        subtype<F::deactivate_freeze_effect>(40),
        subtype<F::check_destroyables_destroyed>(43),
        subtype<F::spawn_reinforcements>(44),
        subtype<F::set_decor_state_step>(45),
        subtype<F::displacement_toward_target>(46),
        subtype<F::spawn_hazard>(47),
        subtype<F::check_enemy_life>(48),
        subtype<F::kill_all_enemies>(49),
        subtype<F::set_simulation_speed_factor>(50),
        subtype<F::chr_force_falling>(51),
        subtype<F::chr_force_gravity_coef>(52),
        subtype<F::spawn_wave>(53),
        subtype<F::set_boss_mode>(54),
        subtype<F::chr_change_floor_height>(55),
        subtype<F::chr_set_phase>(56),
        subtype<F::spawn_level>(57),
        subtype<F::hazard_play_hit>(58),
        subtype<F::set_camera_scrolling_direction>(59),
        subtype<F::chr_set_stance>(60),
        subtype<F::chr_spawn_weapon>(61),
        subtype<F::spawn_damage>(62),
        subtype<F::spawn_robot>(63),
        subtype<F::post_audio_event>(64),
        subtype<F::chr_set_parry>(65),
        subtype<F::set_decor_zone_active>(66),
        subtype<F::chr_spawn_npc>(67),
        subtype<F::chr_spawn_damage_area>(68),
        subtype<F::chr_control_weapons>(69),
        subtype<F::chr_jump_to_target>(70),
        subtype<F::set_display_train_warning>(71),
        subtype<F::set_gravity>(72),
        subtype<F::spawn_pickup>(73),
        subtype<F::spawn_destroyable>(74),
        subtype<F::count_pickups>(75),
        subtype<F::chr_check_phase>(76),
        subtype<F::chr_players_teleport>(77),
        subtype<F::chr_set_friction_coef>(78),
        subtype<F::chr_set_stamina_regen>(79),
        subtype<F::chr_goto>(80),
        subtype<F::on_hole_spawned>(81),
        subtype<F::set_boss_end_1>(82),
        subtype<F::set_boss_end_2>(83),
        subtype<F::set_boss_end_3>(84),
        subtype<F::chr_jump_to_safe_place>(85),
        subtype<F::set_constant_force>(86),
        subtype<F::wait_for_timeline_time>(87),
        subtype<F::stop_feedback>(88),
        subtype<F::chr_reset_dynamic_displacement>(89),
        subtype<F::chr_set_character_on_ground>(90),
        subtype<F::set_achievement>(91),
        subtype<F::set_character_trigger_active>(92),
        subtype<F::chr_enable_air_grab>(93),
        subtype<F::reset_destroyables>(94),
        subtype<F::display_go>(95),
        subtype<F::set_robot_parts_feedback>(96),
        subtype<F::chr_check_stance>(97),
        subtype<F::set_robot_active>(98),
        subtype<F::force_onboarding_tutorial_mode>(99),
        subtype<F::set_emergency_teleport>(100),
        subtype<F::chr_heal>(101),
        subtype<F::wait_objective>(102),
        subtype<F::spawn_training_character>(103),
        subtype<F::set_training_options>(104),
        subtype<F::set_training_cleared>(105),
        subtype<F::chr_check_life>(106),
        subtype<F::open_online_screen>(107),
        subtype<F::body_force_hit>(108),
        subtype<F::remove_weapons>(109),
        subtype<F::set_decor_tag>(110),
        subtype<F::check_decor_condition>(111),
        subtype<F::body_check_buff>(112),
        subtype<F::check_game_mode>(113),
        subtype<F::has_double_as_player>(114),
        subtype<F::chr_set_auto_destruct_timer>(115),
        subtype<F::despawn_destroyable>(116),
        subtype<F::story_continue>(117),
        subtype<F::in_game_menu_add>(118),
        subtype<F::cheat_jump_to_scene>(119),
        subtype<F::body_add_buff>(120),
        subtype<F::story_jump>(121),
        subtype<F::wait_story>(122),
        subtype<F::check_key>(123),
        subtype<F::spawn_activable>(124),
        subtype<F::chr_revive_closest_ally>(125),
        subtype<F::chr_set_interact_blurb>(126),
        subtype<F::chr_set_aggro_triggers>(127),
        subtype<F::chr_activate_current_item>(128),
        subtype<F::wait_all_player_outside_menus>(129),
        subtype<F::unlock_key>(130),
        subtype<F::body_set_interact_function>(131),
        subtype<F::stop_chr_feedback>(132),
        subtype<F::swap_body_and_source>(133),
        subtype<F::body_change_teamId>(134),
        subtype<F::convert_to_hubGold>(135),
        subtype<F::present_level>(136),
        subtype<F::open_character_select_screen>(137),
        subtype<F::wait_for_zone>(138),
        subtype<F::chr_unphysical>(139),
        subtype<F::open_P2_join_menu_screen>(140),
        subtype<F::chr_move_override_hurtbox>(141),
        subtype<F::check_inventory_item>(142),
        subtype<F::chr_no_stagger>(143),
        subtype<F::chr_check_last_hit_info>(144),
        subtype<F::chr_move_to_destination>(145),
        subtype<F::unlock_missions>(146),
        subtype<F::open_merchant_screen>(147),
        subtype<F::open_internal_shop_menu_screen>(148),
        subtype<F::save_checkpoint>(149),
        subtype<F::open_internal_enchantment_menu_screen>(150),
        subtype<F::chr_can_control_direction>(151),
        subtype<F::chr_set_dodge_hurtbox>(152),
        subtype<F::chr_set_stat_value>(153),
        subtype<F::random>(154),
        subtype<F::next_node_level>(155),
        subtype<F::chr_stat_condition>(156),
        subtype<F::open_create_lobby_screen>(157),
        subtype<F::chr_move_auto_track>(158),
        subtype<F::chr_collect_pickup>(159),
        subtype<F::count_destroyable>(160),
        subtype<F::set_ai_active>(161),
        subtype<F::chr_hit_break>(163),
        subtype<F::chr_set_punish>(164),
        subtype<F::wave_spawner_set_active>(165),
        subtype<F::wave_spawner_is_finished>(166),
        subtype<F::inventory_open_shop_screen>(167),
        subtype<F::chr_check_state>(168),
        subtype<F::set_key>(169),
        subtype<F::chr_force_grabbed>(170),
        subtype<F::check_currentrun_event>(171),
        subtype<F::chr_fire_burn>(172),
        subtype<F::chr_stop_move>(174),
        subtype<F::spawn_ball>(175),
        subtype<F::chr_drop_stat_to_pickup>(176),
        subtype<F::add_inventory_item>(177),
        subtype<F::remove_inventory_item>(178),
        subtype<F::check_has_rider_mount>(179),
        subtype<F::force_dismount>(180),
        subtype<F::register_companion>(181),
        subtype<F::remove_companion>(182),
        subtype<F::chr_set_ai_active>(183),
        subtype<F::check_companion_count>(184),
        subtype<F::chr_fire_aura>(185),
        subtype<F::select_bodyData_child>(186),
        subtype<F::mount_inactive>(187),
        subtype<F::select_companion>(188),
        subtype<F::if_function>(189),
        subtype<F::switch_function>(190),
        subtype<F::check_Character_in_trigger>(191),
        subtype<F::spawn_and_wait_reward>(192),
        subtype<F::spawn_current_reward_category>(193),
        subtype<F::spawn_reward_totem>(194),
        subtype<F::sylvara_beast_pawn_swap>(195),
        subtype<F::chr_delay_spawn>(196),
        subtype<F::chr_lightning>(197),
        subtype<F::chr_crystal_armor>(198),
        subtype<F::chr_crystal>(199),
        subtype<F::karma_increase>(200),
        subtype<F::chr_modify_speed_to_stick_direction>(201),
        subtype<F::chr_jump_cliff>(202),
        subtype<F::chr_check_emote>(203),
        subtype<F::check_body_alive>(204),
        subtype<F::set_context_source_to_last_hit_source>(205),
        subtype<F::open_firecamp_screen>(206),
        subtype<F::spawn_function>(207),
        subtype<F::arena_lizard_king>(208),
        subtype<F::play_shared_timeline>(209),
        subtype<F::hit_inside_zone>(210),
        subtype<F::despawn_ball>(211),
        subtype<F::open_igm_blood_ritual>(212),
        subtype<F::chr_move_homing>(213),
        subtype<F::check_number_of_player>(214),
        subtype<F::open_igm_choice>(215),
        subtype<F::chr_check_streak>(216),
        subtype<F::check_stat_change>(217),
        subtype<F::for_function>(218),
        subtype<F::check_action_event>(219),
        subtype<F::random_doors>(220),
        subtype<F::launch_video>(221),
        subtype<F::force_robot_animation>(222),
        subtype<F::robotPart_tracking>(223),
        subtype<F::chr_queue_move>(224),
        subtype<F::chr_hit_previous_target>(225),
        subtype<F::chr_check_queue_count>(226),
        subtype<F::chr_set_bonus_weight>(227),
        subtype<F::speed_to_rotation>(228),
        subtype<F::chr_splashbubble>(229),
        subtype<F::chr_wavedash>(230),
        subtype<F::chr_life_decay>(231),
        subtype<F::chr_airForce>(232),
        subtype<F::set_zones_function>(233),
        subtype<F::boolean>(234),
        subtype<F::chr_sonic_boom>(235),
        subtype<F::check_runTime>(236),
        subtype<F::set_goldrush>(237),
        subtype<F::initialize_shop>(238),
        subtype<F::open_inventory_menu>(239),
        subtype<F::spawn_cosmic_accident>(240),
        subtype<F::chr_play_bark>(241),
        subtype<F::chr_check_direction>(242),
        subtype<F::activate_madness_mode>(243),
        subtype<F::chr_apply_unstable>(244),
        subtype<F::set_all_enemy_buff>(245),
        subtype<F::set_key_random_bag>(246),
        subtype<F::chr_apply_chronolock>(247),
        subtype<F::chr_check_grabbed_character>(248),
        subtype<F::chr_spawn_remnant>(249),
        subtype<F::initialize_meta_shop>(250),
        subtype<F::chr_projectile_anchor>(251),
        subtype<F::chr_tether>(252),
        subtype<F::chr_check_ai_active>(253),
        subtype<F::chr_telekinesis>(254),
        subtype<F::chr_set_minimum_life>(255),
        subtype<F::chr_replace_by_new_character>(256),
        subtype<F::activable_set_state>(257),
        subtype<F::odric_add_ritual>(258),
        subtype<F::select_destroyable>(259),
        subtype<F::advance_mission>(260),
        subtype<F::random_selector>(261),
        subtype<F::perma_flag_trigger>(262),
        subtype<F::perma_flag_check>(263),
        subtype<F::run_flag_trigger>(264),
        subtype<F::run_flag_check>(265),
        subtype<F::aging_flag_trigger>(266),
        subtype<F::aging_flag_check>(267),
        subtype<F::execute_global_function>(268),
        subtype<F::quest_event_trigger>(269),
        subtype<F::projectile_behavior>(270),
        subtype<F::chr_disable_rituals>(271),
        subtype<F::execute_default_interaction>(272),
        subtype<F::chr_function_after_not_attacking>(273),
        subtype<F::chr_random_with_luck>(274),
        subtype<F::empty_saved_playerState_shops>(275),
        subtype<F::tevor_staff_charge>(276),
        subtype<F::dwarf_lock_on>(277),
        subtype<F::initialize_museum>(278),
        subtype<F::act_reroll_pickup>(279),
        subtype<F::act_check_pickup_type>(280),
        subtype<F::save_confirmed_state_to_savegame>(281),
        subtype<F::kelvarn_change_main_character>(282),
        subtype<F::spawn_rift>(284),
        subtype<F::chr_select_follower>(285),
        subtype<F::chr_drop_inventory>(286),
        subtype<F::chr_ai_auto_goto>(287),
        subtype<F::clear_all_run_keys>(289),
        subtype<F::clear_all_inventory>(290),
        subtype<F::lit_firecamp>(291),
        subtype<F::chr_spawn_warrior_sword_companion>(293),
        subtype<F::chr_mimic_creator>(294),
        subtype<F::check_last_biome>(295),
        subtype<F::check_player_kill_source>(296),
        subtype<F::show_fidelity_card>(297),
        subtype<F::chr_check_body_can_drop_loot>(299),
        subtype<F::check_inventory_tag>(300),
        subtype<F::chr_call_stat_burst>(301),
        subtype<F::select_bodies_in_radius>(303),
        subtype<F::set_context_body_to_creator>(304),
        subtype<F::select_source>(305),
        subtype<F::chr_respawn>(306),
        subtype<F::chr_set_invisibility>(307),
        subtype<F::check_chr_is_characterData>(308),
        subtype<F::slowmo_on_next_last_kill>(309),
        subtype<F::chr_set_command_blocker>(310),
        subtype<F::body_audio_mute>(311),
        subtype<F::wait>(312),
        subtype<F::force_exit_to_main_menu>(313),
        subtype<F::check_if_in_combat>(314),
        subtype<F::play_sound_on_decor_object>(315),
        subtype<F::spawn_legacy_upgrade>(316),
        subtype<F::perma_flag_check_none>(317),
        subtype<F::destroy_all_projectiles>(389),
        subtype<F::quest_backtrack>(390),
        subtype<F::full_screen_fade>(391),
        subtype<F::chr_stat_distance_function>(393),
        subtype<F::set_bark_enabled>(394),
        subtype<F::body_check_height>(396),
        subtype<F::reduce_key_meta_currency>(398),
        subtype<F::chr_check_is_back_to_wall>(399),
        subtype<F::set_destroyable_playerId_reward>(401),
        subtype<F::playfab_event>(402),
        subtype<F::chr_dash_iframe>(403),
        subtype<F::apply_loadout>(404));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_EXTERN_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData)

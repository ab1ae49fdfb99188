// The records of the powers script functions: registration and the one instantiation of their engines.
#include "script/functions_powers.h"

#include "copy/generated.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_lightning)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_crystal_armor)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_crystal)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_fire_burn)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_projectile_anchor)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_fire_aura)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_stat_distance_function)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_wavedash)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_splashbubble)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_life_decay)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_airForce)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_sonic_boom)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_apply_unstable)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_tether)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_function_after_not_attacking)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::tevor_staff_charge)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::dwarf_lock_on)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_disable_rituals)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FunctionData::chr_replace_by_new_character)

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::FunctionData::chr_lightning,
                       StoneFinchGames::TheGame::FunctionData::chr_crystal_armor,
                       StoneFinchGames::TheGame::FunctionData::chr_crystal,
                       StoneFinchGames::TheGame::FunctionData::chr_fire_burn,
                       StoneFinchGames::TheGame::FunctionData::chr_projectile_anchor,
                       StoneFinchGames::TheGame::FunctionData::chr_fire_aura,
                       StoneFinchGames::TheGame::FunctionData::chr_stat_distance_function,
                       StoneFinchGames::TheGame::FunctionData::chr_wavedash,
                       StoneFinchGames::TheGame::FunctionData::chr_splashbubble,
                       StoneFinchGames::TheGame::FunctionData::chr_life_decay,
                       StoneFinchGames::TheGame::FunctionData::chr_airForce,
                       StoneFinchGames::TheGame::FunctionData::chr_sonic_boom,
                       StoneFinchGames::TheGame::FunctionData::chr_apply_unstable,
                       StoneFinchGames::TheGame::FunctionData::chr_tether,
                       StoneFinchGames::TheGame::FunctionData::chr_function_after_not_attacking,
                       StoneFinchGames::TheGame::FunctionData::tevor_staff_charge,
                       StoneFinchGames::TheGame::FunctionData::dwarf_lock_on,
                       StoneFinchGames::TheGame::FunctionData::chr_disable_rituals,
                       StoneFinchGames::TheGame::FunctionData::chr_replace_by_new_character)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::FunctionData::chr_lightning,
                        StoneFinchGames::TheGame::FunctionData::chr_crystal_armor,
                        StoneFinchGames::TheGame::FunctionData::chr_crystal,
                        StoneFinchGames::TheGame::FunctionData::chr_fire_burn,
                        StoneFinchGames::TheGame::FunctionData::chr_projectile_anchor,
                        StoneFinchGames::TheGame::FunctionData::chr_fire_aura,
                        StoneFinchGames::TheGame::FunctionData::chr_stat_distance_function,
                        StoneFinchGames::TheGame::FunctionData::chr_wavedash,
                        StoneFinchGames::TheGame::FunctionData::chr_splashbubble,
                        StoneFinchGames::TheGame::FunctionData::chr_life_decay,
                        StoneFinchGames::TheGame::FunctionData::chr_airForce,
                        StoneFinchGames::TheGame::FunctionData::chr_sonic_boom,
                        StoneFinchGames::TheGame::FunctionData::chr_apply_unstable,
                        StoneFinchGames::TheGame::FunctionData::chr_tether,
                        StoneFinchGames::TheGame::FunctionData::chr_function_after_not_attacking,
                        StoneFinchGames::TheGame::FunctionData::tevor_staff_charge,
                        StoneFinchGames::TheGame::FunctionData::dwarf_lock_on,
                        StoneFinchGames::TheGame::FunctionData::chr_disable_rituals,
                        StoneFinchGames::TheGame::FunctionData::chr_replace_by_new_character)

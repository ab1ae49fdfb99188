// The code buff kinds' registration and their one instantiation of the record engines.
#include "script/code_buffs.h"

#include "copy/generated.h"
#include "model/record_model.h"
#include "script/function_data.h"
#include "sim/stat_buff.h"

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::ResetIgnoresOnLand)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_fire_burn::BurnBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_fire_aura::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_delay_spawn::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_lightning::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_crystal_armor::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_crystal::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_jump_cliff::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::for_function::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_splashbubble::SplashBubbleBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_wavedash::WaveBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_life_decay::DecayBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_airForce::AirForceBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_sonic_boom::SonicBoomChargeBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::initialize_shop::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_apply_unstable::UnstableBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(
    StoneFinchGames::TheGame::code_buffs::chr_projectile_anchor::AnchorProjectileBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_tether::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(
    StoneFinchGames::TheGame::code_buffs::chr_function_after_not_attacking::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::tevor_staff_charge::StaffChargeBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::dwarf_lock_on::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_mimic_creator::Buff)
KELVARN_INSTANTIATE_RECORD_ENGINES(
    StoneFinchGames::TheGame::code_buffs::chr_stat_distance_function::TrailBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::code_buffs::chr_dash_iframe::Buff)

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_TYPES(code_buffs::ResetIgnoresOnLand, code_buffs::chr_fire_burn::BurnBuff,
                       code_buffs::chr_fire_aura::Buff, code_buffs::chr_delay_spawn::Buff,
                       code_buffs::chr_lightning::Buff, code_buffs::chr_crystal_armor::Buff,
                       code_buffs::chr_crystal::Buff, code_buffs::chr_jump_cliff::Buff,
                       code_buffs::for_function::Buff, code_buffs::chr_splashbubble::SplashBubbleBuff,
                       code_buffs::chr_wavedash::WaveBuff, code_buffs::chr_life_decay::DecayBuff,
                       code_buffs::chr_airForce::AirForceBuff,
                       code_buffs::chr_sonic_boom::SonicBoomChargeBuff, code_buffs::initialize_shop::Buff,
                       code_buffs::chr_apply_unstable::UnstableBuff,
                       code_buffs::chr_projectile_anchor::AnchorProjectileBuff, code_buffs::chr_tether::Buff,
                       code_buffs::chr_function_after_not_attacking::Buff,
                       code_buffs::tevor_staff_charge::StaffChargeBuff, code_buffs::dwarf_lock_on::Buff,
                       code_buffs::chr_mimic_creator::Buff, code_buffs::chr_stat_distance_function::TrailBuff,
                       code_buffs::chr_dash_iframe::Buff)

KELVARN_BIND_COPY_TYPES(code_buffs::ResetIgnoresOnLand, code_buffs::chr_fire_burn::BurnBuff,
                        code_buffs::chr_fire_aura::Buff, code_buffs::chr_delay_spawn::Buff,
                        code_buffs::chr_lightning::Buff, code_buffs::chr_crystal_armor::Buff,
                        code_buffs::chr_crystal::Buff, code_buffs::chr_jump_cliff::Buff,
                        code_buffs::for_function::Buff, code_buffs::chr_splashbubble::SplashBubbleBuff,
                        code_buffs::chr_wavedash::WaveBuff, code_buffs::chr_life_decay::DecayBuff,
                        code_buffs::chr_airForce::AirForceBuff,
                        code_buffs::chr_sonic_boom::SonicBoomChargeBuff, code_buffs::initialize_shop::Buff,
                        code_buffs::chr_apply_unstable::UnstableBuff,
                        code_buffs::chr_projectile_anchor::AnchorProjectileBuff, code_buffs::chr_tether::Buff,
                        code_buffs::chr_function_after_not_attacking::Buff,
                        code_buffs::tevor_staff_charge::StaffChargeBuff, code_buffs::dwarf_lock_on::Buff,
                        code_buffs::chr_mimic_creator::Buff,
                        code_buffs::chr_stat_distance_function::TrailBuff, code_buffs::chr_dash_iframe::Buff)

}  // namespace StoneFinchGames::TheGame

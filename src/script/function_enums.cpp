// The model keys of the enumerations declared in function_enums.h.
#include "script/function_enums.h"

#include "model/enum_registration.h"

namespace StoneFinchGames::TheGame {

KELVARN_REGISTER_ENUMS(
    EnumKey<1194, TheGame::enums::FunctionData::select_character::MethodEnum>,
    EnumKey<1195, TheGame::enums::FunctionData::spawn_character::ChoiceModeEnum>,
    EnumKey<1196, TheGame::enums::FunctionData::chr_turn::TurnTypeEnum>,
    EnumKey<1198, TheGame::enums::FunctionData::chr_throw_weapon::DropType>,
    EnumKey<1199, TheGame::enums::FunctionData::play_feedback::PlayPositionEnum>,
    EnumKey<1200, TheGame::enums::FunctionData::chr_spawn_projectile::SpawnPosEnum>,
    EnumKey<1201, TheGame::enums::FunctionData::chr_spawn_projectile::TargetTypeEnum>,
    EnumKey<1202, TheGame::enums::FunctionData::chr_set_invincible_timer::TypeEnum>,
    EnumKey<1205, TheGame::enums::FunctionData::chr_force_move::TargetTypeEnum>,
    EnumKey<1213, TheGame::enums::FunctionData::chr_jump_to_target::DestinationPositionEnum>,
    EnumKey<1214, TheGame::enums::FunctionData::set_display_train_warning::WarningEnum>,
    EnumKey<1215, TheGame::enums::FunctionData::chr_jump_to_safe_place::DirectionEnum>,
    EnumKey<1218, TheGame::enums::FunctionData::wait_objective::CommandEnum>,
    EnumKey<1219, TheGame::enums::FunctionData::body_check_buff::TargetTypeEnum>,
    EnumKey<1222, TheGame::enums::FunctionData::story_jump::ConflictBehaviorEnum>,
    EnumKey<1223, TheGame::enums::FunctionData::convert_to_hubGold::ActionTakenEnum>,
    EnumKey<1224, TheGame::enums::FunctionData::chr_unphysical::PhysicalityEnum>,
    EnumKey<1225, TheGame::enums::FunctionData::chr_move_override_hurtbox::HurtboxEnum>,
    EnumKey<1226, TheGame::enums::FunctionData::chr_move_to_destination::DestinationPositionEnum>,
    EnumKey<1227, TheGame::enums::FunctionData::chr_check_state::CharacterCheckStateEnum>,
    EnumKey<1230, TheGame::enums::FunctionData::chr_check_streak::PlayerCombatStreakType>,
    EnumKey<1233, TheGame::enums::FunctionData::chr_sonic_boom::ChargeReleaseEnum>,
    EnumKey<1236, TheGame::enums::FunctionData::select_bodies_in_radius::TeamSelectionEnum>,
    EnumKey<1238, TheGame::enums::FunctionData::reduce_key_meta_currency::ReductionTargetEnum>)

}  // namespace StoneFinchGames::TheGame

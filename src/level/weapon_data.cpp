#include "level/weapon_data.h"

#include "copy/generated.h"
#include "level/level_object_data.h"
#include "shell/feedback_data.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::WeaponData)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::WeaponData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::WeaponData)

// Projectile assets and their offset sprites: registration and the one instantiation of their engines.
#include "copy/generated.h"
#include "level/level_object_data.h"
#include "shell/feedback_data.h"
#include "view/animated_sprite_data.h"

using namespace StoneFinchGames::TheGame;

KELVARN_REGISTER_TYPES(ProjectileData, OffsetImageData)
KELVARN_BIND_COPY_TYPES(ProjectileData, OffsetImageData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::ProjectileData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::OffsetImageData)

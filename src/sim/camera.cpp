#include "sim/camera.h"

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::Camera, StoneFinchGames::TheGame::Camera::Target)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::Camera, StoneFinchGames::TheGame::Camera::Target)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Camera::Target)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::Camera)

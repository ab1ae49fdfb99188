// Registration and engines of the character controller and the player's controller. The AI controller's
// own engines are in ai/ai_character_controller.cpp.
#include "body/character_controller.h"

#include "ai/ai_character_controller.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "shell/feedback_data.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::CharacterController,
                       StoneFinchGames::TheGame::PlayerCharacterController)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::CharacterController,
                        StoneFinchGames::TheGame::PlayerCharacterController)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CharacterController)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PlayerCharacterController)

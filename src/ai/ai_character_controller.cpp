// Registration and engines of the AI character controller and its value records.
#include "ai/ai_character_controller.h"

#include "ai/bt_node_data.h"
#include "ai/bt_node_instances.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"
#include "shell/feedback_data.h"

namespace {
using namespace StoneFinchGames::TheGame;
}

KELVARN_REGISTER_TYPES(AiCharacterController, AiToken_s, AiCharacterController::MoveInfo_s, Aggressor_s)
KELVARN_BIND_COPY_TYPES(AiCharacterController)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::AiCharacterController)

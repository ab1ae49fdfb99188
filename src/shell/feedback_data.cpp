// Feedback assets: registration and the one instantiation of their engines.
#include "shell/feedback_data.h"

#include "copy/generated.h"
#include "view/feedback_effects.h"
#include "view/sprite_effect_data.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::FeedbackData)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::FeedbackData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FeedbackData)

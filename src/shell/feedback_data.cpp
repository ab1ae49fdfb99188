#include "shell/feedback_data.h"

#include "copy/generated.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::FeedbackData)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::FeedbackData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::FeedbackData)

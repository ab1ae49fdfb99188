// Legacy feedback tables: registration and the one instantiation of their engines.
#include "view/legacy_feedback_data.h"

#include "copy/generated.h"
#include "shell/feedback_data.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::TheGame::LegacyFeedbackData)
KELVARN_BIND_COPY_TYPES(StoneFinchGames::TheGame::LegacyFeedbackData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::LegacyFeedbackData)

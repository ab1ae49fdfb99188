// The stat buff family: registration and the one instantiation of its engines.
#include "sim/stat_buff.h"

#include "copy/generated.h"
#include "shell/feedback_data.h"

namespace {
using namespace StoneFinchGames::TheGame;
}  // namespace

KELVARN_REGISTER_TYPES(TemporaryStatBuff, StatBuff, BuffStatModifier, StatBuffMove, StatBuffSelector,
                       StatBuffMultiplied)
KELVARN_BIND_COPY_TYPES(StatBuffMove, BuffStatModifier, StatBuffSelector, StatBuff, StatBuffMultiplied,
                        TemporaryStatBuff)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BuffStatModifier)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StatBuff)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StatBuffMove)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StatBuffSelector)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::StatBuffMultiplied)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::TemporaryStatBuff)

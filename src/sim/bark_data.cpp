// Barks: registration and the one instantiation of their engines.
#include "sim/bark_data.h"

#include "copy/generated.h"

namespace {
using namespace StoneFinchGames::TheGame;
}  // namespace

KELVARN_REGISTER_TYPES(BarkCondition, BarkConfigData, BarkEvent, BarkData, BcNotInCombat, BcIsPickupType,
                       BcIsCharacterType, BcIsCurrentBiome, BcIsCurrentRegion, BcHasKey, BcLifeChange)
KELVARN_BIND_COPY_TYPES(BcNotInCombat, BcIsPickupType, BcIsCharacterType, BcIsCurrentBiome, BcIsCurrentRegion,
                        BcHasKey, BcLifeChange, BarkConfigData, BarkEvent, BarkData, BarkCondition)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BarkCondition)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BcNotInCombat)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BcIsPickupType)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BcIsCharacterType)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BcIsCurrentBiome)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BcIsCurrentRegion)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BcHasKey)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BcLifeChange)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BarkConfigData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BarkEvent)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::BarkData)

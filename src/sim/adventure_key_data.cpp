#include "sim/adventure_key_data.h"

#include "body/character_data.h"
#include "copy/generated.h"
#include "level/pickup_data.h"

using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::AssetRef_s;

KELVARN_REGISTER_TYPES(AdventureKeyData, AssetRef_s<CharacterData>)
KELVARN_BIND_COPY_TYPES(AdventureKeyData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::AdventureKeyData)

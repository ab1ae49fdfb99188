// Adventure keys, missions, meta-progression keys and currencies: registration (with the key-to-value
// pairs and DicoLists of missions) and the one instantiation of their engines.
#include "sim/progression_records.h"

#include "copy/generated.h"

namespace {
using namespace StoneFinchGames::TheGame;
using StoneFinchGames::CommonLib::KeyValue_s;
}  // namespace

KELVARN_REGISTER_TYPES(AdventureKey_s, MissionData, KeyValue_s<AdventureKey_s, Fix>, DicoList<AdventureKey_s, Fix>,
                       MetaProgressionKeyData, CurrencyData)
KELVARN_BIND_COPY_TYPES(MissionData, MetaProgressionKeyData, CurrencyData)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::MissionData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::MetaProgressionKeyData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::CurrencyData)

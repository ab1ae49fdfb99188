// Pickup descriptions: registration and the one instantiation of their engines.
#include "sim/pickup_description.h"

#include "copy/generated.h"
#include "sim/stat_buff.h"

namespace {
using namespace StoneFinchGames::TheGame;
}  // namespace

KELVARN_REGISTER_TYPES(PickupRarity_s, Lexicon_s, PickupStatDescriptionData)
KELVARN_BIND_COPY_TYPES(PickupStatDescriptionData)

KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::PickupStatDescriptionData)

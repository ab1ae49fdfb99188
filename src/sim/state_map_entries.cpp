// The entries of the game and player states' maps (string to int, string to text, string to Fix, player
// index to a map of Fix, character path to shop items) entered in the type registry, so that their model
// keys bind and a lone entry can be written and read by key.
#include "core/fix.h"
#include "core/key_value_pair_record.h"
#include "core/str.h"
#include "igm/shop_item_instance.h"
#include "model/record_model.h"

namespace {
using StoneFinchGames::CommonLib::Fix;
using StoneFinchGames::CommonLib::KeyValuePair;
using StoneFinchGames::CommonLib::String;
using FixByName = StoneFinchGames::CommonLib::Dictionary<String, Fix>;
using ShopItems = StoneFinchGames::CommonLib::List<StoneFinchGames::CommonLib::Ptr<StoneFinchGames::TheGame::ShopItemInstance>>;
}  // namespace

KELVARN_REGISTER_TYPES(KeyValuePair<String, int32_t>, KeyValuePair<String, Fix>, KeyValuePair<String, String>,
                       KeyValuePair<int32_t, FixByName>, KeyValuePair<String, ShopItems>)

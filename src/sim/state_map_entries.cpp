// The entries of the game and player states' maps (string to int, string to text, string to Fix) entered
// in the type registry, so that their model keys bind and a lone entry can be written and read by key.
#include "core/fix.h"
#include "core/key_value_pair_record.h"
#include "core/str.h"
#include "model/record_model.h"

namespace {
using StoneFinchGames::CommonLib::Fix;
using StoneFinchGames::CommonLib::KeyValuePair;
using StoneFinchGames::CommonLib::String;
}  // namespace

KELVARN_REGISTER_TYPES(KeyValuePair<String, int32_t>, KeyValuePair<String, Fix>, KeyValuePair<String, String>)

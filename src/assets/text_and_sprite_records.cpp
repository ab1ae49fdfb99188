// The localisation table, the sprite image and the entries and references they bring enter the type
// registry, so that the data file finds them by name and their model keys bind.
#include "assets/text_and_sprite_records.h"

#include "core/key_value_pair_record.h"
#include "model/record_model.h"

namespace {
using namespace StoneFinchGames::CommonLib;
using Texts = Dictionary<String, String>;
}  // namespace

KELVARN_REGISTER_TYPES(KeyValuePair<String, String>, KeyValuePair<String, Texts>, LocalizationData,
                       AssetRef_s<TextureProxy>, SpriteData::Quad_s, SpriteData, AssetRef_s<SpriteData>)

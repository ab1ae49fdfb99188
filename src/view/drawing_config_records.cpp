#include "view/drawing_config_records.h"

#include "assets/texture_proxy.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "engine/fw/sprite_data.h"
#include "model/record_model.h"

using StoneFinchGames::CommonLib::AssetRef_s;
using StoneFinchGames::TheGame::HideableDetailSprite;
using StoneFinchGames::TheGame::SpriteDrawerData;

KELVARN_REGISTER_TYPES(SpriteDrawerData, HideableDetailSprite, AssetRef_s<SpriteDrawerData>)
KELVARN_BIND_COPY_TYPES(SpriteDrawerData, HideableDetailSprite)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SpriteDrawerData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::HideableDetailSprite)

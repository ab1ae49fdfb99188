#include "view/drawing_config_records.h"

#include "assets/texture_proxy.h"
#include "copy/generated.h"
#include "core/core_records.h"
#include "assets/video_data.h"
#include "engine/fw/sprite_data.h"
#include "level/post_fx_setting.h"
#include "model/record_model.h"

namespace StoneFinchGames::TheGame {

GraphicsConfigData::GraphicsConfigData() : postFx(CommonLib::make<PostFxSetting>()) {}

}  // namespace StoneFinchGames::TheGame

using StoneFinchGames::CommonLib::AssetRef_s;
using StoneFinchGames::TheGame::GraphicsConfigData;
using StoneFinchGames::TheGame::HideableDetailSprite;
using StoneFinchGames::TheGame::SpriteDrawerData;

KELVARN_REGISTER_TYPES(GraphicsConfigData, SpriteDrawerData, HideableDetailSprite, AssetRef_s<SpriteDrawerData>,
                       AssetRef_s<GraphicsConfigData>)
KELVARN_BIND_COPY_TYPES(GraphicsConfigData, SpriteDrawerData, HideableDetailSprite)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::GraphicsConfigData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::SpriteDrawerData)
KELVARN_INSTANTIATE_RECORD_ENGINES(StoneFinchGames::TheGame::HideableDetailSprite)

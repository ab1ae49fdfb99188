// The engine's asset records (the dependency table, texture and shader proxies, the localisation table,
// videos and their subtitles, sprite images) take their places in the copy and equality registries;
// their engines are instantiated here.
// References to videos and shaders enter the type registry here.
#include "assets/asset_dependencies.h"
#include "assets/text_and_sprite_records.h"
#include "assets/texture_proxy.h"
#include "assets/video_data.h"
#include "copy/generated.h"
#include "core/asset_ref.h"
#include "model/record_model.h"

using namespace StoneFinchGames::CommonLib;

KELVARN_BIND_COPY_TYPES(AssetDependencyCacheData, TextureProxy, ShaderProxy, LocalizationData, VideoData,
                        VideoSubTitle, SpriteData)
KELVARN_REGISTER_TYPES(AssetRef_s<VideoData>, AssetRef_s<ShaderProxy>)

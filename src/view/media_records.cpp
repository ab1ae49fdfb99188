// The engine's asset records (the dependency table, texture and shader proxies, videos and their
// subtitles) take their places in the copy and equality registries; their engines are instantiated here.
// References to videos and shaders enter the type registry here.
#include "assets/asset_dependencies.h"
#include "assets/texture_proxy.h"
#include "assets/video_data.h"
#include "copy/generated.h"
#include "core/asset_ref.h"
#include "model/record_model.h"

using namespace StoneFinchGames::CommonLib;

KELVARN_BIND_COPY_TYPES(AssetDependencyCacheData, TextureProxy, ShaderProxy, VideoData, VideoSubTitle)
KELVARN_REGISTER_TYPES(AssetRef_s<VideoData>, AssetRef_s<ShaderProxy>)

// The engine's asset records (the dependency table, texture and shader proxies, videos and their
// subtitles) take their places in the copy and equality registries; their engines are instantiated here.
#include "assets/asset_dependencies.h"
#include "assets/texture_proxy.h"
#include "assets/video_data.h"
#include "copy/generated.h"

using namespace StoneFinchGames::CommonLib;

KELVARN_BIND_COPY_TYPES(AssetDependencyCacheData, TextureProxy, ShaderProxy, VideoData, VideoSubTitle)

#include "assets/drawing_resolvers.h"

#include "assets/asset_cache.h"
#include "assets/texture_proxy.h"
#include "engine/fw/xna_render.h"

namespace StoneFinchGames::CommonLib::asset_cache {

namespace {
// A texture the cache cannot provide resolves to nothing: the render layer draws its default texture.
Ptr<TextureProxy> fetch_texture(const String& path) {
    if (String::IsNullOrWhiteSpace(path)) return nullptr;
    try {
        return get<TextureProxy>(path);
    } catch (const Exception&) {
        return nullptr;
    }
}
}  // namespace

void install_drawing_resolvers() {
    xna::set_texture_resolver([](const String& path) -> Ptr<PlatformStrict::Texture2D> {
        Ptr<TextureProxy> proxy = fetch_texture(path);
        if (!proxy || proxy->IsDisposed()) return nullptr;
        return proxy->texture;
    });
    xna::set_shader_resolver([](const String& path) -> Ptr<PlatformStrict::Effect> {
        // A shader goes through the cache like any other asset, a blank path included: a missing or
        // malformed one raises the cache's own error (a malformed one names its line).
        return get<ShaderProxy>(path)->effect;
    });
}

}  // namespace StoneFinchGames::CommonLib::asset_cache

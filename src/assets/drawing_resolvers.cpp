#include "assets/drawing_resolvers.h"

#include "assets/asset_cache.h"
#include "assets/texture_proxy.h"
#include "engine/fw/xna_render.h"

namespace StoneFinchGames::CommonLib::asset_cache {

namespace {
template <class Proxy>
Ptr<Proxy> fetch(const String& path) {
    if (String::IsNullOrWhiteSpace(path)) return nullptr;
    try {
        return get<Proxy>(path);
    } catch (const Exception&) {
        return nullptr;
    }
}
}  // namespace

void install_drawing_resolvers() {
    xna::set_texture_resolver([](const String& path) -> Ptr<PlatformStrict::Texture2D> {
        Ptr<TextureProxy> proxy = fetch<TextureProxy>(path);
        if (!proxy || proxy->IsDisposed()) return nullptr;
        return proxy->texture;
    });
    xna::set_shader_resolver([](const String& path) -> Ptr<PlatformStrict::Effect> {
        Ptr<ShaderProxy> proxy = fetch<ShaderProxy>(path);
        return proxy ? proxy->effect : nullptr;
    });
}

}  // namespace StoneFinchGames::CommonLib::asset_cache

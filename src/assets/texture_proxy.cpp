#include "assets/texture_proxy.h"

#include <string_view>

#include "assets/asset_cache.h"
#include "assets/texture_container.h"
#include "core/exceptions.h"
#include "engine/fw/platform_strict.h"
#include "core/log.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::CommonLib::TextureProxy, StoneFinchGames::CommonLib::ShaderProxy,
                       StoneFinchGames::CommonLib::SoundBankDummyAsset)

namespace StoneFinchGames::CommonLib {

namespace {
PlatformStrict::GraphicsDevice& device_for(const String& path) {
    PlatformStrict::GraphicsDevice* device = asset_cache::get_graphics_device();
    if (!device) throw InvalidOperationException("No graphics device to load " + path);
    return *device;
}
}  // namespace

int64_t texture_ram_bytes(TextureRamFormat format, int32_t width, int32_t height) {
    const int64_t pixels = int64_t(width) * height;
    switch (format) {
        case TextureRamFormat::Alpha8:
            return pixels;
        case TextureRamFormat::Dxt1:
            return pixels / 2;
        case TextureRamFormat::Dxt3:
        case TextureRamFormat::Dxt5:
            return pixels;
        default:
            return pixels * 4;
    }
}

TextureProxy::TextureProxy(const String& path, std::span<const uint8_t> content) {
    texture = texture_container::load(device_for(path), path, content);
    utils::release_assert(texture != nullptr, "Could not load texture: " + path);
    width = texture->Width();
    height = texture->Height();
}

TextureProxy::~TextureProxy() = default;

const Ptr<PlatformStrict::Texture2D>& TextureProxy::get_XnaTexture() const {
    if (texture) {
        utils::release_assert(!texture->IsDisposed(), "Texture should not be disposed.");
        return texture;
    }
    if (isDisposed) throw InvalidOperationException("Trying to access a disposed TextureProxy.");
    throw InvalidOperationException("Trying to access an uninitialized TextureProxy.");
}

IntRect_s TextureProxy::get_Bounds() const {
    return IntRect_s(0, 0, width, height);
}

int64_t TextureProxy::get_RamBytes() const {
    const bool alpha = texture && texture->Format() == PlatformStrict::SurfaceFormat::Alpha8;
    return texture_ram_bytes(alpha ? TextureRamFormat::Alpha8 : TextureRamFormat::Color, width, height);
}

void TextureProxy::Dispose() {
    utils::release_assert(texture != nullptr, "Trying to Dispose a TextureProxy with a null texture.");
    isDisposed = true;
    texture->Dispose();
    texture = nullptr;
}

ShaderProxy::ShaderProxy(const String& path, std::span<const uint8_t> content) {
    CustomContentManager reader(device_for(path));
    effect = reader.read_shader(path, texture_container::make_view_stream(content));
}

ShaderProxy::~ShaderProxy() = default;

PlatformStrict::Effect& ShaderProxy::loaded_effect() const {
    // A proxy read from a record holds no shader, and a disposed one none any more.
    if (!effect) throw InvalidOperationException("Trying to use a ShaderProxy that holds no shader.");
    return *effect;
}

int32_t ShaderProxy::get_CurrentTechnique() const {
    return loaded_effect().CurrentTechnique();
}
void ShaderProxy::set_CurrentTechnique(int32_t index) {
    loaded_effect().set_CurrentTechnique(index);
}
const std::vector<PlatformStrict::EffectTechnique>& ShaderProxy::get_Techniques() const {
    return loaded_effect().Techniques();
}

void ShaderProxy::Dispose() {
    if (effect) effect->Dispose();
    effect = nullptr;
}

}  // namespace StoneFinchGames::CommonLib

#pragma once
// The texture and shader assets of the cache: each owns one framework object, builds it from the bytes
// of its content file, reports its size and releases it when the cache unloads it. Both have an empty
// record form: a texture or shader field inside a record reads back as an empty proxy.
#include <cstdint>
#include <span>

#include "core/int_vec.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "engine/fw/graphics_device.h"

namespace StoneFinchGames::CommonLib {

// Formats whose memory the estimate knows; the device itself holds Color and Alpha8 textures.
enum class TextureRamFormat : int32_t { Color, Alpha8, Dxt1, Dxt3, Dxt5 };
// Estimated bytes: Alpha8 w×h; Dxt1 w×h/2; Dxt3 and Dxt5 w×h; any other format w×h×4.
int64_t texture_ram_bytes(TextureRamFormat format, int32_t width, int32_t height);

class TextureProxy {
public:
    TextureProxy() = default;
    // Builds the texture from one texture container (texture_container.h) read from `content`.
    TextureProxy(const String& path, std::span<const uint8_t> content);
    virtual ~TextureProxy();
    TextureProxy(const TextureProxy&) = delete;
    TextureProxy& operator=(const TextureProxy&) = delete;

    // The framework texture; fails for an empty or disposed proxy.
    const Ptr<PlatformStrict::Texture2D>& get_XnaTexture() const;
    int32_t get_Width() const { return width; }
    int32_t get_Height() const { return height; }
    IntRect_s get_Bounds() const;
    int64_t get_RamBytes() const;
    void Dispose();
    bool IsDisposed() const { return isDisposed; }

    Ptr<PlatformStrict::Texture2D> texture;
    int32_t width = 0;
    int32_t height = 0;
    bool isDisposed = false;
};

class ShaderProxy {
public:
    ShaderProxy() = default;
    // Compiles the shader from its program text (the project's GLSL format, effect_source.h).
    ShaderProxy(const String& path, std::span<const uint8_t> content);
    virtual ~ShaderProxy();
    ShaderProxy(const ShaderProxy&) = delete;
    ShaderProxy& operator=(const ShaderProxy&) = delete;

    const Ptr<PlatformStrict::Effect>& get_Effect() const { return effect; }
    int32_t get_CurrentTechnique() const;
    void set_CurrentTechnique(int32_t index);
    const std::vector<PlatformStrict::EffectTechnique>& get_Techniques() const;
    void Dispose();

    Ptr<PlatformStrict::Effect> effect;

private:
    PlatformStrict::Effect& loaded_effect() const;
};

// The marker type of sound-bank ids: a bank is loaded and unloaded by the sound engine, never stored.
class SoundBankDummyAsset {
public:
    virtual ~SoundBankDummyAsset() = default;
};

template <>
struct RecordTraits<TextureProxy> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.TextureProxy";
    static constexpr int32_t copy_index = 1;
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<ShaderProxy> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.ShaderProxy";
    static constexpr int32_t copy_index = 2;
    static constexpr std::tuple<> members{};
};
template <>
struct RecordTraits<SoundBankDummyAsset> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.Wwise+SoundBankDummyAsset";
    static constexpr std::tuple<> members{};
};

}  // namespace StoneFinchGames::CommonLib

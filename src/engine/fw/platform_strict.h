#pragma once
// The `platform_strict` graphics bindings: loading a shader or texture from a stream the caller supplies,
// finding and setting a shader parameter, applying a shader. Shaders and textures cross this layer as
// untyped resource handles; the content manager reads exactly the stream it is given and never opens files.
//
// Shader streams hold the project's GLSL shader text (effect_source.h), stored under the shader's asset path
// as "<path>.glsl". Texture streams hold either a PNG image or the project's texture container:
//   bytes 0..3   "KTEX"
//   int32 LE     version (1)
//   int32 LE     width, then height (1..8192)
//   int32 LE     format: 0 = Color (r, g, b, a bytes per pixel), 1 = Alpha8 (one byte per pixel)
//   then width × height pixels, rows top to bottom.
#include <functional>
#include <istream>
#include <map>
#include <memory>

#include "engine/fw/graphics_device.h"

namespace StoneFinchGames::CommonLib {

using PlatformStrict::GraphicsResource;

class CustomContentManager {
public:
    explicit CustomContentManager(PlatformStrict::GraphicsDevice& device) : device_(device) {}
    // Reads a shader or texture from the stream. On success the stream is released (disposed); on failure
    // the error passes through and the stream stays held until the next read.
    Ptr<PlatformStrict::Effect> read_shader(const String& assetName, Ptr<std::istream> stream);
    Ptr<PlatformStrict::Texture2D> read_texture(const String& assetName, Ptr<std::istream> stream);
    // Loading by name is not supported: always InvalidOperationException.
    [[noreturn]] void Load(const String& assetName);
    const Ptr<std::istream>& stream() const { return stream_; }

private:
    PlatformStrict::GraphicsDevice& device_;
    Ptr<std::istream> stream_;
};

namespace platform_strict {

// Creates the content manager over the device (the framework host calls this).
void graphics_initialize(PlatformStrict::GraphicsDevice& device);
void graphics_shutdown();
Ptr<GraphicsResource> shader_load(const String& assetName, Ptr<std::istream> stream);
Ptr<GraphicsResource> texture_load(const String& assetName, Ptr<std::istream> stream);
// Null when the shader has no parameter of that name; InvalidCastException for a handle that is no shader.
Ptr<PlatformStrict::EffectParameter> shader_get_parameter(const Ptr<GraphicsResource>& shader,
                                                          const String& name);
void shader_parameter_set_value_float(const Ptr<PlatformStrict::EffectParameter>& parameter, float value);
void shader_parameter_set_value_texture(const Ptr<PlatformStrict::EffectParameter>& parameter,
                                        const Ptr<GraphicsResource>& texture);
// Applies pass 0 of technique 0; ArgumentOutOfRangeException for a shader without technique.
void shader_apply(const Ptr<GraphicsResource>& shader);

// A shader resolver for the render layer (xna::set_shader_resolver) until the asset cache provides one:
// loads "<dataFolder>/<asset path>.glsl" at first use, keeps it, and loads it again once it was disposed.
// A missing file gives null; a malformed one raises its error.
std::function<Ptr<PlatformStrict::Effect>(const String&)> shader_file_resolver(const std::string& dataFolder);

}  // namespace platform_strict
}  // namespace StoneFinchGames::CommonLib

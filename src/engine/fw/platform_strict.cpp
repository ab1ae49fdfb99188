#include "engine/fw/platform_strict.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>

#include "core/exceptions.h"
#include "engine/fw/fna_logger.h"

namespace StoneFinchGames::CommonLib {

using namespace PlatformStrict;

namespace {

std::vector<uint8_t> read_all(std::istream& in) {
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

int32_t le32(const uint8_t* p) {
    return int32_t(uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24));
}

// Brackets a phase of texture reading with the framework's profiler hooks.
struct ProfilerPhase {
    String name;
    explicit ProfilerPhase(const char* n) : name(n) {
        if (FNALoggerEXT::profilerBeginDelegate) FNALoggerEXT::profilerBeginDelegate(name);
    }
    ~ProfilerPhase() {
        if (FNALoggerEXT::profilerEndDelegate) FNALoggerEXT::profilerEndDelegate(name);
    }
};

[[noreturn]] void bad(const String& name, const std::string& why) {
    throw FormatException(String("Texture \"" + name.str() + "\": " + why));
}

}  // namespace

Ptr<Effect> CustomContentManager::read_shader(const String& assetName, Ptr<std::istream> stream) {
    stream_ = std::move(stream);
    if (!stream_) throw ArgumentNullException("stream");
    std::vector<uint8_t> bytes = read_all(*stream_);
    auto effect = device_.CreateEffect(
        assetName, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    stream_.reset();
    return effect;
}

Ptr<Texture2D> CustomContentManager::read_texture(const String& assetName, Ptr<std::istream> stream) {
    stream_ = std::move(stream);
    if (!stream_) throw ArgumentNullException("stream");
    // The four phases of the framework's texture reader: header, creation, pixel bytes, upload.
    std::vector<uint8_t> bytes;
    int32_t width = 0, height = 0;
    SurfaceFormat format = SurfaceFormat::Color;
    png_image png;
    std::memset(&png, 0, sizeof png);
    struct PngGuard {
        png_image& p;
        ~PngGuard() { png_image_free(&p); }
    } guard{png};
    bool isPng = false;
    {
        ProfilerPhase phase("texture read header");
        bytes = read_all(*stream_);
        static const uint8_t pngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        isPng = bytes.size() >= 8 && std::memcmp(bytes.data(), pngSignature, 8) == 0;
        if (isPng) {
            png.version = PNG_IMAGE_VERSION;
            if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size()))
                bad(assetName, png.message);
            width = int32_t(std::min<png_uint_32>(png.width, 1u << 30));
            height = int32_t(std::min<png_uint_32>(png.height, 1u << 30));
            png.format = PNG_FORMAT_RGBA;
        } else {
            if (bytes.size() < 20 || std::memcmp(bytes.data(), "KTEX", 4) != 0)
                bad(assetName, "not a texture file");
            int32_t version = le32(&bytes[4]), f = le32(&bytes[16]);
            width = le32(&bytes[8]);
            height = le32(&bytes[12]);
            if (version != 1) bad(assetName, "unknown version " + std::to_string(version));
            if (f != 0 && f != 1) bad(assetName, "unknown format " + std::to_string(f));
            format = f == 0 ? SurfaceFormat::Color : SurfaceFormat::Alpha8;
        }
        if (width < 1 || height < 1 || width > 8192 || height > 8192) bad(assetName, "size outside 1..8192");
    }
    const size_t needed = size_t(width) * size_t(height) * size_t(surface_format_bytes_per_pixel(format));
    Ptr<Texture2D> texture;
    {
        ProfilerPhase phase("texture create");
        texture = device_.CreateTexture(assetName, width, height, format);
    }
    const uint8_t* pixels = nullptr;
    std::vector<uint8_t> decoded;
    {
        ProfilerPhase phase("texture read bytes");
        if (isPng) {
            decoded.resize(PNG_IMAGE_SIZE(png));
            if (!png_image_finish_read(&png, nullptr, decoded.data(), 0, nullptr))
                bad(assetName, png.message);
            pixels = decoded.data();
        } else {
            if (bytes.size() - 20 < needed) bad(assetName, "truncated pixel data");
            pixels = bytes.data() + 20;
        }
    }
    {
        ProfilerPhase phase("texture set data");
        texture->SetData(pixels, needed);
    }
    stream_.reset();
    return texture;
}

void CustomContentManager::Load(const String& assetName) {
    throw InvalidOperationException(String("Loading by name is not supported: \"" + assetName.str() + "\""));
}

namespace platform_strict {

namespace {
std::unique_ptr<CustomContentManager>& manager() {
    static std::unique_ptr<CustomContentManager> m;
    return m;
}
CustomContentManager& content() {
    if (!manager()) throw InvalidOperationException("The graphics device is not created");
    return *manager();
}
Ptr<Effect> as_effect(const Ptr<GraphicsResource>& handle) {
    auto e = std::dynamic_pointer_cast<Effect>(handle);
    if (!e) throw InvalidCastException("The handle is not a shader");
    return e;
}
}  // namespace

void graphics_initialize(GraphicsDevice& device) {
    manager() = std::make_unique<CustomContentManager>(device);
}
void graphics_shutdown() {
    manager().reset();
}

Ptr<GraphicsResource> shader_load(const String& assetName, Ptr<std::istream> stream) {
    return content().read_shader(assetName, std::move(stream));
}

Ptr<GraphicsResource> texture_load(const String& assetName, Ptr<std::istream> stream) {
    return content().read_texture(assetName, std::move(stream));
}

Ptr<EffectParameter> shader_get_parameter(const Ptr<GraphicsResource>& shader, const String& name) {
    return as_effect(shader)->Parameter(name);
}

void shader_parameter_set_value_float(const Ptr<EffectParameter>& parameter, float value) {
    if (!parameter) throw NullReferenceException("parameter");
    parameter->SetValue(value);
}

void shader_parameter_set_value_texture(const Ptr<EffectParameter>& parameter,
                                        const Ptr<GraphicsResource>& texture) {
    if (!parameter) throw NullReferenceException("parameter");
    auto t = std::dynamic_pointer_cast<Texture2D>(texture);
    if (texture && !t) throw InvalidCastException("The handle is not a texture");
    parameter->SetValue(t);
}

void shader_apply(const Ptr<GraphicsResource>& shader) {
    auto e = as_effect(shader);
    if (e->Techniques().empty()) throw ArgumentOutOfRangeException("index");
    if (e->IsDisposed() || !e->device())
        throw InvalidOperationException("Cannot access a disposed object: Effect");
    e->device()->ApplyEffect(*e, 0, 0);
}

std::function<Ptr<Effect>(const String&)> shader_file_resolver(const std::string& dataFolder) {
    auto cache = std::make_shared<std::map<std::string, Ptr<Effect>>>();
    return [cache, dataFolder](const String& path) -> Ptr<Effect> {
        Ptr<Effect>& slot = (*cache)[path.str()];
        if (slot && !slot->IsDisposed()) return slot;
        auto file =
            std::make_shared<std::ifstream>(dataFolder + "/" + path.str() + ".glsl", std::ios::binary);
        if (!*file) return nullptr;
        slot = std::static_pointer_cast<Effect>(shader_load(path, file));
        return slot;
    };
}

}  // namespace platform_strict
}  // namespace StoneFinchGames::CommonLib

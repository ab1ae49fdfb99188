#include "assets/texture_container.h"

#include <cstring>
#include <istream>
#include <streambuf>

#include "core/exceptions.h"
#include "engine/fw/platform_strict.h"

namespace StoneFinchGames::CommonLib::texture_container {

using PlatformStrict::SurfaceFormat;

namespace {
// An input stream over bytes that stay owned by the caller.
class ViewBuffer : public std::streambuf {
public:
    explicit ViewBuffer(std::span<const uint8_t> bytes) {
        char* b = const_cast<char*>(reinterpret_cast<const char*>(bytes.data()));
        setg(b, b, b + bytes.size());
    }
};
class ViewStream : public std::istream {
public:
    explicit ViewStream(std::span<const uint8_t> bytes) : std::istream(nullptr), buffer_(bytes) {
        rdbuf(&buffer_);
    }

private:
    ViewBuffer buffer_;
};
void put32(std::vector<uint8_t>& out, int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
}
int32_t get32(const uint8_t* p) {
    return static_cast<int32_t>(uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 |
                                uint32_t(p[3]) << 24);
}
int32_t bytes_per_pixel(SurfaceFormat f) {
    return f == SurfaceFormat::Alpha8 ? 1 : 4;
}
}  // namespace

Ptr<std::istream> make_view_stream(std::span<const uint8_t> bytes) {
    return make<ViewStream>(bytes);
}

std::vector<uint8_t> encode(SurfaceFormat format, int32_t width, int32_t height,
                            std::span<const uint8_t> pixels) {
    if (width < 1 || height < 1 || width > max_side || height > max_side)
        throw ArgumentException("Texture size out of range");
    const int64_t expected = int64_t(width) * height * bytes_per_pixel(format);
    if (static_cast<int64_t>(pixels.size()) != expected)
        throw ArgumentException("Pixel byte count does not match");
    std::vector<uint8_t> out = {'K', 'T', 'E', 'X'};
    put32(out, 1);
    put32(out, width);
    put32(out, height);
    put32(out, format == SurfaceFormat::Alpha8 ? 1 : 0);
    out.insert(out.end(), pixels.begin(), pixels.end());
    return out;
}

Header read_header(const String& name, std::span<const uint8_t> content) {
    auto bad = [&](const char* why) {
        return FormatException("Invalid texture content " + name + ": " + why);
    };
    if (content.size() < static_cast<size_t>(header_size)) throw bad("shorter than its header");
    const uint8_t* p = content.data();
    if (std::memcmp(p, "KTEX", 4) != 0) throw bad("not a texture container");
    if (get32(p + 4) != 1) throw bad("unknown version");
    Header h;
    const int32_t format = get32(p + 16);
    if (format == 0)
        h.format = SurfaceFormat::Color;
    else if (format == 1)
        h.format = SurfaceFormat::Alpha8;
    else
        throw bad("unknown pixel format");
    h.width = get32(p + 8);
    h.height = get32(p + 12);
    if (h.width < 1 || h.height < 1 || h.width > max_side || h.height > max_side)
        throw bad("size out of range");
    h.pixelBytes = h.width * h.height * bytes_per_pixel(h.format);
    if (content.size() - header_size < static_cast<size_t>(h.pixelBytes)) throw bad("pixels cut short");
    return h;
}

Ptr<PlatformStrict::Texture2D> load(PlatformStrict::GraphicsDevice& device, const String& name,
                                    std::span<const uint8_t> content) {
    const Header h = read_header(name, content);
    CustomContentManager reader(device);
    return reader.read_texture(name, make_view_stream(content.first(h.total())));
}

}  // namespace StoneFinchGames::CommonLib::texture_container

#pragma once
// The project's texture container: the content of one texture as the packs store it (deflated) and the
// cache uploads it (inflated), read by the framework layer's content reader (engine/fw/platform_strict.h).
// All integers little-endian:
//
//   offset  size  field
//   0       4     magic "KTEX"
//   4       4     version (int32), 1
//   8       4     width in pixels (int32, 1 .. 8192)
//   12      4     height in pixels (int32, 1 .. 8192)
//   16      4     pixel format (int32): 0 = Color (4 bytes per pixel: r, g, b, a; 32-bit colour with
//                 8-bit alpha), 1 = Alpha8 (1 byte per pixel: alpha)
//   20      ...   width × height pixels, rows top to bottom
//
// Bytes after the pixels are ignored, so a container may sit at the start of a larger buffer.
#include <cstdint>
#include <istream>
#include <span>
#include <vector>

#include "core/str.h"
#include "engine/fw/graphics_device.h"

namespace StoneFinchGames::CommonLib::texture_container {

constexpr int32_t header_size = 20;
constexpr int32_t max_side = 8192;
// The largest container: header and max_side × max_side pixels of 4 bytes.
constexpr size_t max_content_bytes = static_cast<size_t>(header_size) + size_t{max_side} * max_side * 4;

struct Header {
    PlatformStrict::SurfaceFormat format = PlatformStrict::SurfaceFormat::Color;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pixelBytes = 0;
    // Header and pixels: the bytes the container occupies.
    size_t total() const { return static_cast<size_t>(header_size) + static_cast<size_t>(pixelBytes); }
};

// The container of the given pixels; ArgumentException when the pixel count does not match.
std::vector<uint8_t> encode(PlatformStrict::SurfaceFormat format, int32_t width, int32_t height,
                            std::span<const uint8_t> pixels);
// Reads and checks the header; FormatException naming `name` for anything that is not a whole container.
Header read_header(const String& name, std::span<const uint8_t> content);
// An input stream over bytes the caller keeps alive while it reads.
Ptr<std::istream> make_view_stream(std::span<const uint8_t> bytes);
// Creates the texture on the device and uploads the pixels, through the framework's content reader.
Ptr<PlatformStrict::Texture2D> load(PlatformStrict::GraphicsDevice& device, const String& name,
                                    std::span<const uint8_t> content);

}  // namespace StoneFinchGames::CommonLib::texture_container

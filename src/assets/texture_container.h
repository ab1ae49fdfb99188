#pragma once
// The project's texture container: the content of one texture as the packs store it (deflated) and the
// cache uploads it (inflated). All integers little-endian:
//
//   offset  size  field
//   0       4     magic "KTEX"
//   4       1     version, 1
//   5       1     pixel format: 0 = Color (4 bytes per pixel: r, g, b, a; 32-bit colour with 8-bit alpha),
//                 1 = Alpha8 (1 byte per pixel: alpha)
//   6       2     reserved, 0
//   8       4     width in pixels (int32, 1 .. 16384)
//   12      4     height in pixels (int32, 1 .. 16384)
//   16      4     pixel byte count (int32) = width × height × bytes per pixel
//   20      ...   the pixels, rows top to bottom
//
// Bytes after the pixels are ignored, so a container may sit at the start of a larger buffer.
#include <cstdint>
#include <span>
#include <vector>

#include "core/str.h"
#include "engine/fw/graphics_device.h"

namespace StoneFinchGames::CommonLib::texture_container {

constexpr int32_t header_size = 20;
constexpr int32_t max_side = 16384;

struct Header {
    PlatformStrict::SurfaceFormat format = PlatformStrict::SurfaceFormat::Color;
    int32_t width = 0;
    int32_t height = 0;
    int32_t pixelBytes = 0;
};

// The container of the given pixels; ArgumentException when the pixel count does not match.
std::vector<uint8_t> encode(PlatformStrict::SurfaceFormat format, int32_t width, int32_t height,
                            std::span<const uint8_t> pixels);
// Reads and checks the header; FormatException naming `name` for anything that is not a whole container.
Header read_header(const String& name, std::span<const uint8_t> content);
// Creates the texture on the device and uploads the pixels.
Ptr<PlatformStrict::Texture2D> load(PlatformStrict::GraphicsDevice& device, const String& name,
                                    std::span<const uint8_t> content);

}  // namespace StoneFinchGames::CommonLib::texture_container

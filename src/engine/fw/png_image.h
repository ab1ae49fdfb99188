#pragma once
// PNG files for screenshots and test images (libpng): 8-bit RGBA, rows top to bottom.
#include <cstdint>
#include <string>
#include <vector>

namespace StoneFinchGames::PlatformStrict {

struct RgbaImage {
    int32_t width = 0, height = 0;
    std::vector<uint8_t> pixels;  // width × height × 4
};

// Raises IOException with the file name and libpng's message when the file cannot be written.
void write_png(const std::string& path, const RgbaImage& image);
// Raises IOException when the file is missing or not a readable PNG; any PNG is converted to RGBA.
RgbaImage read_png(const std::string& path);

// The largest difference of one channel between two images of equal size, or −1 when the sizes differ.
int32_t max_channel_difference(const RgbaImage& a, const RgbaImage& b);

}  // namespace StoneFinchGames::PlatformStrict

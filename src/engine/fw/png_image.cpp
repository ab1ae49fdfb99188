#include "engine/fw/png_image.h"

#include <png.h>

#include <cstdlib>
#include <cstring>

#include "core/exceptions.h"

namespace StoneFinchGames::PlatformStrict {

using CommonLib::IOException;
using CommonLib::String;

void write_png(const std::string& path, const RgbaImage& image) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != size_t(image.width) * size_t(image.height) * 4)
        throw CommonLib::ArgumentException("The image has no pixels or a wrong pixel count");
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    png.width = png_uint_32(image.width);
    png.height = png_uint_32(image.height);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, path.c_str(), 0, image.pixels.data(), 0, nullptr)) {
        std::string message = png.message;
        png_image_free(&png);
        throw IOException(String("Cannot write \"" + path + "\": " + message));
    }
}

RgbaImage read_png(const std::string& path) {
    png_image png;
    std::memset(&png, 0, sizeof png);
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str()))
        throw IOException(String("Cannot read \"" + path + "\": " + png.message));
    png.format = PNG_FORMAT_RGBA;
    RgbaImage out;
    out.width = int32_t(png.width);
    out.height = int32_t(png.height);
    if (png.width == 0 || png.height == 0 || png.width > 16384 || png.height > 16384) {
        png_image_free(&png);
        throw IOException(String("Cannot read \"" + path + "\": unsupported image size"));
    }
    out.pixels.resize(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, out.pixels.data(), 0, nullptr)) {
        std::string message = png.message;
        png_image_free(&png);
        throw IOException(String("Cannot read \"" + path + "\": " + message));
    }
    return out;
}

int32_t max_channel_difference(const RgbaImage& a, const RgbaImage& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size()) return -1;
    int32_t worst = 0;
    for (size_t i = 0; i < a.pixels.size(); ++i)
        worst = std::max(worst, std::abs(int(a.pixels[i]) - int(b.pixels[i])));
    return worst;
}

}  // namespace StoneFinchGames::PlatformStrict

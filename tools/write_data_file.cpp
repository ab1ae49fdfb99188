// Writes a data folder from records and textures the project builds in code:
//   "bigfile"        the packed data file: one raw DEFLATE stream of an int32 record count and, per
//                    record, the type name and asset path (7-bit-group byte count + UTF-16LE), an int32
//                    payload length and the record's message;
//   "texture_table"  the pack index: path text, int64 position, int32 length per texture, not compressed;
//   "textures"       the pack data: one raw DEFLATE stream per texture, each inflating to one texture
//                    container (texture_container.h), all integers little-endian:
//                      "KTEX", int32 version (1), int32 width, int32 height (each 1 .. 8192),
//                      int32 pixel format (0 = Color: r, g, b, a, 8 bits each; 1 = Alpha8: 8-bit alpha),
//                      then width × height pixels, rows top to bottom.
//
// Usage: write_data_file <output folder>
#include <cstdio>
#include <exception>
#include <filesystem>

#include "assets/sample_data.h"

int main(int argc, char** argv) {
    using namespace StoneFinchGames::CommonLib;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    try {
        std::filesystem::create_directories(argv[1]);
        const size_t records = sample_data::write_sample_folder(String(argv[1]));
        std::printf("Wrote %zu records and 2 textures to %s\n", records, argv[1]);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "write_data_file: %s\n", e.what());
        return 1;
    }
}

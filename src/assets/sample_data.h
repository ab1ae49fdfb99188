#pragma once
// The sample data folder the project writes from code: the packed data file with the records given and
// its "dependencies" record, and one texture pack ("texture_table" + "textures") of textures made in
// code. Used by the data-writing tool and by tests.
#include <vector>

#include "assets/asset_dependencies.h"
#include "assets/data_file.h"
#include "assets/texture_pack.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib::sample_data {

// A colour checkerboard (two colours, 8-pixel squares) and an alpha gradient, as texture containers.
std::vector<uint8_t> checker_texture(int32_t width, int32_t height);
std::vector<uint8_t> alpha_gradient_texture(int32_t width, int32_t height);

// Writes "bigfile" (the records of `records` and `dependencies`) and the pack into `folder`, which must
// exist. Returns the number of records written, the dependency record included.
size_t write_folder(const String& folder, data_file::DataFileWriter records,
                    const AssetDependencyCacheData& dependencies, const TexturePackWriter& pack);

// The project's own sample set: two textures ("sample/checker", "sample/gradient") and the dependency
// record naming them under "sample/root".
size_t write_sample_folder(const String& folder);

}  // namespace StoneFinchGames::CommonLib::sample_data

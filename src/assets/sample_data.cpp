#include "assets/sample_data.h"

#include "assets/texture_container.h"
#include "model/binary_serialization.h"
#include "model/record_model.h"

namespace StoneFinchGames::CommonLib::sample_data {

std::vector<uint8_t> checker_texture(int32_t width, int32_t height) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * height * 4);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) {
            const bool dark = ((x / 8) + (y / 8)) % 2 == 0;
            uint8_t* p = &px[(static_cast<size_t>(y) * width + x) * 4];
            p[0] = dark ? 40 : 230;
            p[1] = dark ? 40 : 120;
            p[2] = dark ? 60 : 20;
            p[3] = 255;
        }
    return texture_container::encode(PlatformStrict::SurfaceFormat::Color, width, height, px);
}

std::vector<uint8_t> alpha_gradient_texture(int32_t width, int32_t height) {
    std::vector<uint8_t> px(static_cast<size_t>(width) * height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            px[static_cast<size_t>(y) * width + x] =
                static_cast<uint8_t>(width > 1 ? x * 255 / (width - 1) : 255);
    return texture_container::encode(PlatformStrict::SurfaceFormat::Alpha8, width, height, px);
}

size_t write_folder(const String& folder, data_file::DataFileWriter records,
                    const AssetDependencyCacheData& dependencies, const TexturePackWriter& pack) {
    auto deps = make<AssetDependencyCacheData>();
    deps->dependencyList = dependencies.dependencyList;
    records.add("dependencies", TheGame::Object::box(deps));
    records.write(folder + "/bigfile");
    pack.write(folder + "/texture_table", folder + "/textures");
    return records.count();
}

size_t write_sample_folder(const String& folder) {
    TexturePackWriter pack;
    pack.add("sample/checker", checker_texture(64, 64));
    pack.add("sample/gradient", alpha_gradient_texture(64, 8));
    AssetDependencyCacheData deps;
    AssetDependencyCacheData::Dependencies_s root;
    root.assetId = AssetDependencyCacheData::StringAssetId_s{"sample/root", "AssetDependencyCacheData"};
    root.dependencyArray = List<AssetDependencyCacheData::StringAssetId_s>{
        AssetDependencyCacheData::StringAssetId_s{"sample/checker", "TextureProxy"},
        AssetDependencyCacheData::StringAssetId_s{"sample/gradient", "TextureProxy"}};
    deps.dependencyList.Add(root);
    return write_folder(folder, data_file::DataFileWriter(), deps, pack);
}

}  // namespace StoneFinchGames::CommonLib::sample_data

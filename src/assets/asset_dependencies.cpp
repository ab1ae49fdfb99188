#include "assets/asset_dependencies.h"

#include "assets/asset_cache.h"
#include "model/record_model.h"

KELVARN_REGISTER_TYPES(StoneFinchGames::CommonLib::AssetDependencyCacheData::StringAssetId_s,
                       StoneFinchGames::CommonLib::AssetDependencyCacheData::Dependencies_s,
                       StoneFinchGames::CommonLib::AssetDependencyCacheData)

namespace StoneFinchGames::CommonLib {

std::vector<AssetId_s> AssetDependencyCacheData::Dependencies_s::get_id_array() const {
    std::vector<AssetId_s> ids;
    if (dependencyArray.IsNull()) return ids;
    for (const StringAssetId_s& d : dependencyArray)
        ids.emplace_back(d.assetPath, asset_cache::find_type_by_data_name(d.typeName));
    return ids;
}

void AssetDependencyCacheData::set_in_cache() const {
    if (dependencyList.IsNull()) return;
    for (const Dependencies_s& d : dependencyList) {
        const TypeInfo* own = asset_cache::find_type_by_data_name(d.assetId.typeName);
        asset_cache::set_dependency_array(d.assetId.assetPath, own, d.get_id_array());
    }
}

}  // namespace StoneFinchGames::CommonLib

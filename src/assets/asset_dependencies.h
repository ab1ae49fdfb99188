#pragma once
// The "dependencies" record of the packed data file: for each asset that needs others, the ids of what
// it needs, in order. `set_in_cache` turns it into the cache's dependency table at start-up.
#include <vector>

#include "assets/asset_id.h"
#include "core/array.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

class AssetDependencyCacheData {
public:
    struct StringAssetId_s {
        String assetPath;
        String typeName;
    };
    struct Dependencies_s {
        StringAssetId_s assetId;
        List<StringAssetId_s> dependencyArray;
        // One id per element: its path and the class its type name names ("Can not find type " + name).
        std::vector<AssetId_s> get_id_array() const;
    };

    virtual ~AssetDependencyCacheData() = default;
    List<Dependencies_s> dependencyList = List<Dependencies_s>::New();

    // Stores each entry's ids under its asset's path in the cache's dependency table.
    void set_in_cache() const;
};

template <>
struct RecordTraits<AssetDependencyCacheData::StringAssetId_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name =
        "StoneFinchGames.CommonLib.AssetDependencyCacheData+StringAssetId_s";
    static constexpr auto members =
        std::make_tuple(field(1, "assetPath", &AssetDependencyCacheData::StringAssetId_s::assetPath),
                        field(2, "typeName", &AssetDependencyCacheData::StringAssetId_s::typeName));
};
template <>
struct RecordTraits<AssetDependencyCacheData::Dependencies_s> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name =
        "StoneFinchGames.CommonLib.AssetDependencyCacheData+Dependencies_s";
    static constexpr auto members = std::make_tuple(
        field(1, "assetId", &AssetDependencyCacheData::Dependencies_s::assetId),
        field(2, "dependencyArray", &AssetDependencyCacheData::Dependencies_s::dependencyArray));
};
template <>
struct RecordTraits<AssetDependencyCacheData> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.AssetDependencyCacheData";
    static constexpr int32_t copy_index = 0;
    static constexpr auto members =
        std::make_tuple(field(1, "dependencyList", &AssetDependencyCacheData::dependencyList));
};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// The identity of an asset in the cache: its path and its type. Paths are compared ordinally (code unit
// by code unit, case-sensitive); types are the same only when they are the very same registered type.
#include <cstdint>

#include "core/str.h"
#include "model/type_info.h"

namespace StoneFinchGames::CommonLib {

using TheGame::Object;
using TheGame::TypeInfo;

struct AssetId_s {
    String assetPath;
    const TypeInfo* type = nullptr;

    AssetId_s() = default;
    AssetId_s(String path, const TypeInfo* t) : assetPath(std::move(path)), type(t) {}

    // Equal paths (two absent paths are equal, absent and present are not) and the same type.
    bool Equals(const AssetId_s& other) const {
        return type == other.type && assetPath.IsNull() == other.assetPath.IsNull() &&
               (assetPath.IsNull() || assetPath == other.assetPath);
    }
    friend bool operator==(const AssetId_s& a, const AssetId_s& b) { return a.Equals(b); }
    friend bool operator!=(const AssetId_s& a, const AssetId_s& b) { return !a.Equals(b); }
    int32_t GetHashCode() const;
    // "path: TypeName"; an absent path prints as empty.
    String ToString() const;
};

// A total order for ordered containers of ids: path (UTF-8 bytes), then the type's full name, then identity.
struct AssetIdLess {
    bool operator()(const AssetId_s& a, const AssetId_s& b) const;
};

// The type's own name without namespace ("TextureProxy"); "null" for none.
String type_simple_name(const TypeInfo* type);

}  // namespace StoneFinchGames::CommonLib

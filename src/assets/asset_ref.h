#pragma once
// Asset references resolved through the asset cache. The reference types and their stored forms are in
// core/asset_ref.h; linking the asset cache installs their resolution hooks (asset_cache.cpp): a path
// resolves with `asset_cache::get` of the reference's class, revalidated against `assetByIdVersion`.
#include "assets/asset_cache.h"
#include "core/asset_ref.h"

namespace StoneFinchGames::CommonLib {

// The id a reference names: (path or "", its class).
template <class T>
AssetId_s get_asset_id(const AssetRef_s<T>& ref) {
    return AssetId_s(ref.get_Path(), TheGame::type_info_of<T>());
}

// The untyped view of an asset reference, for code that does not know its class.
class IAssetRef {
public:
    virtual ~IAssetRef() = default;
    virtual String get_Path() const = 0;
    virtual void set_Path(const String& path) = 0;
    virtual const TypeInfo* get_Type() const = 0;
    virtual AssetId_s get_AssetId() const = 0;
};

// An IAssetRef over a reference the caller keeps alive.
template <class T>
class AssetRefView : public IAssetRef {
public:
    explicit AssetRefView(AssetRef_s<T>& ref) : ref_(ref) {}
    String get_Path() const override { return ref_.get_Path(); }
    void set_Path(const String& path) override { ref_.set_Path(path); }
    const TypeInfo* get_Type() const override { return TheGame::type_info_of<T>(); }
    AssetId_s get_AssetId() const override { return get_asset_id(ref_); }

private:
    AssetRef_s<T>& ref_;
};

// One (id, value) pair of the value paths.
struct IdValuePair_s {
    String id;
    Object value;
    IdValuePair_s() = default;
    IdValuePair_s(String i, Object v) : id(std::move(i)), value(std::move(v)) {}
};

namespace asset_cache {
// Installs the reference hooks (done at start-up of the program and by every entry of the cache; safe
// to call again).
void install_asset_ref_hooks();
}  // namespace asset_cache

}  // namespace StoneFinchGames::CommonLib

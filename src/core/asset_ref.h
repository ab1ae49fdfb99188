#pragma once
// AssetRef_s: a reference to an asset by path, with the resolved object cached inside the reference and
// revalidated against the asset cache's version counter. AssetRefOrInline_s: a reference or an inline
// asset. The asset cache installs the resolution hooks (asset_ref_hooks); until it does, nothing resolves.
#include <atomic>
#include <cstdint>
#include <memory>
#include <typeinfo>

#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"

namespace StoneFinchGames::CommonLib {

namespace asset_ref_hooks {
// Fetches the asset of the given class at a path (may load it, return null, or throw).
using Resolver = std::shared_ptr<void> (*)(const std::type_info& asset_class, const String& path);
// The asset cache's assetByIdVersion: raised on every insertion and removal of an asset.
using VersionSource = uint32_t (*)();

inline std::atomic<Resolver>& resolver() {
    static std::atomic<Resolver> r{nullptr};
    return r;
}
inline std::atomic<VersionSource>& version_source() {
    static std::atomic<VersionSource> v{nullptr};
    return v;
}
inline uint32_t current_version() {
    const VersionSource v = version_source().load();
    return v ? v() : 1u;  // the cache's counter starts at 1, so a fresh reference always resolves once
}
inline std::shared_ptr<void> resolve(const std::type_info& asset_class, const String& path) {
    const Resolver r = resolver().load();
    return r ? r(asset_class, path) : nullptr;
}
}  // namespace asset_ref_hooks

template <class T>
struct AssetRef_s {
    String path;       // absent or blank: the reference names no asset
    Ptr<T> strongRef;  // the resolved asset (a cache; the asset cache owns the asset)
    uint32_t version = 0;

    AssetRef_s() = default;
    explicit AssetRef_s(const String& p) { set_Path(p); }

    // "" for an absent path.
    String get_Path() const { return path.IsNull() ? String("") : path; }
    // The same text (two absent paths count as equal) keeps the cached asset; another text drops it.
    void set_Path(const String& p) {
        if (p.IsNull() ? path.IsNull() : (!path.IsNull() && p == path)) return;
        path = p;
        strongRef = nullptr;
    }
    bool is_blank() const { return String::IsNullOrWhiteSpace(path); }

    void internal_load() {
        const uint32_t v = asset_ref_hooks::current_version();
        if (version != v) {
            version = v;
            strongRef = nullptr;
        }
        if (!strongRef)
            strongRef = std::static_pointer_cast<T>(asset_ref_hooks::resolve(typeid(T), get_Path()));
    }
    Ptr<T> get() {
        if (is_blank()) return nullptr;
        internal_load();
        return strongRef;
    }
    bool get_IsNull() { return !get(); }
    bool get_HasValue() { return static_cast<bool>(get()); }
    void nullify() {
        path = String();
        strongRef = nullptr;
    }
    void force_strong_ref(Ptr<T> asset) { strongRef = std::move(asset); }
    String ToString() const { return get_Path(); }
    bool Equals(const AssetRef_s& o) const { return get_Path() == o.get_Path(); }
    bool operator==(const AssetRef_s& o) const { return Equals(o); }
};

template <class T>
struct AssetRefOrInline_s {
    AssetRef_s<T> assetRef;
    Ptr<T> asset;  // wins over assetRef when present; owned by the record holding the field

    Ptr<T> get_Value() { return asset ? asset : assetRef.get(); }
    String get_Path() const { return assetRef.get_Path(); }
    void set_Path(const String& p) { assetRef.set_Path(p); }
};

// Stored forms: AssetRef_s is {1: path}, the path written as "" when absent and read through set_Path;
// AssetRefOrInline_s is {1: assetRef (always), 2: inline asset (when present)}.
template <class T>
struct RecordTraits<AssetRef_s<T>> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.AssetRef_s`1";
    using type_arguments = std::tuple<T>;
    static constexpr auto members =
        std::make_tuple(property(1, "Path", &AssetRef_s<T>::get_Path, &AssetRef_s<T>::set_Path));
};

template <class T>
struct RecordTraits<AssetRefOrInline_s<T>> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.AssetRefOrInline_s`1";
    using type_arguments = std::tuple<T>;
    static constexpr auto members = std::make_tuple(field(1, "assetRef", &AssetRefOrInline_s<T>::assetRef),
                                                    field(2, "asset", &AssetRefOrInline_s<T>::asset));
};

}  // namespace StoneFinchGames::CommonLib

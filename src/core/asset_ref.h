#pragma once
// AssetRef_s: a reference to an asset by path, with the resolved object cached inside the reference and
// revalidated against the asset cache's version counter. AssetRefOrInline_s: a reference or an inline
// asset. The asset cache installs the resolution hooks (asset_ref_hooks); until it does, nothing resolves.
//
// The resolver hands back a record class's object as its family root holds it (a pointer to the root
// class); the reference converts it to T itself.
#include <any>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "core/exceptions.h"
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
// The default asset of a class, and whether (class, path) is in the cache without loading anything.
using DefaultSource = std::shared_ptr<void> (*)(const std::type_info& asset_class);
using ContainsSource = bool (*)(const std::type_info& asset_class, const String& path);

inline std::atomic<DefaultSource>& default_source() {
    static std::atomic<DefaultSource> d{nullptr};
    return d;
}
inline std::atomic<ContainsSource>& contains_source() {
    static std::atomic<ContainsSource> c{nullptr};
    return c;
}
inline uint32_t current_version() {
    const VersionSource v = version_source().load();
    return v ? v() : 1u;  // the cache's counter starts at 1, so a fresh reference always resolves once
}
inline std::shared_ptr<void> resolve(const std::type_info& asset_class, const String& path) {
    const Resolver r = resolver().load();
    return r ? r(asset_class, path) : nullptr;
}
inline std::shared_ptr<void> default_of(const std::type_info& asset_class) {
    const DefaultSource d = default_source().load();
    return d ? d(asset_class) : nullptr;
}
inline bool contains(const std::type_info& asset_class, const String& path) {
    const ContainsSource c = contains_source().load();
    return c && c(asset_class, path);
}

// The resolved object as a T: record classes arrive as their family root.
template <class T>
Ptr<T> as_asset(const std::shared_ptr<void>& p) {
    if (!p) return nullptr;
    if constexpr (Record<T>) {
        using R = record_root_t<T>;
        R* root = static_cast<R*>(p.get());
        T* typed;
        if constexpr (std::is_same_v<R, T>)
            typed = root;
        else
            typed = dynamic_cast<T*>(root);
        return typed ? Ptr<T>(p, typed) : nullptr;
    } else {
        return std::static_pointer_cast<T>(p);
    }
}

// The short name of a path: the text after the last '/' or '\\', cut before the first '.' after it.
inline String short_file_name(const String& path) {
    const std::string& s = path.str();
    const size_t slash = s.find_last_of("/\\");
    std::string name = slash == std::string::npos ? s : s.substr(slash + 1);
    const size_t dot = name.find('.');
    if (dot != std::string::npos) name.resize(dot);
    return String(name);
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
        if (!strongRef) strongRef = asset_ref_hooks::as_asset<T>(asset_ref_hooks::resolve(typeid(T), path));
    }
    Ptr<T> get() {
        if (is_blank()) return nullptr;
        internal_load();
        return strongRef;
    }
    bool get_IsNull() { return !get(); }
    bool get_HasValue() { return static_cast<bool>(get()); }
    // True when nothing resolves or the resolved object is the class's default asset.
    bool get_IsNullOrDefault() {
        if (!is_blank()) internal_load();
        return !strongRef ||
               strongRef == asset_ref_hooks::as_asset<T>(asset_ref_hooks::default_of(typeid(T)));
    }
    // Never loads: when (path, T) is not in the cache the result is none, and the reference is cleared
    // when clearWhenMissing is set.
    Ptr<T> safe_get(bool clearWhenMissing) {
        if (asset_ref_hooks::contains(typeid(T), get_Path())) {
            if (is_blank()) return nullptr;
            internal_load();
            return strongRef;
        }
        if (clearWhenMissing) nullify();
        return nullptr;
    }
    // Resolves also a blank path; "AssetRef should have a value. Path: " + path when nothing resolves.
    Ptr<T> get_strict() {
        internal_load();
        if (!strongRef) throw Exception("AssetRef should have a value. Path: " + String(path.str()));
        return strongRef;
    }
    Ptr<T> get_or_default() {
        if (!is_blank()) internal_load();
        return strongRef ? strongRef : asset_ref_hooks::as_asset<T>(asset_ref_hooks::default_of(typeid(T)));
    }
    String get_Name() const { return is_blank() ? String("none") : asset_ref_hooks::short_file_name(path); }
    void set_Name(const String&) {}
    // Absent for an absent path, else the text after the last '/'.
    String get_NameWithExtension() const {
        if (path.IsNull()) return String();
        const size_t cut = path.str().rfind('/');
        return cut == std::string::npos ? path : String(path.str().substr(cut + 1));
    }
    void nullify() {
        path = String();
        strongRef = nullptr;
    }
    void force_strong_ref(Ptr<T> asset) { strongRef = std::move(asset); }
    // The asset class T.
    const std::type_info& get_Type() const { return typeid(T); }
    String ToString() const { return get_Path(); }
    String yaml_serialize() const { return get_Path(); }
    void yaml_deserialize(const String& text) { set_Path(text); }
    bool Equals(const AssetRef_s& o) const { return get_Path() == o.get_Path(); }
    bool operator==(const AssetRef_s& o) const { return Equals(o); }
};

template <class T>
struct AssetRefOrInline_s {
    AssetRef_s<T> assetRef;
    Ptr<T> asset;  // wins over assetRef when present; owned by the record holding the field

    AssetRefOrInline_s() = default;
    // A value holding the object inline and a null reference.
    AssetRefOrInline_s(Ptr<T> inlineAsset) : asset(std::move(inlineAsset)) {}

    Ptr<T> get_Value() { return asset ? asset : assetRef.get(); }
    Ptr<T> get_ValueOrNull() {
        if (!asset && assetRef.get_IsNull()) return nullptr;
        return get_Value();
    }
    String get_Path() const { return assetRef.get_Path(); }
    void set_Path(const String& p) { assetRef.set_Path(p); }
    bool get_IsNull() { return !asset && assetRef.get_IsNull(); }
    bool get_HasValue() { return asset || !assetRef.get_IsNull(); }
    // The asset class T.
    const std::type_info& get_Type() const { return typeid(T); }

    // The value the text form stands for: the inline asset (a Ptr<T>) when present, else the path (a String,
    // "" when absent).
    std::any get_YamlSurrogateObject() const {
        if (asset) return std::any(asset);
        return std::any(get_Path());
    }
    // A text goes through set_Path; a Ptr<T> or no value at all becomes the inline asset; a value of any
    // other type is a failed cast (InvalidCastException) that changes nothing.
    void set_YamlSurrogateObject(const std::any& value) {
        if (const String* text = std::any_cast<String>(&value)) {
            set_Path(*text);
        } else if (!value.has_value()) {
            asset = nullptr;
        } else if (const Ptr<T>* inlineAsset = std::any_cast<Ptr<T>>(&value)) {
            asset = *inlineAsset;
        } else {
            throw InvalidCastException(String("Specified cast is not valid."));
        }
    }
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

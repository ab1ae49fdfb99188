#pragma once
// References to assets: `AssetRef_s<T>` holds a path and caches the object it resolved to, revalidated
// against the cache's version counter (any insertion or removal in the cache makes every reference
// resolve again at its next use). `AssetRefOrInline_s<T>` holds either such a reference or an object
// written inline in the record.
//
// Record forms: `AssetRef_s` is a message with field 1 = the path (always written, "" for a null
// reference); reading applies each field 1 through `set_Path`. `AssetRefOrInline_s` is field 1 = the
// reference (always written) and field 2 = the inline object, written only when present.
#include <cstdint>
#include <tuple>

#include "assets/asset_cache.h"
#include "core/exceptions.h"
#include "core/ptr.h"
#include "core/record_table.h"
#include "core/str.h"
#include "engine/text.h"
#include "model/wire/proto_reader.h"
#include "model/wire/proto_writer.h"

namespace StoneFinchGames::CommonLib {

// The untyped view of an asset reference.
class IAssetRef {
public:
    virtual ~IAssetRef() = default;
    virtual String get_Path() const = 0;
    virtual void set_Path(const String& path) = 0;
    virtual const TypeInfo* get_Type() const = 0;
    virtual AssetId_s get_AssetId() const = 0;
};

// One (id, value) pair of the value paths.
struct IdValuePair_s {
    String id;
    Object value;
    IdValuePair_s() = default;
    IdValuePair_s(String i, Object v) : id(std::move(i)), value(std::move(v)) {}
};

template <class T>
class AssetRef_s : public IAssetRef {
public:
    String path;
    Ptr<T> strongRef;
    uint32_t version = 0;

    AssetRef_s() = default;
    AssetRef_s(const String& p) { set_Path(p); }
    AssetRef_s(const char* p) { set_Path(String(p)); }
    AssetRef_s(const AssetRef_s&) = default;
    AssetRef_s& operator=(const AssetRef_s&) = default;

    void set_Path(const String& p) override {
        if (p.IsNull() ? path.IsNull() : (!path.IsNull() && p == path)) return;
        path = p;
        strongRef = nullptr;
    }
    String get_Path() const override { return path.IsNull() ? String("") : path; }
    const TypeInfo* get_Type() const override { return TheGame::type_info_of<T>(); }
    AssetId_s get_AssetId() const override { return AssetId_s(get_Path(), get_Type()); }

    void internal_load() {
        const uint32_t current = asset_cache::get_assetByIdVersion();
        if (version != current) {
            version = current;
            strongRef = nullptr;
        }
        if (!strongRef) strongRef = asset_cache::get<T>(path);
    }

    bool is_blank() const { return String::IsNullOrWhiteSpace(path); }
    bool get_IsNull() {
        if (is_blank()) return true;
        internal_load();
        return strongRef == nullptr;
    }
    bool get_HasValue() {
        if (is_blank()) return false;
        internal_load();
        return strongRef != nullptr;
    }
    bool get_IsNullOrDefault() {
        if (!is_blank()) internal_load();
        return strongRef == nullptr || strongRef == asset_cache::get_default<T>();
    }
    Ptr<T> get() {
        if (is_blank()) return nullptr;
        internal_load();
        return strongRef;
    }
    Ptr<T> safe_get(bool clearWhenMissing) {
        if (asset_cache::contains_asset(AssetId_s(get_Path(), get_Type()))) {
            if (is_blank()) return nullptr;
            internal_load();
            return strongRef;
        }
        if (clearWhenMissing) nullify();
        return nullptr;
    }
    Ptr<T> get_strict() {
        internal_load();
        if (!strongRef) throw Exception("AssetRef should have a value. Path: " + String(path.str()));
        return strongRef;
    }
    Ptr<T> get_or_default() {
        if (!is_blank()) internal_load();
        return strongRef ? strongRef : asset_cache::get_default<T>();
    }
    String get_Name() const { return is_blank() ? String("none") : utils::get_short_filename(path); }
    void set_Name(const String&) {}
    String get_NameWithExtension() const {
        if (path.IsNull()) return String();
        const std::string& s = path.str();
        const size_t cut = s.rfind('/');
        return cut == std::string::npos ? path : String(s.substr(cut + 1));
    }
    void nullify() {
        path = String();
        strongRef = nullptr;
    }
    String ToString() const { return get_Path(); }
    String yaml_serialize() const { return get_Path(); }
    void yaml_deserialize(const String& text) { set_Path(text); }
    bool Equals(const AssetRef_s& other) const { return get_Path() == other.get_Path(); }
    friend bool operator==(const AssetRef_s& a, const AssetRef_s& b) { return a.Equals(b); }
    void force_strong_ref(const Ptr<T>& object) { strongRef = object; }
};

template <class T>
struct AssetRefOrInline_s {
    AssetRef_s<T> assetRef;
    Ptr<T> asset;

    AssetRefOrInline_s() = default;
    AssetRefOrInline_s(const Ptr<T>& inlineAsset) : asset(inlineAsset) {}  // op_Implicit

    const TypeInfo* get_Type() const { return TheGame::type_info_of<T>(); }
    Ptr<T> get_Value() { return asset ? asset : assetRef.get(); }
    Ptr<T> get_ValueOrNull() {
        if (!asset && assetRef.get_IsNull()) return nullptr;
        return get_Value();
    }
    String get_Path() const { return assetRef.get_Path(); }
    void set_Path(const String& p) { assetRef.set_Path(p); }
    bool get_IsNull() { return !asset && assetRef.get_IsNull(); }
    bool get_HasValue() { return asset || !assetRef.get_IsNull(); }
};

template <class T>
struct RecordTraits<AssetRef_s<T>> : RecordDefaults {
    static constexpr bool is_value_type = true;
    static constexpr const char* full_name = "StoneFinchGames.CommonLib.AssetRef_s`1";
    using type_arguments = std::tuple<T>;
    static constexpr std::tuple<> members{};
    static void write_hook(const AssetRef_s<T>& v, TheGame::wire::ProtoWriter& w) {
        w.WriteFieldHeader(1, TheGame::wire::WireType::String);
        w.WriteString(v.get_Path().view());
    }
    static bool read_field_hook(AssetRef_s<T>& v, int32_t field, TheGame::wire::ProtoReader& r) {
        if (field != 1) return false;
        v.set_Path(r.ReadString());
        return true;
    }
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

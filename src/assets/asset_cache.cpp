#include "assets/asset_cache.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "assets/asset_cache_state.h"
#include "assets/asset_ref.h"
#include "assets/asset_dependencies.h"
#include "assets/data_file.h"
#include "assets/texture_container.h"
#include "assets/video_data.h"
#include "core/log.h"
#include "engine/files.h"
#include "engine/threads.h"

namespace StoneFinchGames::CommonLib {

using namespace asset_cache::detail;

// --- ids ---

String type_simple_name(const TypeInfo* type) {
    return type ? type->name : String("null");
}

int32_t AssetId_s::GetHashCode() const {
    const uint64_t h1 = std::hash<std::string>()(assetPath.str());
    const uint64_t h2 = std::hash<const void*>()(type);
    return static_cast<int32_t>(static_cast<uint32_t>(h1 * 31u + h2));
}

String AssetId_s::ToString() const {
    return String(assetPath.str()) + ": " + type_simple_name(type);
}

bool AssetIdLess::operator()(const AssetId_s& a, const AssetId_s& b) const {
    if (a.assetPath.IsNull() != b.assetPath.IsNull()) return a.assetPath.IsNull();
    // Byte order of the UTF-8 texts: a total order consistent with ordinal equality, and cheap.
    const int c = a.assetPath.str().compare(b.assetPath.str());
    if (c != 0) return c < 0;
    if (a.type == b.type) return false;
    const std::string& na = a.type ? a.type->full_name.str() : std::string();
    const std::string& nb = b.type ? b.type->full_name.str() : std::string();
    if (na != nb) return na < nb;
    return std::less<const TypeInfo*>()(a.type, b.type);
}

namespace asset_cache {

namespace detail {

State& state() {
    static State* s = [] {
        // The cache's own record types, registered here so that a program that never names them still
        // finds them by name in the data file.
        TheGame::detail::register_all<TextureProxy, ShaderProxy, SoundBankDummyAsset,
                                      AssetDependencyCacheData::StringAssetId_s,
                                      AssetDependencyCacheData::Dependencies_s, AssetDependencyCacheData,
                                      VideoSubTitle::RegionEnum, VideoSubTitle, VideoData>();
        install_asset_ref_hooks();
        return new State();
    }();
    return *s;
}

bool is_type(const TypeInfo* type, const char* simpleName) {
    return type && type->name == simpleName;
}
const TypeInfo* texture_type() {
    return TheGame::type_info_of<TextureProxy>();
}
const TypeInfo* shader_type() {
    return TheGame::type_info_of<ShaderProxy>();
}
const TypeInfo* sound_bank_type() {
    return TheGame::type_info_of<SoundBankDummyAsset>();
}

void sleep_poll() {
    std::this_thread::sleep_for(std::chrono::milliseconds(state().streaming.pollMilliseconds));
    std::this_thread::yield();
}

}  // namespace detail

namespace {

bool blank(const String& s) {
    return String::IsNullOrWhiteSpace(s);
}
String nn(const String& s) {
    return s.IsNull() ? String("") : s;
}

[[noreturn]] void throw_cast(const Object& o, const TypeInfo* to) {
    throw InvalidCastException("Unable to cast object of type '" + o.runtime_type()->full_name +
                               "' to type '" + to->full_name + "'.");
}

// The listed defaults come from the global assets record.
bool has_global_default(const TypeInfo* type) {
    return is_type(type, "BtNodeData") || is_type(type, "GuiNodeData") || is_type(type, "MetaFont") ||
           is_type(type, "SpriteData") || type == texture_type();
}

}  // namespace

// --- asset references ---

namespace {

const TypeInfo* registered_type(const std::type_info& t) {
    const TypeInfo* type = TheGame::type_registry::find(t);
    if (!type)
        throw InvalidOperationException("The asset class " + String(t.name()) + " is not a registered type");
    return type;
}

std::shared_ptr<void> resolve_for_ref(const std::type_info& t, const String& path) {
    const TypeInfo* type = registered_type(t);
    Object o = get_object(type, path);
    if (o && !type->accepts(o)) throw_cast(o, type);
    return o.ptr;
}

std::shared_ptr<void> default_for_ref(const std::type_info& t) {
    return get_default_object(registered_type(t)).ptr;
}

bool contains_for_ref(const std::type_info& t, const String& path) {
    const TypeInfo* type = TheGame::type_registry::find(t);
    return type && contains_asset(AssetId_s(path, type));
}

uint32_t version_for_ref() {
    return get_assetByIdVersion();
}

// Linking the cache installs the hooks.
const bool hooksInstalled = [] {
    install_asset_ref_hooks();
    return true;
}();

}  // namespace

void install_asset_ref_hooks() {
    asset_ref_hooks::resolver() = &resolve_for_ref;
    asset_ref_hooks::version_source() = &version_for_ref;
    asset_ref_hooks::default_source() = &default_for_ref;
    asset_ref_hooks::contains_source() = &contains_for_ref;
}

// --- configuration ---

void set_data_folder(const String& folder) {
    state().dataFolder = folder;
}
String get_data_folder() {
    return state().dataFolder;
}
void set_texture_pack_names(std::vector<String> tableNames, std::vector<String> dataNames) {
    state().textureTableNames = std::move(tableNames);
    state().textureDataNames = std::move(dataNames);
}
void set_graphics_device(PlatformStrict::GraphicsDevice* device) {
    state().device = device;
}
PlatformStrict::GraphicsDevice* get_graphics_device() {
    return state().device;
}
void set_texture_data_open_attempts(int32_t attempts) {
    state().textureDataOpenAttempts = std::max(1, attempts);
}
void set_streaming_settings(const StreamingSettings& settings) {
    state().streaming = settings;
}
const StreamingSettings& get_streaming_settings() {
    return state().streaming;
}
void set_hooks(Hooks hooks) {
    state().hooks = std::move(hooks);
}

void register_root_asset_caster(const TypeInfo* root, IRootAssetEvents* (*caster)(void*)) {
    std::lock_guard<std::mutex> g(state().castersLock);
    state().rootCasters[root] = caster;
}

const TypeInfo* find_type_by_data_name(const String& name) {
    State& s = state();
    {
        std::lock_guard<std::mutex> g(s.typeNamesLock);
        auto it = s.typeByDataName.find(name.str());
        if (it != s.typeByDataName.end()) return it->second;
    }
    const TypeInfo* t = TheGame::reflection::get_type_by_full_name_without_namespace(name);
    std::lock_guard<std::mutex> g(s.typeNamesLock);
    s.typeByDataName[name.str()] = t;
    return t;
}

// --- start-up ---

void init() {
    State& s = state();
    if (!std::filesystem::is_directory(s.dataFolder.str()))
        throw DirectoryNotFoundException("Could not find data folder: " + s.dataFolder);
    const String file = s.dataFolder + "/bigfile";
    data_file::read_data_file(file, [&](int32_t index, data_file::RecordEntry& entry) {
        // Every failure of a record (an unknown type, a damaged payload, a path stored twice) names the file,
        // the record index and the path.
        try {
            const TypeInfo* type = find_type_by_data_name(entry.typeName);
            const Object object = data_file::deserialize_record(type, entry.payload);
            call_on_root_asset_modified(object, entry.path);
            add_asset_object(entry.path, TheGame::reflection::get_topmost_base_type(type), object);
        } catch (const Exception& e) {
            throw data_file::DataFileException(
                "Could not read the data file " + file + ": record " + String(std::to_string(index)) +
                    " (path \"" + nn(entry.path) + "\"): " + entry.typeName + ": " + e.Message(),
                std::current_exception());
        }
    });
    Ptr<AssetDependencyCacheData> dependencies = get<AssetDependencyCacheData>("dependencies");
    dependencies->set_in_cache();
    remove_asset_object_silently(
        AssetId_s("dependencies", TheGame::type_info_of<AssetDependencyCacheData>()));
    if (s.hooks.full_garbage_collection) s.hooks.full_garbage_collection();
    s.textureBigFileArray.clear();
    const size_t packs = s.textureDataNames.size();
    for (size_t i = 0; i < packs; ++i) {
        if (i >= s.textureTableNames.size())
            throw IndexOutOfRangeException("No index file for texture pack " + String(std::to_string(i)));
        s.textureBigFileArray.push_back(make<TextureBigFile>(
            s.dataFolder + "/" + s.textureTableNames[i], s.dataFolder + "/" + s.textureDataNames[i],
            s.textureDataOpenAttempts, s.streaming.pollMilliseconds));
    }
}

void reset_for_tests() {
    State& s = state();
    abord_background_loading_and_active_wait();
    update_on_main_thread(true);
    for (const auto& pack : s.textureBigFileArray) pack->close();
    {
        std::lock_guard<std::mutex> g(s.storeLock);
        s.assetById.clear();
    }
    s.assetByIdVersion = 1;
    {
        std::lock_guard<std::mutex> g(s.defaultsLock);
        s.defaultAssetByType.clear();
    }
    {
        std::lock_guard<std::mutex> g(s.loadingStatesLock);
        s.assetLoadingStateById.clear();
    }
    s.dependencyListById.clear();
    {
        std::lock_guard<std::mutex> g(s.fontLock);
        s.fontFullPathByRelativePath.clear();
    }
    s.textureBigFileArray.clear();
    s.texturePathLoadingList.clear();
    s.priorityGraphicsAssetLoadingList.clear();
    s.assetNotInUseSet.clear();
    s.totalTextureMemory = 0;
    s.textureLoadingUsedMemory = 0;
    s.framesWithoutPushingATextureToGPU = 0;
    s.abordBackgroundLoading = false;
    s.textureReadFinished = false;
    s.isLoadingTextureOnMainThreadInUpdate = false;
    s.debugLoadingConsoleMessages.clear();
    s.textureToDecompressByteArrayBag.clear();
    s.textureToPushToGPUByteArrayBag.clear();
    s.textureToDecompressQueue.clear();
    s.textureToPushOnGpuQueue.clear();
    s.hooks = Hooks();
    s.streaming = StreamingSettings();
    s.textureDataOpenAttempts = 100;
    s.textureTableNames = {String("texture_table")};
    s.textureDataNames = {String("textures")};
    canLoadMoreThanOneTexturePerFrame = false;
}

// --- the store ---

uint32_t get_assetByIdVersion() {
    return state().assetByIdVersion.load();
}

bool try_get_asset_object(const AssetId_s& id, Object& out) {
    State& s = state();
    std::lock_guard<std::mutex> g(s.storeLock);
    auto it = s.assetById.find(id);
    if (it == s.assetById.end()) return false;
    out = it->second;
    return true;
}

Object try_get_asset_in_cache(const String& path, const TypeInfo* type) {
    if (blank(path)) return Object();
    Object o;
    try_get_asset_object(AssetId_s(path, type), o);
    return o;
}

bool contains_asset(const AssetId_s& id) {
    State& s = state();
    std::lock_guard<std::mutex> g(s.storeLock);
    return s.assetById.count(id) != 0;
}

bool asset_exists(const String& path, const TypeInfo* type) {
    return contains_asset(AssetId_s(path, type));
}

void add_asset_object(const String& path, const TypeInfo* type, const Object& object) {
    State& s = state();
    const AssetId_s id(path, type);
    {
        std::lock_guard<std::mutex> g(s.storeLock);
        if (!s.assetById.emplace(id, object).second)
            throw ArgumentException("Trying to add an asset that is already in cache: " + id.ToString());
    }
    s.assetByIdVersion.fetch_add(1);
}

void remove_asset_object(const String& path, const TypeInfo* type) {
    State& s = state();
    const AssetId_s id(path, type);
    Ptr<AssetLoadingState> ls = get_loading_state(id);
    std::lock_guard<std::mutex> sl(ls->lock);
    {
        std::lock_guard<std::mutex> g(s.storeLock);
        auto it = s.assetById.find(id);
        if (it == s.assetById.end())
            throw ArgumentException("Trying to remove an asset that is not in cache: " + id.ToString());
        ls->state = AssetLoadingStateEnum::none;
        s.assetById.erase(it);
    }
    s.assetByIdVersion.fetch_add(1);
}

void remove_asset_object_silently(const AssetId_s& id) {
    State& s = state();
    std::lock_guard<std::mutex> g(s.storeLock);
    s.assetById.erase(id);
}

std::vector<AssetId_s> get_cached_ids() {
    State& s = state();
    std::lock_guard<std::mutex> g(s.storeLock);
    std::vector<AssetId_s> ids;
    ids.reserve(s.assetById.size());
    for (const auto& [id, o] : s.assetById) ids.push_back(id);
    return ids;
}

size_t get_asset_count() {
    State& s = state();
    std::lock_guard<std::mutex> g(s.storeLock);
    return s.assetById.size();
}

// --- fetching ---

Object get_object(const TypeInfo* type, const String& path) {
    const TypeInfo* top = TheGame::reflection::get_topmost_base_type(type);
    if (top != type) {
        Object o = get_with_reflection(top, path);
        if (o && !type->accepts(o)) throw_cast(o, type);
        return o;
    }
    if (!blank(path)) {
        Object o;
        if (try_get_asset_object(AssetId_s(path, type), o)) return o;
    }
    if (is_type(type, "SpriteData")) return get_default_object(type);
    load_asset(AssetId_s(nn(path), type));
    return try_get_asset_in_cache(path, type);
}

Object get_with_reflection(const TypeInfo* type, const String& path) {
    try {
        Object o = get_object(type, path);
        if (o && !type->accepts(o)) throw_cast(o, type);
        return o;
    } catch (const InvalidCastException&) {
        utils::log_write_line("Reflection", "Tried casting " + nn(path) + " as " + type_simple_name(type),
                              LogImportanceEnum::warning);
        Ptr<AssetLoadingState> ls = get_loading_state(AssetId_s(nn(path), type));
        std::lock_guard<std::mutex> g(ls->lock);
        ls->state = AssetLoadingStateEnum::none;
        return Object();
    }
}

Object get_default_factory(const TypeInfo* type) {
    State& s = state();
    if (has_global_default(type) && s.hooks.global_default_asset) return s.hooks.global_default_asset(type);
    if (!type->create) throw InvalidOperationException("Cannot create an instance of " + type->full_name);
    Object o = type->create();
    call_on_root_asset_modified(o, "no_path/" + type_simple_name(type));
    return o;
}

Object get_default_object(const TypeInfo* type) {
    State& s = state();
    {
        std::lock_guard<std::mutex> g(s.defaultsLock);
        auto it = s.defaultAssetByType.find(type);
        if (it != s.defaultAssetByType.end()) return it->second;
    }
    // Made outside the lock: a factory may fetch other defaults.
    Object made = get_default_factory(type);
    std::lock_guard<std::mutex> g(s.defaultsLock);
    return s.defaultAssetByType.emplace(type, made).first->second;
}

// --- on-demand assets ---

Ptr<AssetLoadingState> get_loading_state(const AssetId_s& id) {
    State& s = state();
    std::lock_guard<std::mutex> g(s.loadingStatesLock);
    Ptr<AssetLoadingState>& slot = s.assetLoadingStateById[id];
    if (!slot) slot = make<AssetLoadingState>();
    return slot;
}

bool is_xna_type(const TypeInfo* type) {
    return type == texture_type() || type == shader_type();
}
bool is_compressed(const TypeInfo* type) {
    return type != shader_type();
}

String get_binary_file_name(const String& path, const TypeInfo* type) {
    if (type == texture_type()) return path + ".ktex";
    if (type == shader_type()) return path + ".glsl";
    throw ArgumentException("No binary file for assets of type " + type_simple_name(type));
}

String find_binary_file_path(const String& path, const TypeInfo* type) {
    const String full = state().dataFolder + "/" + get_binary_file_name(path, type);
    return std::filesystem::is_regular_file(full.str()) ? full : String();
}

std::vector<uint8_t> new_asset_stream(const String& path, const TypeInfo* type) {
    if (type == texture_type()) {
        int32_t length = 0;
        Buffer stored = read_texture_data_from_bigfile(nullptr, path, false, length);
        try {
            // No container is larger than max_content_bytes, so damaged bytes cannot inflate without bound.
            return data_file::inflate_raw(std::span<const uint8_t>(stored->data(), static_cast<size_t>(length)),
                                          texture_container::max_content_bytes);
        } catch (const data_file::DataFileException& e) {
            throw data_file::DataFileException("The stored bytes of the texture " + path +
                                               " cannot be inflated: " + e.Message());
        }
    }
    const String file = find_binary_file_path(path, type);
    if (file.IsNull())
        throw FileNotFoundException("Asset Stream not found " + path + " of type " + type_simple_name(type));
    return data_file::read_file_bytes(file);
}

Object xna_load_asset(const AssetId_s& id, const std::vector<uint8_t>* content) {
    std::vector<uint8_t> owned;
    if (!content) {
        owned = new_asset_stream(id.assetPath, id.type);
        content = &owned;
    }
    if (id.type == texture_type()) {
        auto proxy = make<TextureProxy>(id.assetPath, std::span<const uint8_t>(*content));
        state().totalTextureMemory.fetch_add(proxy->width * proxy->height * 4);
        return Object::box(proxy);
    }
    if (id.type == shader_type())
        return Object::box(make<ShaderProxy>(id.assetPath, std::span<const uint8_t>(*content)));
    throw InvalidOperationException();
}

void load_asset(const AssetId_s& id, const std::vector<uint8_t>* content) {
    State& s = state();
    if (id.type == sound_bank_type()) {
        if (s.hooks.load_bank) s.hooks.load_bank(id.assetPath);
        return;
    }
    if (!is_xna_type(id.type)) {
        if (blank(id.assetPath)) throw Exception("Trying to access null asset of type " + id.ToString());
        throw Exception("Should not try to load " + id.ToString());
    }
    Ptr<AssetLoadingState> ls = get_loading_state(id);
    bool owner = false;
    {
        std::lock_guard<std::mutex> g(ls->lock);
        if (contains_asset(id)) return;
        if (utils::is_main_thread() && s.isLoadingTextureOnMainThreadInUpdate) {
            owner = true;
        } else if (ls->state == AssetLoadingStateEnum::none) {
            ls->state = AssetLoadingStateEnum::diskToMemory;
            owner = true;
        }
    }
    // Another thread owns this load: wait for it. A load that failed on its thread puts the state back to
    // none; the waiter then takes the load over instead of waiting forever.
    while (!owner) {
        {
            std::lock_guard<std::mutex> g(ls->lock);
            if (ls->state == AssetLoadingStateEnum::loaded) return;
            if (ls->state == AssetLoadingStateEnum::none) {
                if (contains_asset(id)) return;
                ls->state = AssetLoadingStateEnum::diskToMemory;
                owner = true;
                break;
            }
        }
        if (utils::is_main_thread()) update_on_main_thread(true);
        sleep_poll();
    }
    Object object;
    try {
        object = xna_load_asset(id, content);
    } catch (...) {
        std::lock_guard<std::mutex> g(ls->lock);
        if (ls->state == AssetLoadingStateEnum::diskToMemory) ls->state = AssetLoadingStateEnum::none;
        throw;
    }
    std::lock_guard<std::mutex> g(ls->lock);
    add_asset_object(id.assetPath, id.type, object);
    ls->state = AssetLoadingStateEnum::loaded;
}

void unload(const String& path, const TypeInfo* type) {
    State& s = state();
    if (type == sound_bank_type()) {
        if (s.hooks.unload_bank) s.hooks.unload_bank(path);
        return;
    }
    Object o;
    if (!try_get_asset_object(AssetId_s(path, type), o)) return;
    remove_asset_object(path, type);
    if (type == texture_type()) {
        Ptr<TextureProxy> t = o.as<TextureProxy>();
        s.totalTextureMemory.fetch_sub(t->width * t->height * 4);
        if (t->texture) t->Dispose();
    } else if (type == shader_type()) {
        o.as<ShaderProxy>()->Dispose();
    }
}

void call_on_root_asset_modified(const Object& object, const String& path) {
    if (!object) return;
    IRootAssetEvents* (*caster)(void*) = nullptr;
    {
        std::lock_guard<std::mutex> g(state().castersLock);
        auto it = state().rootCasters.find(object.type);
        if (it != state().rootCasters.end()) caster = it->second;
    }
    if (!caster) return;
    if (IRootAssetEvents* events = caster(object.ptr.get())) events->on_root_asset_modified(path);
}

String check_path(const String& path) {
    if (path.IsNull()) return path;
    if (path.str() == std::string("\n\0", 2)) return String("");
    std::string s = path.str();
    std::replace(s.begin(), s.end(), '\\', '/');
    return utils::remove_invalid_path_chars(String(s));
}

String get_font_full_path_from_relative_path(const String& relative) {
    State& s = state();
    std::lock_guard<std::mutex> g(s.fontLock);
    auto it = s.fontFullPathByRelativePath.find(relative.str());
    if (it != s.fontFullPathByRelativePath.end()) return it->second;
    const std::string& r = relative.str();
    const size_t cut = r.find_last_of("/\\");
    const std::string name = cut == std::string::npos ? r : r.substr(cut + 1);
    const String full(std::filesystem::absolute(std::filesystem::path(s.dataFolder.str()) / name).string());
    s.fontFullPathByRelativePath[r] = full;
    return full;
}

// --- dependencies ---

const std::vector<AssetId_s>* get_dependency_array(const String& path, const TypeInfo* type) {
    if (is_xna_type(type)) return nullptr;
    auto& table = state().dependencyListById;
    auto it = table.find(path.str());
    return it == table.end() ? nullptr : &it->second;
}

void set_dependency_array(const String& path, const TypeInfo*, std::vector<AssetId_s> array) {
    state().dependencyListById[path.str()] = std::move(array);
}

// --- memory accounting ---

int32_t get_TotalTextureMemory() {
    return state().totalTextureMemory.load();
}
int32_t get_TextureLoadingUsedMemory() {
    return state().textureLoadingUsedMemory.load();
}
int32_t get_TextureLoadingUsedMo() {
    return state().textureLoadingUsedMemory.load() / 1048576;
}
int64_t get_IntermediateTextureStreamsMemory() {
    return 0;
}

String format_memory(int64_t bytes) {
    const int64_t mb = bytes / 1000000;
    const uint64_t mag = mb < 0 ? uint64_t(0) - uint64_t(mb) : uint64_t(mb);
    std::string digits = std::to_string(mag);
    std::string grouped;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return String((mb < 0 ? "-" : "") + grouped + " MB");
}

String get_memory_trace() {
    const int64_t total = 0;
    const struct mallinfo2 mi = mallinfo2();
    const int64_t managed = static_cast<int64_t>(mi.uordblks);
    const int64_t textures = get_TotalTextureMemory();
    const int64_t sound =
        state().hooks.sound_engine_total_memory ? state().hooks.sound_engine_total_memory() : 0;
    const int64_t untracked = total - managed - textures - sound;
    std::string out;
    auto line = [&](const char* label, int64_t v) { out += label + format_memory(v).str() + "\n"; };
    line("Total: ", total);
    line("Texture Loading Streams: ", get_IntermediateTextureStreamsMemory());
    line("Managed (no texture streams): ", managed);
    line("Textures: ", textures);
    line("Wwise: ", sound);
    line("Untracked: ", untracked);
    line("Untracked+Managed (no texture streams): ", untracked + managed);
    return String(out);
}

namespace {
// Culture-style ordering: letters compare without case first, lower case before upper case on a tie.
bool culture_less(const String& a, const String& b) {
    const std::string& x = a.str();
    const std::string& y = b.str();
    const size_t n = std::min(x.size(), y.size());
    for (size_t i = 0; i < n; ++i) {
        const int cx = std::tolower(static_cast<unsigned char>(x[i]));
        const int cy = std::tolower(static_cast<unsigned char>(y[i]));
        if (cx != cy) return cx < cy;
    }
    if (x.size() != y.size()) return x.size() < y.size();
    for (size_t i = 0; i < n; ++i)
        if (x[i] != y[i]) return std::islower(static_cast<unsigned char>(x[i])) != 0;
    return false;
}
}  // namespace

std::vector<TextureAsset> get_loaded_texture_list() {
    State& s = state();
    const TypeInfo* spriteType = nullptr;
    try {
        spriteType = find_type_by_data_name("SpriteData");
    } catch (const Exception&) {
        spriteType = nullptr;
    }
    std::vector<TextureAsset> rows;
    {
        std::lock_guard<std::mutex> g(s.storeLock);
        for (const auto& [id, o] : s.assetById) {
            if (id.type != texture_type()) continue;
            rows.push_back(TextureAsset{id.assetPath, o.as<TextureProxy>(), Object()});
        }
    }
    for (TextureAsset& row : rows) {
        const size_t cut = row.path.str().find("__SLICE__");
        if (cut == std::string::npos || !spriteType) continue;
        row.sprite = try_get_asset_in_cache(String(row.path.str().substr(0, cut)), spriteType);
    }
    std::stable_sort(rows.begin(), rows.end(), [](const TextureAsset& a, const TextureAsset& b) {
        return culture_less(a.path, b.path);
    });
    return rows;
}

}  // namespace asset_cache
}  // namespace StoneFinchGames::CommonLib

#pragma once
// `asset_cache`: the process-wide store of every asset the game uses.
//
// At start-up `init` reads the packed data file "bigfile" of the data folder (data_file.h): every record
// becomes its object, stored under (path, topmost base type of its class); the "dependencies" record
// fills the dependency table and is then dropped. Textures (from the texture packs, texture_pack.h),
// shaders ("<path>.glsl" beside the data file) and sound banks are loaded on demand and may be unloaded.
// Every fetch goes through `get`; asset references (asset_ref.h) resolve through it and revalidate
// against `assetByIdVersion`, which moves on every insertion and removal.
//
// Background streaming of textures (loading thread "main assets loading", two decompression threads,
// the main-thread upload step) is declared here too and lives in asset_streaming.cpp.
//
// Hooks that other subsystems fill (all optional): the graphics device, the sound banks, the global
// default assets, the playable-character test of the dependency walk, the sound engine's memory figure
// and the root-asset hook `IRootAssetEvents` of record classes (register their family with
// `register_root_asset_family`).
#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <set>
#include <span>
#include <vector>

#include "assets/asset_id.h"
#include "assets/texture_proxy.h"
#include "core/exceptions.h"
#include "core/ptr.h"
#include "core/str.h"
#include "model/record_model.h"

namespace StoneFinchGames::PlatformStrict {
class GraphicsDevice;
}

namespace StoneFinchGames::CommonLib {

// Implemented by root asset classes that prepare derived data once they are read.
class IRootAssetEvents {
public:
    virtual ~IRootAssetEvents() = default;
    virtual void on_root_asset_modified(const String& path) = 0;
};

enum class AssetLoadingStateEnum : int32_t {
    none = 0,
    textureDiskToMemory = 1,
    textureWaitInMemory = 2,
    textureMemoryToGpu = 3,
    diskToMemory = 4,
    loaded = 5,
};

// One per asset id, also that asset's lock.
class AssetLoadingState {
public:
    std::mutex lock;
    AssetLoadingStateEnum state = AssetLoadingStateEnum::none;
    AssetLoadingStateEnum get() {
        std::lock_guard<std::mutex> g(lock);
        return state;
    }
};

struct LoadingTracking_s {
    int32_t framesWithoutPushingATextureToGPU = 0;
    bool mainThreadLockLoadingState = false;
};

// A row of the loaded texture list.
struct TextureAsset {
    String path;
    Ptr<TextureProxy> texture;
    Object sprite;  // the sprite named by the part of the path before "__SLICE__", when cached
};

// Sizes of the streaming pipeline of one loading run.
struct StreamingSettings {
    int32_t buffersPerPool = 12;
    int32_t compressedBufferSize = 6'000'000;  // textureToDecompressByteArraySize
    int32_t inflatedBufferSize = 38'000'000;   // textureToPushToGPUByteArraySize
    int32_t uploadBudgetMilliseconds = 32;
    int32_t pollMilliseconds = 10;
};

namespace asset_cache {

// --- configuration and hooks ---

// The data folder ("../data" unless set); the packed file and the packs are read from it.
void set_data_folder(const String& folder);
String get_data_folder();
// The texture packs: parallel arrays of index and data file names (default one pack,
// "texture_table" and "textures").
void set_texture_pack_names(std::vector<String> tableNames, std::vector<String> dataNames);
void set_graphics_device(PlatformStrict::GraphicsDevice* device);
PlatformStrict::GraphicsDevice* get_graphics_device();
// How often a data file that cannot be opened is tried again (every poll pause) before opening fails.
void set_texture_data_open_attempts(int32_t attempts);
void set_streaming_settings(const StreamingSettings& settings);
const StreamingSettings& get_streaming_settings();

struct Hooks {
    std::function<void(const String& path)> load_bank;
    std::function<void(const String& path)> unload_bank;
    // The default asset of a type with a listed default (BtNodeData, GuiNodeData, MetaFont, SpriteData,
    // TextureProxy), reached through the global assets record; absent → the type gets a new object.
    std::function<Object(const TypeInfo* type)> global_default_asset;
    // True when the character data path is a playable character (its animated sprites are skipped).
    std::function<bool(const String& characterPath)> is_playable_character;
    // The sound engine's total memory for the memory report.
    std::function<int64_t()> sound_engine_total_memory;
    // The full memory reclamation requested after start-up and after a sweep.
    std::function<void()> full_garbage_collection;
};
void set_hooks(Hooks hooks);

// Registers a record family whose root may implement IRootAssetEvents.
void register_root_asset_caster(const TypeInfo* root, IRootAssetEvents* (*caster)(void*));
template <class Root>
void register_root_asset_family() {
    register_root_asset_caster(TheGame::type_info_of<Root>(), [](void* p) -> IRootAssetEvents* {
        return dynamic_cast<IRootAssetEvents*>(static_cast<Root*>(p));
    });
}

// --- start-up and the store ---

// The class a data-file type name names (remembered per name); "Can not find type " + name.
const TypeInfo* find_type_by_data_name(const String& name);

// Reads the packed data file and the dependency record, opens the texture packs.
void init();
// The store, the dependency table, the defaults, the packs and the figures back to their start state.
void reset_for_tests();

uint32_t get_assetByIdVersion();
Object try_get_asset_in_cache(const String& path, const TypeInfo* type);
bool asset_exists(const String& path, const TypeInfo* type);
bool contains_asset(const AssetId_s& id);
bool try_get_asset_object(const AssetId_s& id, Object& out);
void add_asset_object(const String& path, const TypeInfo* type, const Object& object);
void remove_asset_object(const String& path, const TypeInfo* type);
// Removes without moving assetByIdVersion (the dependency record after start-up).
void remove_asset_object_silently(const AssetId_s& id);
std::vector<AssetId_s> get_cached_ids();
size_t get_asset_count();

// --- fetching ---

// The typed fetch for a type known at run time (the store's own entry point for every `get`).
Object get_object(const TypeInfo* type, const String& path);
// As get_object; a failed conversion is logged as "Tried casting <path> as <Type>" and gives none.
Object get_with_reflection(const TypeInfo* type, const String& path);

template <class T>
Ptr<T> get(const String& path) {
    const TypeInfo* type = TheGame::type_info_of<T>();
    Object o = get_object(type, path);
    if (!o) return nullptr;
    Ptr<T> typed = o.as<T>();
    if (!typed)
        throw InvalidCastException("Unable to cast object of type '" + o.runtime_type()->full_name +
                                   "' to type '" + type->full_name + "'.");
    return typed;
}

template <class T>
Ptr<T> try_get_asset_in_cache(const String& path) {
    Object o = try_get_asset_in_cache(path, TheGame::type_info_of<T>());
    if (!o) return nullptr;
    Ptr<T> typed = o.as<T>();
    if (!typed)
        throw InvalidCastException("Unable to cast object of type '" + o.runtime_type()->full_name +
                                   "' to type '" + TheGame::type_info_of<T>()->full_name + "'.");
    return typed;
}

Object get_default_object(const TypeInfo* type);
Object get_default_factory(const TypeInfo* type);
template <class T>
Ptr<T> get_default() {
    return get_default_object(TheGame::type_info_of<T>()).template as<T>();
}

// --- on-demand assets ---

Ptr<AssetLoadingState> get_loading_state(const AssetId_s& id);
// Loads a texture, shader or sound bank. `content`, when given, is the asset's content bytes (a
// texture container or a shader text) instead of reading them from the packs or the data folder.
void load_asset(const AssetId_s& id, const std::vector<uint8_t>* content = nullptr);
void unload(const String& path, const TypeInfo* type);
Object xna_load_asset(const AssetId_s& id, const std::vector<uint8_t>* content);
// The content bytes of a texture (inflated from its pack) or of a shader (its file).
std::vector<uint8_t> new_asset_stream(const String& path, const TypeInfo* type);
bool is_xna_type(const TypeInfo* type);
bool is_compressed(const TypeInfo* type);
String get_binary_file_name(const String& path, const TypeInfo* type);
String find_binary_file_path(const String& path, const TypeInfo* type);
void call_on_root_asset_modified(const Object& object, const String& path);
String check_path(const String& path);
String get_font_full_path_from_relative_path(const String& relative);

// --- dependencies ---

// Null when the path has none (and always for textures and shaders).
const std::vector<AssetId_s>* get_dependency_array(const String& path, const TypeInfo* type);
void set_dependency_array(const String& path, const TypeInfo* type, std::vector<AssetId_s> array);

// --- background streaming (asset_streaming.cpp) ---

void start_background_loading(const std::vector<AssetId_s>& ids);
void abord_background_loading_and_active_wait();
bool background_loading_finished();
bool get_IsLoading();
void update_on_main_thread(bool flag = true);
using VisitedSet = std::set<AssetId_s, AssetIdLess>;
void rec_load_dependencies(VisitedSet& visited, const String& path, const TypeInfo* type);
void unload_assets_not_in_use();
void shutdown();
int32_t texture_path_compare(const String& a, const String& b);
extern std::atomic<bool> canLoadMoreThanOneTexturePerFrame;
LoadingTracking_s get_loadingTracking();
std::vector<String> get_debugLoadingConsoleMessages();

// --- memory accounting ---

int32_t get_TotalTextureMemory();
int32_t get_TextureLoadingUsedMo();
int32_t get_TextureLoadingUsedMemory();
int64_t get_IntermediateTextureStreamsMemory();
String format_memory(int64_t bytes);
String get_memory_trace();
std::vector<TextureAsset> get_loaded_texture_list();

}  // namespace asset_cache
}  // namespace StoneFinchGames::CommonLib

// Background texture streaming of the asset cache: a loading run walks the dependencies of the root
// assets it is given, unloads the textures and sound banks no longer needed, reads the needed textures
// from the packs in (pack, position) order on the resident thread "main assets loading", inflates them
// on two threads "texture decompression thread 0/1", and the main thread uploads them in its per-frame
// step. Buffers come from two fixed pools that bound the pipeline.
//
// Lock order: priority shader list, texture path list, an asset's loading state, a pack's data stream.
#include <algorithm>
#include <chrono>
#include <thread>

#include "assets/asset_cache.h"
#include "assets/asset_cache_state.h"
#include "assets/data_file.h"
#include "assets/texture_container.h"
#include "core/log.h"
#include "engine/threads.h"

namespace StoneFinchGames::CommonLib::asset_cache {

using namespace detail;

std::atomic<bool> canLoadMoreThanOneTexturePerFrame{false};

namespace {

String mo_text() {
    return String(std::to_string(state().textureLoadingUsedMemory.load() / 1048576));
}

Buffer take_from_bag(ConcurrentQueue<Buffer>& bag) {
    Buffer b;
    while (!bag.try_pop(b)) sleep_poll();
    return b;
}

bool thread_alive(const Ptr<Thread>& t) {
    return t && t->IsAlive();
}

Ptr<Thread> current_loading_thread() {
    std::lock_guard<std::mutex> g(state().loadingThreadLock);
    return state().loadingThread;
}

// The data file of the pack that holds a texture.
String texture_pack_name(const String& path) {
    int32_t pack = 0;
    LengthAndPos_s entry;
    if (!detail::find_texture(path, pack, entry)) return String("?");
    return state().textureBigFileArray[static_cast<size_t>(pack)]->data_path();
}

void decompress_thread_method() {
    State& s = state();
    for (;;) {
        TextureToDecompress_s item;
        if (!s.textureToDecompressQueue.try_pop(item)) {
            if (s.textureReadFinished) return;
            sleep_poll();
            continue;
        }
        Ptr<AssetLoadingState> ls = get_loading_state(AssetId_s(item.assetPath, texture_type()));
        s.debugLoadingConsoleMessages.push("TEX Decompress    : " + item.assetPath + " - " + mo_text() +
                                           " Mo");
        const int32_t compressedLength = item.length;
        Buffer out = take_from_bag(s.textureToPushToGPUByteArrayBag);
        size_t written = 0;
        const std::span<const uint8_t> packed(item.buffer->data(), static_cast<size_t>(compressedLength));
        // Damaged bytes name the texture and its pack; inflating is bounded like a direct load.
        const auto damaged = [&](const data_file::DataFileException& e) {
            return data_file::DataFileException("The stored bytes of the texture " + item.assetPath +
                                                " in the texture pack " + texture_pack_name(item.assetPath) +
                                                " cannot be inflated: " + e.Message());
        };
        out->resize(static_cast<size_t>(s.streaming.inflatedBufferSize));  // a bag buffer, reused
        bool fits = false;
        try {
            fits = data_file::inflate_raw_into(packed, std::span<uint8_t>(*out), written);
        } catch (const data_file::DataFileException& e) {
            throw damaged(e);
        }
        if (!fits) {
            size_t full = 0;
            try {
                full = data_file::inflate_raw(packed, texture_container::max_content_bytes).size();
            } catch (const data_file::DataFileException& e) {
                throw damaged(e);
            }
            throw NotSupportedException(
                "Available ByteArrays in 'Loading' for PushToGPU were too small for the asset. \nContact a "
                "Programmer so they can increase their size to fit a length of " +
                String(std::to_string(full)) + "\nOriginal Message: Memory stream is not expandable.");
        }
        // The content is exactly the inflated bytes, as in a direct load: the texture checks its container
        // against this length, so a short container is refused instead of reading an earlier texture's bytes.
        out->resize(written);
        s.textureLoadingUsedMemory.fetch_sub(compressedLength);
        s.textureToDecompressByteArrayBag.push(item.buffer);
        s.textureLoadingUsedMemory.fetch_add(static_cast<int32_t>(out->size()));
        s.textureToPushOnGpuQueue.push(TextureToPushOnGpu_s{item.assetPath, out});
        std::lock_guard<std::mutex> g(ls->lock);
        ls->state = AssetLoadingStateEnum::textureWaitInMemory;
    }
}

void loading_thread_body(const std::vector<AssetId_s>& ids) {
    State& s = state();
    VisitedSet visited;
    for (const AssetId_s& id : ids) rec_load_dependencies(visited, id.assetPath, id.type);

    s.assetNotInUseSet.clear();
    for (const AssetId_s& id : get_cached_ids())
        if ((id.type == texture_type() || id.type == sound_bank_type()) && !visited.count(id))
            s.assetNotInUseSet.push_back(id);
    unload_assets_not_in_use();

    s.textureReadFinished = false;
    Ptr<Thread> inflaters[2] = {
        utils::start_thread(decompress_thread_method, "texture decompression thread 0"),
        utils::start_thread(decompress_thread_method, "texture decompression thread 1")};
    {
        std::lock_guard<std::mutex> g(s.texturePathLoadingListLock);
        std::stable_sort(s.texturePathLoadingList.begin(), s.texturePathLoadingList.end(),
                         [](const String& a, const String& b) { return texture_path_compare(a, b) < 0; });
        for (const String& path : s.texturePathLoadingList) {
            if (s.abordBackgroundLoading || utils::ResidentThreadsShouldTerminate()) break;
            Ptr<AssetLoadingState> ls = get_loading_state(AssetId_s(path, texture_type()));
            {
                std::lock_guard<std::mutex> sl(ls->lock);
                if (ls->state != AssetLoadingStateEnum::none) continue;  // loaded or loading elsewhere
                ls->state = AssetLoadingStateEnum::textureDiskToMemory;
            }
            Buffer buffer = take_from_bag(s.textureToDecompressByteArrayBag);
            int32_t length = 0;
            read_texture_data_from_bigfile(buffer, path, true, length);
            s.textureToDecompressQueue.push(TextureToDecompress_s{path, buffer, length});
        }
        s.texturePathLoadingList.clear();
        s.textureReadFinished = true;
    }
    while (thread_alive(inflaters[0]) || thread_alive(inflaters[1])) sleep_poll();
}

}  // namespace

namespace detail {

bool find_texture(const String& path, int32_t& pack, LengthAndPos_s& entry) {
    const auto& packs = state().textureBigFileArray;
    for (size_t i = 0; i < packs.size(); ++i)
        if (packs[i]->try_get_length_and_pos(path, entry)) {
            pack = static_cast<int32_t>(i);
            return true;
        }
    return false;
}

Buffer read_texture_data_from_bigfile(Buffer buffer, const String& path, bool accounting, int32_t& length) {
    State& s = state();
    int32_t pack = 0;
    LengthAndPos_s entry;
    if (!find_texture(path, pack, entry))
        throw KeyNotFoundException("Could not find texture " + path + " in any textures bigfile.");
    if (accounting) s.textureLoadingUsedMemory.fetch_add(entry.length);
    if (!buffer) buffer = std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(entry.length));
    s.textureBigFileArray[static_cast<size_t>(pack)]->read(entry, buffer->data(), buffer->size(), path, [&] {
        s.debugLoadingConsoleMessages.push("TEX Disk -> Memory: " + path + " - " + mo_text() + " Mo");
    });
    length = entry.length;
    return buffer;
}

}  // namespace detail

int32_t texture_path_compare(const String& a, const String& b) {
    int32_t packA = 0, packB = 0;
    LengthAndPos_s ea, eb;
    if (!find_texture(a, packA, ea))
        throw KeyNotFoundException("Could not find texture " + a + " in any textures bigfile.");
    if (!find_texture(b, packB, eb))
        throw KeyNotFoundException("Could not find texture " + b + " in any textures bigfile.");
    if (packA != packB) return packA < packB ? -1 : 1;
    if (ea.position != eb.position) return ea.position < eb.position ? -1 : 1;
    return 0;
}

void start_background_loading(const std::vector<AssetId_s>& ids) {
    State& s = state();
    abord_background_loading_and_active_wait();
    s.debugLoadingConsoleMessages.clear();
    s.textureToDecompressByteArrayBag.clear();
    s.textureToPushToGPUByteArrayBag.clear();
    for (int32_t i = 0; i < s.streaming.buffersPerPool; ++i) {
        s.textureToDecompressByteArrayBag.push(
            std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(s.streaming.compressedBufferSize)));
        s.textureToPushToGPUByteArrayBag.push(
            std::make_shared<std::vector<uint8_t>>(static_cast<size_t>(s.streaming.inflatedBufferSize)));
    }
    s.textureLoadingUsedMemory = 0;
    std::lock_guard<std::mutex> g(s.loadingThreadLock);
    s.loadingThread =
        utils::start_resident_thread([ids] { loading_thread_body(ids); }, "main assets loading");
}

void rec_load_dependencies(VisitedSet& visited, const String& path, const TypeInfo* type) {
    State& s = state();
    if (!utils::is_main_thread() && (s.abordBackgroundLoading || utils::ResidentThreadsShouldTerminate()))
        return;
    const AssetId_s id(path, type);
    if (!visited.insert(id).second) return;
    if (type == sound_bank_type()) {
        load_asset(id);
        return;
    }
    if (is_xna_type(type)) {
        if (contains_asset(id)) return;
        if (utils::is_main_thread()) {
            load_asset(id);
            return;
        }
        if (type == texture_type()) {
            std::lock_guard<std::mutex> g(s.texturePathLoadingListLock);
            auto& list = s.texturePathLoadingList;
            if (std::find(list.begin(), list.end(), path) == list.end()) list.push_back(path);
        } else {
            std::lock_guard<std::mutex> g(s.priorityGraphicsAssetLoadingListLock);
            auto& list = s.priorityGraphicsAssetLoadingList;
            if (std::find(list.begin(), list.end(), id) == list.end()) list.push_back(id);
        }
        return;
    }
    const std::vector<AssetId_s>* deps = get_dependency_array(path, type);
    if (!deps) return;
    const bool character = is_type(type, "CharacterData");
    for (const AssetId_s& dep : *deps) {
        if (character && is_type(dep.type, "AnimatedSpriteData") && s.hooks.is_playable_character &&
            s.hooks.is_playable_character(path))
            continue;
        rec_load_dependencies(visited, dep.assetPath, dep.type);
    }
}

void unload_assets_not_in_use() {
    State& s = state();
    if (s.assetNotInUseSet.empty()) return;
    for (const AssetId_s& id : s.assetNotInUseSet) unload(id.assetPath, id.type);
    s.assetNotInUseSet.clear();
    if (s.hooks.full_garbage_collection) s.hooks.full_garbage_collection();
    s.assetByIdVersion.fetch_add(1);
}

void update_on_main_thread(bool) {
    State& s = state();
    {
        std::lock_guard<std::mutex> g(s.priorityGraphicsAssetLoadingListLock);
        for (const AssetId_s& id : s.priorityGraphicsAssetLoadingList) load_asset(id);
        s.priorityGraphicsAssetLoadingList.clear();
    }
    {
        std::lock_guard<std::mutex> g(s.loadingThreadLock);
        if (s.loadingThread && !s.loadingThread->IsAlive()) {
            utils::remove_resident_thread(s.loadingThread);
            s.loadingThread = nullptr;
        }
    }
    const auto start = std::chrono::steady_clock::now();
    bool first = true;
    for (;;) {
        TextureToPushOnGpu_s item;
        if (!s.textureToPushOnGpuQueue.try_pop(item)) {
            if (first && canLoadMoreThanOneTexturePerFrame) {
                s.debugLoadingConsoleMessages.push(
                    "MAIN THREAD LOADING: Did not get texture to push to GPU.");
                sleep_poll();
                s.framesWithoutPushingATextureToGPU.fetch_add(1);
            }
            return;
        }
        if (item.assetPath.IsNull() || !item.buffer)
            throw InvalidOperationException("Got an invalid TextureToPushOnGpu_s " +
                                            String(item.assetPath.str()) + " " +
                                            String(item.buffer ? "data" : ""));
        first = false;
        const AssetId_s id(item.assetPath, texture_type());
        Ptr<AssetLoadingState> ls = get_loading_state(id);
        s.mainThreadLockLoadingState = true;
        {
            std::lock_guard<std::mutex> g(ls->lock);
            s.mainThreadLockLoadingState = false;
            ls->state = AssetLoadingStateEnum::textureMemoryToGpu;
        }
        s.isLoadingTextureOnMainThreadInUpdate = true;
        const Buffer buffer = item.buffer;
        try {
            load_asset(id, buffer.get());
        } catch (...) {
            s.isLoadingTextureOnMainThreadInUpdate = false;
            throw;
        }
        s.textureLoadingUsedMemory.fetch_sub(static_cast<int32_t>(buffer->size()));
        s.textureToPushToGPUByteArrayBag.push(buffer);
        s.isLoadingTextureOnMainThreadInUpdate = false;
        s.framesWithoutPushingATextureToGPU = 0;
        if (!canLoadMoreThanOneTexturePerFrame) return;
        const auto elapsed =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
                .count();
        if (elapsed > s.streaming.uploadBudgetMilliseconds) return;
    }
}

bool background_loading_finished() {
    State& s = state();
    if (thread_alive(current_loading_thread()) || !s.textureToDecompressQueue.empty() ||
        !s.textureToPushOnGpuQueue.empty())
        return false;
    {
        std::lock_guard<std::mutex> g1(s.priorityGraphicsAssetLoadingListLock);
        std::lock_guard<std::mutex> g2(s.texturePathLoadingListLock);
        for (const AssetId_s& id : s.priorityGraphicsAssetLoadingList) load_asset(id);
        s.priorityGraphicsAssetLoadingList.clear();
        if (!s.texturePathLoadingList.empty()) return false;
    }
    s.textureToDecompressByteArrayBag.clear();
    s.textureToPushToGPUByteArrayBag.clear();
    s.debugLoadingConsoleMessages.clear();
    return true;
}

void abord_background_loading_and_active_wait() {
    State& s = state();
    s.abordBackgroundLoading = true;
    while (!background_loading_finished()) {
        update_on_main_thread(true);
        // The loading thread holds the list through its read phase and empties it itself when it stops;
        // the main thread only empties a list nobody is reading.
        std::unique_lock<std::mutex> g(s.texturePathLoadingListLock, std::try_to_lock);
        if (g.owns_lock() && !thread_alive(current_loading_thread())) s.texturePathLoadingList.clear();
    }
    s.abordBackgroundLoading = false;
}

bool get_IsLoading() {
    return current_loading_thread() != nullptr || !state().textureToPushOnGpuQueue.empty();
}

void shutdown() {
    State& s = state();
    utils::shutdown_resident_threads([] { update_on_main_thread(true); });
    {
        std::lock_guard<std::mutex> g(s.texturePathLoadingListLock);
        s.texturePathLoadingList.clear();
    }
    for (const auto& pack : s.textureBigFileArray) pack->close();
}

LoadingTracking_s get_loadingTracking() {
    return LoadingTracking_s{state().framesWithoutPushingATextureToGPU.load(),
                             state().mainThreadLockLoadingState.load()};
}

std::vector<String> get_debugLoadingConsoleMessages() {
    return state().debugLoadingConsoleMessages.snapshot();
}

}  // namespace StoneFinchGames::CommonLib::asset_cache

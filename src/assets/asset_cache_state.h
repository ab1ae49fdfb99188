#pragma once
// The state shared by the store (asset_cache.cpp) and the streaming (asset_streaming.cpp). Not for use
// outside the asset cache.
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <vector>

#include "assets/asset_cache.h"
#include "assets/texture_pack.h"
#include "engine/threads.h"

namespace StoneFinchGames::CommonLib::asset_cache::detail {

// A first-in first-out queue shared by threads.
template <class T>
class ConcurrentQueue {
public:
    void push(T v) {
        std::lock_guard<std::mutex> g(m_);
        q_.push_back(std::move(v));
    }
    bool try_pop(T& out) {
        std::lock_guard<std::mutex> g(m_);
        if (q_.empty()) return false;
        out = std::move(q_.front());
        q_.pop_front();
        return true;
    }
    bool empty() const {
        std::lock_guard<std::mutex> g(m_);
        return q_.empty();
    }
    void clear() {
        std::lock_guard<std::mutex> g(m_);
        q_.clear();
    }
    std::vector<T> snapshot() const {
        std::lock_guard<std::mutex> g(m_);
        return std::vector<T>(q_.begin(), q_.end());
    }

private:
    mutable std::mutex m_;
    std::deque<T> q_;
};

using Buffer = std::shared_ptr<std::vector<uint8_t>>;

struct TextureToDecompress_s {
    String assetPath;
    Buffer buffer;
    int32_t length = 0;  // compressed bytes at the start of the buffer
};
struct TextureToPushOnGpu_s {
    String assetPath;
    Buffer buffer;
};

struct State {
    // The store.
    std::mutex storeLock;
    std::map<AssetId_s, Object, AssetIdLess> assetById;
    std::atomic<uint32_t> assetByIdVersion{1};
    std::mutex defaultsLock;
    std::map<const TypeInfo*, Object> defaultAssetByType;
    std::mutex loadingStatesLock;
    std::map<AssetId_s, Ptr<AssetLoadingState>, AssetIdLess> assetLoadingStateById;
    std::map<std::string, std::vector<AssetId_s>> dependencyListById;
    std::mutex fontLock;
    std::map<std::string, String> fontFullPathByRelativePath;
    std::mutex castersLock;
    std::map<const TypeInfo*, IRootAssetEvents* (*)(void*)> rootCasters;
    std::mutex typeNamesLock;
    std::map<std::string, const TypeInfo*> typeByDataName;

    // Configuration.
    String dataFolder = String("../data");
    std::vector<String> textureTableNames = {String("texture_table")};
    std::vector<String> textureDataNames = {String("textures")};
    PlatformStrict::GraphicsDevice* device = nullptr;
    int32_t textureDataOpenAttempts = 100;
    StreamingSettings streaming;
    Hooks hooks;

    // Figures.
    std::atomic<int32_t> totalTextureMemory{0};
    std::atomic<int32_t> textureLoadingUsedMemory{0};

    // Streaming.
    std::vector<Ptr<TextureBigFile>> textureBigFileArray;
    std::mutex texturePathLoadingListLock;
    std::vector<String> texturePathLoadingList;
    std::mutex priorityGraphicsAssetLoadingListLock;
    std::vector<AssetId_s> priorityGraphicsAssetLoadingList;
    std::mutex loadingThreadLock;
    Ptr<Thread> loadingThread;
    std::vector<AssetId_s> assetNotInUseSet;
    std::atomic<bool> abordBackgroundLoading{false};
    std::atomic<bool> textureReadFinished{false};
    std::atomic<bool> isLoadingTextureOnMainThreadInUpdate{false};
    std::atomic<int32_t> framesWithoutPushingATextureToGPU{0};
    std::atomic<bool> mainThreadLockLoadingState{false};
    ConcurrentQueue<String> debugLoadingConsoleMessages;
    ConcurrentQueue<Buffer> textureToDecompressByteArrayBag;
    ConcurrentQueue<Buffer> textureToPushToGPUByteArrayBag;
    ConcurrentQueue<TextureToDecompress_s> textureToDecompressQueue;
    ConcurrentQueue<TextureToPushOnGpu_s> textureToPushOnGpuQueue;
};

State& state();

bool is_type(const TypeInfo* type, const char* simpleName);
const TypeInfo* texture_type();
const TypeInfo* shader_type();
const TypeInfo* sound_bank_type();
// The pack and entry that hold the path (the first pack that has it); false when none does.
bool find_texture(const String& path, int32_t& pack, LengthAndPos_s& entry);
// Reads a texture's stored bytes into `buffer` (a new buffer of exactly their length when null).
Buffer read_texture_data_from_bigfile(Buffer buffer, const String& path, bool accounting, int32_t& length);
void sleep_poll();

}  // namespace StoneFinchGames::CommonLib::asset_cache::detail

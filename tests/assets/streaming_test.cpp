#include <gtest/gtest.h>

#include <algorithm>
#include <barrier>
#include <thread>

#include "asset_test_support.h"

using namespace StoneFinchGames::CommonLib;
using namespace StoneFinchGames::CommonLib::asset_tests;
using StoneFinchGames::TheGame::Object;

namespace {

std::string tex(int i) {
    char b[16];
    std::snprintf(b, sizeof b, "tex/%02d", i);
    return b;
}

AssetDependencyCacheData::Dependencies_s needs(const char* owner, int from, int to) {
    AssetDependencyCacheData::Dependencies_s d;
    d.assetId = sid(owner, "TestItem");
    d.dependencyArray = List<AssetDependencyCacheData::StringAssetId_s>::New();
    for (int i = from; i <= to; ++i)
        d.dependencyArray.Add(AssetDependencyCacheData::StringAssetId_s{String(tex(i)), "TextureProxy"});
    return d;
}

// 30 textures in two packs: pack 0 holds 29 down to 15, pack 1 holds 14 down to 0, each written in that
// order, so the reading order (pack, position) is 29, 28, ..., 0. "level/a" needs 0 to 19 and
// "level/b" needs 10 to 29.
class ThreadsAssetStreamingTest : public AssetCacheTest {
protected:
    void SetUp() override {
        AssetCacheTest::SetUp();
        TexturePackWriter p0, p1;
        for (int i = 29; i >= 15; --i) p0.add(String(tex(i)), solid_texture(4, 4, static_cast<uint8_t>(i)));
        for (int i = 14; i >= 0; --i) p1.add(String(tex(i)), solid_texture(4, 4, static_cast<uint8_t>(i)));
        p1.add("tex/extra", solid_texture(2, 2, 1));
        p0.write(path("t0"), path("d0"));
        p1.write(path("t1"), path("d1"));
        asset_cache::set_texture_pack_names({"t0", "t1"}, {"d0", "d1"});
        data_file::DataFileWriter w;
        w.add("level/a", Object::box(make<TestItem>()));
        w.add("level/b", Object::box(make<TestItem>()));
        auto deps = make<AssetDependencyCacheData>();
        deps->dependencyList.Add(needs("level/a", 0, 19));
        deps->dependencyList.Add(needs("level/b", 10, 29));
        write_data(w, deps);
        use_small_streaming_buffers();
        asset_cache::init();
    }
    void TearDown() override {
        asset_cache::canLoadMoreThanOneTexturePerFrame = false;
        AssetCacheTest::TearDown();
    }

    const std::vector<AssetId_s> roots = {AssetId_s("level/a", type_info_of<TestItem>()),
                                          AssetId_s("level/b", type_info_of<TestItem>())};

    AssetLoadingStateEnum state_of(int i) {
        return asset_cache::get_loading_state(AssetId_s(String(tex(i)), type_info_of<TextureProxy>()))->get();
    }
    // The states of all textures and the run's trace, for failure messages.
    std::string dump() {
        std::string out = "states:";
        for (int i = 29; i >= 0; --i) out += " " + std::to_string(static_cast<int>(state_of(i)));
        for (const String& line : asset_cache::get_debugLoadingConsoleMessages()) out += "\n" + line.str();
        return out;
    }
    // Textures inflated and queued for upload (which ones depends on how the two inflaters interleave).
    int waiting_for_upload() {
        int n = 0;
        for (int i = 0; i < 30; ++i) n += state_of(i) == AssetLoadingStateEnum::textureWaitInMemory;
        return n;
    }
    bool cached(int i) { return asset_cache::asset_exists(String(tex(i)), type_info_of<TextureProxy>()); }

    // Runs the main thread's steps until the run ends; returns the paths in the order the reader read them.
    std::vector<std::string> finish_run() {
        std::vector<String> trace;
        for (int guard = 0; guard < 100000; ++guard) {
            trace = asset_cache::get_debugLoadingConsoleMessages();
            if (asset_cache::background_loading_finished()) break;
            asset_cache::update_on_main_thread(true);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        std::vector<std::string> reads;
        const std::string prefix = "TEX Disk -> Memory: ";
        for (const String& line : trace)
            if (line.str().rfind(prefix, 0) == 0) reads.push_back(line.str().substr(prefix.size(), 6));
        return reads;
    }
    std::vector<std::string> finish_run_after_start() {
        asset_cache::start_background_loading(roots);
        return finish_run();
    }
};

TEST_F(ThreadsAssetStreamingTest, EachNeededTextureIsReadOnceInPackAndPositionOrderAndTheRestIsSwept) {
    asset_cache::get<TextureProxy>("tex/extra");  // loaded directly, needed by no root
    ASSERT_EQ(asset_cache::get_TotalTextureMemory(), 16);
    const uint32_t before = asset_cache::get_assetByIdVersion();

    asset_cache::start_background_loading(roots);
    EXPECT_TRUE(asset_cache::get_IsLoading());
    const std::vector<std::string> reads = finish_run();

    std::vector<std::string> expected;
    for (int i = 29; i >= 0; --i) expected.push_back(tex(i));
    EXPECT_EQ(reads, expected);
    for (int i = 0; i < 30; ++i) {
        EXPECT_TRUE(cached(i)) << tex(i);
        EXPECT_EQ(state_of(i), AssetLoadingStateEnum::loaded);
    }
    EXPECT_FALSE(asset_cache::asset_exists("tex/extra", type_info_of<TextureProxy>())) << "swept";
    EXPECT_EQ(asset_cache::get_TotalTextureMemory(), 30 * 4 * 4 * 4);
    EXPECT_EQ(driver->count("CreateTexture"), 31u);
    EXPECT_EQ(asset_cache::get_TextureLoadingUsedMemory(), 0) << "every buffer came back";
    asset_cache::update_on_main_thread(true);  // notices the ended thread
    EXPECT_FALSE(asset_cache::get_IsLoading());
    // 30 insertions, one removal and one sweep.
    EXPECT_EQ(asset_cache::get_assetByIdVersion(), before + 32);
}

TEST_F(ThreadsAssetStreamingTest, ARunOverRootsWithoutTexturesEndsWithoutUploads) {
    asset_cache::start_background_loading({AssetId_s("level/none", type_info_of<TestItem>())});
    EXPECT_TRUE(finish_run().empty());
    EXPECT_EQ(driver->count("CreateTexture"), 0u);
}

// Two buffers per pool: the reader reads four textures (29 to 26), marks 25 and waits for a compressed
// buffer, with two textures inflated and waiting for upload and two inflaters waiting for upload buffers.
TEST_F(ThreadsAssetStreamingTest, AnAbortMidReadLeavesUnreadTexturesNoneAndTheNextRunCompletes) {
    StreamingSettings s = asset_cache::get_streaming_settings();
    s.buffersPerPool = 2;
    asset_cache::set_streaming_settings(s);
    asset_cache::start_background_loading(roots);
    ASSERT_TRUE(wait_until([&] {
        return state_of(25) == AssetLoadingStateEnum::textureDiskToMemory && waiting_for_upload() == 2;
    })) << dump();

    // One upload per step while multi-upload is off, though two textures wait.
    asset_cache::update_on_main_thread(true);
    EXPECT_EQ(driver->count("CreateTexture"), 1u);
    // The freed buffer lets the pipeline move one texture on: the reader reads 25 and waits before 24.
    ASSERT_TRUE(wait_until([&] { return state_of(24) == AssetLoadingStateEnum::textureDiskToMemory; }));

    asset_cache::abord_background_loading_and_active_wait();
    for (int i = 29; i >= 24; --i) EXPECT_TRUE(cached(i)) << tex(i);
    for (int i = 23; i >= 0; --i) {
        EXPECT_FALSE(cached(i)) << tex(i);
        EXPECT_EQ(state_of(i), AssetLoadingStateEnum::none) << tex(i);
    }

    const std::vector<std::string> reads = finish_run_after_start();
    EXPECT_EQ(reads.size(), 24u) << "only what the aborted run left";
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(cached(i)) << tex(i);
    EXPECT_EQ(driver->count("CreateTexture"), 30u);
}

TEST_F(ThreadsAssetStreamingTest, MultiUploadEmptiesTheQueueWithinItsBudgetAndCountsEmptyFrames) {
    StreamingSettings s = asset_cache::get_streaming_settings();
    s.buffersPerPool = 2;
    asset_cache::set_streaming_settings(s);
    asset_cache::start_background_loading(roots);
    ASSERT_TRUE(wait_until([&] { return waiting_for_upload() == 2; })) << dump();
    asset_cache::canLoadMoreThanOneTexturePerFrame = true;
    asset_cache::update_on_main_thread(true);
    EXPECT_GE(driver->count("CreateTexture"), 2u);
    finish_run();
    EXPECT_EQ(driver->count("CreateTexture"), 30u);

    const int32_t frames = asset_cache::get_loadingTracking().framesWithoutPushingATextureToGPU;
    asset_cache::update_on_main_thread(true);
    EXPECT_EQ(asset_cache::get_loadingTracking().framesWithoutPushingATextureToGPU, frames + 1);
    const auto trace = asset_cache::get_debugLoadingConsoleMessages();
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace.back(), String("MAIN THREAD LOADING: Did not get texture to push to GPU."));

    asset_cache::canLoadMoreThanOneTexturePerFrame = false;
    asset_cache::update_on_main_thread(true);
    EXPECT_EQ(asset_cache::get_loadingTracking().framesWithoutPushingATextureToGPU, frames + 1)
        << "an empty queue returns at once";
}

TEST_F(ThreadsAssetStreamingTest, TwoThreadsAskingForTheSameTexturesLoadEachOnce) {
    std::barrier start(2);
    std::vector<Ptr<TextureProxy>> got[2];
    auto worker = [&](int k) {
        start.arrive_and_wait();
        for (int i = 0; i < 30; ++i) got[k].push_back(asset_cache::get<TextureProxy>(String(tex(i))));
    };
    std::thread a(worker, 0), b(worker, 1);
    a.join();
    b.join();
    EXPECT_EQ(got[0], got[1]);
    EXPECT_EQ(driver->count("CreateTexture"), 30u);
    EXPECT_EQ(asset_cache::get_TotalTextureMemory(), 30 * 64);
}

}  // namespace

namespace {

// Program exit during a stalled run: the stop request ends the reader at its next texture, and the
// uploads run while shutdown waits keep the inflaters moving, so every thread ends.
TEST_F(ThreadsAssetStreamingTest, ShutdownDuringAStalledRunEndsEveryStreamingThread) {
    StreamingSettings s = asset_cache::get_streaming_settings();
    s.buffersPerPool = 2;
    asset_cache::set_streaming_settings(s);
    asset_cache::start_background_loading(roots);
    ASSERT_TRUE(wait_until([&] { return state_of(25) == AssetLoadingStateEnum::textureDiskToMemory; }))
        << dump();
    asset_cache::shutdown();
    for (const auto& t : utils::get_resident_threads()) EXPECT_FALSE(t->IsAlive()) << t->Name().str();
    EXPECT_LT(driver->count("CreateTexture"), 30u) << "the run stopped early";
    EXPECT_THROW(asset_cache::get<TextureProxy>(String(tex(0))), Exception) << "the packs are closed";
    utils::reset_resident_threads_for_tests();
}

}  // namespace

namespace {

// A streamed texture gets exactly its inflated bytes, as a direct load does.
class ThreadsStreamedContentTest : public AssetCacheTest {
protected:
    void SetUp() override {
        AssetCacheTest::SetUp();
        TexturePackWriter pack;
        pack.add("tex/full", solid_texture(8, 8, 200));
        std::vector<uint8_t> cut = solid_texture(8, 8, 7);
        cut.resize(cut.size() - 40);  // the container announces 8 x 8 pixels but holds fewer
        pack.add("tex/cut", cut);
        pack.write(path("t0"), path("d0"));
        asset_cache::set_texture_pack_names({"t0"}, {"d0"});
        data_file::DataFileWriter w;
        w.add("level/a", Object::box(make<TestItem>()));
        auto deps = make<AssetDependencyCacheData>();
        AssetDependencyCacheData::Dependencies_s d;
        d.assetId = sid("level/a", "TestItem");
        d.dependencyArray = List<AssetDependencyCacheData::StringAssetId_s>::New();
        d.dependencyArray.Add(AssetDependencyCacheData::StringAssetId_s{String("tex/full"), "TextureProxy"});
        d.dependencyArray.Add(AssetDependencyCacheData::StringAssetId_s{String("tex/cut"), "TextureProxy"});
        deps->dependencyList.Add(d);
        write_data(w, deps);
        use_small_streaming_buffers();
        asset_cache::init();
    }
};

}  // namespace

TEST_F(ThreadsStreamedContentTest, AShortContainerFailsAsInADirectLoad) {
    const std::string direct = message_of([] { asset_cache::get<TextureProxy>("tex/cut"); });
    EXPECT_NE(direct.find("pixels cut short"), std::string::npos) << direct;

    asset_cache::start_background_loading({AssetId_s("level/a", type_info_of<TestItem>())});
    std::string streamed = "<no error>";
    for (int guard = 0; guard < 100000 && streamed == "<no error>"; ++guard) {
        if (asset_cache::background_loading_finished()) break;
        streamed = message_of([] { asset_cache::update_on_main_thread(true); });
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_NE(streamed.find("pixels cut short"), std::string::npos) << "streamed: " << streamed;
    EXPECT_FALSE(asset_cache::asset_exists("tex/cut", type_info_of<TextureProxy>()));
    asset_cache::abord_background_loading_and_active_wait();
}

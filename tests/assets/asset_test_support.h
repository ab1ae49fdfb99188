#pragma once
// Record families and a fixture for the asset cache tests: a polymorphic family (TestCreature with the
// subclasses TestDragon and TestWyrm below it), an unrelated class TestItem, and a data folder written
// into a temporary directory with the project's own writers.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>

#include "assets/asset_cache.h"
#include "assets/asset_dependencies.h"
#include "assets/asset_ref.h"
#include "assets/data_file.h"
#include "assets/texture_container.h"
#include "assets/texture_pack.h"
#include "core/log.h"
#include "core/record_table.h"
#include "engine/fw/recording_driver.h"
#include "engine/threads.h"

namespace StoneFinchGames::CommonLib::asset_tests {

class TestCreature : public IRootAssetEvents {
public:
    String name;
    int32_t level = 1;
    AssetRef_s<TextureProxy> skin;
    // Paths given to on_root_asset_modified, in order.
    std::vector<std::string> modified;
    void on_root_asset_modified(const String& path) override { modified.push_back(path.str()); }
};
class TestDragon : public TestCreature {
public:
    int32_t wings = 2;
};
class TestWyrm : public TestDragon {
public:
    int32_t heads = 3;
};
class TestItem {
public:
    virtual ~TestItem() = default;
    int32_t price = 0;
    AssetRefOrInline_s<TestItem> upgrade;
};

}  // namespace StoneFinchGames::CommonLib::asset_tests

namespace StoneFinchGames::CommonLib {
namespace at = asset_tests;
template <>
struct RecordTraits<at::TestCreature> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TestCreature";
    static constexpr auto members = std::make_tuple(field(1, "name", &at::TestCreature::name),
                                                    field(2, "level", &at::TestCreature::level),
                                                    field(3, "skin", &at::TestCreature::skin));
    static constexpr auto subtypes = std::make_tuple(subtype<at::TestDragon>(10));
};
template <>
struct RecordTraits<at::TestDragon> : RecordDefaults {
    using base = at::TestCreature;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TestDragon";
    static constexpr auto members = std::make_tuple(field(1, "wings", &at::TestDragon::wings));
    static constexpr auto subtypes = std::make_tuple(subtype<at::TestWyrm>(10));
};
template <>
struct RecordTraits<at::TestWyrm> : RecordDefaults {
    using base = at::TestDragon;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TestWyrm";
    static constexpr auto members = std::make_tuple(field(1, "heads", &at::TestWyrm::heads));
};
template <>
struct RecordTraits<at::TestItem> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.TestItem";
    static constexpr auto members =
        std::make_tuple(field(1, "price", &at::TestItem::price), field(2, "upgrade", &at::TestItem::upgrade));
};
}  // namespace StoneFinchGames::CommonLib

namespace StoneFinchGames::CommonLib::asset_tests {

using TheGame::type_info_of;
namespace fs = std::filesystem;

inline std::vector<uint8_t> solid_texture(int32_t w, int32_t h, uint8_t shade) {
    std::vector<uint8_t> px(static_cast<size_t>(w) * h * 4, shade);
    return texture_container::encode(PlatformStrict::SurfaceFormat::Color, w, h, px);
}

inline AssetDependencyCacheData::StringAssetId_s sid(const char* path, const char* type) {
    return AssetDependencyCacheData::StringAssetId_s{String(path), String(type)};
}

// The message of the error the call raises, or "<no error>".
inline std::string message_of(const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "<no error>";
}

// Waits for a condition that other threads make true; fails the test after a generous bound (a hang
// guard, never a timing assertion).
inline bool wait_until(const std::function<bool()>& condition) {
    for (int i = 0; i < 6000; ++i) {
        if (condition()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return condition();
}

class AssetCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        utils::set_as_main_thread();
        utils::log_reset();
        utils::log_add_listener([](const String&, const String&, LogImportanceEnum) {});
        asset_cache::reset_for_tests();
        asset_cache::register_root_asset_family<TestCreature>();
        root_ = fs::temp_directory_path() / ("kelvarn_assets_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(root_);
        fs::create_directories(root_);
        asset_cache::set_data_folder(String(root_.string()));
        driver = std::make_shared<PlatformStrict::RecordingDriver>();
        device = std::make_unique<PlatformStrict::GraphicsDevice>(driver);
        asset_cache::set_graphics_device(device.get());
    }
    void TearDown() override {
        asset_cache::reset_for_tests();
        asset_cache::set_graphics_device(nullptr);
        device.reset();
        fs::remove_all(root_);
        utils::log_reset();
    }
    String path(const std::string& name) const { return String((root_ / name).string()); }

    // Streaming buffers sized for fixtures of a few tiny textures, and a 1 ms poll pause.
    static void use_small_streaming_buffers() {
        StreamingSettings s;
        s.compressedBufferSize = 4096;
        s.inflatedBufferSize = 4096;
        s.pollMilliseconds = 1;
        asset_cache::set_streaming_settings(s);
    }

    // Writes "bigfile" with the records and a "dependencies" record, and one empty pack unless packs
    // were written already.
    void write_data(data_file::DataFileWriter& writer, const Ptr<AssetDependencyCacheData>& deps = nullptr) {
        writer.add("dependencies", TheGame::Object::box(deps ? deps : make<AssetDependencyCacheData>()));
        writer.write(path("bigfile"));
        if (!fs::exists(root_ / "texture_table"))
            TexturePackWriter().write(path("texture_table"), path("textures"));
    }

    fs::path root_;
    Ptr<PlatformStrict::RecordingDriver> driver;
    std::unique_ptr<PlatformStrict::GraphicsDevice> device;
};

}  // namespace StoneFinchGames::CommonLib::asset_tests

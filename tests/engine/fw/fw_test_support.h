#pragma once
// Shared set-up of the framework tests: the render layer attached to a recording device.
#include <gtest/gtest.h>

#include <string>

#include "engine/fw/recording_driver.h"
#include "engine/fw/xna_render.h"
#include "support/test_data.h"

namespace fwtest {

// Keeps the loaded libraries (the GL driver) in memory until exit, for the leak checker.
void pin_loaded_libraries();

using namespace StoneFinchGames::PlatformStrict;
using namespace StoneFinchGames::CommonLib;
using StoneFinchGames::CommonLib::Ptr;
using StoneFinchGames::CommonLib::String;

inline std::string test_data_path(const std::string& relative) { return kelvarn_test::test_data_path(relative); }

// A missing file throws an error naming it (an empty text would fail later as a misleading shader error).
inline std::string read_text(const std::string& path) { return kelvarn_test::read_file_text(path); }

class RecordingFixture : public ::testing::Test {
protected:
    void SetUp() override { attach(true); }
    void TearDown() override {
        xna::set_stock_sprite_hook(nullptr);
        xna::set_shader_resolver(nullptr);
        xna::set_texture_resolver(nullptr);
        xna::set_viewport_matrix_hook(nullptr);
        xna::set_default_texture(nullptr);
        xna::detach_device();
    }
    void attach(bool noOverwrite, int32_t width = 1280, int32_t height = 720) {
        xna::detach_device();
        driver = std::make_shared<RecordingDriver>(width, height, noOverwrite);
        device = std::make_shared<GraphicsDevice>(driver);
        xna::attach_device(device);
        driver->clear_calls();
    }
    Ptr<Texture2D> texture(int32_t w = 64, int32_t h = 64, const char* name = "t") {
        auto t = device->CreateTexture(name, w, h, SurfaceFormat::Color);
        driver->clear_calls();
        return t;
    }
    Ptr<Effect> sprite_effect() {
        auto e = device->CreateEffect("shaders/sprite", read_text(test_data_path("shaders/sprite.glsl")));
        driver->clear_calls();
        return e;
    }
    std::vector<int64_t> draw_sizes() const {
        std::vector<int64_t> out;
        for (auto& c : driver->calls_named("DrawIndexedPrimitives")) out.push_back(c.args[5] / 2);
        return out;
    }
    size_t index_of(const std::string& name, size_t from = 0) const {
        auto& calls = driver->calls();
        for (size_t i = from; i < calls.size(); ++i)
            if (calls[i].name == name) return i;
        return size_t(-1);
    }

    Ptr<RecordingDriver> driver;
    Ptr<GraphicsDevice> device;
};

}  // namespace fwtest

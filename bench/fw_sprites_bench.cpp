// Sprites drawn per 16.7 ms frame through the sprite batch: with the recording driver (CPU cost of queueing,
// vertex records and uploads) and with the OpenGL driver in an offscreen window (Mesa llvmpipe here, so the
// figure includes software rasterising). The counter "sprites_per_frame" is sprites per 1/60 s.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

#include "engine/fw/game_window.h"
#include "engine/fw/gl_driver.h"
#include "engine/fw/recording_driver.h"
#include "engine/fw/xna_render.h"

using namespace StoneFinchGames::PlatformStrict;
using namespace StoneFinchGames::CommonLib;

namespace {

const char* const kSpriteShader = R"(@common
uniform mat4 MatrixTransform;
@technique Standard
@vertex
in vec3 in_Position;
in vec4 in_Color0;
in vec2 in_TexCoord0;
out vec4 v_color;
out vec2 v_uv;
void main() { gl_Position = MatrixTransform * vec4(in_Position, 1.0); v_color = in_Color0; v_uv = in_TexCoord0; }
@fragment
uniform sampler2D Texture;
in vec4 v_color;
in vec2 v_uv;
out vec4 fragColor;
void main() { fragColor = texture(Texture, v_uv) * v_color; }
)";

void draw_frame(const Ptr<Texture2D>& texture, int64_t sprites, int32_t width, int32_t height, int32_t size) {
    xna::sprite_batch_begin();
    for (int64_t i = 0; i < sprites; ++i) {
        int32_t x = int32_t((i * 37) % (width - size));
        int32_t y = int32_t((i * 101) % (height - size));
        xna::sprite_batch_draw(texture, Rectangle(x, y, size, size), Color(255, uint8_t(i), 128, 255));
    }
    xna::sprite_batch_end();
}

struct Scene {
    Ptr<GraphicsDevice> device;
    Ptr<Texture2D> texture;
    Ptr<Effect> effect;
    void setup(const Ptr<GraphicsDriver>& driver) {
        device = std::make_shared<GraphicsDevice>(driver);
        xna::attach_device(device);
        texture = device->CreateTexture("white", 4, 4, SurfaceFormat::Color);
        std::vector<uint8_t> white(64, 255);
        texture->SetData(white.data(), white.size());
        effect = device->CreateEffect("bench/sprite", kSpriteShader);
        xna::set_stock_sprite_hook([this] { return effect; });
        xna::set_viewport_matrix_hook([this](const Matrix& m) {
            effect->Parameter("MatrixTransform")->SetValue(m);
            xna::on_before_effect_parameter_change();
        });
        xna::set_render_target(nullptr);
    }
    ~Scene() {
        xna::set_stock_sprite_hook(nullptr);
        xna::set_viewport_matrix_hook(nullptr);
        xna::detach_device();
    }
};

void BM_SpritesRecording(benchmark::State& state) {
    auto driver = std::make_shared<RecordingDriver>(1280, 720, true);
    driver->set_keep_calls(false);
    Scene scene;
    scene.setup(driver);
    for (auto _ : state) draw_frame(scene.texture, state.range(0), 1280, 720, 16);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["sprites_per_frame"] =
        benchmark::Counter(double(state.iterations() * state.range(0)) / 60.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SpritesRecording)->Arg(2000)->Arg(20000)->Arg(200000)->Unit(benchmark::kMillisecond);

void BM_SpritesOpenGL(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<GameWindow> window;
    Ptr<GLDriver> driver;
    try {
        GameWindow::Options o;
        o.width = 1280;
        o.height = 720;
        o.hidden = true;
        o.vSync = false;
        window = std::make_unique<GameWindow>(o);
        driver = std::make_shared<GLDriver>(window->window());
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
        return;
    }
    {
        Scene scene;
        scene.setup(driver);
        int32_t size = int32_t(state.range(1));
        uint8_t pixel[4];
        for (auto _ : state) {
            draw_frame(scene.texture, state.range(0), 1280, 720, size);
            // Wait for the GPU (llvmpipe) to finish the frame.
            driver->ReadPixels(Rectangle(0, 0, 1, 1), pixel);
            benchmark::DoNotOptimize(pixel);
        }
        state.SetItemsProcessed(state.iterations() * state.range(0));
        state.counters["sprites_per_frame"] = benchmark::Counter(
            double(state.iterations() * state.range(0)) / 60.0, benchmark::Counter::kIsRate);
    }
    driver.reset();
    window.reset();
}
BENCHMARK(BM_SpritesOpenGL)
    ->Args({2000, 16})
    ->Args({20000, 16})
    ->Args({20000, 2})
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

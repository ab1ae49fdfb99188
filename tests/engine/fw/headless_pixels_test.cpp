// Draws a small scene through the OpenGL driver in an offscreen window and compares the screenshot with a
// committed reference image. Set KELVARN_UPDATE_REFERENCE=1 to write the reference instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "core/exceptions.h"
#include "engine/fw/effect_parameter_ref.h"
#include "engine/fw/fna_logger.h"
#include "engine/fw/game_window.h"
#include "engine/fw/gl_driver.h"
#include "engine/fw/png_image.h"
#include "fw_test_support.h"

namespace fwtest {
namespace {

constexpr int32_t W = 160, H = 96;

class HeadlessPixels : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            GameWindow::Options o;
            o.title = "test";
            o.width = W;
            o.height = H;
            o.hidden = true;
            o.vSync = false;
            window = std::make_unique<GameWindow>(o);
            driver = std::make_shared<GLDriver>(window->window());
            pin_loaded_libraries();
        } catch (const std::exception& e) {
            window.reset();
            GTEST_SKIP() << "No OpenGL 3.3 context here (" << e.what() << "): the pixel test is skipped";
        }
        device = std::make_shared<GraphicsDevice>(driver);
        xna::attach_device(device);
        sprite = device->CreateEffect("shaders/sprite", read_text(test_data_path("shaders/sprite.glsl")));
        colour = device->CreateEffect("shaders/colour", read_text(test_data_path("shaders/colour.glsl")));
        xna::set_shader_resolver([this](const String& p) {
            return p == String("shaders/sprite") ? sprite : p == String("shaders/colour") ? colour : nullptr;
        });
        xna::set_stock_sprite_hook([this] { return sprite; });
        xna::set_viewport_matrix_hook([this](const Matrix& m) {
            spriteTransform.set_value(m);
            colourTransform.set_value(m);
        });
    }
    void TearDown() override {
        xna::set_stock_sprite_hook(nullptr);
        xna::set_shader_resolver(nullptr);
        xna::set_viewport_matrix_hook(nullptr);
        xna::detach_device();
        sprite.reset();
        colour.reset();
        device.reset();
        driver.reset();
        window.reset();
        FNALoggerEXT::reset();
    }
    Ptr<Texture2D> make_texture(int32_t w, int32_t h, const std::function<Color(int, int)>& pixel) {
        auto t = device->CreateTexture("test", w, h, SurfaceFormat::Color);
        std::vector<uint8_t> data;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                Color c = pixel(x, y);
                data.insert(data.end(), {c.R, c.G, c.B, c.A});
            }
        t->SetData(data.data(), data.size());
        return t;
    }
    Color pixel(const RgbaImage& img, int x, int y) {
        const uint8_t* p = &img.pixels[(size_t(y) * size_t(img.width) + size_t(x)) * 4];
        return Color(p[0], p[1], p[2], p[3]);
    }

    std::unique_ptr<GameWindow> window;
    Ptr<GLDriver> driver;
    Ptr<GraphicsDevice> device;
    Ptr<Effect> sprite, colour;
    EffectParameterRef_s spriteTransform{String("shaders/sprite"), String("MatrixTransform")};
    EffectParameterRef_s colourTransform{String("shaders/colour"), String("MatrixTransform")};
};

TEST_F(HeadlessPixels, SceneThroughBlendStatesAndRenderTargetMatchesReference) {
    auto white = make_texture(1, 1, [](int, int) { return Color::White(); });
    auto checker = make_texture(8, 8, [](int x, int y) {
        return ((x / 2 + y / 2) % 2) ? Color(255, 255, 0, 255) : Color(0, 0, 255, 255);
    });
    // A texture whose top half is red: shows that row 0 is the top everywhere.
    auto topRed =
        make_texture(4, 4, [](int, int y) { return y < 2 ? Color(255, 0, 0, 255) : Color(0, 255, 0, 255); });

    // Render target: dark blue with the checker and a tinted quad, drawn with y flipped internally.
    auto target = xna::create_render_target(32, 32, "rt");
    xna::set_render_target(target);
    xna::clear(Color(0, 0, 64, 255));
    xna::sprite_batch_begin();
    xna::sprite_batch_draw(checker, Rectangle(0, 0, 16, 16));
    xna::sprite_batch_draw(white, Rectangle(16, 16, 16, 16), Color(255, 128, 0, 255));
    xna::sprite_batch_draw(topRed, Rectangle(16, 0, 16, 16));
    xna::sprite_batch_end();

    xna::set_current_window_viewport(Viewport(0, 0, W, H));
    xna::set_render_target(nullptr);
    xna::clear(Color(128, 128, 128, 255));

    // Each blend state over an orange background cell: row of 16 × 16 cells.
    const Ptr<BlendState> blends[] = {
        xna::defaultBlendState(),          xna::multiplyBlendState(), xna::premultipliedMultiplyBlendState(),
        xna::twoTimesMultiplyBlendState(), xna::minimumBlendState(),  xna::maximumBlendState(),
        xna::screenBlendState(),           xna::dodgeBlendState(),    xna::exclusionBlendState(),
        xna::subtractBlendState()};
    for (int i = 0; i < 10; ++i) {
        xna::sprite_batch_begin_immediate(BlendState::Opaque());
        xna::sprite_batch_draw(white, Rectangle(i * 16, 0, 16, 16), Color(200, 100, 50, 255));
        xna::sprite_batch_begin_immediate(blends[i]);
        xna::sprite_batch_draw(white, Rectangle(i * 16 + 2, 2, 12, 12), Color(60, 120, 200, 200));
    }
    xna::sprite_batch_end();

    // The render target sampled as a texture, scaled up with point filtering; the top-red texture direct.
    xna::sprite_batch_begin_immediate_point(nullptr);
    xna::sprite_batch_draw(target, Rectangle(0, 24, 64, 64));
    xna::sprite_batch_draw(topRed, Rectangle(72, 24, 16, 16));
    // Scissor: a wide quad clipped to 8 pixels.
    xna::set_RasterizerState(xna::rasterizerScissorCullNone());
    xna::push_scissor_rectangle(Rectangle(100, 24, 8, 40));
    xna::sprite_batch_draw(white, Rectangle(92, 24, 40, 40), Color(0, 200, 0, 255));
    xna::pop_scissor_rectangle();
    xna::set_RasterizerState(xna::defaultRasterizerState());
    // The second technique with a parameter: tint colour times texture alpha, scaled by Strength.
    EffectParameterRef_s strength(String("shaders/sprite"), String("Strength"));
    strength.set_value(0.5f);
    xna::set_shader(sprite, 1);
    xna::sprite_batch_draw(checker, Rectangle(136, 24, 16, 16), Color(255, 255, 255, 255));
    xna::sprite_batch_end();
    // Unbatched primitives: a triangle and a line through the colour shader.
    xna::set_shader(colour, 0);
    VertexPositionColor tri[3] = {{{120, 70, 0}, Color(255, 0, 255, 255)},
                                  {{150, 70, 0}, Color(255, 0, 255, 255)},
                                  {{135, 90, 0}, Color(255, 0, 255, 255)}};
    xna::set_BlendState(BlendState::Opaque());
    xna::draw_triangle_list(tri, 3, 1);
    VertexPositionColor line[2] = {{{72.5f, 50.5f, 0}, Color(0, 0, 0, 255)},
                                   {{90.5f, 50.5f, 0}, Color(0, 0, 0, 255)}};
    xna::draw_line_list(line, 2, 1);
    FNALoggerEXT::throw_on_error();

    RgbaImage shot{W, H, device->ReadPixels(Rectangle(0, 0, W, H))};

    // Independent checks of a few pixels (the reference image covers the rest).
    EXPECT_EQ(pixel(shot, 1, 1), Color(200, 100, 50, 255));
    // Default alpha blend (premultiplied): src + dst × (1 − a).
    Color c = pixel(shot, 8, 8);
    EXPECT_NEAR(c.R, 60 + 200 * 55 / 255, 2);
    // Multiply: dst × src.
    c = pixel(shot, 16 + 8, 8);
    EXPECT_NEAR(c.R, 200 * 60 / 255, 2);
    EXPECT_NEAR(c.B, 50 * 200 / 255, 2);
    // Subtract: dst − src, clamped at 0.
    c = pixel(shot, 9 * 16 + 8, 8);
    EXPECT_NEAR(c.R, 140, 2);
    EXPECT_EQ(c.B, 0);
    // Minimum and maximum.
    EXPECT_NEAR(pixel(shot, 4 * 16 + 8, 8).R, 60, 1);
    EXPECT_NEAR(pixel(shot, 5 * 16 + 8, 8).B, 200, 1);
    // Row 0 is the top: red above green, directly and through the render target (its top-right quarter).
    EXPECT_EQ(pixel(shot, 76, 26), Color(255, 0, 0, 255));
    EXPECT_EQ(pixel(shot, 76, 37), Color(0, 255, 0, 255));
    EXPECT_EQ(pixel(shot, 36, 26), Color(255, 0, 0, 255));
    EXPECT_EQ(pixel(shot, 36, 50), Color(0, 255, 0, 255));
    EXPECT_EQ(pixel(shot, 50, 80), Color(255, 128, 0, 255));
    // Scissor keeps x 100..107 only.
    EXPECT_EQ(pixel(shot, 99, 30), Color(128, 128, 128, 255));
    EXPECT_EQ(pixel(shot, 104, 30), Color(0, 200, 0, 255));
    EXPECT_EQ(pixel(shot, 110, 30), Color(128, 128, 128, 255));
    // The triangle.
    EXPECT_EQ(pixel(shot, 135, 74), Color(255, 0, 255, 255));

    const std::string reference = test_data_path("fw/headless_scene.png");
    const char* update = std::getenv("KELVARN_UPDATE_REFERENCE");
    if (update && std::string(update) == "1") {
        write_png(reference, shot);
        GTEST_SKIP() << "reference written to " << reference;
    }
    RgbaImage expected = read_png(reference);
    int32_t diff = max_channel_difference(shot, expected);
    if (diff < 0 || diff > 3) {
        std::string actualPath = ::testing::TempDir() + "headless_scene_actual.png";
        write_png(actualPath, shot);
        ADD_FAILURE() << "screenshot differs from the reference by " << diff << " (written to " << actualPath
                      << ")";
    }
    // A PNG written and read back is the same image.
    std::string roundTrip = ::testing::TempDir() + "headless_scene_roundtrip.png";
    write_png(roundTrip, shot);
    EXPECT_EQ(max_channel_difference(read_png(roundTrip), shot), 0);
}

TEST_F(HeadlessPixels, StencilMasksDrawingAndClearStencilResetsIt) {
    auto white = make_texture(1, 1, [](int, int) { return Color::White(); });
    // Counter-clockwise culling keeps sprites (clockwise on screen) in a flipped render target too.
    xna::set_RasterizerState(RasterizerState::CullCounterClockwise());
    auto target = xna::create_render_target(16, 16, "stencil");
    xna::set_render_target(target);
    xna::clear(Color(0, 0, 0, 255));
    auto write = make<DepthStencilState>();
    write->DepthBufferEnable = false;
    write->StencilEnable = true;
    write->StencilFunction = CompareFunction::Always;
    write->StencilPass = StencilOperation::Replace;
    write->ReferenceStencil = 1;
    auto test = make<DepthStencilState>(*write);
    test->StencilFunction = CompareFunction::Equal;
    test->StencilPass = StencilOperation::Keep;
    auto noColour = make<BlendState>(*BlendState::Opaque());
    noColour->ColorWriteChannels = ColorWriteChannels::None;
    // Mark the left half in the stencil, then fill everything where the stencil is 1.
    xna::sprite_batch_restart(noColour, nullptr, write, nullptr, nullptr);
    xna::sprite_batch_draw(white, Rectangle(0, 0, 8, 16));
    xna::sprite_batch_restart(BlendState::Opaque(), nullptr, test, nullptr, nullptr);
    xna::sprite_batch_draw(white, Rectangle(0, 0, 16, 16), Color(255, 0, 0, 255));
    xna::sprite_batch_end();
    auto px = target->GetData();
    EXPECT_EQ(px[(4 * 16 + 2) * 4], 255);
    EXPECT_EQ(px[(4 * 16 + 12) * 4], 0);
    xna::clear_stencil();
    xna::sprite_batch_draw(white, Rectangle(0, 0, 16, 16), Color(0, 0, 255, 255));
    xna::sprite_batch_end();
    px = target->GetData();
    EXPECT_EQ(px[(4 * 16 + 2) * 4 + 2], 0) << "stencil cleared to 0: nothing passes the Equal 1 test";
    FNALoggerEXT::throw_on_error();
}

TEST_F(HeadlessPixels, BrokenShaderReportsTheCompilerLog) {
    try {
        device->CreateEffect("shaders/broken",
                             "@technique A\n@vertex\nvoid main() { nonsense; }\n@fragment\nvoid main(){}\n");
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("shaders/broken"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace fwtest

#include <gmock/gmock.h>

#include "core/exceptions.h"
#include "fw_test_support.h"

namespace fwtest {
namespace {

using ::testing::ElementsAre;

class RenderState : public RecordingFixture {};

TEST_F(RenderState, RepeatedStateTextureOrShaderCausesNoFlush) {
    auto t = texture();
    auto e = sprite_effect();
    xna::set_shader(e, 0);
    xna::set_BlendState(xna::screenBlendState());
    xna::set_SamplerState(SamplerState::PointWrap());
    xna::sprite_batch_draw(t, Rectangle(0, 0, 8, 8));
    driver->clear_calls();
    xna::set_BlendState(xna::screenBlendState());
    xna::set_texture(t, 0);
    xna::set_shader(e, 0);
    xna::set_SamplerState(SamplerState::PointWrap());
    xna::sprite_batch_draw(t, Rectangle(8, 0, 8, 8));
    EXPECT_EQ(driver->count("DrawIndexedPrimitives"), 0u);
    EXPECT_EQ(driver->count("ApplyBlendState"), 0u);
    EXPECT_EQ(xna::get_batchCount(), 2);
    xna::sprite_batch_end();
    EXPECT_THAT(draw_sizes(), ElementsAre(2));
}

TEST_F(RenderState, ChangedStateFlushesTheOldBatchFirst) {
    auto t = texture();
    auto t2 = texture();
    auto e = sprite_effect();
    struct Change {
        const char* what;
        std::function<void()> change;
        const char* deviceCall;  // the call that carries the change to the driver, or "" when applied at draw
    };
    const Change changes[] = {
        {"blend", [] { xna::set_BlendState(xna::multiplyBlendState()); }, "ApplyBlendState"},
        {"depth-stencil", [] { xna::set_DepthStencilState(DepthStencilState::Default()); },
         "ApplyDepthStencilState"},
        {"rasterizer", [] { xna::set_RasterizerState(xna::rasterizerScissor()); }, "ApplyRasterizerState"},
        {"sampler", [] { xna::set_SamplerState(SamplerState::PointWrap()); }, ""},
        {"texture", [&] { xna::set_texture(t2, 0); }, ""},
        {"technique", [&] { xna::set_shader(e, 1); }, ""},
        {"shader parameter", [] { xna::on_before_effect_parameter_change(); }, ""},
        {"scissor", [] { xna::push_scissor_rectangle(Rectangle(1, 1, 2, 2)); }, "SetScissorRect"},
    };
    for (auto& c : changes) {
        xna::sprite_batch_begin_immediate(e);
        xna::sprite_batch_draw(t, Rectangle(0, 0, 8, 8));
        driver->clear_calls();
        c.change();
        size_t draw = index_of("DrawIndexedPrimitives");
        ASSERT_NE(draw, size_t(-1)) << c.what;
        if (*c.deviceCall) {
            EXPECT_LT(draw, index_of(c.deviceCall)) << c.what;
        }
        EXPECT_EQ(xna::get_batchCount(), 0) << c.what;
        // Put the old value back for the next case.
        xna::set_states(nullptr, nullptr, nullptr, nullptr);
        xna::set_texture(t, 0);
        while (xna::scissor_stack_depth()) xna::pop_scissor_rectangle();
    }
}

TEST_F(RenderState, ShaderPassIsAppliedLazilyOncePerBatch) {
    auto t = texture();
    auto e = sprite_effect();
    xna::set_shader(e, 0);
    EXPECT_EQ(driver->count("ApplyEffect"), 0u);
    xna::sprite_batch_draw(t, Rectangle(0, 0, 8, 8));
    xna::sprite_batch_draw(t, Rectangle(0, 0, 8, 8));
    xna::sprite_batch_end();
    ASSERT_EQ(driver->count("ApplyEffect"), 1u);
    EXPECT_LT(index_of("ApplyEffect"), index_of("DrawIndexedPrimitives"));
    // Same effect, other technique: the next draw applies technique 2.
    xna::set_shader(e, 2);
    xna::sprite_batch_draw(t, Rectangle(0, 0, 8, 8));
    xna::sprite_batch_end();
    auto applied = driver->calls_named("ApplyEffect");
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[1].args[1], 2);
    EXPECT_EQ(e->CurrentTechnique(), 2);
}

// The sprite store's cap draws the batch in the middle of a run of sprites; that draw uses the current
// shader pass too.
TEST_F(RenderState, BatchDrawnAtTheSpriteCapAppliesTheShaderPassFirst) {
    auto t = texture();
    auto e = sprite_effect();
    xna::set_shader(e, 1);
    for (int32_t i = 0; i < CustomSpriteBatch::MAX_ARRAYSIZE; ++i) xna::sprite_batch_draw(t, Rectangle(0, 0, 8, 8));
    EXPECT_EQ(driver->count("DrawIndexedPrimitives"), 0u) << "the store grows up to its cap";
    xna::sprite_batch_draw(t, Rectangle(0, 0, 8, 8));
    ASSERT_GT(driver->count("DrawIndexedPrimitives"), 0u) << "the cap draws the batch";
    ASSERT_EQ(driver->count("ApplyEffect"), 1u);
    EXPECT_LT(index_of("ApplyEffect"), index_of("DrawIndexedPrimitives"));
    EXPECT_EQ(driver->calls_named("ApplyEffect")[0].args[1], 1);
    EXPECT_EQ(xna::spriteBatch().numSprites(), 1);
    // The rest of the batch is drawn later with the same pass, applied once.
    xna::sprite_batch_end();
    EXPECT_EQ(driver->count("ApplyEffect"), 1u);
    EXPECT_EQ(xna::spriteBatch().numSprites(), 0);
}

TEST_F(RenderState, RenderRectangleIsTheCentred16by9Area) {
    struct Case {
        int32_t w, h;
        IntRect_s expected;
    };
    const Case cases[] = {{1920, 1200, {0, 60, 1920, 1080}}, {2560, 1080, {320, 0, 1920, 1080}},
                          {1280, 1024, {0, 152, 1280, 720}}, {1366, 768, {0, 0, 1366, 768}},
                          {1920, 1080, {0, 0, 1920, 1080}},  {1280, 720, {0, 0, 1280, 720}}};
    for (auto& c : cases) {
        auto target = xna::create_render_target(c.w, c.h, "rt");
        xna::set_render_target(target);
        EXPECT_EQ(xna::get_CurrentRenderRect(), c.expected) << c.w << "x" << c.h;
        EXPECT_EQ(xna::get_CurrentRenderTarget(), target);
        EXPECT_EQ(device->get_Viewport(), Viewport(0, 0, c.w, c.h));
    }
}

TEST_F(RenderState, BackBufferTargetRestoresTheWindowViewportAndHandsTheMatrixOn) {
    std::vector<Matrix> matrices;
    xna::set_viewport_matrix_hook([&](const Matrix& m) { matrices.push_back(m); });
    xna::set_current_window_viewport(Viewport(0, 0, 1920, 1200));
    EXPECT_EQ(xna::get_CurrentWindowViewportSize(), IntVec2(1920, 1200));
    xna::set_render_target(xna::create_render_target(64, 64, "rt"));
    xna::set_render_target(nullptr);
    EXPECT_EQ(device->get_Viewport(), Viewport(0, 0, 1920, 1200));
    EXPECT_EQ(xna::get_CurrentRenderRect(), IntRect_s(0, 60, 1920, 1080));
    EXPECT_EQ(xna::get_CurrentRenderTarget(), nullptr);
    ASSERT_EQ(matrices.size(), 2u);
    // The pixel (1920, 1200) lands on clip (1, −1); the origin on (−1, 1).
    Vector3 corner = Project(Vector3(1920, 1200, 0), matrices[1]);
    EXPECT_FLOAT_EQ(corner.X, 1.0f);
    EXPECT_FLOAT_EQ(corner.Y, -1.0f);
    Vector3 origin = Project(Vector3(0, 0, 0), matrices[0]);
    EXPECT_FLOAT_EQ(origin.X, -1.0f);
    EXPECT_FLOAT_EQ(origin.Y, 1.0f);
}

TEST_F(RenderState, ScissorPushPopRestoresThePreviousRectangle) {
    Rectangle before = device->get_ScissorRectangle();
    xna::push_scissor_rectangle(IntRect_s(10, 10, 100, 100));
    xna::push_scissor_rectangle(Rectangle(20, 20, 5, 5));
    EXPECT_EQ(device->get_ScissorRectangle(), Rectangle(20, 20, 5, 5));
    xna::pop_scissor_rectangle();
    EXPECT_EQ(device->get_ScissorRectangle(), Rectangle(10, 10, 100, 100));
    xna::pop_scissor_rectangle();
    EXPECT_EQ(device->get_ScissorRectangle(), before);
    EXPECT_THROW(xna::pop_scissor_rectangle(), ArgumentOutOfRangeException);
}

TEST_F(RenderState, ClearDirtyFlagsForgetsBoundTexturesAndRereadsStates) {
    auto t = texture();
    xna::set_texture(t, 3);
    device->set_BlendState(BlendState::Additive());  // behind the cache's back
    driver->clear_calls();
    xna::set_texture(t, 3);
    EXPECT_EQ(device->get_Texture(3), t);
    device->set_Texture(3, nullptr);
    xna::clear_dirty_flags();
    xna::set_texture(t, 3);
    EXPECT_EQ(device->get_Texture(3), t);
    driver->clear_calls();
    xna::set_BlendState(BlendState::Additive());
    EXPECT_EQ(driver->count("ApplyBlendState"), 0u);
}

TEST_F(RenderState, NullStateSelectsTheEngineDefault) {
    xna::set_BlendState(xna::screenBlendState());
    xna::set_BlendState(nullptr);
    EXPECT_EQ(device->get_BlendState(), xna::defaultBlendState());
    xna::set_SamplerState(nullptr);
    EXPECT_EQ(device->get_SamplerState(0), SamplerState::LinearClamp());
    xna::set_RasterizerState(nullptr);
    EXPECT_EQ(device->get_RasterizerState(), RasterizerState::CullNone());
    xna::set_DepthStencilState(nullptr);
    EXPECT_EQ(device->get_DepthStencilState(), DepthStencilState::None());
}

TEST_F(RenderState, CoreTypeFormsKeepTheColourBytesAndRectangle) {
    auto t = texture();
    xna::sprite_batch_draw(t, IntRect_s(1, 2, 3, 4), Color_s(10, 20, 30, 40));
    const auto& r = xna::spriteBatch().record(0);
    EXPECT_EQ(r.v[0].color0, Color(10, 20, 30, 40).PackedValue());
    EXPECT_EQ(r.v[0].position, Vector3(1, 2, 0));
    EXPECT_EQ(r.v[3].position, Vector3(4, 6, 0));
    EXPECT_EQ(xna::create_render_target(IntVec2(32, 16), "rt")->Height(), 16);
}

TEST_F(RenderState, TextureSlotOutsideTheSixteenIsRejected) {
    auto t = texture();
    EXPECT_THROW(xna::set_texture(t, 16), ArgumentOutOfRangeException);
    EXPECT_THROW(xna::set_texture(t, -1), ArgumentOutOfRangeException);
}

TEST_F(RenderState, SetStatesFillsMissingStatesWithDefaultsButRestartLeavesThem) {
    xna::set_states(xna::dodgeBlendState(), nullptr, nullptr, nullptr);
    EXPECT_EQ(device->get_BlendState(), xna::dodgeBlendState());
    EXPECT_EQ(device->get_SamplerState(0), SamplerState::LinearClamp());
    EXPECT_EQ(device->get_DepthStencilState(), DepthStencilState::None());
    EXPECT_EQ(device->get_RasterizerState(), RasterizerState::CullNone());
    auto e = sprite_effect();
    xna::set_stock_sprite_hook([e] { return e; });
    xna::sprite_batch_restart(nullptr, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(device->get_BlendState(), xna::dodgeBlendState());
    EXPECT_EQ(xna::get_lastEffect(), e);
    xna::sprite_batch_begin_immediate_point(nullptr);
    EXPECT_EQ(device->get_SamplerState(0), SamplerState::PointClamp());
    EXPECT_EQ(device->get_BlendState(), xna::defaultBlendState());
    xna::sprite_batch_begin_immediate_opaque(Ptr<Effect>());
    EXPECT_EQ(device->get_BlendState(), BlendState::Opaque());
}

TEST_F(RenderState, CustomBlendStatesHaveTheirFactorsAndNames) {
    struct Case {
        Ptr<BlendState> state;
        const char* name;
        BlendFunction f;
        Blend cs, cd, as, ad;
    };
    const Case cases[] = {
        {xna::multiplyBlendState(), "BlendState.multiply", BlendFunction::Add, Blend::Zero,
         Blend::SourceColor, Blend::Zero, Blend::SourceAlpha},
        {xna::premultipliedMultiplyBlendState(), "BlendState.premultipliedMultiply", BlendFunction::Add,
         Blend::DestinationColor, Blend::InverseSourceAlpha, Blend::Zero, Blend::SourceAlpha},
        {xna::twoTimesMultiplyBlendState(), "BlendState.twoTimesMultiply", BlendFunction::Add,
         Blend::DestinationColor, Blend::SourceColor, Blend::Zero, Blend::One},
        {xna::minimumBlendState(), "BlendState.minimum", BlendFunction::Min, Blend::One, Blend::One,
         Blend::Zero, Blend::One},
        {xna::maximumBlendState(), "BlendState.maximum", BlendFunction::Max, Blend::One, Blend::One,
         Blend::Zero, Blend::One},
        {xna::screenBlendState(), "BlendState.screen", BlendFunction::Add, Blend::InverseDestinationColor,
         Blend::One, Blend::Zero, Blend::One},
        {xna::dodgeBlendState(), "BlendState.dodge", BlendFunction::Add, Blend::DestinationColor, Blend::One,
         Blend::Zero, Blend::One},
        {xna::exclusionBlendState(), "BlendState.exclusion", BlendFunction::Add,
         Blend::InverseDestinationColor, Blend::InverseSourceColor, Blend::Zero, Blend::One},
        {xna::subtractBlendState(), "BlendState.subtract", BlendFunction::ReverseSubtract, Blend::One,
         Blend::One, Blend::Zero, Blend::One},
    };
    for (auto& c : cases) {
        EXPECT_EQ(c.state->Name, String(c.name));
        EXPECT_EQ(c.state->ColorBlendFunction, c.f) << c.name;
        EXPECT_EQ(c.state->AlphaBlendFunction, BlendFunction::Add) << c.name;
        EXPECT_EQ(c.state->ColorSourceBlend, c.cs) << c.name;
        EXPECT_EQ(c.state->ColorDestinationBlend, c.cd) << c.name;
        EXPECT_EQ(c.state->AlphaSourceBlend, c.as) << c.name;
        EXPECT_EQ(c.state->AlphaDestinationBlend, c.ad) << c.name;
    }
    EXPECT_EQ(xna::linearClampU()->AddressU, TextureAddressMode::Clamp);
    EXPECT_EQ(xna::linearClampU()->AddressV, TextureAddressMode::Wrap);
    EXPECT_EQ(xna::linearClampV()->AddressV, TextureAddressMode::Clamp);
    EXPECT_TRUE(xna::rasterizerScissor()->ScissorTestEnable);
    EXPECT_EQ(xna::rasterizerScissorCullNone()->CullMode, CullMode::None);
}

TEST_F(RenderState, AttachingGivesSlotsOneToFifteenLinearClamp) {
    EXPECT_EQ(device->get_SamplerState(0), SamplerState::LinearWrap());
    for (int i = 1; i < 16; ++i) EXPECT_EQ(device->get_SamplerState(i), SamplerState::LinearClamp());
    EXPECT_EQ(device->get_BlendFactor(), Color::White());
}

TEST_F(RenderState, ReferenceFormsWithBlankPathDrawNothing) {
    auto t = texture();
    xna::set_texture_resolver([t](const String& p) { return p == String("ok") ? t : nullptr; });
    xna::sprite_batch_draw(TextureRef_s{String("")}, Rectangle(0, 0, 1, 1));
    xna::sprite_batch_draw(TextureRef_s{String()}, Rectangle(0, 0, 1, 1));
    xna::sprite_batch_draw(TextureRef_s{String("missing")}, Rectangle(0, 0, 1, 1));
    EXPECT_EQ(xna::get_batchCount(), 0);
    xna::sprite_batch_draw(TextureRef_s{String("ok")}, Rectangle(0, 0, 1, 1));
    EXPECT_EQ(xna::get_batchCount(), 1);
}

TEST_F(RenderState, DisposedTextureRaisesTheAssertBeforeQueueing) {
    auto t = texture();
    t->Dispose();
    try {
        xna::sprite_batch_draw(t, Rectangle(0, 0, 1, 1));
        FAIL();
    } catch (const InvalidOperationException& e) {
        EXPECT_STREQ(e.what(), "Assert failed: Disposed texture");
    }
    EXPECT_EQ(xna::get_batchCount(), 0);
    EXPECT_EQ(xna::spriteBatch().numSprites(), 0);
    xna::sprite_batch_draw(Ptr<Texture2D>(), Rectangle(0, 0, 1, 1));
    EXPECT_EQ(xna::get_batchCount(), 0);
}

TEST_F(RenderState, PrimitivesReadTheirVertexCountsWithoutFlushingSprites) {
    auto t = texture();
    std::vector<VertexPositionColor> v(8);
    xna::sprite_batch_draw(t, Rectangle(0, 0, 1, 1));
    xna::draw_line_strip(v.data(), 8, 3);
    xna::draw_triangle_strip(v.data(), 8, 3);
    xna::draw_line_list(v.data(), 8, 3);
    xna::draw_triangle_list(v.data(), 8, 2);
    std::vector<int64_t> counts;
    for (auto& c : driver->calls_named("DrawUserPrimitives")) counts.push_back(c.args[1]);
    EXPECT_THAT(counts, ElementsAre(4, 5, 6, 6));
    EXPECT_EQ(driver->count("DrawIndexedPrimitives"), 0u);
    EXPECT_EQ(xna::get_batchCount(), 1);
    EXPECT_THROW(xna::draw_triangle_list(v.data(), 8, 3), ArgumentOutOfRangeException);
}

TEST_F(RenderState, ShaderByPathMustResolve) {
    auto e = sprite_effect();
    xna::set_shader_resolver([e](const String& p) { return p == String("shaders/sprite") ? e : nullptr; });
    xna::sprite_batch_begin_immediate_opaque(String("shaders/sprite"));
    EXPECT_EQ(xna::get_lastEffect(), e);
    EXPECT_EQ(device->get_BlendState(), BlendState::Opaque());
    EXPECT_THROW(xna::set_shader(String("shaders/none"), 0), InvalidOperationException);
}

TEST_F(RenderState, TextureSubRectangleUploadsStayInsideTheTexture) {
    auto t = texture(4, 4);
    const uint8_t pixels[16 * 4] = {};
    t->SetData(Rectangle(2, 2, 2, 2), pixels, sizeof pixels);
    EXPECT_EQ(driver->count("SetTextureData"), 1u);
    const Rectangle outside[] = {{3, 0, 2, 1}, {0, -1, 1, 1}, {1, 0, INT32_MAX, 1}, {0, 2, 1, INT32_MAX}};
    for (const Rectangle& r : outside)
        EXPECT_THROW(t->SetData(r, pixels, sizeof pixels), ArgumentOutOfRangeException) << r.X << "," << r.Y;
    EXPECT_EQ(driver->count("SetTextureData"), 1u);
}

}  // namespace
}  // namespace fwtest

#include "engine/fw/xna_render.h"

#include <cmath>

#include "core/exceptions.h"
#include "core/log.h"
#include "core/math.h"

namespace StoneFinchGames::CommonLib::xna {

using namespace PlatformStrict;

namespace {

struct RenderState {
    Ptr<GraphicsDevice> device;
    std::unique_ptr<CustomSpriteBatch> spriteBatch;
    int32_t batchCount = 0;
    Ptr<BlendState> lastBlendState;
    Ptr<SamplerState> lastSamplerState;
    Ptr<DepthStencilState> lastDepthStencilState;
    Ptr<RasterizerState> lastRasterizerState;
    Ptr<Effect> lastEffect;
    int32_t lastEffectTechniqueId = -1;
    bool shouldPassApply = false;
    std::array<Ptr<Texture2D>, textureSlotCount> lastTexture;
    Viewport currentWindowViewport;
    IntRect_s currentRenderRect;
    Ptr<RenderTarget2D> currentRenderTarget;
    std::vector<Rectangle> scissorRectangleList;
};

RenderState& state() {
    static RenderState s;
    return s;
}

struct Hooks {
    ViewportMatrixHook viewportMatrix;
    EffectHook stockSprite;
    ShaderResolver shader;
    TextureResolver texture;
    Ptr<Texture2D> defaultTexture;
};

Hooks& hooks() {
    static Hooks h;
    return h;
}

GraphicsDevice& device() {
    auto& d = state().device;
    if (!d) throw InvalidOperationException("The graphics device is not created");
    return *d;
}

Ptr<SamplerState> make_sampler(const char* name, TextureAddressMode u, TextureAddressMode v) {
    auto s = make<SamplerState>();
    s->Name = name;
    s->Filter = TextureFilter::Linear;
    s->AddressU = u;
    s->AddressV = v;
    s->AddressW = TextureAddressMode::Wrap;
    return s;
}

Ptr<RasterizerState> make_scissor(const char* name, CullMode cull) {
    auto r = make<RasterizerState>();
    r->Name = name;
    r->ScissorTestEnable = true;
    r->CullMode = cull;
    return r;
}

}  // namespace

// ---- attachment ----

void attach_device(const Ptr<GraphicsDevice>& d) {
    detach_device();
    auto& s = state();
    s.device = d;
    if (!d) return;
    s.currentWindowViewport = d->get_Viewport();
    s.currentRenderRect = render_rect_for_size(s.currentWindowViewport.Width, s.currentWindowViewport.Height);
    s.spriteBatch = std::make_unique<CustomSpriteBatch>(*d);
    // A batch drawn because the sprite store is full uses the current shader pass like any other.
    s.spriteBatch->set_before_forced_flush([] { prep_render(); });
    for (int32_t i = 1; i < textureSlotCount; ++i) d->set_SamplerState(i, SamplerState::LinearClamp());
    d->set_BlendFactor(Color::White());
}

void detach_device() {
    auto& s = state();
    s.spriteBatch.reset();
    s = RenderState();
}

GraphicsDevice* Device() {
    return state().device.get();
}

CustomSpriteBatch& spriteBatch() {
    auto& s = state();
    if (!s.spriteBatch) throw InvalidOperationException("The graphics device is not created");
    return *s.spriteBatch;
}

int32_t get_batchCount() {
    return state().batchCount;
}
void add_batchCount(int32_t n) {
    state().batchCount += n;
}

// ---- hooks ----

void set_viewport_matrix_hook(ViewportMatrixHook hook) {
    hooks().viewportMatrix = std::move(hook);
}
void set_stock_sprite_hook(EffectHook hook) {
    hooks().stockSprite = std::move(hook);
}
void set_shader_resolver(ShaderResolver resolver) {
    hooks().shader = std::move(resolver);
}
Ptr<Effect> resolve_shader(const String& assetPath) {
    // Every path, a blank one included, goes to the resolver: the asset cache reports its own errors.
    return hooks().shader ? hooks().shader(assetPath) : nullptr;
}
void set_texture_resolver(TextureResolver resolver) {
    hooks().texture = std::move(resolver);
}
Ptr<Texture2D> resolve_texture(const String& assetPath) {
    return hooks().texture && !String::IsNullOrWhiteSpace(assetPath) ? hooks().texture(assetPath) : nullptr;
}
void set_default_texture(const Ptr<Texture2D>& texture) {
    hooks().defaultTexture = texture;
}
const Ptr<Texture2D>& get_default_texture() {
    return hooks().defaultTexture;
}

// ---- the engine's states ----

const Ptr<BlendState>& defaultBlendState() {
    return BlendState::AlphaBlend();
}
const Ptr<SamplerState>& defaultSamplerState() {
    return SamplerState::LinearClamp();
}
const Ptr<DepthStencilState>& defaultDepthStencilState() {
    return DepthStencilState::None();
}
const Ptr<RasterizerState>& defaultRasterizerState() {
    return RasterizerState::CullNone();
}

#define KELVARN_BLEND(fn, name, f, cs, cd, as, ad)                                                \
    const Ptr<BlendState>& fn() {                                                                 \
        static const Ptr<BlendState> b =                                                          \
            BlendState::Make(name, BlendFunction::f, Blend::cs, Blend::cd, Blend::as, Blend::ad); \
        return b;                                                                                 \
    }
KELVARN_BLEND(multiplyBlendState, "BlendState.multiply", Add, Zero, SourceColor, Zero, SourceAlpha)
KELVARN_BLEND(premultipliedMultiplyBlendState, "BlendState.premultipliedMultiply", Add, DestinationColor,
              InverseSourceAlpha, Zero, SourceAlpha)
KELVARN_BLEND(twoTimesMultiplyBlendState, "BlendState.twoTimesMultiply", Add, DestinationColor, SourceColor,
              Zero, One)
KELVARN_BLEND(minimumBlendState, "BlendState.minimum", Min, One, One, Zero, One)
KELVARN_BLEND(maximumBlendState, "BlendState.maximum", Max, One, One, Zero, One)
KELVARN_BLEND(screenBlendState, "BlendState.screen", Add, InverseDestinationColor, One, Zero, One)
KELVARN_BLEND(dodgeBlendState, "BlendState.dodge", Add, DestinationColor, One, Zero, One)
KELVARN_BLEND(exclusionBlendState, "BlendState.exclusion", Add, InverseDestinationColor, InverseSourceColor,
              Zero, One)
KELVARN_BLEND(subtractBlendState, "BlendState.subtract", ReverseSubtract, One, One, Zero, One)
#undef KELVARN_BLEND

const Ptr<SamplerState>& linearClampU() {
    static const Ptr<SamplerState> s =
        make_sampler("SamplerState.linearClampU", TextureAddressMode::Clamp, TextureAddressMode::Wrap);
    return s;
}
const Ptr<SamplerState>& linearClampV() {
    static const Ptr<SamplerState> s =
        make_sampler("SamplerState.linearClampV", TextureAddressMode::Wrap, TextureAddressMode::Clamp);
    return s;
}
const Ptr<RasterizerState>& rasterizerScissor() {
    static const Ptr<RasterizerState> r =
        make_scissor("RasterizerState.Scissor", CullMode::CullCounterClockwiseFace);
    return r;
}
const Ptr<RasterizerState>& rasterizerScissorCullNone() {
    static const Ptr<RasterizerState> r = make_scissor("RasterizerState.ScissorCullNone", CullMode::None);
    return r;
}

// ---- render state ----

// The rule of every cached setter: the object already set does nothing; another one first draws the
// pending batch under the old one, then reaches the device and is remembered. A null value stands for
// `fallback` (the engine's default state; for textures, null itself).
template <class T, class Apply>
static void set_cached(Ptr<T>& last, const Ptr<T>& value, const Ptr<T>& fallback, Apply apply) {
    const Ptr<T>& v = value ? value : fallback;
    if (last == v) return;
    flush_batch();
    apply(v);
    last = v;
}

void set_BlendState(const Ptr<BlendState>& value) {
    set_cached(state().lastBlendState, value, defaultBlendState(),
               [](const Ptr<BlendState>& v) { device().set_BlendState(v); });
}

void set_SamplerState(const Ptr<SamplerState>& value) {
    set_cached(state().lastSamplerState, value, defaultSamplerState(),
               [](const Ptr<SamplerState>& v) { device().set_SamplerState(0, v); });
}

void set_RasterizerState(const Ptr<RasterizerState>& value) {
    set_cached(state().lastRasterizerState, value, defaultRasterizerState(),
               [](const Ptr<RasterizerState>& v) { device().set_RasterizerState(v); });
}

void set_DepthStencilState(const Ptr<DepthStencilState>& value) {
    set_cached(state().lastDepthStencilState, value, defaultDepthStencilState(),
               [](const Ptr<DepthStencilState>& v) { device().set_DepthStencilState(v); });
}

void set_states(const Ptr<BlendState>& blend, const Ptr<SamplerState>& sampler,
                const Ptr<DepthStencilState>& depthStencil, const Ptr<RasterizerState>& rasterizer) {
    set_BlendState(blend ? blend : defaultBlendState());
    set_SamplerState(sampler ? sampler : defaultSamplerState());
    set_DepthStencilState(depthStencil ? depthStencil : defaultDepthStencilState());
    set_RasterizerState(rasterizer ? rasterizer : defaultRasterizerState());
}

void set_texture(const Ptr<Texture2D>& texture, int32_t slot) {
    if (slot < 0 || slot >= textureSlotCount) throw ArgumentOutOfRangeException("slot");
    set_cached(state().lastTexture[size_t(slot)], texture, texture,
               [slot](const Ptr<Texture2D>& v) { device().set_Texture(slot, v); });
}

void set_shader(const Ptr<Effect>& effect, int32_t technique) {
    auto& s = state();
    if (s.lastEffect == effect && s.lastEffectTechniqueId == technique) return;
    flush_batch();
    s.lastEffect = effect;
    s.lastEffectTechniqueId = technique;
    s.shouldPassApply = true;
}

void set_shader(const String& shaderPath, int32_t technique) {
    Ptr<Effect> effect = resolve_shader(shaderPath);
    if (!effect) throw InvalidOperationException(String("Shader not found: \"" + shaderPath.str() + "\""));
    set_shader(effect, technique);
}

const Ptr<Effect>& get_lastEffect() {
    return state().lastEffect;
}
int32_t get_lastEffectTechniqueId() {
    return state().lastEffectTechniqueId;
}
bool get_shouldPassApply() {
    return state().shouldPassApply;
}

void on_before_effect_parameter_change(const String&, const String&) {
    flush_batch();
    state().shouldPassApply = true;
}

void clear_recorded_parameter_changed() {}

void prep_render() {
    auto& s = state();
    if (!s.shouldPassApply) return;
    s.shouldPassApply = false;
    if (!s.lastEffect) return;
    s.lastEffect->set_CurrentTechnique(s.lastEffectTechniqueId);
    s.lastEffect->ApplyPass(0);
}

void flush_batch() {
    auto& s = state();
    if (s.batchCount < 1) return;
    prep_render();
    s.batchCount = 0;
    spriteBatch().FlushBatch();
}

void clear_dirty_flags() {
    auto& s = state();
    for (auto& t : s.lastTexture) t = nullptr;
    s.lastBlendState = device().get_BlendState();
    s.lastSamplerState = device().get_SamplerState(0);
    s.lastDepthStencilState = device().get_DepthStencilState();
}

Ptr<Texture2D> create_texture(const String& name, int32_t width, int32_t height, SurfaceFormat format) {
    return device().CreateTexture(name, width, height, format);
}

Ptr<RenderTarget2D> create_render_target(int32_t width, int32_t height, const String& name) {
    return device().CreateRenderTarget(name, width, height, DepthFormat::Depth24Stencil8,
                                       RenderTargetUsage::PreserveContents);
}

IntRect_s render_rect_for_size(int32_t width, int32_t height) {
    return IntRect_s(math::get_bounds_for_aspect_ratio(Vec2(float(width), float(height)), 1.7777778f));
}

void set_render_target(const Ptr<RenderTarget2D>& target) {
    auto& s = state();
    flush_batch();
    int32_t w, h;
    if (target) {
        device().SetRenderTarget(target);
        w = target->Width();
        h = target->Height();
    } else {
        device().SetRenderTarget(nullptr);
        device().set_Viewport(s.currentWindowViewport);
        w = s.currentWindowViewport.Width;
        h = s.currentWindowViewport.Height;
    }
    s.currentRenderRect = render_rect_for_size(w, h);
    s.currentRenderTarget = target;
    const Viewport& vp = device().get_Viewport();
    Matrix m = Matrix::CreateOrthographicOffCenter(0, float(vp.Width), float(vp.Height), 0, 0, -1);
    if (hooks().viewportMatrix) hooks().viewportMatrix(m);
}

const Ptr<RenderTarget2D>& get_CurrentRenderTarget() {
    return state().currentRenderTarget;
}
IntRect_s get_CurrentRenderRect() {
    return state().currentRenderRect;
}

void set_current_window_viewport(const Viewport& viewport, const String&) {
    state().currentWindowViewport = viewport;
}
const Viewport& get_CurrentWindowViewport() {
    return state().currentWindowViewport;
}
IntVec2 get_CurrentWindowViewportSize() {
    auto& v = state().currentWindowViewport;
    return IntVec2(v.Width, v.Height);
}

void clear(Color color) {
    device().Clear(ClearOptions::Target | ClearOptions::DepthBuffer | ClearOptions::Stencil, color,
                   device().get_Viewport().MaxDepth, 0);
}

void clear_stencil() {
    device().Clear(ClearOptions::Stencil, Color(), device().get_Viewport().MaxDepth, 0);
}

void push_scissor_rectangle(const Rectangle& rectangle) {
    flush_batch();
    state().scissorRectangleList.push_back(device().get_ScissorRectangle());
    device().set_ScissorRectangle(rectangle);
}

void pop_scissor_rectangle() {
    auto& list = state().scissorRectangleList;
    if (list.empty()) throw ArgumentOutOfRangeException("index");
    flush_batch();
    Rectangle r = list.back();
    list.pop_back();
    device().set_ScissorRectangle(r);
}

size_t scissor_stack_depth() {
    return state().scissorRectangleList.size();
}

// ---- begin / end ----

static void stock_shader() {
    set_shader(hooks().stockSprite ? hooks().stockSprite() : nullptr, 0);
}

void set_stock_sprite_or(const Ptr<Effect>& effect) {
    if (effect)
        set_shader(effect, 0);
    else
        stock_shader();
}

void sprite_batch_begin() {
    set_states(nullptr, nullptr, nullptr, nullptr);
    stock_shader();
}
void sprite_batch_begin_immediate() {
    sprite_batch_begin();
}
void sprite_batch_begin_immediate(const Ptr<Effect>& effect) {
    set_states(nullptr, nullptr, nullptr, nullptr);
    set_stock_sprite_or(effect);
}
void sprite_batch_begin_immediate(const Ptr<BlendState>& blend) {
    set_states(blend, nullptr, nullptr, nullptr);
    stock_shader();
}
void sprite_batch_begin_immediate_point(const Ptr<Effect>& effect) {
    set_states(nullptr, SamplerState::PointClamp(), nullptr, nullptr);
    set_stock_sprite_or(effect);
}
void sprite_batch_begin_immediate_opaque(const Ptr<Effect>& effect) {
    set_states(BlendState::Opaque(), nullptr, nullptr, nullptr);
    set_stock_sprite_or(effect);
}
void sprite_batch_begin_immediate_opaque(const String& shaderPath) {
    set_shader(shaderPath, 0);
    set_states(BlendState::Opaque(), nullptr, nullptr, nullptr);
}
void sprite_batch_restart(const Ptr<BlendState>& blend, const Ptr<SamplerState>& sampler,
                          const Ptr<DepthStencilState>& depthStencil, const Ptr<RasterizerState>& rasterizer,
                          const Ptr<Effect>& effect) {
    if (blend) set_BlendState(blend);
    if (sampler) set_SamplerState(sampler);
    if (depthStencil) set_DepthStencilState(depthStencil);
    if (rasterizer) set_RasterizerState(rasterizer);
    set_stock_sprite_or(effect);
}
void sprite_batch_end() {
    flush_batch();
}

// ---- drawing ----

// A missing texture draws nothing; a disposed one is a fault of the caller.
static bool usable(const Ptr<Texture2D>& texture) {
    if (!texture) return false;
    utils::release_assert(!texture->IsDisposed(), "Disposed texture");
    return true;
}

void sprite_batch_draw(const Ptr<Texture2D>& texture, const Rectangle& destination, Color color) {
    if (!usable(texture)) return;
    spriteBatch().Draw(texture, destination, nullptr, color);
    add_batchCount();
}
void sprite_batch_draw(const Ptr<Texture2D>& texture, const Rectangle& destination) {
    sprite_batch_draw(texture, destination, Color::White());
}
void sprite_batch_draw(const TextureRef_s& texture, const Rectangle& destination, Color color) {
    if (String::IsNullOrWhiteSpace(texture.path)) return;
    sprite_batch_draw(resolve_texture(texture.path), destination, color);
}
void sprite_batch_draw(const TextureRef_s& texture, const Rectangle& destination) {
    sprite_batch_draw(texture, destination, Color::White());
}
void sprite_batch_draw(const Ptr<Texture2D>& texture, Vector2 position, const Rectangle& source, Color color,
                       float rotation, Vector2 origin, Vector2 scale) {
    if (!usable(texture)) return;
    spriteBatch().Draw(texture, position, &source, color, rotation, origin, scale, 0, 0);
    add_batchCount();
}
void sprite_batch_draw(const TextureRef_s& texture, Vector2 position, const Rectangle& source, Color color,
                       float rotation, Vector2 origin, Vector2 scale) {
    if (String::IsNullOrWhiteSpace(texture.path)) return;
    sprite_batch_draw(resolve_texture(texture.path), position, source, color, rotation, origin, scale);
}
void sprite_batch_draw(const Ptr<Texture2D>& texture, const Rectangle& destination, const Rectangle& source,
                       Color color, float rotation, Vector2 origin) {
    if (!usable(texture)) return;
    spriteBatch().Draw(texture, destination, &source, color, rotation, origin, 0, 0);
    add_batchCount();
}

void draw_quad(const Ptr<Texture2D>& texture, const BoundingBox2& textureBox,
               const BoundingBox2& destination) {
    if (!usable(texture)) return;
    set_texture(texture, 0);
    spriteBatch().no_scale_draw(destination, textureBox, Color::White());
    add_batchCount();
}

void draw_quad(const Ptr<Texture2D>& texture, const BoundingBox2& textureBox, Vector3 p0, Vector3 p1,
               Vector3 p2, Vector3 p3, Color color, Color replaceColor, Vector2 e0, Vector2 e1, Vector2 e2,
               Vector2 e3) {
    if (!usable(texture)) return;
    set_texture(texture, 0);
    spriteBatch().no_scale_draw(p0, p1, p2, p3, textureBox, color, replaceColor, e0, e1, e2, e3);
    add_batchCount();
}

static void primitives(PrimitiveType type, const VertexPositionColor* vertices, int32_t vertexCount,
                       int32_t count) {
    prep_render();
    device().DrawUserPrimitives(type, vertices, vertexCount, VertexDeclaration::PositionColor(), count);
}
void draw_line_strip(const VertexPositionColor* v, int32_t n, int32_t count) {
    primitives(PrimitiveType::LineStrip, v, n, count);
}
void draw_line_list(const VertexPositionColor* v, int32_t n, int32_t count) {
    primitives(PrimitiveType::LineList, v, n, count);
}
void draw_triangle_list(const VertexPositionColor* v, int32_t n, int32_t count) {
    primitives(PrimitiveType::TriangleList, v, n, count);
}
void draw_triangle_strip(const VertexPositionColor* v, int32_t n, int32_t count) {
    primitives(PrimitiveType::TriangleStrip, v, n, count);
}

// ---- core-type forms ----

namespace {
Rectangle rect(const IntRect_s& r) {
    return r.to_rectangle<Rectangle>();
}
Color color(Color_s c) {
    return c.to_framework<Color>();
}
Vector2 vec(Vec2 v) {
    return Vector2(v.x, v.y);
}
Vector3 vec(Vec3 v) {
    return Vector3(v.x, v.y, v.z);
}
BoundingBox2 box(const BoundingBox2d_s& b) {
    return {vec(b.min), vec(b.max)};
}
}  // namespace

Ptr<RenderTarget2D> create_render_target(IntVec2 size, const String& name) {
    return create_render_target(size.x, size.y, name);
}
void clear(Color_s c) {
    clear(color(c));
}
void push_scissor_rectangle(const IntRect_s& r) {
    push_scissor_rectangle(rect(r));
}
void sprite_batch_draw(const Ptr<Texture2D>& texture, const IntRect_s& destination, Color_s c) {
    sprite_batch_draw(texture, rect(destination), color(c));
}
void sprite_batch_draw(const Ptr<Texture2D>& texture, const IntRect_s& destination) {
    sprite_batch_draw(texture, rect(destination));
}
void sprite_batch_draw(const TextureRef_s& texture, const IntRect_s& destination, Color_s c) {
    sprite_batch_draw(texture, rect(destination), color(c));
}
void sprite_batch_draw(const TextureRef_s& texture, const IntRect_s& destination) {
    sprite_batch_draw(texture, rect(destination));
}
void sprite_batch_draw(const Ptr<Texture2D>& texture, Vec2 position, const IntRect_s& source, Color_s c,
                       float rotation, Vec2 origin, Vec2 scale) {
    sprite_batch_draw(texture, vec(position), rect(source), color(c), rotation, vec(origin), vec(scale));
}
void sprite_batch_draw(const TextureRef_s& texture, Vec2 position, const IntRect_s& source, Color_s c,
                       float rotation, Vec2 origin, Vec2 scale) {
    sprite_batch_draw(texture, vec(position), rect(source), color(c), rotation, vec(origin), vec(scale));
}
void sprite_batch_draw(const Ptr<Texture2D>& texture, const IntRect_s& destination, const IntRect_s& source,
                       Color_s c, float rotation, Vec2 origin) {
    sprite_batch_draw(texture, rect(destination), rect(source), color(c), rotation, vec(origin));
}
void draw_quad(const Ptr<Texture2D>& texture, const BoundingBox2d_s& textureBox,
               const BoundingBox2d_s& destination) {
    draw_quad(texture, box(textureBox), box(destination));
}
void draw_quad(const Ptr<Texture2D>& texture, const BoundingBox2d_s& textureBox, Vec3 p0, Vec3 p1, Vec3 p2,
               Vec3 p3, Color_s c, Color_s replaceColor, Vec2 e0, Vec2 e1, Vec2 e2, Vec2 e3) {
    draw_quad(texture, box(textureBox), vec(p0), vec(p1), vec(p2), vec(p3), color(c), color(replaceColor),
              vec(e0), vec(e1), vec(e2), vec(e3));
}

}  // namespace StoneFinchGames::CommonLib::xna

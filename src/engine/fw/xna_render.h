#pragma once
// The render part of the `xna` module: the engine's only access to the graphics device while drawing.
// It caches the current blend, sampler, depth-stencil and rasterizer states, the sixteen bound textures
// and the current shader and technique; every change first draws the pending sprite batch, and a change to
// the value already set does nothing. It also owns the render-target switch with its 16:9 render
// rectangle, the scissor stack, clears, the engine's own states, and the drawing operations of the GUI,
// the game view and the overlays.
//
// Links to later subsystems are hooks: the sprite drawer's viewport transform, the stock sprite shader,
// shader lookup by asset path and texture lookup by asset path (the asset cache installs these).
#include <array>
#include <functional>
#include <vector>

#include "core/color.h"
#include "core/float_box.h"
#include "core/int_vec.h"
#include "core/vec.h"
#include "engine/fw/custom_sprite_batch.h"
#include "engine/fw/graphics_device.h"

namespace StoneFinchGames::CommonLib {

using PlatformStrict::BlendState;
using PlatformStrict::DepthStencilState;
using PlatformStrict::Effect;
using PlatformStrict::GraphicsDevice;
using PlatformStrict::Matrix;
using PlatformStrict::RasterizerState;
using PlatformStrict::RenderTarget2D;
using PlatformStrict::SamplerState;
using PlatformStrict::VertexPositionColor;
using PlatformStrict::Viewport;

// A texture addressed by its asset path (resolved through the texture hook).
struct TextureRef_s {
    String path;
};

namespace xna {

constexpr int32_t textureSlotCount = 16;
constexpr int32_t maxTextureSize = 8192;

// ---- device attachment (done by the host, or by tests with a recording device) ----

// Makes `device` the module's device: resets the render-state cache, creates the sprite batch, gives
// sampler slots 1..15 the linear-clamp state and sets the blend factor to opaque white. The window
// viewport becomes the device's current viewport.
void attach_device(const Ptr<GraphicsDevice>& device);
// Drops the sprite batch, the device and every cached value (the hooks stay).
void detach_device();
GraphicsDevice* Device();
CustomSpriteBatch& spriteBatch();
int32_t get_batchCount();
void add_batchCount(int32_t n = 1);

// ---- hooks ----
using ViewportMatrixHook = std::function<void(const Matrix&)>;
using EffectHook = std::function<Ptr<Effect>()>;
using ShaderResolver = std::function<Ptr<Effect>(const String& assetPath)>;
using TextureResolver = std::function<Ptr<PlatformStrict::Texture2D>(const String& assetPath)>;
// Receives the orthographic matrix of every render-target switch (the sprite drawer's transform).
void set_viewport_matrix_hook(ViewportMatrixHook hook);
// Gives the stock sprite shader used by the begin operations.
void set_stock_sprite_hook(EffectHook hook);
// Finds a shader by asset path, a blank one included; null without a resolver. The resolver raises its own
// error for a shader it cannot provide (the asset cache's, once it is installed).
void set_shader_resolver(ShaderResolver resolver);
Ptr<Effect> resolve_shader(const String& assetPath);
// Finds a texture by asset path; null when not found. The default texture stands in for world-space
// quads whose texture is missing.
void set_texture_resolver(TextureResolver resolver);
Ptr<PlatformStrict::Texture2D> resolve_texture(const String& assetPath);
void set_default_texture(const Ptr<PlatformStrict::Texture2D>& texture);
const Ptr<PlatformStrict::Texture2D>& get_default_texture();

// ---- the engine's states ----
const Ptr<BlendState>& defaultBlendState();
const Ptr<SamplerState>& defaultSamplerState();
const Ptr<DepthStencilState>& defaultDepthStencilState();
const Ptr<RasterizerState>& defaultRasterizerState();
const Ptr<BlendState>& multiplyBlendState();
const Ptr<BlendState>& premultipliedMultiplyBlendState();
const Ptr<BlendState>& twoTimesMultiplyBlendState();
const Ptr<BlendState>& minimumBlendState();
const Ptr<BlendState>& maximumBlendState();
const Ptr<BlendState>& screenBlendState();
const Ptr<BlendState>& dodgeBlendState();
const Ptr<BlendState>& exclusionBlendState();
const Ptr<BlendState>& subtractBlendState();
const Ptr<SamplerState>& linearClampU();
const Ptr<SamplerState>& linearClampV();
const Ptr<RasterizerState>& rasterizerScissor();
const Ptr<RasterizerState>& rasterizerScissorCullNone();

// ---- render state ----
// A null state selects the engine's default (alpha blend, linear clamp, no depth-stencil, no culling).
void set_BlendState(const Ptr<BlendState>& state);
void set_SamplerState(const Ptr<SamplerState>& state);  // sampler slot 0
void set_RasterizerState(const Ptr<RasterizerState>& state);
void set_DepthStencilState(const Ptr<DepthStencilState>& state);
void set_states(const Ptr<BlendState>& blend, const Ptr<SamplerState>& sampler,
                const Ptr<DepthStencilState>& depthStencil, const Ptr<RasterizerState>& rasterizer);
// ArgumentOutOfRangeException for a slot outside 0..15.
void set_texture(const Ptr<PlatformStrict::Texture2D>& texture, int32_t slot);
void set_shader(const Ptr<Effect>& effect, int32_t technique);
// The shader at an asset path; InvalidOperationException when it cannot be resolved.
void set_shader(const String& shaderPath, int32_t technique);
const Ptr<Effect>& get_lastEffect();
int32_t get_lastEffectTechniqueId();
bool get_shouldPassApply();
void on_before_effect_parameter_change(const String& effectName = String(),
                                       const String& parameterName = String());
void clear_recorded_parameter_changed();
void prep_render();
void flush_batch();
void clear_dirty_flags();

Ptr<PlatformStrict::Texture2D> create_texture(const String& name, int32_t width, int32_t height,
                                              PlatformStrict::SurfaceFormat format);
// Colour format Color, depth Depth24Stencil8, contents preserved.
Ptr<RenderTarget2D> create_render_target(int32_t width, int32_t height, const String& name);
void set_render_target(const Ptr<RenderTarget2D>& target);
const Ptr<RenderTarget2D>& get_CurrentRenderTarget();
IntRect_s get_CurrentRenderRect();
// The 16:9 area centred in a size (ratio 1.7777778), truncated to integers.
IntRect_s render_rect_for_size(int32_t width, int32_t height);
void set_current_window_viewport(const Viewport& viewport, const String& reason = String());
const Viewport& get_CurrentWindowViewport();
IntVec2 get_CurrentWindowViewportSize();
void clear(Color color);
void clear_stencil();
void push_scissor_rectangle(const Rectangle& rectangle);
// ArgumentOutOfRangeException on an empty stack.
void pop_scissor_rectangle();
size_t scissor_stack_depth();

// ---- begin / end ----
void sprite_batch_begin();
void sprite_batch_begin_immediate();
void sprite_batch_begin_immediate(const Ptr<Effect>& effect);
void sprite_batch_begin_immediate(const Ptr<BlendState>& blend);
void sprite_batch_begin_immediate_point(const Ptr<Effect>& effect);
void sprite_batch_begin_immediate_opaque(const Ptr<Effect>& effect);
void sprite_batch_begin_immediate_opaque(const String& shaderPath);
void sprite_batch_restart(const Ptr<BlendState>& blend, const Ptr<SamplerState>& sampler,
                          const Ptr<DepthStencilState>& depthStencil, const Ptr<RasterizerState>& rasterizer,
                          const Ptr<Effect>& effect);
void set_stock_sprite_or(const Ptr<Effect>& effect);
void sprite_batch_end();

// ---- drawing into the sprite batch ----
void sprite_batch_draw(const Ptr<PlatformStrict::Texture2D>& texture, const Rectangle& destination,
                       Color color);
void sprite_batch_draw(const Ptr<PlatformStrict::Texture2D>& texture, const Rectangle& destination);
void sprite_batch_draw(const TextureRef_s& texture, const Rectangle& destination, Color color);
void sprite_batch_draw(const TextureRef_s& texture, const Rectangle& destination);
void sprite_batch_draw(const Ptr<PlatformStrict::Texture2D>& texture, Vector2 position,
                       const Rectangle& source, Color color, float rotation, Vector2 origin, Vector2 scale);
void sprite_batch_draw(const TextureRef_s& texture, Vector2 position, const Rectangle& source, Color color,
                       float rotation, Vector2 origin, Vector2 scale);
void sprite_batch_draw(const Ptr<PlatformStrict::Texture2D>& texture, const Rectangle& destination,
                       const Rectangle& source, Color color, float rotation, Vector2 origin);
void draw_quad(const Ptr<PlatformStrict::Texture2D>& texture, const BoundingBox2& textureBox,
               const BoundingBox2& destination);
void draw_quad(const Ptr<PlatformStrict::Texture2D>& texture, const BoundingBox2& textureBox, Vector3 p0,
               Vector3 p1, Vector3 p2, Vector3 p3, Color color, Color replaceColor, Vector2 e0, Vector2 e1,
               Vector2 e2, Vector2 e3);

// ---- unbatched primitives (no flush of the sprite batch) ----
void draw_line_strip(const VertexPositionColor* vertices, int32_t vertexCount, int32_t lineCount);
void draw_line_list(const VertexPositionColor* vertices, int32_t vertexCount, int32_t lineCount);
void draw_triangle_list(const VertexPositionColor* vertices, int32_t vertexCount, int32_t triangleCount);
void draw_triangle_strip(const VertexPositionColor* vertices, int32_t vertexCount, int32_t triangleCount);

// ---- the same operations on the engine's core types (colours, integer rectangles, float vectors and boxes)
// ----
Ptr<RenderTarget2D> create_render_target(IntVec2 size, const String& name);
void clear(Color_s color);
void push_scissor_rectangle(const IntRect_s& rectangle);
void sprite_batch_draw(const Ptr<PlatformStrict::Texture2D>& texture, const IntRect_s& destination,
                       Color_s color);
void sprite_batch_draw(const Ptr<PlatformStrict::Texture2D>& texture, const IntRect_s& destination);
void sprite_batch_draw(const TextureRef_s& texture, const IntRect_s& destination, Color_s color);
void sprite_batch_draw(const TextureRef_s& texture, const IntRect_s& destination);
void sprite_batch_draw(const Ptr<PlatformStrict::Texture2D>& texture, Vec2 position, const IntRect_s& source,
                       Color_s color, float rotation, Vec2 origin, Vec2 scale);
void sprite_batch_draw(const TextureRef_s& texture, Vec2 position, const IntRect_s& source, Color_s color,
                       float rotation, Vec2 origin, Vec2 scale);
void sprite_batch_draw(const Ptr<PlatformStrict::Texture2D>& texture, const IntRect_s& destination,
                       const IntRect_s& source, Color_s color, float rotation, Vec2 origin);
void draw_quad(const Ptr<PlatformStrict::Texture2D>& texture, const BoundingBox2d_s& textureBox,
               const BoundingBox2d_s& destination);
void draw_quad(const Ptr<PlatformStrict::Texture2D>& texture, const BoundingBox2d_s& textureBox, Vec3 p0,
               Vec3 p1, Vec3 p2, Vec3 p3, Color_s color, Color_s replaceColor, Vec2 e0, Vec2 e1, Vec2 e2,
               Vec2 e3);

}  // namespace xna
}  // namespace StoneFinchGames::CommonLib

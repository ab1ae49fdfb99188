#pragma once
// The graphics device of the framework layer and the driver interface below it.
//
// `GraphicsDevice` holds what the framework's device holds (current states, the sixteen texture and
// sampler slots, viewport, scissor rectangle, render target, bound buffers) and hands work to a
// `GraphicsDriver`: the OpenGL 3.3 driver (gl_driver.h) or the recording driver (recording_driver.h),
// which logs every call for tests.
//
// Resources for the asset cache:
// - textures: `CreateTexture`(name, width, height, format) then `Texture2D::SetData` with the pixels
//   (rows top to bottom, `Color` = 4 bytes r, g, b, a per pixel, `Alpha8` = 1 byte); main thread only.
// - shaders: `CreateEffect`(asset path, GLSL text) compiles the project's shader format (effect_source.h);
//   `platform_strict::shader_file_resolver` reads "<data folder>/<asset path>.glsl" for the render layer's
//   lookup by asset path. Parameters are found by name with `Effect::Parameter`; techniques by index or name.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/ptr.h"
#include "core/str.h"
#include "engine/fw/effect_source.h"
#include "engine/fw/graphics_states.h"
#include "engine/fw/xna_types.h"

namespace StoneFinchGames::PlatformStrict {

class GraphicsDevice;
class GraphicsDriver;

enum class SurfaceFormat : int32_t { Color, Alpha8 };
enum class DepthFormat : int32_t { None, Depth16, Depth24, Depth24Stencil8 };
enum class RenderTargetUsage : int32_t { DiscardContents, PreserveContents, PlatformContents };
enum class SetDataOptions : int32_t { None, Discard, NoOverwrite };
enum class PrimitiveType : int32_t { TriangleList, TriangleStrip, LineList, LineStrip };
enum class IndexElementSize : int32_t { SixteenBits, ThirtyTwoBits };
enum ClearOptions : int32_t { Target = 1, DepthBuffer = 2, Stencil = 4 };
enum class VertexElementFormat : int32_t { Single, Vector2, Vector3, Vector4, Color };
enum class VertexElementUsage : int32_t { Position, Color, TextureCoordinate };

int32_t surface_format_bytes_per_pixel(SurfaceFormat format);
// Vertices read by a draw of that many primitives (in 64 bits: a large count cannot wrap).
int64_t primitive_vertex_count(PrimitiveType type, int32_t primitiveCount);

struct VertexElement {
    int32_t Offset = 0;
    VertexElementFormat Format = VertexElementFormat::Vector3;
    VertexElementUsage Usage = VertexElementUsage::Position;
    int32_t UsageIndex = 0;
};

struct VertexDeclaration {
    int32_t VertexStride = 0;
    std::vector<VertexElement> Elements;
    // Position (Vector3) and Color: the framework's VertexPositionColor.
    static const VertexDeclaration& PositionColor();
};

// The framework's position-and-colour vertex for unbatched primitives.
struct VertexPositionColor {
    Vector3 Position;
    PlatformStrict::Color Color;
};
static_assert(sizeof(VertexPositionColor) == 16);

// A resource owned by a device. Disposing releases the driver object; a disposed resource stays a valid
// C++ object that reports IsDisposed().
class GraphicsResource {
public:
    virtual ~GraphicsResource();
    GraphicsResource(const GraphicsResource&) = delete;
    GraphicsResource& operator=(const GraphicsResource&) = delete;
    const String& Name() const { return name_; }
    void set_Name(const String& name) { name_ = name; }
    bool IsDisposed() const { return disposed_; }
    void Dispose();
    uint32_t handle() const { return handle_; }
    // Null once the device is gone.
    GraphicsDevice* device() const { return device_; }
    void detach_from_device() { device_ = nullptr; }

protected:
    GraphicsResource(GraphicsDevice* device, uint32_t handle, String name)
        : device_(device), handle_(handle), name_(std::move(name)) {}
    virtual void release() = 0;
    GraphicsDevice* device_;
    uint32_t handle_;
    String name_;
    bool disposed_ = false;
};

class Texture2D : public GraphicsResource {
public:
    Texture2D(GraphicsDevice* device, uint32_t handle, String name, int32_t width, int32_t height,
              SurfaceFormat format)
        : GraphicsResource(device, handle, std::move(name)),
          width_(width),
          height_(height),
          format_(format) {}
    ~Texture2D() override;
    int32_t Width() const { return width_; }
    int32_t Height() const { return height_; }
    SurfaceFormat Format() const { return format_; }
    // Uploads the whole texture (width × height × bytes per pixel bytes, rows top to bottom).
    void SetData(const void* data, size_t bytes);
    // Uploads a sub-rectangle.
    void SetData(const Rectangle& rect, const void* data, size_t bytes);
    // Reads the whole texture back as r, g, b, a rows top to bottom (render targets and tests).
    std::vector<uint8_t> GetData() const;

protected:
    void release() override;
    int32_t width_, height_;
    SurfaceFormat format_;
};

class RenderTarget2D : public Texture2D {
public:
    RenderTarget2D(GraphicsDevice* device, uint32_t texture, uint32_t target, String name, int32_t width,
                   int32_t height, DepthFormat depth, RenderTargetUsage usage)
        : Texture2D(device, texture, std::move(name), width, height, SurfaceFormat::Color),
          target_(target),
          depth_(depth),
          usage_(usage) {}
    ~RenderTarget2D() override;
    uint32_t target_handle() const { return target_; }
    DepthFormat DepthStencilFormat() const { return depth_; }
    RenderTargetUsage Usage() const { return usage_; }

protected:
    void release() override;
    uint32_t target_;
    DepthFormat depth_;
    RenderTargetUsage usage_;
};

enum class BufferKind : int32_t { Vertex, Index };

// A vertex or index buffer. A dynamic vertex buffer takes SetData with Discard or NoOverwrite.
class GraphicsBuffer : public GraphicsResource {
public:
    GraphicsBuffer(GraphicsDevice* device, uint32_t handle, BufferKind kind, int32_t bytes, bool dynamic)
        : GraphicsResource(device, handle, String()), kind_(kind), bytes_(bytes), dynamic_(dynamic) {}
    ~GraphicsBuffer() override;
    BufferKind Kind() const { return kind_; }
    int32_t SizeInBytes() const { return bytes_; }
    bool IsDynamic() const { return dynamic_; }
    // Writes bytes at a byte offset; raises ArgumentOutOfRangeException outside the buffer.
    void SetData(int32_t offsetInBytes, const void* data, int32_t bytes, SetDataOptions options);

protected:
    void release() override;
    BufferKind kind_;
    int32_t bytes_;
    bool dynamic_;
};

class Effect;

// One named parameter of a shader. Values are kept here and reach the device when a pass is applied.
class EffectParameter {
public:
    EffectParameter(const EffectSourceParameter& source);
    const String& Name() const { return name_; }
    EffectParameterType ParameterType() const { return type_; }
    int32_t Elements() const { return elements_; }
    int32_t SamplerUnit() const { return samplerUnit_; }

    void SetValue(bool v);
    void SetValue(int32_t v);
    void SetValue(float v);
    void SetValue(const Vector2& v);
    void SetValue(const Vector3& v);
    void SetValue(const Vector4& v);
    void SetValue(const Matrix& v);
    void SetValue(const float* values, int32_t count);
    void SetValue(const Vector3* values, int32_t count);
    void SetValue(const Vector4* values, int32_t count);
    void SetValue(const Ptr<Texture2D>& texture);

    float GetValueSingle() const { return values_.empty() ? 0.0f : values_[0]; }
    Matrix GetValueMatrix() const;
    const std::vector<float>& values() const { return values_; }
    const Ptr<Texture2D>& texture() const { return texture_; }
    // Counts writes, so callers and tests can see whether a value reached the shader.
    int64_t write_count() const { return writes_; }

private:
    void write(const float* v, size_t count, EffectParameterType given);
    String name_;
    EffectParameterType type_;
    int32_t elements_;
    int32_t samplerUnit_;
    std::vector<float> values_;
    Ptr<Texture2D> texture_;
    int64_t writes_ = 0;
};

struct EffectTechnique {
    String Name;
    int32_t PassCount = 1;
};

class Effect : public GraphicsResource {
public:
    Effect(GraphicsDevice* device, uint32_t handle, String assetPath, const EffectSource& source);
    ~Effect() override;
    const std::vector<EffectTechnique>& Techniques() const { return techniques_; }
    const std::vector<Ptr<EffectParameter>>& Parameters() const { return parameters_; }
    // The parameter of that name, or null.
    Ptr<EffectParameter> Parameter(const String& name) const;
    int32_t TechniqueIndex(const String& name) const;  // −1 when absent
    int32_t CurrentTechnique() const { return currentTechnique_; }
    // Raises ArgumentOutOfRangeException for an index outside the technique list.
    void set_CurrentTechnique(int32_t index);
    // Applies pass `pass` of the current technique to the device.
    void ApplyPass(int32_t pass);

protected:
    void release() override;
    std::vector<EffectTechnique> techniques_;
    std::vector<Ptr<EffectParameter>> parameters_;
    int32_t currentTechnique_ = 0;
};

// The driver below the device: one implementation per back-end. Handles are driver-chosen, never 0.
class GraphicsDriver {
public:
    virtual ~GraphicsDriver();
    virtual const char* Name() const = 0;
    virtual bool SupportsNoOverwrite() const = 0;
    // The back buffer's size in pixels.
    virtual Vector2 BackBufferSize() const = 0;

    virtual uint32_t CreateTexture(const String& name, int32_t width, int32_t height,
                                   SurfaceFormat format) = 0;
    virtual void SetTextureData(uint32_t texture, SurfaceFormat format, const Rectangle& rect,
                                const void* data, size_t bytes) = 0;
    virtual void GetTextureData(uint32_t texture, int32_t width, int32_t height, uint8_t* rgba) = 0;
    virtual void DestroyTexture(uint32_t texture) = 0;
    virtual uint32_t CreateRenderTarget(uint32_t texture, int32_t width, int32_t height,
                                        DepthFormat depth) = 0;
    virtual void DestroyRenderTarget(uint32_t target) = 0;
    // 0 = the back buffer.
    virtual void SetRenderTarget(uint32_t target) = 0;

    virtual void SetViewport(const Viewport& viewport) = 0;
    virtual void SetScissorRect(const Rectangle& rect) = 0;
    virtual void SetBlendFactor(const Color& color) = 0;
    virtual void ApplyBlendState(const BlendState& state) = 0;
    virtual void ApplyDepthStencilState(const DepthStencilState& state) = 0;
    virtual void ApplyRasterizerState(const RasterizerState& state) = 0;
    // Binds a texture (0 = none) with its sampler to a slot.
    virtual void VerifySampler(int32_t slot, uint32_t texture, const SamplerState& sampler) = 0;
    virtual void Clear(int32_t options, const Vector4& color, float depth, int32_t stencil) = 0;

    virtual uint32_t CreateBuffer(BufferKind kind, int32_t bytes, bool dynamic) = 0;
    virtual void SetBufferData(uint32_t buffer, int32_t offset, const void* data, int32_t bytes,
                               SetDataOptions options) = 0;
    virtual void DestroyBuffer(uint32_t buffer) = 0;

    // Compiles every technique; raises InvalidOperationException with the compiler's log on failure.
    virtual uint32_t CreateEffect(const String& assetPath, const EffectSource& source) = 0;
    virtual void DestroyEffect(uint32_t effect) = 0;
    // Makes the technique's program current and uploads the effect's parameter values.
    virtual void ApplyEffect(const Effect& effect, int32_t technique, int32_t pass) = 0;

    virtual void DrawIndexedPrimitives(PrimitiveType type, int32_t baseVertex, int32_t minVertexIndex,
                                       int32_t numVertices, int32_t startIndex, int32_t primitiveCount,
                                       uint32_t vertexBuffer, const VertexDeclaration& declaration,
                                       uint32_t indexBuffer, IndexElementSize indexSize) = 0;
    virtual void DrawUserPrimitives(PrimitiveType type, const void* vertices, int32_t vertexCount,
                                    const VertexDeclaration& declaration, int32_t primitiveCount) = 0;

    // Reads pixels of the current render target (rows top to bottom, r, g, b, a).
    virtual void ReadPixels(const Rectangle& rect, uint8_t* rgba) = 0;
    virtual void Present() = 0;
};

// Where native errors go: the driver reports them here (see FNALoggerEXT in xna_host.h).
using NativeErrorHook = std::function<void(const String& message)>;

class GraphicsDevice {
public:
    static constexpr int32_t textureSlotCount = 16;

    explicit GraphicsDevice(Ptr<GraphicsDriver> driver);
    ~GraphicsDevice();
    GraphicsDevice(const GraphicsDevice&) = delete;
    GraphicsDevice& operator=(const GraphicsDevice&) = delete;

    GraphicsDriver& driver() const { return *driver_; }
    bool SupportsNoOverwrite() const { return driver_->SupportsNoOverwrite(); }

    Ptr<Texture2D> CreateTexture(const String& name, int32_t width, int32_t height, SurfaceFormat format);
    Ptr<RenderTarget2D> CreateRenderTarget(const String& name, int32_t width, int32_t height,
                                           DepthFormat depth, RenderTargetUsage usage);
    Ptr<GraphicsBuffer> CreateVertexBuffer(const VertexDeclaration& declaration, int32_t vertexCount,
                                           bool dynamic);
    Ptr<GraphicsBuffer> CreateIndexBuffer16(int32_t indexCount);
    // Compiles a shader from the project's GLSL format; FormatException for a malformed text.
    Ptr<Effect> CreateEffect(const String& assetPath, std::string_view glslText);

    const Ptr<BlendState>& get_BlendState() const { return blend_; }
    void set_BlendState(const Ptr<BlendState>& state);
    const Ptr<DepthStencilState>& get_DepthStencilState() const { return depthStencil_; }
    void set_DepthStencilState(const Ptr<DepthStencilState>& state);
    const Ptr<RasterizerState>& get_RasterizerState() const { return rasterizer_; }
    void set_RasterizerState(const Ptr<RasterizerState>& state);
    const Ptr<SamplerState>& get_SamplerState(int32_t slot) const;
    // Marks the slot modified; applied at the next draw.
    void set_SamplerState(int32_t slot, const Ptr<SamplerState>& state);
    const Ptr<Texture2D>& get_Texture(int32_t slot) const;
    void set_Texture(int32_t slot, const Ptr<Texture2D>& texture);
    Color get_BlendFactor() const { return blendFactor_; }
    void set_BlendFactor(const Color& color);

    const Viewport& get_Viewport() const { return viewport_; }
    void set_Viewport(const Viewport& viewport);
    const Rectangle& get_ScissorRectangle() const { return scissor_; }
    void set_ScissorRectangle(const Rectangle& rect);

    // Null = the back buffer; resets the viewport and scissor rectangle to the target's size.
    void SetRenderTarget(const Ptr<RenderTarget2D>& target);
    const Ptr<RenderTarget2D>& get_RenderTarget() const { return renderTarget_; }
    Vector2 BackBufferSize() const { return driver_->BackBufferSize(); }
    // Stores a new back-buffer size after the window changed (the viewport follows when no target is set).
    void ResetBackBuffer();

    void Clear(int32_t options, const Color& color, float depth, int32_t stencil);
    void Clear(const Color& color) { Clear(Target | DepthBuffer | Stencil, color, 1.0f, 0); }

    void SetVertexBuffer(const Ptr<GraphicsBuffer>& buffer, const VertexDeclaration& declaration);
    void set_Indices(const Ptr<GraphicsBuffer>& buffer);
    // Applies the texture and sampler slots that changed since the last draw.
    void ApplyState();
    void DrawIndexedPrimitives(PrimitiveType type, int32_t baseVertex, int32_t minVertexIndex,
                               int32_t numVertices, int32_t startIndex, int32_t primitiveCount);
    void DrawUserPrimitives(PrimitiveType type, const void* vertices, int32_t vertexCount,
                            const VertexDeclaration& declaration, int32_t primitiveCount);
    void ApplyEffect(const Effect& effect, int32_t technique, int32_t pass);

    // The current target's pixels, rows top to bottom, r, g, b, a.
    std::vector<uint8_t> ReadPixels(const Rectangle& rect);
    void Present();

    // Resource bookkeeping: a destroyed device disposes what is still alive.
    void track(GraphicsResource* resource);
    void forget(GraphicsResource* resource);

private:
    std::vector<GraphicsResource*> resources_;
    Ptr<GraphicsDriver> driver_;
    Ptr<BlendState> blend_;
    Ptr<DepthStencilState> depthStencil_;
    Ptr<RasterizerState> rasterizer_;
    std::array<Ptr<SamplerState>, textureSlotCount> samplers_;
    std::array<Ptr<Texture2D>, textureSlotCount> textures_;
    uint32_t modifiedSlots_ = 0xFFFF;
    Color blendFactor_ = Color::White();
    Viewport viewport_;
    Rectangle scissor_;
    Ptr<RenderTarget2D> renderTarget_;
    Ptr<GraphicsBuffer> vertexBuffer_;
    VertexDeclaration vertexDeclaration_;
    Ptr<GraphicsBuffer> indexBuffer_;
};

}  // namespace StoneFinchGames::PlatformStrict

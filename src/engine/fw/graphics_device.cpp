#include "engine/fw/graphics_device.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "core/exceptions.h"

namespace StoneFinchGames::PlatformStrict {

using CommonLib::ArgumentException;
using CommonLib::ArgumentOutOfRangeException;
using CommonLib::InvalidOperationException;

int32_t surface_format_bytes_per_pixel(SurfaceFormat format) {
    return format == SurfaceFormat::Alpha8 ? 1 : 4;
}

int64_t primitive_vertex_count(PrimitiveType type, int32_t primitiveCount) {
    const int64_t n = primitiveCount;
    switch (type) {
        case PrimitiveType::TriangleList:
            return n * 3;
        case PrimitiveType::TriangleStrip:
            return n + 2;
        case PrimitiveType::LineList:
            return n * 2;
        case PrimitiveType::LineStrip:
            return n + 1;
    }
    return 0;
}

const VertexDeclaration& VertexDeclaration::PositionColor() {
    static const VertexDeclaration d{16,
                                     {{0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0},
                                      {12, VertexElementFormat::Color, VertexElementUsage::Color, 0}}};
    return d;
}

// ---- resources ----

GraphicsResource::~GraphicsResource() = default;

void GraphicsResource::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    if (device_) {
        release();
        device_->forget(this);
        device_ = nullptr;
    }
}

Texture2D::~Texture2D() {
    Dispose();
}
void Texture2D::release() {
    device_->driver().DestroyTexture(handle_);
}

static void require_live(const GraphicsResource& r, const char* what) {
    if (r.IsDisposed() || !r.device())
        throw InvalidOperationException(String(std::string("Cannot access a disposed object: ") + what));
}

void Texture2D::SetData(const void* data, size_t bytes) {
    SetData(Rectangle(0, 0, width_, height_), data, bytes);
}

void Texture2D::SetData(const Rectangle& rect, const void* data, size_t bytes) {
    require_live(*this, "Texture2D");
    if (rect.X < 0 || rect.Y < 0 || rect.Width < 0 || rect.Height < 0 ||
        int64_t(rect.X) + rect.Width > width_ || int64_t(rect.Y) + rect.Height > height_)
        throw ArgumentOutOfRangeException("rect");
    size_t needed =
        size_t(rect.Width) * size_t(rect.Height) * size_t(surface_format_bytes_per_pixel(format_));
    if (!data || bytes < needed)
        throw ArgumentException(String("The data passed has a length of " + std::to_string(bytes) + " but " +
                                       std::to_string(needed) + " is required."));
    device_->driver().SetTextureData(handle_, format_, rect, data, needed);
}

std::vector<uint8_t> Texture2D::GetData() const {
    require_live(*this, "Texture2D");
    std::vector<uint8_t> out(size_t(width_) * size_t(height_) * 4);
    device_->driver().GetTextureData(handle_, width_, height_, out.data());
    return out;
}

RenderTarget2D::~RenderTarget2D() {
    Dispose();
}
void RenderTarget2D::release() {
    device_->driver().DestroyRenderTarget(target_);
    device_->driver().DestroyTexture(handle_);
}

GraphicsBuffer::~GraphicsBuffer() {
    Dispose();
}
void GraphicsBuffer::release() {
    device_->driver().DestroyBuffer(handle_);
}

void GraphicsBuffer::SetData(int32_t offsetInBytes, const void* data, int32_t bytes, SetDataOptions options) {
    require_live(*this, "buffer");
    if (offsetInBytes < 0 || bytes < 0 || int64_t(offsetInBytes) + bytes > bytes_)
        throw ArgumentOutOfRangeException("offsetInBytes");
    if (options != SetDataOptions::None && !dynamic_)
        throw InvalidOperationException("SetDataOptions apply to dynamic buffers only");
    device_->driver().SetBufferData(handle_, offsetInBytes, data, bytes, options);
}

// ---- effects ----

EffectParameter::EffectParameter(const EffectSourceParameter& source)
    : name_(source.name), type_(source.type), elements_(source.elements), samplerUnit_(source.samplerUnit) {
    values_.assign(size_t(effect_parameter_float_count(type_)) * size_t(std::max(1, elements_)), 0.0f);
}

void EffectParameter::write(const float* v, size_t count, EffectParameterType given) {
    auto scalar = [](EffectParameterType t) {
        return t == EffectParameterType::Bool || t == EffectParameterType::Int32 ||
               t == EffectParameterType::Single;
    };
    bool compatible = given == type_ || (scalar(type_) && scalar(given));
    if (!compatible)
        throw CommonLib::InvalidCastException(String("Wrong value kind for parameter " + name_.str()));
    size_t n = v ? std::min(values_.size(), count) : 0;
    std::copy(v, v + n, values_.begin());
    ++writes_;
}

void EffectParameter::SetValue(bool v) {
    float f = v ? 1.0f : 0.0f;
    write(&f, 1, EffectParameterType::Bool);
}
void EffectParameter::SetValue(int32_t v) {
    float f = float(v);
    write(&f, 1, EffectParameterType::Int32);
}
void EffectParameter::SetValue(float v) {
    write(&v, 1, EffectParameterType::Single);
}
void EffectParameter::SetValue(const Vector2& v) {
    write(&v.X, 2, EffectParameterType::Vector2);
}
void EffectParameter::SetValue(const Vector3& v) {
    write(&v.X, 3, EffectParameterType::Vector3);
}
void EffectParameter::SetValue(const Vector4& v) {
    write(&v.X, 4, EffectParameterType::Vector4);
}
void EffectParameter::SetValue(const Matrix& v) {
    write(v.data(), 16, EffectParameterType::Matrix);
}
// Arrays: a negative count writes nothing; an empty array may come with a null pointer.
void EffectParameter::SetValue(const float* values, int32_t count) {
    write(values, size_t(std::max(0, count)), EffectParameterType::Single);
}
void EffectParameter::SetValue(const Vector3* values, int32_t count) {
    static_assert(sizeof(Vector3) == 3 * sizeof(float));
    write(reinterpret_cast<const float*>(values), size_t(std::max(0, count)) * 3,
          EffectParameterType::Vector3);
}
void EffectParameter::SetValue(const Vector4* values, int32_t count) {
    static_assert(sizeof(Vector4) == 4 * sizeof(float));
    write(reinterpret_cast<const float*>(values), size_t(std::max(0, count)) * 4,
          EffectParameterType::Vector4);
}
void EffectParameter::SetValue(const Ptr<Texture2D>& texture) {
    if (type_ != EffectParameterType::Texture2D)
        throw CommonLib::InvalidCastException(String("Parameter " + name_.str() + " is not a texture"));
    texture_ = texture;
    ++writes_;
}

Matrix EffectParameter::GetValueMatrix() const {
    Matrix m;
    if (values_.size() >= 16) std::memcpy(m.data(), values_.data(), 16 * sizeof(float));
    return m;
}

Effect::Effect(GraphicsDevice* device, uint32_t handle, String assetPath, const EffectSource& source)
    : GraphicsResource(device, handle, std::move(assetPath)) {
    for (auto& t : source.techniques) techniques_.push_back({String(t.name), 1});
    for (auto& p : source.parameters) parameters_.push_back(CommonLib::make<EffectParameter>(p));
}

Effect::~Effect() {
    Dispose();
}
void Effect::release() {
    device_->driver().DestroyEffect(handle_);
}

Ptr<EffectParameter> Effect::Parameter(const String& name) const {
    for (auto& p : parameters_)
        if (p->Name() == name) return p;
    return nullptr;
}

int32_t Effect::TechniqueIndex(const String& name) const {
    for (size_t i = 0; i < techniques_.size(); ++i)
        if (techniques_[i].Name == name) return int32_t(i);
    return -1;
}

void Effect::set_CurrentTechnique(int32_t index) {
    if (index < 0 || size_t(index) >= techniques_.size()) throw ArgumentOutOfRangeException("index");
    currentTechnique_ = index;
}

void Effect::ApplyPass(int32_t pass) {
    require_live(*this, "Effect");
    if (techniques_.empty() || pass < 0 || pass >= techniques_[size_t(currentTechnique_)].PassCount)
        throw ArgumentOutOfRangeException("pass");
    device_->ApplyEffect(*this, currentTechnique_, pass);
}

// ---- driver and device ----

GraphicsDriver::~GraphicsDriver() = default;

GraphicsDevice::GraphicsDevice(Ptr<GraphicsDriver> driver) : driver_(std::move(driver)) {
    if (!driver_) throw CommonLib::ArgumentNullException("driver");
    Vector2 size = driver_->BackBufferSize();
    viewport_ = Viewport(0, 0, int32_t(size.X), int32_t(size.Y));
    scissor_ = viewport_.Bounds();
    driver_->SetViewport(viewport_);
    driver_->SetScissorRect(scissor_);
    set_BlendState(BlendState::Opaque());
    set_DepthStencilState(DepthStencilState::Default());
    set_RasterizerState(RasterizerState::CullCounterClockwise());
    for (auto& s : samplers_) s = SamplerState::LinearWrap();
}

GraphicsDevice::~GraphicsDevice() {
    // Keep the bound resources alive while everything is disposed, so none is destroyed mid-loop.
    std::vector<std::shared_ptr<void>> keepAlive(textures_.begin(), textures_.end());
    for (auto& t : textures_) t = nullptr;
    keepAlive.push_back(std::exchange(renderTarget_, nullptr));
    keepAlive.push_back(std::exchange(vertexBuffer_, nullptr));
    keepAlive.push_back(std::exchange(indexBuffer_, nullptr));
    while (!resources_.empty()) resources_.back()->Dispose();
}

void GraphicsDevice::track(GraphicsResource* resource) {
    resources_.push_back(resource);
}

void GraphicsDevice::forget(GraphicsResource* resource) {
    auto it = std::find(resources_.begin(), resources_.end(), resource);
    if (it != resources_.end()) resources_.erase(it);
    for (int i = 0; i < textureSlotCount; ++i)
        if (textures_[size_t(i)].get() == resource) {
            textures_[size_t(i)] = nullptr;
            modifiedSlots_ |= 1u << i;
        }
    if (renderTarget_.get() == resource) SetRenderTarget(nullptr);
    if (vertexBuffer_.get() == resource) vertexBuffer_ = nullptr;
    if (indexBuffer_.get() == resource) indexBuffer_ = nullptr;
}

Ptr<Texture2D> GraphicsDevice::CreateTexture(const String& name, int32_t width, int32_t height,
                                             SurfaceFormat format) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        throw ArgumentOutOfRangeException(String("Texture size " + std::to_string(width) + "x" +
                                                 std::to_string(height) + " is outside 1..8192"));
    uint32_t h = driver_->CreateTexture(name, width, height, format);
    auto t = CommonLib::make<Texture2D>(this, h, name, width, height, format);
    track(t.get());
    return t;
}

Ptr<RenderTarget2D> GraphicsDevice::CreateRenderTarget(const String& name, int32_t width, int32_t height,
                                                       DepthFormat depth, RenderTargetUsage usage) {
    if (width < 1 || height < 1 || width > 8192 || height > 8192)
        throw ArgumentOutOfRangeException(String("Render target size " + std::to_string(width) + "x" +
                                                 std::to_string(height) + " is outside 1..8192"));
    uint32_t tex = driver_->CreateTexture(name, width, height, SurfaceFormat::Color);
    uint32_t target = driver_->CreateRenderTarget(tex, width, height, depth);
    auto t = CommonLib::make<RenderTarget2D>(this, tex, target, name, width, height, depth, usage);
    track(t.get());
    return t;
}

Ptr<GraphicsBuffer> GraphicsDevice::CreateVertexBuffer(const VertexDeclaration& declaration,
                                                       int32_t vertexCount, bool dynamic) {
    int32_t bytes = declaration.VertexStride * vertexCount;
    auto b = CommonLib::make<GraphicsBuffer>(this, driver_->CreateBuffer(BufferKind::Vertex, bytes, dynamic),
                                             BufferKind::Vertex, bytes, dynamic);
    track(b.get());
    return b;
}

Ptr<GraphicsBuffer> GraphicsDevice::CreateIndexBuffer16(int32_t indexCount) {
    int32_t bytes = indexCount * 2;
    auto b = CommonLib::make<GraphicsBuffer>(this, driver_->CreateBuffer(BufferKind::Index, bytes, false),
                                             BufferKind::Index, bytes, false);
    track(b.get());
    return b;
}

Ptr<Effect> GraphicsDevice::CreateEffect(const String& assetPath, std::string_view glslText) {
    EffectSource source = parse_effect_source(assetPath, glslText);
    uint32_t h = driver_->CreateEffect(assetPath, source);
    auto e = CommonLib::make<Effect>(this, h, assetPath, source);
    track(e.get());
    return e;
}

void GraphicsDevice::set_BlendState(const Ptr<BlendState>& state) {
    blend_ = state ? state : BlendState::Opaque();
    driver_->ApplyBlendState(*blend_);
}
void GraphicsDevice::set_DepthStencilState(const Ptr<DepthStencilState>& state) {
    depthStencil_ = state ? state : DepthStencilState::Default();
    driver_->ApplyDepthStencilState(*depthStencil_);
}
void GraphicsDevice::set_RasterizerState(const Ptr<RasterizerState>& state) {
    rasterizer_ = state ? state : RasterizerState::CullCounterClockwise();
    driver_->ApplyRasterizerState(*rasterizer_);
}

static void check_slot(int32_t slot) {
    if (slot < 0 || slot >= GraphicsDevice::textureSlotCount) throw ArgumentOutOfRangeException("slot");
}

const Ptr<SamplerState>& GraphicsDevice::get_SamplerState(int32_t slot) const {
    check_slot(slot);
    return samplers_[size_t(slot)];
}
void GraphicsDevice::set_SamplerState(int32_t slot, const Ptr<SamplerState>& state) {
    check_slot(slot);
    samplers_[size_t(slot)] = state ? state : SamplerState::LinearWrap();
    modifiedSlots_ |= 1u << slot;
}
const Ptr<Texture2D>& GraphicsDevice::get_Texture(int32_t slot) const {
    check_slot(slot);
    return textures_[size_t(slot)];
}
void GraphicsDevice::set_Texture(int32_t slot, const Ptr<Texture2D>& texture) {
    check_slot(slot);
    textures_[size_t(slot)] = texture;
    modifiedSlots_ |= 1u << slot;
}
void GraphicsDevice::set_BlendFactor(const Color& color) {
    blendFactor_ = color;
    driver_->SetBlendFactor(color);
}

void GraphicsDevice::set_Viewport(const Viewport& viewport) {
    viewport_ = viewport;
    driver_->SetViewport(viewport);
}
void GraphicsDevice::set_ScissorRectangle(const Rectangle& rect) {
    scissor_ = rect;
    driver_->SetScissorRect(rect);
}

void GraphicsDevice::SetRenderTarget(const Ptr<RenderTarget2D>& target) {
    if (target && (target->IsDisposed() || target->device() != this))
        throw InvalidOperationException("The render target is disposed or belongs to another device");
    renderTarget_ = target;
    driver_->SetRenderTarget(target ? target->target_handle() : 0);
    Vector2 size =
        target ? Vector2(float(target->Width()), float(target->Height())) : driver_->BackBufferSize();
    set_Viewport(Viewport(0, 0, int32_t(size.X), int32_t(size.Y)));
    set_ScissorRectangle(Rectangle(0, 0, int32_t(size.X), int32_t(size.Y)));
}

void GraphicsDevice::ResetBackBuffer() {
    if (!renderTarget_) SetRenderTarget(nullptr);
}

void GraphicsDevice::Clear(int32_t options, const Color& color, float depth, int32_t stencil) {
    driver_->Clear(options, Vector4(color.R / 255.0f, color.G / 255.0f, color.B / 255.0f, color.A / 255.0f),
                   depth, stencil);
}

void GraphicsDevice::SetVertexBuffer(const Ptr<GraphicsBuffer>& buffer,
                                     const VertexDeclaration& declaration) {
    vertexBuffer_ = buffer;
    vertexDeclaration_ = declaration;
}

void GraphicsDevice::set_Indices(const Ptr<GraphicsBuffer>& buffer) {
    indexBuffer_ = buffer;
}

void GraphicsDevice::ApplyState() {
    for (int i = 0; i < textureSlotCount && modifiedSlots_; ++i) {
        if (!(modifiedSlots_ & (1u << i))) continue;
        modifiedSlots_ &= ~(1u << i);
        const auto& t = textures_[size_t(i)];
        driver_->VerifySampler(i, t && !t->IsDisposed() ? t->handle() : 0, *samplers_[size_t(i)]);
    }
}

void GraphicsDevice::DrawIndexedPrimitives(PrimitiveType type, int32_t baseVertex, int32_t minVertexIndex,
                                           int32_t numVertices, int32_t startIndex, int32_t primitiveCount) {
    if (!vertexBuffer_ || !indexBuffer_) throw InvalidOperationException("No vertex or index buffer is set");
    ApplyState();
    driver_->DrawIndexedPrimitives(type, baseVertex, minVertexIndex, numVertices, startIndex, primitiveCount,
                                   vertexBuffer_->handle(), vertexDeclaration_, indexBuffer_->handle(),
                                   IndexElementSize::SixteenBits);
}

void GraphicsDevice::DrawUserPrimitives(PrimitiveType type, const void* vertices, int32_t vertexCount,
                                        const VertexDeclaration& declaration, int32_t primitiveCount) {
    if (primitiveCount <= 0) return;
    if (!vertices || vertexCount < primitive_vertex_count(type, primitiveCount))
        throw ArgumentOutOfRangeException("primitiveCount");
    ApplyState();
    // The check above keeps the count within vertexCount, so it fits 32 bits.
    driver_->DrawUserPrimitives(type, vertices, int32_t(primitive_vertex_count(type, primitiveCount)),
                                declaration, primitiveCount);
}

void GraphicsDevice::ApplyEffect(const Effect& effect, int32_t technique, int32_t pass) {
    driver_->ApplyEffect(effect, technique, pass);
}

std::vector<uint8_t> GraphicsDevice::ReadPixels(const Rectangle& rect) {
    std::vector<uint8_t> out(size_t(std::max(0, rect.Width)) * size_t(std::max(0, rect.Height)) * 4);
    if (!out.empty()) driver_->ReadPixels(rect, out.data());
    return out;
}

void GraphicsDevice::Present() {
    driver_->Present();
}

}  // namespace StoneFinchGames::PlatformStrict

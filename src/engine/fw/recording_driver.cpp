#include "engine/fw/recording_driver.h"

#include <cstring>

#include "core/exceptions.h"

namespace StoneFinchGames::PlatformStrict {

namespace {
std::string s(int64_t v) {
    return std::to_string(v);
}
const char* option_name(SetDataOptions o) {
    switch (o) {
        case SetDataOptions::None:
            return "None";
        case SetDataOptions::Discard:
            return "Discard";
        case SetDataOptions::NoOverwrite:
            return "NoOverwrite";
    }
    return "?";
}
}  // namespace

RecordingDriver::RecordingDriver(int32_t width, int32_t height, bool supportsNoOverwrite)
    : width_(width), height_(height), noOverwrite_(supportsNoOverwrite) {}

void RecordingDriver::record(std::string name, std::vector<int64_t> args, std::string text,
                             const void* object) {
    ++totalCalls_;
    if (!keepCalls_) return;
    calls_.push_back({std::move(name), std::move(args), std::move(text), object});
}

std::vector<RecordedCall> RecordingDriver::calls_named(const std::string& name) const {
    std::vector<RecordedCall> out;
    for (auto& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

size_t RecordingDriver::count(const std::string& name) const {
    size_t n = 0;
    for (auto& c : calls_) n += c.name == name;
    return n;
}

uint32_t RecordingDriver::CreateTexture(const String& name, int32_t width, int32_t height,
                                        SurfaceFormat format) {
    uint32_t h = nextHandle_++;
    textures_[h] = {width, height, format, std::vector<uint8_t>(size_t(width) * size_t(height) * 4)};
    record("CreateTexture", {h, width, height, int64_t(format)},
           "CreateTexture " + name.str() + " " + s(width) + "x" + s(height) + " -> " + s(h));
    return h;
}

void RecordingDriver::SetTextureData(uint32_t texture, SurfaceFormat format, const Rectangle& rect,
                                     const void* data, size_t bytes) {
    auto it = textures_.find(texture);
    if (it != textures_.end()) {
        auto& t = it->second;
        const uint8_t* src = static_cast<const uint8_t*>(data);
        int bpp = surface_format_bytes_per_pixel(format);
        for (int y = 0; y < rect.Height; ++y)
            for (int x = 0; x < rect.Width; ++x) {
                uint8_t* d = &t.rgba[(size_t(rect.Y + y) * size_t(t.width) + size_t(rect.X + x)) * 4];
                const uint8_t* p = src + (size_t(y) * size_t(rect.Width) + size_t(x)) * size_t(bpp);
                if (bpp == 4)
                    std::memcpy(d, p, 4);
                else
                    d[0] = d[1] = d[2] = 0, d[3] = p[0];
            }
    }
    record("SetTextureData", {texture, rect.X, rect.Y, rect.Width, rect.Height, int64_t(bytes)},
           "SetTextureData " + s(texture) + " (" + s(rect.X) + ", " + s(rect.Y) + ", " + s(rect.Width) +
               ", " + s(rect.Height) + ") " + s(int64_t(bytes)) + " bytes");
}

void RecordingDriver::GetTextureData(uint32_t texture, int32_t width, int32_t height, uint8_t* rgba) {
    auto it = textures_.find(texture);
    size_t n = size_t(width) * size_t(height) * 4;
    if (it != textures_.end() && it->second.rgba.size() == n)
        std::memcpy(rgba, it->second.rgba.data(), n);
    else
        std::memset(rgba, 0, n);
    record("GetTextureData", {texture}, "GetTextureData " + s(texture));
}

void RecordingDriver::DestroyTexture(uint32_t texture) {
    textures_.erase(texture);
    record("DestroyTexture", {texture}, "DestroyTexture " + s(texture));
}

uint32_t RecordingDriver::CreateRenderTarget(uint32_t texture, int32_t width, int32_t height,
                                             DepthFormat depth) {
    uint32_t h = nextHandle_++;
    record("CreateRenderTarget", {h, texture, width, height, int64_t(depth)},
           "CreateRenderTarget texture=" + s(texture) + " " + s(width) + "x" + s(height) +
               " depth=" + s(int64_t(depth)) + " -> " + s(h));
    return h;
}

void RecordingDriver::DestroyRenderTarget(uint32_t target) {
    record("DestroyRenderTarget", {target}, "DestroyRenderTarget " + s(target));
}

void RecordingDriver::SetRenderTarget(uint32_t target) {
    record("SetRenderTarget", {target}, "SetRenderTarget " + s(target));
}

void RecordingDriver::SetViewport(const Viewport& v) {
    record("SetViewport", {v.X, v.Y, v.Width, v.Height},
           "SetViewport (" + s(v.X) + ", " + s(v.Y) + ", " + s(v.Width) + ", " + s(v.Height) + ")");
}

void RecordingDriver::SetScissorRect(const Rectangle& r) {
    record("SetScissorRect", {r.X, r.Y, r.Width, r.Height},
           "SetScissorRect (" + s(r.X) + ", " + s(r.Y) + ", " + s(r.Width) + ", " + s(r.Height) + ")");
}

void RecordingDriver::SetBlendFactor(const Color& c) {
    record("SetBlendFactor", {c.R, c.G, c.B, c.A}, "SetBlendFactor " + s(c.PackedValue()));
}

void RecordingDriver::ApplyBlendState(const BlendState& state) {
    record("ApplyBlendState", {}, "ApplyBlendState " + state.Name.str(), &state);
}

void RecordingDriver::ApplyDepthStencilState(const DepthStencilState& state) {
    record("ApplyDepthStencilState", {}, "ApplyDepthStencilState " + state.Name.str(), &state);
}

void RecordingDriver::ApplyRasterizerState(const RasterizerState& state) {
    record("ApplyRasterizerState", {}, "ApplyRasterizerState " + state.Name.str(), &state);
}

void RecordingDriver::VerifySampler(int32_t slot, uint32_t texture, const SamplerState& sampler) {
    record("VerifySampler", {slot, texture},
           "VerifySampler slot=" + s(slot) + " texture=" + s(texture) + " " + sampler.Name.str(), &sampler);
}

void RecordingDriver::Clear(int32_t options, const Vector4& c, float depth, int32_t stencil) {
    record("Clear", {options, stencil},
           "Clear options=" + s(options) + " colour=(" + std::to_string(c.X) + ", " + std::to_string(c.Y) +
               ", " + std::to_string(c.Z) + ", " + std::to_string(c.W) + ") depth=" + std::to_string(depth) +
               " stencil=" + s(stencil));
}

uint32_t RecordingDriver::CreateBuffer(BufferKind kind, int32_t bytes, bool dynamic) {
    uint32_t h = nextHandle_++;
    buffers_[h].assign(size_t(bytes), 0);
    record("CreateBuffer", {h, int64_t(kind), bytes, dynamic},
           std::string("CreateBuffer ") + (kind == BufferKind::Vertex ? "vertex " : "index ") + s(bytes) +
               " bytes" + (dynamic ? " dynamic" : "") + " -> " + s(h));
    return h;
}

void RecordingDriver::SetBufferData(uint32_t buffer, int32_t offset, const void* data, int32_t bytes,
                                    SetDataOptions options) {
    if (keepCalls_) {
        auto& b = buffers_[buffer];
        if (b.size() >= size_t(offset) + size_t(bytes) && data)
            std::memcpy(b.data() + offset, data, size_t(bytes));
    }
    record("SetBufferData", {buffer, offset, bytes, int64_t(options)},
           "SetBufferData " + s(buffer) + " offset=" + s(offset) + " bytes=" + s(bytes) + " " +
               option_name(options));
}

void RecordingDriver::DestroyBuffer(uint32_t buffer) {
    buffers_.erase(buffer);
    record("DestroyBuffer", {buffer}, "DestroyBuffer " + s(buffer));
}

const std::vector<uint8_t>& RecordingDriver::buffer_bytes(uint32_t buffer) const {
    static const std::vector<uint8_t> none;
    auto it = buffers_.find(buffer);
    return it == buffers_.end() ? none : it->second;
}

uint32_t RecordingDriver::CreateEffect(const String& assetPath, const EffectSource& source) {
    if (!failEffect_.empty()) {
        std::string m = std::move(failEffect_);
        failEffect_.clear();
        throw CommonLib::InvalidOperationException(String(m));
    }
    uint32_t h = nextHandle_++;
    record("CreateEffect", {h, int64_t(source.techniques.size()), int64_t(source.parameters.size())},
           "CreateEffect " + assetPath.str() + " -> " + s(h));
    return h;
}

void RecordingDriver::DestroyEffect(uint32_t effect) {
    record("DestroyEffect", {effect}, "DestroyEffect " + s(effect));
}

void RecordingDriver::ApplyEffect(const Effect& effect, int32_t technique, int32_t pass) {
    record("ApplyEffect", {effect.handle(), technique, pass},
           "ApplyEffect " + effect.Name().str() + " technique=" + s(technique) + " pass=" + s(pass), &effect);
}

void RecordingDriver::DrawIndexedPrimitives(PrimitiveType type, int32_t baseVertex, int32_t minVertexIndex,
                                            int32_t numVertices, int32_t startIndex, int32_t primitiveCount,
                                            uint32_t vertexBuffer, const VertexDeclaration& declaration,
                                            uint32_t indexBuffer, IndexElementSize) {
    record("DrawIndexedPrimitives",
           {int64_t(type), baseVertex, minVertexIndex, numVertices, startIndex, primitiveCount, vertexBuffer,
            indexBuffer, declaration.VertexStride},
           "DrawIndexedPrimitives base=" + s(baseVertex) + " min=" + s(minVertexIndex) + " vertices=" +
               s(numVertices) + " start=" + s(startIndex) + " primitives=" + s(primitiveCount));
}

void RecordingDriver::DrawUserPrimitives(PrimitiveType type, const void*, int32_t vertexCount,
                                         const VertexDeclaration& declaration, int32_t primitiveCount) {
    record("DrawUserPrimitives", {int64_t(type), vertexCount, primitiveCount, declaration.VertexStride},
           "DrawUserPrimitives type=" + s(int64_t(type)) + " vertices=" + s(vertexCount) +
               " primitives=" + s(primitiveCount));
}

void RecordingDriver::ReadPixels(const Rectangle& rect, uint8_t* rgba) {
    std::memset(rgba, 0, size_t(rect.Width) * size_t(rect.Height) * 4);
    record("ReadPixels", {rect.X, rect.Y, rect.Width, rect.Height}, "ReadPixels");
}

void RecordingDriver::Present() {
    record("Present", {}, "Present");
    if (!lastFrameOnly_ || !keepCalls_) return;
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(frameStart_));
    frameStart_ = calls_.size();
}

}  // namespace StoneFinchGames::PlatformStrict

#pragma once
// The recording back-end: a graphics driver that draws nothing and logs every call it receives, for tests
// and benchmarks. Each call becomes one `RecordedCall` with its name, its integer arguments and a readable
// text ("DrawIndexedPrimitives base=0 min=0 vertices=8192 start=0 primitives=4096").
#include <map>
#include <string>
#include <vector>

#include "engine/fw/graphics_device.h"

namespace StoneFinchGames::PlatformStrict {

struct RecordedCall {
    std::string name;
    std::vector<int64_t> args;
    std::string text;
    // The state object or effect the call carried, by identity (null when none).
    const void* object = nullptr;
};

class RecordingDriver : public GraphicsDriver {
public:
    explicit RecordingDriver(int32_t width = 1280, int32_t height = 720, bool supportsNoOverwrite = true);

    const std::vector<RecordedCall>& calls() const { return calls_; }
    void clear_calls() {
        calls_.clear();
        frameStart_ = 0;
    }
    // When set, each Present drops the calls of the frames before the one it ends: the log holds the last
    // presented frame and the frame in progress. The host sets it when the game runs on this driver, so
    // that a long run keeps a bounded log.
    void set_keep_last_frame_only(bool on) { lastFrameOnly_ = on; }
    // Calls with this name, in order.
    std::vector<RecordedCall> calls_named(const std::string& name) const;
    size_t count(const std::string& name) const;
    // When false the driver keeps only counters (benchmarks): calls() stays empty.
    void set_keep_calls(bool keep) { keepCalls_ = keep; }
    int64_t total_calls() const { return totalCalls_; }
    void set_back_buffer_size(int32_t width, int32_t height) { width_ = width, height_ = height; }
    // Makes the next CreateEffect fail as a compiler would.
    void fail_next_effect(const std::string& message) { failEffect_ = message; }

    const char* Name() const override { return "Recording"; }
    bool SupportsNoOverwrite() const override { return noOverwrite_; }
    Vector2 BackBufferSize() const override { return Vector2(float(width_), float(height_)); }
    uint32_t CreateTexture(const String& name, int32_t width, int32_t height, SurfaceFormat format) override;
    void SetTextureData(uint32_t texture, SurfaceFormat format, const Rectangle& rect, const void* data,
                        size_t bytes) override;
    void GetTextureData(uint32_t texture, int32_t width, int32_t height, uint8_t* rgba) override;
    void DestroyTexture(uint32_t texture) override;
    uint32_t CreateRenderTarget(uint32_t texture, int32_t width, int32_t height, DepthFormat depth) override;
    void DestroyRenderTarget(uint32_t target) override;
    void SetRenderTarget(uint32_t target) override;
    void SetViewport(const Viewport& viewport) override;
    void SetScissorRect(const Rectangle& rect) override;
    void SetBlendFactor(const Color& color) override;
    void ApplyBlendState(const BlendState& state) override;
    void ApplyDepthStencilState(const DepthStencilState& state) override;
    void ApplyRasterizerState(const RasterizerState& state) override;
    void VerifySampler(int32_t slot, uint32_t texture, const SamplerState& sampler) override;
    void Clear(int32_t options, const Vector4& color, float depth, int32_t stencil) override;
    uint32_t CreateBuffer(BufferKind kind, int32_t bytes, bool dynamic) override;
    void SetBufferData(uint32_t buffer, int32_t offset, const void* data, int32_t bytes,
                       SetDataOptions options) override;
    void DestroyBuffer(uint32_t buffer) override;
    uint32_t CreateEffect(const String& assetPath, const EffectSource& source) override;
    void DestroyEffect(uint32_t effect) override;
    void ApplyEffect(const Effect& effect, int32_t technique, int32_t pass) override;
    void DrawIndexedPrimitives(PrimitiveType type, int32_t baseVertex, int32_t minVertexIndex,
                               int32_t numVertices, int32_t startIndex, int32_t primitiveCount,
                               uint32_t vertexBuffer, const VertexDeclaration& declaration,
                               uint32_t indexBuffer, IndexElementSize indexSize) override;
    void DrawUserPrimitives(PrimitiveType type, const void* vertices, int32_t vertexCount,
                            const VertexDeclaration& declaration, int32_t primitiveCount) override;
    void ReadPixels(const Rectangle& rect, uint8_t* rgba) override;
    void Present() override;

    // The bytes last written into a buffer (the whole buffer), for tests of uploads.
    const std::vector<uint8_t>& buffer_bytes(uint32_t buffer) const;

private:
    void record(std::string name, std::vector<int64_t> args, std::string text, const void* object = nullptr);
    std::vector<RecordedCall> calls_;
    bool keepCalls_ = true;
    bool lastFrameOnly_ = false;
    size_t frameStart_ = 0;  // index in calls_ of the first call after the last Present
    int64_t totalCalls_ = 0;
    int32_t width_, height_;
    bool noOverwrite_;
    uint32_t nextHandle_ = 1;
    std::string failEffect_;
    struct TextureData {
        int32_t width = 0, height = 0;
        SurfaceFormat format = SurfaceFormat::Color;
        std::vector<uint8_t> rgba;
    };
    std::map<uint32_t, TextureData> textures_;
    std::map<uint32_t, std::vector<uint8_t>> buffers_;
};

}  // namespace StoneFinchGames::PlatformStrict

#pragma once
// The OpenGL 3.3 core driver (through libepoxy). It draws into an SDL window's GL context that is current
// on the calling (main) thread.
//
// Conventions kept from the framework: clip-space y points up on screen and texture row 0 is the image's
// top. Render targets are drawn with y flipped (the vertex stage multiplies gl_Position.y by the built-in
// uniform kelvarn_flipY), so their row 0 is the top too and they can be sampled like any texture; the back
// buffer is read back with its rows reversed. Viewport and scissor rectangles are in top-left pixel space.
// GL errors are reported through FNALoggerEXT::FNA3DLogError and raised by the next throw_on_error.
#include <SDL2/SDL.h>

#include <map>
#include <tuple>
#include <unordered_map>

#include "engine/fw/graphics_device.h"

namespace StoneFinchGames::PlatformStrict {

class GLDriver : public GraphicsDriver {
public:
    // The window's GL context must exist and be current.
    explicit GLDriver(SDL_Window* window);
    ~GLDriver() override;

    const char* Name() const override { return "OpenGL"; }
    bool SupportsNoOverwrite() const override { return true; }
    Vector2 BackBufferSize() const override;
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

    // Reports a pending GL error through the framework logger; returns whether there was one.
    bool check_error(const char* where);

private:
    struct Program {
        uint32_t id = 0;
        std::vector<int32_t> locations;  // per effect parameter
        int32_t flipLocation = -1;
    };
    struct EffectPrograms {
        std::vector<Program> techniques;
    };
    struct Target {
        uint32_t fbo = 0, depth = 0;
        int32_t width = 0, height = 0;
    };
    uint32_t sampler_object(const SamplerState& s);
    void bind_vertex_layout(const VertexDeclaration& declaration, const uint8_t* base);
    void apply_cull();
    void apply_rects();
    int32_t target_height() const;

    SDL_Window* window_;
    uint32_t vao_ = 0;
    uint32_t userBuffer_ = 0;
    std::unordered_map<uint32_t, Target> targets_;
    std::unordered_map<uint32_t, EffectPrograms> effects_;
    std::unordered_map<uint32_t, SurfaceFormat> textureFormats_;
    std::map<std::tuple<int, int, int, int, int>, uint32_t> samplers_;
    uint32_t nextEffect_ = 1;
    uint32_t currentTarget_ = 0;
    const Program* currentProgram_ = nullptr;
    Viewport viewport_;
    Rectangle scissor_;
    CullMode cull_ = CullMode::None;
    bool scissorTest_ = false;
    // Masks of the current states, put back after a clear.
    bool colorMask_[4] = {true, true, true, true};
    bool depthMask_ = true;
    uint32_t stencilWriteMask_ = 0xFFFFFFFFu;
};

}  // namespace StoneFinchGames::PlatformStrict

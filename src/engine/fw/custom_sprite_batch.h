#pragma once
// The engine's sprite batch: sprites become textured quads with two colours and two texture coordinates per
// corner, queued in a growing record array and drawn in indexed batches of up to 2048 quads. It binds no
// texture and holds no render state: the render-state layer (xna_render.h) flushes it before anything
// changes.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/fw/graphics_device.h"

namespace StoneFinchGames::CommonLib {

using PlatformStrict::BoundingBox2;
using PlatformStrict::Color;
using PlatformStrict::Rectangle;
using PlatformStrict::Texture2D;
using PlatformStrict::Vector2;
using PlatformStrict::Vector3;

// One vertex as the shaders see it: COLOR0 tint, TEXCOORD0, COLOR1 replace colour, TEXCOORD1 extra info.
struct CustomSpriteBatchVertexFormat_s {
    Vector3 position;
    uint32_t color0 = 0;
    Vector2 uv0;
    uint32_t color1 = 0;
    Vector2 uv1;
    static constexpr int32_t Size = 36;
    static const PlatformStrict::VertexDeclaration& _VertexDeclaration();
};
static_assert(sizeof(CustomSpriteBatchVertexFormat_s) == 36);

// The four vertices of one sprite, uploaded as raw bytes (corner 0 top-left, 1 top-right, 2 bottom-left,
// 3 bottom-right).
struct CustomSpriteBatchVertexFormat4_s {
    CustomSpriteBatchVertexFormat_s v[4];
    static constexpr int32_t RealStride = 144;
};
static_assert(sizeof(CustomSpriteBatchVertexFormat4_s) == 144);

enum SpriteEffects : uint8_t { SpriteEffects_None = 0, FlipHorizontally = 1, FlipVertically = 2 };

class CustomSpriteBatch {
public:
    static constexpr int32_t MAX_SPRITES = 2048;
    static constexpr int32_t MAX_VERTICES = 8192;
    static constexpr int32_t MAX_INDICES = 12288;
    static constexpr int32_t MAX_ARRAYSIZE = 466033;
    static const float CornerOffsetX[4];
    static const float CornerOffsetY[4];
    static float MachineEpsilonFloat();
    static const std::vector<int16_t>& indexData();

    explicit CustomSpriteBatch(PlatformStrict::GraphicsDevice& device);
    ~CustomSpriteBatch();
    void Dispose();

    // Whole texture at a position.
    void Draw(const Ptr<Texture2D>& texture, Vector2 position, Color color);
    void Draw(const Ptr<Texture2D>& texture, Vector2 position, const Rectangle* source, Color color);
    void Draw(const Ptr<Texture2D>& texture, Vector2 position, const Rectangle* source, Color color,
              float rotation, Vector2 origin, float scale, uint8_t effects, float depth);
    void Draw(const Ptr<Texture2D>& texture, Vector2 position, const Rectangle* source, Color color,
              float rotation, Vector2 origin, Vector2 scale, uint8_t effects, float depth);
    // No texture binding: draws with whatever slot 0 holds.
    void Draw(const Rectangle& destination, Color color);
    void Draw(const Ptr<Texture2D>& texture, const Rectangle& destination, const Rectangle* source,
              Color color);
    void Draw(const Ptr<Texture2D>& texture, const Rectangle& destination, const Rectangle* source,
              Color color, float rotation, Vector2 origin, uint8_t effects, float depth);
    // Axis-aligned box with y upwards: the box's top edge shows the top of the source box (texture
    // coordinates).
    void no_scale_draw(const BoundingBox2& destination, const BoundingBox2& source, Color color);
    // Pre-transformed quad, corners bottom-left, top-left, bottom-right, top-right.
    void no_scale_draw(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, const BoundingBox2& source,
                       Color color, Color replaceColor, Vector2 e0, Vector2 e1, Vector2 e2, Vector2 e3);

    void PushSprite(float sourceX, float sourceY, float sourceW, float sourceH, float destinationX,
                    float destinationY, float destinationW, float destinationH, Color color, float originX,
                    float originY, float rotationSin, float rotationCos, float depth, uint8_t effects);
    void PushSprite(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float sourceX, float sourceY,
                    float sourceW, float sourceH, Color color, Color replaceColor, Vector2 e0, Vector2 e1,
                    Vector2 e2, Vector2 e3);
    void FlushBatch();
    int32_t UpdateVertexBuffer(int32_t first, int32_t count);
    // Runs before the batch is drawn because the record array is full (the render layer applies its
    // pending shader pass there, as before any flush of its own).
    void set_before_forced_flush(std::function<void()> hook) { beforeForcedFlush_ = std::move(hook); }

    int32_t numSprites() const { return numSprites_; }
    int32_t bufferOffset() const { return bufferOffset_; }
    int32_t vertexInfoLength() const { return int32_t(vertexInfo_.size()); }
    bool supportsNoOverwrite() const { return supportsNoOverwrite_; }
    const CustomSpriteBatchVertexFormat4_s& record(int32_t i) const { return vertexInfo_.at(size_t(i)); }
    const Ptr<PlatformStrict::GraphicsBuffer>& vertexBuffer() const { return vertexBuffer_; }

private:
    CustomSpriteBatchVertexFormat4_s& next_record();
    void rotated(const Texture2D& texture, float dx, float dy, float dw, float dh, bool scaleBySource,
                 Vector2 scale, const Rectangle* source, Color color, float rotation, Vector2 origin,
                 uint8_t effects, float depth);
    PlatformStrict::GraphicsDevice& device_;
    Ptr<PlatformStrict::GraphicsBuffer> vertexBuffer_;
    Ptr<PlatformStrict::GraphicsBuffer> indexBuffer_;
    std::vector<CustomSpriteBatchVertexFormat4_s> vertexInfo_;
    int32_t numSprites_ = 0;
    int32_t bufferOffset_ = 0;
    bool supportsNoOverwrite_ = false;
    std::function<void()> beforeForcedFlush_;
};

}  // namespace StoneFinchGames::CommonLib

#include "engine/fw/custom_sprite_batch.h"

#include <algorithm>
#include <cmath>

#include "engine/fw/fna_logger.h"
#include "engine/fw/xna_render.h"

namespace StoneFinchGames::CommonLib {

using namespace PlatformStrict;

const float CustomSpriteBatch::CornerOffsetX[4] = {0, 1, 0, 1};
const float CustomSpriteBatch::CornerOffsetY[4] = {0, 0, 1, 1};

const VertexDeclaration& CustomSpriteBatchVertexFormat_s::_VertexDeclaration() {
    static const VertexDeclaration d{
        36,
        {{0, VertexElementFormat::Vector3, VertexElementUsage::Position, 0},
         {12, VertexElementFormat::Color, VertexElementUsage::Color, 0},
         {16, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 0},
         {24, VertexElementFormat::Color, VertexElementUsage::Color, 1},
         {28, VertexElementFormat::Vector2, VertexElementUsage::TextureCoordinate, 1}}};
    return d;
}

float CustomSpriteBatch::MachineEpsilonFloat() {
    static const float eps = [] {
        volatile float x = 1.0f;
        for (;;) {
            volatile float sum = 1.0f + x;
            if (!(sum > 1.0f)) return float(x);
            x = x * 0.5f;
        }
    }();
    return eps;
}

const std::vector<int16_t>& CustomSpriteBatch::indexData() {
    static const std::vector<int16_t> data = [] {
        std::vector<int16_t> d(static_cast<size_t>(MAX_INDICES));
        for (int32_t j = 0; j < MAX_SPRITES; ++j) {
            int32_t b = 4 * j;
            int16_t* p = &d[size_t(j) * 6];
            p[0] = int16_t(b), p[1] = int16_t(b + 1), p[2] = int16_t(b + 2);
            p[3] = int16_t(b + 3), p[4] = int16_t(b + 2), p[5] = int16_t(b + 1);
        }
        return d;
    }();
    return data;
}

CustomSpriteBatch::CustomSpriteBatch(GraphicsDevice& device) : device_(device) {
    vertexInfo_.resize(size_t(MAX_SPRITES));
    vertexBuffer_ =
        device_.CreateVertexBuffer(CustomSpriteBatchVertexFormat_s::_VertexDeclaration(), MAX_VERTICES, true);
    indexBuffer_ = device_.CreateIndexBuffer16(MAX_INDICES);
    indexBuffer_->SetData(0, indexData().data(), MAX_INDICES * 2, SetDataOptions::None);
    supportsNoOverwrite_ = device_.SupportsNoOverwrite();
}

CustomSpriteBatch::~CustomSpriteBatch() {
    Dispose();
}

void CustomSpriteBatch::Dispose() {
    if (indexBuffer_) indexBuffer_->Dispose();
    if (vertexBuffer_) vertexBuffer_->Dispose();
}

CustomSpriteBatchVertexFormat4_s& CustomSpriteBatch::next_record() {
    if (numSprites_ >= int32_t(vertexInfo_.size())) {
        if (int32_t(vertexInfo_.size()) < MAX_ARRAYSIZE)
            vertexInfo_.resize(size_t(std::min<int64_t>(int64_t(vertexInfo_.size()) * 2, MAX_ARRAYSIZE)));
        else {
            if (beforeForcedFlush_) beforeForcedFlush_();
            FlushBatch();
        }
    }
    return vertexInfo_[size_t(numSprites_)];
}

void CustomSpriteBatch::PushSprite(float sourceX, float sourceY, float sourceW, float sourceH,
                                   float destinationX, float destinationY, float destinationW,
                                   float destinationH, Color color, float originX, float originY,
                                   float rotationSin, float rotationCos, float depth, uint8_t effects) {
    CustomSpriteBatchVertexFormat4_s& r = next_record();
    uint32_t packed = color.PackedValue();
    for (int k = 0; k < 4; ++k) {
        float cornerX = (CornerOffsetX[k] - originX) * destinationW;
        float cornerY = (CornerOffsetY[k] - originY) * destinationH;
        auto& v = r.v[k];
        v.position.X = (rotationCos * cornerX - rotationSin * cornerY) + destinationX;
        v.position.Y = (rotationSin * cornerX + rotationCos * cornerY) + destinationY;
        v.position.Z = depth;
        v.uv0.X = CornerOffsetX[k ^ (effects & 3)] * sourceW + sourceX;
        v.uv0.Y = CornerOffsetY[k ^ (effects & 3)] * sourceH + sourceY;
        v.color0 = packed;
        // Rectangle sprites carry no replace colour or extra info: clear what a reused record held.
        v.color1 = 0;
        v.uv1 = Vector2();
    }
    ++numSprites_;
}

void CustomSpriteBatch::PushSprite(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float sourceX,
                                   float sourceY, float sourceW, float sourceH, Color color,
                                   Color replaceColor, Vector2 e0, Vector2 e1, Vector2 e2, Vector2 e3) {
    CustomSpriteBatchVertexFormat4_s& r = next_record();
    const Vector3 pos[4] = {p1, p3, p0, p2};
    const Vector2 extra[4] = {e1, e3, e0, e2};
    uint32_t c0 = color.PackedValue(), c1 = replaceColor.PackedValue();
    for (int k = 0; k < 4; ++k) {
        auto& v = r.v[k];
        v.position = pos[k];
        v.uv0 = Vector2(sourceX + CornerOffsetX[k] * sourceW, sourceY + CornerOffsetY[k] * sourceH);
        v.color0 = c0;
        v.color1 = c1;
        v.uv1 = extra[k];
    }
    ++numSprites_;
}

void CustomSpriteBatch::Draw(const Ptr<Texture2D>& texture, Vector2 position, Color color) {
    Draw(texture, position, nullptr, color);
}

void CustomSpriteBatch::Draw(const Ptr<Texture2D>& texture, Vector2 position, const Rectangle* source,
                             Color color) {
    xna::set_texture(texture, 0);
    float W = float(texture->Width()), H = float(texture->Height());
    if (source)
        PushSprite(source->X / W, source->Y / H, source->Width / W, source->Height / H, position.X,
                   position.Y, float(source->Width), float(source->Height), color, 0, 0, 0, 1, 0, 0);
    else
        PushSprite(0, 0, 1, 1, position.X, position.Y, W, H, color, 0, 0, 0, 1, 0, 0);
}

void CustomSpriteBatch::rotated(const Texture2D& texture, float dx, float dy, float dw, float dh,
                                bool scaleBySource, Vector2 scale, const Rectangle* source, Color color,
                                float rotation, Vector2 origin, uint8_t effects, float depth) {
    float W = float(texture.Width()), H = float(texture.Height());
    float sx = 0, sy = 0, sw = 1, sh = 1;
    auto sign = [](int32_t v) { return float(v > 0) - float(v < 0); };
    if (source) {
        sx = source->X / W;
        sy = source->Y / H;
        sw = sign(source->Width) * std::max(float(std::abs(source->Width)), MachineEpsilonFloat()) / W;
        sh = sign(source->Height) * std::max(float(std::abs(source->Height)), MachineEpsilonFloat()) / H;
    }
    if (scaleBySource) {
        dw = scale.X * (source ? float(source->Width) : W);
        dh = scale.Y * (source ? float(source->Height) : H);
    }
    float rs = float(std::sin(double(rotation)));
    float rc = float(std::cos(double(rotation)));
    PushSprite(sx, sy, sw, sh, dx, dy, dw, dh, color, origin.X / sw / W, origin.Y / sh / H, rs, rc, depth,
               uint8_t(effects & 3));
}

void CustomSpriteBatch::Draw(const Ptr<Texture2D>& texture, Vector2 position, const Rectangle* source,
                             Color color, float rotation, Vector2 origin, float scale, uint8_t effects,
                             float depth) {
    Draw(texture, position, source, color, rotation, origin, Vector2(scale, scale), effects, depth);
}

void CustomSpriteBatch::Draw(const Ptr<Texture2D>& texture, Vector2 position, const Rectangle* source,
                             Color color, float rotation, Vector2 origin, Vector2 scale, uint8_t effects,
                             float depth) {
    xna::set_texture(texture, 0);
    rotated(*texture, position.X, position.Y, 0, 0, true, scale, source, color, rotation, origin, effects,
            depth);
}

void CustomSpriteBatch::Draw(const Rectangle& destination, Color color) {
    PushSprite(0, 0, 1, 1, float(destination.X), float(destination.Y), float(destination.Width),
               float(destination.Height), color, 0, 0, 0, 1, 0, 0);
}

void CustomSpriteBatch::Draw(const Ptr<Texture2D>& texture, const Rectangle& destination,
                             const Rectangle* source, Color color) {
    xna::set_texture(texture, 0);
    float W = float(texture->Width()), H = float(texture->Height());
    float sx = 0, sy = 0, sw = 1, sh = 1;
    if (source) sx = source->X / W, sy = source->Y / H, sw = source->Width / W, sh = source->Height / H;
    PushSprite(sx, sy, sw, sh, float(destination.X), float(destination.Y), float(destination.Width),
               float(destination.Height), color, 0, 0, 0, 1, 0, 0);
}

void CustomSpriteBatch::Draw(const Ptr<Texture2D>& texture, const Rectangle& destination,
                             const Rectangle* source, Color color, float rotation, Vector2 origin,
                             uint8_t effects, float depth) {
    xna::set_texture(texture, 0);
    rotated(*texture, float(destination.X), float(destination.Y), float(destination.Width),
            float(destination.Height), false, Vector2(), source, color, rotation, origin, effects, depth);
}

void CustomSpriteBatch::no_scale_draw(const BoundingBox2& destination, const BoundingBox2& source,
                                      Color color) {
    float h = destination.max.Y - destination.min.Y;
    PushSprite(source.min.X, source.min.Y, source.max.X - source.min.X, source.max.Y - source.min.Y,
               destination.min.X, destination.min.Y + h, destination.max.X - destination.min.X, -h, color, 0,
               0, 0, 1, 0, 0);
}

void CustomSpriteBatch::no_scale_draw(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3,
                                      const BoundingBox2& source, Color color, Color replaceColor, Vector2 e0,
                                      Vector2 e1, Vector2 e2, Vector2 e3) {
    PushSprite(p0, p1, p2, p3, source.min.X, source.min.Y, source.max.X - source.min.X,
               source.max.Y - source.min.Y, color, replaceColor, e0, e1, e2, e3);
}

int32_t CustomSpriteBatch::UpdateVertexBuffer(int32_t first, int32_t count) {
    int32_t slot;
    SetDataOptions options;
    if (bufferOffset_ + count <= MAX_SPRITES && supportsNoOverwrite_) {
        slot = bufferOffset_;
        options = SetDataOptions::NoOverwrite;
    } else {
        slot = 0;
        options = SetDataOptions::Discard;
    }
    vertexBuffer_->SetData(slot * CustomSpriteBatchVertexFormat4_s::RealStride, &vertexInfo_[size_t(first)],
                           count * CustomSpriteBatchVertexFormat4_s::RealStride, options);
    bufferOffset_ = slot + count;
    return slot;
}

void CustomSpriteBatch::FlushBatch() {
    if (numSprites_ == 0) return;
    // The queue is emptied even when a draw fails, so a broken batch is not drawn again and again.
    struct Reset {
        int32_t& n;
        ~Reset() { n = 0; }
    } reset{numSprites_};
    {
        device_.SetVertexBuffer(vertexBuffer_, CustomSpriteBatchVertexFormat_s::_VertexDeclaration());
        device_.set_Indices(indexBuffer_);
        int32_t offset = 0;
        int32_t remaining = numSprites_;
        while (remaining > 0) {
            int32_t count = std::min(remaining, MAX_SPRITES);
            int32_t base = UpdateVertexBuffer(offset, count);
            device_.ApplyState();
            device_.DrawIndexedPrimitives(PrimitiveType::TriangleList, 4 * base, 0, 4 * count, 0, 2 * count);
            offset += count;
            remaining -= count;
        }
    }
    numSprites_ = 0;
    FNALoggerEXT::throw_on_error();
}

}  // namespace StoneFinchGames::CommonLib

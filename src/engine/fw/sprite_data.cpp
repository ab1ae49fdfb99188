#include "engine/fw/sprite_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/exceptions.h"
#include "core/log.h"

namespace StoneFinchGames::CommonLib {

using namespace PlatformStrict;

namespace {
bool overlaps_clip(float minX, float minY, float maxX, float maxY) {
    return maxX >= -1.0f && minX <= 1.0f && maxY >= -1.0f && minY <= 1.0f;
}
}  // namespace

bool is_box_visible(const BoundingBox2& box, const Matrix& m) {
    const Vector2 corners[4] = {box.min, box.max, {box.min.X, box.max.Y}, {box.max.X, box.min.Y}};
    float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Vector2& c : corners) {
        float w = m.M14 * c.X + m.M24 * c.Y + m.M44;
        float x = (m.M11 * c.X + m.M21 * c.Y + m.M41) / w;
        float y = (m.M12 * c.X + m.M22 * c.Y + m.M42) / w;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return overlaps_clip(minX, minY, maxX, maxY);
}

BoundingBox2 SpriteData::get_WorldSpaceBounds() const {
    return {{-0.005f * float(sizeX), -0.005f * float(sizeY)}, {0.005f * float(sizeX), 0.005f * float(sizeY)}};
}

BoundingBox2 SpriteData::get_InnerBounds() const {
    // Without quads (or with an empty array) there is nothing covered: the empty box.
    if (!quadArray || quadArray->empty()) {
        const float inf = std::numeric_limits<float>::infinity();
        return {{inf, inf}, {-inf, -inf}};
    }
    int32_t left = std::numeric_limits<int32_t>::max(), top = left;
    int32_t right = std::numeric_limits<int32_t>::min(), bottom = right;
    for (const Quad_s& q : *quadArray) {
        left = std::min(left, q.destinationRect.X);
        top = std::min(top, q.destinationRect.Y);
        right = std::max(right, q.destinationRect.Right());
        bottom = std::max(bottom, q.destinationRect.Bottom());
    }
    float rx = float(left), ry = float(top), rw = float(right - left), rh = float(bottom - top);
    return {{rx - 0.5f * float(sizeX), 0.5f * float(sizeY) - ry - rh},
            {rx - 0.5f * float(sizeX) + rw, 0.5f * float(sizeY) - ry}};
}

BoundingBox2 SpriteData::quad_box(const Quad_s& q) const {
    float W = float(sizeX), H = float(sizeY);
    float hx = 0.005f * W, hy = 0.005f * H;
    const Rectangle& d = q.destinationRect;
    return {{0.01f * float(d.X) - hx, 0.01f * (H - float(d.Y) - float(d.Height)) - hy},
            {0.01f * float(d.X + d.Width) - hx, 0.01f * (H - float(d.Y)) - hy}};
}

static BoundingBox2 enlarge(const BoundingBox2& b, const Vector4& margin) {
    return {{b.min.X - margin.X, b.min.Y - margin.Y}, {b.max.X + margin.Z, b.max.Y + margin.W}};
}

bool SpriteData::is_culled(const Matrix& matrix, const Vector4& margin) const {
    if (!quadArray) return true;
    for (const Quad_s& q : *quadArray)
        if (is_box_visible(enlarge(quad_box(q), margin), matrix)) return false;
    return true;
}

const Ptr<SamplerState>& SpriteData::sampler_for(Vector2 offset, const Vector4& margin, bool noWrapping) const {
    if (pixelStyle != SpritePixelStyleEnum::smooth)
        return noWrapping ? SamplerState::PointClamp() : SamplerState::PointWrap();
    bool wrapU = !noWrapping && (offset.X != 0 || margin.X != 0 || margin.Z != 0);
    bool wrapV = !noWrapping && (offset.Y != 0 || margin.Y != 0 || margin.W != 0);
    if (wrapU && wrapV) return SamplerState::LinearWrap();
    if (wrapU) return xna::linearClampV();
    if (wrapV) return xna::linearClampU();
    return SamplerState::LinearClamp();
}

void SpriteData::draw_in_world_space(const Matrix& cullMatrix, const Matrix& projection, Color tint,
                                     Color replaceColor, Vector2 extra, Vector2 textureOffset, const Vector4& margin,
                                     bool noWrapping, const Matrix& extraMatrix) const {
    xna::set_SamplerState(sampler_for(textureOffset, margin, noWrapping));
    if (!quadArray) return;
    const bool cull = !cullMatrix.IsAllZero();
    const bool flat = projection.IsAllZero();
    const bool useExtraMatrix = !extraMatrix.IsAllZero();
    for (const Quad_s& q : *quadArray) {
        BoundingBox2 box = quad_box(q);
        float qw = box.Width(), qh = box.Height();
        BoundingBox2 big = enlarge(box, margin);
        if (cull && !is_box_visible(big, cullMatrix)) continue;
        float u0 = (textureOffset.X - margin.X) / qw;
        float u1 = u0 + big.Width() / qw;
        float v1 = 1.0f + (textureOffset.Y + margin.Y) / qh;
        float v0 = 1.0f - big.Height() / qh + (textureOffset.Y + margin.Y) / qh;
        BoundingBox2 uv{{u0, v0}, {u1, v1}};

        auto texture = [&] {
            Ptr<Texture2D> t = xna::resolve_texture(q.texture.path);
            if (!t) t = xna::get_default_texture();
            if (!t) throw InvalidOperationException("No default texture");
            return t;
        };
        if (flat) {
            xna::draw_quad(texture(), uv, big);
            continue;
        }
        const Vector3 local[4] = {{big.min.X, big.min.Y, 0}, {big.min.X, big.max.Y, 0},
                                  {big.max.X, big.min.Y, 0}, {big.max.X, big.max.Y, 0}};
        Vector3 p[4];
        float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
        for (int k = 0; k < 4; ++k) {
            p[k] = Project(local[k], projection);
            minX = std::min(minX, p[k].X), maxX = std::max(maxX, p[k].X);
            minY = std::min(minY, p[k].Y), maxY = std::max(maxY, p[k].Y);
        }
        if (!overlaps_clip(minX, minY, maxX, maxY)) continue;
        Ptr<Texture2D> t = texture();
        Vector2 e[4];
        for (int k = 0; k < 4; ++k)
            e[k] = Vector2(extra.X, useExtraMatrix ? Project(local[k], extraMatrix).Y : extra.Y);
        xna::draw_quad(t, uv, p[0], p[1], p[2], p[3], tint, replaceColor, e[0], e[1], e[2], e[3]);
    }
}

void SpriteData::gui_draw(Vector2 position, Vector2 scale, Color color) const {
    if (!quadArray) return;
    for (const Quad_s& q : *quadArray) {
        if (String::IsNullOrWhiteSpace(q.texture.path))
            throw InvalidOperationException("The texture reference is empty");
        Ptr<Texture2D> t = xna::resolve_texture(q.texture.path);
        if (!t) throw InvalidOperationException(String("Texture not found: \"" + q.texture.path.str() + "\""));
        utils::release_assert(!t->IsDisposed(), "Disposed texture");
        const Rectangle& d = q.destinationRect;
        int32_t left = int32_t(float(d.X) * scale.X + position.X);
        int32_t top = int32_t(float(d.Y) * scale.Y + position.Y);
        int32_t right = int32_t(float(d.X) * scale.X + position.X + float(d.Width) * scale.X);
        int32_t bottom = int32_t(float(d.Y) * scale.Y + position.Y + float(d.Height) * scale.Y);
        Rectangle source(0, 0, t->Width(), t->Height());
        xna::spriteBatch().Draw(t, Rectangle(left, top, right - left, bottom - top), &source, color, 0, Vector2(), 0,
                                0);
        xna::add_batchCount();
    }
}

}  // namespace StoneFinchGames::CommonLib

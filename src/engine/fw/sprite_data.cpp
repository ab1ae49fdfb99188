#include "engine/fw/sprite_data.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/exceptions.h"
#include "core/log.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib {

using namespace PlatformStrict;

namespace {
bool overlaps_clip(float minX, float minY, float maxX, float maxY) {
    return maxX >= -1.0f && minX <= 1.0f && maxY >= -1.0f && minY <= 1.0f;
}
}  // namespace

bool is_box_visible(const BoundingBox2d_s& box, const Matrix& m) {
    const Vec2 corners[4] = {box.min, box.max, {box.min.x, box.max.y}, {box.max.x, box.min.y}};
    float minX = std::numeric_limits<float>::infinity(), minY = minX, maxX = -minX, maxY = -minX;
    for (const Vec2& c : corners) {
        float w = m.M14 * c.x + m.M24 * c.y + m.M44;
        float x = (m.M11 * c.x + m.M21 * c.y + m.M41) / w;
        float y = (m.M12 * c.x + m.M22 * c.y + m.M42) / w;
        minX = std::min(minX, x), maxX = std::max(maxX, x);
        minY = std::min(minY, y), maxY = std::max(maxY, y);
    }
    return overlaps_clip(minX, minY, maxX, maxY);
}

BoundingBox2d_s SpriteData::get_WorldSpaceBounds() const {
    return {{-0.005f * float(size.x), -0.005f * float(size.y)},
            {0.005f * float(size.x), 0.005f * float(size.y)}};
}

BoundingBox2d_s SpriteData::get_InnerBounds() const {
    if (quadArray.IsNull() || quadArray.Length() == 0) return BoundingBox2d_s::invalidInfinite;
    IntRect_s r = IntRect_s::invalidInfinite;
    for (const Quad_s& q : quadArray) r.union_(q.destinationRect);
    float rx = float(r.x), ry = float(r.y), rw = float(r.width), rh = float(r.height);
    return {{rx - 0.5f * float(size.x), 0.5f * float(size.y) - ry - rh},
            {rx - 0.5f * float(size.x) + rw, 0.5f * float(size.y) - ry}};
}

BoundingBox2d_s SpriteData::quad_box(const Quad_s& q) const {
    float W = float(size.x), H = float(size.y);
    float hx = 0.005f * W, hy = 0.005f * H;
    const IntRect_s& d = q.destinationRect;
    // The rectangle comes from data: its edges are summed in float, so extreme values cannot wrap.
    return {{0.01f * float(d.x) - hx, 0.01f * (H - float(d.y) - float(d.height)) - hy},
            {0.01f * (float(d.x) + float(d.width)) - hx, 0.01f * (H - float(d.y)) - hy}};
}

static BoundingBox2d_s enlarge(const BoundingBox2d_s& b, const Vec4& margin) {
    return {{b.min.x - margin.x, b.min.y - margin.y}, {b.max.x + margin.z, b.max.y + margin.w}};
}

bool SpriteData::is_culled(const Matrix& matrix, const Vec4& margin) const {
    if (quadArray.IsNull()) return true;
    for (const Quad_s& q : quadArray)
        if (is_box_visible(enlarge(quad_box(q), margin), matrix)) return false;
    return true;
}

const Ptr<SamplerState>& SpriteData::sampler_for(Vec2 offset, const Vec4& margin, bool noWrapping) const {
    if (pixelStyle != SpritePixelStyleEnum::smooth)
        return noWrapping ? SamplerState::PointClamp() : SamplerState::PointWrap();
    bool wrapU = !noWrapping && (offset.x != 0 || margin.x != 0 || margin.z != 0);
    bool wrapV = !noWrapping && (offset.y != 0 || margin.y != 0 || margin.w != 0);
    if (wrapU && wrapV) return SamplerState::LinearWrap();
    if (wrapU) return xna::linearClampV();
    if (wrapV) return xna::linearClampU();
    return SamplerState::LinearClamp();
}

void SpriteData::draw_in_world_space(const Matrix& cullMatrix, const Matrix& projection, Color_s tint,
                                     Color_s replaceColor, Vec2 extra, Vec2 textureOffset, const Vec4& margin,
                                     bool noWrapping, const Matrix& extraMatrix) const {
    xna::set_SamplerState(sampler_for(textureOffset, margin, noWrapping));
    if (quadArray.IsNull()) return;
    const bool cull = !cullMatrix.IsAllZero();
    const bool flat = projection.IsAllZero();
    const bool useExtraMatrix = !extraMatrix.IsAllZero();
    for (const Quad_s& q : quadArray) {
        BoundingBox2d_s box = quad_box(q);
        float qw = box.max.x - box.min.x, qh = box.max.y - box.min.y;
        BoundingBox2d_s big = enlarge(box, margin);
        if (cull && !is_box_visible(big, cullMatrix)) continue;
        float bigW = big.max.x - big.min.x, bigH = big.max.y - big.min.y;
        float u0 = (textureOffset.x - margin.x) / qw;
        float u1 = u0 + bigW / qw;
        float v1 = 1.0f + (textureOffset.y + margin.y) / qh;
        float v0 = 1.0f - bigH / qh + (textureOffset.y + margin.y) / qh;
        BoundingBox2 uv{{u0, v0}, {u1, v1}};

        auto texture = [&] {
            Ptr<Texture2D> t = xna::resolve_texture(q.texture.path);
            if (!t) t = xna::get_default_texture();
            if (!t) throw InvalidOperationException("No default texture");
            return t;
        };
        if (flat) {
            xna::draw_quad(texture(), uv, BoundingBox2{{big.min.x, big.min.y}, {big.max.x, big.max.y}});
            continue;
        }
        const Vector3 local[4] = {{big.min.x, big.min.y, 0},
                                  {big.min.x, big.max.y, 0},
                                  {big.max.x, big.min.y, 0},
                                  {big.max.x, big.max.y, 0}};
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
            e[k] = Vector2(extra.x, useExtraMatrix ? Project(local[k], extraMatrix).Y : extra.y);
        xna::draw_quad(t, uv, p[0], p[1], p[2], p[3], tint.to_framework<Color>(),
                       replaceColor.to_framework<Color>(), e[0], e[1], e[2], e[3]);
    }
}

void SpriteData::gui_draw(Vec2 position, Vec2 scale, Color_s color) const {
    if (quadArray.IsNull()) return;
    for (const Quad_s& q : quadArray) {
        // Resolved strictly, with the error of a strict asset reference.
        Ptr<Texture2D> t = xna::resolve_texture(q.texture.path);
        if (!t) throw Exception(String("AssetRef should have a value. Path: " + q.texture.path.str()));
        utils::release_assert(!t->IsDisposed(), "Disposed texture");
        const IntRect_s& d = q.destinationRect;
        using floatops::to_int32_trunc;
        int32_t left = to_int32_trunc(float(d.x) * scale.x + position.x);
        int32_t top = to_int32_trunc(float(d.y) * scale.y + position.y);
        int32_t right = to_int32_trunc(float(d.x) * scale.x + position.x + float(d.width) * scale.x);
        int32_t bottom = to_int32_trunc(float(d.y) * scale.y + position.y + float(d.height) * scale.y);
        Rectangle source(0, 0, t->Width(), t->Height());
        xna::spriteBatch().Draw(t, Rectangle(left, top, wrap::sub(right, left), wrap::sub(bottom, top)),
                                &source, color.to_framework<Color>(), 0, Vector2(), 0, 0);
        xna::add_batchCount();
    }
}

}  // namespace StoneFinchGames::CommonLib

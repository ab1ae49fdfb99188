#pragma once
// The engine's sprite image: textured rectangles (quads) that together form one picture of a pixel size,
// with its bounds, culling test, world-space drawing into the sprite batch and flat GUI drawing.
// Sprite pixels: origin top-left, y downwards. World units: 100 pixels per unit, origin at the picture's
// centre, y upwards.
#include <vector>

#include "core/array.h"
#include "core/asset_ref.h"
#include "core/color.h"
#include "core/common_enums.h"
#include "core/float_box.h"
#include "core/int_vec.h"
#include "core/vec.h"
#include "engine/fw/xna_render.h"

namespace StoneFinchGames::CommonLib {

class TextureProxy;

class SpriteData {
public:
    struct Quad_s {
        AssetRef_s<TextureProxy> texture;  // drawn through the texture resolver by its path
        IntRect_s sourceRect;       // where the piece lay in the source image; not used for drawing
        IntRect_s destinationRect;  // where it goes in the picture, in sprite pixels
    };

    // Picture size in pixels.
    IntVec2 size;
    // Null = no quads.
    Array<Quad_s> quadArray;
    SpritePixelStyleEnum pixelStyle = SpritePixelStyleEnum::smooth;

    BoundingBox2d_s get_WorldSpaceBounds() const;
    // Without quads (absent or empty array): the empty box BoundingBox2d_s::invalidInfinite.
    BoundingBox2d_s get_InnerBounds() const;
    bool is_culled(const Matrix& matrix, const Vec4& margin) const;
    void draw_in_world_space(const Matrix& cullMatrix, const Matrix& projection, Color_s tint,
                             Color_s replaceColor, Vec2 extra, Vec2 textureOffset, const Vec4& margin,
                             bool noWrapping, const Matrix& extraMatrix) const;
    void gui_draw(Vec2 position, Vec2 scale, Color_s color) const;

    // The quad's box in world units before the margin.
    BoundingBox2d_s quad_box(const Quad_s& quad) const;
    // The sampler chosen for a margin, offset and clamp flag.
    const Ptr<SamplerState>& sampler_for(Vec2 textureOffset, const Vec4& margin, bool noWrapping) const;
};

// Whether a box transformed by a matrix (corners with z = 0, divided by w) overlaps the clip square
// (−1, −1)–(1, 1), touching edges included.
bool is_box_visible(const BoundingBox2d_s& box, const Matrix& m);

}  // namespace StoneFinchGames::CommonLib

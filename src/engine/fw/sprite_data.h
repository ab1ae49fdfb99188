#pragma once
// The engine's sprite image: textured rectangles (quads) that together form one picture of a pixel size,
// with its bounds, culling test, world-space drawing into the sprite batch and flat GUI drawing.
// Sprite pixels: origin top-left, y downwards. World units: 100 pixels per unit, origin at the picture's
// centre, y upwards.
#include <vector>

#include "engine/fw/xna_render.h"

namespace StoneFinchGames::CommonLib {

using PlatformStrict::Vector4;

enum class SpritePixelStyleEnum : int32_t { smooth = 0, pixelArt = 1, imperfectPixelArt = 2 };

class SpriteData {
public:
    struct Quad_s {
        TextureRef_s texture;
        Rectangle sourceRect;       // where the piece lay in the source image; not used for drawing
        Rectangle destinationRect;  // where it goes in the picture, in sprite pixels
    };

    // Picture size in pixels (x = width, y = height).
    int32_t sizeX = 0, sizeY = 0;
    // Null = no quads.
    Ptr<std::vector<Quad_s>> quadArray;
    SpritePixelStyleEnum pixelStyle = SpritePixelStyleEnum::smooth;

    BoundingBox2 get_WorldSpaceBounds() const;
    BoundingBox2 get_InnerBounds() const;
    bool is_culled(const Matrix& matrix, const Vector4& margin) const;
    void draw_in_world_space(const Matrix& cullMatrix, const Matrix& projection, Color tint, Color replaceColor,
                             Vector2 extra, Vector2 textureOffset, const Vector4& margin, bool noWrapping,
                             const Matrix& extraMatrix) const;
    void gui_draw(Vector2 position, Vector2 scale, Color color) const;

    // The quad's box in world units before the margin.
    BoundingBox2 quad_box(const Quad_s& quad) const;
    // The sampler chosen for a margin, offset and clamp flag.
    const Ptr<SamplerState>& sampler_for(Vector2 textureOffset, const Vector4& margin, bool noWrapping) const;
};

// Whether a box transformed by a matrix (corners with z = 0, divided by w) overlaps the clip square
// (−1, −1)–(1, 1), touching edges included.
bool is_box_visible(const BoundingBox2& box, const Matrix& m);

}  // namespace StoneFinchGames::CommonLib

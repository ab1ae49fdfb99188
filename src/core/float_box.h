#pragma once
// BoundingBox2d_s, Rect_s and Ellipse_s: single-precision boxes of drawing, culling and layout (y up).
// None of them enters the deterministic simulation; its box is FixBoundingBox2d_s. No operation keeps
// min at or below max unless it says so: inverted boxes are ordinary values.
#include <cmath>
#include <cstdint>

#include "core/vec.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib {

struct Rect_s;

struct BoundingBox2d_s {
    Vec2 min;
    Vec2 max;

    constexpr BoundingBox2d_s() = default;
    constexpr BoundingBox2d_s(Vec2 min_, Vec2 max_) : min(min_), max(max_) {}
    constexpr explicit BoundingBox2d_s(Vec2 point) : min(point), max(point) {}
    constexpr BoundingBox2d_s(float minX, float minY, float maxX, float maxY)
        : min(minX, minY), max(maxX, maxY) {}
    explicit BoundingBox2d_s(const Rect_s& r);

    static const BoundingBox2d_s zero, invalidInfinite, minusOneToOne;

    static BoundingBox2d_s new_expand_around(Vec2 center, float distance) {
        return {center - Vec2(distance, distance), center + Vec2(distance, distance)};
    }
    static BoundingBox2d_s new_expand_around(Vec2 center, Vec2 size) {
        const Vec2 h(std::fabs(size.x) * 0.5f, std::fabs(size.y) * 0.5f);
        return {center - h, center + h};
    }
    static BoundingBox2d_s new_from_points(Vec2 v1, Vec2 v2) { return {v1.get_min(v2), v1.get_max(v2)}; }
    static BoundingBox2d_s new_from_points(Vec2 v1, Vec2 v2, Vec2 v3, Vec2 v4) {
        return {v1.get_min(v2).get_min(v3).get_min(v4), v1.get_max(v2).get_max(v3).get_max(v4)};
    }

    // Conversions to and from a framework rectangle (fields X, Y, Width, Height as 32-bit integers).
    template <class Rectangle>
    Rectangle to_rectangle() const {
        Rectangle r;
        r.X = floatops::to_int32_trunc(min.x);
        r.Y = floatops::to_int32_trunc(min.y);
        r.Width = floatops::to_int32_trunc(max.x - min.x);
        r.Height = floatops::to_int32_trunc(max.y - min.y);
        return r;
    }
    // The far corner sums in 32 bits and wraps, as the framework's integers do.
    template <class Rectangle>
    static BoundingBox2d_s from_rectangle(const Rectangle& r) {
        return {static_cast<float>(r.X), static_cast<float>(r.Y), static_cast<float>(wrap::add(r.X, r.Width)),
                static_cast<float>(wrap::add(r.Y, r.Height))};
    }

    float Left() const { return min.x; }
    float Right() const { return max.x; }
    float Top() const { return max.y; }
    float Bottom() const { return min.y; }
    Vec2 TopLeft() const { return {min.x, max.y}; }
    Vec2 TopRight() const { return {max.x, max.y}; }
    Vec2 BottomLeft() const { return {min.x, min.y}; }
    Vec2 BottomRight() const { return {max.x, min.y}; }
    float YPointsDownTop() const { return min.y; }
    float YPointsDownBottom() const { return max.y; }
    Vec2 YPointsDownTopLeft() const { return {min.x, min.y}; }
    Vec2 YPointsDownTopRight() const { return {max.x, min.y}; }
    Vec2 YPointsDownBottomLeft() const { return {min.x, max.y}; }
    Vec2 YPointsDownBottomRight() const { return {max.x, max.y}; }
    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return {Width(), Height()}; }
    void set_Size(Vec2 size) { max = min + size; }
    Vec2 Center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    bool IsPoint() const { return min == max; }
    bool IsValid() const;

    bool is_point_inside(Vec2 p) const { return !(min.x > p.x || p.x > max.x || p.y > max.y || p.y < min.y); }
    bool intersects(const BoundingBox2d_s& o) const {
        return o.max.x >= min.x && min.y <= o.max.y && o.min.x <= max.x && o.min.y <= max.y;
    }
    void add_point(Vec2 v) {
        min.set_min(v);
        max.set_max(v);
    }
    void union_(const BoundingBox2d_s& o) {
        min.set_min(o.min);
        max.set_max(o.max);
    }
    BoundingBox2d_s get_union(const BoundingBox2d_s& o) const {
        BoundingBox2d_s b = *this;
        b.union_(o);
        return b;
    }
    // The box swept along a displacement (union with the translated box).
    void union_(Vec2 displacement) { union_(get_translated(displacement)); }
    BoundingBox2d_s get_union(Vec2 displacement) const {
        BoundingBox2d_s b = *this;
        b.union_(displacement);
        return b;
    }
    void expand(float d) {
        min = min - Vec2(d, d);
        max = max + Vec2(d, d);
    }
    BoundingBox2d_s get_expanded(float d) const {
        BoundingBox2d_s b = *this;
        b.expand(d);
        return b;
    }
    void expand(Vec2 d) {
        min = min - d;
        max = max + d;
    }
    BoundingBox2d_s get_expanded(Vec2 d) const {
        BoundingBox2d_s b = *this;
        b.expand(d);
        return b;
    }
    void translate(Vec2 v) {
        min = min + v;
        max = max + v;
    }
    BoundingBox2d_s get_translated(Vec2 v) const { return {min + v, max + v}; }
    void rotate(float radians) {
        *this =
            new_from_points(Vec2(min.x, max.y).get_rotated(radians), Vec2(max.x, max.y).get_rotated(radians),
                            Vec2(min.x, min.y).get_rotated(radians), Vec2(max.x, min.y).get_rotated(radians));
    }
    template <class Matrix>
    BoundingBox2d_s get_projected(const Matrix& m) const {
        const Vec2 a = min.get_projected(m);
        const Vec2 b = max.get_projected(m);
        return {a.get_min(b), a.get_max(b)};
    }
    void flip_x() {
        const float nmin = -max.x;
        max.x = -min.x;
        min.x = nmin;
    }

    bool operator==(const BoundingBox2d_s& o) const { return min == o.min && max == o.max; }
    bool operator!=(const BoundingBox2d_s& o) const { return !(*this == o); }
    bool Equals(const BoundingBox2d_s& o) const { return *this == o; }
    int32_t GetHashCode() const {
        return static_cast<int32_t>(static_cast<uint32_t>(floatops::to_int32_trunc(min.x + min.y)) +
                                    static_cast<uint32_t>(floatops::to_int32_trunc(max.x + max.y)));
    }

    // Text form: the four floats min.x, min.y, max.x, max.y packed one space apart by the packed-text helpers (engine/value_text.cpp);
    // reading also accepts commas.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text);
};

inline BoundingBox2d_s operator+(const BoundingBox2d_s& b, Vec2 v) {
    return {b.min + v, b.max + v};
}
inline BoundingBox2d_s operator-(const BoundingBox2d_s& b, Vec2 v) {
    return {b.min - v, b.max - v};
}
inline BoundingBox2d_s operator+(const BoundingBox2d_s& b, float s) {
    return {b.min + s, b.max + s};
}
inline BoundingBox2d_s operator-(const BoundingBox2d_s& b, float s) {
    return {b.min - s, b.max - s};
}
// Multiplication by a vector keeps the box ordered: a negative factor exchanges the two values of its axis.
inline BoundingBox2d_s operator*(const BoundingBox2d_s& b, Vec2 v) {
    BoundingBox2d_s r{b.min * v, b.max * v};
    if (v.x < 0) {
        const float t = r.min.x;
        r.min.x = r.max.x;
        r.max.x = t;
    }
    if (v.y < 0) {
        const float t = r.min.y;
        r.min.y = r.max.y;
        r.max.y = t;
    }
    return r;
}
// Multiplication by a number does not reorder: a negative factor inverts the box.
inline BoundingBox2d_s operator*(const BoundingBox2d_s& b, float s) {
    return {b.min * s, b.max * s};
}
inline BoundingBox2d_s operator/(const BoundingBox2d_s& b, Vec2 v) {
    return {b.min / v, b.max / v};
}
inline BoundingBox2d_s operator/(const BoundingBox2d_s& b, float s) {
    return {b.min / s, b.max / s};
}

inline constexpr BoundingBox2d_s BoundingBox2d_s::zero{0, 0, 0, 0};
inline constexpr BoundingBox2d_s BoundingBox2d_s::invalidInfinite{3.4028235e38f, 3.4028235e38f,
                                                                  -3.4028235e38f, -3.4028235e38f};
inline constexpr BoundingBox2d_s BoundingBox2d_s::minusOneToOne{-1, -1, 1, 1};

inline bool BoundingBox2d_s::IsValid() const {
    if (std::isnan(min.x) || std::isnan(min.y) || std::isnan(max.x) || std::isnan(max.y)) return false;
    return *this != invalidInfinite;
}

// A position-and-size rectangle of data; (x, y) is the lower corner.
struct Rect_s {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Rect_s() = default;
    constexpr Rect_s(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect_s(Vec2 pos, Vec2 size) : x(pos.x), y(pos.y), width(size.x), height(size.y) {}
    explicit Rect_s(const BoundingBox2d_s& bb)
        : x(bb.min.x), y(bb.min.y), width(bb.Width()), height(bb.Height()) {}

    Vec2 Position() const { return {x, y}; }
    void set_Position(Vec2 v) {
        x = v.x;
        y = v.y;
    }
    Vec2 Size() const { return {width, height}; }
    void set_Size(Vec2 v) {
        width = v.x;
        height = v.y;
    }
    bool operator==(const Rect_s&) const = default;

    // Text form: the four floats x, y, width, height packed one space apart by the packed-text helpers (engine/value_text.cpp);
    // reading also accepts commas.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text);
};

inline BoundingBox2d_s::BoundingBox2d_s(const Rect_s& r)
    : min(r.x, r.y), max(r.x + r.width, r.y + r.height) {}

// The drawing form of a FixEllipse_s.
struct Ellipse_s {
    Vec2 position;
    Vec2 radius;

    constexpr Ellipse_s() = default;
    constexpr Ellipse_s(Vec2 p, Vec2 r) : position(p), radius(r) {}
};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// IntVec2, IntVec3 and IntRect_s: whole-number values for pixel work (sprite sizes, render rectangles,
// pixel positions). All arithmetic is signed 32-bit and wraps. IntRect_s is a screen rectangle, y down.
#include <algorithm>
#include <cstdint>

#include "core/float_box.h"
#include "core/vec.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib {

struct IntVec2 {
    int32_t x = 0;
    int32_t y = 0;

    constexpr IntVec2() = default;
    constexpr IntVec2(int32_t x_, int32_t y_) : x(x_), y(y_) {}
    // Each component truncated toward zero.
    explicit IntVec2(Vec2 v) : x(floatops::to_int32_trunc(v.x)), y(floatops::to_int32_trunc(v.y)) {}

    static const IntVec2 one, zero;

    // Each int converted to the nearest float.
    operator Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    // To a framework float vector (fields X, Y), each component converted to the nearest float; from one,
    // each component truncated toward zero.
    template <class Vector2>
    Vector2 to_framework() const {
        Vector2 v{};
        v.X = static_cast<float>(x);
        v.Y = static_cast<float>(y);
        return v;
    }
    template <class Vector2>
    static IntVec2 from_framework(const Vector2& v) {
        return IntVec2(Vec2(v.X, v.Y));
    }

    // Component copy to and from a framework point (fields X, Y).
    template <class Point>
    Point to_point() const {
        Point p;
        p.X = x;
        p.Y = y;
        return p;
    }
    template <class Point>
    static IntVec2 from_point(const Point& p) {
        return {p.X, p.Y};
    }

    constexpr bool operator==(const IntVec2&) const = default;
    bool Equals(const IntVec2& o) const { return *this == o; }
    constexpr int32_t GetHashCode() const { return wrap::add(wrap::mul(x, 71), wrap::mul(y, 197)); }

    // Text form: the two decimal integers packed one space apart by the packed-text helpers (engine/value_text.cpp);
    // reading also accepts commas.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text);
};

inline constexpr IntVec2 operator+(IntVec2 a, IntVec2 b) {
    return {wrap::add(a.x, b.x), wrap::add(a.y, b.y)};
}
inline constexpr IntVec2 operator-(IntVec2 a, IntVec2 b) {
    return {wrap::sub(a.x, b.x), wrap::sub(a.y, b.y)};
}
inline constexpr IntVec2 operator+(IntVec2 a, int32_t n) {
    return {wrap::add(a.x, n), wrap::add(a.y, n)};
}
inline constexpr IntVec2 operator-(IntVec2 a, int32_t n) {
    return {wrap::sub(a.x, n), wrap::sub(a.y, n)};
}
inline constexpr IntVec2 operator*(IntVec2 a, int32_t n) {
    return {wrap::mul(a.x, n), wrap::mul(a.y, n)};
}
inline constexpr IntVec2 operator*(int32_t n, IntVec2 a) {
    return a * n;
}
// Integer division truncating toward zero; a zero divisor raises DivideByZeroException.
IntVec2 operator/(IntVec2 a, int32_t n);

inline constexpr IntVec2 IntVec2::one{1, 1};
inline constexpr IntVec2 IntVec2::zero{0, 0};

struct IntVec3 {
    int32_t x = 0;
    int32_t y = 0;
    int32_t z = 0;

    constexpr IntVec3() = default;
    constexpr IntVec3(int32_t x_, int32_t y_, int32_t z_) : x(x_), y(y_), z(z_) {}
    // Implicit from IntVec2: (x, y, 0).
    constexpr IntVec3(IntVec2 v) : x(v.x), y(v.y), z(0) {}
    explicit IntVec3(Vec3 v)
        : x(floatops::to_int32_trunc(v.x)),
          y(floatops::to_int32_trunc(v.y)),
          z(floatops::to_int32_trunc(v.z)) {}

    explicit operator Vec3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    IntVec2 Xy() const { return {x, y}; }
    void set_Xy(IntVec2 v) {
        x = v.x;
        y = v.y;
    }

    constexpr bool operator==(const IntVec3&) const = default;
    bool Equals(const IntVec3& o) const { return *this == o; }
    constexpr int32_t GetHashCode() const { return wrap::add(wrap::add(x, y), z); }
    constexpr int32_t get_magnitude_squared() const {
        return wrap::add(wrap::add(wrap::mul(x, x), wrap::mul(y, y)), wrap::mul(z, z));
    }

    // Text form: the three decimal integers packed one space apart by the packed-text helpers (engine/value_text.cpp);
    // reading also accepts commas.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text);
};

inline constexpr IntVec3 operator+(IntVec3 a, IntVec3 b) {
    return {wrap::add(a.x, b.x), wrap::add(a.y, b.y), wrap::add(a.z, b.z)};
}
inline constexpr IntVec3 operator-(IntVec3 a, IntVec3 b) {
    return {wrap::sub(a.x, b.x), wrap::sub(a.y, b.y), wrap::sub(a.z, b.z)};
}
inline constexpr IntVec3 operator*(IntVec3 a, int32_t n) {
    return {wrap::mul(a.x, n), wrap::mul(a.y, n), wrap::mul(a.z, n)};
}

struct IntRect_s {
    int32_t x = 0;
    int32_t y = 0;
    int32_t width = 0;
    int32_t height = 0;

    constexpr IntRect_s() = default;
    constexpr IntRect_s(int32_t x_, int32_t y_, int32_t w, int32_t h) : x(x_), y(y_), width(w), height(h) {}
    constexpr IntRect_s(IntVec2 position, IntVec2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}
    // From a float box: each value truncated toward zero, the differences taken in float first.
    explicit IntRect_s(const BoundingBox2d_s& bb)
        : x(floatops::to_int32_trunc(bb.min.x)),
          y(floatops::to_int32_trunc(bb.min.y)),
          width(floatops::to_int32_trunc(bb.max.x - bb.min.x)),
          height(floatops::to_int32_trunc(bb.max.y - bb.min.y)) {}
    explicit IntRect_s(const Rect_s& r)
        : x(floatops::to_int32_trunc(r.x)),
          y(floatops::to_int32_trunc(r.y)),
          width(floatops::to_int32_trunc(r.width)),
          height(floatops::to_int32_trunc(r.height)) {}

    // The start value of union: its right and bottom wrap to -1.
    static const IntRect_s invalidInfinite;

    operator Rect_s() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                static_cast<float>(height)};
    }
    // Field copy to and from a framework rectangle (X, Y, Width, Height).
    template <class Rectangle>
    Rectangle to_rectangle() const {
        Rectangle r;
        r.X = x;
        r.Y = y;
        r.Width = width;
        r.Height = height;
        return r;
    }
    template <class Rectangle>
    static IntRect_s from_rectangle(const Rectangle& r) {
        return {r.X, r.Y, r.Width, r.Height};
    }

    IntVec2 Position() const { return {x, y}; }
    void set_Position(IntVec2 v) {
        x = v.x;
        y = v.y;
    }
    IntVec2 Size() const { return {width, height}; }
    void set_Size(IntVec2 v) {
        width = v.x;
        height = v.y;
    }
    constexpr int32_t Left() const { return x; }
    constexpr int32_t Top() const { return y; }
    constexpr int32_t Right() const { return wrap::add(x, width); }
    constexpr int32_t Bottom() const { return wrap::add(y, height); }

    // The union of two rectangles: the smallest x and y, the largest right and bottom.
    static constexpr IntRect_s union_(const IntRect_s& a, const IntRect_s& b) {
        const int32_t nx = std::min(a.x, b.x);
        const int32_t ny = std::min(a.y, b.y);
        return {nx, ny, wrap::sub(std::max(a.Right(), b.Right()), nx),
                wrap::sub(std::max(a.Bottom(), b.Bottom()), ny)};
    }
    // In place: this rectangle becomes its union with other.
    void union_(const IntRect_s& other) { *this = union_(*this, other); }

    constexpr bool operator==(const IntRect_s&) const = default;

    // Text form: the four decimal integers x, y, width, height packed one space apart by the packed-text helpers (engine/value_text.cpp);
    // reading also accepts commas.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text);
};

inline constexpr IntRect_s operator*(const IntRect_s& r, int32_t s) {
    return {wrap::mul(r.x, s), wrap::mul(r.y, s), wrap::mul(r.width, s), wrap::mul(r.height, s)};
}
inline constexpr IntRect_s operator*(int32_t s, const IntRect_s& r) {
    return r * s;
}

inline constexpr IntRect_s IntRect_s::invalidInfinite{2147483647, 2147483647, INT32_MIN, INT32_MIN};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// Value types of the framework layer: vectors, row-vector matrices, rectangles, colours and the viewport.
// Matrices follow the row-vector convention: a point (x, y, z, 1) is multiplied from the left, so the
// translation lives in M41..M43.
#include <algorithm>
#include <cstdint>

#include "core/wrap.h"

namespace StoneFinchGames::PlatformStrict {

struct Vector2 {
    float X = 0, Y = 0;
    constexpr Vector2() = default;
    constexpr Vector2(float x, float y) : X(x), Y(y) {}
    friend constexpr bool operator==(const Vector2&, const Vector2&) = default;
    constexpr Vector2 operator+(const Vector2& o) const { return {X + o.X, Y + o.Y}; }
    constexpr Vector2 operator-(const Vector2& o) const { return {X - o.X, Y - o.Y}; }
    constexpr Vector2 operator*(float s) const { return {X * s, Y * s}; }
};

struct Vector3 {
    float X = 0, Y = 0, Z = 0;
    constexpr Vector3() = default;
    constexpr Vector3(float x, float y, float z) : X(x), Y(y), Z(z) {}
    friend constexpr bool operator==(const Vector3&, const Vector3&) = default;
};

struct Vector4 {
    float X = 0, Y = 0, Z = 0, W = 0;
    constexpr Vector4() = default;
    constexpr Vector4(float x, float y, float z, float w) : X(x), Y(y), Z(z), W(w) {}
    friend constexpr bool operator==(const Vector4&, const Vector4&) = default;
};

struct Matrix {
    float M11 = 0, M12 = 0, M13 = 0, M14 = 0;
    float M21 = 0, M22 = 0, M23 = 0, M24 = 0;
    float M31 = 0, M32 = 0, M33 = 0, M34 = 0;
    float M41 = 0, M42 = 0, M43 = 0, M44 = 0;

    friend constexpr bool operator==(const Matrix&, const Matrix&) = default;
    static constexpr Matrix Identity() {
        Matrix m;
        m.M11 = m.M22 = m.M33 = m.M44 = 1;
        return m;
    }
    // The sixteen elements in row order (M11, M12, ... M44).
    const float* data() const { return &M11; }
    float* data() { return &M11; }
    bool IsAllZero() const {
        for (int i = 0; i < 16; ++i)
            if (data()[i] != 0) return false;
        return true;
    }
    // The framework's off-centre orthographic projection.
    static Matrix CreateOrthographicOffCenter(float left, float right, float bottom, float top, float zNear,
                                              float zFar) {
        Matrix m;
        m.M11 = 2.0f / (right - left);
        m.M22 = 2.0f / (top - bottom);
        m.M33 = 1.0f / (zNear - zFar);
        m.M41 = (left + right) / (left - right);
        m.M42 = (top + bottom) / (bottom - top);
        m.M43 = zNear / (zNear - zFar);
        m.M44 = 1.0f;
        return m;
    }
    static Matrix CreateTranslation(float x, float y, float z) {
        Matrix m = Identity();
        m.M41 = x;
        m.M42 = y;
        m.M43 = z;
        return m;
    }
    static Matrix CreateScale(float x, float y, float z) {
        Matrix m = Identity();
        m.M11 = x;
        m.M22 = y;
        m.M33 = z;
        return m;
    }
    friend Matrix operator*(const Matrix& a, const Matrix& b) {
        Matrix r;
        const float* A = a.data();
        const float* B = b.data();
        float* R = r.data();
        for (int i = 0; i < 4; ++i)
            for (int j = 0; j < 4; ++j)
                R[i * 4 + j] = A[i * 4] * B[j] + A[i * 4 + 1] * B[4 + j] + A[i * 4 + 2] * B[8 + j] +
                               A[i * 4 + 3] * B[12 + j];
        return r;
    }
};

// (x, y, z, 1) × m, without perspective division.
inline Vector4 Transform(const Vector3& p, const Matrix& m) {
    return {p.X * m.M11 + p.Y * m.M21 + p.Z * m.M31 + m.M41, p.X * m.M12 + p.Y * m.M22 + p.Z * m.M32 + m.M42,
            p.X * m.M13 + p.Y * m.M23 + p.Z * m.M33 + m.M43, p.X * m.M14 + p.Y * m.M24 + p.Z * m.M34 + m.M44};
}

// (x, y, z, 1) × m, divided by w.
inline Vector3 Project(const Vector3& p, const Matrix& m) {
    Vector4 v = Transform(p, m);
    return {v.X / v.W, v.Y / v.W, v.Z / v.W};
}

struct Rectangle {
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
    constexpr Rectangle() = default;
    constexpr Rectangle(int32_t x, int32_t y, int32_t w, int32_t h) : X(x), Y(y), Width(w), Height(h) {}
    friend constexpr bool operator==(const Rectangle&, const Rectangle&) = default;
    // Wrapping sums, as the framework's unchecked arithmetic.
    constexpr int32_t Right() const { return CommonLib::wrap::add(X, Width); }
    constexpr int32_t Bottom() const { return CommonLib::wrap::add(Y, Height); }
};

// An axis-aligned float box (min and max corners); stands in for the engine's float box in the drawing layer.
struct BoundingBox2 {
    Vector2 min, max;
    friend constexpr bool operator==(const BoundingBox2&, const BoundingBox2&) = default;
    float Width() const { return max.X - min.X; }
    float Height() const { return max.Y - min.Y; }
};

// 8-bit RGBA colour, packed in memory as r, g, b, a.
struct Color {
    uint8_t R = 0, G = 0, B = 0, A = 0;
    constexpr Color() = default;
    constexpr Color(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) : R(r), G(g), B(b), A(a) {}
    friend constexpr bool operator==(const Color&, const Color&) = default;
    // The packed value as the framework stores it: r in the low byte.
    constexpr uint32_t PackedValue() const {
        return uint32_t(R) | (uint32_t(G) << 8) | (uint32_t(B) << 16) | (uint32_t(A) << 24);
    }
    static constexpr Color White() { return {255, 255, 255, 255}; }
    static constexpr Color Black() { return {0, 0, 0, 255}; }
    static constexpr Color TransparentBlack() { return {0, 0, 0, 0}; }
};

struct Viewport {
    int32_t X = 0, Y = 0, Width = 0, Height = 0;
    float MinDepth = 0, MaxDepth = 1;
    constexpr Viewport() = default;
    constexpr Viewport(int32_t x, int32_t y, int32_t w, int32_t h) : X(x), Y(y), Width(w), Height(h) {}
    friend constexpr bool operator==(const Viewport&, const Viewport&) = default;
    constexpr Rectangle Bounds() const { return {X, Y, Width, Height}; }
};

}  // namespace StoneFinchGames::PlatformStrict

#pragma once
// Vec2, Vec3 and Vec4: single-precision vectors of drawing, layout and presentation. They never enter
// the deterministic game state (the simulation uses FixVec2 / FixVec3). Lengths sum the squares in
// single precision and take the root in double precision; trigonometry works in double precision on the
// widened argument; every result is rounded back to single precision.
#include <cmath>
#include <cstdint>
#include <limits>

#include "core/str.h"

namespace StoneFinchGames::CommonLib {

namespace floatops {

// Single-precision square root, sine and cosine taken in double precision and rounded back.
inline float sqrt_f(float v) {
    return static_cast<float>(std::sqrt(static_cast<double>(v)));
}
inline float sin_f(float v) {
    return static_cast<float>(std::sin(static_cast<double>(v)));
}
inline float cos_f(float v) {
    return static_cast<float>(std::cos(static_cast<double>(v)));
}

// Minimum and maximum with the platform rules of the game: a NaN operand gives NaN, -0 counts below +0.
inline float min_f(float a, float b) {
    if (a != a) return a;
    if (b != b) return b;
    if (a == b) return std::signbit(a) ? a : b;
    return a < b ? a : b;
}
inline float max_f(float a, float b) {
    if (a != a) return a;
    if (b != b) return b;
    if (a == b) return std::signbit(a) ? b : a;
    return a > b ? a : b;
}

// Conversion of a float to a 32-bit integer by truncation toward zero; NaN and values outside the
// 32-bit range give -2147483648 (what the x86 conversion instruction gives).
inline int32_t to_int32_trunc(double v) {
    if (!(v > -2147483649.0 && v < 2147483648.0)) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(v);
}

// -1, 0 or 1 (0 for NaN).
inline float sign_f(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

}  // namespace floatops

struct Vec3;

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr explicit Vec2(float xy) : x(xy), y(xy) {}
    constexpr explicit Vec2(const Vec3& v);

    static const Vec2 zero, one, down, up, left, right, invalid, infinity;

    // Component copy to a framework vector (fields X, Y and, for a three-float vector, Z = 0) and back.
    template <class Vector>
    Vector to_framework() const {
        Vector v{};
        v.X = x;
        v.Y = y;
        if constexpr (requires { v.Z; }) v.Z = 0;
        return v;
    }
    template <class Vector>
    static Vec2 from_framework(const Vector& v) {
        return {v.X, v.Y};
    }

    static Vec2 new_direction(float angle) { return {floatops::cos_f(angle), floatops::sin_f(angle)}; }

    bool IsZero() const { return x == 0 && y == 0; }
    bool IsNotZero() const { return !IsZero(); }
    float get_magnitude_squared() const { return x * x + y * y; }
    float get_magnitude() const { return floatops::sqrt_f(get_magnitude_squared()); }
    float get_distance(Vec2 o) const { return Vec2(o.x - x, o.y - y).get_magnitude(); }
    float get_distance_squared(Vec2 o) const { return Vec2(o.x - x, o.y - y).get_magnitude_squared(); }
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    float get_angle() const {
        return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
    }

    void normalize() {
        const float m = get_magnitude();
        x /= m;
        y /= m;
    }
    void normalize_can_be_zero() {
        const float m = get_magnitude();
        if (m == 0) return;
        x /= m;
        y /= m;
    }
    float normalize_and_get_magnitude() {
        const float m = get_magnitude();
        x /= m;
        y /= m;
        return m;
    }
    float normalize_and_get_magnitude_can_be_zero() {
        const float m = get_magnitude();
        if (m == 0) return 0;
        x /= m;
        y /= m;
        return m;
    }
    Vec2 get_normalized() const {
        Vec2 v = *this;
        v.normalize();
        return v;
    }
    Vec2 get_normalized_can_be_zero() const {
        const float m = get_magnitude();
        if (m == 0) return Vec2();
        return {x / m, y / m};
    }
    void clamp_magnitude(float maxMagnitude) {
        const float m = get_magnitude();
        if (m != 0 && maxMagnitude < m) {
            x = x / m * maxMagnitude;
            y = y / m * maxMagnitude;
        }
    }
    Vec2 get_clamp_magnitude(float maxMagnitude) const {
        Vec2 v = *this;
        v.clamp_magnitude(maxMagnitude);
        return v;
    }

    void lerp(Vec2 dest, float t) {
        x += (dest.x - x) * t;
        y += (dest.y - y) * t;
    }
    void linear_damping(Vec2 dest, float speed) {
        Vec2 d(dest.x - x, dest.y - y);
        const float m = d.normalize_and_get_magnitude_can_be_zero();
        if (speed > m) {
            *this = dest;
        } else {
            x += d.x * speed;
            y += d.y * speed;
        }
    }
    void damping(Vec2 dest, float dt, float factor) {
        Vec2 d(dest.x - x, dest.y - y);
        const float m = d.normalize_and_get_magnitude_can_be_zero();
        const float k = (m * dt) / (dt + factor);
        x += d.x * k;
        y += d.y * k;
    }

    Vec2 get_rotated_90_degrees_counter_clockwise() const { return {-y, x}; }
    Vec2 get_rotated_90_degrees_clockwise() const { return {y, -x}; }
    void rotate(float angle) {
        const float s = floatops::sin_f(angle);
        const float c = floatops::cos_f(angle);
        const float nx = c * x - s * y;
        const float ny = c * y + x * s;
        x = nx;
        y = ny;
    }
    Vec2 get_rotated(float angle) const {
        Vec2 v = *this;
        v.rotate(angle);
        return v;
    }
    Vec2 get_digital_direction() const {
        if (std::fabs(y) > std::fabs(x)) return {0, floatops::sign_f(y)};
        return {floatops::sign_f(x), 0};
    }
    Vec2 get_floor() const { return {std::floor(x), std::floor(y)}; }
    Vec2 get_ceil() const { return {std::ceil(x), std::ceil(y)}; }
    void set_min(Vec2 o) {
        x = floatops::min_f(x, o.x);
        y = floatops::min_f(y, o.y);
    }
    void set_max(Vec2 o) {
        x = floatops::max_f(x, o.x);
        y = floatops::max_f(y, o.y);
    }
    Vec2 get_min(Vec2 o) const { return {floatops::min_f(x, o.x), floatops::min_f(y, o.y)}; }
    Vec2 get_max(Vec2 o) const { return {floatops::max_f(x, o.x), floatops::max_f(y, o.y)}; }

    // Projects the point by a 4x4 row-vector matrix with fields M11 .. M44 (the framework's Matrix).
    template <class Matrix>
    Vec2 get_projected(const Matrix& m) const {
        const float w = x * m.M14 + y * m.M24 + m.M44;
        return {(x * m.M11 + y * m.M21 + m.M41) / w, (x * m.M12 + y * m.M22 + m.M42) / w};
    }

    bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const Vec2& o) const { return !(*this == o); }
    bool operator<=(const Vec2& o) const { return x <= o.x && y <= o.y; }
    bool operator>=(const Vec2& o) const { return x >= o.x && y >= o.y; }
    bool Equals(const Vec2& o) const { return *this == o; }
    int32_t GetHashCode() const { return floatops::to_int32_trunc(x + y); }

    // Text form: the two components packed one space apart by the packed-text helpers (engine/value_text.cpp);
    // reading also accepts commas.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text);
};

inline constexpr Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline constexpr Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline constexpr Vec2 operator+(Vec2 a, float s) {
    return {a.x + s, a.y + s};
}
inline constexpr Vec2 operator-(Vec2 a, float s) {
    return {a.x - s, a.y - s};
}
inline constexpr Vec2 operator*(Vec2 a, float s) {
    return {a.x * s, a.y * s};
}
inline constexpr Vec2 operator*(float s, Vec2 a) {
    return {s * a.x, s * a.y};
}
inline constexpr Vec2 operator*(Vec2 a, Vec2 b) {
    return {a.x * b.x, a.y * b.y};
}
inline constexpr Vec2 operator/(Vec2 a, Vec2 b) {
    return {a.x / b.x, a.y / b.y};
}
inline constexpr Vec2 operator/(Vec2 a, float s) {
    return {a.x / s, a.y / s};
}
inline constexpr Vec2 operator-(Vec2 a) {
    return {-a.x, -a.y};
}

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3(float x_, float y_) : x(x_), y(y_), z(0) {}
    constexpr Vec3(Vec2 v, float z_) : x(v.x), y(v.y), z(z_) {}
    // Implicit from Vec2: (x, y, 0).
    constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}

    static const Vec3 zero, one;

    // Component copy to and from the framework's three-float vector (fields X, Y, Z).
    template <class Vector3>
    Vector3 to_framework() const {
        Vector3 v{};
        v.X = x;
        v.Y = y;
        v.Z = z;
        return v;
    }
    template <class Vector3>
    static Vec3 from_framework(const Vector3& v) {
        return {v.X, v.Y, v.Z};
    }

    Vec2 Xy() const { return {x, y}; }
    void set_Xy(Vec2 v) {
        x = v.x;
        y = v.y;
    }
    Vec2 Xz() const { return {x, z}; }
    void set_Xz(Vec2 v) {
        x = v.x;
        z = v.y;
    }

    bool IsZero() const { return x == 0 && y == 0 && z == 0; }
    float get_magnitude_squared() const { return x * x + y * y + z * z; }
    float get_magnitude() const { return floatops::sqrt_f(get_magnitude_squared()); }
    float get_distance(Vec3 o) const { return Vec3(o.x - x, o.y - y, o.z - z).get_magnitude(); }
    float dot(Vec3 o) const { return x * o.x + y * o.y + z * o.z; }
    Vec3 get_with_z(float nz) const { return {x, y, nz}; }

    float normalize_and_get_magnitude() {
        const float m = get_magnitude();
        x /= m;
        y /= m;
        z /= m;
        return m;
    }
    Vec3 get_normalized_can_be_zero() const {
        const float m = get_magnitude();
        if (m == 0) return Vec3();
        return {x / m, y / m, z / m};
    }
    void clamp_magnitude(float maxMagnitude) {
        const float m = get_magnitude();
        if (m != 0 && maxMagnitude < m) {
            x = x / m * maxMagnitude;
            y = y / m * maxMagnitude;
            z = z / m * maxMagnitude;
        }
    }

    template <class Matrix>
    Vec3 get_projected(const Matrix& m) const {
        const float w = x * m.M14 + y * m.M24 + z * m.M34 + m.M44;
        return {(x * m.M11 + y * m.M21 + z * m.M31 + m.M41) / w,
                (x * m.M12 + y * m.M22 + z * m.M32 + m.M42) / w,
                (x * m.M13 + y * m.M23 + z * m.M33 + m.M43) / w};
    }

    bool operator==(const Vec3& o) const { return x == o.x && y == o.y && z == o.z; }
    bool operator!=(const Vec3& o) const { return !(*this == o); }
    bool Equals(const Vec3& o) const { return *this == o; }
    int32_t GetHashCode() const { return floatops::to_int32_trunc((x + 251 * y) + 251 * (251 * z)); }

    // Text form: the three components packed one space apart by the packed-text helpers (engine/value_text.cpp);
    // reading also accepts commas.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text);
};

constexpr Vec2::Vec2(const Vec3& v) : x(v.x), y(v.y) {}

inline constexpr Vec3 operator+(Vec3 a, Vec3 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline constexpr Vec3 operator-(Vec3 a, Vec3 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline constexpr Vec3 operator+(Vec3 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y, a.z};
}
inline constexpr Vec3 operator+(Vec3 a, float s) {
    return {a.x + s, a.y + s, a.z + s};
}
inline constexpr Vec3 operator-(Vec3 a, float s) {
    return {a.x - s, a.y - s, a.z - s};
}
inline constexpr Vec3 operator*(Vec3 a, float s) {
    return {a.x * s, a.y * s, a.z * s};
}
inline constexpr Vec3 operator*(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline constexpr Vec3 operator/(Vec3 a, Vec3 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z};
}
inline constexpr Vec3 operator/(Vec3 a, float s) {
    return {a.x / s, a.y / s, a.z / s};
}
inline constexpr Vec3 operator-(Vec3 a) {
    return {-a.x, -a.y, -a.z};
}

struct Vec4 {
    float x = 0;
    float y = 0;
    float z = 0;
    float w = 0;

    constexpr Vec4() = default;
    constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    constexpr Vec4(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec4(Vec2 v, float z_, float w_) : x(v.x), y(v.y), z(z_), w(w_) {}
    constexpr Vec4(Vec3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

    static const Vec4 zero, one;

    // Component copy to the framework's four-float vector (fields X, Y, Z, W).
    template <class Vector4>
    Vector4 to_framework() const {
        Vector4 v{};
        v.X = x;
        v.Y = y;
        v.Z = z;
        v.W = w;
        return v;
    }

    Vec2 Xy() const { return {x, y}; }
    Vec3 Xyz() const { return {x, y, z}; }
    void set_Xyz(Vec3 v) {
        x = v.x;
        y = v.y;
        z = v.z;
    }
    Vec2 Zw() const { return {z, w}; }

    bool IsZero() const { return x == 0 && y == 0 && z == 0 && w == 0; }
    float get_magnitude_squared() const { return x * x + y * y + z * z + w * w; }
    float get_magnitude() const { return floatops::sqrt_f(get_magnitude_squared()); }
    float get_distance(Vec4 o) const { return Vec4(o.x - x, o.y - y, o.z - z, o.w - w).get_magnitude(); }
    float dot(Vec4 o) const { return x * o.x + y * o.y + z * o.z + w * o.w; }
    Vec4 get_with_w(float nw) const { return {x, y, z, nw}; }

    float normalize_and_get_magnitude() {
        const float m = get_magnitude();
        x /= m;
        y /= m;
        z /= m;
        w /= m;
        return m;
    }
    Vec4 get_normalized_can_be_zero() const {
        const float m = get_magnitude();
        if (m == 0) return Vec4();
        return {x / m, y / m, z / m, w / m};
    }
    void clamp_magnitude(float maxMagnitude) {
        const float m = get_magnitude();
        if (m != 0 && maxMagnitude < m) {
            x = x / m * maxMagnitude;
            y = y / m * maxMagnitude;
            z = z / m * maxMagnitude;
            w = w / m * maxMagnitude;
        }
    }

    // Text form: the four components packed one space apart by the packed-text helpers (engine/value_text.cpp);
    // reading also accepts commas.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text);
};

inline constexpr Vec4 operator+(Vec4 a, Vec4 b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
inline constexpr Vec4 operator-(Vec4 a, Vec4 b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
inline constexpr Vec4 operator+(Vec4 a, float s) {
    return {a.x + s, a.y + s, a.z + s, a.w + s};
}
inline constexpr Vec4 operator-(Vec4 a, float s) {
    return {a.x - s, a.y - s, a.z - s, a.w - s};
}
inline constexpr Vec4 operator*(Vec4 a, float s) {
    return {a.x * s, a.y * s, a.z * s, a.w * s};
}
inline constexpr Vec4 operator*(Vec4 a, Vec4 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
}
inline constexpr Vec4 operator/(Vec4 a, Vec4 b) {
    return {a.x / b.x, a.y / b.y, a.z / b.z, a.w / b.w};
}
inline constexpr Vec4 operator/(Vec4 a, float s) {
    return {a.x / s, a.y / s, a.z / s, a.w / s};
}
inline constexpr Vec4 operator-(Vec4 a) {
    return {-a.x, -a.y, -a.z, -a.w};
}

inline constexpr Vec2 Vec2::zero{0, 0};
inline constexpr Vec2 Vec2::one{1, 1};
inline constexpr Vec2 Vec2::down{0, -1};
inline constexpr Vec2 Vec2::up{0, 1};
inline constexpr Vec2 Vec2::left{-1, 0};
inline constexpr Vec2 Vec2::right{1, 0};
inline constexpr Vec2 Vec2::invalid{std::numeric_limits<float>::quiet_NaN(),
                                    std::numeric_limits<float>::quiet_NaN()};
// The largest finite float on both axes, not the infinite value.
inline constexpr Vec2 Vec2::infinity{3.4028235e38f, 3.4028235e38f};
inline constexpr Vec3 Vec3::zero{0, 0, 0};
inline constexpr Vec3 Vec3::one{1, 1, 1};
inline constexpr Vec4 Vec4::zero{0, 0, 0, 0};
inline constexpr Vec4 Vec4::one{1, 1, 1, 1};

}  // namespace StoneFinchGames::CommonLib

#pragma once
// FixVec2 and FixVec3: vectors of Fix for every position, speed, offset and direction of the simulation.
// Operations are component-wise Fix operations with the rounding of Fix (rounded products and quotients,
// wrapping sums); lengths use the integer square root. Conversions to and from the float vectors are
// explicit and only for presentation and data.
#include <cstdint>

#include "core/fix.h"
#include "core/int_vec.h"
#include "core/str.h"
#include "core/vec.h"

namespace StoneFinchGames::CommonLib {

struct FixVec3;

struct FixVec2 {
    Fix x;
    Fix y;

    constexpr FixVec2() = default;
    constexpr FixVec2(Fix x_, Fix y_) : x(x_), y(y_) {}
    constexpr explicit FixVec2(Fix v) : x(v), y(v) {}
    // Each component by the saturating, truncating float conversion.
    constexpr explicit FixVec2(Vec2 v) : x(Fix::from_float(v.x)), y(Fix::from_float(v.y)) {}
    constexpr explicit FixVec2(Vec3 v) : x(Fix::from_float(v.x)), y(Fix::from_float(v.y)) {}
    // (x << 16, y << 16), wrapping.
    constexpr explicit FixVec2(IntVec2 v) : x(Fix::from_int(v.x)), y(Fix::from_int(v.y)) {}
    constexpr explicit FixVec2(const FixVec3& v);

    static const FixVec2 zero, one, UnitX, UnitY, minValue, maxValue;

    constexpr explicit operator Vec2() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    // Each component truncated toward zero.
    constexpr explicit operator IntVec2() const { return {static_cast<int32_t>(x), static_cast<int32_t>(y)}; }
    constexpr explicit operator FixVec3() const;

    // (cos a, sin a) of an angle in degrees, from the table cosine.
    static FixVec2 new_direction_degrees(Fix a);
    static FixVec2 new_direction_radians(Fix a);

    constexpr bool get_IsZero() const { return x.raw == 0 && y.raw == 0; }
    constexpr void swapXY() {
        const Fix t = x;
        x = y;
        y = t;
    }
    constexpr FixVec2 get_rotated_90_degrees_counter_clockwise() const { return {-y, x}; }
    constexpr FixVec2 get_rotated_90_degrees_clockwise() const { return {y, -x}; }
    constexpr FixVec2 get_min(FixVec2 o) const { return {Fix::Min(x, o.x), Fix::Min(y, o.y)}; }
    constexpr FixVec2 get_max(FixVec2 o) const { return {Fix::Max(x, o.x), Fix::Max(y, o.y)}; }
    constexpr FixVec2 get_abs() const { return {x.raw < 0 ? -x : x, y.raw < 0 ? -y : y}; }
    constexpr Fix dot(FixVec2 o) const { return x * o.x + y * o.y; }
    constexpr Fix cross(FixVec2 o) const { return x * o.y - y * o.x; }
    constexpr uint64_t get_raw_magnitude_squared() const {
        return x.RawMagnitudeSquared() + y.RawMagnitudeSquared();
    }
    // Rounded to the nearest step below 2^48 squared raw units, truncated above.
    Fix get_magnitude() const;
    Fix get_magnitude_can_be_zero() const { return get_IsZero() ? Fix() : get_magnitude(); }
    Fix get_distance(FixVec2 o) const;
    Fix get_manhattan_distance(FixVec2 o) const;

    // The zero vector raises DivideByZeroException.
    void normalize();
    FixVec2 get_normalized() const;
    void normalize_can_be_zero();
    FixVec2 get_normalized_can_be_zero() const;
    Fix normalize_and_get_magnitude_can_be_zero();

    // Turns the vector by an angle in radians (positive from +x toward +y).
    void rotate_radians(Fix a);
    FixVec2 get_rotated_radians(Fix a) const;
    constexpr void lerp(FixVec2 target, Fix t) {
        x = x + (target.x - x) * t;
        y = y + (target.y - y) * t;
    }
    constexpr FixVec2 get_lerp(FixVec2 target, Fix t) const {
        FixVec2 v = *this;
        v.lerp(target, t);
        return v;
    }
    // Moves toward target by at most step.
    void linear_damping(FixVec2 target, Fix step);

    // "x y", the exact Fix texts.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    // Pieces split at every space; a missing piece repeats the last one ("5" is (5, 5)).
    static FixVec2 parse(const String& text);
    void yaml_deserialize(const String& text) { *this = parse(text); }

    constexpr bool operator==(const FixVec2&) const = default;
    constexpr bool operator<=(const FixVec2& o) const { return x <= o.x && y <= o.y; }
    constexpr bool operator>=(const FixVec2& o) const { return x >= o.x && y >= o.y; }
    constexpr bool Equals(const FixVec2& o) const { return *this == o; }
    constexpr int32_t GetHashCode() const { return wrap::add(x.raw, y.raw); }
};

constexpr FixVec2 operator+(FixVec2 v) {
    return v;
}
constexpr FixVec2 operator-(FixVec2 v) {
    return {-v.x, -v.y};
}
constexpr FixVec2 operator+(FixVec2 a, FixVec2 b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr FixVec2 operator-(FixVec2 a, FixVec2 b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr FixVec2 operator*(FixVec2 v, Fix s) {
    return {v.x * s, v.y * s};
}
constexpr FixVec2 operator*(Fix s, FixVec2 v) {
    return {s * v.x, s * v.y};
}
constexpr FixVec2 operator*(FixVec2 a, FixVec2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr FixVec2 operator/(FixVec2 v, Fix s) {
    return {v.x / s, v.y / s};
}
constexpr FixVec2 operator/(FixVec2 a, FixVec2 b) {
    return {a.x / b.x, a.y / b.y};
}
constexpr FixVec2& operator+=(FixVec2& a, FixVec2 b) {
    return a = a + b;
}
constexpr FixVec2& operator-=(FixVec2& a, FixVec2 b) {
    return a = a - b;
}

struct FixVec3 {
    Fix x;
    Fix y;
    Fix z;

    constexpr FixVec3() = default;
    constexpr explicit FixVec3(Fix v) : x(v), y(v), z(v) {}
    constexpr FixVec3(Fix x_, Fix y_, Fix z_) : x(x_), y(y_), z(z_) {}
    constexpr FixVec3(FixVec2 v, Fix z_) : x(v.x), y(v.y), z(z_) {}
    constexpr explicit FixVec3(Vec2 v) : x(Fix::from_float(v.x)), y(Fix::from_float(v.y)) {}
    constexpr explicit FixVec3(Vec3 v)
        : x(Fix::from_float(v.x)), y(Fix::from_float(v.y)), z(Fix::from_float(v.z)) {}

    static const FixVec3 zero, one, UnitX, UnitY, UnitZ;

    constexpr explicit operator Vec3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }
    // The framework's three-float vector (fields X, Y, Z).
    template <class Vector3>
    constexpr Vector3 to_vector3() const {
        Vector3 v;
        v.X = static_cast<float>(x);
        v.Y = static_cast<float>(y);
        v.Z = static_cast<float>(z);
        return v;
    }

    constexpr FixVec2 Xy() const { return {x, y}; }
    constexpr void set_Xy(FixVec2 v) {
        x = v.x;
        y = v.y;
    }
    constexpr FixVec2 Xz() const { return {x, z}; }
    constexpr void set_Xz(FixVec2 v) {
        x = v.x;
        z = v.y;
    }
    constexpr bool get_IsZero() const { return x.raw == 0 && y.raw == 0 && z.raw == 0; }
    constexpr FixVec3 ScalarAdd(Fix s) const { return {x + s, y + s, z + s}; }
    constexpr FixVec3 ScalarMultiply(Fix s) const { return {x * s, y * s, z * s}; }
    constexpr Fix Dot(const FixVec3& o) const { return x * o.x + y * o.y + z * o.z; }
    // No branch for large sums: lengths of 32768.0 and more wrap.
    Fix get_magnitude() const;
    Fix get_magnitude_can_be_zero() const { return get_IsZero() ? Fix() : get_magnitude(); }
    Fix get_distance(const FixVec3& o) const;
    constexpr FixVec3 get_min(const FixVec3& o) const {
        return {Fix::Min(x, o.x), Fix::Min(y, o.y), Fix::Min(z, o.z)};
    }
    constexpr FixVec3 get_max(const FixVec3& o) const {
        return {Fix::Max(x, o.x), Fix::Max(y, o.y), Fix::Max(z, o.z)};
    }
    // The zero vector for the zero vector.
    FixVec3 get_normalized() const;
    constexpr void lerp(const FixVec3& target, Fix t) {
        x = x + (target.x - x) * t;
        y = y + (target.y - y) * t;
        z = z + (target.z - z) * t;
    }
    // The lerp step, limited to maxStep in length; nothing moves for maxStep <= 0.
    void lerp(const FixVec3& target, Fix t, Fix maxStep);

    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    static FixVec3 parse(const String& text);
    void yaml_deserialize(const String& text) { *this = parse(text); }

    constexpr bool operator==(const FixVec3&) const = default;
    constexpr bool Equals(const FixVec3& o) const { return *this == o; }
    constexpr int32_t GetHashCode() const { return wrap::add(wrap::add(x.raw, y.raw), z.raw); }
};

constexpr FixVec3 operator+(const FixVec3& v) {
    return v;
}
constexpr FixVec3 operator-(const FixVec3& v) {
    return {-v.x, -v.y, -v.z};
}
constexpr FixVec3 operator+(const FixVec3& a, const FixVec3& b) {
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
constexpr FixVec3 operator-(const FixVec3& a, const FixVec3& b) {
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
constexpr FixVec3 operator+(const FixVec3& v, FixVec2 w) {
    return {v.x + w.x, v.y + w.y, v.z};
}
constexpr FixVec3 operator+(const FixVec3& v, Fix s) {
    return {v.x + s, v.y + s, v.z + s};
}
constexpr FixVec3 operator+(Fix s, const FixVec3& v) {
    return {s + v.x, s + v.y, s + v.z};
}
constexpr FixVec3 operator-(const FixVec3& v, Fix s) {
    return {v.x - s, v.y - s, v.z - s};
}
constexpr FixVec3 operator*(const FixVec3& v, Fix s) {
    return {v.x * s, v.y * s, v.z * s};
}
constexpr FixVec3 operator*(Fix s, const FixVec3& v) {
    return {s * v.x, s * v.y, s * v.z};
}
constexpr FixVec3 operator*(const FixVec3& a, const FixVec3& b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr FixVec3 operator*(const FixVec3& v, FixVec2 w) {
    return {v.x * w.x, v.y * w.y, v.z};
}
constexpr FixVec3 operator/(const FixVec3& v, Fix s) {
    return {v.x / s, v.y / s, v.z / s};
}
constexpr FixVec3& operator+=(FixVec3& a, const FixVec3& b) {
    return a = a + b;
}
constexpr FixVec3& operator-=(FixVec3& a, const FixVec3& b) {
    return a = a - b;
}

constexpr FixVec2::FixVec2(const FixVec3& v) : x(v.x), y(v.y) {}
constexpr FixVec2::operator FixVec3() const {
    return {x, y, Fix()};
}

inline constexpr FixVec2 FixVec2::zero{Fix(0), Fix(0)};
inline constexpr FixVec2 FixVec2::one{Fix(65536), Fix(65536)};
inline constexpr FixVec2 FixVec2::UnitX{Fix(65536), Fix(0)};
inline constexpr FixVec2 FixVec2::UnitY{Fix(0), Fix(65536)};
inline constexpr FixVec2 FixVec2::minValue{Fix(INT32_MIN), Fix(INT32_MIN)};
inline constexpr FixVec2 FixVec2::maxValue{Fix(INT32_MAX), Fix(INT32_MAX)};
inline constexpr FixVec3 FixVec3::zero{Fix(0), Fix(0), Fix(0)};
inline constexpr FixVec3 FixVec3::one{Fix(65536), Fix(65536), Fix(65536)};
inline constexpr FixVec3 FixVec3::UnitX{Fix(65536), Fix(0), Fix(0)};
inline constexpr FixVec3 FixVec3::UnitY{Fix(0), Fix(65536), Fix(0)};
inline constexpr FixVec3 FixVec3::UnitZ{Fix(0), Fix(0), Fix(65536)};

}  // namespace StoneFinchGames::CommonLib

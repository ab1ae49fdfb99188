#pragma once
// The `math` module: small numeric operations used across the program.
//
// Float operations here (trigonometry, powers, logarithms, pseudo_random, the float scramble, the float
// keyframe interpolation) go through the C library and are for presentation only: simulation code never
// calls them. The simulation uses the Fix operations, the integer scramble and the integer helpers, which
// are pure integer arithmetic and bit-identical on every machine.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <typeinfo>
#include <vector>

#include "core/array.h"
#include "core/easing.h"
#include "core/fix.h"
#include "core/fix_math.h"
#include "core/fix_vec.h"
#include "core/float_box.h"
#include "core/int_vec.h"
#include "core/log.h"
#include "core/vec.h"

namespace StoneFinchGames::CommonLib::math {

// ---- Float and integer operations ----

// -1, 0 or 1; NaN raises ArithmeticException.
int32_t sign(float value);
constexpr int32_t sign(int32_t value) {
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

inline float abs(float v) {
    return std::fabs(v);
}
inline Vec2 abs(Vec2 v) {
    return {std::fabs(v.x), std::fabs(v.y)};
}
inline Vec3 abs(Vec3 v) {
    return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}
// The magnitude; the most negative value raises OverflowException.
int32_t abs(int32_t v);
int64_t abs(int64_t v);
IntVec2 abs(IntVec2 v);

constexpr uint32_t distance(uint32_t a, uint32_t b) {
    return a > b ? a - b : b - a;
}

inline float sqrt(float v) {
    return floatops::sqrt_f(v);
}
inline float floor(float v) {
    return static_cast<float>(std::floor(static_cast<double>(v)));
}
inline float ceiling(float v) {
    return static_cast<float>(std::ceil(static_cast<double>(v)));
}
// Truncated to int32; NaN and values outside int32 give -2147483648.
inline int32_t floor_to_int(float v) {
    return floatops::to_int32_trunc(std::floor(static_cast<double>(v)));
}
inline int32_t ceiling_to_int(float v) {
    return floatops::to_int32_trunc(std::ceil(static_cast<double>(v)));
}
int32_t closest_int(float f);

// a / b truncating (the floor for operands >= 0); a zero divisor raises DivideByZeroException.
int32_t divide_floor(int32_t a, int32_t b);
// (a + b - 1) / b truncating (the ceiling for positive operands).
int32_t divide_ceiling(int32_t a, int32_t b);
inline float divide_safe(float a, float b) {
    return b == 0 ? 0.0f : a / b;
}

inline float sin(float v) {
    return floatops::sin_f(v);
}
inline float cos(float v) {
    return floatops::cos_f(v);
}
inline float tan(float v) {
    return static_cast<float>(std::tan(static_cast<double>(v)));
}
// Note the order of the parameters: atan2(y, x) of the point (x, y).
inline float atan2(float x, float y) {
    return static_cast<float>(std::atan2(static_cast<double>(y), static_cast<double>(x)));
}
inline float atan2(Vec2 xy) {
    return atan2(xy.x, xy.y);
}
inline float deg_to_rad(float f) {
    return f * 0.017453292f;
}
inline float rad_to_deg(float f) {
    return f * 57.295776f;
}

constexpr uint16_t add_no_overflow(uint16_t a, uint16_t b) {
    const uint32_t s = static_cast<uint32_t>(a) + b;
    return static_cast<uint16_t>(s > 65535 ? 65535 : s);
}

inline float lerp(float a, float b, float t) {
    return a + t * (b - a);
}
inline Vec2 lerp(Vec2 a, Vec2 b, float v) {
    return v * (b - a) + a;
}
inline Vec3 lerp(Vec3 a, Vec3 b, float v) {
    return (b - a) * v + a;
}
inline Vec4 lerp(Vec4 a, Vec4 b, float v) {
    return (b - a) * v + a;
}

inline float damping(float src, float dst, float dt, float factor) {
    return (src * factor + dst * dt) / (dt + factor);
}
float linear_damping(float src, float dest, float speed);
inline float damping(float src, float dst, float dt, float factor, float maxSpeed) {
    return linear_damping(src, damping(src, dst, dt, factor), dt * maxSpeed);
}
Vec2 bezier(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, float r);

inline float clamp(float f, float min, float max) {
    if (min > f) return min;
    if (f > max) return max;
    return f;
}
constexpr int32_t clamp(int32_t i, int32_t min, int32_t max) {
    return i < min ? min : (i > max ? max : i);
}
inline Vec2 clamp(Vec2 v, Vec2 min, Vec2 max) {
    return v.get_min(max).get_max(min);
}
float clamp_and_get_ratio(float f, float min, float max);

// Integer powers: 1 for b = 0; 1 / pow(a, -b) (integer division) for b < 0; else repeated wrapping products.
int32_t pow(int32_t a, int32_t b);
int64_t pow(int64_t a, int64_t b);
float pow(float a, float b);
float pow_signed(float a, float b);
inline Vec2 pow(Vec2 a, Vec2 b) {
    return {pow(a.x, b.x), pow(a.y, b.y)};
}
float tension(float a, float b);

inline float log10(float v) {
    return static_cast<float>(std::log10(static_cast<double>(v)));
}
// The number of decimal digits minus one.
int32_t log10(uint32_t v);
// log10 of |v|; the most negative value raises OverflowException.
int32_t log10(int32_t v);

// Chained left to right: min keeps a unless a > b; max keeps a only if a > b.
inline float min(float a, float b) {
    return a > b ? b : a;
}
inline float max(float a, float b) {
    return a > b ? a : b;
}
inline float min(float a, float b, float c) {
    return min(min(a, b), c);
}
inline float max(float a, float b, float c) {
    return max(max(a, b), c);
}
inline float min(float a, float b, float c, float d) {
    return min(min(min(a, b), c), d);
}
inline float max(float a, float b, float c, float d) {
    return max(max(max(a, b), c), d);
}
constexpr int32_t min(int32_t a, int32_t b) {
    return a < b ? a : b;
}
constexpr int32_t max(int32_t a, int32_t b) {
    return a > b ? a : b;
}
constexpr int32_t min(int32_t a, int32_t b, int32_t c) {
    return min(min(a, b), c);
}
constexpr int32_t max(int32_t a, int32_t b, int32_t c) {
    return max(max(a, b), c);
}
constexpr int32_t max(int32_t a, int32_t b, int32_t c, int32_t d) {
    return max(max(max(a, b), c), d);
}
constexpr uint32_t min(uint32_t a, uint32_t b) {
    return a < b ? a : b;
}
constexpr uint32_t max(uint32_t a, uint32_t b) {
    return a > b ? a : b;
}
constexpr int64_t min(int64_t a, int64_t b) {
    return a < b ? a : b;
}
inline Vec2 min(Vec2 a, Vec2 b) {
    return a.get_min(b);
}
inline Vec2 max(Vec2 a, Vec2 b) {
    return a.get_max(b);
}
inline IntVec2 min(IntVec2 a, IntVec2 b) {
    return {min(a.x, b.x), min(a.y, b.y)};
}
inline IntVec2 max(IntVec2 a, IntVec2 b) {
    return {max(a.x, b.x), max(a.y, b.y)};
}
inline Vec3 min(Vec3 a, Vec3 b) {
    return {floatops::min_f(a.x, b.x), floatops::min_f(a.y, b.y), floatops::min_f(a.z, b.z)};
}
inline Vec3 max(Vec3 a, Vec3 b) {
    return {floatops::max_f(a.x, b.x), floatops::max_f(a.y, b.y), floatops::max_f(a.z, b.z)};
}
inline Vec4 min(Vec4 a, Vec4 b) {
    return {floatops::min_f(a.x, b.x), floatops::min_f(a.y, b.y), floatops::min_f(a.z, b.z),
            floatops::min_f(a.w, b.w)};
}
inline Vec4 max(Vec4 a, Vec4 b) {
    return {floatops::max_f(a.x, b.x), floatops::max_f(a.y, b.y), floatops::max_f(a.z, b.z),
            floatops::max_f(a.w, b.w)};
}
void get_min_max(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& outMin, Vec2& outMax);

// The box of the largest rectangle of the given aspect ratio centred in a viewport (bars left and right,
// or above and below).
BoundingBox2d_s get_bounds_for_aspect_ratio(Vec2 viewportSize, float aspectRatio);

// Presentation-only hashes through the C library's sine; never called by simulation code.
int32_t pseudo_random(int32_t v);
float scramble(float input, float range);
// Integer hashes: pure 32-bit wrapping arithmetic, safe for the deterministic simulation. A zero range
// raises DivideByZeroException.
int32_t scramble(int32_t range, int32_t input1, int32_t input2, int32_t input3, int32_t input4);
int32_t scramble(int32_t range, int32_t input);

// The framework's 4x4 row-major drawing matrix (a type with fields M11 .. M44).
template <class Matrix>
Matrix get_matrix(float rotation, Vec2 scale, Vec3 position) {
    const float c = cos(rotation);
    const float s = sin(rotation);
    Matrix m{};
    m.M11 = c * scale.x;
    m.M12 = s * scale.y;
    m.M13 = 0;
    m.M14 = 0;
    m.M21 = -s * scale.x;
    m.M22 = scale.y * c;
    m.M23 = 0;
    m.M24 = 0;
    m.M31 = 0;
    m.M32 = 0;
    m.M33 = 0;
    m.M34 = 0;
    m.M41 = position.x;
    m.M42 = position.y;
    m.M43 = position.z;
    m.M44 = 1;
    return m;
}
inline Vec3 project_point_on_line(Vec3 point, Vec3 pointOnLine, Vec3 lineNormal) {
    return pointOnLine - lineNormal * (pointOnLine - point).dot(lineNormal);
}
inline float intersect_ray_to_plane(Vec3 rayOrigin, Vec3 rayDirection, Vec3 pointOnPlane, Vec3 planeNormal) {
    return (pointOnPlane.dot(planeNormal) - rayOrigin.dot(planeNormal)) / rayDirection.dot(planeNormal);
}
float intersect_ray_to_sphere(Vec3 rayOrigin, Vec3 rayDirection, Vec3 center, float radius);

// ---- Fix operations (deterministic: products and quotients are the rounded Fix operators) ----

constexpr Fix abs(Fix value) {
    return value.raw < 0 ? -value : value;
}
constexpr FixVec2 abs(FixVec2 v) {
    return {abs(v.x), abs(v.y)};
}
constexpr Fix sign(Fix value) {
    return value.raw > 0 ? Fix::One : (value.raw < 0 ? -Fix::One : Fix::Zero);
}
constexpr Fix sign_not_zero(Fix value) {
    return value.raw < 0 ? -Fix::One : Fix::One;
}
constexpr Fix min(Fix a, Fix b) {
    return a < b ? a : b;
}
constexpr Fix max(Fix a, Fix b) {
    return a > b ? a : b;
}
constexpr Fix min(Fix a, Fix b, Fix c) {
    return min(min(a, b), c);
}
constexpr Fix max(Fix a, Fix b, Fix c) {
    return max(max(a, b), c);
}
constexpr Fix clamp(Fix f, Fix min, Fix max) {
    return f < min ? min : (f > max ? max : f);
}
constexpr FixVec2 clamp(FixVec2 f, FixVec2 min, FixVec2 max) {
    return {clamp(f.x, min.x, max.x), clamp(f.y, min.y, max.y)};
}
constexpr Fix clamp_magnitude(Fix f, Fix maxMagnitude) {
    return abs(f) < maxMagnitude ? f : sign(f) * maxMagnitude;
}
constexpr Fix lerp(Fix a, Fix b, Fix r) {
    return a + (b - a) * r;
}
constexpr FixVec2 lerp(FixVec2 a, FixVec2 b, Fix r) {
    return {lerp(a.x, b.x, r), lerp(a.y, b.y, r)};
}
constexpr FixVec3 lerp(const FixVec3& a, const FixVec3& b, Fix r) {
    return {lerp(a.x, b.x, r), lerp(a.y, b.y, r), lerp(a.z, b.z, r)};
}
constexpr Fix clamp_and_get_ratio(Fix f, Fix min, Fix max) {
    if (min == max || f < min) return Fix::Zero;
    if (f > max) return Fix::One;
    return (f - min) / (max - min);
}
constexpr Fix increase_in_same_direction(Fix a, Fix b) {
    if (sign(a) != sign(b)) return b;
    return sign(a) * max(abs(a), abs(b));
}
constexpr int32_t floor_to_int(Fix f) {
    return static_cast<int32_t>(Fix::Floor(f));
}
constexpr int32_t ceiling_to_int(Fix f) {
    return static_cast<int32_t>(Fix::Ceiling(f));
}
// The nearer whole number; halves go up.
constexpr int32_t closest_int(Fix f) {
    const Fix fl = Fix::Floor(f);
    const Fix ce = Fix::Ceiling(f);
    return static_cast<int32_t>(f - fl < ce - f ? fl : ce);
}
// Moves src toward dest by at most speed.
Fix linear_damping(Fix src, Fix dest, Fix speed);
// Moves src by (dst - src) x factor, at least minSpeed and (unless maxSpeed is 0) at most maxSpeed.
Fix damping(Fix src, Fix dst, Fix factor, Fix minSpeed, Fix maxSpeed);
FixVec2 bezier(FixVec2 p1, FixVec2 p2, FixVec2 p3, FixVec2 p4, Fix r);
Fix tension(Fix a, Fix b);

// ---- Keyframes ----

// A keyframe of an animation curve: its curve to the next key and its time.
class IKeyframe {
public:
    virtual ~IKeyframe() = default;
    virtual CurveKeyTypeEnum CurveKeyType() const = 0;
    virtual int32_t Time() const = 0;
    virtual void set_Time(int32_t time) = 0;
};

namespace detail {
template <class K>
concept PointerKey = requires(const K& k) {
    k.get();
    *k;
};

template <class K>
int32_t key_time(const K& k) {
    if constexpr (PointerKey<K>)
        return k->Time();
    else
        return k.Time();
}
template <class K>
CurveKeyTypeEnum key_curve(const K& k) {
    if constexpr (PointerKey<K>)
        return k->CurveKeyType();
    else
        return k.CurveKeyType();
}
template <class K>
bool key_is(const K& k, const std::type_info* ofType) {
    if (ofType == nullptr) return true;
    if constexpr (PointerKey<K>)
        return k && typeid(*k) == *ofType;
    else
        return typeid(k) == *ofType;
}
}  // namespace detail

// A new array of the keys in ascending Time; keys of equal time keep their order.
template <class K>
Array<K> get_sorted(const Array<K>& keyArray) {
    std::vector<K> v(keyArray.begin(), keyArray.end());
    std::stable_sort(v.begin(), v.end(),
                     [](const K& a, const K& b) { return detail::key_time(a) < detail::key_time(b); });
    return Array<K>::from(v.begin(), v.end());
}

// The keys around `time`: k0 the last key at or before it, k1 the first key after it (each standing in for
// the other when missing). Returns whether a key at or before `time` exists. With no key at all both
// outputs are set to the default (absent) key.
template <class K>
bool get_keys(const Array<K>& keyArray, int32_t time, K& k0, K& k1, const std::type_info* ofType = nullptr) {
    int32_t before = -1;
    int32_t after = -1;
    const int32_t n = keyArray.Length();
    for (int32_t i = 0; i < n; ++i) {
        const K& k = keyArray[i];
        if (!detail::key_is(k, ofType)) continue;
        const int32_t t = detail::key_time(k);
        if (t > time) {
            if (after < 0 || detail::key_time(keyArray[after]) >= t) after = i;
        } else if (t == time) {
            before = i;
            after = i;
        } else {
            if (before < 0 || detail::key_time(keyArray[before]) <= t) before = i;
        }
    }
    const bool found = before >= 0;
    if (before < 0) before = after;
    if (after < 0) after = before;
    if (before < 0) {
        k0 = K();
        k1 = K();
        return false;
    }
    k0 = keyArray[before];
    k1 = keyArray[after];
    return found;
}

// Float keyframe interpolation (presentation only): mix is the float curve of k0 at the fraction of
// the way from k0 to k1. Before the first key, k0 and k1 are both the first key and mix is its curve at 0
// (the result stays false); only without any key is mix 0.
template <class K>
bool interpolate(const Array<K>& keyArray, int32_t time, K& k0, K& k1, float& mix) {
    const bool found = get_keys(keyArray, time, k0, k1);
    if (keyArray.Length() == 0) {
        mix = 0;
        return false;
    }
    const int32_t t0 = detail::key_time(k0);
    const int32_t span = wrap::sub(detail::key_time(k1), t0);
    const float m = span > 0 ? static_cast<float>(wrap::sub(time, t0)) / static_cast<float>(span) : 0.0f;
    mix = easings::interpolate(m, detail::key_curve(k0));
    return found;
}

// Fix keyframe interpolation (deterministic): mix is the Fix curve of k0 at the fraction of the way from k0
// to k1; expoTime > 0 holds the time on steps of expoTime counted from k0.
template <class K>
bool interpolate(const Array<K>& keyArray, int32_t time, K& k0, K& k1, Fix& mix, const std::type_info* ofType,
                 int32_t expoTime) {
    const bool found = get_keys(keyArray, time, k0, k1, ofType);
    if (!found) {
        mix = Fix::Zero;
        return false;
    }
    const int32_t t0 = detail::key_time(k0);
    if (expoTime > 0) time = wrap::sub(time, wrap::sub(time, t0) % expoTime);
    const int32_t span = wrap::sub(detail::key_time(k1), t0);
    const Fix m = span > 0 ? Fix(wrap::sub(time, t0), span) : Fix::Zero;
    mix = easings::interpolate(m, detail::key_curve(k0));
    return true;
}

}  // namespace StoneFinchGames::CommonLib::math

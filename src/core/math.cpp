#include "core/math.h"

#include <limits>

#include "core/exceptions.h"
#include "core/wrap.h"

namespace StoneFinchGames::CommonLib::math {

namespace {
[[noreturn]] void throw_negate_min() {
    throw OverflowException("Negating the minimum value of a twos complement number is invalid.");
}
[[noreturn]] void throw_divide_by_zero() {
    throw DivideByZeroException("Attempted to divide by zero.");
}
// Truncating integer division as .NET does it: a zero divisor and the most negative value divided by -1
// (whose quotient does not fit) raise.
int32_t divide_checked(int32_t a, int32_t b) {
    if (b == 0) throw_divide_by_zero();
    if (b == -1 && a == std::numeric_limits<int32_t>::min())
        throw OverflowException("Arithmetic operation resulted in an overflow.");
    return a / b;
}
}  // namespace

int32_t sign(float value) {
    if (value != value)
        throw ArithmeticException("Function does not accept floating point Not-a-Number values.");
    return value > 0 ? 1 : (value < 0 ? -1 : 0);
}

int32_t abs(int32_t v) {
    if (v == std::numeric_limits<int32_t>::min()) throw_negate_min();
    return v < 0 ? -v : v;
}
int64_t abs(int64_t v) {
    if (v == std::numeric_limits<int64_t>::min()) throw_negate_min();
    return v < 0 ? -v : v;
}
IntVec2 abs(IntVec2 v) {
    return {abs(v.x), abs(v.y)};
}

int32_t closest_int(float f) {
    const double fl = std::floor(static_cast<double>(f));
    if (static_cast<double>(f) - fl < 0.5) return floatops::to_int32_trunc(fl);
    return floatops::to_int32_trunc(std::ceil(static_cast<double>(f)));
}

int32_t divide_floor(int32_t a, int32_t b) {
    return divide_checked(a, b);
}
int32_t divide_ceiling(int32_t a, int32_t b) {
    if (b == 0) throw_divide_by_zero();
    return divide_checked(wrap::sub(wrap::add(a, b), 1), b);
}

float linear_damping(float src, float dest, float speed) {
    const float d = std::fabs(src - dest);
    if (speed > d) return dest;
    return src + (dest - src) * speed / d;
}

Vec2 bezier(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4, float r) {
    const float g = 1.0f - r;
    return p4 * (r * r * r) + (p3 * (3.0f * g * r * r) + (p2 * (3.0f * g * g * r) + p1 * (g * g * g)));
}

float clamp_and_get_ratio(float f, float min, float max) {
    if (min == max || f < min) return 0.0f;
    if (f > max) return 1.0f;
    return (f - min) / (max - min);
}

namespace {
// a multiplied by itself n times with wrapping, by squaring (the same bits: wrapping products are
// associative). U is the unsigned type of S.
template <class S, class U>
S wrapping_power(S a, U n) {
    U result = 1;
    U base = static_cast<U>(a);
    while (n > 0) {
        if (n & 1) result *= base;
        base *= base;
        n >>= 1;
    }
    return static_cast<S>(result);
}

// 1 when b = 0; for b < 0, 1 / a^|b| in integer division, with |b| taken unsigned so that the most
// negative exponent has its true magnitude.
template <class S, class U>
S integer_pow(S a, S b) {
    if (b == 0) return 1;
    if (b < 0) {
        const S d = wrapping_power<S, U>(a, U(0) - static_cast<U>(b));
        if (d == 0) throw_divide_by_zero();
        if (d == -1) return -1;
        return 1 / d;
    }
    return wrapping_power<S, U>(a, static_cast<U>(b));
}
}  // namespace

int32_t pow(int32_t a, int32_t b) {
    return integer_pow<int32_t, uint32_t>(a, b);
}

int64_t pow(int64_t a, int64_t b) {
    return integer_pow<int64_t, uint64_t>(a, b);
}

float pow(float a, float b) {
    if (b == 0) return 1.0f;
    if (b < 0) return 1.0f / pow(a, -b);
    return static_cast<float>(std::pow(static_cast<double>(a), static_cast<double>(b)));
}

float pow_signed(float a, float b) {
    return a < 0 ? -pow(-a, b) : pow(a, b);
}

float tension(float a, float b) {
    if (b > 0) return pow(a, 1.0f - b);
    return pow(a, 1.0f / (b + 1.0f));
}

int32_t log10(uint32_t v) {
    int32_t n = 0;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

int32_t log10(int32_t v) {
    return log10(static_cast<uint32_t>(abs(v)));
}

void get_min_max(Vec2 a, Vec2 b, Vec2 c, Vec2 d, Vec2& outMin, Vec2& outMax) {
    outMin = a.get_min(b).get_min(c).get_min(d);
    outMax = a.get_max(b).get_max(c).get_max(d);
}

BoundingBox2d_s get_bounds_for_aspect_ratio(Vec2 viewportSize, float aspectRatio) {
    const float w = viewportSize.x;
    const float h = viewportSize.y;
    const float ch = w / aspectRatio;
    if (floatops::to_int32_trunc(h) == floatops::to_int32_trunc(ch)) return {0, 0, w, h};
    const float cw = aspectRatio * h;
    if (floatops::to_int32_trunc(w) == floatops::to_int32_trunc(cw)) return {0, 0, w, h};
    if (w > cw) {
        const Vec2 mn((w - cw) * 0.5f, 0);
        return {mn, Vec2(mn.x + cw, h)};
    }
    const Vec2 mn(0, (h - ch) * 0.5f);
    return {mn, Vec2(w, mn.y + ch)};
}

int32_t pseudo_random(int32_t v) {
    const float angle = static_cast<float>(v) * 45.6114f * 0.017453292f;
    return floatops::to_int32_trunc(sin(angle) * 43758.547f);
}

float scramble(float input, float range) {
    const float s = (sin(input * 45.6114f) + 1.0f) * 43758.547f;
    return std::fmod(s, 1.0f) * range;
}

int32_t scramble(int32_t range, int32_t input1, int32_t input2, int32_t input3, int32_t input4) {
    const int32_t s =
        wrap::add(wrap::add(wrap::add(input1, wrap::mul(input2, 73)), wrap::mul(input3, 1337)), input4);
    return scramble(range, s);
}

int32_t scramble(int32_t range, int32_t input) {
    if (range == 0) throw_divide_by_zero();
    const uint32_t h = static_cast<uint32_t>(wrap::add(wrap::mul(input, 1103515245), 12345));
    return static_cast<int32_t>((h >> 15) % static_cast<uint32_t>(range));
}

float intersect_ray_to_sphere(Vec3 rayOrigin, Vec3 rayDirection, Vec3 center, float radius) {
    const Vec3 d = center - rayOrigin;
    const float a = d.dot(rayDirection);
    const float q = radius * radius - (d.get_magnitude_squared() - a * a);
    if (q < 0) return -1.0f;
    return a - sqrt(q);
}

}  // namespace StoneFinchGames::CommonLib::math

namespace StoneFinchGames::CommonLib::math {

Fix linear_damping(Fix src, Fix dest, Fix speed) {
    if (speed.raw <= 0) return src;
    const Fix d = abs(src - dest);
    if (d.raw == 0 || d < speed) return dest;
    return src + (speed * (dest - src)) / d;
}

Fix damping(Fix src, Fix dst, Fix factor, Fix minSpeed, Fix maxSpeed) {
    const Fix step = (dst - src) * factor;
    if (abs(step) < minSpeed) return linear_damping(src, dst, minSpeed);
    if (maxSpeed.raw != 0 && abs(step) > maxSpeed) return linear_damping(src, dst, maxSpeed);
    return src + step;
}

FixVec2 bezier(FixVec2 p1, FixVec2 p2, FixVec2 p3, FixVec2 p4, Fix r) {
    const Fix f = Fix::from_int(3) - r * 3;
    const Fix g = Fix::One - r;
    const Fix w1 = (g * g) * g;
    const Fix w2 = (f * g) * r;
    const Fix w3 = (f * r) * r;
    const Fix w4 = (r * r) * r;
    return {p1.x * w1 + p2.x * w2 + p3.x * w3 + p4.x * w4, p1.y * w1 + p2.y * w2 + p3.y * w3 + p4.y * w4};
}

Fix tension(Fix a, Fix b) {
    if (b.raw > 0) return pow(a, Fix::One - b);
    // The rounded reciprocal of b + 1.0.
    const int64_t d = static_cast<int64_t>(b.raw) + 65536;
    if (d == 0) throw DivideByZeroException("Attempted to divide by zero.");
    const Fix e(wrap::low32(((int64_t{1} << 33) / d + 1) >> 1));
    return pow(a, e);
}

}  // namespace StoneFinchGames::CommonLib::math

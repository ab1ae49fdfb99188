#include "core/easing.h"

#include <cmath>

namespace StoneFinchGames::CommonLib::easings {

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kPi = 3.1415927f;
constexpr float kElastic = 20.420353f;  // 13 pi / 2

float fsin(float v) {
    return static_cast<float>(std::sin(static_cast<double>(v)));
}
float fcos(float v) {
    return static_cast<float>(std::cos(static_cast<double>(v)));
}
float fsqrt(float v) {
    return static_cast<float>(std::sqrt(static_cast<double>(v)));
}
// 2^x: 1 for 0, 1 / 2^-x for a negative exponent.
float pow2(float x) {
    if (x == 0) return 1.0f;
    if (x < 0) return 1.0f / static_cast<float>(std::pow(2.0, static_cast<double>(-x)));
    return static_cast<float>(std::pow(2.0, static_cast<double>(x)));
}
float back(float f) {
    return f * f * f - f * fsin(f * kPi);
}
}  // namespace

float linear(float p) {
    return p;
}
float ease_in(float p) {
    return p * p;
}
float quadratic_ease_in(float p) {
    return p * p;
}
float ease_out(float p) {
    return 1.0f - (1.0f - p) * (1.0f - p);
}
float quadratic_ease_out(float p) {
    return -(p * (p - 2.0f));
}
float quadratic_ease_in_out(float p) {
    if (p < 0.5f) return 2.0f * p * p;
    return -2.0f * p * p + 4.0f * p - 1.0f;
}
float smooth(float p) {
    return p * p * (3.0f - (p + p));
}
float cubic_ease_in(float p) {
    return p * p * p;
}
float cubic_ease_out(float p) {
    const float f = p - 1.0f;
    return f * f * f + 1.0f;
}
float cubic_ease_in_out(float p) {
    if (p < 0.5f) return 4.0f * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f + 1.0f;
}
float quartic_ease_in(float p) {
    return p * p * p * p;
}
float quartic_ease_out(float p) {
    const float f = p - 1.0f;
    return f * f * f * (1.0f - p) + 1.0f;
}
float quartic_ease_in_out(float p) {
    if (p < 0.5f) return 8.0f * p * p * p * p;
    const float f = p - 1.0f;
    return -8.0f * f * f * f * f + 1.0f;
}
float quintic_ease_in(float p) {
    return p * p * p * p * p;
}
float quintic_ease_out(float p) {
    const float f = p - 1.0f;
    return f * f * f * f * f + 1.0f;
}
float quintic_ease_in_out(float p) {
    if (p < 0.5f) return 16.0f * p * p * p * p * p;
    const float f = 2.0f * p - 2.0f;
    return 0.5f * f * f * f * f * f + 1.0f;
}
float sine_ease_in(float p) {
    return fsin((p - 1.0f) * kHalfPi) + 1.0f;
}
float sine_ease_out(float p) {
    return fsin(p * kHalfPi);
}
float sine_ease_in_out(float p) {
    return 0.5f * (1.0f - fcos(p * kPi));
}
float circular_ease_in(float p) {
    return 1.0f - fsqrt(1.0f - p * p);
}
float circular_ease_out(float p) {
    return fsqrt((2.0f - p) * p);
}
float circular_ease_in_out(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - fsqrt(1.0f - 4.0f * p * p));
    return 0.5f * (fsqrt(-(2.0f * p - 3.0f) * (2.0f * p - 1.0f)) + 1.0f);
}
float exponential_ease_in(float p) {
    return p == 0.0f ? p : pow2(10.0f * (p - 1.0f));
}
float exponential_ease_out(float p) {
    return p == 1.0f ? p : 1.0f - pow2(-10.0f * p);
}
float exponential_ease_in_out(float p) {
    if (p == 0.0f || p == 1.0f) return p;
    if (p < 0.5f) return 0.5f * pow2(20.0f * p - 10.0f);
    return -0.5f * pow2(-20.0f * p + 10.0f) + 1.0f;
}
float elastic_ease_in(float p) {
    return fsin(kElastic * p) * pow2(10.0f * (p - 1.0f));
}
float elastic_ease_out(float p) {
    return fsin(-kElastic * (p + 1.0f)) * pow2(-10.0f * p) + 1.0f;
}
float elastic_ease_in_out(float p) {
    if (p < 0.5f) return 0.5f * fsin(kElastic * (2.0f * p)) * pow2(10.0f * (2.0f * p - 1.0f));
    return 0.5f * (fsin(-kElastic * (2.0f * p)) * pow2(-10.0f * (2.0f * p - 1.0f)) + 2.0f);
}
float back_ease_in(float p) {
    return back(p);
}
float back_ease_out(float p) {
    return 1.0f - back(1.0f - p);
}
float back_ease_in_out(float p) {
    if (p < 0.5f) return 0.5f * back(2.0f * p);
    return 0.5f * (1.0f - back(2.0f - 2.0f * p)) + 0.5f;
}
float bounce_ease_out(float p) {
    if (p < 0.36363637f) return p * (p * 121.0f) * 0.0625f;
    if (p < 0.72727275f) return (p * 9.075f * p - p * 9.9f) + 3.4f;
    if (p < 0.9f) return (p * 12.066482f * p - p * 19.635458f) + 8.898061f;
    return (p * 10.8f * p - p * 20.52f) + 10.72f;
}
float bounce_ease_in(float p) {
    return 1.0f - bounce_ease_out(1.0f - p);
}
float bounce_ease_in_out(float p) {
    if (p < 0.5f) return 0.5f * (1.0f - bounce_ease_out(1.0f - 2.0f * p));
    return 0.5f * bounce_ease_out(2.0f * p - 1.0f) + 0.5f;
}

float interpolate(float p, CurveKeyTypeEnum function) {
    using C = CurveKeyTypeEnum;
    switch (function) {
        case C::once:
        case C::hold:
            return 0.0f;
        case C::linear:
            return p;
        case C::easeIn:
            return ease_in(p);
        case C::easeOut:
            return ease_out(p);
        case C::smooth:
            return smooth(p);
        case C::quadraticEaseInOut:
            return quadratic_ease_in_out(p);
        case C::cubicEaseIn:
            return cubic_ease_in(p);
        case C::cubicEaseOut:
            return cubic_ease_out(p);
        case C::cubicEaseInOut:
            return cubic_ease_in_out(p);
        case C::quarticEaseIn:
            return quartic_ease_in(p);
        case C::quarticEaseOut:
            return quartic_ease_out(p);
        case C::quarticEaseInOut:
            return quartic_ease_in_out(p);
        case C::quinticEaseIn:
            return quintic_ease_in(p);
        case C::quinticEaseOut:
            return quintic_ease_out(p);
        case C::quinticEaseInOut:
            return quintic_ease_in_out(p);
        case C::sineEaseIn:
            return sine_ease_in(p);
        case C::sineEaseOut:
            return sine_ease_out(p);
        case C::sineEaseInOut:
            return sine_ease_in_out(p);
        case C::circularEaseIn:
            return circular_ease_in(p);
        case C::circularEaseOut:
            return circular_ease_out(p);
        case C::circularEaseInOut:
            return circular_ease_in_out(p);
        case C::exponentialEaseIn:
            return exponential_ease_in(p);
        case C::exponentialEaseOut:
            return exponential_ease_out(p);
        case C::exponentialEaseInOut:
            return exponential_ease_in_out(p);
        case C::elasticEaseIn:
            return elastic_ease_in(p);
        case C::elasticEaseOut:
            return elastic_ease_out(p);
        case C::elasticEaseInOut:
            return elastic_ease_in_out(p);
        case C::backEaseIn:
            return back_ease_in(p);
        case C::backEaseOut:
            return back_ease_out(p);
        case C::backEaseInOut:
            return back_ease_in_out(p);
        case C::bounceEaseIn:
            return bounce_ease_in(p);
        case C::bounceEaseOut:
            return bounce_ease_out(p);
        case C::bounceEaseInOut:
            return bounce_ease_in_out(p);
        default:
            return 0.0f;
    }
}

}  // namespace StoneFinchGames::CommonLib::easings

#include "core/fix_math.h"
#include "core/log.h"

namespace StoneFinchGames::CommonLib::easings {

namespace {
// p^3 - p sin(p pi), all products rounded.
Fix back_fix(Fix p) {
    return (p * p) * p - p * math::sin_radians(p * Fix::pi);
}
}  // namespace

Fix ease_in(Fix p) {
    return p * p;
}
Fix ease_out(Fix p) {
    return Fix::One - (Fix::One - p) * (Fix::One - p);
}
Fix smooth(Fix p) {
    return (p * p) * (Fix::from_int(3) - Fix(wrap::mul(p.raw, 2)));
}
Fix back_ease_in(Fix p) {
    return back_fix(p);
}
Fix back_ease_out(Fix p) {
    return Fix::One - back_fix(Fix::One - p);
}
Fix back_ease_in_out(Fix p) {
    const Fix p2(wrap::mul(p.raw, 2));
    if (p2.raw < 65536) return back_ease_in(p2) / 2;
    return (back_ease_out(p2 - Fix::One) + Fix::One) / 2;
}

Fix interpolate(Fix p, CurveKeyTypeEnum function) {
    using C = CurveKeyTypeEnum;
    switch (function) {
        case C::once:
        case C::hold:
            return Fix::Zero;
        case C::linear:
            return p;
        case C::easeIn:
            return ease_in(p);
        case C::easeOut:
            return ease_out(p);
        case C::smooth:
            return smooth(p);
        case C::backEaseIn:
            return back_ease_in(p);
        case C::backEaseOut:
            return back_ease_out(p);
        case C::backEaseInOut:
            return back_ease_in_out(p);
        default:
            break;
    }
    const auto name = enum_info<CurveKeyTypeEnum>().name_of(static_cast<int32_t>(function));
    const std::string text =
        name.empty() ? std::to_string(static_cast<int32_t>(function)) : std::string(name);
    utils::log_write_line("Easings", String("Asking for unsupported interpolation type: " + text),
                          LogImportanceEnum::warning);
    return p;
}

}  // namespace StoneFinchGames::CommonLib::easings

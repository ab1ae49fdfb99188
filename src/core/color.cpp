#include "core/color.h"

#include <string>

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib {

namespace {
// A byte from a float already scaled to 0..255: clamped and truncated toward zero (NaN gives 0).
uint8_t clamp_byte(float v) {
    if (!(v > 0.0f)) return 0;
    if (v > 255.0f) return 255;
    return static_cast<uint8_t>(v);
}
uint8_t scale(uint8_t c, float f) {
    return clamp_byte(static_cast<float>(c) / 255.0f * f * 255.0f);
}
uint8_t cap_add(uint8_t a, uint8_t b) {
    const int s = a + b;
    return static_cast<uint8_t>(s > 255 ? 255 : s);
}
}  // namespace

uint8_t Color_s::channel_from_unit(float f) {
    return clamp_byte(f * 255.0f);
}

Color_s::Color_s(float r_, float g_, float b_, float a_)
    : r(channel_from_unit(r_)),
      g(channel_from_unit(g_)),
      b(channel_from_unit(b_)),
      a(channel_from_unit(a_)) {}

void Color_s::premultiply_alpha() {
    *this = get_premultiplied();
}

Color_s Color_s::get_premultiplied() const {
    const float p = static_cast<float>(a) / 255.0f;
    return {scale(r, p), scale(g, p), scale(b, p), a};
}

Color_s Color_s::get_premultiplied(float additiveness) const {
    const float p = static_cast<float>(a) / 255.0f;
    return {scale(r, p), scale(g, p), scale(b, p), clamp_byte(p * (1.0f - additiveness) * 255.0f)};
}

Color_s Color_s::get_additivePremult() const {
    const float p = static_cast<float>(a) / 255.0f;
    return {scale(r, p), scale(g, p), scale(b, p), uint8_t{0}};
}

Color_s Color_s::get_desaturated() const {
    const float l = (static_cast<float>(r) / 255.0f * 0.3f + static_cast<float>(g) / 255.0f * 0.59f +
                     static_cast<float>(b) / 255.0f * 0.11f) *
                    255.0f;
    const uint8_t v = clamp_byte(l);
    return {v, v, v, a};
}

Color_s Color_s::mix(Color_s x, Color_s y, float coef) {
    return x * (1.0f - coef) + y * coef;
}

Color_s Color_s::from_gradient(const Array<Color_s>& colorArray, float value) {
    const int32_t n = colorArray.length_or_zero();
    if (n == 0) return transparent;
    if (n == 1) return colorArray[0];
    float x = value * static_cast<float>(n) - 1.0f;
    const float top = static_cast<float>(n) - 1.0001f;
    if (x < 0.0f)
        x = 0.0f;
    else if (x > top)
        x = top;
    const int32_t i = static_cast<int32_t>(x);
    const float f = x - static_cast<float>(i);
    return colorArray[i] * (1.0f - f) + colorArray[i + 1] * f;
}

Color_s operator+(Color_s c, Color_s d) {
    return {cap_add(c.r, d.r), cap_add(c.g, d.g), cap_add(c.b, d.b), cap_add(c.a, d.a)};
}

Color_s operator-(Color_s c, Color_s d) {
    return {static_cast<uint8_t>(c.r - d.r), static_cast<uint8_t>(c.g - d.g), static_cast<uint8_t>(c.b - d.b),
            static_cast<uint8_t>(c.a - d.a)};
}

Color_s operator*(Color_s c, Color_s d) {
    auto m = [](uint8_t x, uint8_t y) {
        return clamp_byte(static_cast<float>(x) / 255.0f * (static_cast<float>(y) / 255.0f) * 255.0f);
    };
    return {m(c.r, d.r), m(c.g, d.g), m(c.b, d.b), m(c.a, d.a)};
}

Color_s operator*(Color_s c, float f) {
    return {scale(c.r, f), scale(c.g, f), scale(c.b, f), scale(c.a, f)};
}

Color_s operator/(Color_s c, int32_t n) {
    const uint32_t d = static_cast<uint8_t>(n);
    if (d == 0) throw DivideByZeroException("Attempted to divide by zero.");
    return {static_cast<uint8_t>(c.r / d), static_cast<uint8_t>(c.g / d), static_cast<uint8_t>(c.b / d),
            static_cast<uint8_t>(c.a / d)};
}

}  // namespace StoneFinchGames::CommonLib

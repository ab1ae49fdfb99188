#pragma once
// Color_s: four 8-bit channels (straight alpha unless an operation says otherwise), the colour of data
// and drawing. In memory the four bytes read as the little-endian word 0xAABBGGRR.
#include <cstdint>

#include "core/array.h"
#include "core/str.h"
#include "core/vec.h"

namespace StoneFinchGames::CommonLib {

struct Color_s {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color_s() = default;
    constexpr Color_s(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Integer channels (each taken as its low 8 bits), so that literals pick bytes, not unit floats.
    constexpr Color_s(int r_, int g_, int b_, int a_)
        : r(static_cast<uint8_t>(r_)),
          g(static_cast<uint8_t>(g_)),
          b(static_cast<uint8_t>(b_)),
          a(static_cast<uint8_t>(a_)) {}
    // hexARGB read as 0xAARRGGBB.
    constexpr explicit Color_s(uint32_t hexARGB)
        : r(static_cast<uint8_t>(hexARGB >> 16)),
          g(static_cast<uint8_t>(hexARGB >> 8)),
          b(static_cast<uint8_t>(hexARGB)),
          a(static_cast<uint8_t>(hexARGB >> 24)) {}
    // Each channel from a unit float (x 255, clamped to [0, 255], truncated).
    Color_s(float r_, float g_, float b_, float a_);
    Color_s(Vec3 rgb, float a_) : Color_s(rgb.x, rgb.y, rgb.z, a_) {}
    // Implicit from Vec4: x, y, z, w to r, g, b, a.
    Color_s(Vec4 v) : Color_s(v.x, v.y, v.z, v.w) {}

    static const Color_s white, black, red, green, darkGreen, blue, cyan, transparent, razzleDazzleRose, pink,
        apple, appleDark, dodgerBlue, redText, purple, grey, lightGrey, yellow, orange, blacken;

    // The channel byte of a unit float, and back.
    static uint8_t channel_from_unit(float f);
    static float channel_to_unit(uint8_t c) { return static_cast<float>(c) / 255.0f; }

    // 0xAARRGGBB.
    constexpr explicit operator uint32_t() const {
        return (static_cast<uint32_t>(a) << 24) | (static_cast<uint32_t>(r) << 16) |
               (static_cast<uint32_t>(g) << 8) | b;
    }
    // 0xAABBGGRR, the memory form.
    constexpr uint32_t to_ABGR() const { return to_ABGR(a); }
    constexpr uint32_t to_ABGR(uint8_t overrideAlpha) const {
        return (static_cast<uint32_t>(overrideAlpha) << 24) | (static_cast<uint32_t>(b) << 16) |
               (static_cast<uint32_t>(g) << 8) | r;
    }
    operator Vec4() const {
        return {channel_to_unit(r), channel_to_unit(g), channel_to_unit(b), channel_to_unit(a)};
    }

    // Channel copy to and from a framework colour (fields R, G, B, A).
    template <class Color>
    Color to_framework() const {
        Color c;
        c.R = r;
        c.G = g;
        c.B = b;
        c.A = a;
        return c;
    }
    template <class Color>
    static Color_s from_framework(const Color& c) {
        return {c.R, c.G, c.B, c.A};
    }

    float FloatR() const { return channel_to_unit(r); }
    float FloatG() const { return channel_to_unit(g); }
    float FloatB() const { return channel_to_unit(b); }
    float FloatA() const { return channel_to_unit(a); }
    void set_FloatR(float f) { r = channel_from_unit(f); }
    void set_FloatG(float f) { g = channel_from_unit(f); }
    void set_FloatB(float f) { b = channel_from_unit(f); }
    void set_FloatA(float f) { a = channel_from_unit(f); }
    Vec3 FloatRgb() const { return {FloatR(), FloatG(), FloatB()}; }
    void set_FloatRgb(Vec3 v) {
        r = channel_from_unit(v.x);
        g = channel_from_unit(v.y);
        b = channel_from_unit(v.z);
    }
    constexpr bool IsZero() const { return r == 0 && g == 0 && b == 0 && a == 0; }

    void premultiply_alpha();
    Color_s get_premultiplied() const;
    // additiveness 0 gives normal premultiplied alpha, 1 gives alpha 0 (additive blending).
    Color_s get_premultiplied(float additiveness) const;
    Color_s get_additivePremult() const;
    Color_s get_desaturated() const;

    static Color_s mix(Color_s a, Color_s b, float coef);
    // Colour k of the array is reached at value (k + 1) / n. An absent or empty array gives transparent and a
    // single colour gives that colour.
    static Color_s from_gradient(const Array<Color_s>& colorArray, float value);

    // Text form: "r g b a" in decimal, packed one space apart by the packed-text helpers
    // (engine/value_text.cpp); reading also accepts commas, and a channel above 255 is an overflow error.
    String ToString() const;
    String yaml_serialize() const { return ToString(); }
    void yaml_deserialize(const String& text);

    constexpr bool operator==(const Color_s&) const = default;
    bool Equals(const Color_s& o) const { return *this == o; }
    constexpr int32_t GetHashCode() const { return static_cast<int32_t>(static_cast<uint32_t>(*this)); }
};

// Per channel, the sum capped at 255.
Color_s operator+(Color_s c, Color_s d);
// Per channel, the difference modulo 256 (it wraps: 10 - 20 gives 246).
Color_s operator-(Color_s c, Color_s d);
Color_s operator*(Color_s c, Color_s d);
Color_s operator*(Color_s c, float f);
// Per channel, unsigned division by the low 8 bits of n; a zero low byte raises DivideByZeroException.
Color_s operator/(Color_s c, int32_t n);

inline constexpr Color_s Color_s::white{255, 255, 255, 255};
inline constexpr Color_s Color_s::black{0, 0, 0, 255};
inline constexpr Color_s Color_s::red{255, 0, 0, 255};
inline constexpr Color_s Color_s::green{0, 255, 0, 255};
inline constexpr Color_s Color_s::darkGreen{0, 128, 0, 255};
inline constexpr Color_s Color_s::blue{0, 0, 255, 255};
inline constexpr Color_s Color_s::cyan{0, 255, 255, 255};
inline constexpr Color_s Color_s::transparent{0, 0, 0, 0};
inline constexpr Color_s Color_s::razzleDazzleRose{255, 64, 192, 255};
inline constexpr Color_s Color_s::pink{203, 192, 255, 255};
inline constexpr Color_s Color_s::apple{105, 181, 65, 255};
inline constexpr Color_s Color_s::appleDark{71, 170, 0, 255};
inline constexpr Color_s Color_s::dodgerBlue{66, 150, 250, 255};
inline constexpr Color_s Color_s::redText{163, 21, 21, 255};
inline constexpr Color_s Color_s::purple{144, 0, 176, 255};
inline constexpr Color_s Color_s::grey{127, 127, 127, 255};
inline constexpr Color_s Color_s::lightGrey{211, 211, 211, 255};
inline constexpr Color_s Color_s::yellow{255, 255, 0, 255};
inline constexpr Color_s Color_s::orange{237, 169, 0, 255};
inline constexpr Color_s Color_s::blacken{0, 0, 0, 63};

}  // namespace StoneFinchGames::CommonLib

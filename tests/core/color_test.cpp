#include <gtest/gtest.h>

#include "core/color.h"
#include "core/exceptions.h"

using namespace StoneFinchGames::CommonLib;

namespace {
void expect_color(Color_s c, int r, int g, int b, int a) {
    EXPECT_EQ(c.r, r);
    EXPECT_EQ(c.g, g);
    EXPECT_EQ(c.b, b);
    EXPECT_EQ(c.a, a);
}
}  // namespace

TEST(Color, HexWordsAndMemoryForm) {
    const Color_s c(0x80FF0000u);
    expect_color(c, 255, 0, 0, 128);
    EXPECT_EQ(static_cast<uint32_t>(c), 0x80FF0000u);
    EXPECT_EQ(c.to_ABGR(), 0x800000FFu);
    EXPECT_EQ(c.to_ABGR(0x11), 0x110000FFu);
    EXPECT_EQ(c.GetHashCode(), static_cast<int32_t>(0x80FF0000u));
}

TEST(Color, SumCapsAndDifferenceWraps) {
    expect_color(Color_s::red + Color_s::green, 255, 255, 0, 255);
    expect_color(Color_s(200, 0, 0, 255) + Color_s(100, 0, 0, 0), 255, 0, 0, 255);
    expect_color(Color_s(10, 10, 10, 10) - Color_s(20, 0, 0, 0), 246, 10, 10, 10);
}

TEST(Color, PremultipliedAndDesaturated) {
    expect_color(Color_s(255, 128, 0, 128).get_premultiplied(), 128, 64, 0, 128);
    Color_s c(255, 128, 0, 128);
    c.premultiply_alpha();
    expect_color(c, 128, 64, 0, 128);
    expect_color(Color_s(255, 128, 0, 128).get_premultiplied(1.0f), 128, 64, 0, 0);
    expect_color(Color_s(255, 128, 0, 128).get_premultiplied(0.0f), 128, 64, 0, 128);
    expect_color(Color_s(255, 128, 0, 128).get_additivePremult(), 128, 64, 0, 0);
    EXPECT_EQ(Color_s::white.get_desaturated(), Color_s::white);
    expect_color(Color_s::red.get_desaturated(), 76, 76, 76, 255);
}

TEST(Color, GradientAndMix) {
    const Array<Color_s> bw{Color_s::black, Color_s::white};
    EXPECT_EQ(Color_s::from_gradient(bw, 0.25f), Color_s::black);
    expect_color(Color_s::from_gradient(bw, 0.75f), 127, 127, 127, 254);
    expect_color(Color_s::from_gradient(bw, 1.0f), 254, 254, 254, 254);
    expect_color(Color_s::mix(Color_s::black, Color_s::white, 0.5f), 127, 127, 127, 254);
    // Fewer than two colours: a fallback instead of reading past the array.
    EXPECT_EQ(Color_s::from_gradient(Array<Color_s>{Color_s::red}, 0.7f), Color_s::red);
    EXPECT_EQ(Color_s::from_gradient(Array<Color_s>(), 0.7f), Color_s::transparent);
}

TEST(Color, UnitFloatChannels) {
    expect_color(Color_s(1.0f, 0.5f, -1.0f, 2.0f), 255, 127, 0, 255);
    EXPECT_EQ(Color_s::channel_from_unit(0.999f), 254);
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(Color_s::channel_from_unit(Color_s::channel_to_unit(static_cast<uint8_t>(v))), v);
    const Vec4 f = Color_s(255, 0, 51, 255);
    EXPECT_EQ(f.x, 1.0f);
    EXPECT_EQ(f.z, 0.2f);
    EXPECT_EQ(Color_s(f), Color_s(255, 0, 51, 255));
}

TEST(Color, ProductsAndDivision) {
    expect_color(Color_s(255, 128, 10, 255) * Color_s(255, 128, 255, 0), 255, 64, 10, 0);
    expect_color(Color_s(200, 100, 50, 255) * 0.5f, 100, 50, 25, 127);
    expect_color(Color_s(200, 100, 50, 255) / 2, 100, 50, 25, 127);
    expect_color(Color_s(200, 100, 50, 255) / 258, 100, 50, 25, 127);  // low 8 bits of 258 are 2
    EXPECT_THROW(Color_s::white / 256, DivideByZeroException);
}

#include <gtest/gtest.h>

#include <cmath>

#include "core/color.h"
#include "core/exceptions.h"
#include "core/float_box.h"
#include "core/int_vec.h"
#include "core/vec.h"

using namespace StoneFinchGames::CommonLib;

namespace {

// Writes a value, reads the text back into a value of the same type that starts elsewhere, and gives the
// text and the value read.
template <class T>
std::pair<String, T> round_trip(const T& value, T start) {
    const String text = value.yaml_serialize();
    EXPECT_EQ(text, value.ToString());
    start.yaml_deserialize(text);
    return {text, start};
}

}  // namespace

// Every value type writes its fields in order, one space apart; floats as their shortest round-trip text.
TEST(ValueText, FieldsArePackedOneSpaceApartAndReadBack) {
    auto [v2, v2back] = round_trip(Vec2(1.5f, -2.0f), Vec2(9, 9));
    EXPECT_EQ(v2, String("1.5 -2"));
    EXPECT_EQ(v2back, Vec2(1.5f, -2.0f));
    auto [v3, v3back] = round_trip(Vec3(0.1f, 1e20f, -0.0f), Vec3());
    EXPECT_EQ(v3, String("0.1 1E+20 -0"));
    EXPECT_EQ(v3back, Vec3(0.1f, 1e20f, 0.0f));
    EXPECT_TRUE(std::signbit(v3back.z));
    auto [v4, v4back] = round_trip(Vec4(1, 2, 3, 0.33333334f), Vec4());
    EXPECT_EQ(v4, String("1 2 3 0.33333334"));
    EXPECT_EQ(v4back.w, 0.33333334f);
    auto [box, boxBack] = round_trip(BoundingBox2d_s(-1, -2, 3.25f, 4), BoundingBox2d_s());
    EXPECT_EQ(box, String("-1 -2 3.25 4"));
    EXPECT_EQ(boxBack, BoundingBox2d_s(-1, -2, 3.25f, 4));
    auto [rect, rectBack] = round_trip(Rect_s(1, 2, 30, 0.5f), Rect_s());
    EXPECT_EQ(rect, String("1 2 30 0.5"));
    EXPECT_EQ(rectBack, Rect_s(1, 2, 30, 0.5f));
    auto [i2, i2back] = round_trip(IntVec2(7, -7), IntVec2());
    EXPECT_EQ(i2, String("7 -7"));
    EXPECT_EQ(i2back, IntVec2(7, -7));
    auto [i3, i3back] = round_trip(IntVec3(1, 2, -2147483647 - 1), IntVec3());
    EXPECT_EQ(i3, String("1 2 -2147483648"));
    EXPECT_EQ(i3back, IntVec3(1, 2, -2147483647 - 1));
    auto [ir, irBack] = round_trip(IntRect_s::invalidInfinite, IntRect_s());
    EXPECT_EQ(ir, String("2147483647 2147483647 -2147483648 -2147483648"));
    EXPECT_EQ(irBack, IntRect_s::invalidInfinite);
    auto [c, cBack] = round_trip(Color_s(255, 0, 16, 128), Color_s());
    EXPECT_EQ(c, String("255 0 16 128"));
    EXPECT_EQ(cBack, Color_s(255, 0, 16, 128));
}

// Reading accepts commas and extra spaces (except between the four integers of a rectangle); a missing
// part, a part that is no number and a channel above 255 raise the packed-text errors.
TEST(ValueText, ReadingAcceptsCommasAndRaisesOnBadText) {
    Vec3 v;
    v.yaml_deserialize("1.5, -2,0.1");
    EXPECT_EQ(v, Vec3(1.5f, -2.0f, 0.1f));
    Vec2 single;
    single.yaml_deserialize("2.5");
    EXPECT_EQ(single, Vec2(2.5f, 2.5f)) << "one part gives both components";
    Color_s c;
    c.yaml_deserialize("1,2 3,4");
    EXPECT_EQ(c, Color_s(1, 2, 3, 4));
    EXPECT_THROW(c.yaml_deserialize("10 20 30 256"), OverflowException);
    IntRect_s r;
    EXPECT_THROW(r.yaml_deserialize("1  2 3 4"), FormatException);
    IntVec3 i;
    i.yaml_deserialize("1  2 3");
    EXPECT_EQ(i, IntVec3(1, 2, 3));
    BoundingBox2d_s box;
    EXPECT_THROW(box.yaml_deserialize("1 2 3"), IndexOutOfRangeException);
    EXPECT_THROW(box.yaml_deserialize("1 2 3 x"), FormatException);
}

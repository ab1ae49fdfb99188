#include <gtest/gtest.h>

#include "core/exceptions.h"
#include "core/log.h"
#include "core/math.h"
#include "core/ptr.h"
#include "fix_literals.h"

using namespace StoneFinchGames::CommonLib;
using namespace fix_literals;

namespace {

struct Key {
    int32_t time = 0;
    CurveKeyTypeEnum curve = CurveKeyTypeEnum::linear;
    int32_t id = -1;
    CurveKeyTypeEnum CurveKeyType() const { return curve; }
    int32_t Time() const { return time; }
    void set_Time(int32_t t) { time = t; }
};

class ClassKey : public math::IKeyframe {
public:
    ClassKey(int32_t t, int32_t i) : time_(t), id(i) {}
    CurveKeyTypeEnum CurveKeyType() const override { return CurveKeyTypeEnum::linear; }
    int32_t Time() const override { return time_; }
    void set_Time(int32_t t) override { time_ = t; }
    int32_t time_;
    int32_t id;
};
class OtherKey : public ClassKey {
public:
    using ClassKey::ClassKey;
};
}  // namespace

TEST(MathFix, DampingAndInterpolation) {
    EXPECT_EQ(math::linear_damping(F(0), F(10), F(3)), F(3));
    EXPECT_EQ(math::linear_damping(F(0), F(10), F(12)), F(10));
    EXPECT_EQ(math::linear_damping(F(0), F(10), F(0)), F(0));
    EXPECT_EQ(math::damping(F(0), F(10), Fix(1, 10), F(2), F(0)), F(2));
    EXPECT_EQ(math::damping(F(0), F(10), R(32768), F(0), F(3)), F(3));
    EXPECT_EQ(math::lerp(F(2), F(4), R(32768)), F(3));
    EXPECT_EQ(math::clamp_and_get_ratio(F(5), F(0), F(10)), R(32768));
    EXPECT_EQ(math::clamp_and_get_ratio(F(5), F(3), F(3)), F(0));
    EXPECT_EQ(math::clamp_and_get_ratio(F(15), F(0), F(10)), F(1));
}

TEST(MathFix, RoundingSignsAndMagnitudes) {
    EXPECT_EQ(math::closest_int(R(163840)), 3);    // 2.5
    EXPECT_EQ(math::closest_int(R(-163840)), -2);  // -2.5
    EXPECT_EQ(math::closest_int(F(2)), 2);
    EXPECT_EQ(math::closest_int(-2.5f), -2);
    EXPECT_EQ(math::increase_in_same_direction(F(2), F(3)), F(3));
    EXPECT_EQ(math::increase_in_same_direction(F(-2), F(-3)), F(-3));
    EXPECT_EQ(math::increase_in_same_direction(F(2), F(-3)), F(-3));
    EXPECT_EQ(math::clamp_magnitude(F(-5), F(2)), F(-2));
    EXPECT_EQ(math::sign_not_zero(F(0)), F(1));
    EXPECT_EQ(math::abs(Fix::MinValue), Fix::MinValue);
    EXPECT_EQ(math::floor_to_int(R(-98304)), -2);
    EXPECT_EQ(math::ceiling_to_int(R(-98304)), -1);
}

TEST(MathFix, BezierEndsAtItsControlPoints) {
    const FixVec2 p1(F(0), F(0)), p2(F(1), F(2)), p3(F(3), F(2)), p4(F(4), F(0));
    EXPECT_EQ(math::bezier(p1, p2, p3, p4, F(0)), p1);
    EXPECT_EQ(math::bezier(p1, p2, p3, p4, F(1)), p4);
    EXPECT_EQ(math::bezier(p1, p2, p3, p4, R(32768)), FixVec2(F(2), R(98304)));
    EXPECT_EQ(math::tension(F(2), F(0)), F(2));
    EXPECT_EQ(math::atan2_degrees(FixVec2(F(0), F(1))), F(0));
}

TEST(MathFloat, IntegerHelpers) {
    EXPECT_EQ(math::log10(0u), 0);
    EXPECT_EQ(math::log10(9u), 0);
    EXPECT_EQ(math::log10(10u), 1);
    EXPECT_EQ(math::log10(4294967295u), 9);
    EXPECT_THROW(math::log10(INT32_MIN), OverflowException);
    EXPECT_EQ(math::add_no_overflow(65000, 1000), 65535);
    EXPECT_THROW(math::abs(INT32_MIN), OverflowException);
    EXPECT_THROW(math::sign(NAN), ArithmeticException);
    EXPECT_THROW(math::divide_floor(1, 0), DivideByZeroException);
    EXPECT_EQ(math::divide_ceiling(7, 2), 4);
    EXPECT_EQ(math::pow(2, 10), 1024);
    EXPECT_EQ(math::pow(2, -1), 0);
    EXPECT_THROW(math::pow(0, -1), DivideByZeroException);
    EXPECT_EQ(math::pow(int64_t{3}, int64_t{40}), static_cast<int64_t>(12157665459056928801ull));  // wraps
    // The most negative exponent has its true magnitude (its negation wraps to itself).
    EXPECT_EQ(math::pow(1, INT32_MIN), 1);
    EXPECT_EQ(math::pow(-1, INT32_MIN), 1);
    EXPECT_EQ(math::pow(3, INT32_MIN), 1);  // an odd number to the power 2^31 wraps to 1
    EXPECT_THROW(math::pow(2, INT32_MIN), DivideByZeroException);  // 2^(2^31) wraps to 0
    EXPECT_EQ(math::pow(int64_t{-1}, INT64_MIN), 1);
    EXPECT_EQ(math::pow(int64_t{-1}, int64_t{-3}), -1);
    EXPECT_EQ(math::distance(3u, 10u), 7u);
    EXPECT_EQ(math::floor_to_int(NAN), INT32_MIN);
    EXPECT_EQ(math::ceiling_to_int(1.2f), 2);
}

TEST(MathFloat, IntegerScrambleIsAPureHash) {
    // h = input x 1103515245 + 12345, as unsigned >> 15, modulo range.
    EXPECT_EQ(math::scramble(1000, 0), static_cast<int32_t>((12345u >> 15) % 1000u));
    EXPECT_EQ(math::scramble(1 << 17, 1), static_cast<int32_t>(((1103515245u + 12345u) >> 15) % (1u << 17)));
    EXPECT_EQ(math::scramble(97, 1, 2, 3, 4), math::scramble(97, 1 + 2 * 73 + 3 * 1337 + 4));
    EXPECT_THROW(math::scramble(0, 5), DivideByZeroException);
}

TEST(MathFloat, BoundsForAspectRatio) {
    EXPECT_EQ(math::get_bounds_for_aspect_ratio({1920, 1080}, 16.0f / 9.0f),
              BoundingBox2d_s(0, 0, 1920, 1080));
    EXPECT_EQ(math::get_bounds_for_aspect_ratio({1920, 1200}, 16.0f / 9.0f),
              BoundingBox2d_s(0, 60, 1920, 1140));
    EXPECT_EQ(math::get_bounds_for_aspect_ratio({1600, 600}, 2.0f), BoundingBox2d_s(200, 0, 1400, 600));
}

TEST(MathFloat, DampingAndLerp) {
    EXPECT_EQ(math::linear_damping(0.0f, 10.0f, 3.0f), 3.0f);
    EXPECT_EQ(math::linear_damping(0.0f, 10.0f, 11.0f), 10.0f);
    EXPECT_EQ(math::damping(0.0f, 10.0f, 1.0f, 3.0f), 2.5f);
    EXPECT_EQ(math::damping(0.0f, 10.0f, 1.0f, 3.0f, 1.0f), 1.0f);
    EXPECT_EQ(math::lerp(Vec2(0, 0), Vec2(10, 20), 0.5f), Vec2(5, 10));
    EXPECT_EQ(math::clamp(5.0f, 0.0f, 3.0f), 3.0f);
    EXPECT_EQ(math::bezier({0, 0}, {1, 2}, {3, 2}, {4, 0}, 1.0f), Vec2(4, 0));
    EXPECT_EQ(math::pow(2.0f, -1.0f), 0.5f);
    EXPECT_EQ(math::pow_signed(-2.0f, 2.0f), -4.0f);
}

TEST(MathKeyframes, GetKeysFindsTheSurroundingKeys) {
    const Array<Key> keys{{0, CurveKeyTypeEnum::linear, 0},
                          {10, CurveKeyTypeEnum::linear, 1},
                          {20, CurveKeyTypeEnum::linear, 2}};
    struct Case {
        int32_t time;
        int32_t k0, k1;
        bool found;
    };
    for (const Case c : {Case{15, 1, 2, true}, Case{20, 2, 2, true}, Case{25, 2, 2, true},
                         Case{-5, 0, 0, false}, Case{10, 1, 1, true}}) {
        Key k0, k1;
        EXPECT_EQ(math::get_keys(keys, c.time, k0, k1), c.found) << c.time;
        EXPECT_EQ(k0.id, c.k0) << c.time;
        EXPECT_EQ(k1.id, c.k1) << c.time;
    }
    Key k0, k1;
    EXPECT_FALSE(math::get_keys(Array<Key>::New(0), 5, k0, k1));
    EXPECT_EQ(k0.id, -1);
}

TEST(MathKeyframes, TiesKeepTheLastKeyAndFiltersSkipOtherTypes) {
    const Array<Ptr<ClassKey>> keys{make<ClassKey>(0, 0), make<OtherKey>(5, 1), make<ClassKey>(10, 2),
                                    make<ClassKey>(10, 3)};
    Ptr<ClassKey> k0, k1;
    EXPECT_TRUE(math::get_keys(keys, 7, k0, k1));
    EXPECT_EQ(k0->id, 1);
    EXPECT_EQ(k1->id, 3);
    EXPECT_TRUE(math::get_keys(keys, 7, k0, k1, &typeid(ClassKey)));
    EXPECT_EQ(k0->id, 0);
    EXPECT_EQ(k1->id, 3);
    const auto sorted = math::get_sorted(Array<Ptr<ClassKey>>{keys[2], keys[0], keys[3], keys[1]});
    EXPECT_EQ(sorted[0]->id, 0);
    EXPECT_EQ(sorted[1]->id, 1);
    EXPECT_EQ(sorted[2]->id, 2);
    EXPECT_EQ(sorted[3]->id, 3);
}

TEST(MathKeyframes, FixInterpolationWithHeldTime) {
    const Array<Key> keys{{0, CurveKeyTypeEnum::linear, 0}, {10, CurveKeyTypeEnum::linear, 1}};
    Key k0, k1;
    Fix mix;
    EXPECT_TRUE(math::interpolate(keys, 5, k0, k1, mix, nullptr, 0));
    EXPECT_EQ(mix, R(32768));
    EXPECT_TRUE(math::interpolate(keys, 5, k0, k1, mix, nullptr, 4));
    EXPECT_EQ(mix, R(26214));
    EXPECT_FALSE(math::interpolate(keys, -1, k0, k1, mix, nullptr, 0));
    EXPECT_EQ(mix, F(0));
    float fmix = -1;
    EXPECT_TRUE(math::interpolate(keys, 5, k0, k1, fmix));
    EXPECT_EQ(fmix, 0.5f);
}

// Before the first key the float form still takes the mix from the first key's curve at 0 (the back curve
// gives a tiny negative value there); only an empty array gives 0.
TEST(MathKeyframes, FloatInterpolationBeforeTheFirstKeyUsesThatKeysCurve) {
    const Array<Key> keys{{10, CurveKeyTypeEnum::backEaseOut, 7}, {20, CurveKeyTypeEnum::linear, 8}};
    Key k0, k1;
    float mix = 99;
    EXPECT_FALSE(math::interpolate(keys, 5, k0, k1, mix));
    EXPECT_EQ(k0.id, 7);
    EXPECT_EQ(k1.id, 7);
    EXPECT_EQ(mix, easings::interpolate(0.0f, CurveKeyTypeEnum::backEaseOut));
    EXPECT_NE(mix, 0.0f);
    mix = 99;
    EXPECT_FALSE(math::interpolate(Array<Key>::New(0), 5, k0, k1, mix));
    EXPECT_EQ(mix, 0.0f);
}

// Every integer division helper raises what .NET raises for the one quotient that does not fit.
TEST(MathIntegers, TheMostNegativeValueDividedByMinusOneOverflows) {
    EXPECT_THROW(math::divide_floor(INT32_MIN, -1), OverflowException);
    EXPECT_THROW(math::divide_ceiling(INT32_MIN + 2, -1), OverflowException);  // (a + b - 1) is the minimum
    EXPECT_THROW(IntVec2(INT32_MIN, 0) / -1, OverflowException);
    EXPECT_EQ(math::divide_floor(INT32_MAX, -1), -INT32_MAX);
    EXPECT_EQ(math::divide_ceiling(INT32_MIN, -1), INT32_MIN + 2) << "the sum wraps first";
    EXPECT_EQ(math::divide_floor(-7, 2), -3);
    EXPECT_THROW(math::divide_ceiling(1, 0), DivideByZeroException);
}

#include <gtest/gtest.h>

#include <vector>

#include "core/random_generator.h"

using namespace StoneFinchGames::CommonLib;

namespace {
// Vector shapes the vector draws fill; the real vectors come from the geometry headers.
struct TestFixVec2 {
    Fix x, y;
};
struct TestFixVec3 {
    Fix x, y, z;
};
struct TestVec2 {
    float x, y;
};

std::vector<int32_t> draws(RandomGenerator& r, int n) {
    std::vector<int32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.get_int());
    return out;
}

// A generator whose next raw draw is s: word 1 minus word 22 gives s after init's indices.
RandomGenerator with_next_draw(int32_t s) {
    RandomGenerator r;
    r.init(0);
    r.seedArray[1] = s;
    r.seedArray[22] = 0;
    return r;
}
}  // namespace

TEST(RandomGenerator, KnownSequences) {
    struct Case {
        int32_t seed;
        std::vector<int32_t> first;
        int32_t thousandth;
    };
    const Case cases[] = {
        {0, {1559595546, 1755192844, 1649316166}, 39485280},
        {1, {534011718, 237820880, 1002897798}, 1623059226},
        {2147483647, {1559595546, 1755192844, 1649316172}, 25075516},  // word 55 wraps during seeding
        {123456789, {1091672793, 381850644, 1335622286}, 1146186095},
    };
    for (const auto& c : cases) {
        RandomGenerator r;
        r.init(c.seed);
        EXPECT_EQ(draws(r, 3), c.first) << c.seed;
        for (int i = 3; i < 1000; ++i) r.get_int();
        EXPECT_EQ(r.get_int(), c.thousandth) << c.seed;
    }
}

TEST(RandomGenerator, SeedSignDoesNotMatter) {
    RandomGenerator a, b, c, d;
    a.init(5);
    b.init(-5);
    EXPECT_EQ(draws(a, 100), draws(b, 100));
    c.init(INT32_MIN);
    d.init(INT32_MAX);
    EXPECT_EQ(draws(c, 100), draws(d, 100));
}

TEST(RandomGenerator, CopyingTheStoredFieldsContinuesTheSequence) {
    RandomGenerator a;
    a.init(42);
    draws(a, 17);
    RandomGenerator fields;
    fields.inext = a.inext;
    fields.inextp = a.inextp;
    fields.seedArray = Array<int32_t>::from(a.seedArray.begin(), a.seedArray.end());
    RandomGenerator copy = a;
    auto expected = draws(a, 200);
    EXPECT_EQ(draws(fields, 200), expected);
    EXPECT_EQ(draws(copy, 200), expected);
    // The copy owns its table: drawing from it did not move the original.
    RandomGenerator b;
    b.init(42);
    draws(b, 17 + 200);
    EXPECT_EQ(a.get_int(), b.get_int());
}

TEST(RandomGenerator, ReseedingRestartsTheSequence) {
    RandomGenerator r;
    r.init(9);
    auto first = draws(r, 10);
    r.init(9);
    EXPECT_EQ(draws(r, 10), first);
    EXPECT_EQ(r.inextp, 31);
}

TEST(RandomGenerator, UnseededOrTruncatedTableIsRefused) {
    RandomGenerator r;
    EXPECT_FALSE(r.IsSeeded());
    EXPECT_THROW(r.get_int(), InvalidOperationException);
    r.seedArray = Array<int32_t>::New(10);  // a damaged stored table
    EXPECT_THROW(r.get_int(), InvalidOperationException);
    // Indices out of their range (damaged stored state) stay inside the table.
    RandomGenerator s;
    s.init(3);
    s.inext = -7;
    s.inextp = 1000;
    EXPECT_NO_THROW(s.get_int());
    EXPECT_EQ(s.inext, 1);
    EXPECT_EQ(s.inextp, 1);
    // int.MaxValue is reset the same way (the increment must not overflow).
    s.inext = 2147483647;
    s.inextp = 2147483647;
    EXPECT_NO_THROW(s.get_int());
    EXPECT_EQ(s.inext, 1);
    EXPECT_EQ(s.inextp, 1);
}

TEST(RandomGenerator, IntegerRanges) {
    RandomGenerator r;
    r.init(77);
    for (int i = 0; i < 2000; ++i) {
        int32_t v = r.get_int_exclusive(10, 3);
        EXPECT_TRUE(v >= 3 && v < 10);
        v = r.get_int_inclusive(1, 6);
        EXPECT_TRUE(v >= 1 && v <= 6);
        EXPECT_EQ(r.get_int_inclusive(0, 0), 0);
        v = r.get_int_exclusive(-5);
        EXPECT_TRUE(v >= -5 && v < 0);
        v = r.get_int_inclusive(INT32_MIN, INT32_MAX);  // the whole range, no wrap of max + 1
        (void)v;
        v = r.get_int_inclusive(0, INT32_MAX);
        EXPECT_GE(v, 0);
    }
    // An empty range returns its bound and still consumes one draw.
    RandomGenerator a, b;
    a.init(4);
    b.init(4);
    EXPECT_EQ(a.get_int_exclusive(7, 7), 7);
    b.get_int();
    EXPECT_EQ(a.get_int(), b.get_int());
}

TEST(RandomGenerator, DrawFormulas) {
    // lo + s * (hi - lo) / 2^31
    auto r = with_next_draw(1073741824);
    EXPECT_EQ(r.get_int_exclusive(0, 100), 50);
    r = with_next_draw(2147483646);
    EXPECT_EQ(r.get_int_exclusive(INT32_MIN, INT32_MAX), 2147483643);
    r = with_next_draw(1073741824);
    EXPECT_TRUE(r.get_bool());
    r = with_next_draw(1073741823);
    EXPECT_FALSE(r.get_bool());
    r = with_next_draw(2147483584);
    EXPECT_EQ(r.get_float(), 1.0f);
    r = with_next_draw(2147483583);
    EXPECT_LT(r.get_float(), 1.0f);
    r = with_next_draw(1073741824);
    EXPECT_EQ(r.get_float(2.0f, 4.0f), 3.0f);
    r = with_next_draw(1073741824);
    EXPECT_EQ(r.get_float(8.0f), 4.0f);
    r = with_next_draw(0);
    EXPECT_EQ(r.get_float_around(10.0f, 2.0f), 8.0f);
    r = with_next_draw(0);  // r = -d: the low side at maxSpread below
    EXPECT_EQ(r.get_float_around(10.0f, 1.0f, 3.0f), 7.0f);
    r = with_next_draw(2147483646);  // u = 1: r = d > 0, at maxSpread above
    EXPECT_EQ(r.get_float_around(10.0f, 1.0f, 3.0f), 13.0f);
    r = with_next_draw(0);
    TestVec2 dir = r.get_direction<TestVec2>();
    EXPECT_EQ(dir.x, 1.0f);
    EXPECT_EQ(dir.y, 0.0f);
}

TEST(RandomGenerator, UlongTakesThreeDrawsInOrder) {
    RandomGenerator a, b;
    a.init(11);
    b.init(11);
    uint64_t s1 = static_cast<uint64_t>(b.get_int()), s2 = static_cast<uint64_t>(b.get_int()),
             s3 = static_cast<uint64_t>(b.get_int());
    EXPECT_EQ(a.get_ulong(), (((s1 << 31) | s2) << 2) | (s3 & 3));
    EXPECT_EQ(a.get_int(), b.get_int());
}

TEST(RandomGenerator, FixedPointDraws) {
    RandomGenerator r;
    r.init(5);
    for (int i = 0; i < 1000; ++i) {
        Fix v = r.get_fix(Fix::from_int(2), Fix::from_int(-3));
        EXPECT_TRUE(v >= Fix::from_int(-3) && v < Fix::from_int(2));
        v = r.get_fix_around(Fix::One, Fix::One / 2);
        EXPECT_TRUE(v >= Fix::One / 2 && v < Fix::from_int(3) / 2);
        TestFixVec2 d = r.get_fix_direction<TestFixVec2>();
        Fix len = Fix::Sqrt(d.x * d.x + d.y * d.y);
        EXPECT_NEAR(static_cast<double>(len), 1.0, 0.001);
    }
    // The vector draw takes x, y, z in that order.
    RandomGenerator a, b;
    a.init(6);
    b.init(6);
    TestFixVec3 lo{Fix::Zero, Fix::from_int(10), Fix::from_int(-5)};
    TestFixVec3 hi{Fix::One, Fix::from_int(20), Fix::from_int(5)};
    TestFixVec3 v = a.get_fix(lo, hi);
    EXPECT_EQ(v.x, b.get_fix(lo.x, hi.x));
    EXPECT_EQ(v.y, b.get_fix(lo.y, hi.y));
    EXPECT_EQ(v.z, b.get_fix(lo.z, hi.z));
    // An angle of exactly 90.0 gives (0, 1.0) from the quarter-sine table: s * 360.0 / 2^31 = 90.0.
    auto q = with_next_draw(536870912);
    TestFixVec2 up = q.get_fix_direction<TestFixVec2>();
    EXPECT_EQ(up.x, Fix::Zero);
    EXPECT_EQ(up.y, Fix::One);
}

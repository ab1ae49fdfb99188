// Exact results of the routines whose steps are fixed (arc tangent, fractional powers, long segments,
// segments behind a moving shape, the weighted pick's boundary). Each test compares the routine with a
// step-by-step model written here over a table of inputs, and checks that the table tells the model
// apart from a plausible slip (one iteration less, a shortened loop, truncation instead of rounding),
// so that such a slip in the routine fails the test; the boundaries are pinned case by case.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "core/collision.h"
#include "core/fix_ellipse.h"
#include "core/fix_math.h"
#include "core/math.h"
#include "core/random_generator.h"
#include "core/weighted_choice.h"
#include "fix_literals.h"
#include "scripted_draws.h"

using namespace StoneFinchGames::CommonLib;
using namespace fix_literals;

namespace {

// ---- arc tangent ----

constexpr int32_t kCordicAngles[24] = {2949120, 1740967, 919879, 466945, 234379, 117304, 58666, 29335,
                                       14668,   7334,    3667,   1833,   917,    458,    229,    115,
                                       57,      29,      14,     7,      4,      2,      1,      0};

int32_t model_atan2(int32_t y, int32_t x, int iterations) {
    if (x == 0 && y == 0) return 0;
    int32_t angle = 0;
    if (x < 0) {
        if (y < 0) {
            angle = -90 * 65536;
            const int32_t nx = -y;
            y = x;
            x = nx;
        } else if (y > 0) {
            angle = 90 * 65536;
            const int32_t nx = y;
            y = -x;
            x = nx;
        } else {
            angle = 180 * 65536;
        }
    }
    for (int i = 0; i < iterations; ++i) {
        if (y > 0) {
            angle += kCordicAngles[i];
            const int32_t nx = x + (y >> i);
            y -= x >> i;
            x = nx;
        } else if (y < 0) {
            angle -= kCordicAngles[i];
            const int32_t nx = x - (y >> i);
            y += x >> i;
            x = nx;
        } else {
            break;
        }
    }
    return angle;
}

// Points all round the origin at several distances (within the range where the sums cannot wrap).
std::vector<std::pair<int32_t, int32_t>> atan2_points() {
    std::vector<std::pair<int32_t, int32_t>> points;
    uint32_t state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>(state >> 1);
    };
    for (int k = 0; k < 400; ++k) {
        const int32_t scale = 1 << (8 + k % 15);  // from 1/256 to 64 units
        points.emplace_back(next() % (2 * scale) - scale, next() % (2 * scale) - scale);
    }
    for (int32_t v : {1, 3, 65536, 65537, 1000000}) {
        points.emplace_back(v, -v);
        points.emplace_back(-v, v);
        points.emplace_back(v, 0);
        points.emplace_back(0, -v);
        points.emplace_back(-v, -v - 1);
    }
    return points;
}

TEST(ExactResults, Atan2RunsEighteenCordicIterations) {
    // Pinned: a shallow angle, and a point in the left half-plane (the true angles are 0.000874 and
    // 153.43495 degrees).
    EXPECT_EQ(Fix::Atan2(R(1), R(65536)).raw, -9);
    EXPECT_EQ(Fix::Atan2(R(65536), R(-131072)).raw, 10055499);
    int differs17 = 0, differs19 = 0;
    for (auto [y, x] : atan2_points()) {
        const int32_t expected = model_atan2(y, x, 18);
        ASSERT_EQ(Fix::Atan2(R(y), R(x)).raw, expected) << "y=" << y << " x=" << x;
        differs17 += model_atan2(y, x, 17) != expected;
        differs19 += model_atan2(y, x, 19) != expected;
    }
    EXPECT_GT(differs17, 50) << "the points tell 18 iterations from 17";
    EXPECT_GT(differs19, 50) << "the points tell 18 iterations from 19";
}

// ---- fractional powers ----

constexpr int64_t kInvFact[14] = {4294967296LL, 4294967296LL, 2147483648LL, 715827883LL, 178956971LL,
                                  35791394LL,   5965232LL,    852176LL,     106522LL,    11836LL,
                                  1184LL,       108LL,        9LL,          1LL};
constexpr int64_t kLn2Const = 0xB17217F8LL;

struct PowSlip {
    int lastTerm = 13;         // the series' last term
    bool roundK = true;        // k rounded to the nearest integer (false: truncated toward minus infinity)
    bool roundSeries = true;   // products rounded (false: truncated)
};

int32_t model_pow_fraction(Fix a, Fix b, PowSlip slip = {}) {
    const Fix t = b * Fix::Log2(a);
    const int32_t k = slip.roundK ? static_cast<int32_t>((int64_t{t.raw} + 32768) >> 16) : (t.raw >> 16);
    const uint32_t shift = static_cast<uint32_t>(k >= 0 ? k : -k) & 31u;
    const int32_t result = k >= 0 ? static_cast<int32_t>(uint32_t{65536} << shift) : (65536 >> shift);
    const int64_t f = int64_t{t.raw} - int64_t{k} * 65536;
    const int64_t x = (f * kLn2Const + 32768) >> 16;
    if (x == 0) return result;
    const int64_t half = slip.roundSeries ? (int64_t{1} << 31) : 0;
    int64_t sum = x, term = x;
    for (int i = 2; i <= slip.lastTerm && term != 0; ++i) {
        term = (term * x + half) >> 32;
        sum += (term * kInvFact[i] + half) >> 32;
    }
    return static_cast<int32_t>(
        static_cast<uint32_t>(result) +
        static_cast<uint32_t>((static_cast<int64_t>(result) * sum + (int64_t{1} << 31)) >> 32));
}

TEST(ExactResults, FractionalPowersAndExponentialsFollowTheSeries) {
    std::vector<std::pair<Fix, Fix>> cases;
    for (int32_t aRaw : {1, 300, 16384, 32768, 65535, 65537, 98304, 131072, 200000, 655360, 6553600, 2147483647})
        for (int32_t bRaw : {1, 16384, 32768, 49152, 65535, 98304, 100000, 229376, -16384, -32768, -98304,
                             -150000, 7})
            cases.emplace_back(R(aRaw), R(bRaw));
    int differs[3] = {0, 0, 0};
    for (auto [a, b] : cases) {
        const int32_t expected = model_pow_fraction(a, b);
        ASSERT_EQ(math::pow(a, b).raw, expected) << "a=" << a.raw << " b=" << b.raw;
        differs[0] += model_pow_fraction(a, b, {6, true, true}) != expected;
        differs[1] += model_pow_fraction(a, b, {13, false, true}) != expected;
        differs[2] += model_pow_fraction(a, b, {13, true, false}) != expected;
    }
    // The exponential is the power of e, on both sides of zero.
    for (int32_t bRaw : {1, 32767, 32768, 32769, 65537, 98303, 98304, -32768, -32769, -98304, -163840, 655359})
        ASSERT_EQ(math::exp(R(bRaw)).raw, model_pow_fraction(Fix::e, R(bRaw))) << "b=" << bRaw;
    EXPECT_GT(differs[0], 0) << "the table tells a series cut after 6 terms from the full one";
    EXPECT_GT(differs[1], 0) << "the table tells a truncated k from a rounded one";
    EXPECT_GT(differs[2], 0) << "the table tells truncated series products from rounded ones";
    // Pinned: 2 to the power 0.5 and e to the power 0.5.
    EXPECT_EQ(math::pow(F(2), R(32768)).raw, 92682);
    EXPECT_EQ(math::exp(R(32768)).raw, 108050);
}

// ---- long segments ----

FixVec2 halve(FixVec2 v) {
    return {R(static_cast<int32_t>((int64_t{v.x.raw} + 1) >> 1)), R(static_cast<int32_t>((int64_t{v.y.raw} + 1) >> 1))};
}
struct SegmentSlip {
    int32_t limit = 180;   // halves while the length is above this many units
    bool onlyOnce = false;  // halves at most once
};

// The distance and closest point for a p whose projection falls inside the segment (n stays as given).
std::pair<Fix, FixVec2> model_inner_distance(FixVec2 p, FixVec2 a, FixVec2 b, FixVec2 n, SegmentSlip slip = {}) {
    FixVec2 sa = a, sb = b, sp = p;
    const Fix limit = F(slip.limit);
    for (int halvings = 0; math::abs(sa.x - sb.x) + math::abs(sa.y - sb.y) > limit; ++halvings) {
        if (slip.onlyOnce && halvings == 1) break;
        sa = halve(sa);
        sb = halve(sb);
        sp = halve(sp);
    }
    const FixVec2 ab = sb - sa;
    const Fix t = (sp - sa).dot(ab) / ab.dot(ab);
    const FixVec2 c = a + (b - a) * t;
    return {(p - c).dot(n), c};
}

TEST(ExactResults, SegmentsLongerThan180UnitsAreHalvedUntilTheyFitForTheProjection) {
    struct Case {
        FixVec2 p, a, b, n;
    };
    // A segment of exactly 180 units is used as it is; one raw longer is halved once.
    std::vector<Case> cases = {
        {{R(3276801), R(655363)}, {R(-1), R(1)}, {R(11796479), R(1)}, {R(0), F(1)}},
        {{R(3276801), R(655363)}, {R(-1), R(1)}, {R(11796480), R(1)}, {R(0), F(1)}},
    };
    // Slanted segments from 180 to 3000 units long with odd raw coordinates, and points whose projection
    // falls inside them.
    uint32_t state = 777;
    auto next = [&state](int32_t range) {
        state = state * 1103515245u + 12345u;
        return static_cast<int32_t>((state >> 1) % static_cast<uint32_t>(range));
    };
    for (int k = 0; k < 300; ++k) {
        const FixVec2 a{R(next(1 << 24) - (1 << 23) | 1), R(next(1 << 24) - (1 << 23) | 1)};
        const int32_t length = 180 * 65536 + next(2820 * 65536);
        const int32_t dx = next(length + 1);
        const FixVec2 b{R(a.x.raw + (next(2) ? dx : -dx)), R(a.y.raw + (next(2) ? length - dx : dx - length))};
        const FixVec2 dir = (b - a).get_normalized();
        const FixVec2 n{-dir.y, dir.x};
        const Fix u = R(13107 + next(39321));  // 0.2 to 0.8
        const FixVec2 p = a + (b - a) * u + n * R(next(20 * 65536) - 10 * 65536);
        cases.push_back({p, a, b, n});
    }
    int differsLimit = 0, differsOnce = 0;
    for (const Case& c : cases) {
        FixVec2 n = c.n, closest;
        const Fix d = math::point_segment_distance(c.p, c.a, c.b, n, closest);
        const auto [expected, expectedClosest] = model_inner_distance(c.p, c.a, c.b, c.n);
        ASSERT_EQ(d.raw, expected.raw) << c.p.x.raw << "," << c.p.y.raw;
        ASSERT_EQ(closest, expectedClosest) << c.p.x.raw << "," << c.p.y.raw;
        ASSERT_EQ(n, c.n) << "the projection falls inside the segment";
        const auto limit256 = model_inner_distance(c.p, c.a, c.b, c.n, {256, false});
        const auto once = model_inner_distance(c.p, c.a, c.b, c.n, {180, true});
        differsLimit += limit256.second != expectedClosest || limit256.first != expected;
        differsOnce += once.second != expectedClosest || once.first != expected;
    }
    // Above 181 units the squared length no longer fits a Fix: a higher limit or a single halving wraps.
    EXPECT_GT(differsLimit, 30) << "the table tells a limit of 256 units from 180";
    EXPECT_GT(differsOnce, 30) << "the table tells a single halving from halving until the segment fits";
}

// ---- segments behind the moving shape ----

// A unit circle at (0, 0.5) moving straight down by `fall` onto a floor along y = 0 (normal up), one correction
// step: the end point lies 0.5 - fall from the floor.
struct FallResult {
    bool hit;
    FixVec2 displacement;
    int32_t contacts;
};
FallResult fall_onto_floor(Fix fall, bool infinite) {
    SegmentList lines;
    lines.add(FixLineSegment2d_s(V(-100, 0), V(100, 0), V(0, 1), 9, 4, infinite));
    List<ContactPoint_s> contacts = List<ContactPoint_s>::New();
    FixVec2 displacement{Fix::Zero, -fall};
    int32_t iter = 0;
    const bool hit = math::simulate_collision_internal(FixVec2{Fix::Zero, R(32768)}, displacement, lines, iter,
                                                       contacts, R(-32768 + 1), V(1, 1));
    return {hit, displacement, contacts.Count()};
}

TEST(ExactResults, OnlyAnInfiniteSegmentHoldsAShapeAFullRadiusBehindIt) {
    // End point 1.0 behind the floor exactly: a finite floor no longer holds it, an infinite one does.
    const Fix fullRadiusBehind = R(98304);  // 1.5
    FallResult finite = fall_onto_floor(fullRadiusBehind, false);
    EXPECT_FALSE(finite.hit);
    EXPECT_EQ(finite.displacement, (FixVec2{Fix::Zero, -fullRadiusBehind})) << "passes through";
    EXPECT_EQ(finite.contacts, 0);
    FallResult infinite = fall_onto_floor(fullRadiusBehind, true);
    EXPECT_TRUE(infinite.hit);
    EXPECT_EQ(infinite.contacts, 1);
    // Stopped: the end point goes back by (1.0 - dist) x 1.001 = 2.0 x 1.001 along the normal.
    EXPECT_EQ(infinite.displacement.y.raw, -98304 + (F(2) * R(65601)).raw);
    EXPECT_EQ(infinite.displacement.x, Fix::Zero);

    // One step less behind: both hold it.
    FallResult justInside = fall_onto_floor(R(98304 - 1), false);
    EXPECT_TRUE(justInside.hit);
    EXPECT_EQ(justInside.contacts, 1);
    // Far behind: only the infinite floor still holds it.
    EXPECT_FALSE(fall_onto_floor(F(5), false).hit);
    EXPECT_TRUE(fall_onto_floor(F(5), true).hit);
    // In front: a contact only closer than one radius, for both kinds.
    for (bool inf : {false, true}) {
        EXPECT_FALSE(fall_onto_floor(R(-32768), inf).hit) << "moving up, away from the floor";
        EXPECT_TRUE(fall_onto_floor(R(1), inf).hit) << "end point 0.5 above: closer than a radius";
    }
}

// ---- weighted pick boundary ----

struct Weighted : IProbability {
    explicit Weighted(int32_t w) : weight(w) {}
    int32_t weight;
    int32_t Probability() const override { return weight; }
    int32_t get_probability() const override { return weight; }
};

int32_t pick_list(const std::vector<int32_t>& weights, int32_t draw) {
    List<Ptr<Weighted>> l = List<Ptr<Weighted>>::New();
    for (int32_t w : weights) l.Add(make<Weighted>(w));
    ScriptedDraws g{{draw}};
    return utils::index_random_with_probability(l, g);
}

int32_t pick_immediate(const std::vector<int32_t>& weights, int32_t draw) {
    utils::im_get_random_begin();
    for (size_t i = 0; i < weights.size(); ++i) utils::im_get_random_add(static_cast<int32_t>(i), weights[i]);
    ScriptedDraws g{{draw}};
    return utils::im_get_random_end(g);
}

TEST(ExactResults, WeightedPickBoundaryBelongsToTheNextEntryInBothForms) {
    struct Case {
        std::vector<int32_t> weights;
        int32_t draw, expected;
    };
    // target = (total x draw) >> 31 in 64 bits; an entry wins while target < the running sum, so a target equal
    // to the sum so far goes to the next entry with a weight.
    const Case cases[] = {
        {{1, 0, 3}, 536870911, 0},               // target 0
        {{1, 0, 3}, 536870912, 2},               // target 1 = the first sum: past the zero weight to the third
        {{2, 2}, 1073741823, 0},                 // target 1
        {{2, 2}, 1073741824, 1},                 // target 2 = the first sum
        {{1000000000, 1000000000}, 1073741823, 0},  // target 999999999: the product needs 64 bits
        {{1000000000, 1000000000}, 1073741824, 1},  // target 1000000000
        {{1000000000, 1000000000}, 2147483646, 1},  // the highest draw
        {{0, 0, 5}, 0, 2},                       // leading zero weights never win
        {{7}, 2147483646, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(pick_list(c.weights, c.draw), c.expected) << "list, draw " << c.draw;
        EXPECT_EQ(pick_immediate(c.weights, c.draw), c.expected) << "immediate, draw " << c.draw;
    }
}

}  // namespace

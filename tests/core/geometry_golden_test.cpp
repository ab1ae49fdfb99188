// A fixed pseudo-random scenario of collision and zone queries, hashed: the value is committed, and every
// build (sanitizer, release, any machine) must reproduce it bit for bit.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/collision.h"
#include "core/zone.h"

using namespace StoneFinchGames::CommonLib;

namespace {

// The scenario's own generator (a 64-bit LCG), so the golden value depends on the geometry alone.
struct Lcg {
    uint64_t s = 0x9E3779B97F4A7C15ull;
    uint32_t next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(s >> 32);
    }
    // A raw in [-range, range) units.
    Fix fix(int32_t range) {
        const int64_t span = static_cast<int64_t>(range) * 2 * 65536;
        return Fix(
            static_cast<int32_t>(static_cast<int64_t>(next() % static_cast<uint64_t>(span)) - span / 2));
    }
    Fix positive(int32_t lo_raw, int32_t hi_raw) {
        return Fix(lo_raw + static_cast<int32_t>(next() % static_cast<uint32_t>(hi_raw - lo_raw)));
    }
    FixVec2 vec(int32_t range) { return {fix(range), fix(range)}; }
};

struct Hash {
    uint64_t h = 1469598103934665603ull;
    void add(uint32_t v) {
        for (int i = 0; i < 4; ++i) {
            h ^= (v >> (8 * i)) & 0xFF;
            h *= 1099511628211ull;
        }
    }
    void add(Fix f) { add(static_cast<uint32_t>(f.raw)); }
    void add(FixVec2 v) {
        add(v.x);
        add(v.y);
    }
    void add(bool b) { add(b ? 1u : 0u); }
};

// A walkable room with a slanted wall, an obstacle and a concave notch.
SegmentList level_segments() {
    SegmentList lines;
    const Zone_s room(Array<FixVec2>{{Fix::from_int(-20), Fix::from_int(-10)},
                                     {Fix::from_int(-20), Fix::from_int(10)},
                                     {Fix::from_int(5), Fix::from_int(12)},
                                     {Fix::from_int(20), Fix::from_int(10)},
                                     {Fix::from_int(20), Fix::from_int(0)},
                                     {Fix::from_int(12), Fix::from_int(0)},
                                     {Fix::from_int(12), Fix::from_int(-10)}});
    const Zone_s pillar = Zone_s(Rect_s(-6, 2, 3, 2)).get_inverted();
    const FixBoundingBox2d_s all(FixVec2(Fix::from_int(-100)), FixVec2(Fix::from_int(100)));
    room.add_potential_collision_lines(lines, all, 1, 0, FixVec2::zero, false, false);
    pillar.add_potential_collision_lines(lines, all, 2, 1, FixVec2::zero, false, false);
    return lines;
}

uint64_t run_scenario(int (&hits)[5]) {
    for (int& h : hits) h = 0;
    Lcg rng;
    Hash hash;
    const SegmentList level = level_segments();
    Zone_s room(Array<FixVec2>{{Fix::from_int(-20), Fix::from_int(-10)},
                               {Fix::from_int(-20), Fix::from_int(10)},
                               {Fix::from_int(5), Fix::from_int(12)},
                               {Fix::from_int(20), Fix::from_int(10)},
                               {Fix::from_int(20), Fix::from_int(0)},
                               {Fix::from_int(12), Fix::from_int(0)},
                               {Fix::from_int(12), Fix::from_int(-10)}});
    const Zone_s obstacle = Zone_s(Rect_s(3, -2, 4, 3)).get_inverted();
    for (int query = 0; query < 10000; ++query) {
        switch (query % 5) {
            case 0: {  // an ellipse moving against the level's segments
                SegmentList lines;
                for (int32_t i = 0; i < level.Count(); ++i) lines.add(level.Array()[i]);
                const FixEllipse_s e(rng.vec(15),
                                     FixVec2(rng.positive(20000, 120000), rng.positive(20000, 120000)));
                FixVec2 d = rng.vec(6);
                List<ContactPoint_s> contacts = List<ContactPoint_s>::New();
                const bool hit = math::new_simulate_collision(e, d, lines, contacts, Fix(-45000), 8);
                hits[0] += hit;
                hash.add(hit);
                hash.add(d);
                hash.add(static_cast<uint32_t>(contacts.Count()));
                for (const ContactPoint_s& c : contacts) {
                    hash.add(c.position);
                    hash.add(c.normal);
                    hash.add(c.objectUid);
                    hash.add(c.sliding);
                }
                break;
            }
            case 1: {  // an ellipse moving inside the room zone
                const FixEllipse_s e(rng.vec(8),
                                     FixVec2(rng.positive(30000, 100000), rng.positive(30000, 100000)));
                FixVec2 d = rng.vec(12), n;
                const bool hit = room.simulate_collision(e, d, n);
                hits[1] += hit;
                hash.add(hit);
                hash.add(d);
                hash.add(n);
                break;
            }
            case 2: {  // an ellipse against an obstacle zone
                const FixEllipse_s e(rng.vec(10),
                                     FixVec2(rng.positive(30000, 100000), rng.positive(30000, 100000)));
                FixVec2 d = rng.vec(8), n;
                const bool hit = obstacle.simulate_collision(e, d, n);
                hits[2] += hit;
                hash.add(hit);
                hash.add(d);
                hash.add(n);
                break;
            }
            case 3: {  // point tests and distances
                const FixVec2 p = rng.vec(22);
                const bool inside = room.is_point_inside(p);
                hits[3] += inside;
                hash.add(inside);
                hash.add(obstacle.is_point_inside(p));
                const FixLineSegment2d_s& s = level.Array()[static_cast<int32_t>(rng.next() % level.Count())];
                FixVec2 n = s.n, c;
                hash.add(math::point_segment_distance(p, s.v1, s.v2, n, c));
                hash.add(n);
                hash.add(c);
                break;
            }
            default: {  // ellipses pushing each other
                const FixEllipse_s a(rng.vec(3),
                                     FixVec2(rng.positive(30000, 90000), rng.positive(30000, 90000)));
                const FixEllipse_s b(rng.vec(3),
                                     FixVec2(rng.positive(30000, 90000), rng.positive(30000, 90000)));
                FixVec2 da, db;
                const bool hit = math::ellipses_collision(a, b, da, db, (query & 8) != 0);
                hits[4] += hit;
                hash.add(hit);
                hash.add(da);
                hash.add(db);
                break;
            }
        }
    }
    hash.add(static_cast<uint32_t>(room.get_triangulated().Length()));
    for (const FixVec2& p : room.get_triangulated()) hash.add(p);
    return hash.h;
}

}  // namespace

TEST(GeometryGolden, TenThousandCollisionAndZoneQueriesHashToTheCommittedValue) {
    int hits[5];
    const uint64_t h = run_scenario(hits);
    EXPECT_EQ(h, 0x94c05e0ee6b5e306ull) << std::hex << "0x" << h;
    // Every kind of query both meets and misses often enough for the hash to cover both paths.
    for (int k = 0; k < 5; ++k) {
        EXPECT_GT(hits[k], 200) << k;
        EXPECT_LT(hits[k], 1800) << k;
    }
    // Running it again in the same process gives the same value (no hidden state).
    int again[5];
    EXPECT_EQ(run_scenario(again), h);
}

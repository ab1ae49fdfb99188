// Collision and zone queries: one ellipse moving against 100 segments, and a 64-point zone.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/collision.h"
#include "core/fix_math.h"
#include "core/zone.h"

using namespace StoneFinchGames::CommonLib;

namespace {

Fix F(int32_t n) {
    return Fix::from_int(n);
}

// 100 segments: the edges of a 100-point walkable ring of radius 20 around the origin (wound clockwise).
SegmentList ring_segments(int32_t count) {
    Array<FixVec2> pts = Array<FixVec2>::New(count);
    for (int32_t i = 0; i < count; ++i) {
        // Clockwise with y up: angles decreasing.
        const Fix deg = Fix(-static_cast<int32_t>((static_cast<int64_t>(i) * 360 * 65536) / count));
        pts[i] = FixVec2::new_direction_degrees(deg) * F(20);
    }
    SegmentList lines;
    Zone_s(pts).add_potential_collision_lines(lines, FixBoundingBox2d_s(FixVec2(F(-100)), FixVec2(F(100))), 1,
                                              0, FixVec2::zero, false, false);
    return lines;
}

Zone_s ring_zone(int32_t count) {
    Array<FixVec2> pts = Array<FixVec2>::New(count);
    for (int32_t i = 0; i < count; ++i) {
        const Fix deg = Fix(-static_cast<int32_t>((static_cast<int64_t>(i) * 360 * 65536) / count));
        pts[i] = FixVec2::new_direction_degrees(deg) * F(20);
    }
    return Zone_s(pts);
}

void BM_EllipseAgainst100Segments(benchmark::State& state) {
    const SegmentList source = ring_segments(100);
    SegmentList lines;
    List<ContactPoint_s> contacts = List<ContactPoint_s>::New();
    const FixEllipse_s e(FixVec2(F(10), F(0)), FixVec2(F(1), Fix(45000)));
    int64_t hits = 0;
    for (auto _ : state) {
        // The routine rewrites the segments in place: each query works on a fresh copy, as callers do.
        lines.clear();
        for (int32_t i = 0; i < source.Count(); ++i) lines.add(source.Array()[i]);
        contacts.Clear();
        FixVec2 d(F(12), F(3));  // into the ring's wall, sliding
        hits += math::new_simulate_collision(e, d, lines, contacts, Fix(-45000), 16);
        benchmark::DoNotOptimize(d);
    }
    state.counters["hit_ratio"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EllipseAgainst100Segments);

void BM_Zone64SimulateCollision(benchmark::State& state) {
    const Zone_s z = ring_zone(64);
    const FixEllipse_s e(FixVec2(F(10), F(0)), FixVec2(F(1), Fix(45000)));
    for (auto _ : state) {
        FixVec2 d(F(12), F(3)), n;
        benchmark::DoNotOptimize(z.simulate_collision(e, d, n));
        benchmark::DoNotOptimize(d);
    }
}
BENCHMARK(BM_Zone64SimulateCollision);

void BM_Zone64PointInside(benchmark::State& state) {
    const Zone_s z = ring_zone(64);
    int32_t i = 0;
    for (auto _ : state) {
        const FixVec2 p(Fix((i * 7919) % (40 << 16) - (20 << 16)),
                        Fix((i * 104729) % (40 << 16) - (20 << 16)));
        benchmark::DoNotOptimize(z.is_point_inside(p));
        ++i;
    }
}
BENCHMARK(BM_Zone64PointInside);

void BM_Zone64CollisionLines(benchmark::State& state) {
    const Zone_s z = ring_zone(64);
    SegmentList lines;
    const FixBoundingBox2d_s bb(FixVec2(F(5), F(-5)), FixVec2(F(25), F(5)));
    for (auto _ : state) {
        lines.clear();
        z.add_potential_collision_lines(lines, bb, 1, 0, FixVec2::zero, false, false);
        benchmark::DoNotOptimize(lines.Count());
    }
}
BENCHMARK(BM_Zone64CollisionLines);

void BM_Zone64Triangulate(benchmark::State& state) {
    const Zone_s z = ring_zone(64);
    for (auto _ : state) {
        Zone_s copy = z.create_clone();  // no cached triangles
        benchmark::DoNotOptimize(copy.get_triangulated().Length());
    }
}
BENCHMARK(BM_Zone64Triangulate);

}  // namespace

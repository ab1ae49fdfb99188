#pragma once
// RandomGenerator: the seeded generator of the simulation, a subtractive generator over 55 words.
// The same seed followed by the same draws yields the same values on every machine; copying the
// three stored fields (or writing them to a record and reading them back) continues the sequence.
//
// The draws that return vectors (get_fix of FixVec3, get_fix_direction, get_direction) are
// templates whose vector type defaults to FixVec2, FixVec3 or Vec2: include the geometry header
// that defines the vector where you call them.
#include <cmath>
#include <cstdint>

#include "core/array.h"
#include "core/fix.h"

namespace StoneFinchGames::CommonLib {

struct FixVec2;
struct FixVec3;
struct Vec2;

class RandomGenerator {
public:
    static constexpr int32_t MSEED = 161803398;
    static constexpr int32_t MBIG = 2147483647;
    static constexpr int32_t TABLE_LENGTH = 56;
    static constexpr int32_t INITIAL_LAG = 21;

    // Stored fields.
    int32_t inext = 0;
    int32_t inextp = 0;
    Array<int32_t> seedArray;  // null until init

    RandomGenerator() = default;
    // Copies own their table (a copy continues the sequence on its own).
    RandomGenerator(const RandomGenerator& o)
        : inext(o.inext), inextp(o.inextp), seedArray(copy_of(o.seedArray)) {}
    RandomGenerator& operator=(const RandomGenerator& o) {
        if (this != &o) {
            inext = o.inext;
            inextp = o.inextp;
            seedArray = copy_of(o.seedArray);
        }
        return *this;
    }
    RandomGenerator(RandomGenerator&&) = default;
    RandomGenerator& operator=(RandomGenerator&&) = default;

    // Reseeds; the old table is discarded.
    void init(int32_t seed);
    bool IsSeeded() const { return seedArray.length_or_zero() >= TABLE_LENGTH; }

    // The next raw value, 0..2147483646. A generator that was never seeded (or whose stored table
    // is shorter than 56 words) raises InvalidOperationException.
    int32_t get_int() {
        if (seedArray.length_or_zero() < TABLE_LENGTH) throw_not_seeded();
        int32_t* a = seedArray.data();
        // A stored index outside 0..54 (read from a record) starts again at 1; int.MaxValue too, without
        // the signed overflow of the increment.
        int32_t i = wrap::add(inext, 1);
        if (static_cast<uint32_t>(i) > 55u) i = 1;
        int32_t j = wrap::add(inextp, 1);
        if (static_cast<uint32_t>(j) > 55u) j = 1;
        int32_t s = wrap::sub(a[i], a[j]);
        if (s == MBIG) s = MBIG - 1;
        if (s < 0) s = wrap::add(s, MBIG);
        a[i] = s;
        inext = i;
        inextp = j;
        return s;
    }

    // In [lo, hi) where lo, hi are the smaller and larger bound; lo when they are equal.
    int32_t get_int_exclusive(int32_t min, int32_t max) { return draw_between(min, max); }
    int32_t get_int_exclusive(int32_t max) { return draw_between(0, max); }
    // get_int_exclusive of min, max + 1 (the upper bound taken in 64 bits, so max = int.MaxValue works).
    int32_t get_int_inclusive(int32_t min, int32_t max) { return draw_between(min, int64_t{max} + 1); }
    int32_t get_int_inclusive(int32_t max) { return draw_between(0, int64_t{max} + 1); }
    bool get_bool() { return get_int() > 0x3FFFFFFF; }
    uint64_t get_ulong();

    Fix get_fix(Fix min, Fix max) { return Fix(get_int_exclusive(min.raw, max.raw)); }
    Fix get_fix_around(Fix baseValue, Fix spread) { return get_fix(baseValue - spread, baseValue + spread); }
    template <class V = FixVec3>
    requires requires(V v) {
        v.x.raw;
        v.y.raw;
        v.z.raw;
    }
    V get_fix(const V& min, const V& max) {
        Fix x = get_fix(min.x, max.x);
        Fix y = get_fix(min.y, max.y);
        Fix z = get_fix(min.z, max.z);
        return V{x, y, z};
    }
    // A unit vector at a random whole-raw angle of [0, 360) degrees, by the table cosine.
    template <class V = FixVec2>
    V get_fix_direction() {
        Fix x, y;
        fix_direction(x, y);
        return V{x, y};
    }

    // (float)s × 2^-31 in single precision: in [0, 1], and 1.0 for s >= 2147483584.
    float get_float() { return static_cast<float>(get_int()) * 4.656612873077392578125e-10f; }
    float get_float(float min, float max) { return get_float() * (max - min) + min; }
    float get_float(float max) { return get_float() * max; }
    float get_float_around(float baseValue, float spread) {
        return ((get_float() * 2.0f) * spread) + (baseValue - spread);
    }
    float get_float_around(float baseValue, float minSpread, float maxSpread);
    template <class V = Vec2>
    V get_direction() {
        float x, y;
        direction(x, y);
        return V{x, y};
    }

private:
    static Array<int32_t> copy_of(const Array<int32_t>& a) {
        return a.IsNull() ? Array<int32_t>() : Array<int32_t>::from(a.begin(), a.end());
    }
    [[noreturn]] static void throw_not_seeded();
    int32_t draw_between(int64_t a, int64_t b) {
        int64_t lo = a < b ? a : b;
        int64_t hi = a < b ? b : a;
        int64_t s = get_int();
        return static_cast<int32_t>(lo + ((s * (hi - lo)) >> 31));
    }
    void fix_direction(Fix& x, Fix& y);
    void direction(float& x, float& y);
};

}  // namespace StoneFinchGames::CommonLib

#include "core/random_generator.h"

#include "core/exceptions.h"

namespace StoneFinchGames::CommonLib {

void RandomGenerator::throw_not_seeded() {
    throw InvalidOperationException("RandomGenerator: init must run before the first draw.");
}

void RandomGenerator::init(int32_t seed) {
    Array<int32_t> table = Array<int32_t>::New(TABLE_LENGTH);
    int32_t* a = table.data();
    int32_t subtraction = seed == INT32_MIN ? MBIG : (seed < 0 ? -seed : seed);
    int32_t mj = MSEED - subtraction;  // negative for seeds above MSEED
    a[55] = mj;
    int32_t mk = 1;
    for (int32_t i = 1; i < 55; ++i) {
        int32_t ii = (INITIAL_LAG * i) % 55;
        a[ii] = mk;
        mk = mj - mk;
        if (mk < 0) mk += MBIG;
        mj = a[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int32_t i = 1; i < 56; ++i) {
            // Large seeds leave word 55 negative, so the difference can wrap.
            a[i] = wrap::sub(a[i], a[1 + (i + 30) % 55]);
            if (a[i] < 0) a[i] = wrap::add(a[i], MBIG);
        }
    }
    seedArray = table;
    inext = 0;
    inextp = INITIAL_LAG;
}

uint64_t RandomGenerator::get_ulong() {
    uint64_t s1 = static_cast<uint64_t>(get_int());
    uint64_t s2 = static_cast<uint64_t>(get_int());
    uint64_t s3 = static_cast<uint64_t>(get_int());
    return (((s1 << 31) | s2) << 2) | (s3 & 3u);
}

float RandomGenerator::get_float_around(float baseValue, float minSpread, float maxSpread) {
    float d = maxSpread - minSpread;
    float r = (get_float() * 2.0f) * d - d;
    if (r > 0) return r + (minSpread + baseValue);
    return r + (baseValue - minSpread);
}

void RandomGenerator::fix_direction(Fix& x, Fix& y) {
    int32_t a = get_int_exclusive(0, 23592960);  // [0, 360.0) as a Fix raw
    x = Fix::CosRaw(a);
    y = Fix::CosRaw(a - 5898240);
}

void RandomGenerator::direction(float& x, float& y) {
    float angle = get_float() * 6.2831855f;
    x = static_cast<float>(std::cos(static_cast<double>(angle)));
    y = static_cast<float>(std::sin(static_cast<double>(angle)));
}

}  // namespace StoneFinchGames::CommonLib

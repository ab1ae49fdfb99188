// Speed of the fixed-point operators, elementary functions and random draws.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/fix_math.h"
#include "core/random_generator.h"

using namespace StoneFinchGames::CommonLib;

namespace {

std::vector<Fix> operands(size_t n, int32_t lo, int32_t hi, int32_t seed) {
    RandomGenerator r;
    r.init(seed);
    std::vector<Fix> v(n);
    for (auto& f : v) {
        f = Fix(r.get_int_exclusive(lo, hi));
        if (f.raw == 0) f = Fix::One;
    }
    return v;
}

constexpr size_t kN = 1024;
constexpr int32_t kHundred = 100 * 65536;

void BM_FixMultiply(benchmark::State& state) {
    auto a = operands(kN, -kHundred, kHundred, 1), b = operands(kN, -kHundred, kHundred, 2);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i] * b[i]);
        i = (i + 1) & (kN - 1);
    }
}
BENCHMARK(BM_FixMultiply);

void BM_FixDivide(benchmark::State& state) {
    auto a = operands(kN, -kHundred, kHundred, 3), b = operands(kN, 65536, kHundred, 4);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(a[i] / b[i]);
        i = (i + 1) & (kN - 1);
    }
}
BENCHMARK(BM_FixDivide);

void BM_FixSqrt(benchmark::State& state) {
    auto a = operands(kN, 1, INT32_MAX, 5);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Fix::Sqrt(a[i]));
        i = (i + 1) & (kN - 1);
    }
}
BENCHMARK(BM_FixSqrt);

void BM_FixCosRaw(benchmark::State& state) {
    auto a = operands(kN, -720 * 65536, 720 * 65536, 6);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Fix::CosRaw(a[i].raw));
        i = (i + 1) & (kN - 1);
    }
}
BENCHMARK(BM_FixCosRaw);

void BM_FixAtan2(benchmark::State& state) {
    auto y = operands(kN, -kHundred, kHundred, 7), x = operands(kN, -kHundred, kHundred, 8);
    size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Fix::Atan2(y[i], x[i]));
        i = (i + 1) & (kN - 1);
    }
}
BENCHMARK(BM_FixAtan2);

void BM_FixToStringParse(benchmark::State& state) {
    auto a = operands(kN, INT32_MIN, INT32_MAX, 9);
    std::string text;
    size_t i = 0;
    for (auto _ : state) {
        text.clear();
        a[i].append_to(text);
        benchmark::DoNotOptimize(Fix::parse(std::string_view(text)));
        i = (i + 1) & (kN - 1);
    }
}
BENCHMARK(BM_FixToStringParse);

void BM_RandomGetInt(benchmark::State& state) {
    RandomGenerator r;
    r.init(7);
    for (auto _ : state) benchmark::DoNotOptimize(r.get_int());
}
BENCHMARK(BM_RandomGetInt);

void BM_RandomGetIntExclusive(benchmark::State& state) {
    RandomGenerator r;
    r.init(7);
    for (auto _ : state) benchmark::DoNotOptimize(r.get_int_exclusive(-50, 50));
}
BENCHMARK(BM_RandomGetIntExclusive);

void BM_RandomGetFix(benchmark::State& state) {
    RandomGenerator r;
    r.init(7);
    for (auto _ : state) benchmark::DoNotOptimize(r.get_fix(Fix::Zero, Fix::from_int(10)));
}
BENCHMARK(BM_RandomGetFix);

void BM_RandomGetFloat(benchmark::State& state) {
    RandomGenerator r;
    r.init(7);
    for (auto _ : state) benchmark::DoNotOptimize(r.get_float(1.0f, 2.0f));
}
BENCHMARK(BM_RandomGetFloat);

}  // namespace

BENCHMARK_MAIN();

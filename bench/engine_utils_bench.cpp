// Costs of the calls every subsystem makes per frame: a log line, number texts, the composite formatter
// and the packed-string forms.
#include <benchmark/benchmark.h>

#include "core/log.h"
#include "engine/composite_format.h"
#include "engine/number_text.h"
#include "engine/text.h"

using namespace StoneFinchGames::CommonLib;

static void BM_LogLineToListener(benchmark::State& state) {
    utils::log_reset();
    utils::log_add_listener([](const String&, const String&, LogImportanceEnum) {});
    String category = "Net", message = "packet lost";
    for (auto _ : state) utils::log_write_line(category, message, LogImportanceEnum::info);
    utils::log_reset();
}
BENCHMARK(BM_LogLineToListener);

static void BM_FloatToString(benchmark::State& state) {
    float v = 0.1f;
    for (auto _ : state) {
        benchmark::DoNotOptimize(utils::to_string(v));
        v += 1.37f;
    }
}
BENCHMARK(BM_FloatToString);

static void BM_CompositeFormat(benchmark::State& state) {
    String pattern = "{0:00}:{1:00} {2:#,0}";
    for (auto _ : state) benchmark::DoNotOptimize(utils::format(pattern, {5, 7, 1234567}));
}
BENCHMARK(BM_CompositeFormat);

static void BM_PackUnpackFourFloats(benchmark::State& state) {
    float a, b, c, d;
    for (auto _ : state) {
        String s = utils::pack_to_string(1.5f, -2.0f, 0.1f, 100.25f);
        utils::unpack_from_string(s, a, b, c, d);
        benchmark::DoNotOptimize(a + b + c + d);
    }
}
BENCHMARK(BM_PackUnpackFourFloats);

static void BM_ToUpper(benchmark::State& state) {
    String s = "LeftShift key name";
    for (auto _ : state) benchmark::DoNotOptimize(utils::to_upper(s));
}
BENCHMARK(BM_ToUpper);

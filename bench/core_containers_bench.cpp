// DicoList lookups: uncontended lookups on a built index, and the first lookup after a change (which
// rebuilds the index from the pairs).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/dico_list.h"

using namespace StoneFinchGames::CommonLib;

namespace {
std::vector<String> make_keys(int32_t n) {
    std::vector<String> keys;
    for (int32_t i = 0; i < n; ++i) keys.emplace_back("stat_" + std::to_string(i));
    return keys;
}
}  // namespace

static void BM_DicoListLookupString(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    const auto keys = make_keys(n);
    DicoList<String, int32_t> d;
    for (int32_t i = 0; i < n; ++i) d.Add(keys[static_cast<size_t>(i)], i);
    (void)d.index_of_key(keys[0]);  // build the index
    size_t k = 0;
    for (auto _ : state) {
        int32_t v = 0;
        benchmark::DoNotOptimize(d.try_get_value(keys[k], v));
        benchmark::DoNotOptimize(v);
        if (++k == keys.size()) k = 0;
    }
}
BENCHMARK(BM_DicoListLookupString)->Arg(8)->Arg(64)->Arg(1024);

static void BM_DicoListLookupInt(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    DicoList<int32_t, int32_t> d;
    for (int32_t i = 0; i < n; ++i) d.Add(i * 7, i);
    (void)d.index_of_key(0);
    int32_t k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(d.get_by_key_or_default(k * 7));
        if (++k == n) k = 0;
    }
}
BENCHMARK(BM_DicoListLookupInt)->Arg(8)->Arg(1024);

// One change (a value overwritten by position) followed by one lookup: the lookup pays the rebuild.
static void BM_DicoListRebuildAfterChange(benchmark::State& state) {
    const int32_t n = static_cast<int32_t>(state.range(0));
    const auto keys = make_keys(n);
    DicoList<String, int32_t> d;
    for (int32_t i = 0; i < n; ++i) d.Add(keys[static_cast<size_t>(i)], i);
    int32_t i = 0;
    for (auto _ : state) {
        d.set_Item(0, KeyValue_s<String, int32_t>(keys[0], i++));
        benchmark::DoNotOptimize(d.index_of_key(keys[static_cast<size_t>(n - 1)]));
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_DicoListRebuildAfterChange)->Arg(8)->Arg(64)->Arg(1024);

// add_or_replace of a present key keeps the index: no rebuild.
static void BM_DicoListAddOrReplacePresentKey(benchmark::State& state) {
    const auto keys = make_keys(64);
    DicoList<String, int32_t> d;
    for (int32_t i = 0; i < 64; ++i) d.Add(keys[static_cast<size_t>(i)], i);
    int32_t i = 0;
    for (auto _ : state) d.add_or_replace(keys[static_cast<size_t>(i & 63)], i++);
}
BENCHMARK(BM_DicoListAddOrReplacePresentKey);

// Load throughput of the packed data file: a generated file of 50,000 records read by the asset cache's
// start-up (inflate, texts, payloads, record decoding, store). Reported as bytes per second of inflated
// records.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "assets/asset_cache.h"
#include "assets/asset_dependencies.h"
#include "assets/asset_ref.h"
#include "assets/data_file.h"
#include "assets/texture_pack.h"
#include "core/log.h"
#include "model/record_model.h"

namespace StoneFinchGames::CommonLib::bench {
// A record of typical shape: a name, numbers, a list and a reference to another asset.
class BenchRecord {
public:
    virtual ~BenchRecord() = default;
    String name;
    int32_t level = 0;
    float weight = 0;
    List<int32_t> values = List<int32_t>::New();
    AssetRef_s<TextureProxy> sprite;
};
}  // namespace StoneFinchGames::CommonLib::bench

namespace StoneFinchGames::CommonLib {
template <>
struct RecordTraits<bench::BenchRecord> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.BenchRecord";
    static constexpr auto members = std::make_tuple(
        field(1, "name", &bench::BenchRecord::name), field(2, "level", &bench::BenchRecord::level),
        field(3, "weight", &bench::BenchRecord::weight), field(4, "values", &bench::BenchRecord::values),
        field(5, "sprite", &bench::BenchRecord::sprite));
};
}  // namespace StoneFinchGames::CommonLib

KELVARN_REGISTER_TYPES(StoneFinchGames::CommonLib::bench::BenchRecord)

namespace {

using namespace StoneFinchGames::CommonLib;
namespace fs = std::filesystem;

constexpr int32_t recordCount = 50000;

struct Fixture {
    fs::path folder;
    size_t inflatedBytes = 0;
    Fixture() {
        folder = fs::temp_directory_path() / ("kelvarn_bench_data_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        data_file::DataFileWriter w;
        for (int32_t i = 0; i < recordCount; ++i) {
            auto r = make<bench::BenchRecord>();
            r->name = String("record number " + std::to_string(i));
            r->level = i % 97;
            r->weight = static_cast<float>(i) * 0.25f;
            for (int32_t k = 0; k < 8; ++k) r->values.Add(i * k);
            r->sprite.set_Path(
                String("sprites/set" + std::to_string(i % 50) + "/frame" + std::to_string(i % 13)));
            w.add(String("data/records/r" + std::to_string(i)), StoneFinchGames::TheGame::Object::box(r));
        }
        w.add("dependencies", StoneFinchGames::TheGame::Object::box(make<AssetDependencyCacheData>()));
        inflatedBytes = w.inflated_bytes().size();
        w.write(String((folder / "bigfile").string()));
        TexturePackWriter().write(String((folder / "texture_table").string()),
                                  String((folder / "textures").string()));
    }
    ~Fixture() { fs::remove_all(folder); }
};

Fixture& fixture() {
    static Fixture f;
    return f;
}

void BM_DataFileLoad(benchmark::State& state) {
    Fixture& f = fixture();
    utils::log_add_listener([](const String&, const String&, LogImportanceEnum) {});
    for (auto _ : state) {
        state.PauseTiming();
        asset_cache::reset_for_tests();
        asset_cache::set_data_folder(String(f.folder.string()));
        state.ResumeTiming();
        asset_cache::init();
        benchmark::DoNotOptimize(asset_cache::get_asset_count());
    }
    state.SetBytesProcessed(static_cast<int64_t>(f.inflatedBytes) * state.iterations());
    state.counters["records"] = recordCount;
    state.counters["inflated_MB"] = static_cast<double>(f.inflatedBytes) / 1e6;
}
BENCHMARK(BM_DataFileLoad)->Unit(benchmark::kMillisecond);

// The reader alone (inflate and split into records), without decoding.
void BM_DataFileReadOnly(benchmark::State& state) {
    Fixture& f = fixture();
    const String file((f.folder / "bigfile").string());
    for (auto _ : state) {
        size_t n = 0;
        data_file::read_data_file(file, [&](int32_t, data_file::RecordEntry& e) { n += e.payload.size(); });
        benchmark::DoNotOptimize(n);
    }
    state.SetBytesProcessed(static_cast<int64_t>(f.inflatedBytes) * state.iterations());
}
BENCHMARK(BM_DataFileReadOnly)->Unit(benchmark::kMillisecond);

}  // namespace

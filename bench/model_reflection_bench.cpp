// Costs of the run-time walkers: a value path read and write, a text dump and a settings file
// written to memory and read back line by line.
#include <benchmark/benchmark.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/core_records.h"
#include "model/reflection_values.h"
#include "model/simple_serializer.h"
#include "model/text_dump.h"

namespace {

using namespace StoneFinchGames;
using CommonLib::Array;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;
using TheGame::reflection::Value;

struct PadConfig {
    int32_t jump = 1;
    int32_t attack = 2;
    int32_t dash = 3;
};

struct BenchSettings {
    bool isFullScreen = false;
    int32_t volume = 80;
    float gamma = 1.0f;
    String playerName = String("Player");
    FixVec2 cameraOffset;
    Array<Ptr<PadConfig>> pads = Array<Ptr<PadConfig>>::New(4);
    List<Ptr<PadConfig>> history = List<Ptr<PadConfig>>::New();
};

}  // namespace

template <>
struct StoneFinchGames::CommonLib::RecordTraits<PadConfig> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bench+PadConfig";
    static constexpr auto members =
        std::make_tuple(field(1, "jump", &PadConfig::jump), field(2, "attack", &PadConfig::attack),
                        field(3, "dash", &PadConfig::dash));
};

template <>
struct StoneFinchGames::CommonLib::RecordTraits<BenchSettings> : RecordDefaults {
    using T = BenchSettings;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bench+BenchSettings";
    static constexpr auto members =
        std::make_tuple(field(1, "isFullScreen", &T::isFullScreen), field(2, "volume", &T::volume),
                        field(3, "gamma", &T::gamma), field(4, "playerName", &T::playerName),
                        field(5, "cameraOffset", &T::cameraOffset), field(6, "pads", &T::pads),
                        field(7, "history", &T::history));
};

namespace {

Ptr<BenchSettings> make_settings() {
    auto s = std::make_shared<BenchSettings>();
    for (int32_t i = 0; i < s->pads.Length(); ++i) s->pads[i] = std::make_shared<PadConfig>();
    for (int32_t i = 0; i < 16; ++i) s->history.Add(std::make_shared<PadConfig>());
    return s;
}

void BM_ValuePathRead(benchmark::State& state) {
    const Value root = Value::of(make_settings());
    const String path("history.12.attack");
    for (auto _ : state) benchmark::DoNotOptimize(TheGame::reflection::get_value_at_path(root, path));
}
BENCHMARK(BM_ValuePathRead);

void BM_ValuePathWrite(benchmark::State& state) {
    const Value root = Value::of(make_settings());
    const String path("pads.2.dash");
    const Value value = Value::of(int32_t{7});
    for (auto _ : state) benchmark::DoNotOptimize(TheGame::reflection::set_value_at_path(root, path, value));
}
BENCHMARK(BM_ValuePathWrite);

void BM_TextDump(benchmark::State& state) {
    const Value root = Value::of(make_settings());
    for (auto _ : state) {
        std::ostringstream out;
        TheGame::reflection::internal_text_serialize_to_file(out, root, String(), String(""), false);
        benchmark::DoNotOptimize(out.str().size());
    }
}
BENCHMARK(BM_TextDump);

void BM_SettingsWriteAndRead(benchmark::State& state) {
    const Value source = Value::of(make_settings());
    Value target = Value::of(make_settings());
    for (auto _ : state) {
        std::ostringstream out;
        TheGame::simple_serializer::rec_serialize(out, source, String(""));
        std::istringstream in(out.str());
        std::string line;
        while (std::getline(in, line)) TheGame::simple_serializer::rec_deserialize(target, String(line));
    }
}
BENCHMARK(BM_SettingsWriteAndRead);

}  // namespace

// Write and read throughput of the record machinery on small records.
#include <benchmark/benchmark.h>

#include <vector>

#include "core/core_records.h"
#include "model/record_io.h"

namespace {

using namespace StoneFinchGames;
using CommonLib::Fix;
using CommonLib::FixVec2;
using CommonLib::List;
using CommonLib::Ptr;
using CommonLib::String;

struct SmallRecord {
    int32_t id = 0;
    String name;
    FixVec2 position;
    bool alive = true;
    List<int32_t> tags;
};

}  // namespace

template <>
struct StoneFinchGames::CommonLib::RecordTraits<SmallRecord> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bench+SmallRecord";
    static constexpr auto members =
        std::make_tuple(field(1, "id", &SmallRecord::id), field(2, "name", &SmallRecord::name),
                        field(3, "position", &SmallRecord::position), field(4, "alive", &SmallRecord::alive),
                        field(5, "tags", &SmallRecord::tags));
};

namespace {

constexpr int kRecords = 100000;

std::vector<Ptr<SmallRecord>> make_records() {
    std::vector<Ptr<SmallRecord>> v;
    v.reserve(kRecords);
    for (int i = 0; i < kRecords; ++i) {
        auto r = CommonLib::make<SmallRecord>();
        r->id = i * 7 - 1000;
        r->name = "record";
        r->position = FixVec2(Fix(i), Fix(-i));
        r->tags = List<int32_t>{i, 2, 3};
        v.push_back(r);
    }
    return v;
}

void BM_WriteSmallRecords(benchmark::State& state) {
    const auto records = make_records();
    size_t bytes = 0;
    for (auto _ : state) {
        TheGame::wire::ProtoWriter w;
        for (const auto& r : records) {
            w.WriteFieldHeader(1, TheGame::wire::WireType::String);
            auto tok = w.StartSubItem();
            TheGame::record_io::write_class_body(*r, w);
            w.EndSubItem(tok);
        }
        bytes = w.buffer().size();
        benchmark::DoNotOptimize(w.buffer().data());
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_WriteSmallRecords)->Unit(benchmark::kMillisecond);

void BM_ReadSmallRecords(benchmark::State& state) {
    const auto records = make_records();
    TheGame::wire::ProtoWriter w;
    for (const auto& r : records) {
        w.WriteFieldHeader(1, TheGame::wire::WireType::String);
        auto tok = w.StartSubItem();
        TheGame::record_io::write_class_body(*r, w);
        w.EndSubItem(tok);
    }
    const std::vector<uint8_t> data = w.take();
    for (auto _ : state) {
        TheGame::wire::ProtoReader r(data);
        int64_t sum = 0;
        while (r.ReadFieldHeader() == 1) {
            auto tok = r.StartSubItem();
            auto rec = TheGame::record_io::read_class_body<SmallRecord>(nullptr, r);
            r.EndSubItem(tok);
            sum += rec->id;
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
    state.counters["records"] = kRecords;
}
BENCHMARK(BM_ReadSmallRecords)->Unit(benchmark::kMillisecond);

}  // namespace

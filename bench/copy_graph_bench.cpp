// The per-frame copy of a state graph into its previous copy: a level holding 5,000 characters, each with
// a character state behind an abstract base (10,000 objects in all, every body and state reached through
// the copy registry), against a plain memcpy of the same number of bytes. "allocs/copy" counts the heap
// allocations of one copy: none for a same-shape copy, a few for the variant whose level holds a
// dictionary (a new dictionary on every copy).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "copy/generated.h"
#include "core/core_records.h"
#include "model/record_model.h"

namespace {
std::atomic<int64_t> g_allocations{0};
}  // namespace

void* operator new(size_t n) {
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace bench_graph {

using namespace StoneFinchGames::CommonLib;

class State {
public:
    virtual ~State() = default;
    int32_t frame = 0;
    Fix timer;
};
class Walk : public State {
public:
    FixVec3 speed;
};
class Hit : public State {
public:
    int32_t stun = 0;
};

class Actor {
public:
    virtual ~Actor() = default;
    int32_t uid = 0;
    String name;
    FixVec3 position;
    Array<int32_t> boxes;
};
class Fighter : public Actor {
public:
    Ptr<State> state;
    int32_t life = 100;
    bool grounded = true;
};

class Level {
public:
    virtual ~Level() = default;
    int32_t frame = 0;
    List<Ptr<Actor>> actors = List<Ptr<Actor>>::New();
    Dictionary<int32_t, int32_t> scores;
};

}  // namespace bench_graph

namespace StoneFinchGames::CommonLib {
namespace bg = ::bench_graph;
template <>
struct RecordTraits<bg::State> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bench+State";
    static constexpr bool is_abstract = true;
    static constexpr auto members =
        std::make_tuple(field(1, "frame", &bg::State::frame), field(2, "timer", &bg::State::timer));
    static constexpr auto subtypes = std::make_tuple(subtype<bg::Walk>(10), subtype<bg::Hit>(11));
};
template <>
struct RecordTraits<bg::Walk> : RecordDefaults {
    using base = bg::State;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bench+Walk";
    static constexpr auto members = std::make_tuple(field(1, "speed", &bg::Walk::speed));
};
template <>
struct RecordTraits<bg::Hit> : RecordDefaults {
    using base = bg::State;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bench+Hit";
    static constexpr auto members = std::make_tuple(field(1, "stun", &bg::Hit::stun));
};
template <>
struct RecordTraits<bg::Actor> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bench+Actor";
    static constexpr auto members =
        std::make_tuple(field(1, "uid", &bg::Actor::uid), field(2, "name", &bg::Actor::name),
                        field(3, "position", &bg::Actor::position), field(4, "boxes", &bg::Actor::boxes));
    static constexpr auto subtypes = std::make_tuple(subtype<bg::Fighter>(10));
};
template <>
struct RecordTraits<bg::Fighter> : RecordDefaults {
    using base = bg::Actor;
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bench+Fighter";
    static constexpr auto members =
        std::make_tuple(field(1, "state", &bg::Fighter::state), field(2, "life", &bg::Fighter::life),
                        field(3, "grounded", &bg::Fighter::grounded));
};
template <>
struct RecordTraits<bg::Level> : RecordDefaults {
    static constexpr const char* full_name = "StoneFinchGames.TheGame.Bench+Level";
    static constexpr auto members =
        std::make_tuple(field(1, "frame", &bg::Level::frame), field(2, "actors", &bg::Level::actors),
                        field(3, "scores", &bg::Level::scores));
};
}  // namespace StoneFinchGames::CommonLib

namespace {

using namespace bench_graph;
using StoneFinchGames::CommonLib::make;
namespace generated = StoneFinchGames::TheGame::generated;

constexpr int32_t kFighters = 5000;  // each with its state: 10,000 objects

void ensure_registered() {
    static const bool done = [] {
        generated::register_types<Level, Actor, Fighter, State, Walk, Hit>();
        return true;
    }();
    (void)done;
}

Ptr<Level> make_level(bool with_scores) {
    auto level = make<Level>();
    level->frame = 600;
    const String name("fighter");
    for (int32_t i = 0; i < kFighters; ++i) {
        auto f = make<Fighter>();
        f->uid = i;
        f->name = name;
        f->position = FixVec3{Fix::from_raw(i), Fix::from_raw(2 * i), Fix::from_raw(3 * i)};
        f->boxes = Array<int32_t>{i, i + 1, i + 2, i + 3};
        if (i % 2) {
            auto w = make<Walk>();
            w->frame = i;
            f->state = w;
        } else {
            auto h = make<Hit>();
            h->stun = i;
            f->state = h;
        }
        level->actors.Add(f);
    }
    if (with_scores) {
        level->scores = Dictionary<int32_t, int32_t>::New();
        for (int32_t p = 0; p < 4; ++p) level->scores.Add(p, p * 100);
    }
    return level;
}

// The bytes that the graph's objects and arrays occupy.
size_t graph_bytes(const Level& level) {
    size_t n = sizeof(Level) + static_cast<size_t>(level.actors.Count()) * sizeof(Ptr<Actor>);
    for (const auto& a : level.actors) {
        n += sizeof(Fighter) + static_cast<size_t>(a->boxes.Length()) * sizeof(int32_t);
        const auto* f = static_cast<const Fighter*>(a.get());
        n += f->state && typeid(*f->state) == typeid(Walk) ? sizeof(Walk) : sizeof(Hit);
    }
    return n;
}

void copy_into_previous(benchmark::State& state, bool with_scores) {
    ensure_registered();
    const auto source = make_level(with_scores);
    auto previous = generated::deep_copy<Level>(source, nullptr);
    previous = generated::deep_copy<Level>(source, previous);
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        previous = generated::deep_copy<Level>(source, previous);
        benchmark::DoNotOptimize(previous.get());
    }
    const int64_t allocations = g_allocations.load() - before;
    state.counters["allocs/copy"] =
        static_cast<double>(allocations) / static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.counters["objects"] = 2.0 * kFighters;
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(graph_bytes(*source)));
}

}  // namespace

static void BM_CopyGraphIntoPreviousCopy(benchmark::State& state) {
    copy_into_previous(state, false);
}
BENCHMARK(BM_CopyGraphIntoPreviousCopy)->Unit(benchmark::kMicrosecond);

static void BM_CopyGraphWithDictionaryIntoPreviousCopy(benchmark::State& state) {
    copy_into_previous(state, true);
}
BENCHMARK(BM_CopyGraphWithDictionaryIntoPreviousCopy)->Unit(benchmark::kMicrosecond);

// The same graph copied into nothing: every object made anew.
static void BM_CopyGraphIntoNothing(benchmark::State& state) {
    ensure_registered();
    const auto source = make_level(false);
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        auto copy = generated::deep_copy<Level>(source, nullptr);
        benchmark::DoNotOptimize(copy.get());
    }
    state.counters["allocs/copy"] = static_cast<double>(g_allocations.load() - before) /
                                    static_cast<double>(std::max<int64_t>(1, state.iterations()));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(graph_bytes(*source)));
}
BENCHMARK(BM_CopyGraphIntoNothing)->Unit(benchmark::kMicrosecond);

// The floor: one memcpy of the graph's byte count.
static void BM_MemcpySameByteCount(benchmark::State& state) {
    const size_t bytes = graph_bytes(*make_level(false));
    std::vector<char> from(bytes, 1), to(bytes);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), bytes);
        benchmark::DoNotOptimize(to.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
    state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_MemcpySameByteCount)->Unit(benchmark::kMicrosecond);

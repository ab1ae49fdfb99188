// Per-frame costs of the program's engine services: a profiler section while recording is off and on, a
// cached text texture look-up, a repeated sound state, and one simulation tick with empty game hooks.
#include <benchmark/benchmark.h>

#include "core/ptr.h"
#include "engine/localization.h"
#include "engine/neighbour_services.h"
#include "engine/profiler.h"
#include "engine/program_tick.h"
#include "engine/sound/wwise.h"
#include "engine/text_texture_cache.h"

using namespace StoneFinchGames::CommonLib;

namespace {

class NullTexture : public TextTexture {
public:
    NullTexture(int32_t w, int32_t h) : w_(w), h_(h) {}
    int32_t Width() const override { return w_; }
    int32_t Height() const override { return h_; }
    bool IsDisposed() const override { return false; }
    void Dispose() override {}

private:
    int32_t w_, h_;
};

class NullRenderer : public TextTextureRenderer {
public:
    Ptr<TextTexture> create_texture(int32_t w, int32_t h) override { return make<NullTexture>(w, h); }
    void render_text_to_texture(TextTexture&, const String&, const TextFontVariant&, const String&, float,
                                int32_t, const TextInsertableList&, int32_t, float& squeezing) override {
        squeezing = 1.0f;
    }
};

void BM_ProfilerSectionDisabled(benchmark::State& state) {
    profiler::reset_for_tests();
    const String name("program update");
    for (auto _ : state) {
        profiler::begin(name);
        profiler::end(name);
    }
}
BENCHMARK(BM_ProfilerSectionDisabled);

void BM_ProfilerSectionEnabled(benchmark::State& state) {
    profiler::reset_for_tests();
    profiler::set_enabled(true);
    const String name("program update");
    for (auto _ : state) {
        profiler::begin(name);
        profiler::end(name);
    }
    profiler::reset_for_tests();
}
BENCHMARK(BM_ProfilerSectionEnabled);

void BM_TextCacheHit(benchmark::State& state) {
    text_texture_cache::set_renderer(make<NullRenderer>());
    TextFontVariant font;
    font.fontPath = "/data/fonts/main.ttf";
    const String text("Press any button to continue");
    float squeezing = 0.0f;
    text_texture_cache::get_rendered_text(text, font, "en", 20.0f, {400, 40}, 0, squeezing);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            text_texture_cache::get_rendered_text(text, font, "en", 20.0f, {400, 40}, 0, squeezing));
    text_texture_cache::flush();
    text_texture_cache::set_renderer(nullptr);
}
BENCHMARK(BM_TextCacheHit);

void BM_WwiseRepeatedState(benchmark::State& state) {
    const String group("Music"), value("Fight");
    Wwise::set_state(group, value);
    for (auto _ : state) Wwise::set_state(group, value);
}
BENCHMARK(BM_WwiseRepeatedState);

void BM_TickWithEmptyHooks(benchmark::State& state) {
    auto localization = make<LocalizationData>();
    localization->set_text("en", "GAME_TITLE", "Kelvarn");
    neighbour_services().currentLocalization = [localization] { return localization; };
    for (auto _ : state) program::do_update();
    neighbour_services() = NeighbourServices();
}
BENCHMARK(BM_TickWithEmptyHooks);

}  // namespace

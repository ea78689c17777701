// A headless frame of the shipped demo levels, as replays run them: every
// phase but drawing, no input. The goal is 10,000 frames of play in the time
// one takes at 60 a second (about 1.7 µs a frame).
#include <benchmark/benchmark.h>

#include "app/options.h"
#include "app/runner.h"
#include "session/game.h"

namespace {

void BM_UnseenFrame(benchmark::State& state, const char* level) {
    app::Options options;
    options.headless = true;
    options.scene = level;
    app::Setup setup = app::set_up_game(options);
    if (!setup.error.empty()) {
        state.SkipWithError(setup.error.c_str());
        return;
    }
    game::Game& g = *setup.game;
    g.start(0);
    // Into the level, and past its first glides.
    for (int i = 0; i < 120; ++i) g.run_unseen_frame({});
    for (auto _ : state) g.run_unseen_frame({});
    state.counters["objects"] = static_cast<double>(g.live_count());
}

BENCHMARK_CAPTURE(BM_UnseenFrame, dirt_and_emeralds, "dirt_and_emeralds")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnseenFrame, Overworld1, "Overworld1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnseenFrame, physics_demo, "physics_demo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnseenFrame, creatures_demo, "creatures_demo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnseenFrame, blast_demo, "blast_demo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnseenFrame, mechanisms_demo, "mechanisms_demo")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_UnseenFrame, destruction_demo, "destruction_demo")->Unit(benchmark::kMicrosecond);

}  // namespace

// Ticks of a crowded cave: one creature of every kind in every tenth cell of
// a 256 x 256 grid, the rest empty, with one player for the aliens to chase.
// Creatures keep moving, so every tick does real steps.
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "session/game.h"
#include "core/tick.h"
#include "bench_levels.h"

namespace {

std::unique_ptr<game::Game> crowded_cave(int size) {
    const char* creatures[] = {"o_bug_L", "o_bug_R",   "o_butterfly_L", "o_butterfly_R",
                               "o_alien", "o_yum_yum", "o_ghost",       "o_mole_L"};
    int n = 0;
    auto g = bench_levels::square_level(size, "crowded", [&](int c, int r) -> const char* {
        if (c == 0 || r == 0 || c >= size - 3 || r >= size - 3) return "o_solid";
        if (c == size / 2 && r == size / 2) return "o_player";
        if ((c * size + r) % 10 == 0) return creatures[n++ % 8];
        return nullptr;
    });
    bench_levels::enter(*g);
    return g;
}

// The frames between two ticks run as in play, untimed: the player's and the
// creatures' kill timers fire, and what they retire leaves.
void BM_TickCrowdedCave256(benchmark::State& state) {
    auto g = crowded_cave(256);
    double tick = 0;
    for (auto _ : state) {
        bench_levels::frames_between_ticks(*g);
        const auto start = std::chrono::steady_clock::now();
        game::run_tick(*g);
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(t);
        tick += t;
    }
    state.counters["ns_per_cell"] =
        tick * 1e9 / (static_cast<double>(state.iterations()) * static_cast<double>(g->level.size()));
    state.counters["objects"] = static_cast<double>(g->live_count());
}
BENCHMARK(BM_TickCrowdedCave256)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace

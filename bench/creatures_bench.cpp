// Ticks of a crowded cave: one creature of every kind in every tenth cell of
// a 256 x 256 grid, the rest empty, with one player for the aliens to chase.
// Creatures keep moving, so every tick does real steps.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/game.h"
#include "core/tick.h"

namespace {

std::unique_ptr<game::Game> crowded_cave(int size) {
    auto g = std::make_unique<game::Game>();
    engine::SceneDef start;
    start.name = "start";
    engine::PlacedObject ctl;
    ctl.kind = g->k_controller;
    start.placed.push_back(ctl);
    engine::SceneDef cave;
    cave.name = "crowded";
    cave.width = (size - 2) * game::cell_size;
    cave.height = (size - 2) * game::cell_size;
    const char* creatures[] = {"o_bug_L",  "o_bug_R", "o_butterfly_L", "o_butterfly_R",
                               "o_alien",  "o_yum_yum", "o_ghost",     "o_mole_L"};
    int n = 0;
    for (int c = 0; c < size; ++c) {
        for (int r = 0; r < size; ++r) {
            const char* k = nullptr;
            if (c == 0 || r == 0 || c >= size - 3 || r >= size - 3) k = "o_solid";
            else if (c == size / 2 && r == size / 2) k = "o_player";
            else if ((c * size + r) % 10 == 0) k = creatures[n++ % 8];
            if (!k) continue;
            engine::PlacedObject p;
            p.kind = g->kind(k);
            p.x = static_cast<float>(c * game::cell_size);
            p.y = static_cast<float>(r * game::cell_size);
            cave.placed.push_back(p);
        }
    }
    g->scenes.push_back(start);
    g->scenes.push_back(cave);
    g->boot_target = 1;
    g->start(0);
    g->goto_scene(1);
    engine::NullCanvas canvas;
    g->run_frame({}, canvas);
    return g;
}

void BM_TickCrowdedCave256(benchmark::State& state) {
    auto g = crowded_cave(256);
    for (auto _ : state) game::run_tick(*g);
    state.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(g->level.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TickCrowdedCave256)->Unit(benchmark::kMillisecond);

}  // namespace

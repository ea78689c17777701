// One tick over square grids with a realistic mix of elements, against a
// plain loop that reads every cell's element once, measured in turns on the
// same grid: the goal is a tick within 1.5 times that scan on grids that fit
// in the cache (64 x 64, 256 x 256) and on the large one (1024 x 1024).
//
// Between two ticks the game runs the nine frames a level in play runs
// between them (not timed): kill timers fire and the elements they retire
// leave. Ticks run back to back with no frame between would keep every
// retired element alive, and their number would grow with every tick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <vector>

#include "session/game.h"
#include "core/tick.h"
#include "bench_levels.h"

namespace {

// The kind placed in an interior cell, or nullptr for an empty one.
using Pick = const char* (*)(std::mt19937& rng, int c, int r);

const char* mixed_pick(std::mt19937& rng, int, int) {
    const char* kinds[] = {"o_dirt", "o_rock", "gem_emerald", "o_solid"};
    const int roll = static_cast<int>(rng() % 100);
    return roll < 30 ? kinds[0] : roll < 50 ? kinds[1] : roll < 60 ? kinds[2] : roll < 70 ? kinds[3] : nullptr;
}

std::unique_ptr<game::Game> mixed_level(int size, Pick pick = mixed_pick) {
    std::mt19937 rng(7);
    return bench_levels::square_level(size, "mixed", [&](int c, int r) {
        const char* k = pick(rng, c, r);
        return c == 0 || r == 0 || c >= size - 2 || r >= size - 2 ? "o_solid" : k;
    });
}

std::unique_ptr<game::Game> booted(int size, Pick pick = mixed_pick) {
    auto g = mixed_level(size, pick);
    bench_levels::enter(*g);
    return g;
}

template <class F>
double seconds_of(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Every element eligible to act, as in a level in play. Only marks still
// raised are lowered: writing every element would leave the tick to write
// back lines that play itself never dirties.
void lower_marks(game::Game& g) {
    for (const game::Game::Cell& cell : g.level)
        if (game::Thing* t = cell.get(); t && g.dirty(*t) != 0) g.set_dirty(*t, 0);
}

// The floor: each cell's element read once.
std::int64_t scan_cells(const game::Game& g) {
    std::int64_t sum = 0;
    for (std::int64_t c = 0; c < g.maxdx; ++c)
        for (std::int64_t r = 0; r < g.maxdy; ++r)
            if (const game::Thing* t = g.cell(c, r)) sum += t->dirty_until;
    return sum;
}

void per_cell(benchmark::State& state, const char* name, double seconds, const game::Game& g) {
    state.counters[name] = seconds * 1e9 / (static_cast<double>(state.iterations()) * static_cast<double>(g.level.size()));
}

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
    return v[v.size() / 2];
}

// The timed part of each iteration is the tick. The counters give the tick
// and the scan per cell and their ratio (goal: 1.5 at most), from the median
// iteration of each, which neighbours' load on a shared machine moves less
// than the mean.
void BM_TickMixed(benchmark::State& state) {
    auto g = booted(static_cast<int>(state.range(0)));
    std::vector<double> ticks, scans;
    bool scan_first = false;
    for (auto _ : state) {
        lower_marks(*g);
        bench_levels::frames_between_ticks(*g);
        // In turns each goes first, after the frames, when less of the grid
        // is in the cache.
        scan_first = !scan_first;
        if (scan_first) scans.push_back(seconds_of([&] { benchmark::DoNotOptimize(scan_cells(*g)); }));
        ticks.push_back(seconds_of([&] { game::run_tick(*g); }));
        if (!scan_first) scans.push_back(seconds_of([&] { benchmark::DoNotOptimize(scan_cells(*g)); }));
        state.SetIterationTime(ticks.back());
    }
    const double cells = static_cast<double>(g->level.size()), tick = median(ticks), scan = median(scans);
    state.counters["tick_ns_per_cell"] = tick * 1e9 / cells;
    state.counters["scan_ns_per_cell"] = scan * 1e9 / cells;
    state.counters["tick_vs_scan"] = scan > 0 ? tick / scan : 0;
    state.counters["objects"] = static_cast<double>(g->live_count());
}
BENCHMARK(BM_TickMixed)->Arg(64)->Arg(256)->Arg(1024)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A level given over to amoeba: colonies of one colour in blocks of 32 x 32
// cells (plain amoeba in most, blue, green or red in the rest), with earth
// and empty pockets scattered through them. Colonies grow into the pockets
// and eat each other along their borders; their counters refill where they
// touch open ground and fade where they are enclosed.
const char* amoeba_pick(std::mt19937& rng, int c, int r) {
    static constexpr const char* colonies[] = {"o_amoba", "o_amoba", "o_amoba_blue", "o_amoba_green", "o_amoba_red"};
    const int roll = static_cast<int>(rng() % 100);
    if (roll < 3) return nullptr;
    if (roll < 10) return "o_dirt";
    // The colony of a block follows from the block alone.
    const auto block = static_cast<std::uint32_t>((c / 32) * 7919 + (r / 32) * 104729);
    return colonies[(block ^ (block >> 5)) % 5];
}

// The first fifty ticks of such a level, growing every five ticks.
void BM_TickAmoeba1024(benchmark::State& state) {
    auto g = booted(1024, amoeba_pick);
    double tick = 0;
    for (auto _ : state) {
        lower_marks(*g);
        bench_levels::frames_between_ticks(*g);
        const double t = seconds_of([&] { game::run_tick(*g); });
        state.SetIterationTime(t);
        tick += t;
    }
    per_cell(state, "ns_per_cell", tick, *g);
    state.counters["objects"] = static_cast<double>(g->live_count());
}
BENCHMARK(BM_TickAmoeba1024)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50);

// Entering a 1024 x 1024 level: making its placed elements and the fill.
void BM_Load1024(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto g = mixed_level(1024);
        g->start(0);
        g->goto_scene(1);
        engine::NullCanvas canvas;
        state.ResumeTiming();
        g->run_frame({}, canvas);
        state.PauseTiming();
        state.counters["record_bytes"] = static_cast<double>(sizeof(game::Thing));
        g.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_Load1024)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace

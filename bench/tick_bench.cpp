// One tick over a 1024 x 1024 grid with a realistic mix of elements, beside a
// plain loop that reads every cell's element once.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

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

// Ticks as in a level in play, every element eligible to act.
void run_ticks(benchmark::State& state, game::Game& g) {
    for (auto _ : state) {
        // Only marks still raised are lowered: writing every element would
        // leave the tick to write back lines that play itself never dirties.
        state.PauseTiming();
        for (const game::Game::Cell& cell : g.level)
            if (game::Thing* t = cell.get(); t && g.dirty(*t) != 0) g.set_dirty(*t, 0);
        state.ResumeTiming();
        game::run_tick(g);
    }
    state.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(g.level.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_TickMixed1024(benchmark::State& state) {
    auto g = booted(1024);
    run_ticks(state, *g);
}
BENCHMARK(BM_TickMixed1024)->Unit(benchmark::kMillisecond);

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

// The first fifty ticks of such a level, one after the other, growing every
// five ticks. No frame runs between them, so what dies stays where it is.
void BM_TickAmoeba1024(benchmark::State& state) {
    auto g = booted(1024, amoeba_pick);
    run_ticks(state, *g);
}
BENCHMARK(BM_TickAmoeba1024)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ScanCells1024(benchmark::State& state) {
    auto g = booted(1024);
    for (auto _ : state) {
        std::int64_t sum = 0;
        for (std::int64_t c = 0; c < g->maxdx; ++c)
            for (std::int64_t r = 0; r < g->maxdy; ++r)
                if (const game::Thing* t = g->cell(c, r)) sum += t->dirty_until;
        benchmark::DoNotOptimize(sum);
    }
    state.counters["ns_per_cell"] = benchmark::Counter(
        static_cast<double>(state.iterations()) * static_cast<double>(g->level.size()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ScanCells1024)->Unit(benchmark::kMillisecond);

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

// Making a game, as the tests and the fuzz targets do for every case, beside
// the floor of drawing and laying out the artwork once, which every game
// used to do for itself. The artwork is now made once per process, so a
// game should cost a small fraction of the floor.
#include <benchmark/benchmark.h>

#include "art/atlas.h"
#include "art/gallery.h"
#include "session/game.h"

namespace {

void BM_NewGame(benchmark::State& state) {
    { game::Game first; }  // the process's artwork is made here, once
    for (auto _ : state) {
        game::Game g;
        benchmark::DoNotOptimize(g.live_count());
    }
}
BENCHMARK(BM_NewGame)->Unit(benchmark::kMicrosecond);

void BM_DrawArtworkFloor(benchmark::State& state) {
    for (auto _ : state) {
        std::vector<art::Strip> strips;
        for (art::GalleryPicture& p : art::build_gallery()) strips.push_back(std::move(p.strip));
        const art::Layout layout = art::lay_out(strips);
        benchmark::DoNotOptimize(art::draw_sheet(strips, layout).pixels.data());
    }
}
BENCHMARK(BM_DrawArtworkFloor)->Unit(benchmark::kMicrosecond);

}  // namespace

// A frame of the first level map in which a tile saves the map's progress,
// as the frame that takes a finished level's stars over does: the save is
// handed to the file store's thread, and the frame goes on. Beside it, the
// floor of the same frame without a save, and the save as it was made
// before, written and flushed to the disk within the frame (the same file,
// through FileStore::write). The frame that saves should cost about what
// the floor does; the save made within the frame is what it no longer pays.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "campaign/campaign.h"
#include "campaign/roster.h"
#include "campaign/save_container.h"
#include "session/game.h"
#include "core/scene_fields.h"
#include "platform/data_dirs.h"

namespace {

namespace fs = std::filesystem;

struct OnTheMap {
    fs::path dir = fs::temp_directory_path() / ("gleamhollow-save-bench-" + std::to_string(::getpid()));
    std::unique_ptr<game::Game> game = std::make_unique<game::Game>();
    game::SceneThing* tile = nullptr;
    OnTheMap() {
        fs::create_directories(dir);
        game::Game& g = *game;
        game::build_roster(g, platform::find_levels_dir());
        g.files.set_directory(dir);
        g.start(0);
        for (int i = 0; i < 3; ++i) g.run_unseen_frame({});
        tile = static_cast<game::SceneThing*>(g.objects_of(g.kind_ref("o_jump_to_level")).front());
    }
    ~OnTheMap() {
        game.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

void BM_MapFrameFloor(benchmark::State& state) {
    OnTheMap m;
    for (auto _ : state) m.game->run_unseen_frame({});
}
BENCHMARK(BM_MapFrameFloor)->Unit(benchmark::kMicrosecond);

void BM_MapFrameThatSaves(benchmark::State& state) {
    OnTheMap m;
    for (auto _ : state) {
        m.tile->save_asap = 1;
        const auto began = std::chrono::steady_clock::now();
        m.game->run_unseen_frame({});
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count());
        // The thread's work is the disk's, not the frame's: waited for
        // outside the frame's time.
        m.game->finish_saves();
    }
}
BENCHMARK(BM_MapFrameThatSaves)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SaveWithinTheFrame(benchmark::State& state) {
    OnTheMap m;
    const std::string bytes = game::encode_container(std::string(4000, 'x'));
    for (auto _ : state) benchmark::DoNotOptimize(m.game->files.write("Overworld1.lvlmap", bytes));
}
BENCHMARK(BM_SaveWithinTheFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

// Every shipped solution replayed as the tests replay it: a fresh game that
// opens the level from its tile on its map and plays the script to the exit
// (--headless --via-map), timed as the game's own --speed times it, from the
// first frame to leaving the level. Goal: each at least 10,000 times real
// time. One benchmark per solution script in levels/solutions/.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "app/options.h"
#include "app/runner.h"
#include "platform/data_dirs.h"

namespace {

namespace fs = std::filesystem;

// The "speed: F frames in S s, ..." line of a run.
bool read_speed(const std::string& err, double& frames, double& seconds) {
    const std::size_t at = err.find("speed: ");
    if (at == std::string::npos) return false;
    std::istringstream in(err.substr(at + 7));
    std::string word;
    in >> frames >> word >> word >> seconds;
    return static_cast<bool>(in);
}

void BM_Replay(benchmark::State& state, const fs::path& script, const std::string& level) {
    std::vector<double> seconds;
    double frames = 0;
    int n = 0;
    for (auto _ : state) {
        // Each replay has a data folder of its own: one left by the last
        // would change the next.
        const fs::path data = fs::temp_directory_path() /
                              ("gleamhollow_bench_replay_" + std::to_string(getpid()) + "_" + std::to_string(n++));
        fs::remove_all(data);
        app::Options options;
        const std::string error = app::parse_options({"--headless", "--via-map", "--scene", level, "--input",
                                                      script.string(), "--speed", "--data-dir", data.string()},
                                                     options);
        std::ostringstream out, err;
        const int status = error.empty() ? app::run_headless(options, out, err) : 2;
        fs::remove_all(data);
        double s = 0;
        if (status != 0 || !read_speed(err.str(), frames, s)) {
            state.SkipWithError((script.filename().string() + ": " + error + err.str()).c_str());
            return;
        }
        state.SetIterationTime(s);
        seconds.push_back(s);
    }
    std::nth_element(seconds.begin(), seconds.begin() + static_cast<std::ptrdiff_t>(seconds.size() / 2), seconds.end());
    const double median = seconds[seconds.size() / 2];
    state.counters["frames"] = frames;
    state.counters["x_real_time"] = median > 0 ? frames / 60.0 / median : 0;
}

// Registered before the suite runs: one per script found.
const bool registered = [] {
    const fs::path dir = platform::find_levels_dir() / "solutions";
    std::error_code ec;
    std::vector<fs::path> scripts;
    for (const auto& entry : fs::directory_iterator(dir, ec))
        if (entry.path().extension() == ".input") scripts.push_back(entry.path());
    std::sort(scripts.begin(), scripts.end());
    for (const fs::path& script : scripts) {
        const std::string stem = script.stem().string();  // LEVEL.STARS
        const std::string level = stem.substr(0, stem.find('.'));
        benchmark::RegisterBenchmark(("BM_Replay/" + stem).c_str(),
                                     [script, level](benchmark::State& s) { BM_Replay(s, script, level); })
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(5);
    }
    return true;
}();

}  // namespace

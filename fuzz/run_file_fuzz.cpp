// Fuzzing kept runs (a --replay file, a level tile's best run): the bytes are
// a run file, read as a replay reads it; a run that reads and names the
// small cave of this target is replayed there for a few seconds of play,
// from the start it records (globals, random generator, clock, input held,
// on-screen buttons). A refused run says why. One game serves many runs
// (shared_game.h).
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "campaign/replay.h"
#include "campaign/roster.h"
#include "session/game.h"
#include "fuzz_folder.h"
#include "shared_game.h"

namespace {

namespace fs = std::filesystem;

struct Harness {
    fuzzing::FuzzFolder place{"run-fuzz"};
    fuzzing::SharedGame game{[this](game::Game& g) {
        fs::create_directories(place.path() / "data");
        fs::create_directories(place.path() / "levels");
        g.files.set_directory(place.path() / "data");
        game::build_roster(g, place.path() / "levels");
        const auto loaded = g.load_scene_file(place.path() / "cave.scene");
        if (loaded.number < 0) __builtin_trap();
        g.boot_target = loaded.number;
        g.start(0);
        g.run_unseen_frame({});
    }};
    Harness() {
        // The cave the seed runs were recorded in (fuzz/seeds/run_file).
        std::ofstream(place.path() / "cave.scene") << "scene cave\nsize 6 4\nset emeraldscore 0\nmap\n######\n"
                                                     "#P*X #\n#.Ot.#\n######\nend\n";
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    game::Game& g = harness.game.for_next_run();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (!game::start_replay(g, text, false).empty()) return 0;
    fuzzing::FuzzFolder::empty(g.files.directory());
    g.start(g.replay->scene);
    // The seed runs finish within 80 frames (the exit is two cells away).
    for (int frame = 0; frame < 100 && !game::replay_result(g); ++frame) g.run_unseen_frame({});
    // A replay that has begun plays its own events: the world hears none of
    // the player's.
    if (!g.replay->begun) __builtin_trap();
    g.replay.reset();
    g.resume();
    return 0;
}

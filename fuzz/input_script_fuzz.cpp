// Fuzzing the input-script reader: bytes read from a file as the headless
// runner reads its --input file, and a script that loads replayed into a
// small cave for two seconds of play through the runner's own script
// player. One game serves many runs (shared_game.h); a script's frame
// numbers count from the run's first frame, as they count from the boot in
// a run of its own.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <vector>

#include "app/input_script.h"
#include "app/runner.h"
#include "app/script_player.h"
#include "campaign/roster.h"
#include "session/game.h"
#include "fuzz_folder.h"
#include "shared_game.h"

namespace {

namespace fs = std::filesystem;

struct Harness {
    fuzzing::FuzzFolder place{"input-fuzz"};
    int cave = 0;
    fuzzing::SharedGame game{[this](game::Game& g) {
        fs::create_directories(place.path() / "data");
        fs::create_directories(place.path() / "levels");
        g.files.set_directory(place.path() / "data");
        game::build_roster(g, place.path() / "levels");
        const auto loaded = g.load_scene_file(place.path() / "cave.scene");
        if (loaded.number < 0) __builtin_trap();
        cave = loaded.number;
        g.boot_target = cave;
        g.start(0);
        g.run_unseen_frame({});
    }};
    Harness() {
        std::ofstream(place.path() / "cave.scene")
            << "scene cave\nsize 8 6\nmap\n########\n#P .*O #\n#.O* ..#\n#  .B. #\n#* t . #\n########\nend\n";
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    const fs::path file = harness.place.path() / "script.input";
    std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(data),
                                                                  static_cast<std::streamsize>(size));
    app::InputScript script;
    if (const std::string error = app::load_input_script(file.string(), script); !error.empty()) {
        // A refused script says where and why.
        if (error.find(file.string() + ":") != 0) __builtin_trap();
        return 0;
    }
    game::Game& g = harness.game.for_next_run();
    fuzzing::FuzzFolder::empty(g.files.directory());
    g.start(harness.cave);
    for (app::ScriptEvent& e : script.events)
        if (!e.tick_relative) e.frame += g.frame();
    app::ScriptPlayer player(script);
    player.set_target_scene(harness.cave);
    player.attach(g);
    std::vector<engine::InputEvent> events;
    for (int frame = 0; frame < 120; ++frame) {
        events.clear();
        player.events_for_next_frame(events);
        g.run_unseen_frame(events);
    }
    g.on_tick_completed = nullptr;
    return 0;
}

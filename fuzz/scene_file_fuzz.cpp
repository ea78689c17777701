// Fuzzing the scene-file reader: bytes read as a scene file, and a scene that
// loads is entered as a level and played for its first ticks, as when a
// player opens a scene file someone sent them. One game serves many runs
// (shared_game.h); the fuzzed scene takes a place of its own at the end of
// the roster, and the data folder is emptied before each run, since a
// fuzzed scene may be a level map, which writes its progress file.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "campaign/roster.h"
#include "session/game.h"
#include "core/scene_file.h"
#include "engine/canvas.h"
#include "fuzz_folder.h"
#include "shared_game.h"

namespace {

struct Harness {
    fuzzing::FuzzFolder data{"scene-fuzz"};
    int place = 0;
    fuzzing::SharedGame game{[this](game::Game& g) {
        g.files.set_directory(data.path());
        // No levels folder: the roster is all placeholders, and the start
        // scene makes the controller as in play.
        game::build_roster(g, "/nonexistent-gleamhollow-levels");
        g.scenes.emplace_back();
        place = static_cast<int>(g.scenes.size()) - 1;
        g.scenes.back().name = "fuzz place";
        g.boot_target = place;
        g.start(0);
        engine::NullCanvas canvas;
        g.run_frame({}, canvas);
    }};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static Harness harness;
    game::Game& g = harness.game.for_next_run();
    game::SceneParse parsed =
        game::parse_scene_text(g, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.scene");
    if (!parsed.scene) {
        // A refused file gets one message that names it and the line.
        if (!std::string_view(parsed.error).starts_with("fuzz.scene:")) __builtin_trap();
        return 0;
    }
    fuzzing::FuzzFolder::empty(harness.data.path());
    g.scenes[static_cast<std::size_t>(harness.place)] = std::move(*parsed.scene);
    g.start(harness.place);
    engine::NullCanvas canvas;
    // Its first three ticks. The first would come 30 frames into the scene,
    // when the elements' fly-in is over; the harness has it come at once,
    // since the fly-in only moves pictures, and the next ones follow every
    // 10 frames.
    if (game::Thing* controller = g.controller(); controller && g.timer_left(*controller, 0) > 1)
        g.set_timer(*controller, 0, 1);
    // Drawn in the last frame only: what is drawn changes nothing.
    for (int frame = 0; frame < 21; ++frame) g.run_unseen_frame({});
    g.run_frame({}, canvas);
    return 0;
}

// Fuzzing the scene-file reader: bytes read as a scene file, and a scene that
// loads is entered as a level and played for its first ticks, as when a
// player opens a scene file someone sent them.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "campaign/roster.h"
#include "core/game.h"
#include "core/scene_file.h"
#include "engine/canvas.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    game::Game g;
    // No levels folder: the roster is all placeholders, and the start scene
    // makes the controller as in play.
    game::build_roster(g, "/nonexistent-gleamhollow-levels");
    game::SceneParse parsed =
        game::parse_scene_text(g, std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.scene");
    if (!parsed.scene) {
        // A refused file gets one message that names it and the line.
        if (!std::string_view(parsed.error).starts_with("fuzz.scene:")) __builtin_trap();
        return 0;
    }
    g.scenes.push_back(std::move(*parsed.scene));
    g.boot_target = static_cast<int>(g.scenes.size()) - 1;
    g.start(0);
    engine::NullCanvas canvas;
    // The first tick runs 30 frames into the scene, the next ones every 10.
    for (int frame = 0; frame < 60; ++frame) g.run_frame({}, canvas);
    return 0;
}

// Fuzzing the scene-file reader: bytes read as a scene file, and a scene that
// loads is entered as a level and played for its first ticks, as when a
// player opens a scene file someone sent them.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "campaign/roster.h"
#include "session/game.h"
#include "core/scene_file.h"
#include "engine/canvas.h"

namespace {

// The data folder of this process: a fuzzed scene may be a level map, which
// writes its progress file under the scene's name.
struct DataFolder {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("gleamhollow-scene-fuzz-" + std::to_string(::getpid()));
    DataFolder() { std::filesystem::create_directories(dir); }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static DataFolder data_folder;
    game::Game g;
    g.files.set_directory(data_folder.dir);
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

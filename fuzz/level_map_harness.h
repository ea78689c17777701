// What the progress-file fuzz targets share: a level map entered with a given
// progress file in the data folder, as when the game starts with a file that
// someone else wrote. The levels folder holds only the start scene and the
// map, so that each run is quick; the map's tiles lead to placeholders.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string_view>

#include "campaign/campaign.h"
#include "campaign/roster.h"
#include "campaign/save_container.h"
#include "session/game.h"
#include "engine/canvas.h"

namespace fuzzing {

namespace fs = std::filesystem;

class LevelMapHarness {
public:
    LevelMapHarness() {
        fs::create_directories(dir_ / "levels");
        fs::create_directories(dir_ / "data");
        const fs::path shipped = fs::path(GLEAMHOLLOW_SOURCE_DIR) / "levels";
        for (const char* name : {"INIT_buttons_cpu.scene", "Overworld1.scene"})
            fs::copy_file(shipped / name, dir_ / "levels" / name, fs::copy_options::overwrite_existing);
    }
    ~LevelMapHarness() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Enters the map with these bytes as its progress file and plays a few
    // frames. A refused file must be reported with the fixed messages only,
    // and a file reported as damaged must be gone.
    void enter_map_with(std::string_view file_bytes) {
        const fs::path file = dir_ / "data" / "Overworld1.lvlmap";
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(file_bytes.data(), static_cast<std::streamsize>(file_bytes.size()));
        game::Game g;
        game::build_roster(g, dir_ / "levels");
        g.files.set_directory(dir_ / "data");
        g.boot_target = g.find_scene("Overworld1").value_or(1);
        g.start(0);
        engine::NullCanvas canvas;
        for (int frame = 0; frame < 5; ++frame) g.run_frame({}, canvas);
        bool damaged = false;
        for (const std::string& m : g.messages) {
            if (m == game::container_corrupted_message) damaged = true;
            else if (m != game::too_short_message) __builtin_trap();
        }
        if (damaged && fs::exists(file)) __builtin_trap();
    }

private:
    fs::path dir_ = fs::temp_directory_path() / ("gleamhollow-map-fuzz-" + std::to_string(::getpid()));
};

}  // namespace fuzzing

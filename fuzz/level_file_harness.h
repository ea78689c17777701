// What the level-file fuzz targets share: a small shipped level in edit
// mode, whose load button reads the given bytes as the level file. A load
// that is refused must leave the grid as it was and say why; a load that
// goes through must give the grid the file's dimensions, every cell filled
// in its place; then play runs on from the loaded grid for a few ticks.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/roster.h"
#include "campaign/save_container.h"
#include "session/game.h"
#include "editor/editor.h"
#include "engine/canvas.h"

namespace fuzzing {

namespace fs = std::filesystem;

class LevelFileHarness {
public:
    static constexpr const char* level = "room_lava";

    LevelFileHarness() {
        fs::create_directories(dir_ / "levels");
        fs::create_directories(dir_ / "data");
        const fs::path shipped = fs::path(GLEAMHOLLOW_SOURCE_DIR) / "levels";
        for (std::string name : {std::string("INIT_buttons_cpu"), std::string(level)})
            fs::copy_file(shipped / (name + ".scene"), dir_ / "levels" / (name + ".scene"),
                          fs::copy_options::overwrite_existing);
    }
    ~LevelFileHarness() {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    void load_with(std::string_view file_bytes) {
        const fs::path file = dir_ / "data" / std::string(game::level_file_name);
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(file_bytes.data(), static_cast<std::streamsize>(file_bytes.size()));
        game::Game g;
        game::build_roster(g, dir_ / "levels");
        g.files.set_directory(dir_ / "data");
        g.boot_target = g.find_scene(level).value_or(1);
        g.start(0);
        engine::NullCanvas canvas;
        for (int frame = 0; frame < 3; ++frame) g.run_frame({}, canvas);
        game::switch_edit_mode_on(g);
        if (!game::in_edit_mode(g)) __builtin_trap();

        const std::int64_t dx = g.maxdx, dy = g.maxdy;
        std::vector<const engine::Object*> before;
        for (const auto& cell : g.level) before.push_back(cell.get());
        std::string why;
        const bool loaded = game::editlevel_load(g, g.CPUowner, &why);
        for (const std::string& m : g.messages)
            if (m != game::container_corrupted_message) __builtin_trap();
        if (!g.messages.empty() && fs::exists(file)) __builtin_trap();
        if (!loaded) {
            if (why.empty() || g.maxdx != dx || g.maxdy != dy || g.level.size() != before.size()) __builtin_trap();
            for (std::size_t i = 0; i < before.size(); ++i)
                if (g.level[i].get() != before[i]) __builtin_trap();
            return;
        }
        if (static_cast<std::int64_t>(g.level.size()) != g.maxdx * g.maxdy) __builtin_trap();
        for (std::int64_t c = 0; c < g.maxdx; ++c)
            for (std::int64_t r = 0; r < g.maxdy; ++r) {
                const game::Thing* t = g.cell(c, r);
                if (!t || !t->alive || t->posx != c || t->posy != r) __builtin_trap();
            }
        // Play runs on from the loaded grid (a large one only for a frame:
        // each tick visits every cell).
        game::switch_edit_mode_off(g);
        const int frames = g.maxdx * g.maxdy <= 20000 ? 35 : 1;
        for (int frame = 0; frame < frames; ++frame) g.run_frame({}, canvas);
    }

private:
    fs::path dir_ = fs::temp_directory_path() / ("gleamhollow-level-fuzz-" + std::to_string(::getpid()));
};

}  // namespace fuzzing

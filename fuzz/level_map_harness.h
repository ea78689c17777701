// What the progress-file fuzz targets share: a level map loading a given
// progress file from the data folder, as when the game starts with a file
// that someone else wrote, then a few frames of the map with what it loaded.
// The levels folder holds only the start scene and the map, and the map's
// tiles lead to placeholders.
//
// One game serves many runs (shared_game.h), and the map is entered once:
// each run empties the data folder and loads the file into the map's tiles
// as the map's entry does. A load that changes the map is played for a few
// frames, and the map is entered again for the next run so that its tiles
// start from their scene settings; a refused one leaves the map as it was,
// which the harness checks, and the next run loads into it as it stands.
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

#include "campaign/campaign.h"
#include "campaign/roster.h"
#include "campaign/save_container.h"
#include "core/scene_fields.h"
#include "session/game.h"
#include "engine/canvas.h"
#include "fuzz_folder.h"
#include "shared_game.h"

namespace fuzzing {

namespace fs = std::filesystem;

class LevelMapHarness {
public:
    LevelMapHarness()
        : folder_("map-fuzz"), game_([this](game::Game& g) {
              game::build_roster(g, folder_.path() / "levels");
              g.files.set_directory(data());
              map_ = g.find_scene("Overworld1").value_or(1);
              g.boot_target = map_;
              g.start(0);
              engine::NullCanvas canvas;
              for (int frame = 0; frame < 2; ++frame) g.run_frame({}, canvas);
              if (g.scene_number() != map_) __builtin_trap();
          }) {
        fs::create_directories(folder_.path() / "levels");
        fs::create_directories(data());
        const fs::path shipped = fs::path(GLEAMHOLLOW_SOURCE_DIR) / "levels";
        for (const char* name : {"INIT_buttons_cpu.scene", "Overworld1.scene"})
            fs::copy_file(shipped / name, folder_.path() / "levels" / name, fs::copy_options::overwrite_existing);
    }

    // Loads these bytes as the map's progress file. A refused file must be
    // reported with the fixed messages only and leave the map as it was,
    // and a file reported as damaged must be gone.
    void enter_map_with(std::string_view file_bytes) {
        game::Game& g = game_.for_next_run();
        if (g.scene_number() != map_) __builtin_trap();
        FuzzFolder::empty(data());
        const fs::path file = data() / "Overworld1.lvlmap";
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(file_bytes.data(), static_cast<std::streamsize>(file_bytes.size()));
        const std::vector<std::int32_t> before = progress(g);
        game::chooselevel_load(g, "Overworld1");
        bool damaged = false;
        for (const std::string& m : g.messages) {
            if (m == game::container_corrupted_message) damaged = true;
            else if (m != game::too_short_message) __builtin_trap();
        }
        if (damaged && fs::exists(file)) __builtin_trap();
        if (damaged && progress(g) != before) __builtin_trap();
        if (progress(g) == before) return;
        engine::NullCanvas canvas;
        for (int frame = 0; frame < 4; ++frame) g.run_unseen_frame({});
        g.run_frame({}, canvas);  // drawn once: what is drawn changes nothing
        g.finish_saves();
        FuzzFolder::empty(data());
        g.start(map_);
    }

private:
    fs::path data() const { return folder_.path() / "data"; }

    // The map's total and every tile's record.
    static std::vector<std::int32_t> progress(game::Game& g) {
        std::vector<std::int32_t> out{static_cast<std::int32_t>(g.level_stars_total)};
        for (engine::Object* o : g.objects_of(g.kind_ref("o_jump_to_level"))) {
            const auto& t = static_cast<const game::SceneThing&>(*o);
            out.insert(out.end(), {t.level_no, t.stars, t.level_unlocked, t.level_stars_needed4unlock, t.star1, t.star2, t.star3});
        }
        return out;
    }

    FuzzFolder folder_;
    int map_ = 1;
    SharedGame game_;
};

}  // namespace fuzzing

// The scene roster.
#include "campaign/roster.h"

#include "session/game.h"
#include "core/scene_file.h"

namespace game {

namespace {

// Turns a fixed list of names into g.scenes, where a name's position in the list is its scene's
// number. Each pass pushes exactly one scene, parsed or placeholder, so a missing or unreadable
// file never shifts the later numbers. Inserting or reordering names renumbers every scene after
// that point.
constexpr std::string_view names[] = {
    "INIT_buttons_cpu", "Overworld1", "Overworld2", "dirt_and_emeralds", "moving_bombs", "rocks_hitt_nuts",
    "dont_drop_nuts_into_lava", "bug_and_butterfly", "magic_wall", "get_all_yamyam_s", "rock_tunnel",
    "keys_and_dynamite", "dynamite_usage", "", "Welcome_to_Gleamhollow", "room_Ice", "room_rockfall", "room_mole",
    "tutorial_digging_and_rocks", "room_hard_ground", "room_growing_walls", "room_blue_amoba_surrounded_by_floaters",
    "room_replicators", "room_amoba_must_die", "room_ghost_has_red_key", "room_floater", "room_conveyer",
    "room_YamYam", "room_YamYam_chain", "room_first_magic_wall", "room_slimebug", "room_bugs_n_co", "room_lava",
    "room_doors", "room_nuts", "room_magic_walls", "room_amoba", "room_need4speed", "room_race_against_time",
    "room_alien_wheels", "room4", "room1", "", "room_dirt", "", "old_Korvath_inspired", "E_N_D",
    "old_level_from_Korvath1", "old_level_from_Korvath2"};

}  // namespace


std::vector<std::string> build_roster(Game& g, const std::filesystem::path& levels_dir) {
    std::vector<std::string> problems;
    g.scenes.clear();
    g.levels_dir = levels_dir;
    for (std::size_t i = 0; i < std::size(names); ++i) {
        engine::SceneDef def;
        // An empty name takes its index instead: at index 7 it would become scene7, and its file
        // scene7.scene.
        def.name = names[i].empty() ? "scene" + std::to_string(i) : std::string(names[i]);
        if (i == 0) {
            // Without its file the start scene still makes the controller
            // and goes on.
            engine::PlacedObject ctl;
            ctl.kind = g.k_controller;
            def.placed.push_back(ctl);
            def.settings.emplace_back("start_game", "1");
        }
        const std::filesystem::path file = levels_dir / (def.name + ".scene");
        // With an error code, exists() returns false instead of throwing, so a failed lookup gives
        // a silent placeholder; only a failed parse adds a message.
        std::error_code ec;
        if (std::filesystem::exists(file, ec)) {
            SceneParse parsed = parse_scene_file(g, file);
            if (parsed.scene) {
                // The roster's name wins over whatever the parser set.
                parsed.scene->name = def.name;
                g.scenes.push_back(std::move(*parsed.scene));
                continue;
            }
            problems.push_back(parsed.error);
        }
        g.scenes.push_back(std::move(def));
    }
    return problems;
}

}  // namespace game

// The headless runner: the project's test harness and the level designer's
// tool. It boots as the game does, goes on to the chosen scene, feeds the
// frames from an input script and dumps the state as JSON Lines.
#include "app/runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/input_script.h"
#include "app/script_player.h"
#include "app/soak.h"
#include "campaign/comforts.h"
#include "campaign/roster.h"
#include "core/dump.h"
#include "core/state_hash.h"
#include "core/game.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/assets_dir.h"
#include "platform/user_data_dir.h"
#include "platform/data_dirs.h"

namespace app {

std::filesystem::path data_dir_of(const Options& options) {
    return options.data_dir.empty() ? platform::user_data_dir() : std::filesystem::path(options.data_dir);
}

namespace {

// On the map: the tile opens for good and is clicked; without a tile the
// game goes straight on to the scene.
void open_from_map(game::Game& g, const MapEntry& entry, int scene, ScriptPlayer& player) {
    const game::GameKind* kind = entry.tile_kind.empty() ? nullptr : g.kind(entry.tile_kind);
    game::SceneThing* tile = nullptr;
    if (kind) {
        const auto all = g.objects_of(*kind);
        if (entry.tile_index >= 0 && entry.tile_index < static_cast<int>(all.size()))
            tile = static_cast<game::SceneThing*>(all[static_cast<std::size_t>(entry.tile_index)]);
    }
    if (!tile) {
        g.goto_scene(scene);
        return;
    }
    tile->level_unlocked = 1;
    const engine::World::Area a = g.drawn_area(*tile);
    engine::InputEvent e;
    e.x = static_cast<int>(a.x + a.w / 2);
    e.y = static_cast<int>(a.y + a.h / 2);
    e.type = engine::EventType::pointer;
    player.add_event(g.frame(), e);
    e.type = engine::EventType::button_down;
    e.button = engine::Button::left;
    player.add_event(g.frame(), e);
    e.type = engine::EventType::button_up;
    player.add_event(g.frame() + 1, e);
}

}  // namespace

bool open_from_map_when_there(game::Game& g, const MapEntry& entry, int scene, ScriptPlayer& player) {
    if (g.scene_number() != entry.map || g.scene_change_pending() || g.scene_frame() < 1) return false;
    open_from_map(g, entry, scene, player);
    return true;
}

MapEntry find_map_entry(const game::Game& g, int scene) {
    MapEntry entry;
    for (std::size_t m = 0; m < g.scenes.size(); ++m) {
        const engine::SceneDef& def = g.scenes[m];
        const bool is_map = std::any_of(def.settings.begin(), def.settings.end(),
                                        [](const auto& s) { return s.first == "enter_level_map"; });
        if (!is_map) continue;
        if (entry.map < 0) entry.map = static_cast<int>(m);
        for (std::size_t i = 0; i < def.placed.size(); ++i) {
            const engine::PlacedObject& p = def.placed[i];
            const std::string_view kind = p.kind->name;
            if (kind != "o_jump_to_level" && kind != "o_jump_to_tutorial") continue;
            for (const auto& [name, value] : p.fields) {
                if (name != "var_room_ID" || value != std::to_string(scene)) continue;
                entry.map = static_cast<int>(m);
                entry.tile_kind = kind;
                // The how-many-th object of its kind the tile is on its map.
                entry.tile_index = 0;
                for (std::size_t j = 0; j < i; ++j)
                    if (def.placed[j].kind == p.kind) ++entry.tile_index;
                return entry;
            }
        }
    }
    return entry;
}

Setup set_up_game(const Options& options) {
    Setup s;
    s.game = std::make_unique<game::Game>();
    game::Game& g = *s.game;
    const std::filesystem::path levels = options.levels_dir.empty() ? platform::find_levels_dir() : std::filesystem::path(options.levels_dir);
    // Without its levels the game would open on empty placeholder scenes.
    if (std::error_code ec; !std::filesystem::is_directory(levels, ec)) {
        s.error = "no levels folder at " + levels.string() + " (--levels-dir names one)";
        return s;
    }
    for (const std::string& problem : game::build_roster(g, levels)) std::cerr << problem << "\n";
    if (!options.scene.empty()) {
        // A file, a scene of the roster, or a scene file of that name in the
        // levels folder.
        std::error_code ec;
        std::filesystem::path file(options.scene);
        if (!std::filesystem::is_regular_file(file, ec) && !g.find_scene(options.scene) &&
            file.filename() == file && std::filesystem::is_regular_file(levels / (options.scene + ".scene"), ec))
            file = levels / (options.scene + ".scene");
        if (std::filesystem::is_regular_file(file, ec)) {
            auto loaded = g.load_scene_file(file);
            if (loaded.number < 0) {
                s.error = loaded.error;
                return s;
            }
            g.boot_target = loaded.number;
        } else if (auto n = g.find_scene(options.scene)) {
            g.boot_target = *n;
        } else {
            s.error = "no scene or scene file named " + options.scene;
            return s;
        }
    }
    s.chosen_scene = g.boot_target;
    if (options.via_map) {
        s.entry = find_map_entry(g, s.chosen_scene);
        if (s.entry.map < 0) {
            s.error = "no level map to enter " + options.scene + " from";
            return s;
        }
        g.boot_target = s.entry.map;
    }
    g.files.set_directory(data_dir_of(options));
    if (options.seed) g.random.seed(*options.seed);
    game::load_settings(g);
    // Play opens at the level map played last.
    if (options.scene.empty() && options.replay.empty()) {
        const std::string& last = g.comforts->settings.last_map;
        if (auto n = last.empty() ? std::nullopt : g.find_scene(last); n && *n > 0) g.boot_target = *n;
    }
    if (!options.replay.empty()) {
        std::ifstream in(options.replay, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (!in) {
            s.error = options.replay + ": cannot read the recorded run";
            return s;
        }
        if (std::string why = game::start_replay(g, text.str(), false); !why.empty()) {
            s.error = options.replay + ": " + why;
            return s;
        }
        // The run plays in its own scene; a --scene that names another is a mistake.
        const int scene = g.comforts->replay->scene;
        if (!options.scene.empty() && g.boot_target != scene) {
            s.error = options.replay + ": the run was recorded in " + g.comforts->replay->run.scene + ", not in " + options.scene;
            return s;
        }
        g.boot_target = scene;
    }
    return s;
}

std::string load_input_script(const std::string& file, InputScript& script) {
    script = InputScript{};
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    std::error_code not_a_file;
    if (!in || !std::filesystem::is_regular_file(file, not_a_file)) return file + ":0: cannot read the input script";
    std::error_code ec;
    if (const auto bytes = std::filesystem::file_size(file, ec); !ec && bytes > max_script_bytes)
        return file + ":0: the file is larger than " + std::to_string(max_script_bytes) + " bytes";
    std::stringstream ss;
    ss << in.rdbuf();
    return parse_input_script(ss.str(), file, script);
}

void report_speed(std::ostream& out, std::int64_t frames, double seconds, int frame_rate) {
    const double per_frame_us = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
    const double real_seconds = static_cast<double>(frames) / (frame_rate > 0 ? frame_rate : 60);
    out << "speed: " << frames << " frames in " << seconds << " s, " << per_frame_us << " us a frame, "
        << (seconds > 0 ? real_seconds / seconds : 0) << " x real time\n";
}

int run_headless(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.soak) return run_soak(options, out, err);
    InputScript script;
    if (std::string e = load_input_script(options.input, script); !e.empty()) {
        err << e << "\n";
        return 2;
    }
    Setup setup = set_up_game(options);
    if (!setup.error.empty()) {
        err << setup.error << "\n";
        return 2;
    }
    game::Game& g = *setup.game;
    if (script.seed && !options.seed) g.random.seed(*script.seed);
    platform::HeadlessServices services(err);
    g.set_services(&services);

    std::ofstream dump_file;
    std::ostream* dump = nullptr;
    if (options.dump == "-") dump = &out;
    else if (!options.dump.empty()) {
        dump_file.open(options.dump, std::ios::binary | std::ios::trunc);
        if (!dump_file) {
            err << "cannot write the dump file " << options.dump << "\n";
            return 2;
        }
        dump = &dump_file;
    }
    auto write_dump = [&] { if (dump) *dump << game::dump_state(g).dump() << "\n"; };

    ScriptPlayer player(script);
    player.set_target_scene(setup.chosen_scene);
    player.attach(g, [&] { if (options.dump_every == "tick") write_dump(); });

    g.start(0);
    const std::int64_t tick_goal = options.ticks.value_or(-1);
    const std::int64_t frame_limit = options.frames ? *options.frames
                                   : options.ticks  ? 1000 + 40 * *options.ticks
                                   : g.comforts->replay ? 1000 + g.comforts->replay->run.play_frames
                                   : options.via_map ? 60 * 60 * 30
                                                    : 600;
    const int script_scene = setup.chosen_scene;
    // --via-map: 0 on the way to the map, 1 clicking the tile, 2 in the
    // scene, 3 once it is left.
    int via_map_stage = options.via_map ? 0 : 2;
    int visit_restarts = 0;
    std::int64_t visit_ticks = 0;
    std::vector<engine::InputEvent> events;
    bool reached = !options.ticks;
    // --pictures: what the window would show, every few frames, as
    // DIR/frame_NNNNNN.png (for an animation of a run).
    std::unique_ptr<platform::OffscreenRenderer> pictures;
    const auto take_picture = [&](std::int64_t frame) -> bool {
        if (!pictures || pictures->width() != g.scene_width() ||
            pictures->height() != g.scene_height() + engine::head_up_bar_height) {
            pictures = std::make_unique<platform::OffscreenRenderer>(
                g.scene_width(), g.scene_height() + engine::head_up_bar_height, g.pictures, platform::find_assets_dir());
            pictures->canvas().set_bar_height(engine::head_up_bar_height);
        }
        g.render(pictures->canvas());
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
        std::string why;
        if (pictures->save_png(std::filesystem::path(options.pictures_dir) / name, why)) return true;
        err << "cannot write a picture into " << options.pictures_dir << ": " << why << "\n";
        return false;
    };
    if (!options.pictures_dir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(options.pictures_dir, ec);
    }
    const auto started = std::chrono::steady_clock::now();
    std::int64_t frames_run = 0;
    for (std::int64_t f = 0; f < frame_limit; ++f, ++frames_run) {
        if (via_map_stage == 0 && open_from_map_when_there(g, setup.entry, script_scene, player)) via_map_stage = 1;
        if (g.scene_frame() == 0 && g.scene_number() == script_scene && via_map_stage >= 1) via_map_stage = 2;
        events.clear();
        player.events_for_next_frame(events);
        if (g.scene_number() == script_scene) {
            visit_restarts = g.scene_restarts();
            visit_ticks = g.ticks_in_visit;
        }
        g.run_unseen_frame(events);
        if (!options.pictures_dir.empty() && f % options.picture_every == 0 && !take_picture(f)) return 1;
        if (options.via_map && via_map_stage == 2 && g.scene_number() != script_scene) {
            via_map_stage = 3;
            reached = true;
            break;
        }
        if (options.dump_every == "frame") write_dump();
        if (g.quit_requested()) break;
        if (!options.replay.empty() && game::replay_result(g)) break;
        if (tick_goal >= 0 && player.target_entries() > 0 && g.ticks_in_visit >= tick_goal && !g.scene_change_pending()) {
            reached = true;
            break;
        }
    }
    if (options.speed) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        report_speed(err, frames_run, seconds, g.frame_rate());
    }
    if (!options.replay.empty()) {
        const std::optional<bool> matched = game::replay_result(g);
        if (!matched) err << "the replay had not ended after " << frame_limit << " frames\n";
        if (options.dump_every != "frame") write_dump();
        return matched && *matched ? 0 : 1;
    }
    if (options.via_map) {
        reached = via_map_stage == 3;
        if (!reached) err << "the run ended after " << frame_limit << " frames without leaving " << g.scenes[static_cast<std::size_t>(script_scene)].name << "\n";
        if (dump) {
            nlohmann::json state = game::dump_state(g);
            state["left_scene"] = {{"scene", g.scenes[static_cast<std::size_t>(script_scene)].name},
                                   {"restarts", visit_restarts},
                                   {"ticks", visit_ticks},
                                   {"left", reached}};
            *dump << state.dump() << "\n";
        }
    } else {
        if (!reached) err << "the run ended after " << frame_limit << " frames before tick " << tick_goal << "\n";
        if (options.dump_every != "frame") write_dump();
    }
    if (options.hash) out << "hash " << game::state_hash_text(g) << "\n";
    if (!options.screenshot.empty()) {
        // The picture the window shows: the head-up bar above the play field.
        platform::OffscreenRenderer shot(g.scene_width(), g.scene_height() + engine::head_up_bar_height, g.pictures,
                                         platform::find_assets_dir());
        shot.canvas().set_bar_height(engine::head_up_bar_height);
        g.render(shot.canvas());
        std::string why;
        if (!shot.save_png(options.screenshot, why)) {
            err << "cannot write the screenshot " << options.screenshot << ": " << why << "\n";
            return 1;
        }
    }
    return reached ? 0 : 1;
}

}  // namespace app

// The headless runner: the project's test harness and the level designer's
// tool. It boots as the game does, goes on to the chosen scene, feeds the
// frames from an input script and dumps the state as JSON Lines.
#include "app/runner.h"

#include <SDL.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/input_script.h"
#include "app/soak.h"
#include "campaign/roster.h"
#include "core/dump.h"
#include "core/state_hash.h"
#include "core/game.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/assets_dir.h"

namespace app {

namespace {

std::filesystem::path default_data_dir() {
    char* pref = SDL_GetPrefPath("Gleamhollow", "Gleamhollow");
    std::filesystem::path p = pref ? pref : ".";
    SDL_free(pref);
    return p;
}

}  // namespace

Setup set_up_game(const Options& options) {
    Setup s;
    s.game = std::make_unique<game::Game>();
    game::Game& g = *s.game;
    const std::filesystem::path levels = options.levels_dir.empty() ? game::default_levels_dir() : std::filesystem::path(options.levels_dir);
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
    g.files.set_directory(options.data_dir.empty() ? default_data_dir() : std::filesystem::path(options.data_dir));
    if (options.seed) g.random.seed(*options.seed);
    return s;
}

int run_headless(const Options& options, std::ostream& out, std::ostream& err) {
    if (options.soak) return run_soak(options, out, err);
    InputScript script;
    if (!options.input.empty()) {
        std::ifstream in(options.input, std::ios::binary);
        std::error_code not_a_file;
        if (!in || !std::filesystem::is_regular_file(options.input, not_a_file)) {
            err << options.input << ":0: cannot read the input script\n";
            return 2;
        }
        std::error_code ec;
        if (const auto bytes = std::filesystem::file_size(options.input, ec); !ec && bytes > max_script_bytes) {
            err << options.input << ":0: the file is larger than " << max_script_bytes << " bytes\n";
            return 2;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        if (std::string e = parse_input_script(ss.str(), options.input, script); !e.empty()) {
            err << e << "\n";
            return 2;
        }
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

    // Events by frame; tick-relative ones are placed when their tick completes.
    std::multimap<std::int64_t, engine::InputEvent> due;
    std::multimap<std::int64_t, const ScriptEvent*> waiting_for_tick;
    for (const ScriptEvent& e : script.events) {
        if (e.tick_relative) waiting_for_tick.emplace(e.tick, &e);
        else due.emplace(e.frame, e.event);
    }
    auto release_tick_events = [&](std::int64_t tick, std::int64_t first_frame) {
        auto range = waiting_for_tick.equal_range(tick);
        for (auto it = range.first; it != range.second; ++it) due.emplace(first_frame + it->second->frame, it->second->event);
        waiting_for_tick.erase(range.first, range.second);
    };
    g.on_tick_completed = [&] {
        release_tick_events(g.ticks_in_visit, g.frame_index() + 1);
        if (options.dump_every == "tick") write_dump();
    };

    g.start(0);
    const std::int64_t tick_goal = options.ticks.value_or(-1);
    const std::int64_t frame_limit = options.frames ? *options.frames
                                   : options.ticks  ? 1000 + 40 * *options.ticks
                                                    : 600;
    engine::NullCanvas null_canvas;
    std::vector<engine::InputEvent> events;
    bool reached = !options.ticks;
    int entered_target_scene = 0;
    for (std::int64_t f = 0; f < frame_limit; ++f) {
        if (g.scene_frame() == 0 && g.scene_number() == g.boot_target) {
            ++entered_target_scene;
            release_tick_events(0, g.frame());
        }
        events.clear();
        auto range = due.equal_range(g.frame());
        for (auto it = range.first; it != range.second; ++it) events.push_back(it->second);
        due.erase(range.first, range.second);
        g.run_frame(events, null_canvas);
        if (options.dump_every == "frame") write_dump();
        if (tick_goal >= 0 && entered_target_scene > 0 && g.ticks_in_visit >= tick_goal && !g.scene_change_pending()) {
            reached = true;
            break;
        }
    }
    if (!reached) err << "the run ended after " << frame_limit << " frames before tick " << tick_goal << "\n";
    if (options.dump_every != "frame") write_dump();
    if (options.hash) out << "hash " << game::state_hash_text(g) << "\n";
    if (!options.screenshot.empty()) {
        platform::OffscreenRenderer shot(g.scene_width(), g.scene_height(), g.pictures, platform::find_assets_dir());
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

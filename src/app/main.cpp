// gleamhollow: plays the game in a window, or headless for tests and tools.
#include <iostream>
#include <string>
#include <vector>

#include "app/level_check.h"
#include "app/options.h"
#include "app/play_state.h"
#include "app/input_script.h"
#include "app/runner.h"
#include "app/script_player.h"
#include "session/game.h"
#include "platform/sdl/window_loop.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    app::Options options;
    if (std::string error = app::parse_options(args, options); !error.empty()) {
        std::cerr << "gleamhollow: " << error << "\n" << app::usage();
        return 2;
    }
    if (options.help) {
        std::cout << app::usage();
        return 0;
    }
    if (options.version) {
        std::cout << "gleamhollow " << GLEAMHOLLOW_VERSION << "\n";
        return 0;
    }
    if (!options.export_level.empty()) return app::export_level_command(options, std::cout, std::cerr);
    if (!options.check_levels.empty()) {
        // Every problem of every file on standard output; status 1 if any.
        const game::Game catalogue;
        bool sound = true;
        for (const std::string& file : options.check_levels) {
            for (const std::string& problem : app::check_level_file(catalogue, file)) {
                std::cout << problem << "\n";
                sound = false;
            }
        }
        return sound ? 0 : 1;
    }
    if (options.headless) return app::run_headless(options, std::cout, std::cerr);

    // An input script plays into the window as if typed (a scripted play).
    app::InputScript script;
    if (std::string error = app::load_input_script(options.input, script); !error.empty()) {
        std::cerr << "gleamhollow: " << error << "\n";
        return 2;
    }
    app::Setup setup = app::set_up_game(options);
    if (!setup.error.empty()) {
        std::cerr << "gleamhollow: " << setup.error << "\n";
        return 2;
    }
    if (script.seed && !options.seed) setup.game->random.seed(*script.seed);
    app::ScriptPlayer player(script);
    platform::WindowOptions window;
    // --via-map: the chosen scene is opened from its tile on its map, and
    // the script's tick events count from its entry, as in the headless run.
    bool opened = !options.via_map;
    if (options.via_map) player.set_target_scene(setup.chosen_scene);
    if (!script.events.empty() || options.via_map) {
        player.attach(*setup.game);
        window.scripted_input = [&](std::vector<engine::InputEvent>& events) {
            if (!opened) opened = app::open_from_map_when_there(*setup.game, setup.entry, setup.chosen_scene, player);
            player.events_for_next_frame(events);
        };
    }
    setup.game->start(0);
    // The command line wins over the player's settings.
    const game::Settings& settings = setup.game->settings;
    window.fullscreen = options.fullscreen || settings.fullscreen;
    window.smooth = options.smooth || settings.smooth_scaling;
    window.volume = options.volume ? static_cast<int>(*options.volume) : settings.volume;
    window.music_volume = options.music_volume ? static_cast<int>(*options.music_volume) : settings.music_volume;
    window.muted = settings.mute;
    game::Game& g = *setup.game;
    window.pad_input = [&g](std::string_view button) { return game::input_of_button(g.settings, button); };
    window.frame_stats = options.frame_stats;
    window.fullscreen_changed = [&g](bool full) { game::remember_fullscreen(g, full); };
    window.frames = options.frames;
    window.state_file = options.state_file;
    if (!options.state_file.empty()) window.describe = [&g] { return app::play_state_json(g); };
    return platform::run_window(*setup.game, window);
}

// play_in_window: the window half of the command line.
#include "app/window_play.h"

#include <iostream>

#include "app/input_script.h"
#include "app/play_state.h"
#include "app/runner.h"
#include "app/script_player.h"
#include "campaign/saving.h"
#include "session/game.h"
#include "platform/sdl/window_loop.h"

namespace app {

int play_in_window(const Options& options, const WindowHooks& hooks) {
    InputScript script;
    if (std::string error = load_input_script(options.input, script); !error.empty()) {
        std::cerr << "gleamhollow: " << error << "\n";
        return 2;
    }
    Setup setup = set_up_game(options);
    if (!setup.error.empty()) {
        std::cerr << "gleamhollow: " << engine::printable(setup.error) << "\n";
        return 2;
    }
    if (script.seed && !options.seed) setup.game->random.seed(*script.seed);
    ScriptPlayer player(script);
    platform::WindowOptions window;
    // --via-map: the chosen scene is opened from its tile on its map, and
    // the script's tick events count from its entry, as in the headless run.
    bool opened = !options.via_map;
    if (options.via_map) player.set_target_scene(setup.chosen_scene);
    if (!script.events.empty() || options.via_map) {
        player.attach(*setup.game);
        window.scripted_input = [&](std::vector<engine::InputEvent>& events) {
            if (!opened) opened = open_from_map_when_there(*setup.game, setup.entry, setup.chosen_scene, player);
            player.events_for_next_frame(events);
        };
    }
    setup.game->start(0);
    // The command line wins over the player's settings.
    game::Game& g = *setup.game;
    const game::Settings& settings = g.settings;
    window.fullscreen = options.fullscreen || settings.fullscreen;
    window.smooth = options.smooth || settings.smooth_scaling;
    window.volume = options.volume ? static_cast<int>(*options.volume) : settings.volume;
    window.music_volume = options.music_volume ? static_cast<int>(*options.music_volume) : settings.music_volume;
    window.muted = settings.mute;
    window.pad_input = [&g](std::string_view button) { return game::input_of_button(g.settings, button); };
    window.frame_stats = options.frame_stats;
    window.fullscreen_changed = [&g](bool full) { game::remember_fullscreen(g, full); };
    window.mute_changed = [&g](bool muted) { game::remember_mute(g, muted); };
    window.frames = options.frames;
    window.state_file = options.state_file;
    if (!options.state_file.empty()) window.describe = [&g] { return play_state_json(g); };
    if (hooks.each_frame) window.before_frame = [&g, &hooks] { return hooks.each_frame(g); };
    window.while_box_shown = hooks.while_box_shown;
    const int status = platform::run_window(g, window);
    // The window is gone: a save that still cannot be made is said here.
    if (const std::string unsaved = game::save_before_quitting(g); !unsaved.empty()) {
        std::cerr << "gleamhollow: " << unsaved << "\n";
        return status == 0 ? 1 : status;
    }
    return status;
}

}  // namespace app

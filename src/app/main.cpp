// gleamhollow: plays the game in a window, or headless for tests and tools.
#include <iostream>
#include <string>
#include <vector>

#include "app/level_check.h"
#include "app/options.h"
#include "app/runner.h"
#include "core/game.h"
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

    app::Setup setup = app::set_up_game(options);
    if (!setup.error.empty()) {
        std::cerr << "gleamhollow: " << setup.error << "\n";
        return 2;
    }
    setup.game->start(0);
    platform::WindowOptions window;
    window.fullscreen = options.fullscreen;
    return platform::run_window(*setup.game, window);
}

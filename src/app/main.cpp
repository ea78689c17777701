// gleamhollow: plays the game in a window, or headless for tests and tools.
#include <iostream>
#include <string>
#include <vector>

#include "app/level_check.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/window_play.h"
#include "session/game.h"

// Reads the arguments into one Options value, then takes the first mode that applies: help,
// version, level export, level check, headless run, and a window when none of these was asked for.
// The order of the tests settles what happens when several are given. Parsing comes before all of
// them, so a bad argument ends with status 2 even beside --help.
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
        // Can drop to false but is not raised again, so a later file without problems does not
        // hide an earlier one.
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

    return app::play_in_window(options);
}

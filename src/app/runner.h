// Running the game: setting up a Game from the options (roster, scene, data
// folder, seed) and playing it in a window or headless.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/options.h"

namespace game { class Game; }

namespace app {

struct Setup {
    std::unique_ptr<game::Game> game;
    std::string error;  // a one-line message when the options cannot be met
};

// Builds the game, loads the roster and the chosen scene and boots it.
Setup set_up_game(const Options& options);

struct InputScript;

// Reads and parses an input script; no file name gives the empty script.
// Empty on success, otherwise "FILE:LINE: what is wrong".
std::string load_input_script(const std::string& file, InputScript& script);

// The speed line of --speed: frames run, time taken, time per frame and
// how many times faster than real time (frames at the frame rate) that was.
void report_speed(std::ostream& out, std::int64_t frames, double seconds, int frame_rate);

// Runs headless as the options say. Returns the process exit status.
int run_headless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app

// The command line of gleamhollow.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

struct Options {
    std::string scene;          // scene name or scene file
    std::string data_dir;
    bool fullscreen = false;
    std::optional<std::int64_t> volume;  // of the sound effects, 0 to 100
    std::optional<std::int64_t> music_volume;  // of the music, 0 to 100
    bool smooth = false;                 // smooth scaling instead of whole factors
    bool headless = false;
    std::optional<std::int64_t> frames;
    std::optional<std::int64_t> ticks;
    std::optional<std::uint64_t> seed;
    std::string input;
    std::string replay;         // a recorded run to play again
    std::string dump;           // "-" for standard output
    std::string dump_every;     // "", "tick" or "frame"
    std::string screenshot;
    std::string pictures_dir;   // headless: a picture of the window every few frames, into this folder
    std::int64_t picture_every = 1;
    std::string levels_dir;
    bool speed = false;         // headless: report frames per second of real time
    std::string frame_stats;    // window: where to write the frame timings at exit
    std::string state_file;     // window: where SIGUSR1 has the state written (the window tests)
    std::string export_level;   // scene file to write from the last finished test-play
    bool via_map = false;       // headless: enter the scene through its tile on its level map
    std::vector<std::string> check_levels;  // scene files to check instead of playing
    bool hash = false;                  // print the state hash at the end of the run
    std::optional<std::int64_t> soak;   // ticks of random play per level scene
    bool help = false;
    bool version = false;
};

std::string usage();

// Empty on success; otherwise a one-line message for the user.
std::string parse_options(const std::vector<std::string>& args, Options& out);

}  // namespace app

// Running the game: setting up a Game from the options (roster, scene, data
// folder, seed) and playing it in a window or headless.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

#include "app/options.h"

namespace game { class Game; }

namespace app {

// Where a player opens a scene: the level map holding the tile (a level tile
// or a tutorial tile) whose var_room_ID is the scene, and which of the map's
// objects of that kind it is. A scene no tile opens has the first level map
// and no tile; map is -1 when the roster has no level map.
struct MapEntry {
    int map = -1;
    std::string tile_kind;
    int tile_index = -1;
};
MapEntry find_map_entry(const game::Game& g, int scene);

class ScriptPlayer;

// With --via-map, before each frame: once the game stands on the entry's
// map, its tile opens for good (as if the map had the stars) and is clicked
// (pointer onto its centre and the left button pressed in this frame,
// released in the next), or the game goes straight on to the scene when no
// tile opens it. True in the frame that did so.
bool open_from_map_when_there(game::Game& g, const MapEntry& entry, int scene, ScriptPlayer& player);

struct Setup {
    std::unique_ptr<game::Game> game;
    std::string error;  // a one-line message when the options cannot be met
    int chosen_scene = 1;  // the scene of --scene (the first map without it)
    MapEntry entry;        // with --via-map: where the chosen scene is opened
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
// The data folder the options name, or the per-user one.
std::filesystem::path data_dir_of(const Options& options);

// Writes the level edited and test-played last as a scene file with its
// solution script (--export-level). Returns the process exit status.
int export_level_command(const Options& options, std::ostream& out, std::ostream& err);

// Runs headless as the options say. Returns the process exit status.
//
// With via_map the run boots to the level map that opens the chosen scene,
// opens its tile for good (as if the map had the stars) and clicks it, or
// goes straight on from the first map when no tile opens the scene; the
// script's tick events count from the scene's entry. The run ends as soon as
// the scene is left (through the exit or any other way), with exit status 0:
// the final dump is then the first state of the scene entered next, with the
// left scene's star results still in the globals, before a map takes them
// over, and with "left_scene" (name, restarts, ticks of the visit). A run
// that never leaves the scene ends at the frame limit with status 1.
int run_headless(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app

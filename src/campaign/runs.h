// Recorded runs. Every attempt at a level is recorded as it is played, and
// the quickest completion for each star is kept in the data folder as a run
// file: an input script of tick-relative events whose '#' lines say where
// the run started from and the state it finished in (replay.h plays them
// again). The recorder also counts a visit's play frames and ticks, by which
// the events are timed; replays time their events by the same count.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/types.h"

namespace game {

class Game;

// One recorded event: K ticks into the visit, N play frames after the first
// frame that followed the K-th tick (written "t K+N").
struct RunEvent {
    std::int64_t tick = 0, offset = 0;
    engine::InputEvent event;
};

// Where a level was entered from: every global and the random generator,
// taken before its placed elements are made.
struct RunStart {
    std::vector<std::pair<std::string, std::int64_t>> globals;
    std::string random;
};

struct RunFile {
    std::string scene;
    RunStart start;
    std::vector<RunEvent> events;
    std::int64_t play_frames = 0;  // frames the run took
    std::uint64_t hash = 0;        // the state it finished in
    int stars[3] = {0, 0, 0};
};

// Run files as text (replay.cpp).
std::string run_to_text(const RunFile& run);
// Empty on success, else what is wrong.
std::string run_from_text(std::string_view text, RunFile& out);
// The file of the best completion of a scene for a star (1 exit, 2 blue,
// 3 green), in the per-user data folder.
std::string best_run_file(std::string_view scene, int star);

// The recorder's state in the game (Game::runs).
struct RunRecorder {
    // This visit.
    std::int64_t play_frame = -1;        // play frames of the visit, less one
    std::int64_t tick_seen = 0;          // ticks completed, as of this frame
    std::int64_t tick_first_frame = 0;   // play frame that followed it
    bool recording = false;
    RunFile attempt;
};

// The recorder's share of the world's hooks (runs.cpp). Entering a scene
// counts from 0 again and starts recording a level that is played (not
// replayed); every frame counts its play frame and the ticks seen; a play
// frame's input is recorded; leaving a completed level keeps its run where
// it is the quickest for a star it earned.
void runs_scene_entering(Game& g);
void runs_frame_starting(Game& g);
void runs_inputs(Game& g, std::span<const engine::InputEvent> events);
void runs_scene_leaving(Game& g, int target);

}  // namespace game

// Replays: a recorded run (runs.h) played again in place of the player, from
// the state it was recorded from, with the player's keys steering it (pause,
// one frame, faster, slower, stop). When the level is left the replay tells
// whether it finished in the recorded state.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/runs.h"
#include "engine/canvas.h"
#include "engine/types.h"

namespace game {

class Game;

// A replay in the game (Game::replay).
struct Replay {
    RunFile run;
    int scene = -1;
    bool begun = false, ended = false;
    std::size_t next = 0;  // next event to play
    int speed = 1;         // frames a shown frame
    bool step = false;     // one play frame, then paused again
    bool matched = false;
};

// Arms a replay of the run for its scene: the game enters it (at once, or
// when booted) and plays it instead of the player. Empty on success, else
// what is wrong.
std::string start_replay(Game& g, std::string_view run_text, bool go_now);
// Whether a replay is playing the current scene.
bool replaying(const Game& g);
// The best run of a level tile's scene, the most stars first; empty: none.
std::string best_run_of(Game& g, std::string_view scene);
// Once a replay has ended: whether it finished as recorded.
std::optional<bool> replay_result(const Game& g);

// The replay's share of the world's hooks. Entering its scene sets the
// run's start state; each frame of it, the frame's events become the run's;
// leaving the scene gives the verdict; its status line is drawn over play;
// it runs as many frames for each shown one as its speed says.
void replay_scene_entering(Game& g);
void replay_frame(Game& g, std::vector<engine::InputEvent>& events);
void replay_scene_leaving(Game& g, int target);
void replay_draw(Game& g, engine::Canvas& canvas);
int replay_frames_per_shown_frame(const Game& g);

}  // namespace game

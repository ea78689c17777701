// The comforts around play: the pause menu and the settings screen, the
// level card, the recording of every attempt at a level with the best
// completions kept, and replays of them. They hang off the Game
// (Game::comforts) and are driven by the world's hooks, which Game forwards
// here: comforts_frame_starting before each frame's input, comforts_inputs
// with a play frame's input, comforts_scene_entering/entered around a scene
// entry, comforts_scene_leaving before a scene is left and comforts_draw
// over everything the frame drew.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "campaign/settings.h"
#include "engine/canvas.h"
#include "engine/types.h"

namespace engine { struct Object; }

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

std::string run_to_text(const RunFile& run);
// Empty on success, else what is wrong.
std::string run_from_text(std::string_view text, RunFile& out);
// The file of the best completion of a scene for a star (1 exit, 2 blue,
// 3 green), in the per-user data folder.
std::string best_run_file(std::string_view scene, int star);

// The level card's band: its padding, the size of its smaller font (font 1)
// and its height for a number of lines (the first in the text font).
inline constexpr float card_padding = 6, card_font_size = 14;
float card_band_height(std::size_t lines);

struct Comforts {
    Settings settings;
    std::string report;  // shown in the first frame (a damaged settings file)

    // ---- the menu ------------------------------------------------------
    enum class Page { closed, pause, quit, settings } page = Page::closed;
    int choice = 0;
    int first_shown = 0;  // a page too long for its scene shows its lines from here
    int capture = -1;  // the input whose key is being chosen, or -1

    // ---- a level map without the pointer --------------------------------
    int map_choice = -1;  // among the map's choosable things (map_choice.cpp), or -1

    // ---- the level card ----------------------------------------------
    std::int64_t card_until = -1;  // visit play frame the card goes at
    std::vector<std::string> card_lines;  // the title first, then the targets
    bool card_top = false;                 // a band over the top of the field, else the bottom

    // ---- this visit ----------------------------------------------------
    std::int64_t play_frame = -1;        // play frames of the visit, less one
    std::int64_t tick_seen = 0;          // ticks completed, as of this frame
    std::int64_t tick_first_frame = 0;   // play frame that followed it
    bool recording = false;
    RunFile attempt;

    // ---- a replay ------------------------------------------------------
    struct Replay {
        RunFile run;
        int scene = -1;
        bool begun = false, ended = false;
        std::size_t next = 0;  // next event to play
        int speed = 1;         // frames a shown frame
        bool step = false;     // one play frame, then paused again
        bool matched = false;
    };
    std::optional<Replay> replay;
};

// Shown on the level maps until a first level tile is clicked.
inline constexpr std::string_view map_start_line = "Click an open tile to play";

Comforts& comforts(Game& g);
// A scene played as a level: one with a player placed in it (the start
// scene and the level maps have none).
bool plays_a_level(const Game& g);
bool on_level_map(const Game& g);

void comforts_frame_starting(Game& g, std::vector<engine::InputEvent>& events);
void comforts_inputs(Game& g, std::span<const engine::InputEvent> events);
void comforts_scene_entering(Game& g);
void comforts_scene_entered(Game& g);
void comforts_scene_leaving(Game& g, int target);
void comforts_draw(Game& g, engine::Canvas& canvas);
int comforts_frames_per_shown_frame(const Game& g);

// The pause menu (pause_menu.cpp): reads the frame's events as typed.
void menu_frame(Game& g, std::span<const engine::InputEvent> events);
void menu_draw(Game& g, engine::Canvas& canvas);
// Where the open page's line stands on the screen (its centre).
std::pair<float, float> menu_line_centre(Game& g, int line);
// The open page's box on the screen: x, y, width and height.
std::array<float, 4> menu_box(Game& g);
// The open page's lines as they read (none while the menu is closed).
std::vector<std::string> menu_lines(Game& g);

// Choosing on a level map without the pointer (map_choice.cpp): an arrow
// key moves the choice and Enter or Space opens what is chosen; true when
// the key was taken. Moving the pointer hands the choice back to it.
bool map_choice_key(Game& g, engine::Key key, bool down);
void map_choice_pointer_moved(Game& g);
// What is chosen (a tile, a tutorial tile, a map-switching button), if any.
engine::Object* map_chosen(Game& g);
void map_choice_draw(Game& g, engine::Canvas& canvas);

// Replays (replay.cpp). Arms a replay of the run for its scene: the game
// enters it (at once, or when booted) and plays it instead of the player.
// Empty on success, else what is wrong.
std::string start_replay(Game& g, std::string_view run_text, bool go_now);
// During a replay: the frame's events become the run's; the player's keys
// steer the replay.
void replay_frame(Game& g, std::vector<engine::InputEvent>& events);
// The best run of a level tile's scene, the most stars first; empty: none.
std::string best_run_of(Game& g, std::string_view scene);
// Once a replay has ended: whether it finished as recorded.
std::optional<bool> replay_result(const Game& g);

}  // namespace game

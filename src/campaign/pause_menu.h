// The pause menu over a level (resume, restart, back to the map, settings,
// quit), the quit question on a level map, and the settings screen. The
// menu reads the frame's events as typed; while it is open the world is
// paused (pause_menu.cpp tells how it is worked).
#pragma once

#include <span>
#include <string>
#include <vector>
#include <utility>

#include "engine/canvas.h"
#include "engine/types.h"

namespace game {

class Game;

// The menu's state in the game (Game::menu).
struct PauseMenu {
    enum class Page { closed, pause, quit, settings } page = Page::closed;
    int choice = 0;
    int first_shown = 0;  // a page too long for its scene shows its lines from here
    int capture = -1;     // the input whose key is being chosen, or -1
};

// A newly entered scene starts with the menu closed.
void menu_scene_entering(Game& g);
void menu_frame(Game& g, std::span<const engine::InputEvent> events);
void menu_draw(Game& g, engine::Canvas& canvas);
// Where the open page's line stands on the screen (its centre).
std::pair<float, float> menu_line_centre(Game& g, int line);
// The open page's lines as they read (none while the menu is closed).
std::vector<std::string> menu_lines(Game& g);

}  // namespace game

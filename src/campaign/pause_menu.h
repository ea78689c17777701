// The pause menu over a level (resume, restart, back to the map, settings,
// quit), the quit question on a level map, and the settings screen. The
// menu reads the frame's events as typed; while it is open the world is
// paused (pause_menu.cpp tells how it is worked). While it is closed on a
// level map, its keys choose and open the map's tiles (map_choice.cpp).
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>
#include <utility>

#include "engine/canvas.h"
#include "engine/types.h"

namespace engine { struct Object; }

namespace game {

class Game;

// The menu's state in the game (Game::menu).
struct PauseMenu {
    enum class Page { closed, pause, quit, settings } page = Page::closed;
    int choice = 0;
    int first_shown = 0;  // a page too long for its scene shows its lines from here
    int capture = -1;     // the input whose key is being chosen, or -1
    int map_choice = -1;  // on a level map: among its choosable things (map_choice.cpp), or -1
};

// A newly entered scene starts with the menu closed.
void menu_scene_entering(Game& g);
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

}  // namespace game

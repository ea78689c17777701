// What a window run writes into its state file when asked (--state-file):
// the game's dump, with what the dump leaves out that a person sees: the
// scene's size and title, the menu and its lines, the level card, edit mode,
// and where each object that takes clicks stands on the screen.
#pragma once

#include <string>

namespace game {
class Game;
}

namespace app {

std::string play_state_json(game::Game& g);

}  // namespace app

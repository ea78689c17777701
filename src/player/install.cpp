// Hooks the player's kinds and handlers onto the game.
#include "core/game.h"
#include "core/subsystems.h"

namespace game {

void install_player(Game&) {}

}  // namespace game

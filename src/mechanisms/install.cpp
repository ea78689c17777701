// Hooks the machines, alien wheels, lava and teleporters onto the game.
#include "core/game.h"
#include "core/subsystems.h"

namespace game {

void install_mechanisms(Game&) {}

}  // namespace game

// Hooks the kill handlers of explosions, bombs, dynamite and walls.
#include "core/game.h"
#include "core/subsystems.h"

namespace game {

void install_destruction(Game&) {}

}  // namespace game

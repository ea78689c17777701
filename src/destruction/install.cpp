// Hooks the kill handlers of explosions, bombs, dynamite and walls.
#include "core/game.h"
#include "core/subsystems.h"
#include "destruction/blast.h"

namespace game {

void install_destruction(Game& g) { install_explosions(g); }

}  // namespace game

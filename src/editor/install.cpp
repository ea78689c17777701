// Hooks the level editor's kinds onto the game.
#include "core/game.h"
#include "core/subsystems.h"

namespace game {

void install_editor(Game&) {}

}  // namespace game

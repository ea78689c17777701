// Hooks the physics kill handlers and removal steps onto their kinds.
#include "core/game.h"
#include "core/subsystems.h"

namespace game {

void install_physics(Game&) {}

}  // namespace game

// Hooks the creatures' kill handlers onto their kinds.
#include "core/game.h"
#include "core/subsystems.h"

namespace game {

void install_creatures(Game&) {}

}  // namespace game

// The player's section of the tick. The rules arrive with the player work.
#include "core/tick.h"

namespace game {

void rule_player(Visit&) {}

}  // namespace game

// Gravity, rolling and floating. The rules arrive with the physics work;
// until then matter stays where it is placed.
#include "core/tick.h"

namespace game {

void rule_gravity(Visit&) {}

}  // namespace game

// Horizontal and vertical drift: pushed, rolling and conveyed elements travel
// cell by cell while their travel lasts. The rules arrive with the physics
// work; until then elements keep still.
#include "core/tick.h"

namespace game {

void rule_horizontal_drift(Visit&) {}
void rule_vertical_drift(Visit&) {}

}  // namespace game

// Creature movement patterns. The rules arrive with the creature work.
#include "core/tick.h"

namespace game {

void rule_creatures(Visit&) {}

}  // namespace game

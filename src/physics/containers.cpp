// Containers: magic walls, rock tunnels, growing containers. The rules arrive
// with the physics work.
#include "core/tick.h"

namespace game {

void rule_containers(Visit&) {}

}  // namespace game

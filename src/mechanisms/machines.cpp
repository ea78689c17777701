// Levers, conveyors, replicators and machine frames. The rules arrive with
// the mechanisms work.
#include "core/tick.h"

namespace game {

void rule_machines(Visit&) {}

}  // namespace game

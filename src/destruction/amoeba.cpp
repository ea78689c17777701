// Amoeba growth and death. The rules arrive with the destruction work.
#include "core/tick.h"

namespace game {

void rule_amoeba(Visit&) {}

}  // namespace game

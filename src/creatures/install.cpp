// Puts the creature section into the cave's table; the creatures' kill
// handlers are named in their catalogue rows. Called once when the game is
// built (rules/install.cpp).
#include "creatures/creatures.h"

namespace game {

void install_creatures(Cave& g) {
    g.rules.creatures = rule_creatures;
}

}  // namespace game

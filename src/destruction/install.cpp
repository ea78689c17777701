// Puts the amoeba's rule section into the cave's table, and the blast's
// kinds and the lit stick's pictures; the handlers of explosions, bombs,
// dynamite, amoeba and walls are named in their catalogue rows. Called once
// when the game is built (rules/install.cpp).
#include "core/cave.h"
#include "destruction/blast.h"
#include "destruction/destruction.h"

namespace game {

void install_destruction(Cave& g) {
    g.rules.amoeba = rule_amoeba;
    install_explosions(g);
    install_bombs(g);
}

}  // namespace game

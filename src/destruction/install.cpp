// Hooks the kill handlers of explosions, bombs, dynamite, amoeba and walls
// onto their kinds. Called once when a Game is built (core/game.cpp).
#include "core/cave.h"
#include "core/subsystems.h"
#include "destruction/blast.h"
#include "destruction/destruction.h"

namespace game {

void install_destruction(Game& g) {
    install_explosions(g);
    install_bombs(g);
    install_amoeba(g);
    install_walls(g);
}

}  // namespace game

// What the destruction files share: the installers that hook each family's
// kill handlers and timed rules onto its kinds. install_destruction
// (install.cpp) calls them once when a Game is built; nothing here is called
// from outside src/destruction.
#pragma once

#include "core/cave.h"

namespace game {

void install_amoeba(Game& g);  // amoeba.cpp
void install_bombs(Game& g);   // bombs.cpp: bombs, amoeba bombs, lit dynamite
void install_walls(Game& g);   // walls.cpp

}  // namespace game

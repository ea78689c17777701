// What the destruction files share: the installers that hook each family's
// kill handlers and timed rules onto its kinds. install_destruction
// (install.cpp) calls them once when the game is built; nothing here is called
// from outside src/destruction.
#pragma once

#include "core/cave.h"

namespace game {

// Puts the amoeba's rule section and every installer below into the cave.
void install_destruction(Cave& g);  // install.cpp
void rule_amoeba(Visit& v);         // amoeba.cpp

void install_amoeba(Cave& g);  // amoeba.cpp
void install_bombs(Cave& g);   // bombs.cpp: bombs, amoeba bombs, lit dynamite
void install_walls(Cave& g);   // walls.cpp

}  // namespace game

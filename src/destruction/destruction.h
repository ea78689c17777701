// What the destruction files share: the installers that hook each family's
// kill handlers and timed rules onto its kinds. install_destruction
// (install.cpp) calls them once when a Game is built; nothing here is called
// from outside src/destruction.
#pragma once

#include "core/game.h"

namespace game {

void install_amoeba(Game& g);  // amoeba.cpp

}  // namespace game

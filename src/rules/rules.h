// The game's rules put into a cave: the catalogue's kinds with their
// handlers, then each subsystem's rule sections and kinds of its own, in the
// subsystems' order (physics, player, creatures, destruction, mechanisms).
#pragma once

#include <span>

#include "core/catalogue.h"

namespace game {

class Cave;

void install_rules(Cave& g);

// The game's element catalogue (catalogue.cpp), in table order: a kind's
// model comes before it.
std::span<const CatalogueRow> catalogue_rows();

}  // namespace game

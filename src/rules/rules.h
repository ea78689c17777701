// The game's rules put into a cave: each subsystem's rule sections go into
// the cave's table and its handlers onto its kinds, in the subsystems'
// order (physics, player, creatures, destruction, mechanisms).
#pragma once

namespace game {

class Cave;

void install_rules(Cave& g);

}  // namespace game

// What the physics files share: the container helpers that the gravity
// section's intake and the container section both use, the handlers that
// the physics' catalogue rows name, and the rule sections install_physics
// puts into the cave's table.
#pragma once

#include "core/cave.h"

namespace game {

// Puts the physics' rule sections and handlers into the cave.
void install_physics(Cave& g);

// The rule sections.
void rule_horizontal_drift(Visit& v);   // drift.cpp
void rule_vertical_drift(Visit& v);     // drift.cpp
void rule_gravity(Visit& v);            // gravity.cpp
void rule_containers(Visit& v);         // containers.cpp

// A container is free when it holds nothing and has chosen nothing to take
// in: both its content and its next_item_to_suck_in are itself.
bool container_free(const Cave& g, const Thing& container);
// Makes a container free again.
void make_free(Thing& container);
// The first element that has fallen onto a magic wall that is off switches
// every magic wall of the scene that is off on.
void switch_on_magic_walls(Cave& g);

// Kill handlers (timer 11, or run at once by a landing rock).
void nut_kill(Cave& g, Thing& nut);
void balloon_kill(Cave& g, Thing& balloon);
void floater_kill(Cave& g, Thing& floater);
void ice_kill(Cave& g, Thing& ice);

// Removal steps.
void container_remove(Cave& g, Thing& container);   // magic wall, rock tunnel, growing container
void held_ice_remove(Cave& g, Thing& block);        // o_eis_rock_with_real_object

// End of every frame: the ice block holding an element carries it along.
void held_ice_carry(Cave& g, Thing& block);

}  // namespace game

// What the destruction files share: the handlers their kinds' catalogue rows
// name, the amoeba's rule section, and the installers of the kinds and
// pictures beside the catalogue's. install_destruction (install.cpp) calls
// the installers once when the game is built.
#pragma once

#include <string_view>

#include "core/cave.h"
#include "core/rule_pictures.h"

namespace game {

// Puts the amoeba's rule section, the blast's kinds and the lit stick's
// pictures into the cave.
void install_destruction(Cave& g);  // install.cpp
void rule_amoeba(Visit& v);         // amoeba.cpp
void install_bombs(Cave& g);        // bombs.cpp: the lit stick's pictures

// Kill handlers, timed rules and steps.
void explosion_kill(Cave& g, Thing& explosion);  // blast.cpp: its block burns empty
void bomb_kill(Cave& g, Thing& bomb);            // bombs.cpp
void amoeba_bomb_kill(Cave& g, Thing& bomb);     // bombs.cpp: green drops
void dynamite_create(Cave& g, Thing& stick);     // bombs.cpp: the fuse burns
void dynamite_timer(Cave& g, Thing& stick, int timer);  // bombs.cpp: waits for its cell
void dynamite_animation_end(engine::World& w, engine::Object& stick);  // bombs.cpp: the last moment
void dynamite_kill(Cave& g, Thing& stick);       // bombs.cpp
void amoeba_kill(Cave& g, Thing& amoeba);        // amoeba.cpp: its remains, when enclosed
void drop_kill(Cave& g, Thing& drop);            // amoeba.cpp
void wall_kill(Cave& g, Thing& wall);            // walls.cpp: what it held

}  // namespace game

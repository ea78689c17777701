// What the mechanism files share: the handlers that install.cpp hooks onto
// the kinds when the game is built. The machine step itself is a rule
// section of the tick, which install_mechanisms puts into the cave's table;
// everything else here runs from timers, per-frame updates and drawing.
// Nothing outside src/mechanisms calls these but install_mechanisms.
#pragma once

#include "core/cave.h"

namespace game {

// Puts the machines' rule section, handlers and overlay kinds into the cave.
void install_mechanisms(Cave& g);  // install.cpp
void rule_machines(Visit& v);      // machines.cpp

// Timer 1 of a machine: a lever takes its next state; other machines ignore it.
void machine_timer(Cave& g, Thing& machine, int timer);

// Alien wheels: timer 1 of a resting wheel starts the spin, timer 2 of a
// spinning one ends it; while spinning, the wheel turns every frame.
void resting_wheel_timer(Cave& g, Thing& wheel, int timer);
void spinning_wheel_timer(Cave& g, Thing& wheel, int timer);
void spinning_wheel_turn(Cave& g, Thing& wheel);

// The placeholders in the grid: timer 0 unpacks them into an empty cell and
// their overlay.
void unpack_lava(Cave& g, Thing& solid, int timer);
void unpack_teleporter(Cave& g, Thing& solid, int timer);

// The overlays. Both learn their cell from their pixel point when made; the
// tick arms their timer 0 once per tick.
void overlay_create(Cave& g, Thing& overlay);
void lava_timer(Cave& g, Thing& lava, int timer);
void lava_draw(engine::World& w, engine::Object& lava);
void teleporter_timer(Cave& g, Thing& teleporter, int timer);
void teleporter_draw(engine::World& w, engine::Object& teleporter);

// Teleporters are made as scene objects (they stand in no cell), so their
// record carries the teleporter's own fields.
inline SceneThing& teleporter_of(Thing& t) { return static_cast<SceneThing&>(t); }
// The partner, or nullptr while unlinked (or when the partner is gone).
SceneThing* teleporter_partner(const Cave& g, const SceneThing& tp);

}  // namespace game

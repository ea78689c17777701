// What the mechanism files share: the handlers that install.cpp hooks onto
// the kinds when a Game is built. The machine step itself is a rule section
// of the tick (declared in core/tick.h); everything here runs from timers,
// per-frame updates and drawing. Nothing outside src/mechanisms calls these.
#pragma once

#include "core/cave.h"

namespace game {

// Timer 1 of a machine: a lever takes its next state; other machines ignore it.
void machine_timer(Game& g, Thing& machine, int timer);

// Alien wheels: timer 1 of a resting wheel starts the spin, timer 2 of a
// spinning one ends it; while spinning, the wheel turns every frame.
void resting_wheel_timer(Game& g, Thing& wheel, int timer);
void spinning_wheel_timer(Game& g, Thing& wheel, int timer);
void spinning_wheel_step(engine::World& w, engine::Object& wheel);

// The placeholders in the grid: timer 0 unpacks them into an empty cell and
// their overlay.
void unpack_lava(Game& g, Thing& solid, int timer);
void unpack_teleporter(Game& g, Thing& solid, int timer);

// The overlays. Both learn their cell from their pixel point when made; the
// tick arms their timer 0 once per tick.
void overlay_create(Game& g, Thing& overlay);
void lava_timer(Game& g, Thing& lava, int timer);
void lava_draw(engine::World& w, engine::Object& lava);
void teleporter_timer(Game& g, Thing& teleporter, int timer);
void teleporter_draw(engine::World& w, engine::Object& teleporter);

// Teleporters are made as scene objects (they stand in no cell), so their
// record carries the teleporter's own fields.
inline SceneThing& teleporter_of(Thing& t) { return static_cast<SceneThing&>(t); }
// The partner, or nullptr while unlinked (or when the partner is gone).
SceneThing* teleporter_partner(const Game& g, const SceneThing& tp);

}  // namespace game

// Levers, conveyors, replicators and machine frames. A lever has five states
// (0 to 4) that the player steps through by walking against it; the state
// runs from machine to touching machine, each machine keeping the number of
// steps to the lever it carries the state of. Conveyors in states 1 and 3
// send what lies on them left or right, replicators in those states copy it
// into the cell below. Everything but the lever's switch happens at the
// tick's visit of the machine's cell, marked acted or not (core/tick.cpp
// calls rule_machines last); the switch is the lever's timer 1, which the
// player's rule sets.
#include <cmath>

#include "core/rule_pictures.h"
#include "core/tick.h"
#include "mechanisms/mechanisms.h"

namespace game {

namespace {

constexpr int last_lever_state = 4;

bool running(const Thing& m) { return m.machine_state == 1 || m.machine_state == 3; }

float turned(float rotation, float degrees) { return std::fmod(rotation + degrees, 360.0f); }

// A running conveyor turns its drawing and hands the element above it a
// drift of one cell, every tick, replacing the drift it had. Only pushable
// elements act on it (the drift sections), so the player, creatures and
// walls stay where they are.
void convey(Visit& v, Thing& conveyor) {
    int dir = 0;
    if (conveyor.machine_state == 1) {
        conveyor.rotation = turned(conveyor.rotation, 10);
        dir = -1;
    } else if (conveyor.machine_state == 3) {
        conveyor.rotation = turned(conveyor.rotation, 350);
        dir = +1;
    }
    if (dir == 0) return;
    if (Thing* above = v.o_o) {
        above->drift = static_cast<std::int16_t>(dir);
        if (above->typus != "empty") v.g.play_sound(Sound::machine);
    }
}

// A machine hands its state to every touching machine that is farther from a
// lever than it is; a distance is never raised, so a lever never takes a
// state and the nearest lever wins.
void spread_state(Visit& v, const Thing& m) {
    for (Thing* n : {v.o_r.get(), v.o_l.get(), v.o_o.get(), v.o_u.get()}) {
        if (!n || n->typus != "machine" || n->distance2lever <= m.distance2lever) continue;
        n->machine_state = m.machine_state;
        n->distance2lever = m.distance2lever + 1;
    }
}

// A running replicator with something above it and an empty cell below makes
// a fresh element of the kind the one above is copied as, and slides it from
// above the replicator into the cell below. The one above stays.
void replicate(Visit& v, Thing& replicator) {
    Cave& g = v.g;
    Thing* above = v.o_o;
    Thing* below = v.o_u;
    if (!running(replicator) || !above || !below || below->typus != "empty" || above->typus == "empty") return;
    const GameKind& kind = game_kind(above->my_type ? *above->my_type : *above->kind);
    // Only a grid element can stand in a cell (my_type may name any kind).
    if (!kind.element) return;
    Thing& copy = g.make_element(kind, above->x, above->y);
    copy.rotation = above->rotation;
    if (above->typus == "enemy") copy.movementpattern = above->movementpattern;
    g.set_kill_timer(*below, 1);
    g.set_cell(v.c, v.r + 1, copy);
    copy.old_x = static_cast<std::int32_t>(v.c * cell_size);
    copy.old_y = static_cast<std::int32_t>((v.r - 1) * cell_size);
    copy.new_x = copy.old_x;
    copy.new_y = static_cast<std::int32_t>((v.r + 1) * cell_size);
    copy.pixel_steps = 10;
    g.wake(copy);
    g.set_dirty(copy, 1);
    g.set_dirty(replicator, 1);
    g.play_sound(Sound::machine);
    v.refresh_os();
}

}  // namespace

void rule_machines(Visit& v) {
    Thing& m = *v.e;
    if (m.colour == "conveyer") convey(v, m);
    spread_state(v, m);
    if (m.colour == "replicator") replicate(v, m);
}

// 0 -> 1 -> 2 -> 3 -> 4 -> 0: after the right-running state 3 it takes two
// switches before a third brings the left-running state 1 again.
void machine_timer(Cave& g, Thing& machine, int timer) {
    if (timer != 1 || machine.colour != "lever") return;
    g.play_sound(Sound::machine);
    ++machine.machine_state;
    if (machine.machine_state > last_lever_state) machine.machine_state = 0;
    machine.picture = running(machine) ? lever_on_picture : lever_off_picture;
}

}  // namespace game

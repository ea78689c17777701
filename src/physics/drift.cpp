// Horizontal and vertical drift: pushed, rolling and conveyed elements travel
// one cell per tick while their travel (drift, drifty) lasts. A step onto a
// cell that lies above ice costs nothing, so things slide across ice floors;
// a stopped element loses the rest of its travel and, if it knocks others,
// sets the element that stopped it travelling by that element's own push.
//
// Called by the cell visit (core/tick.cpp) first among the rule sections, for
// a current element that has not acted yet in this tick.
#include "core/cave.h"
#include "core/tick.h"

namespace game {

namespace {

bool free_to_enter(const Cave& g, const Thing* t) { return t && t->typus == "empty" && g.dirty(*t) == 0; }

// One horizontal step in direction dir (-1 left, +1 right): `side` is the
// neighbour in that direction, `under_side` the cell below it.
void drift_sideways(Visit& v, Thing& e, int dir, Thing* side, const Thing* under_side) {
    if (free_to_enter(v.g, side) && v.g.in_grid(v.c + dir, v.r)) {
        one_cell_move(v.g, e, v.c, v.r, v.c + dir, v.r);
        // Ice below the new cell keeps the slide going; an ice block holding
        // an element is a container and does not.
        if (!(under_side && under_side->typus == "ice")) e.drift -= dir;
        return;
    }
    e.drift = 0;
    if (e.knockothers == 1 && side && side->pushable > 0) side->drift = dir * side->pushable;
}

void drift_vertically(Visit& v, Thing& e, int dir, Thing* next) {
    if (free_to_enter(v.g, next) && v.g.in_grid(v.c, v.r + dir)) {
        e.drifty -= dir;
        one_cell_move(v.g, e, v.c, v.r, v.c, v.r + dir);
        return;
    }
    e.drifty = 0;
    if (e.knockothers == 1 && next && next->pushabley > 0) next->drifty = dir * next->pushabley;
}

}  // namespace

void rule_horizontal_drift(Visit& v) {
    Thing& e = *v.e;
    if (v.g.dirty(e) != 0 || e.pushable <= 0) return;
    if (e.drift < 0) drift_sideways(v, e, -1, v.o_l, v.o_ul);
    else if (e.drift > 0) drift_sideways(v, e, +1, v.o_r, v.o_ur);
}

// An element that made a horizontal move in this visit is marked as acted and
// keeps its drifty for a later visit.
void rule_vertical_drift(Visit& v) {
    Thing& e = *v.e;
    if (v.g.dirty(e) != 0 || e.pushabley <= 0) return;
    if (e.drifty > 0) drift_vertically(v, e, +1, v.o_u);
    else if (e.drifty < 0) drift_vertically(v, e, -1, v.o_o);
}

}  // namespace game

// The tick's creature section: a rested creature takes exactly one step of
// the way of moving its pattern number names, and every step ends with the
// same completion. The creature trades places with the element of its target
// cell; a mole turns that element into dirt first (so it leaves a dirt
// trail), and any other creature that walks into a player kills it.
//
// Called by the cell visit (core/tick.cpp) for an element of family "enemy"
// whose acted mark is 0, after the drift, gravity and player sections.
#include "creatures/creatures.h"

namespace game {

namespace {

using StepFn = void (*)(Visit&, Thing&, Move&);

// The way of moving of a pattern number; nullptr for a creature that never
// moves. Only a ghost walks at random.
StepFn step_of(const Thing& e) {
    const int p = e.movementpattern;
    if (p >= 1 && p <= 8) return wall_follower_step;
    if (p == 10 || p == 11) return chaser_step;
    if (p >= 20 && p <= 23) return runner_step;
    if (p == 30) return e.colour == "ghost" ? ghost_step : nullptr;
    if (p >= 40 && p <= 43) return mole_step;
    return nullptr;
}

// The completion: T is the element in the target cell (the creature itself
// when it stays). A target outside the grid counts as staying; a level keeps
// its creatures inside a closed border, so this does not arise in play.
void complete(Visit& v, Thing& e, const Move& move) {
    Cave& g = v.g;
    const std::int64_t c = v.c, r = v.r;
    std::int64_t tc = c + move.dx, tr = r + move.dy;
    Thing* t = g.cell(tc, tr);
    if (!t) {
        tc = c;
        tr = r;
        t = &e;
    }
    if (t != &e) {
        if (e.colour == "mole") {
            if (t->typus == "amoba" || t->typus == "empty") {
                g.set_kill_timer(*t, 1);
                g.level_at_x_y_replace_with(tc, tr, *g.k_dirt, g.CPUowner);
                t = g.cell(tc, tr);
            }
        } else if (t->typus == "player") {
            g.set_kill_timer(*t, 1);
            g.level_at_x_y_replace_with(tc, tr, *g.k_empty, g.CPUowner);
            t = g.cell(tc, tr);
        }
        g.set_cell(c, r, *t);
        t->new_x = static_cast<std::int32_t>(c * cell_size);
        t->new_y = static_cast<std::int32_t>(r * cell_size);
        t->pixel_steps = 0;
        g.wake(*t);
    }
    g.set_cell(tc, tr, e);
    e.old_x = static_cast<std::int32_t>(c * cell_size);
    e.old_y = static_cast<std::int32_t>(r * cell_size);
    e.new_x = static_cast<std::int32_t>(tc * cell_size);
    e.new_y = static_cast<std::int32_t>(tr * cell_size);
    e.pixel_steps = 10;
    g.wake(e);
    v.refresh_os();
}

}  // namespace

void rule_creatures(Visit& v) {
    Thing& e = *v.e;
    e.oldposx = static_cast<std::int16_t>(v.c);
    e.oldposy = static_cast<std::int16_t>(v.r);
    const StepFn step = step_of(e);
    if (!step) return;
    Move move;
    step(v, e, move);
    complete(v, e, move);
}

}  // namespace game

// Gravity, rolling and floating: heavy matter (rocks, bombs, gems, nuts and
// amoeba drops) goes into a free container below it, falls, lands, crushes,
// cracks and sets off what it lands on, and rolls off rounded things; balloons
// rise and lift what lies on them.
//
// Called by the cell visit (core/tick.cpp) after the drift sections, for the
// families above and floaters. The four steps run in order on the current
// element as each finds it: the intake (A), floating (B), falling and landing
// (C) and rolling (D). The neighbour snapshot is refreshed after each step
// that can change the surroundings, and nowhere else.
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "core/cave.h"
#include "core/resting_matter.h"
#include "core/tick.h"
#include "destruction/amoeba.h"
#include "physics/physics.h"

namespace game {

namespace {

bool is(const Thing* t, Typus typus) { return t && t->typus == typus; }

bool heavy(const Thing* t) { return t && heavy_families.contains(t->typus); }

bool magic_wall_takes(std::string_view colour) {
    return colour == "emerald" || colour == "diamond" || colour == "saphire" || colour == "rubin" || colour == "rock";
}

// Step A: a free magic wall or rock tunnel below takes the element in. The
// first element that has fallen onto a wall that is off switches every wall
// that is off on.
void container_intake(Visit& v) {
    Cave& g = v.g;
    Thing& e = *v.e;
    Thing* w = v.o_u;
    if (g.dirty(e) != 0 || !is(w, "container")) return;
    if (e.falling > 1) {
        if (w->colour == "magic wall off") switch_on_magic_walls(g);
        if (w->colour == "magic wall" && magic_wall_takes(e.colour) && container_free(g, *w))
            w->next_item_to_suck_in = e.handle;
    }
    if (w->colour == "tunnel4rocks" && e.typus == "rock" && container_free(g, *w)) w->next_item_to_suck_in = e.handle;

    if (Thing* next = g.next_item_of(*w)) {
        if (next == &e) {
            g.set_dirty(*w, w->colour == "tunnel4rocks" ? 5 : 1);
            w->content = e.handle;
            e.new_x = static_cast<std::int32_t>(v.c * cell_size);
            e.new_y = static_cast<std::int32_t>((v.r + 1) * cell_size);
            e.old_x = static_cast<std::int32_t>(e.x);
            e.old_y = static_cast<std::int32_t>(e.y);
            e.pixel_steps = 10;
            g.wake(e);
            g.level_at_x_y_replace_with(v.c, v.r, *g.k_empty, g.CPUowner);
            v.e = g.cell(v.c, v.r);
        } else if (!g.content_of(*w)) {
            w->content = w->handle;
        }
    }
    v.refresh_os();
}

// Step B: a balloon rises into an empty cell above it, or else lifts a
// vertically pushable element lying on it by one cell (never into row 0).
// The other floaters neither rise nor fall.
void floating(Visit& v) {
    Cave& g = v.g;
    Thing& e = *v.e;
    if (e.typus != "floater" || e.drift != 0 || g.dirty(e) != 0) return;
    if (e.colour == "balloon") {
        const std::int64_t c = v.c, r = v.r;
        const auto px = static_cast<std::int32_t>(c * cell_size);
        const auto py = static_cast<std::int32_t>(r * cell_size);
        Thing* above = v.o_o;
        if (above && above->typus == "empty" && g.dirty(*above) == 0 && g.in_grid(c, r - 1)) {
            g.set_cell(c, r, *above);
            g.set_cell(c, r - 1, e);
            for (Thing* t : {&e, above}) {
                g.set_dirty(*t, 1);
                t->pixel_steps = 10;
                g.wake(*t);
            }
            e.old_x = e.new_x = px;
            e.old_y = py;
            e.new_y = py - cell_size;
            above->old_x = above->new_x = px;
            above->old_y = py - cell_size;
            above->new_y = py;
        } else if (Thing* top = g.cell(c, r - 2);
                   r > 2 && above && g.dirty(*above) == 0 && above->pushabley > 0 && top && top->typus == "empty" &&
                   g.dirty(*top) == 0) {
            g.set_cell(c, r, *top);
            g.set_cell(c, r - 1, e);
            g.set_cell(c, r - 2, *above);
            for (Thing* t : {top, &e, above}) {
                g.set_dirty(*t, 1);
                t->pixel_steps = 10;
                g.wake(*t);
            }
            top->old_x = top->new_x = px;
            top->old_y = top->new_y = py;
            e.old_x = e.new_x = px;
            e.old_y = py;
            e.new_y = py - cell_size;
            above->falling = 0;
            above->old_x = above->new_x = px;
            above->old_y = py - cell_size;
            above->new_y = py - 2 * cell_size;
        }
    }
    v.refresh_os();
}

// A fresh empty element standing at once in the cell below the visit, as the
// landing cases leave it where they took an element out.
void empty_below(Visit& v, std::int32_t dirty) {
    Cave& g = v.g;
    const std::int64_t c = v.c, r = v.r + 1;
    if (!g.in_grid(c, r)) return;
    const auto px = static_cast<std::int32_t>(c * cell_size);
    const auto py = static_cast<std::int32_t>(r * cell_size);
    Thing& t = g.make_element(*g.k_empty, static_cast<float>(px), static_cast<float>(py));
    t.new_x = t.old_x = px;
    t.new_y = t.old_y = py;
    t.pixel_steps = 0;
    g.set_dirty(t, dirty);
    t.roundish = 0;
    g.set_cell(c, r, t);
}

// Step C: the first case that applies is taken.
void falling_and_landing(Visit& v) {
    Cave& g = v.g;
    Thing& e = *v.e;
    Thing* u = v.o_u;
    if (g.dirty(e) != 0) return;
    if (is(u, "empty")) {
        if (e.falling == 0) {
            if (g.dirty(*u) == 0) {
                e.falling = 1;
                g.set_dirty(e, 1);
            }
        } else if (g.in_grid(v.c, v.r + 1)) {
            // Cells freed in this very tick are fallen into; the empty element
            // moves up untouched.
            ++e.falling;
            g.set_cell(v.c, v.r, *u);
            g.set_cell(v.c, v.r + 1, e);
            g.set_dirty(e, 1);
            e.new_x = static_cast<std::int32_t>(v.c * cell_size);
            e.new_y = static_cast<std::int32_t>((v.r + 1) * cell_size);
            e.old_x = static_cast<std::int32_t>(e.x);
            e.old_y = static_cast<std::int32_t>(e.y);
            e.pixel_steps = 10;
            g.wake(e);
        }
    } else if (e.explosive == 1) {
        // Goes off on whatever it lands on, also when it was only about to fall.
        if (e.falling > 0) {
            e.falling = 0;
            g.set_kill_timer(e, 1);
        }
    } else if (e.typus == "amoba") {
        e.falling = 0;
        g.turn_into(e, amoeba_of_colour(g, e.colour));
        if (is(u, "player")) {
            empty_below(v, 0);
            g.set_kill_timer(*u, 1);
        }
    } else if (u && u->living == 1 && u->typus != "amoba" && e.falling > 0 &&
               (e.typus == "rock" || u->typus == "player")) {
        // Crushed: out of the grid at once, its kill handler 10 frames later.
        // The falling element keeps its fall and enters the freed cell next.
        empty_below(v, 0);
        g.set_kill_timer(*u, 10);
    } else if (u && e.typus == "rock" && (u->explosive == 1 || u->typus == "nut")) {
        // Only a rock that has really fallen cracks or sets off; one that is
        // about to fall keeps waiting on it.
        if (e.falling > 1) {
            e.falling = 0;
            g.play_sound(Sound::break_nut);
            empty_below(v, 1);
            g.kill_now(*u);
        }
    } else if (e.falling != 0) {
        // Only what has really fallen is heard landing.
        if (e.falling > 1) g.play_sound(e.typus == "gem" ? Sound::gem_land : Sound::rock_land);
        e.falling = 0;
    }
}

// Step D: an element on something rounded rolls off, left tried first, unless
// heavy matter lies on it (so piles come apart from the top). The roll itself
// is a drift step at the element's next visit.
void rolling(Visit& v) {
    Thing& e = *v.e;
    const Thing* u = v.o_u;
    if (e.typus == "amoba" || e.typus == "floater" || !u || u->roundish != 1 || v.g.dirty(e) != 0) return;
    if (heavy(v.o_o)) return;
    if (is(v.o_l, "empty") && is(v.o_ul, "empty")) e.drift = -1;
    else if (is(v.o_r, "empty") && is(v.o_ur, "empty")) e.drift = +1;
}

// For resting matter away from the grid's edges: when it lies on something
// that is neither free nor a container, it tries to roll, and true is
// returned. The test builds check the traits against the neighbours.
bool resting_on_solid_ground(Visit& v) {
    const Cave& g = v.g;
    const std::int64_t rows = g.maxdy;
    if (v.c <= 0 || v.c + 1 >= g.maxdx || v.r <= 0 || v.r + 1 >= rows) return false;
    const std::uint8_t* at = g.cell_traits.data() + v.c * rows + v.r;
    const bool solid = (at[1] & cell_holds) && !(at[1] & (cell_empty | cell_container));
#ifdef GLEAMHOLLOW_CHECKS
    const Thing* u = v.o_u;
    if (solid != (u && u->typus != "empty" && u->typus != "container")) {
        std::fprintf(stderr, "gravity: the traits of cell (%lld, %lld) disagree with its element\n",
                     static_cast<long long>(v.c), static_cast<long long>(v.r + 1));
        std::abort();
    }
    if (solid) {
        const std::int16_t before = v.e->drift;
        roll_by_traits(*v.e, at, rows);
        const std::int16_t by_traits = v.e->drift;
        v.e->drift = before;
        rolling(v);
        if (v.e->drift != by_traits) {
            std::fprintf(stderr, "gravity: the traits around cell (%lld, %lld) disagree with its neighbours\n",
                         static_cast<long long>(v.c), static_cast<long long>(v.r));
            std::abort();
        }
        return true;
    }
#endif
    if (solid) roll_by_traits(*v.e, at, rows);
    return solid;
}

}  // namespace

void rule_gravity(Visit& v) {
    const Thing& e = *v.e;
    // Every step passes over an element that has acted in this tick.
    if (v.g.dirty(e) != 0) {
        v.refresh_os();
        return;
    }
    // Resting matter on something that is neither free nor a container: no
    // step but rolling can change anything, and nothing has changed the
    // grid since the snapshot was read.
    if (e.falling == 0 && e.typus != "floater" && e.typus != "amoba" && resting_on_solid_ground(v)) return;
    container_intake(v);
    if (v.e->typus == "floater") {
        floating(v);
    } else {
        falling_and_landing(v);
    }
    v.refresh_os();
    rolling(v);
}

}  // namespace game

// The chasers (aliens): each step heads for a target, horizontally first
// (pattern 10) or vertically first (pattern 11), and now and then swaps the
// order. The target is a spinning alien wheel if the level has one, else the
// player; the wheels' own rules belong to the mechanisms.
#include "creatures/creatures.h"

namespace game {

namespace {

// The living element of a kind nearest to a cell, by straight-line distance
// between cells (compared squared, in whole numbers). Of equally near ones
// the first placed is taken.
const Thing* nearest_of_kind(Cave& g, const GameKind* kind, std::int64_t c, std::int64_t r) {
    if (!kind) return nullptr;
    const Thing* best = nullptr;
    std::int64_t best_distance = 0;
    g.for_each(*kind, [&](engine::Object& o) {
        const Thing& t = static_cast<const Thing&>(o);
        const std::int64_t dx = t.posx - c, dy = t.posy - r;
        const std::int64_t d = dx * dx + dy * dy;
        if (!best || d < best_distance) {
            best = &t;
            best_distance = d;
        }
    });
    return best;
}

bool free_for_chaser(const Thing* t) { return has_typus(t, "empty") || has_typus(t, "player"); }

}  // namespace

const Thing* chaser_target(Cave& g, const Thing& chaser) {
    if (const Thing* wheel = nearest_of_kind(g, g.k_spinning_wheel, chaser.posx, chaser.posy))
        return wheel;
    return nearest_of_kind(g, g.k_player, chaser.posx, chaser.posy);
}

void chaser_step(Visit& v, Thing& e, Move& m) {
    Cave& g = v.g;
    const Thing* target = chaser_target(g, e);
    if (!target) return;
    const bool horizontal_first = e.movementpattern == 10;
    // One chance in four of swapping the order, from the next step on.
    if (draw_0_to_3(g) == 1) e.movementpattern = horizontal_first ? 11 : 10;
    g.set_dirty(e, e.dirtydelay);

    const std::int64_t tx = target->posx, ty = target->posy, cx = v.c, cy = v.r;
    const auto horizontal = [&] {
        if (tx > cx && free_for_chaser(v.o_r)) m.dx = 1;
        else if (tx < cx && free_for_chaser(v.o_l)) m.dx = -1;
        return m.dx != 0;
    };
    const auto vertical = [&] {
        if (ty > cy && free_for_chaser(v.o_u)) m.dy = 1;
        else if (ty < cy && free_for_chaser(v.o_o)) m.dy = -1;
        return m.dy != 0;
    };
    if (horizontal_first) {
        if (!horizontal()) vertical();
    } else {
        if (!vertical()) horizontal();
    }
}

}  // namespace game

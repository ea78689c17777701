// Four of the five ways of moving: the wall followers (bugs and butterflies),
// the straight runners (yam-yams), the random walker (the ghost) and the
// burrower (the mole). Each step reads the four orthogonal neighbours as the
// snapshot held them when the step began, sets the creature's pattern, rest
// and facing, and names its target cell; the completion (movement.cpp) moves.
#include "creatures/creatures.h"

namespace game {

namespace {

void rest(Cave& g, Thing& e, int ticks) { g.set_dirty(e, ticks); }
void face(Thing& e, Way w) { e.rotation = way_info(w).facing; }
void go(Move& m, Way w) {
    m.dx = way_info(w).dx;
    m.dy = way_info(w).dy;
}

// A wall follower travels one way and prefers one side: a left-handed one
// (patterns 1, 6, 4, 7) turns left whenever it can, a right-handed one
// (2, 5, 3, 8) turns right. Blocked on its side and ahead, it turns to the
// other side, moving there only if that is free.
struct WallFollower {
    Way ahead;
    Way side;
    int side_pattern;
    Way other;
    int other_pattern;
};
constexpr WallFollower wall_followers[9] = {
    {},
    {Way::right, Way::up, 6, Way::down, 7},   // 1
    {Way::right, Way::down, 8, Way::up, 5},   // 2
    {Way::left, Way::up, 5, Way::down, 8},    // 3
    {Way::left, Way::down, 7, Way::up, 6},    // 4
    {Way::up, Way::right, 2, Way::left, 3},   // 5
    {Way::up, Way::left, 4, Way::right, 1},   // 6
    {Way::down, Way::right, 1, Way::left, 4}, // 7
    {Way::down, Way::left, 3, Way::right, 2}, // 8
};

// Runner and burrower directions by pattern number.
constexpr Way runner_ways[4] = {Way::left, Way::down, Way::up, Way::right};  // 20 to 23
constexpr Way ghost_ways[4] = {Way::right, Way::left, Way::up, Way::down};   // by the draw

// The mole travels straight; blocked, it turns to its right-hand side when
// that is free and otherwise to its left-hand side, without moving.
struct Burrower {
    Way ahead;
    Way right_hand;
    int right_pattern;
    int left_pattern;
};
constexpr Burrower burrowers[4] = {
    {Way::left, Way::up, 41, 42},     // 40
    {Way::up, Way::right, 43, 40},    // 41
    {Way::down, Way::left, 40, 43},   // 42
    {Way::right, Way::down, 42, 41},  // 43
};

bool free_for_runner(const Thing* t) { return has_typus(t, "empty") || has_typus(t, "player"); }
bool free_for_mole(const Thing* t) { return has_typus(t, "empty") || has_typus(t, "amoba"); }

// A carried element glides over 10 frames between two cells.
void glide(Cave& g, Thing& t, std::int64_t c, std::int64_t r, std::int64_t c2, std::int64_t r2) {
    t.old_x = static_cast<std::int32_t>(c * cell_size);
    t.old_y = static_cast<std::int32_t>(r * cell_size);
    t.new_x = static_cast<std::int32_t>(c2 * cell_size);
    t.new_y = static_cast<std::int32_t>(r2 * cell_size);
    t.pixel_steps = 10;
    g.wake(t);
}

}  // namespace

void wall_follower_step(Visit& v, Thing& e, Move& m) {
    const WallFollower& f = wall_followers[e.movementpattern];
    if (has_typus(neighbour(v, f.side), "empty")) {
        go(m, f.side);
        e.movementpattern = static_cast<std::int16_t>(f.side_pattern);
        rest(v.g, e, 2);
        face(e, f.side);
    } else if (has_typus(neighbour(v, f.ahead), "empty")) {
        go(m, f.ahead);
        rest(v.g, e, 1);
    } else {
        if (has_typus(neighbour(v, f.other), "empty")) go(m, f.other);
        e.movementpattern = static_cast<std::int16_t>(f.other_pattern);
        rest(v.g, e, 2);
        face(e, f.other);
    }
}

void runner_step(Visit& v, Thing& e, Move& m) {
    Cave& g = v.g;
    const Way w = runner_ways[e.movementpattern - 20];
    Thing* ahead = neighbour(v, w);
    if (free_for_runner(ahead)) {
        go(m, w);
        rest(g, e, 1);
        return;
    }
    // Diamonds, rubies and sapphires in the way are eaten; emeralds are not.
    if (has_typus(ahead, "gem") && ahead->emeraldvalue > 1) {
        const std::int64_t c = v.c + way_info(w).dx, r = v.r + way_info(w).dy;
        g.set_kill_timer(*ahead, 1);
        g.level_at_x_y_replace_with(c, r, *g.k_empty, g.CPUowner);
    }
    e.movementpattern = static_cast<std::int16_t>(20 + draw_0_to_3(g));
    rest(g, e, 3);
}

void ghost_step(Visit& v, Thing& e, Move& m) {
    Cave& g = v.g;
    const Way w = ghost_ways[draw_0_to_3(g)];
    Thing* target = neighbour(v, w);
    if (!target) return;
    const std::int64_t c = v.c + way_info(w).dx, r = v.r + way_info(w).dy;
    Thing* carried = g.content_of(e);
    const bool carries = carried && carried != &e;  // a carried element that has gone counts as nothing
    if (target->typus == "empty") {
        go(m, w);
        rest(g, e, 4);
        if (carries) glide(g, *carried, v.c, v.r, c, r);
    } else if (target->collectable == 1 && !carries && target->typus != "dirt" && g.in_grid(c, r)) {
        rest(g, e, 6);
        e.content = target->handle;
        g.level_at_x_y_replace_with(c, r, *g.k_empty, g.CPUowner);
        glide(g, *target, c, r, v.c, v.r);
    }
}

void mole_step(Visit& v, Thing& e, Move& m) {
    const Burrower& b = burrowers[e.movementpattern - 40];
    if (free_for_mole(neighbour(v, b.ahead))) {
        go(m, b.ahead);
        rest(v.g, e, 1);
        // Facing right is written 270 by the mole.
        e.rotation = b.ahead == Way::right ? 270.0f : way_info(b.ahead).facing;
    } else {
        e.movementpattern = static_cast<std::int16_t>(free_for_mole(neighbour(v, b.right_hand)) ? b.right_pattern
                                                                                                : b.left_pattern);
        rest(v.g, e, 2);
    }
}

}  // namespace game

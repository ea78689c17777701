// The player's section of the tick: the recorded intent becomes one step,
// and the cell in that direction is dug or collected and entered, passed
// through (a door with its key), pushed or switched. Entering an open exit
// ends the level with its star results and abandons the rest of the tick.
// Also the player's removal step: losing a player while play runs starts the
// level again.
#include "core/cave.h"
#include "core/tick.h"
#include "player/player.h"

namespace game {

namespace {

constexpr int first_level_map = 1;

bool can_take(const Thing* t) { return t && t->collectable == 1; }

bool holds_key_for(const Cave& g, std::string_view colour) {
    if (colour == "red") return g.player_key_red > 0;
    if (colour == "green") return g.player_key_green > 0;
    if (colour == "blue") return g.player_key_blue > 0;
    if (colour == "white") return g.player_keys > 0;
    return false;
}

// The three star results, then back to the level map the level was entered
// from. Stars not earned are left as they are: the map clears them.
void complete_level(Visit& v) {
    Cave& g = v.g;
    g.level_stars_earned = 1;
    g.level_star1 = 1;
    if (g.emeraldscore_hard == 0) {
        g.level_star2 = 1;
        ++g.level_stars_earned;
    }
    if (g.level_time_hard > 0) {
        g.level_star3 = 1;
        ++g.level_stars_earned;
    }
    // The start scene is never a level map, and entering it again would make
    // a second level controller that starts every global afresh: until a
    // level map has recorded itself, the way back leads to the first map.
    const int map = g.level_active_overworld_no > 0 ? static_cast<int>(g.level_active_overworld_no) : first_level_map;
    g.goto_scene(map);
    g.left_through_exit = true;
    v.end_tick = true;
}

// The player walks against something it cannot take: wheels spin, machines
// are switched, and a pushable neighbour in that direction gets its travel
// (the drift sections carry it out).
void act_on_blocked(Visit& v, Thing* target, int tx, int ty) {
    Cave& g = v.g;
    if (target && target->typus == "alienwheel") g.set_timer(*target, 1, 1);
    if (target && target->typus == "machine") {
        g.set_timer(*target, 1, 1);
        g.set_dirty(*target, 2);
    }
    if (tx != 0) {
        Thing* n = tx > 0 ? v.o_r : v.o_l;
        if (n && g.dirty(*n) == 0 && n->pushable > 0 && n->drift == 0) {
            n->drift = tx > 0 ? n->pushable : -n->pushable;
            g.play_sound(Sound::push);
        }
    } else {
        Thing* n = ty > 0 ? v.o_u : v.o_o;
        if (n && g.dirty(*n) == 0 && n->pushabley > 0 && n->drifty == 0) {
            n->drifty = ty > 0 ? n->pushabley : -n->pushabley;
            g.set_dirty(*n, 1);
            g.play_sound(Sound::push);
        }
    }
}

}  // namespace

void rule_player(Visit& v) {
    Cave& g = v.g;
    Thing& p = *v.e;
    const std::int64_t px = v.c, py = v.r;

    // Resolve the intent to one step.
    int tx = p.try_move_x, ty = p.try_move_y;
    int last = p.move_diagonal_laststep;
    p.move_x = tx;
    p.move_y = ty;
    if (tx != 0 && !can_take(g.cell(px + tx, py))) tx = 0;
    if (ty != 0 && !can_take(g.cell(px, py + ty))) ty = 0;
    if (tx != 0 && ty != 0) {
        // Both ways open: diagonal steps alternate, the first one vertical.
        if (last == 0) {
            tx = 0;
            last = 1;
        } else {
            ty = 0;
            last = 0;
        }
    }
    if (tx != 0) last = 0;
    if (ty != 0) last = 1;
    p.move_diagonal_laststep = last;
    // Every way blocked: the intent comes back so that it acts on what blocks.
    if (tx == ty) {
        tx = p.move_x;
        ty = p.move_y;
    }
    if (tx == ty) tx = 0;
    g.set_dirty(p, 1);
    if (tx != 0) ty = 0;
    if (tx == 0 && ty == 0) return;

    p.old_x = static_cast<std::int32_t>(px * cell_size);
    p.old_y = static_cast<std::int32_t>(py * cell_size);
    g.wake(p);  // its glide starts over, also where it stays
    p.oldposx = static_cast<std::int32_t>(px);
    p.oldposy = static_cast<std::int32_t>(py);
    std::int64_t cx = px + tx, cy = py + ty;
    Thing* e = g.cell(cx, cy);

    // A door with its key and an empty cell beyond is passed in one step.
    if (e && e->typus == "door" && holds_key_for(g, e->colour)) {
        const std::int64_t bx = cx + sign(p.move_x), by = cy + sign(p.move_y);
        Thing* beyond = g.cell(bx, by);
        if (beyond && beyond->typus == "empty") {
            if (e->colour == "white") --g.player_keys;
            g.play_sound(Sound::door_open);
            cx = bx;
            cy = by;
            e = beyond;
        }
    }
    p.move_x = p.move_y = 0;
    p.try_move_x = p.try_move_y = 0;

    if (e && e->collectable == 1) {
        take_gem_points(g, *e);
        collect_effect(g, e->typus, e->colour);
        if (const std::optional<Sound> sound = taking_sound(e->typus, e->colour)) g.play_sound(*sound);
        if (e->typus == "exit") {
            complete_level(v);
            return;
        }
        g.set_kill_timer(*e, 1);
        g.set_cell(cx, cy, p);
        p.new_x = static_cast<std::int32_t>(cx * cell_size);
        p.new_y = static_cast<std::int32_t>(cy * cell_size);
        p.pixel_steps = 10;
        g.level_at_x_y_replace_with(px, py, *g.k_empty, g.CPUowner);
        return;
    }

    p.posx = p.oldposx;
    p.posy = p.oldposy;
    act_on_blocked(v, e, tx, ty);
}

void player_removed(Cave& g, Thing&) {
    if (g.game_running != 1) return;
    g.play_sound(Sound::die);
    g.restart_scene();
}

}  // namespace game

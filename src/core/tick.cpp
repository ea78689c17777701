// The tick frame: scan order, the checks every visited cell gets, the order
// of the rule sections and the snapshot refreshes between them, the commit
// pass that lowers the acted marks, and the re-arming.
#include "core/tick.h"

#include <algorithm>

#include "core/game.h"

namespace game {

void Visit::refresh_os() {
    if (read_at_changes_ == g.grid_changes && read_c_ == c && read_r_ == r) return;
    read_at_changes_ = g.grid_changes;
    read_c_ = c;
    read_r_ = r;
    const std::int64_t w = g.maxdx, h = g.maxdy;
    const std::int64_t cl = c == 0 ? w - 1 : c - 1, cr = c + 1 == w ? 0 : c + 1;
    const std::int64_t ra = r == 0 ? h - 1 : r - 1, rb = r + 1 == h ? 0 : r + 1;
    const Game::Cell* level = g.level.data();
    auto read = [&](Neighbour& n, std::int64_t col, std::int64_t row) {
        const Game::Cell& cell = level[col * h + row];
        n.read(cell.thing, cell.handle);
    };
    read(o_o, c, ra);
    read(o_u, c, rb);
    read(o_l, cl, r);
    read(o_r, cr, r);
    read(o_ol, cl, ra);
    read(o_or, cr, ra);
    read(o_ul, cl, rb);
    read(o_ur, cr, rb);
}

namespace {

constexpr std::int64_t prefetch_rows = 4;

// The lines of an element a visit reads: its identity and liveness at the
// end of the object header, with the hot part of its record after them.
void prefetch(const Thing* t) {
    if (!t) return;
    __builtin_prefetch(&t->handle);
    __builtin_prefetch(reinterpret_cast<const char*>(static_cast<const Record*>(t)) + 32);
}

// The families that a check or a rule section of the visit looks at.
bool concerned_by_tick(std::string_view typus) {
    if (typus.empty()) return false;
    switch (typus[0]) {
    case 'a': return typus == "amoba";
    case 'b': return typus == "bomb";
    case 'c': return typus == "container";
    case 'e': return typus == "enemy" || typus == "exit_closed";
    case 'f': return typus == "floater";
    case 'g': return typus == "gem";
    case 'm': return typus == "machine";
    case 'n': return typus == "nut";
    case 'p': return typus == "player";
    case 'r': return typus == "rock";
    case 'u': return typus == "unpackme";
    default: return false;
    }
}

bool resting_amoeba(const Thing* t) { return t && t->typus == "amoba" && t->falling == 0; }
bool hates_player(const Thing* t) { return t && t->hateplayer == 1; }

}  // namespace

void visit_cell(Visit& v, std::int64_t c, std::int64_t r) {
    Game& g = v.g;
    v.c = c;
    v.r = r;
    v.e = g.cell(c, r);
    if (!v.e) return;
    Thing* e = v.e;
    e->posx = static_cast<std::int16_t>(c);
    e->posy = static_cast<std::int16_t>(r);
    // Most cells hold earth, steel, walls or nothing: no check and no section
    // concerns them, and reading their surroundings would change nothing.
    if (e->hateamoba != 1 && e->pushable <= 0 && e->pushabley <= 0 && !concerned_by_tick(e->typus)) return;

    v.refresh_os();

    if (e->typus == "exit_closed" && g.emeraldscore == 0) g.set_timer(*e, 1, 1);
    else if (e->typus == "unpackme") g.set_timer(*e, 0, 1);

    if (e->hateamoba == 1 &&
        (resting_amoeba(v.o_o) || resting_amoeba(v.o_u) || resting_amoeba(v.o_r) || resting_amoeba(v.o_l)))
        g.set_kill_timer(*e, 1);

    if (e->typus == "player" &&
        (hates_player(v.o_o) || hates_player(v.o_r) || hates_player(v.o_l) || hates_player(v.o_u)))
        g.set_kill_timer(*e, 1);

    if (e->dirty == 0) {
        if (v.e->pushable > 0) rule_horizontal_drift(v);
        if (v.e->pushabley > 0) rule_vertical_drift(v);
        v.refresh_os();
        {
            const Thing& t = *v.e;
            if (t.typus == "rock" || t.typus == "bomb" || t.typus == "gem" || t.typus == "nut" ||
                t.typus == "floater" || (t.typus == "amoba" && t.falling > 0))
                rule_gravity(v);
        }
        if (v.e->typus == "player" && v.e->dirty == 0) {
            rule_player(v);
            if (v.end_tick) return;
            v.refresh_os();
        }
        if (v.e->typus == "enemy" && v.e->dirty == 0) rule_creatures(v);
        if (v.e->typus == "amoba" && v.e->dirty == 0) {
            rule_amoeba(v);
            v.refresh_os();
        }
        if (v.e->typus == "container" && v.e->dirty == 0) rule_containers(v);
    }
    v.refresh_os();
    if (v.e->typus == "machine") rule_machines(v);
}

void run_tick(Game& g) {
    if (g.game_running != 1) return;
    std::int64_t c, step;
    if (g.loop_direction_x == 1) {
        g.loop_direction_x = -1;
        c = g.maxdx - 1;
        step = -1;
    } else {
        g.loop_direction_x = 1;
        c = 0;
        step = 1;
    }
    Visit v(g);
    const Game::Cell* level = g.level.data();
    const std::int64_t h = g.maxdy, w = g.maxdx;
    // The commit pass lowers every acted mark once the scan is over. No rule
    // reaches further than two columns from the cell it visits (a door and
    // the cell beyond it), so a column three columns behind the scan is
    // final: its marks are lowered then, while it is still in the cache, and
    // the last columns after the scan. The outcome is the same as a pass
    // after the scan.
    constexpr std::int64_t commit_lag = 3;
    auto commit_column = [&](std::int64_t col) {
        const Game::Cell* column = level + col * h;
        for (std::int64_t r = 0; r < h; ++r)
            if (Thing* t = column[r].get(); t && t->dirty > 0) --t->dirty;
    };
    const std::int64_t first = c;
    std::int64_t scanned = 0;
    for (; c >= 0 && c < w; c += step, ++scanned) {
        // A visit reads its element and its neighbours in the columns on
        // either side. Fetching them a few rows ahead hides memory latency on
        // large grids; it changes nothing else.
        const Game::Cell* column = level + c * h;
        const Game::Cell* left = c > 0 ? column - h : nullptr;
        const Game::Cell* right = c + 1 < w ? column + h : nullptr;
        for (std::int64_t r = h - 1; r >= 1; --r) {
            if (r >= prefetch_rows) {
                prefetch(column[r - prefetch_rows].thing);
                if (left) prefetch(left[r - prefetch_rows].thing);
                if (right) prefetch(right[r - prefetch_rows].thing);
            }
            visit_cell(v, c, r);
            if (v.end_tick) return;
        }
        if (scanned >= commit_lag) commit_column(c - commit_lag * step);
    }
    for (std::int64_t i = std::max<std::int64_t>(0, scanned - commit_lag); i < scanned; ++i)
        commit_column(first + i * step);
    if (Thing* ctl = g.controller()) g.set_timer(*ctl, 0, 10);
    for (std::string_view name : {"o_lava", "o_TP"}) {
        if (const GameKind* k = g.kind(name))
            g.for_each(*k, [&](engine::Object& o) { g.set_timer(o, 0, 10); });
    }
    ++g.ticks_in_visit;
    if (g.on_tick_completed) g.on_tick_completed();
}

void one_cell_move(Game& g, Thing& m, std::int64_t c, std::int64_t r, std::int64_t c2, std::int64_t r2) {
    Thing* t = g.cell(c2, r2);
    g.set_cell(c2, r2, m);
    if (t) g.set_cell(c, r, *t);
    else g.clear_cell(c, r);
    m.posx = static_cast<std::int32_t>(c2);
    m.posy = static_cast<std::int32_t>(r2);
    m.new_x = static_cast<std::int32_t>(c2 * cell_size);
    m.new_y = static_cast<std::int32_t>(r2 * cell_size);
    m.old_x = static_cast<std::int32_t>(c * cell_size);
    m.old_y = static_cast<std::int32_t>(r * cell_size);
    m.pixel_steps = 10;
    m.dirty = 1;
    if (t) {
        t->posx = static_cast<std::int32_t>(c);
        t->posy = static_cast<std::int32_t>(r);
        t->new_x = static_cast<std::int32_t>(c * cell_size);
        t->new_y = static_cast<std::int32_t>(r * cell_size);
        t->old_x = static_cast<std::int32_t>(c2 * cell_size);
        t->old_y = static_cast<std::int32_t>(r2 * cell_size);
        t->pixel_steps = 0;
        t->dirty = 1;
    }
}

}  // namespace game

// The tick frame: scan order, the checks every visited cell gets, the order
// of the rule sections and the snapshot refreshes between them, the commit
// pass that lowers the acted marks, and the re-arming.
#include "core/tick.h"

#include <algorithm>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "core/cave.h"
#include "core/resting_matter.h"

namespace game {

Visit::Visit(Cave& game) : g(game), grid_changes_(&game.grid_changes) {}

void Visit::read_os() {
    read_at_changes_ = g.grid_changes;
    read_c_ = c;
    read_r_ = r;
    const std::int64_t w = g.maxdx, h = g.maxdy;
    const Cave::Cell* level = g.level.data();
    if (c > 0 && c + 1 < w && r > 0 && r + 1 < h) {
        const Cave::Cell* at = level + c * h + r;
        o_o.read(at[-1]);
        o_u.read(at[1]);
        o_l.read(at[-h]);
        o_r.read(at[h]);
        o_ol.read(at[-h - 1]);
        o_or.read(at[h - 1]);
        o_ul.read(at[-h + 1]);
        o_ur.read(at[h + 1]);
        return;
    }
    // On the grid's edges the neighbours wrap around.
    const std::int64_t cl = c == 0 ? w - 1 : c - 1, cr = c + 1 == w ? 0 : c + 1;
    const std::int64_t ra = r == 0 ? h - 1 : r - 1, rb = r + 1 == h ? 0 : r + 1;
    auto cell = [&](std::int64_t col, std::int64_t row) -> const Cave::Cell& { return level[col * h + row]; };
    o_o.read(cell(c, ra));
    o_u.read(cell(c, rb));
    o_l.read(cell(cl, r));
    o_r.read(cell(cr, r));
    o_ol.read(cell(cl, ra));
    o_or.read(cell(cr, ra));
    o_ul.read(cell(cl, rb));
    o_ur.read(cell(cr, rb));
}

namespace {

constexpr std::int64_t tick_frames = 10;  // from one tick to the next

// How many rows ahead of the scan the next column's elements are fetched.
constexpr std::int64_t prefetch_rows = 16;
// The records of a grid up to this size stay in the cache from tick to tick;
// fetching them ahead is then only work.
constexpr std::size_t cached_records = std::size_t{2} << 20;

// The line of an element a visit reads: its identity and liveness at the
// end of the object header, with the hot part of its record after them
// (also of elements the scan passes over: visits read their neighbours). An
// amoeba's visit, and its neighbours', also compare its colour, which lies on
// the record's next line; the cell's traits tell an amoeba without reading
// the element.
void prefetch_for_visit(const Cave::Cell& cell, std::uint8_t traits) {
    if (!cell.thing) return;
    __builtin_prefetch(&cell.thing->handle);
    if (traits & cell_amoeba) __builtin_prefetch(&cell.thing->colour);
}

// The rows 0 .. rows - 1 of a column whose traits say they concern the tick,
// as bits: row r is bit r % 64 of bits[r / 64]. Eight cells at a time where
// the machine keeps its bytes in little-endian order.
void rows_that_concern_the_tick(const std::uint8_t* traits, std::int64_t rows, std::uint64_t* bits) {
    static_assert(cell_concerns_tick == 2, "the gathering below takes the trait's bit as bit 1");
    const std::int64_t words = (rows + 63) / 64;
    for (std::int64_t w = 0; w < words; ++w) bits[w] = 0;
    std::int64_t r = 0;
    if constexpr (std::endian::native == std::endian::little) {
        for (; r + 8 <= rows; r += 8) {
            std::uint64_t eight;
            std::memcpy(&eight, traits + r, sizeof eight);
            // Bit 1 of byte i to bit 8i, then the eight bits to bits 0..7:
            // each product term lands on a bit of its own, so none carries.
            eight = (eight >> 1) & 0x0101010101010101ull;
            bits[r / 64] |= ((eight * 0x0102040810204080ull) >> 56) << (r % 64);
        }
    }
    for (; r < rows; ++r)
        if (traits[r] & cell_concerns_tick) bits[r / 64] |= std::uint64_t{1} << (r % 64);
}

// The visit keeps every element's cell in its record. It is written only
// when it differs: most elements stand still, and a line that stays clean
// need not be written back to memory.
void note_cell(Thing& e, std::int64_t c, std::int64_t r) {
    if (e.posx != c || e.posy != r) {
        e.posx = static_cast<std::int16_t>(c);
        e.posy = static_cast<std::int16_t>(r);
    }
}

// A cell the scan passes over by its hint must hold nothing the tick
// concerns. Checked in the test builds: an element that became one the tick
// concerns without being put into its cell again would never act.
void check_passed_over([[maybe_unused]] const Cave::Cell& cell, [[maybe_unused]] std::int64_t c,
                       [[maybe_unused]] std::int64_t r) {
#ifdef GLEAMHOLLOW_CHECKS
    if (const Thing* e = cell.get(); e && concerns_the_tick(*e)) {
        std::fprintf(stderr, "tick: the element in cell (%lld, %lld) concerns the tick but its cell says not\n",
                     static_cast<long long>(c), static_cast<long long>(r));
        std::abort();
    }
#endif
}

// The families the gravity section acts on (besides amoeba drops).
constexpr FamilySet heavy_or_floating = {"rock", "bomb", "gem", "nut", "floater"};

bool resting_amoeba(const Thing* t) { return t && t->typus == "amoba" && t->falling == 0; }
bool hates_player(const Thing* t) { return t && t->hateplayer == 1; }

// The checks and the rule sections, for an element the tick concerns.
void visit_element(Visit& v, std::int64_t c, std::int64_t r, Thing* e) {
    Cave& g = v.g;
    v.c = c;
    v.r = r;
    v.e = e;
    v.refresh_os();

    if (e->typus == "exit_closed" && g.emeraldscore == 0) g.set_timer(*e, 1, 1);
    else if (e->typus == "unpackme") g.set_timer(*e, 0, 1);

    if (e->hateamoba == 1 &&
        (resting_amoeba(v.o_o) || resting_amoeba(v.o_u) || resting_amoeba(v.o_r) || resting_amoeba(v.o_l)))
        g.set_kill_timer(*e, 1);

    if (e->typus == "player" &&
        (hates_player(v.o_o) || hates_player(v.o_r) || hates_player(v.o_l) || hates_player(v.o_u)))
        g.set_kill_timer(*e, 1);

    const RuleSections& rules = g.rules;
    if (g.dirty(*e) == 0) {
        // The drift sections act only on an element with travel to go.
        if (v.e->pushable > 0 && v.e->drift != 0 && rules.horizontal_drift) rules.horizontal_drift(v);
        if (v.e->pushabley > 0 && v.e->drifty != 0 && rules.vertical_drift) rules.vertical_drift(v);
        v.refresh_os();
        if (const Thing& t = *v.e;
            (heavy_or_floating.contains(t.typus) || (t.typus == "amoba" && t.falling > 0)) && rules.gravity)
            rules.gravity(v);
        if (v.e->typus == "player" && g.dirty(*v.e) == 0 && rules.player) {
            rules.player(v);
            if (v.end_tick) return;
            v.refresh_os();
        }
        if (v.e->typus == "enemy" && g.dirty(*v.e) == 0 && rules.creatures) rules.creatures(v);
        if (v.e->typus == "amoba" && g.dirty(*v.e) == 0 && rules.amoeba) {
            rules.amoeba(v);
            v.refresh_os();
        }
        if (v.e->typus == "container" && g.dirty(*v.e) == 0 && rules.containers) rules.containers(v);
    }
    v.refresh_os();
    if (v.e->typus == "machine" && rules.machines) rules.machines(v);
}

}  // namespace

void visit_cell(Visit& v, std::int64_t c, std::int64_t r) {
    v.c = c;
    v.r = r;
    v.e = v.g.cell(c, r);
    if (!v.e) return;
    note_cell(*v.e, c, r);
    if (concerns_the_tick(*v.e)) visit_element(v, c, r, v.e);
}

void run_tick(Cave& g) {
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
    const Cave::Cell* level = g.level.data();
    const std::uint8_t* traits = g.cell_traits.data();
    const std::int64_t h = g.maxdy, w = g.maxdx;
    // The rows of a column the scan visits, as bits (row r is bit r % 64 of
    // word r / 64); read from the cell traits before the column's visits
    // and again whenever a visit has changed the grid.
    std::vector<std::uint64_t>& row_bits = g.scan_row_bits;
    row_bits.resize(static_cast<std::size_t>((h + 63) / 64 + 1));
    const bool fetch_ahead = static_cast<std::size_t>(w * h) * sizeof(Thing) > cached_records;
    for (; c >= 0 && c < w; c += step) {
        // A visit reads its element and its neighbours in the columns on
        // either side. The column behind the scan is still in the cache and
        // this one was fetched while the last was scanned; fetching the next
        // column a few rows ahead hides memory latency on large grids. It
        // changes nothing else.
        const Cave::Cell* column = level + c * h;
        const std::uint8_t* column_traits = traits + c * h;
        const std::int64_t ahead = c + step;
        const Cave::Cell* next = fetch_ahead && ahead >= 0 && ahead < w ? level + ahead * h : nullptr;
        const std::uint8_t* next_traits = next ? traits + ahead * h : nullptr;
        std::int64_t fetched = h;  // rows of the next column from here down are not fetched yet
        const auto fetch_down_to = [&](std::int64_t row) {
            if (!next) return;
            for (row = std::max<std::int64_t>(row, 0); fetched > row;) {
                --fetched;
                prefetch_for_visit(next[fetched], next_traits[fetched]);
            }
        };
        fetch_down_to(h - prefetch_rows);
        // A visited row (1 and up) lies away from the edges unless it is the
        // bottom one or the column is the first or the last.
        [[maybe_unused]] const bool inner_column = c > 0 && c + 1 < w;
        std::int64_t from = h - 1;  // the next row to judge
        while (from >= 1) {
            // Most cells concern no visit; picking the others out eight at a
            // time spares the mispredicted jumps of a mixed cave.
            const std::int64_t top_word = from / 64;
            rows_that_concern_the_tick(column_traits, from + 1, row_bits.data());
            row_bits[0] &= ~std::uint64_t{1};  // row 0 is never visited
            const std::uint64_t changes = g.grid_changes;
            std::int64_t passed = from;  // rows above this one are still to be passed
            from = 0;
            for (std::int64_t wi = top_word; wi >= 0 && from == 0; --wi) {
                for (std::uint64_t word = row_bits[static_cast<std::size_t>(wi)]; word != 0;) {
                    const int bit = 63 - std::countl_zero(word);
                    word &= ~(std::uint64_t{1} << bit);
                    const std::int64_t r = wi * 64 + bit;
                    for (; passed > r; --passed) check_passed_over(column[passed], c, passed);
                    passed = r - 1;
                    fetch_down_to(r - prefetch_rows);
                    Thing* e = column[r].get();
                    if (!e) continue;
                    note_cell(*e, c, r);
#ifndef GLEAMHOLLOW_CHECKS
                    // Most heavy matter rests on solid ground; its visit
                    // needs no snapshot and no section but the rolling test.
                    // The test builds take the full visit, and the state hash
                    // check compares them.
                    if (g.rules.rests_by_traits && (column_traits[r] & cell_heavy) &&
                        visit_resting_matter(g, *e, column_traits + r, h, inner_column && r + 1 < h))
                        continue;
#endif
                    if (!concerns_the_tick(*e)) continue;
                    visit_element(v, c, r, e);
                    if (v.end_tick) return;
                    if (g.grid_changes != changes) {
                        from = r - 1;
                        break;
                    }
                }
            }
            if (from == 0)
                for (; passed >= 1; --passed) check_passed_over(column[passed], c, passed);
        }
        fetch_down_to(0);
    }
    // The commit pass: every acted mark, in the grid and beyond it, is
    // lowered by one (see Cave::dirty).
    g.commit_acted_marks();
    if (Thing* ctl = g.controller()) g.set_timer(*ctl, 0, tick_frames);
    // Lava and teleporters act once between two ticks, on the grid as this
    // tick leaves it. Their run falls in the last frame before the next
    // tick: armed for the tick's own 10 frames, it would share that tick's
    // frame, where the controller's timer fires first and this re-arming
    // would put the overlays' run off again, every tick.
    for (const GameKind* k : {g.k_lava, g.k_teleporter})
        if (k) g.for_each(*k, [&](engine::Object& o) { g.set_timer(o, 0, tick_frames - 1); });
    ++g.ticks_in_visit;
    if (g.on_tick_completed) g.on_tick_completed();
}

void one_cell_move(Cave& g, Thing& m, std::int64_t c, std::int64_t r, std::int64_t c2, std::int64_t r2) {
    Thing* t = g.cell(c2, r2);
    g.set_cell(c2, r2, m);
    if (t) g.set_cell(c, r, *t);
    else g.clear_cell(c, r);
    m.new_x = static_cast<std::int32_t>(c2 * cell_size);
    m.new_y = static_cast<std::int32_t>(r2 * cell_size);
    m.old_x = static_cast<std::int32_t>(c * cell_size);
    m.old_y = static_cast<std::int32_t>(r * cell_size);
    m.pixel_steps = 10;
    g.wake(m);
    g.set_dirty(m, 1);
    if (t) {
        t->new_x = static_cast<std::int32_t>(c * cell_size);
        t->new_y = static_cast<std::int32_t>(r * cell_size);
        t->old_x = static_cast<std::int32_t>(c2 * cell_size);
        t->old_y = static_cast<std::int32_t>(r2 * cell_size);
        t->pixel_steps = 0;
        g.wake(*t);
        g.set_dirty(*t, 1);
    }
}

}  // namespace game

// The tick: one pass over the grid in which every logical change of a level
// happens. The level controller runs it when its timer 0 expires; it visits
// the columns in alternating direction, each from the bottom row up to row 1,
// and applies the rule sections below to the element of each visited cell.
//
// Rule sections are plain functions owned by their subsystems, which put
// them into the cave's table (Cave::rules) when the game is built. Each gets
// the visit: the cell, the current element and the neighbour snapshot. A
// section may replace the current element (visit.e) or end the tick
// (visit.end_tick). The frame here decides which elements each section gets
// and where the snapshot is refreshed between them.
#pragma once

#include <cstdint>

#include "core/element.h"

namespace game {

class Cave;

// One entry of the neighbour snapshot: the element a neighbour cell held when
// the snapshot was refreshed. It reads like a Thing*; nullptr when the cell
// held no living element, or when that element has been removed since.
// The element is looked up only when a rule reads it, so cells that no rule
// acts on cost no lookups.
class Neighbour {
public:
    Thing* get() const { return cell_.get(); }
    operator Thing*() const { return get(); }
    Thing* operator->() const { return get(); }
    Thing& operator*() const { return *get(); }
    void read(const GridCell& cell) { cell_ = cell; }

private:
    GridCell cell_;
};

struct Visit {
    Cave& g;
    std::int64_t c = 0, r = 0;
    Thing* e = nullptr;  // the current element
    // The neighbour snapshot, read around the visited cell (c, r), wrapping
    // around the grid's edges. Between refreshes it keeps the elements it
    // read, even where rules have changed the grid since.
    Neighbour o_o, o_u, o_l, o_r, o_ol, o_or, o_ul, o_ur;
    bool end_tick = false;  // set when the player has entered an open exit
    bool amoeba_heard = false;  // amoeba grew this tick, and was heard once

    explicit Visit(Cave& game);
    // Reads the snapshot around (c, r). A refresh that would read exactly
    // what the last one read (same cell, no cell changed since) is skipped;
    // the rules refresh often, and most refreshes are skipped.
    void refresh_os() {
        if (read_at_changes_ != *grid_changes_ || read_c_ != c || read_r_ != r) read_os();
    }

private:
    void read_os();
    const std::uint64_t* grid_changes_;  // the game's count of cell changes
    std::uint64_t read_at_changes_ = ~std::uint64_t{0};
    std::int64_t read_c_ = -1, read_r_ = -1;
};

// Runs one tick (the controller's timer 0).
void run_tick(Cave& g);

// Visits one cell; exposed for tests of single visits.
void visit_cell(Visit& v, std::int64_t c, std::int64_t r);

// Moves the mover M in (c, r) into (c2, r2) by swapping it with the target's
// element T: M glides over 10 frames, T stands at once; both are marked acted.
void one_cell_move(Cave& g, Thing& mover, std::int64_t c, std::int64_t r, std::int64_t c2, std::int64_t r2);

using RuleSection = void (*)(Visit&);

// The table of rule sections, in the order the visit runs them; a section
// nobody has registered is left out.
struct RuleSections {
    RuleSection horizontal_drift = nullptr;  // an element with sideways travel to go
    RuleSection vertical_drift = nullptr;    // with vertical travel to go
    RuleSection gravity = nullptr;           // rocks, bombs, gems, nuts, floaters, falling amoeba
    RuleSection player = nullptr;            // the player, not yet acted
    RuleSection creatures = nullptr;         // creatures, not yet acted
    RuleSection amoeba = nullptr;            // amoeba, not yet acted
    RuleSection containers = nullptr;        // containers, not yet acted
    RuleSection machines = nullptr;          // machines, acted or not
    // The gravity section judges heavy matter resting on solid ground by the
    // cell traits alone, as resting_matter.h does: the scan may then give
    // such matter that short visit instead of the sections.
    bool rests_by_traits = false;
};

}  // namespace game

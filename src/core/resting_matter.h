// Resting matter judged by the traits the grid keeps beside its cells (see
// Cave::cell_traits), without reading the neighbouring elements: whether a
// rock, gem, bomb or nut lying on something rolls off it, and the whole visit
// of one resting on solid ground. The gravity section and the tick's scan
// share them; the test builds check the traits against the neighbours.
#pragma once

#include <cstdint>

#include "core/cave.h"

namespace game {

// Rolling as the gravity section decides it from the neighbours: an element
// on something rounded, with no heavy matter on it, rolls left when the cell
// to its left and the one below that are free, else right when those are.
// The roll itself is a drift step at the element's next visit.
inline void roll_by_traits(Thing& e, const std::uint8_t* at, std::int64_t rows) {
    constexpr std::uint8_t free_cell = cell_holds | cell_empty;
    const auto is_free = [](std::uint8_t t) { return (t & free_cell) == free_cell; };
    if (!(at[1] & cell_roundish) || (at[-1] & cell_heavy)) return;
    if (is_free(at[-rows]) && is_free(at[-rows + 1])) e.drift = -1;
    else if (is_free(at[rows]) && is_free(at[rows + 1])) e.drift = +1;
}

// The visit of a rock, gem, bomb or nut that rests on solid ground (neither
// free nor a container) away from the grid's edges: it may start to roll,
// and nothing else happens, as the full visit would find. `at` is its
// cell's traits in the grid's column of `rows` cells; `inside` tells that
// the cell lies away from every edge. True when that applied and the visit
// is done; false when the element needs its full visit.
inline bool visit_resting_matter(const Cave& g, Thing& e, const std::uint8_t* at, std::int64_t rows, bool inside) {
    // What the full visit looks at before the gravity section: the amoeba
    // check and the drift sections.
    if (!heavy_families.contains(e.typus) || e.hateamoba == 1) return false;
    // Marked as acted: no section runs for it at all.
    if (g.dirty(e) != 0) return true;
    if (e.falling != 0 || (e.pushable > 0 && e.drift != 0) || (e.pushabley > 0 && e.drifty != 0) || !inside) return false;
    if (!(at[1] & cell_holds) || (at[1] & (cell_empty | cell_container))) return false;
    roll_by_traits(e, at, rows);
    return true;
}

}  // namespace game

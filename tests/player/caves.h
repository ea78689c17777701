// Small caves for the player's tests: a scene text built from map rows (in
// the default legend) and any extra statements, sized to the rows.
#pragma once

#include <string>
#include <vector>

#include "support/fixture.h"

namespace caves {

inline std::string scene(const std::vector<std::string>& rows, const std::string& extra = "") {
    std::string text = "scene t\nsize " + std::to_string(rows.empty() ? 0 : rows.front().size()) + " " +
                       std::to_string(rows.size()) + "\n" + extra;
    text += "map\n";
    for (const std::string& r : rows) text += r + "\n";
    return text + "end\n";
}

// The number of living objects of a kind (and its child kinds).
inline std::size_t count(fixture::Scene& s, std::string_view kind) {
    return s->count_of(s->kind_ref(kind));
}

// Lets the scene-start fly-in finish and the first tick (which moves
// nothing) pass, so that the next tick is the first that acts.
inline void settle(fixture::Scene& s) { s.ticks(1); }

}  // namespace caves

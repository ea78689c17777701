// Small caves for the rule tests (physics, creatures, mechanisms): a scene
// text built from map rows (default legend) plus extra statements, and a few
// readers for what the tests look at after each tick.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "support/fixture.h"

namespace shaft {

inline std::string scene(const std::vector<std::string>& rows, const std::string& extra = "") {
    std::string text = "scene t\nsize " + std::to_string(rows.empty() ? 0 : rows.front().size()) + " " +
                       std::to_string(rows.size()) + "\n" + extra + "map\n";
    for (const std::string& r : rows) text += r + "\n";
    return text + "end\n";
}

// The fly-in ends and the first tick (which moves nothing) passes: the next
// tick is the first in which elements act.
inline void settle(fixture::Scene& s) { s.ticks(1); }

inline std::size_t count(fixture::Scene& s, std::string_view kind) {
    return s->objects_of(s->kind_ref(kind)).size();
}

inline bool played(fixture::Scene& s, std::string_view sound) {
    return std::find(s->sounds.begin(), s->sounds.end(), sound) != s->sounds.end();
}

// One column of the visible grid, top to bottom, in the default legend.
inline std::string column(const fixture::Scene& s, int c) {
    std::string out;
    for (const std::string& row : s.rows()) out += row[static_cast<std::size_t>(c)];
    return out;
}

}  // namespace shaft

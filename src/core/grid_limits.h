// How large a level's grid can be. The scene reader refuses larger scenes,
// and the files that store a whole grid (the editor's level file) take their
// limits from these figures, so that the largest level saves and loads back.
#pragma once

#include <algorithm>
#include <cstdint>

namespace game {

// A scene's visible cells: 1 to 4096 a side, at most 1024 x 1024 of them.
// Every element is a few hundred bytes: larger scenes would not fit the
// memory of the machines the game runs on.
inline constexpr std::int64_t max_scene_side = 4096;
inline constexpr std::int64_t max_scene_cells = 1024 * 1024;
// The grid has a border beyond the visible cells: maxdx is the scene's
// columns + 2, maxdy its rows + 2.
inline constexpr std::int64_t grid_border = 2;

// The most cells a grid can have, border included. A long, narrow scene has
// more border than a square one (4096 x 256 beats 1024 x 1024).
constexpr std::int64_t largest_grid_cells() {
    std::int64_t most = 0;
    for (std::int64_t w = 1; w <= max_scene_side; ++w) {
        const std::int64_t h = std::min(max_scene_side, max_scene_cells / w);
        most = std::max(most, (w + grid_border) * (h + grid_border));
    }
    return most;
}

}  // namespace game

// The runner's dump: the whole visible state of a game as one JSON object
// (frame counters, scene, globals, grid, cell records, other objects).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace game {

class Cave;

// Without the objects outside the grid and the messages when with_objects is
// false (what the level-state fingerprint reads).
nlohmann::json dump_state(const Cave& g, bool with_objects = true);

}  // namespace game

// The runner's dump: the whole visible state of a game as one JSON object
// (frame counters, scene, globals, grid, cell records, other objects).
#pragma once

#include <nlohmann/json_fwd.hpp>

namespace game {

class Cave;

nlohmann::json dump_state(const Cave& g);

}  // namespace game

// A fingerprint of a level's state: the globals, the tick count of the visit
// and every cell's element with its record. What depends on how the level
// was reached (frames since boot, restarts, the scene's number, objects
// outside the grid such as the on-screen buttons) is left out, so a run
// played again from the same start gives the same fingerprint.
//
// The replays call it when a level is completed; the value is 64-bit FNV-1a
// over the canonical JSON text of those parts of the dump.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class Cave;

std::uint64_t level_state_hash(const Cave& g);
std::string hash_text(std::uint64_t hash);  // 16 lower-case hex digits

}  // namespace game

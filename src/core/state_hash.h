// One number for the whole state of a game: the frame counters, the scene,
// every global, the grid, every living object with its engine fields, timers
// and record, and the random generator. Two runs that play the same game give
// the same number in every build (release, debug, sanitizer) and on every
// repeat; the headless runner prints it (--hash) and the test script compares
// builds by it.
//
// Objects are identified by their placement order, never by address or
// storage slot, and floating-point fields enter by their exact bits.
#pragma once

#include <cstdint>
#include <string>

namespace game {

class Cave;

std::uint64_t state_hash(const Cave& g);
std::string state_hash_text(const Cave& g);  // 16 lower-case hex digits

}  // namespace game

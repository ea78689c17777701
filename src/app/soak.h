// The soak: every shipped level scene played headless with random input from
// a seeded generator (moves, grabs, dynamite, restarts, speed keys, touches)
// for a given number of ticks each, to shake out crashes, sanitizer reports
// and broken bookkeeping that no designed test reaches. The same seed plays
// the same game, so a failure is replayed by running the soak again.
//
// Called by run_headless when the options hold --soak.
#pragma once

#include <iosfwd>

#include "app/options.h"

namespace app {

// Plays options.scene, or every *.scene file of the levels folder, for
// options.soak ticks each; prints one line per scene (ticks, frames,
// restarts, ticks per second) and with options.hash the state hash at its
// end. Returns the process exit status.
int run_soak(const Options& options, std::ostream& out, std::ostream& err);

}  // namespace app

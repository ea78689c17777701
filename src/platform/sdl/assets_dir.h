// Where the game's pictures and sounds are: found the same way by the play
// window and the headless runner, so a screenshot looks like play.
#pragma once

#include <filesystem>

namespace platform {

// In order: $GLEAMHOLLOW_ASSETS; assets/ two folders above the executable (a
// build tree such as build/release/); the source tree's assets/ as compiled
// in; else "assets" relative to the working folder. Only the first is taken
// on trust; the others must exist to be chosen.
std::filesystem::path find_assets_dir();

}  // namespace platform

// Where the game's pictures and sounds are: found the same way by the play
// window and the headless runner, so a screenshot looks like play.
#pragma once

#include <filesystem>

namespace platform {

// In order: $GLEAMHOLLOW_ASSETS; the game's data folder's assets/ (see
// data_dirs.h); else "assets" relative to the working folder. Only the first
// is taken on trust; the data folder's must exist to be chosen.
std::filesystem::path find_assets_dir();

}  // namespace platform

// The level designer's check of a scene file (gleamhollow --check-level):
// whether a cave is sound before anyone plays it. The command line and the
// test over the shipped levels call check_level_file; each problem comes back
// as one line "FILE:LINE: what is wrong".
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace game { class Game; }

namespace app {

// Checks one scene file against the kinds of g (any game will do: only its
// catalogue is read). A file that does not load yields its load message
// alone. A level map or the start scene is only loaded; every other scene is
// a cave and must have:
// - a border of steel around everything else: nothing that could move, be
//   dug or be blasted may be reachable from the grid's edge;
// - exactly one player and at least one exit;
// - gems on offer worth at least its emeraldscore and emeraldscore_hard.
// Empty when the file is sound.
std::vector<std::string> check_level_file(const game::Game& g, const std::filesystem::path& file);

}  // namespace app

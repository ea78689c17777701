// The roster: every scene of the game in its fixed order, numbered from 0,
// each read from its scene file in the levels folder (a missing file leaves
// an empty placeholder). Scene 0 makes the persistent objects, the level
// controller and the on-screen buttons, and goes on at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Game;

// Fills g.scenes from the levels folder. Returns the messages of scene files
// that could not be read (those scenes stay placeholders).
std::vector<std::string> build_roster(Game& g, const std::filesystem::path& levels_dir);

}  // namespace game

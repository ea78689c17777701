// Where the game's own data lies: its levels, its font and the optional
// assets folder. An installed game keeps them in its data folder under the
// install prefix (share/gleamhollow beside bin/); a build tree names the
// checkout it was built from in a small file beside its programs. Both are
// found from the running program's own folder, never from a path compiled
// in, so a copy plays from any working folder and an installed one with its
// checkout gone.
#pragma once

#include <filesystem>

namespace platform {

// The file a build tree keeps beside its programs: one line, the folder that
// holds the game's data (the checkout), absolute or relative to the file.
inline constexpr const char* build_tree_marker = "gleamhollow-data-dir";

// The folder of the running program; empty when the system cannot tell.
std::filesystem::path executable_dir();

// The game's data folder seen from a program in `program_dir`: the folder a
// build tree's marker names, else the installed data folder, whichever holds
// levels/; empty when neither does.
std::filesystem::path find_data_dir(const std::filesystem::path& program_dir);
std::filesystem::path find_data_dir();  // from executable_dir()

// $GLEAMHOLLOW_LEVELS when set, else the data folder's levels/, else
// "levels" in the working folder.
std::filesystem::path find_levels_dir();

// The data folder's fonts/ when it holds the game's font (an installed
// game), else the system's folder of that font.
std::filesystem::path find_font_dir();

}  // namespace platform

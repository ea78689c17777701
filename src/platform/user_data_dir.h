// Where the game keeps the player's progress and settings when no
// --data-dir is given: the per-user data folder of the desktop, looked up
// without SDL so that headless runs need no window library for it.
#pragma once

#include <filesystem>

namespace platform {

// $XDG_DATA_HOME/Gleamhollow/Gleamhollow, or ~/.local/share/Gleamhollow/
// Gleamhollow when that is unset, empty or not an absolute path; "." when
// neither variable helps. The folder is made only when a file is first
// written into it. The two variables are passed in (nullptr: unset).
std::filesystem::path user_data_dir(const char* xdg_data_home, const char* home);

// The same, from the process's environment.
std::filesystem::path user_data_dir();

}  // namespace platform

// user_data_dir: the desktop's per-user data folder, named after the game.
#include "platform/user_data_dir.h"

#include <cstdlib>

namespace platform {

namespace {

// A relative path is turned down too, since it would make the folder depend on the directory the
// game was started from; the null test comes first because getenv gives null for an unset
// variable.
bool usable(const char* dir) { return dir && *dir && std::filesystem::path(dir).is_absolute(); }

}  // namespace

std::filesystem::path user_data_dir(const char* xdg_data_home, const char* home) {
    std::filesystem::path base;
    if (usable(xdg_data_home)) base = xdg_data_home;
    else if (usable(home)) base = std::filesystem::path(home) / ".local" / "share";
    else return ".";
    return base / "Gleamhollow" / "Gleamhollow";
}

std::filesystem::path user_data_dir() {
    return user_data_dir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

}  // namespace platform

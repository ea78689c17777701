// find_assets_dir.
#include "platform/sdl/assets_dir.h"

#include <cstdlib>
#include <system_error>

#include "platform/data_dirs.h"

namespace platform {

// Takes the first candidate that qualifies: a variable set to an empty string counts as unset, and
// a failed directory check falls through instead of throwing.
std::filesystem::path find_assets_dir() {
    if (const char* env = std::getenv("GLEAMHOLLOW_ASSETS"); env && *env) return env;
    if (const std::filesystem::path data = find_data_dir(); !data.empty()) {
        std::error_code ec;
        if (std::filesystem::is_directory(data / "assets", ec)) return data / "assets";
    }
    return "assets";
}

}  // namespace platform

// find_assets_dir.
#include "platform/sdl/assets_dir.h"

#include <SDL.h>

#include <cstdlib>
#include <system_error>

namespace platform {

namespace {

bool is_dir(const std::filesystem::path& p) {
    std::error_code ec;
    return std::filesystem::is_directory(p, ec);
}

}  // namespace

std::filesystem::path find_assets_dir() {
    if (const char* env = std::getenv("GLEAMHOLLOW_ASSETS"); env && *env) return env;
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path candidate = std::filesystem::path(base) / ".." / ".." / "assets";
        SDL_free(base);
        if (is_dir(candidate)) return candidate.lexically_normal();
    }
#ifdef GLEAMHOLLOW_SOURCE_DIR
    if (const std::filesystem::path source = std::filesystem::path(GLEAMHOLLOW_SOURCE_DIR) / "assets";
        is_dir(source)) {
        return source;
    }
#endif
    return "assets";
}

}  // namespace platform

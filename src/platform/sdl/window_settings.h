// What the window remembers between runs: whether it was fullscreen. Kept
// in a small text file of the game's writable directory; a missing or
// unreadable file means the defaults.
#pragma once

#include "engine/files.h"

namespace platform {

inline constexpr const char* window_settings_file = "window.settings";

bool remembered_fullscreen(const engine::FileStore& files);
// Returns false when the setting could not be stored.
bool remember_fullscreen(engine::FileStore& files, bool fullscreen);

}  // namespace platform

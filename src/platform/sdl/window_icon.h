// The window's icon: the player's head from the game's own artwork.
#pragma once

#include "engine/pictures.h"

struct SDL_Window;

namespace platform {

// Leaves the system's default icon when the picture is not in the sheet.
void set_window_icon(SDL_Window* window, const engine::Pictures& pictures);

}  // namespace platform

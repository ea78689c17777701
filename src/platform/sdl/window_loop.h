// Playing a world in a window: the SDL window, its renderer, the input
// devices (keyboard, mouse and touch, game controllers) and the frame loop
// paced at the world's frame rate.
#pragma once

#include <filesystem>
#include <string>

#include "engine/world.h"

namespace platform {

struct WindowOptions {
    bool fullscreen = false;
    std::string title = "Gleamhollow";
    std::filesystem::path assets;  // empty: find_assets_dir()
    int volume = 100;              // of the sound effects, 0 to 100
    // Smooth scaling; otherwise the picture is scaled by whole factors
    // whenever the window is at least the scene's size.
    bool smooth = false;
};

// Runs frames until the window is closed; returns the process exit code
// (non-zero when no window could be made). The window opens fullscreen when
// asked or when it was fullscreen at the end of the last run (remembered in
// the world's files). The world must have its scene
// started. For the run the world's services are the window's own (sound,
// message boxes, the clock); afterwards they are plain defaults again.
int run_window(engine::World& world, const WindowOptions& options);

}  // namespace platform

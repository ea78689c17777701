// Playing a world in a window: the SDL window, its renderer, the input
// devices (keyboard, mouse and touch, game controllers) and the frame loop
// paced at the world's frame rate.
#pragma once

#include <filesystem>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/world.h"

namespace platform {

struct WindowOptions {
    bool fullscreen = false;
    std::string title = "Gleamhollow";
    std::filesystem::path assets;  // empty: find_assets_dir()
    // Called before each frame to add recorded events to the player's own
    // (a scripted play); may be empty.
    std::function<void(std::vector<engine::InputEvent>&)> scripted_input;
    // Called at the start of each frame, before its events are read; false
    // ends the run. May be empty.
    std::function<bool()> before_frame;
    // Called each time a message box or question is drawn while it waits,
    // with its text. May be empty.
    std::function<void(std::string_view text)> while_box_shown;
    // When set, the frame timings of the run are written there at its end
    // (see FrameStats in frame_stats.h).
    std::filesystem::path frame_stats;
    // The game input a controller button (by its usual name: "a", "dpup",
    // ...) stands for; empty or Key::none: the button's own default.
    std::function<engine::Key(std::string_view)> pad_input;
    int volume = 100;              // of the sound effects, 0 to 100
    int music_volume = 100;        // of the music, 0 to 100
    bool muted = false;
    // Smooth scaling; otherwise the picture is scaled by whole factors
    // whenever the window is at least the scene's size.
    bool smooth = false;
    // Told whenever the window goes fullscreen or back (F11, Alt+Enter, the
    // settings), so that the game keeps the choice for the next run.
    std::function<void(bool fullscreen)> fullscreen_changed;
    // Told whenever M mutes or unmutes, so that the game's settings say so
    // and keep it for the next run.
    std::function<void(bool muted)> mute_changed;
    // When set, the run closes after this many frames.
    std::optional<std::int64_t> frames;
    // When set, SIGUSR1 asks for the state: it is written there (whole) at
    // the end of the frame after the next, as {"window": {...}, "game": G}
    // with G the JSON text `describe` gives.
    std::filesystem::path state_file;
    std::function<std::string()> describe;
};

// Runs frames until the window is closed (or the process is asked to end:
// SDL turns SIGINT and SIGTERM into a close); returns the process exit code
// (non-zero when no window could be made). The window opens fullscreen when
// asked. The world must have its scene
// started. For the run the world's services are the window's own (sound,
// message boxes, the clock); afterwards they are plain defaults again.
int run_window(engine::World& world, const WindowOptions& options);

}  // namespace platform

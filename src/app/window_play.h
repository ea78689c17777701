// Playing in a window as the command line asks: the game set up from the
// options, an input script played into it as if typed, and the player's
// settings (fullscreen, scaling, volumes, controller buttons) and the state
// file handed to the window loop.
#pragma once

#include <functional>
#include <string_view>

#include "app/options.h"

namespace game { class Game; }

namespace app {

// What a test in the same process does inside the real loop, to work
// devices that only exist there (SDL's virtual controllers).
struct WindowHooks {
    // At the start of every frame, before the frame's input is read;
    // returning false ends the run.
    std::function<bool(game::Game&)> each_frame;
    // Each time a message box or question is drawn while it waits, with its
    // text (the game stands in the middle of a frame then).
    std::function<void(std::string_view text)> while_box_shown;
};

// Plays until the window is closed; returns the process exit status.
int play_in_window(const Options& options, const WindowHooks& hooks = {});

}  // namespace app

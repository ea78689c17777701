// The game's own message box, drawn over the scene through the drawing
// interface: the scene dimmed, a framed panel with the message and a line
// saying how to go on. The window backend shows it modally (it waits for a
// key, a click or a tap); headless runs record and print the message instead.
#pragma once

#include <string_view>

#include "engine/canvas.h"

namespace engine {

void draw_message_box(Canvas& canvas, int scene_width, int scene_height, std::string_view text);

}  // namespace engine

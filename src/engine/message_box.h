// The game's own message box, drawn over the scene through the drawing
// interface: the scene dimmed, a framed panel with the message and a line
// saying how to go on. The window backend shows it modally (it waits for a
// key, a click or a tap); headless runs record and print the message instead.
#pragma once

#include <string_view>

#include "engine/canvas.h"

namespace engine {

inline constexpr std::string_view message_box_go_on = "press a key or click to go on";
// Under a yes-or-no question: Enter takes the safe answer, no.
inline constexpr std::string_view question_prompt = "Y or the left half: yes     N, Enter, Escape or the right half: no";
// The prompt line says how to go on: a question names its answers there.
void draw_message_box(Canvas& canvas, int scene_width, int scene_height, std::string_view text,
                      std::string_view prompt = message_box_go_on);

}  // namespace engine

// Drawing the message box.
#include "engine/message_box.h"

#include <algorithm>

namespace engine {

// Paints back to front, each call covering the last: the dimmed scene, the panel and its two
// frames, the message, then the prompt.
void draw_message_box(Canvas& canvas, int scene_width, int scene_height, std::string_view text, std::string_view prompt) {
    const float w = static_cast<float>(scene_width), h = static_cast<float>(scene_height);
    canvas.rect(0, 0, w, h, Colour{0, 0, 0, 150}, true);
    // Eleven pixels a byte of text plus 48 for margins, at least 260 and at most the scene less
    // 16: 20 bytes give 268.
    const float panel_w = std::min(w - 16, std::max(260.0f, static_cast<float>(text.size()) * 11 + 48));
    const float panel_h = 96;
    const float x = (w - panel_w) / 2, y = (h - panel_h) / 2;
    canvas.rect(x, y, panel_w, panel_h, Colour{30, 24, 40, 255}, true);  // opaque: nothing shows through
    canvas.rect(x, y, panel_w, panel_h, Colour{255, 210, 80, 255}, false);
    canvas.rect(x + 3, y + 3, panel_w - 6, panel_h - 6, Colour{120, 90, 40, 255}, false);
    TextDraw line;
    line.x = w / 2;
    line.halign = HAlign::centre;
    line.valign = VAlign::middle;
    line.text = text;
    // The black copy goes first, two pixels lower, so the light text drawn next leaves it showing
    // as a shadow.
    line.y = y + 38 + 2;
    line.colour = black;
    canvas.text(line);
    line.y = y + 38;
    line.colour = Colour{255, 240, 200, 255};
    canvas.text(line);
    line.font = 1;
    line.text = prompt;
    line.y = y + panel_h - 20;
    line.colour = Colour{200, 180, 140, 255};
    canvas.text(line);
}

}  // namespace engine

// The head-up bar: what it shows (icons with their counts) and drawing it in
// the canvas's bar above the play field, in the game's pixel font. Drawn by
// the level controller's screen layer every frame.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/canvas.h"

namespace game {

class Cave;

struct BarItem {
    std::string_view icon;  // picture; empty: a text alone
    int frame = 0;
    std::string text;
};

// Level maps: the stars collected. Levels: the level's number, gem points
// still needed for the exit and for the blue star, the time left and the
// green-star time (when the level has a limit), dynamite and keys held.
std::vector<BarItem> head_up_items(const Cave& g);

void draw_head_up_bar(const Cave& g, engine::Canvas& canvas);

// Text in the pixel font (capitals, digits and a few signs; others show as
// '?'), top-left at (x, y), each glyph pixel `scale` pixels wide. Returns
// the width drawn.
int draw_pixel_text(engine::Canvas& canvas, float x, float y, std::string_view text, int scale,
                    engine::Colour colour);

}  // namespace game

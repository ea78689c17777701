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
    bool warning = false;   // flashes: the level's last ten seconds
};

// Level maps: the stars collected. Levels: the level's number, gem points
// still needed for the exit (shown with the gem the level has most of) and
// for the blue star, the time left and the green-star time (when the level
// has a limit), dynamite and keys held.
std::vector<BarItem> head_up_items(const Cave& g);

// The gem the level's gem points are mostly made of: of the gems placed in
// the scene, in walls, nuts and floaters too, the kind placed most often
// (the cheaper one of a tie); emeralds where none is placed. Templates
// placed off the scene (a yam-yam's contents) do not count.
std::string_view counted_gem(const Cave& g);

// Whether a warning item is lit in this frame: for the first half of each
// second of the level's clock.
bool warning_lit(const Cave& g);

void draw_head_up_bar(const Cave& g, engine::Canvas& canvas);

// Text in the pixel font (capitals, digits and a few signs; others show as
// '?'), top-left at (x, y), each glyph pixel `scale` pixels wide. Returns
// the width drawn.
int draw_pixel_text(engine::Canvas& canvas, float x, float y, std::string_view text, int scale,
                    engine::Colour colour);

}  // namespace game

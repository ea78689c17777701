// Packing the game's pictures into one sheet (the texture atlas). Each
// picture is a strip of equally sized frames; strips are laid on shelves
// from the tallest down. Laid out once per process (art/install.cpp); the
// sheet is drawn when something first shows a picture.
#pragma once

#include <string>
#include <vector>

#include "art/image.h"
#include "engine/pictures.h"

namespace art {

struct Strip {
    std::string name;
    std::vector<Image> frames;  // all of one size
    int period = 0;             // game frames per image when shown by the time
    int rest = 0;               // periods the first frame is held after the last
};

// Where every strip lies in the sheet, and the sheet's size: all a game
// needs to know of its pictures without drawing any.
struct Layout {
    std::vector<engine::PictureInfo> pictures;  // in the strips' order
    int sheet_width = 0, sheet_height = 0;
};

struct Packed {
    engine::Sheet sheet;
    std::vector<engine::PictureInfo> pictures;  // in the strips' order
};

// Throws std::logic_error for a strip without frames or with frames of
// differing sizes.
Layout lay_out(const std::vector<Strip>& strips, int sheet_width = 1024);
// The sheet with every strip's frames copied to where the layout puts them.
engine::Sheet draw_sheet(const std::vector<Strip>& strips, const Layout& layout);
// Both at once.
Packed pack(const std::vector<Strip>& strips, int sheet_width = 1024);

}  // namespace art

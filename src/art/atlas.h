// Packing the game's pictures into one sheet (the texture atlas). Each
// picture is a strip of equally sized frames; strips are laid on shelves
// from the tallest down. Called once when the game is built.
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

struct Packed {
    engine::Sheet sheet;
    std::vector<engine::PictureInfo> pictures;  // in the strips' order
};

// Throws std::logic_error for a strip without frames or with frames of
// differing sizes.
Packed pack(const std::vector<Strip>& strips, int sheet_width = 1024);

}  // namespace art

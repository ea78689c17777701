// The picture catalogue: every picture the game draws, by name, with its size
// and frame count, so that objects have a drawn area without loading any image.
// The game's own artwork lives in one sheet (a texture atlas of RGBA pixels)
// that the catalogue hands to the canvases; a picture in the sheet names where its frames lie.
// A picture neither in the sheet nor in an image file is drawn as a coloured
// tile with a label.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>
#include <cstdint>

#include "engine/types.h"

namespace engine {

struct PictureInfo {
    std::string name;
    int width = 32, height = 32;
    int frames = 1;
    Colour placeholder{200, 0, 200, 255};  // tile colour when no image file exists
    std::string label;                      // short text on the placeholder tile
    // In the sheet: frame i lies at (sheet_x + i * width, sheet_y).
    bool in_sheet = false;
    int sheet_x = 0, sheet_y = 0;
    // Frames shown in turn by the time, one every `period` game frames (0:
    // the picture is still, or its owner picks the frame).
    int period = 0;
    // Periods the first frame is held after the last: an animation that
    // plays now and then (a gem's glint) rather than all the time, so that a
    // scene at rest seldom changes its picture.
    int rest = 0;
};

// The atlas: one image holding every picture of the game's own artwork.
struct Sheet {
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
};

class Pictures {
public:
    void add(PictureInfo info);
    // A picture drawn as a tile of one colour with a short label until an
    // image file of that name exists.
    void add_placeholder(std::string name, int width, int height, Colour tile, std::string label);
    // nullptr for an unknown name; callers treat that as a 32 x 32 picture.
    const PictureInfo* find(std::string_view name) const;
    // Looked up by name every frame for every object drawn: no string is
    // made for a look-up.
    using Map = TextMap<PictureInfo>;
    const Map& all() const { return pictures_; }

    // The sheet is drawn when it is first asked for, by a canvas that shows
    // pictures: a run that shows nothing never draws it. The source, set
    // once when the game is built, hands out the game's own artwork, drawn
    // once per process and shared by every game; without one the sheet is
    // empty.
    using SheetSource = const Sheet& (*)();
    void set_sheet_source(SheetSource source) {
        source_ = source;
        sheet_ = nullptr;
    }
    const Sheet& sheet() const;

private:
    Map pictures_;
    SheetSource source_ = nullptr;
    mutable const Sheet* sheet_ = nullptr;
};

}  // namespace engine

// The picture catalogue: every picture the game draws, by name, with its size
// and frame count, so that objects have a drawn area without loading any image.
// A picture without an image file is drawn as a coloured tile with a label.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/types.h"

namespace engine {

struct PictureInfo {
    std::string name;
    int width = 32, height = 32;
    int frames = 1;
    Colour placeholder{200, 0, 200, 255};  // tile colour when no image file exists
    std::string label;                      // short text on the placeholder tile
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

private:
    Map pictures_;
};

}  // namespace engine

// Room for small pictures inside a larger one, handed out on shelves: a
// shelf is a row as tall as the first picture put on it, filled from left to
// right. The canvas keeps its rendered texts this way beside the artwork, in
// the same texture. Nothing is ever given back one by one; when the room is
// full its owner empties all of it and starts again.
#pragma once

#include <optional>
#include <vector>

namespace platform {

class ShelfSpace {
public:
    struct Spot {
        int x = 0, y = 0, w = 0, h = 0;
        friend bool operator==(const Spot&, const Spot&) = default;
    };

    ShelfSpace() = default;
    ShelfSpace(int x, int y, int w, int h) : x_(x), y_(y), w_(w), h_(h), next_y_(y) {}

    // A spot of w x h that overlaps no other spot handed out since the last
    // clear, or nothing when none is left (or w or h is not positive).
    std::optional<Spot> place(int w, int h);
    void clear();

private:
    struct Shelf {
        int y, h, used;
    };
    // A shelf also takes pictures up to this many pixels lower than the one
    // that opened it, so that texts of nearly one height share shelves.
    static constexpr int slack = 4;
    int x_ = 0, y_ = 0, w_ = 0, h_ = 0;
    int next_y_ = 0;
    std::vector<Shelf> shelves_;
};

}  // namespace platform

// ShelfSpace: the first shelf with room, else a new one below the last.
#include "platform/sdl/shelf_space.h"

namespace platform {

std::optional<ShelfSpace::Spot> ShelfSpace::place(int w, int h) {
    if (w <= 0 || h <= 0 || w > w_) return std::nullopt;
    for (Shelf& s : shelves_) {
        if (h <= s.h && h + slack >= s.h && s.used + w <= w_) {
            const Spot spot{x_ + s.used, s.y, w, h};
            s.used += w;
            return spot;
        }
    }
    if (next_y_ + h > y_ + h_) return std::nullopt;
    shelves_.push_back(Shelf{next_y_, h, w});
    next_y_ += h;
    return Spot{x_, shelves_.back().y, w, h};
}

void ShelfSpace::clear() {
    shelves_.clear();
    next_y_ = y_;
}

}  // namespace platform

// Where a hint's text stands: three lines one above another, centred on the
// middle of the hint's area moved by the hint's offset, on a dark panel that
// keeps them legible over whatever lies behind. The hint's drawing and the
// level check lay a hint out through this one function, so a text the check
// finds inside the scene is the text the player sees.
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string_view>

#include "engine/services.h"

namespace game {

struct HintBox {
    float x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool overlaps(const HintBox& o) const {
        return !empty() && !o.empty() && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
};

struct HintLayout {
    float x = 0;                     // the lines' horizontal centre
    std::array<float, 3> line_y{};   // each line's vertical centre
    HintBox panel;                   // around every line that has text; empty when none has
};

// One line of text in the game's text font; nothing when it cannot be
// measured, and the layout then reckons with a wide average letter.
using HintMeasure = std::function<std::optional<engine::TextSize>(std::string_view)>;

// The hint's area is its picture at its position (scaled as placed);
// dx, dy its offset.
HintLayout layout_hint(const HintBox& area, float dx, float dy, const std::array<std::string_view, 3>& lines,
                       const HintMeasure& measure);

}  // namespace game

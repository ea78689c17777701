// Lava and teleporters are overlays: objects that stand over one cell without
// being part of the grid, while the cell holds an ordinary empty element that
// others move into as usual. A level places them as grid elements of the
// family "unpackme" (solid lava, solid teleporter); every tick sets the timer
// 0 of each such element it visits to one frame (core/tick.cpp), and when it
// expires the element gives way to an empty element and its overlay. One in
// column 0 or row 0 never unpacks.
#include "mechanisms/mechanisms.h"

namespace game {

namespace {

bool may_unpack(const Cave& g, const Thing& solid, int timer) {
    return timer == 0 && g.game_running == 1 && solid.posx > 0 && solid.posy > 0;
}

// The overlay stands at the placeholder's pixel point, over its cell.
Thing& make_overlay(Cave& g, const GameKind& kind, const Thing& solid) {
    Thing& overlay = g.make_element(kind, solid.x, solid.y);
    overlay.posx = solid.posx;
    overlay.posy = solid.posy;
    return overlay;
}

}  // namespace

void unpack_lava(Cave& g, Thing& solid, int timer) {
    if (!may_unpack(g, solid, timer) || !g.k_lava) return;
    g.level_at_x_y_replace_with(solid.posx, solid.posy, *g.k_empty, g.CPUowner);
    make_overlay(g, *g.k_lava, solid);
    g.remove(solid);
}

void unpack_teleporter(Cave& g, Thing& solid, int timer) {
    if (!may_unpack(g, solid, timer) || !g.k_teleporter) return;
    make_overlay(g, *g.k_teleporter, solid);
    g.level_at_x_y_replace_with(solid.posx, solid.posy, *g.k_empty, g.CPUowner);
    g.remove(solid);
}

// An overlay knows its cell from the moment it is made, however it was made
// (the editor turns overlays back into placeholders by their cells), and
// stands where it was made: it has no glide of its own.
void overlay_create(Cave&, Thing& overlay) {
    const auto px = static_cast<std::int32_t>(overlay.x), py = static_cast<std::int32_t>(overlay.y);
    overlay.posx = static_cast<std::int16_t>(px / cell_size);
    overlay.posy = static_cast<std::int16_t>(py / cell_size);
    overlay.new_x = overlay.old_x = px;
    overlay.new_y = overlay.old_y = py;
    overlay.pixel_steps = 0;
}

}  // namespace game

// Brick walls. A plain brick wall simply burns away in a blast and the
// blast's remains keep its cell; a layered wall leaves the next thinner wall
// and a content wall the element it hides, both in their own cell one frame
// after the blast, when their kill handler runs. Removed without the kill
// handler (by a yam-yam's template or by lava) a wall leaves nothing.
//
// What each wall leaves is named in its catalogue row (GameKind::leaves).
#include <string_view>

#include "core/cave.h"
#include "destruction/destruction.h"

namespace game {

// The element now in the wall's cell (the remains of the blast that reached
// it) gives way to what the wall held, made with its own creation values.
void wall_kill(Cave& g, Thing& wall) {
    if (const GameKind* leaves = game_kind(*wall.kind).leaves; leaves && g.get(wall.owner)) {
        if (Thing* here = g.cell(wall.posx, wall.posy); here && here != &wall) g.set_kill_timer(*here, 1);
        g.level_at_x_y_replace_with(wall.posx, wall.posy, *leaves, wall.owner);
    }
    g.remove(wall);
}

}  // namespace game

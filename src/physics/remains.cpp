// What nuts, balloons and floaters leave when they die: a nut cracks into an
// emerald (only while its owner exists), a balloon leaves an empty cell, a
// floater leaves an element of the kind named by its string_content.
//
// Hooked on as kill handlers by install.cpp; they run when the kill timer
// expires or at once when a falling rock lands on the element (gravity.cpp).
#include "core/cave.h"
#include "physics/physics.h"

namespace game {

void nut_kill(Cave& g, Thing& nut) {
    if (g.get(nut.owner)) {
        if (Thing* occupant = g.cell(nut.posx, nut.posy)) g.set_kill_timer(*occupant, 1);
        g.level_at_x_y_replace_with(nut.posx, nut.posy, *g.k_emerald, nut.owner);
    }
    g.remove(nut);
}

// The balloon does not retire what stands in its cell; the cell is simply
// given a fresh empty element.
void balloon_kill(Cave& g, Thing& balloon) {
    g.level_at_x_y_replace_with(balloon.posx, balloon.posy, *g.k_empty, balloon.owner);
    g.remove(balloon);
}

void floater_kill(Cave& g, Thing& floater) {
    if (Thing* occupant = g.cell(floater.posx, floater.posy); occupant && occupant != &floater) g.remove(*occupant);
    g.level_at_x_y_replace_with(floater.posx, floater.posy, g.objectname2object(floater.string_content),
                                floater.owner);
    g.remove(floater);
}

}  // namespace game

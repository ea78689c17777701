// The blast: a dying element turns the 3 x 3 block of cells around it into
// remains. Every kind that blows up goes through blast() with its own remains
// (the explosion element, lit dynamite, the amoeba bomb, bugs, moles,
// butterflies, aliens); the yam-yam and the ghost die by rules of their own.
//
// Who calls what, and when:
// - blast() is called from a kill handler, in the frame in which the dying
//   element's kill timer expires (or at once, when a falling rock sets it off).
//   It removes the dying element itself, as its last step, so the handler
//   calls nothing after it.
// - Each element reached has its kill timer set to 1 frame and the remains
//   take its cell at once; it dies in the next frame through its own kill
//   handler. A reached element whose handler blasts makes the next link of a
//   chain reaction, one frame later.
// - show_bomb_flash() is for a detonating bomb's kill handler: it makes the
//   o_bomb_fx flash at the bomb's pixel position.
// - install_explosions() is called once by install_destruction when the game is
//   built: it adds o_fire_fx and o_bomb_fx (the explosion element's handler is
//   named in its catalogue row).
#pragma once

#include "core/cave.h"

namespace game {

struct BlastRemains {
    const GameKind* ring;    // placed in the eight neighbour cells reached
    const GameKind* centre;  // placed in the dying element's own cell
    bool fire;               // an o_fire_fx in every cell reached
};

// Blasts the block around dying's cell (posx, posy) and removes dying. Cells
// whose element has burnable 0 are spared; the centre is reached when dying's
// own burnable is 1, whatever stands in its cell by then. The remains are
// owned by dying's owner; while that owner no longer exists nothing is
// reached and dying is only removed.
void blast(Cave& g, Thing& dying, const BlastRemains& remains);

// The flash of a detonating bomb, at a pixel position: a picture that never
// enters the grid and goes after 10 frames.
void show_bomb_flash(Cave& g, float x, float y);

void install_explosions(Cave& g);

}  // namespace game

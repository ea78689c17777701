// Ice blocks. The plain ice kinds (o_ice and the o_ice_* kinds) hold only the
// name of a kind and, when broken, leave a new element of that kind in their
// cell with a short crush effect. The ice block holding an element
// (o_eis_rock_with_real_object) holds a real rock: it carries the rock along
// at the end of every frame and puts it into its cell when it is removed.
//
// The kill and removal handlers are hooked on by install.cpp; the crush effect
// kind is added there too. Breaking happens when a falling rock lands on the
// block (gravity.cpp, at once) or when a blast sets its kill timer.
#include "core/cave.h"
#include "physics/physics.h"

namespace game {

void ice_kill(Cave& g, Thing& ice) {
    if (Thing* occupant = g.cell(ice.posx, ice.posy); occupant && occupant != &ice) g.remove(*occupant);
    g.level_at_x_y_replace_with(ice.posx, ice.posy, g.objectname2object(ice.string_content), g.CPUowner);
    if (const GameKind* fx = g.k_crush_fx) g.make_element(*fx, ice.x, ice.y);
    g.remove(ice);
}

void held_ice_carry(Cave& g, Thing& block) {
    Thing* rock = g.content_of(block);
    if (!rock || rock == &block) return;
    rock->x = block.x;
    rock->y = block.y;
    rock->new_x = rock->old_x = static_cast<std::int32_t>(block.x);
    rock->new_y = rock->old_y = static_cast<std::int32_t>(block.y);
    rock->posx = block.posx;
    rock->posy = block.posy;
    g.wake(*rock);
}

// The held element takes the block's cell; a block that never had a cell
// takes its element with it.
void held_ice_remove(Cave& g, Thing& block) {
    Thing* rock = g.content_of(block);
    if (!rock || rock == &block) return;
    if (block.posx > -1 && block.posy > -1) {
        if (Thing* occupant = g.cell(block.posx, block.posy); occupant && occupant != &block) g.remove(*occupant);
        g.set_cell(block.posx, block.posy, *rock);
    } else {
        g.remove(*rock);
    }
}

}  // namespace game

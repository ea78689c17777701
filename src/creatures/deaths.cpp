// How creatures die: the kill handlers that run when a creature's kill timer
// expires (it was reached by a blast, crushed by a falling rock, or found
// next to resting amoeba). Bugs and moles leave emeralds around a diamond,
// butterflies and aliens burn their block out, a yam-yam fills its block
// from the level's content templates, and a ghost gives back what it carried.
// A creature whose owner is gone leaves nothing.
#include "creatures/creatures.h"
#include "destruction/blast.h"

namespace game {

namespace {

void show_at_once(Cave& g, Thing& t, std::int64_t c, std::int64_t r) {
    const auto px = static_cast<std::int32_t>(c * cell_size), py = static_cast<std::int32_t>(r * cell_size);
    t.x = static_cast<float>(px);
    t.y = static_cast<float>(py);
    t.new_x = t.old_x = px;
    t.new_y = t.old_y = py;
    t.pixel_steps = 0;
    g.wake(t);
}

// The copy of a template element put into a cell takes that cell, as acted,
// and becomes its own: it holds nothing and carries nothing.
void put_template_copy(Cave& g, const Thing* model, std::int64_t c, std::int64_t r) {
    Thing& copy = model ? g.copy_element(*model) : g.make_element(*g.k_empty, 0, 0);
    if (!model) copy.roundish = copy.living = 0;  // as a template cell left blank
    g.set_cell(c, r, copy);
    g.set_dirty(copy, 1);
    show_at_once(g, copy, c, r);
    if (copy.typus == "gem" || copy.typus == "bomb" || copy.typus == "nut" || copy.typus == "rock") copy.roundish = 1;
    if (copy.typus == "container") copy.content = copy.next_item_to_suck_in = copy.handle;
    if (copy.typus == "enemy" && copy.colour == "ghost") copy.content = copy.handle;
    g.set_cell(c, r, copy);  // the cell learns the fixed-up roundness
}

}  // namespace

void bug_kill(Cave& g, Thing& creature) {
    blast(g, creature, BlastRemains{g.k_emerald, g.k_diamond, false});
}

void fiery_kill(Cave& g, Thing& creature) { blast(g, creature, BlastRemains{g.k_empty, g.k_empty, true}); }

// Every burnable cell of the block, its own included, takes a copy of the
// template cell at the same place; what stood there is removed without its
// kill handler, so nothing in the block goes off. Successive deaths in a
// level use the templates in turn. A level without templates has its
// burnable cells emptied, as a template of blank cells would.
void yamyam_kill(Cave& g, Thing& yamyam) {
    if (!g.get(yamyam.owner)) {
        g.remove(yamyam);
        return;
    }
    const std::int64_t x = yamyam.posx, y = yamyam.posy;
    const auto n = static_cast<std::int64_t>(g.yamyam.size());
    const std::int64_t which = g.const_yamyam_content_cycle;
    const YamYamTemplate* tpl = which >= 0 && which < n ? &g.yamyam[static_cast<std::size_t>(which)] : nullptr;
    for (int dx = 0; dx < 3; ++dx) {
        for (int dy = 0; dy < 3; ++dy) {
            const std::int64_t c = x + dx - 1, r = y + dy - 1;
            Thing* occupant = g.cell(c, r);
            if (!occupant || occupant->burnable != 1) continue;
            const Thing* model = tpl ? g.thing(tpl->grid[static_cast<std::size_t>(dx)][static_cast<std::size_t>(dy)]) : nullptr;
            if (occupant != &yamyam) g.remove(*occupant);
            put_template_copy(g, model, c, r);
        }
    }
    if (g.const_yamyam_content_cycle_max != 0)
        g.const_yamyam_content_cycle = (g.const_yamyam_content_cycle + 1) % g.const_yamyam_content_cycle_max;
    g.remove(yamyam);
}

// A carried element takes the ghost's cell, replacing whatever stands there
// without its kill handler, and comes to rest there from where the ghost was
// drawn. An empty-handed ghost leaves its cell as its killer left it.
void ghost_kill(Cave& g, Thing& ghost) {
    Thing* carried = g.content_of(ghost);
    if (g.get(ghost.owner) && carried && carried != &ghost) {
        const std::int64_t c = ghost.posx, r = ghost.posy;
        if (Thing* occupant = g.cell(c, r); occupant && occupant != &ghost) g.remove(*occupant);
        g.set_cell(c, r, *carried);
        carried->oldposx = ghost.posx;
        carried->oldposy = ghost.posy;
        carried->x = ghost.x;
        carried->y = ghost.y;
        carried->old_x = static_cast<std::int32_t>(ghost.x);
        carried->old_y = static_cast<std::int32_t>(ghost.y);
        carried->new_x = static_cast<std::int32_t>(c * cell_size);
        carried->new_y = static_cast<std::int32_t>(r * cell_size);
        carried->pixel_steps = 10;
        g.wake(*carried);
    }
    g.remove(ghost);
}

}  // namespace game

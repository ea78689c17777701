// Brick walls. A plain brick wall simply burns away in a blast and the
// blast's remains keep its cell; a layered wall leaves the next thinner wall
// and a content wall the element it hides, both in their own cell one frame
// after the blast, when their kill handler runs. Removed without the kill
// handler (by a yam-yam's template or by lava) a wall leaves nothing.
//
// install_walls hooks the handlers on when a Game is built.
#include <string_view>

#include "core/game.h"
#include "destruction/destruction.h"
#include "destruction/walls.h"

namespace game {

namespace {

struct Release {
    std::string_view wall, leaves;
};

constexpr Release releases[] = {
    {"o_wall_wall", "o_wall"},
    {"o_wall_wall_wall", "o_wall_wall"},
    {"o_wall_wall_wall_wall", "o_wall_wall_wall"},
    {"o_wall_emerald", "gem_emerald"},
    {"o_wall_diamond", "gem_diamond"},
    {"o_wall_rubin", "gem_rubin"},
    {"o_wall_saphire", "gem_saphire"},
    {"o_wall_nut", "o_nut_emerald"},
    {"o_wall_rock", "o_rock"},
    {"o_wall_bomb", "o_bomb"},
    {"o_wall_dynamite", "o_dynamite_collectable"},
    {"o_wall_amoba", "o_amoba_green"},
    {"o_wall_yamyam", "o_yum_yum"},
    {"o_wall_magicwall", "o_magic_wall"},
    {"o_wall_tunnel4rocks", "o_tunnel4rocks"},
};

}  // namespace

std::string_view what_the_wall_leaves(std::string_view wall) {
    for (const Release& r : releases)
        if (r.wall == wall) return r.leaves;
    return {};
}

namespace {

// The element now in the wall's cell (the remains of the blast that reached
// it) gives way to what the wall held, made with its own creation values.
void wall_kill(Game& g, Thing& wall) {
    if (g.get(wall.owner)) {
        for (const Release& r : releases) {
            if (r.wall != wall.kind->name) continue;
            if (Thing* here = g.cell(wall.posx, wall.posy); here && here != &wall) g.set_kill_timer(*here, 1);
            g.level_at_x_y_replace_with(wall.posx, wall.posy, g.kind_ref(r.leaves), wall.owner);
        }
    }
    g.remove(wall);
}

}  // namespace

void install_walls(Game& g) {
    for (const Release& r : releases) g.kind_for_install(r.wall).kill = wall_kill;
}

}  // namespace game

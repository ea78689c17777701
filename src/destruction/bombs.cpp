// Bombs, amoeba bombs and lit dynamite: the three kinds that detonate.
//
// A bomb goes off through an explosion element that takes its cell and
// blasts ten frames later; an amoeba bomb bursts at once into green amoeba
// drops. Both are set off by landing after a fall or by a falling rock
// (physics/gravity.cpp) and by a blast (blast.cpp), all of which end in their
// kill handlers here. Lit dynamite is laid by the player (player/input.cpp)
// outside the grid: its timer 1 polls every frame until its cell holds an
// empty element and then takes the cell, and its kill timer is the fuse, two
// seconds at the frame rate in force when it was lit.
//
// Their handlers are named in the kinds' catalogue rows; install_bombs adds
// the lit stick's pictures.
#include "core/cave.h"
#include "destruction/blast.h"
#include "destruction/destruction.h"

namespace game {

namespace {

constexpr int poll_timer = 1;
constexpr int lit_images = 4;  // images of the burning fuse, ten frames each
constexpr float lit_image_speed = 0.1f;

// Every timed rule of lit dynamite acts only once it knows its cell and
// while play runs; one that finds otherwise does nothing, and sets no timer.
bool dynamite_may_act(const Cave& g, const Thing& d) { return d.posx > -1 && d.posy > -1 && g.game_running == 1; }

}  // namespace

// The element now standing in the bomb's cell (a blast's remains, or the
// empty cell a landing rock left) dies, and the explosion element takes the
// cell; the flash shows wherever the bomb is drawn.
void bomb_kill(Cave& g, Thing& bomb) {
    if (g.get(bomb.owner)) {
        if (Thing* here = g.cell(bomb.posx, bomb.posy); here && here != &bomb) g.set_kill_timer(*here, 1);
        g.level_at_x_y_replace_with(bomb.posx, bomb.posy, *g.k_explosion, bomb.owner);
    }
    show_bomb_flash(g, bomb.x, bomb.y);
    g.remove(bomb);
}

// Green drops with their own creation values, so the amoeba they become
// never dies of being enclosed.
void amoeba_bomb_kill(Cave& g, Thing& bomb) {
    const GameKind* drop = g.k_green_drop;
    blast(g, bomb, BlastRemains{drop, drop, true});
}

void dynamite_create(Cave&, Thing& d) {
    d.image_index = 0;
    d.image_speed = lit_image_speed;
}

// The poll: the stick takes its cell once the cell holds an empty element
// (once the player who laid it has walked away).
void dynamite_timer(Cave& g, Thing& d, int timer) {
    if (timer != poll_timer || !dynamite_may_act(g, d)) return;
    Thing* here = g.cell(d.posx, d.posy);
    if (here && here->typus == "empty") {
        const std::int64_t c = d.posx, r = d.posy;
        g.remove(*here);
        g.set_cell(c, r, d);
    } else {
        g.set_timer(d, poll_timer, 1);
    }
}

// The fuse has burnt down to its last moment.
void dynamite_animation_end(engine::World& w, engine::Object& o) {
    Thing& d = static_cast<Thing&>(o);
    if (!dynamite_may_act(static_cast<Cave&>(w), d)) return;
    d.picture = dynamite_last_moment_picture;
    d.image_index = 0;
    d.image_speed = 0;
}

// The fuse: the block around the stick's cell burns empty, whoever stands
// in that cell (the player who never left it) included.
void dynamite_kill(Cave& g, Thing& d) {
    if (!dynamite_may_act(g, d)) return;
    blast(g, d, BlastRemains{g.k_empty, g.k_empty, true});
}

void install_bombs(Cave& g) {
    engine::PictureInfo burning;
    burning.name = lit_dynamite_picture;
    burning.frames = lit_images;
    burning.placeholder = g.kind_ref("o_dynamite_lit").tile;
    burning.label = "LIT";
    g.pictures.add(burning);
    g.pictures.add_placeholder(std::string(dynamite_last_moment_picture), 32, 32, engine::Colour{255, 60, 20, 255}, "LIT!");
}

}  // namespace game

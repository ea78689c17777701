// Containers: grid elements that hold another element. A switched-on magic
// wall converts what fell into it one step along rock -> emerald -> diamond ->
// ruby -> sapphire -> rock and lets it out below (or loses it when there is no
// room); a rock tunnel keeps a rock for five ticks and passes it down into a
// free tunnel below or lets it out falling; a growing container moves one cell
// per tick in the direction of its rotation and leaves a copy of its content
// in every cell it leaves. Taking in happens in the gravity section
// (gravity.cpp); ice blocks release through their kill handler (ice.cpp).
//
// rule_containers is called by the cell visit (core/tick.cpp) last but one,
// for a current element of typus "container" that has not acted yet.
#include <cmath>

#include "core/cave.h"
#include "core/rule_pictures.h"
#include "core/tick.h"
#include "physics/physics.h"

namespace game {

bool container_free(const Cave& g, const Thing& t) {
    return g.content_of(t) == &t && g.next_item_of(t) == &t;
}

void make_free(Thing& t) { t.content = t.next_item_to_suck_in = t.handle; }

void switch_on_magic_walls(Cave& g) {
    const GameKind* wall = g.k_magic_wall;
    if (!wall) return;
    g.for_each(*wall, [&](engine::Object& o) {
        Thing& t = static_cast<Thing&>(o);
        if (t.colour != "magic wall off") return;
        t.colour = "magic wall";
        t.picture = magic_wall_running_picture;
    });
    g.magic_wall_started = 1;
}

void container_remove(Cave& g, Thing& t) {
    if (Thing* held = g.content_of(t); held && held != &t) g.remove(*held);
}

namespace {

// The held element leaves the container at (c, r) for the cell below.
void glide_down_from(Cave& g, Thing& h, std::int64_t c, std::int64_t r) {
    h.posx = static_cast<std::int32_t>(c);
    h.posy = static_cast<std::int32_t>(r + 1);
    h.old_x = h.new_x = static_cast<std::int32_t>(c * cell_size);
    h.old_y = static_cast<std::int32_t>(r * cell_size);
    h.new_y = static_cast<std::int32_t>((r + 1) * cell_size);
    h.pixel_steps = 10;
    g.wake(h);
}

// One step along the chain, each adding a gem point to the element's own
// value; a sapphire comes out as a rock that is already falling.
void convert(Cave& g, Thing& h) {
    if (h.colour == "rock") {
        g.turn_into(h, *g.k_emerald);
        h.emeraldvalue = 1;
        h.typus = "gem";
        h.colour = "emerald";
        h.collectable = 1;
    } else if (h.colour == "emerald") {
        g.turn_into(h, *g.k_diamond);
        ++h.emeraldvalue;
        h.typus = "gem";
        h.colour = "diamond";
    } else if (h.colour == "diamond") {
        g.turn_into(h, *g.k_ruby);
        ++h.emeraldvalue;
        h.typus = "gem";
        h.colour = "rubin";
    } else if (h.colour == "rubin") {
        g.turn_into(h, *g.k_sapphire);
        ++h.emeraldvalue;
        h.typus = "gem";
        h.colour = "saphire";
    } else if (h.colour == "saphire") {
        g.turn_into(h, *g.k_rock);
        h.falling = 2;
        h.emeraldvalue = 0;
        h.colour = "rock";
        h.typus = "rock";
        h.collectable = 0;
    }
}

// The held element, or nullptr when it holds nothing. A held element that no
// longer exists is forgotten.
Thing* held(Cave& g, Thing& w) {
    if (w.content.is_null() || w.content == w.handle) return nullptr;
    Thing* h = g.thing(w.content);
    if (!h) make_free(w);
    return h;
}

void magic_wall(Visit& v, Thing& w) {
    Cave& g = v.g;
    Thing* h = held(g, w);
    if (!h) return;
    Thing* below = v.o_u;
    if (!below || below->typus != "empty" || !g.in_grid(v.c, v.r + 1)) {
        // No room below: what fell in is lost.
        g.remove(*h);
        make_free(w);
        return;
    }
    convert(g, *h);
    g.set_kill_timer(*below, 1);
    g.set_cell(v.c, v.r + 1, *h);
    g.set_dirty(w, 1);
    glide_down_from(g, *h, v.c, v.r);
    make_free(w);
}

void rock_tunnel(Visit& v, Thing& t) {
    Cave& g = v.g;
    Thing* h = held(g, t);
    if (!h) return;
    Thing* below = v.o_u;
    if (!below || below->typus != "empty" || !g.in_grid(v.c, v.r + 1)) {
        // Passed down into a free tunnel below; otherwise it waits inside.
        if (below && below->typus == "container" && below->colour == "tunnel4rocks" && g.dirty(*below) == 0 &&
            container_free(g, *below)) {
            g.set_dirty(*below, 5);
            below->content = below->next_item_to_suck_in = h->handle;
            make_free(t);
            glide_down_from(g, *h, v.c, v.r);
        }
        return;
    }
    g.set_kill_timer(*below, 1);
    h->falling = 2;
    g.set_cell(v.c, v.r + 1, *h);
    g.set_dirty(t, 1);
    glide_down_from(g, *h, v.c, v.r);
    make_free(t);
}

// The growing direction from the drawing rotation; false when the rotation
// lies on a boundary or between 315 and 360 degrees.
bool growing_direction(float rotation, int& dc, int& dr) {
    const double n = std::fmod(std::fabs(static_cast<double>(rotation) + 360.0), 360.0);
    if (std::fabs(0.0 - n) < 45.0) { dc = 0; dr = -1; return true; }
    if (std::fabs(90.0 - n) < 45.0) { dc = -1; dr = 0; return true; }
    if (std::fabs(180.0 - n) < 45.0) { dc = 0; dr = 1; return true; }
    if (std::fabs(270.0 - n) < 45.0) { dc = 1; dr = 0; return true; }
    return false;
}

void growing_container(Visit& v, Thing& w) {
    Cave& g = v.g;
    int dc = 0, dr = 0;
    if (!growing_direction(w.rotation, dc, dr)) return;
    Thing* ahead = dr < 0 ? v.o_o : dr > 0 ? v.o_u : dc < 0 ? v.o_l : v.o_r;
    const std::int64_t nc = v.c + dc, nr = v.r + dr;
    if (!ahead || ahead->typus != "empty" || !g.in_grid(nc, nr)) return;
    Thing* content = g.content_of(w);
    if (!content || content == &w) return;

    // The copy keeps every value of the content, its owner (the container)
    // and its cell (the one being left) included.
    Thing& x = g.copy_element(*content);
    g.set_kill_timer(*ahead, 1);
    g.set_cell(nc, nr, w);
    g.set_dirty(w, 1);
    g.set_cell(v.c, v.r, x);
    const auto px = static_cast<std::int32_t>(v.c * cell_size);
    const auto py = static_cast<std::int32_t>(v.r * cell_size);
    x.new_x = x.old_x = px;
    x.new_y = x.old_y = py;
    x.pixel_steps = 10;
    g.wake(x);
    g.set_dirty(x, 1);
    for (Thing* t : {&w, content}) {
        t->posx = static_cast<std::int32_t>(nc);
        t->posy = static_cast<std::int32_t>(nr);
        t->old_x = px;
        t->old_y = py;
        t->new_x = static_cast<std::int32_t>(nc * cell_size);
        t->new_y = static_cast<std::int32_t>(nr * cell_size);
        t->pixel_steps = 10;
        g.wake(*t);
    }
}

}  // namespace

void rule_containers(Visit& v) {
    Thing& e = *v.e;
    if (v.g.dirty(e) != 0) return;
    if (e.colour == "magic wall") magic_wall(v, e);
    else if (e.colour == "tunnel4rocks") rock_tunnel(v, e);
    else if (e.colour == "growing item") growing_container(v, e);
}

}  // namespace game

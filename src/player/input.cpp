// The player's input paths, handled in every frame outside the tick. The
// arrow keys only record the intent that the player's next update in the
// tick consumes; Ctrl grabs a neighbouring item at once, Space and clicks on
// the player drop lit dynamite at once. Direction pads standing over cells
// turn a player that stands in their cell; click markers laid on pads drop
// dynamite when a player passes, and two of them erase the pad. The pointer
// bars give the grab its direction; the dynamite button makes every player
// drop a stick.
//
// Order within a frame: the keys and pointer buttons act in the input phase
// and the players' per-frame updates; the pads, markers and bars act on the
// players in the overlap phase after them, so a grab direction a bar sets is
// used by the grab of the next frame.
#include "core/cave.h"
#include "player/player.h"

namespace game {

namespace {

Thing& thing_of(engine::Object& o) { return static_cast<Thing&>(o); }

bool pointer_over(const Cave& g, const engine::Object& o) {
    return g.drawn_area(o).contains(static_cast<float>(g.input().pointer_x()), static_cast<float>(g.input().pointer_y()));
}

// Ctrl held: take a collectable item from the neighbour cell the grab
// direction points at, without moving. Marking the player acted in every
// frame keeps its tick update from running while Ctrl is held, so the grab
// acts at most once per tick and the intent waits.
void grab(Cave& g, Thing& p) {
    if (g.dirty(p) == 0) {
        if (p.move_x != 0) p.move_y = 0;
        p.move_x = sign(p.move_x);
        p.move_y = sign(p.move_y);
        g.set_dirty(p, 1);
        const std::int64_t c = p.posx + p.move_x, r = p.posy + p.move_y;
        Thing* t = g.cell(c, r);
        // An open exit stays: taking it away would leave a level that can
        // never be finished.
        if (t && t->collectable == 1 && t->typus != "empty" && t->typus != "exit") {
            // Only the gem points count: keys, coins and sticks grabbed
            // this way give nothing.
            g.set_kill_timer(*t, 1);
            take_gem_points(g, *t);
            g.level_at_x_y_replace_with(c, r, *g.k_empty, g.CPUowner);
        }
    }
    p.move_x = 0;
    p.move_y = 0;
}

// The player's per-frame update: the keys, then the glide every element has.
void player_step(engine::World& w, engine::Object& o) {
    Cave& g = game_of(w);
    Thing& p = thing_of(o);
    const engine::InputState& in = g.input();
    // While the editor has play stopped, keys and clicks are the editor's:
    // a grab or a dropped stick would change the grid being edited.
    if (g.game_running != 1) {
        if (g.k_levelobject->step) g.k_levelobject->step(w, o);
        return;
    }
    // A key pressed and released within one frame still counts as held once.
    auto down = [&](engine::Key k) { return in.held(k) || in.pressed(k); };
    using engine::Key;
    const bool arrow = down(Key::left) || down(Key::right) || down(Key::up) || down(Key::down);
    if (arrow && !joystick_held(g)) {
        if (down(Key::left)) p.try_move_x = -1;
        if (down(Key::right)) p.try_move_x = 1;
        if (down(Key::up)) p.try_move_y = -1;
        if (down(Key::down)) p.try_move_y = 1;
    }
    if (down(Key::ctrl)) grab(g, p);
    if (in.released(Key::space)) drop_dynamite(g, p);
    if (g.k_levelobject->step) g.k_levelobject->step(w, o);
}

// A left click released over a player drops that player's dynamite.
void player_released(engine::World& w, engine::Object& o, engine::Button b) {
    Cave& g = game_of(w);
    if (b == engine::Button::left && g.game_running == 1 && pointer_over(g, o)) drop_dynamite(g, thing_of(o));
}

// ---- pads ------------------------------------------------------------

const PadKind* pad_of(const engine::Kind& k) {
    for (const PadKind& p : pad_kinds)
        if (p.name == k.name) return &p;
    return nullptr;
}

void pad_create(engine::World&, engine::Object& o) {
    Thing& t = thing_of(o);
    const PadKind* pad = pad_of(*o.kind);
    // The pad's direction is kept in move_x, move_y; the family's own is up.
    t.move_x = pad ? pad->dx : 0;
    t.move_y = pad ? pad->dy : -1;
    t.rotation = pad ? pad->rotation : 0.0f;
    t.posx = static_cast<std::int32_t>(o.x / cell_size);
    t.posy = static_cast<std::int32_t>(o.y / cell_size);
    t.xscale = t.yscale = 0.8f;
}

// A player standing in the pad's cell takes its direction as its intent and
// uses the pad up.
void pad_overlap(engine::World& w, engine::Object& self, engine::Object& other) {
    Thing& pad = thing_of(self);
    Thing& p = thing_of(other);
    if (p.posx != pad.posx || p.posy != pad.posy) return;
    p.try_move_x = pad.move_x;
    p.try_move_y = pad.move_y;
    w.remove(self);
}

// A left press on a pad lays a click marker on it; a double-click marker
// already lying there erases the pad. Pads laid twice at one position act as
// one, so only the first of them takes the press.
void pad_pressed(engine::World& w, engine::Object& self, engine::Button b) {
    if (b != engine::Button::left) return;
    Cave& g = game_of(w);
    const GameKind& pads = g.kind_ref("o_pl_parent");
    for (engine::Object* o : g.objects_of(pads)) {
        if (o == &self) break;
        if (o->x == self.x && o->y == self.y) return;
    }
    const float x = self.x, y = self.y;
    g.make(g.kind_ref("o_pl_click"), x, y);
    g.play_sound("click");
    const GameKind& dbl = g.kind_ref("o_pl_doubleclick");
    for (engine::Object* o : g.objects_of(dbl)) {
        if (o->x != x || o->y != y) continue;
        g.remove(*o);
        remove_pads_at(g, x, y);
    }
}

// ---- click markers ---------------------------------------------------

void marker_create(engine::World&, engine::Object& o) { o.xscale = o.yscale = 0.8f; }

void click_overlap(engine::World& w, engine::Object& self, engine::Object& other) {
    Cave& g = game_of(w);
    if (other.kind == g.k_player) {
        g.remove(self);
        drop_dynamite(g, thing_of(other));
    } else if (other.kind->name == "o_pl_click") {
        // Two clicks on one pad: the first of the pair becomes a double click.
        g.make(g.kind_ref("o_pl_doubleclick"), self.x, self.y);
        g.remove(self);
    }
}

void doubleclick_overlap(engine::World& w, engine::Object& self, engine::Object& other) {
    Cave& g = game_of(w);
    if (other.kind == g.k_player) {
        g.remove(self);
        drop_dynamite(g, thing_of(other));
    } else if (other.kind->name == "o_pl_click") {
        remove_pads_at(g, self.x, self.y);
        g.remove(other);
        g.remove(self);
    }
}

// ---- pointer bars and the dynamite button ------------------------------

void bar_step(engine::World& w, engine::Object& o) {
    o.x = static_cast<float>(w.input().pointer_x());
    o.y = static_cast<float>(w.input().pointer_y());
}

void bar_h_overlap(engine::World&, engine::Object& self, engine::Object& other) {
    Thing& p = thing_of(other);
    if (other.x < self.x) p.move_x = -1;
    else if (other.x > self.x) p.move_x = 1;
}

void bar_v_overlap(engine::World&, engine::Object& self, engine::Object& other) {
    Thing& p = thing_of(other);
    if (other.y < self.y) p.move_y = -1;
    else if (other.y > self.y) p.move_y = 1;
}

void button_dynamite_released(engine::World& w, engine::Object&, engine::Button b) {
    if (b == engine::Button::left) every_player_drops_dynamite(game_of(w));
}

}  // namespace

void drop_dynamite(Cave& g, Thing& p) {
    if (g.player_dynamite <= 0) return;
    const GameKind& lit = g.kind_ref("o_dynamite_lit");
    for (engine::Object* o : g.objects_of(lit))
        if (g.overlaps(*o, p)) return;  // still standing on the last stick
    --g.player_dynamite;
    const auto x = static_cast<std::int32_t>(p.posx * cell_size), y = static_cast<std::int32_t>(p.posy * cell_size);
    // Not put into the grid: the stick takes the cell over once the player
    // has left it.
    Thing& d = g.make_element(lit, static_cast<float>(x), static_cast<float>(y));
    d.posx = p.posx;
    d.posy = p.posy;
    d.old_x = d.new_x = x;
    d.old_y = d.new_y = y;
    d.pixel_steps = 0;
    g.play_sound("dynamite_lit");
}

void every_player_drops_dynamite(Cave& g) {
    for (engine::Object* o : g.objects_of(*g.k_player)) drop_dynamite(g, thing_of(*o));
}

void give_intent(Cave& g, int x, int y) {
    for (engine::Object* o : g.objects_of(*g.k_player)) {
        Thing& p = thing_of(*o);
        p.try_move_x = x;
        p.try_move_y = y;
    }
}

void remove_pads_at(Cave& g, float x, float y) {
    for (engine::Object* o : g.objects_of(g.kind_ref("o_pl_parent")))
        if (o->x == x && o->y == y) g.remove(*o);
}

void install_player_input(Cave& g) {
    GameKind& player = g.kind_for_install("o_player");
    player.step = player_step;
    player.global_released = player_released;

    GameKind family;
    family.name = "o_pl_parent";
    family.picture = "pl_arrow";
    family.create = pad_create;
    family.overlap = pad_overlap;
    family.overlap_families = {g.k_player};
    family.pointer_pressed = pad_pressed;
    family.tile = engine::Colour{250, 220, 60, 200};
    family.label = "^";
    const GameKind& parent = g.add_kind(family);
    for (const PadKind& p : pad_kinds) {
        GameKind pad;
        pad.name = p.name;
        pad.parent = &parent;
        g.add_kind(pad);
    }

    GameKind click;
    click.name = "o_pl_click";
    click.picture = "pl_click";
    click.create = marker_create;
    click.overlap = click_overlap;
    click.tile = engine::Colour{255, 120, 40, 160};
    click.label = "o";
    GameKind& click_kind = g.add_kind(click);
    // A marker meets the player, and a second click on its pad.
    click_kind.overlap_families = {g.k_player, &click_kind};

    GameKind dbl;
    dbl.name = "o_pl_doubleclick";
    dbl.picture = "pl_doubleclick";
    dbl.create = marker_create;
    dbl.overlap = doubleclick_overlap;
    dbl.tile = engine::Colour{255, 60, 40, 160};
    dbl.label = "oo";
    dbl.overlap_families = {g.k_player, &click_kind};
    g.add_kind(dbl);

    GameKind bar_h;
    bar_h.name = "o_mouse_h";
    bar_h.picture = "mouse_h";
    bar_h.step = bar_step;
    bar_h.overlap = bar_h_overlap;
    bar_h.overlap_families = {g.k_player};
    bar_h.tile = engine::Colour{255, 255, 255, 90};
    bar_h.picture_width = 96;
    bar_h.picture_height = 4;
    g.add_kind(bar_h);

    GameKind bar_v;
    bar_v.name = "o_mouse_v";
    bar_v.picture = "mouse_v";
    bar_v.step = bar_step;
    bar_v.overlap = bar_v_overlap;
    bar_v.overlap_families = {g.k_player};
    bar_v.tile = engine::Colour{255, 255, 255, 90};
    bar_v.picture_width = 4;
    bar_v.picture_height = 96;
    g.add_kind(bar_v);

    GameKind button;
    button.name = "o_button_dynamite";
    button.picture = "button_dynamite";
    button.pointer_released = button_dynamite_released;
    button.tile = engine::Colour{200, 30, 30, 255};
    button.label = "TNT";
    button.picture_width = 64;
    button.picture_height = 32;
    g.add_kind(button);
}

}  // namespace game

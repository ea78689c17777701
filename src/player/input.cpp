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

}  // namespace

// The player's own per-frame step: the keys (the glide every element has
// follows it).
void player_each_frame(Cave& g, Thing& p) {
    const engine::InputState& in = g.input();
    // While the editor has play stopped, keys and clicks are the editor's:
    // a grab or a dropped stick would change the grid being edited.
    if (g.game_running != 1) return;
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
}

// A left click released over a player drops that player's dynamite.
void player_released(engine::World& w, engine::Object& o, engine::Button b) {
    Cave& g = game_of(w);
    if (b == engine::Button::left && g.game_running == 1 && pointer_over(g, o)) drop_dynamite(g, thing_of(o));
}

namespace {

// ---- pads ------------------------------------------------------------

const PadKind* pad_of(const Cave& g, const engine::Kind& k) {
    for (const PadKind& p : pad_kinds)
        if (g.*p.kind == &k) return &p;
    return nullptr;
}

void pad_create(engine::World& w, engine::Object& o) {
    Thing& t = thing_of(o);
    const PadKind* pad = pad_of(game_of(w), *o.kind);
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
    const GameKind& pads = *g.k_pads;
    for (engine::Object* o : g.objects_of(pads)) {
        if (o == &self) break;
        if (o->x == self.x && o->y == self.y) return;
    }
    const float x = self.x, y = self.y;
    g.make(*g.k_click, x, y);
    g.play_sound(Sound::click);
    const GameKind& dbl = *g.k_double_click;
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
    } else if (other.kind == g.k_click) {
        // Two clicks on one pad: the first of the pair becomes a double click.
        g.make(*g.k_double_click, self.x, self.y);
        g.remove(self);
    }
}

void doubleclick_overlap(engine::World& w, engine::Object& self, engine::Object& other) {
    Cave& g = game_of(w);
    if (other.kind == g.k_player) {
        g.remove(self);
        drop_dynamite(g, thing_of(other));
    } else if (other.kind == g.k_click) {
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
    const GameKind& lit = *g.k_dynamite_lit;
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
    g.play_sound(Sound::dynamite_lit);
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
    for (engine::Object* o : g.objects_of(*g.k_pads))
        if (o->x == x && o->y == y) g.remove(*o);
}

namespace {

// The pads and what the pointer path lays on them, the pointer bars and the
// dynamite button.
constexpr SceneKindRow input_kinds[] = {
    {.kind = {.name = "o_pl_parent", .picture = "pl_arrow", .create = pad_create, .pointer_pressed = pad_pressed,
              .overlap = pad_overlap},
     .tile = {250, 220, 60, 200}, .label = "^", .meets = {"o_player"}},
    {.kind = {.name = "o_pl_up"}, .parent = "o_pl_parent"},
    {.kind = {.name = "o_pl_right"}, .parent = "o_pl_parent"},
    {.kind = {.name = "o_pl_down"}, .parent = "o_pl_parent"},
    {.kind = {.name = "o_pl_left"}, .parent = "o_pl_parent"},
    // A marker meets the player, and a second click on its pad.
    {.kind = {.name = "o_pl_click", .picture = "pl_click", .create = marker_create, .overlap = click_overlap},
     .tile = {255, 120, 40, 160}, .label = "o", .meets = {"o_player", "o_pl_click"}},
    {.kind = {.name = "o_pl_doubleclick", .picture = "pl_doubleclick", .create = marker_create,
              .overlap = doubleclick_overlap},
     .tile = {255, 60, 40, 160}, .label = "oo", .meets = {"o_player", "o_pl_click"}},
    {.kind = {.name = "o_mouse_h", .picture = "mouse_h", .step = bar_step, .overlap = bar_h_overlap},
     .tile = {255, 255, 255, 90}, .picture_width = 96, .picture_height = 4, .meets = {"o_player"}},
    {.kind = {.name = "o_mouse_v", .picture = "mouse_v", .step = bar_step, .overlap = bar_v_overlap},
     .tile = {255, 255, 255, 90}, .picture_width = 4, .picture_height = 96, .meets = {"o_player"}},
    {.kind = {.name = "o_button_dynamite", .picture = "button_dynamite", .pointer_released = button_dynamite_released},
     .tile = {200, 30, 30, 255}, .label = "TNT", .picture_width = 64, .picture_height = 32},
};

}  // namespace

void install_player_input(Cave& g) { g.add_scene_kinds(input_kinds); }

}  // namespace game

// The touch controller steers with a finger or the mouse in two ways at once:
// held on its own round area it is a joystick whose direction becomes every
// player's intent in each frame; swiped anywhere, it lays direction pads
// along the finger's path, cell by cell, for the player to walk one pad per
// tick. The touch marker shows where the pointer is pressed.
//
// The controller's pixel position is the joystick's centre; its area and its
// picture are centred on it.
#include <cctype>
#include <cstdlib>
#include <string>

#include "core/cave.h"
#include "player/player.h"

namespace game {

namespace {

constexpr int controller_size = 128;
constexpr int marker_size = 48;

SceneThing& thing_of(engine::Object& o) { return static_cast<SceneThing&>(o); }

// The pixel point of the cell under the pointer: a touch belongs to the cell
// it lies in, so a touch anywhere on the player's own cell starts the path
// there, not in a neighbour cell.
int snap(int v) {
    const int cell = v >= 0 ? v / cell_size : -((-v + cell_size - 1) / cell_size);
    return cell * cell_size;
}

void end_swipe(SceneThing& t) {
    t.my_swipe_pos_x = t.my_swipe_pos_y = -1;
    t.my_swipe_pos_new_x = t.my_swipe_pos_new_y = -1;
}

void controller_create(engine::World&, engine::Object& o) {
    SceneThing& t = thing_of(o);
    t.move_x = t.move_y = 0;
    end_swipe(t);
}

bool over_controller(const Cave& g, const Thing& t) {
    const float half = controller_size / 2.0f;
    const float px = static_cast<float>(g.input().pointer_x()), py = static_cast<float>(g.input().pointer_y());
    return px >= t.x - half && px < t.x + half && py >= t.y - half && py < t.y + half;
}

// Eight sectors without a dead zone: straight only where the pointer is more
// than twice as far off on one axis as on the other; the borders belong to
// the diagonals, and the exact centre gives (+1, +1).
void joystick(Cave& g, Thing& t) {
    const int cx = static_cast<int>(t.x), cy = static_cast<int>(t.y);
    const int px = g.input().pointer_x(), py = g.input().pointer_y();
    const int ax = std::abs(px - cx), ay = std::abs(py - cy);
    t.move_x = 0;
    t.move_y = 0;
    if (!(ax > 2 * ay)) t.move_y = cy > py ? -1 : 1;
    if (!(2 * ax < ay)) t.move_x = cx > px ? -1 : 1;
    give_intent(g, t.move_x, t.move_y);
}

// Lays the stretch from the anchor A to the snapped pointer P. The passes
// walk back from P toward A, alternately horizontal and vertical, and lay a
// pad on every position they reach except P itself, pointing toward P; the
// last pass reaches A and replaces whatever pads lay there.
void lay_stretch(Cave& g, int ax, int ay, int px, int py) {
    int rx = (px - ax) / cell_size, ry = (py - ay) / cell_size;
    bool horizontal = true;
    // Only the last pass lays a pad at A; whatever lay there goes first.
    if (rx != 0 || ry != 0) remove_pads_at(g, static_cast<float>(ax), static_cast<float>(ay));
    while (rx != 0 || ry != 0) {
        if (horizontal) rx -= sign(rx);
        else ry -= sign(ry);
        horizontal = !horizontal;
        const int qx = ax + rx * cell_size, qy = ay + ry * cell_size;
        const GameKind* kind = nullptr;
        if (qx > px) kind = g.k_pad_left;
        else if (qx < px) kind = g.k_pad_right;
        if (qy > py) kind = g.k_pad_up;
        else if (qy < py) kind = g.k_pad_down;
        if (qx != px || qy != py) g.make(*kind, static_cast<float>(qx), static_cast<float>(qy));
    }
}

void swipe(Cave& g, SceneThing& t) {
    const int px = snap(g.input().pointer_x()), py = snap(g.input().pointer_y());
    if (t.my_swipe_pos_x == -1 && t.my_swipe_pos_y == -1) {
        t.my_swipe_pos_x = px;
        t.my_swipe_pos_y = py;
        return;
    }
    t.my_swipe_pos_new_x = px;
    t.my_swipe_pos_new_y = py;
    if (px == t.my_swipe_pos_x && py == t.my_swipe_pos_y) return;
    lay_stretch(g, t.my_swipe_pos_x, t.my_swipe_pos_y, px, py);
    t.my_swipe_pos_x = px;
    t.my_swipe_pos_y = py;
}

void controller_step(engine::World& w, engine::Object& o) {
    Cave& g = game_of(w);
    SceneThing& t = thing_of(o);
    if (!g.input().button_held(engine::Button::left)) return;
    if (over_controller(g, t)) joystick(g, t);
    swipe(g, t);
}

}  // namespace

bool joystick_held(Cave& g) {
    if (!g.input().button_held(engine::Button::left)) return false;
    const GameKind* controller = g.k_touch_controller;
    if (!controller) return false;
    for (engine::Object* o : g.objects_of(*controller))
        if (o->active && over_controller(g, thing_of(*o))) return true;
    return false;
}

namespace {

// Releasing the left button ends the swipe; releasing the right one clears
// every pad and click marker of the scene.
void controller_released(engine::World& w, engine::Object& o, engine::Button b) {
    Cave& g = game_of(w);
    if (b == engine::Button::left) {
        end_swipe(thing_of(o));
        return;
    }
    for (const GameKind* markers : {g.k_pads, g.k_click, g.k_double_click})
        for (engine::Object* m : g.objects_of(*markers)) g.remove(*m);
}

void controller_draw(engine::World& w, engine::Object& o) {
    if (!w.canvas()) return;
    engine::Object centred = o;
    centred.x -= controller_size / 2.0f;
    centred.y -= controller_size / 2.0f;
    w.draw_self(centred, *w.canvas());
}

// ---- the touch marker --------------------------------------------------

void marker_create(engine::World&, engine::Object& o) {
    thing_of(o).showme = 0;
    o.visible = false;
}

// It follows the pointer, centred on it, and shows while the left button is
// held and for 10 frames after.
void marker_step(engine::World& w, engine::Object& o) {
    SceneThing& t = thing_of(o);
    o.x = static_cast<float>(w.input().pointer_x() - marker_size / 2);
    o.y = static_cast<float>(w.input().pointer_y() - marker_size / 2);
    if (w.input().button_held(engine::Button::left)) {
        t.showme = 1;
        o.visible = true;
        w.set_timer(o, 0, 10);
    }
}

void marker_timer(engine::World&, engine::Object& o, int timer) {
    if (timer != 0) return;
    thing_of(o).showme = 0;
    o.visible = false;
}

}  // namespace

bool on_touch_system(const Cave& g) {
    std::string os = g.os_name();
    for (char& c : os) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return os == "android";
}

void place_touch_controls(Cave& g) {
    const GameKind& controller = *g.k_touch_controller;
    if (!on_touch_system(g) || g.count_of(controller) > 0) return;
    const float margin = 8, half = controller_size / 2.0f;
    g.make(controller, margin + half, static_cast<float>(g.scene_height()) - margin - half);
    g.make(*g.k_fingerprint, 0, 0);
}

namespace {

constexpr SceneKindRow touch_kinds[] = {
    {.kind = {.name = "o_touch_controller", .picture = "touch_controller", .create = controller_create,
              .step = controller_step, .draw = controller_draw, .global_released = controller_released},
     .tile = {255, 255, 255, 60}, .label = "stick", .picture_width = controller_size, .picture_height = controller_size},
    {.kind = {.name = "o_fingerprint", .picture = "fingerprint", .create = marker_create, .step = marker_step,
              .timer = marker_timer},
     .tile = {255, 255, 255, 120}, .picture_width = marker_size, .picture_height = marker_size},
};

}  // namespace

void install_touch(Cave& g) { g.add_scene_kinds(touch_kinds); }

}  // namespace game

// The editor's cursor o_cursor and painting. Every frame the cursor finds the
// cell nearest to it, follows the pointer's small moves (a jump of
// edit_radius or more, such as a new touch far away, leaves it where it is),
// paints that cell while the right button is held (on a touch device: while
// a touch lies within edit_radius of it), and wraps around the scene. A
// stroke of painting is one step of the undo history (Ctrl+Z, Ctrl+Y).
#include <algorithm>
#include <cctype>
#include <string>

#include "session/game.h"
#include "editor/editor.h"
#include "editor/parts.h"
#include "editor/state.h"

namespace game {

namespace {

std::int32_t floor_div(std::int32_t a, std::int32_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }
std::int32_t wrap(std::int32_t v, std::int32_t size) { return size > 0 ? ((v % size) + size) % size : v; }

bool on_touch_device(const Game& g) {
    std::string os = g.os_name();
    std::transform(os.begin(), os.end(), os.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return os == "android";
}

void cursor_step(engine::World& w, engine::Object& o) {
    Game& g = static_cast<Game&>(w);
    EditorState& e = *g.editor;
    const std::int32_t px = g.input().pointer_x(), py = g.input().pointer_y();
    const std::int64_t reach = static_cast<std::int64_t>(e.edit_radius) * e.edit_radius;
    e.posx = floor_div(e.cursor_x + cell_size / 2, cell_size);
    e.posy = floor_div(e.cursor_y + cell_size / 2, cell_size);
    const std::int64_t mx = px - e.remembermousex, my = py - e.remembermousey;
    if (mx * mx + my * my < reach) {
        e.cursor_x += static_cast<std::int32_t>(mx);
        e.cursor_y += static_cast<std::int32_t>(my);
    }
    e.remembermousex = px;
    e.remembermousey = py;
    bool painting = false;
    if (on_touch_device(g)) {
        // A touch is the pointer with the button down; once the finger is
        // lifted the pointer rests where it was and must not paint on.
        const std::int64_t tx = px - e.cursor_x, ty = py - e.cursor_y;
        painting = g.input().button_held(engine::Button::left) && tx * tx + ty * ty < reach;
    } else {
        painting = g.input().button_held(engine::Button::right);
    }
    if (painting) paint_cell(g, e.posx, e.posy, item_no2object(g, e.item_no));
    else close_stroke(g);
    e.cursor_x = wrap(e.cursor_x, g.scene_width());
    e.cursor_y = wrap(e.cursor_y, g.scene_height());
    o.x = static_cast<float>(e.cursor_x);
    o.y = static_cast<float>(e.cursor_y);
}

void cursor_draw(engine::World& w, engine::Object&) {
    const Game& g = static_cast<const Game&>(w);
    engine::Canvas* canvas = g.canvas();
    if (!canvas) return;
    const EditorState& e = *g.editor;
    const auto cx = static_cast<float>(e.cursor_x), cy = static_cast<float>(e.cursor_y);
    const auto px = static_cast<float>(g.input().pointer_x()), py = static_cast<float>(g.input().pointer_y());
    const auto r = static_cast<float>(e.edit_radius);
    canvas->circle(cx, cy, r, engine::black);
    canvas->arrow(px, py, cx, cy, 16, engine::black);
    canvas->circle(cx, cy, r + 1, engine::white);
    canvas->arrow(px + 1, py + 1, cx + 1, cy + 1, 16, engine::white);
}

// Ctrl+Z takes the last stroke back, Ctrl+Y puts it in again.
void cursor_key(engine::World& w, engine::Object&, engine::Key key, bool pressed) {
    Game& g = static_cast<Game&>(w);
    if (!pressed || !g.input().held(engine::Key::ctrl)) return;
    if (key == engine::Key::z) undo_stroke(g);
    if (key == engine::Key::y) redo_stroke(g);
}

void cursor_destroy(engine::World& w, engine::Object&) { close_stroke(static_cast<Game&>(w)); }

}  // namespace

void place_in_cell(Game& g, std::int64_t column, std::int64_t row, const GameKind& kind, engine::Handle owner) {
    if (Thing* old = g.cell(column, row)) g.remove(*old);
    g.level_at_x_y_replace_with(column, row, kind, owner);
    if (Thing* t = g.cell(column, row)) t->visible = true;
}

bool paint_cell(Game& g, std::int64_t column, std::int64_t row, const GameKind& kind) {
    if (column <= 0 || row <= 0 || column >= g.maxdx - 2 || row >= g.maxdy - 2) return false;
    EditorState& e = *g.editor;
    const Thing* old = g.cell(column, row);
    const GameKind* before = old ? &game_kind(*old->kind) : nullptr;
    const engine::Handle owner = old ? old->owner : g.CPUowner;
    auto it = std::find_if(e.stroke.begin(), e.stroke.end(),
                           [&](const CellChange& c) { return c.column == column && c.row == row; });
    if (!e.stroke_open) {
        e.stroke.clear();
        e.stroke_open = true;
        it = e.stroke.end();
    }
    if (it == e.stroke.end()) {
        e.stroke.push_back(CellChange{column, row, before, owner, &kind});
    } else {
        it->after = &kind;
    }
    if (before != &kind) e.unsaved = true;
    // The cell is painted again in every frame, even when it holds the kind.
    place_in_cell(g, column, row, kind, owner);
    return true;
}

engine::Object& make_cursor(Game& g, float x, float y) {
    EditorState& e = *g.editor;
    e.cursor_x = static_cast<std::int32_t>(x);
    e.cursor_y = static_cast<std::int32_t>(y);
    e.posx = e.posy = 0;
    e.item_no = 0;
    e.remembermousex = g.input().pointer_x();
    e.remembermousey = g.input().pointer_y();
    engine::Object& c = *g.make(*g.k_cursor, x, y);
    e.cursor = c.handle;
    return c;
}

namespace {

constexpr SceneKindRow cursor_kinds[] = {
    {.kind = {.name = "o_cursor", .destroy = cursor_destroy, .step = cursor_step, .draw = draw_nothing,
              .draw_screen = cursor_draw, .key = cursor_key}},
};

}  // namespace

void install_editor_cursor(Game& g) { g.add_scene_kinds(cursor_kinds); }

}  // namespace game

// The item palette o_choose_item: a click on its right half steps to the next
// item, on its left half to the previous one, wrapping around the 72 items.
// It shows the item's own picture (the preview) and its kind name, and hands
// the item to the cursor.
#include <string>

#include "core/catalogue.h"
#include "session/game.h"
#include "editor/editor.h"
#include "editor/parts.h"
#include "editor/state.h"

namespace game {

const GameKind& item_no2object(const Game& g, std::int64_t item_no) {
    // The palette is the head of the element-name table, in item order.
    if (item_no < 0 || item_no >= palette_items) return *g.k_empty;
    return *g.editor->palette_kinds[static_cast<std::size_t>(item_no)];
}

namespace {

void show_preview(Game& g, Thing& palette) {
    EditorState& e = *g.editor;
    if (engine::Object* old = g.get(e.preview)) g.remove(*old);
    const GameKind& item = item_no2object(g, e.palette_item_no);
    // The preview is a picture of the item, not an element of it: an element
    // outside the grid would still run its creation step and timers (a lit
    // dynamite would go off beside the palette).
    engine::Object* preview = g.make(*g.k_palette_preview, palette.x + (palette_width - cell_size) / 2.0f,
                                     palette.y + 4);
    preview->picture = item.picture;
    e.preview = preview->handle;
}

void palette_released(engine::World& w, engine::Object& o, engine::Button b) {
    if (b != engine::Button::left) return;
    Game& g = static_cast<Game&>(w);
    EditorState& e = *g.editor;
    const float centre = o.x + palette_width / 2.0f;
    e.palette_item_no += static_cast<float>(g.input().pointer_x()) > centre ? 1 : -1;
    e.palette_item_no = (e.palette_item_no + palette_items) % palette_items;
    show_preview(g, static_cast<Thing&>(o));
    e.item_no = e.palette_item_no;
}

void palette_destroy(engine::World& w, engine::Object&) {
    Game& g = static_cast<Game&>(w);
    if (engine::Object* preview = g.get(g.editor->preview)) g.remove(*preview);
    g.editor->preview = {};
}

void palette_draw_screen(engine::World& w, engine::Object& o) {
    Game& g = static_cast<Game&>(w);
    engine::Canvas* canvas = g.canvas();
    if (!canvas) return;
    const EditorState& e = *g.editor;
    g.draw_self(o, *canvas);
    if (const engine::Object* preview = g.get(e.preview)) g.draw_self(*preview, *canvas);
    engine::TextDraw t;
    t.y = o.y + palette_height - 14;
    t.x = o.x + palette_width / 2.0f;
    t.halign = engine::HAlign::centre;
    t.valign = engine::VAlign::middle;
    t.scale = 0.6f;
    // Before the first click the cursor paints item 0 and nothing is shown.
    const std::string name = g.get(e.preview) ? std::string(item_no2object(g, e.palette_item_no).name) : "o_empty";
    t.text = name;
    canvas->text(t);
    t.scale = 1;
    t.y = o.y + 20;
    t.x = o.x + 8;
    t.text = "<";
    canvas->text(t);
    t.x = o.x + palette_width - 8;
    t.text = ">";
    canvas->text(t);
}

}  // namespace

engine::Object& make_palette(Game& g, float x, float y) {
    engine::Object& p = *g.make(*g.k_palette, x, y);
    g.editor->palette_item_no = 0;
    g.editor->palette = p.handle;
    return p;
}

namespace {

constexpr SceneKindRow palette_kinds[] = {
    {.kind = {.name = "o_choose_item", .picture = "editor_palette", .destroy = palette_destroy, .draw = draw_nothing,
              .draw_screen = palette_draw_screen, .pointer_released = palette_released},
     .tile = {40, 40, 60, 230}, .picture_width = palette_width, .picture_height = palette_height},
    {.kind = {.name = "o_palette_preview", .draw = draw_nothing}},  // the palette draws it
};

}  // namespace

void install_editor_palette(Game& g) {
    g.add_scene_kinds(palette_kinds);
    for (std::string_view name : element_name_table().first(palette_items))
        g.editor->palette_kinds.push_back(&g.kind_ref(name));
}

}  // namespace game

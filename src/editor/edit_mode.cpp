// Edit mode and the editor's buttons. The edit button o_edit is one of the
// on-screen buttons (made in the start scene, carried into every scene, out
// of action on the level maps); its click switches edit mode on (play stops,
// the tools appear, empty cells show, hints go, lava and teleporters turn
// back into their placeholders) and off again (the tools go and play runs on
// from the edited grid at the next frame). The load, save and test-play
// buttons stand below it while edit mode is on.
#include <algorithm>

#include "session/game.h"
#include "core/scene_fields.h"
#include "editor/editor.h"
#include "editor/parts.h"
#include "editor/state.h"

namespace game {

namespace {

constexpr int button_width = 64, button_height = 24, margin = 8;
constexpr int tick_timer = 0, clock_timer = 10;

constexpr std::string_view leave_question = "The edited level has not been saved. Leave edit mode anyway?";
constexpr std::string_view load_question = "The edited level has not been saved. Load the level file over it?";
constexpr std::string_view quit_question = "The edited level has not been saved. Quit anyway?";
constexpr std::string_view step_question = "The edited level has not been saved. Leave it anyway?";
constexpr std::string_view save_failed_message = "The level file could not be written.";

// Where the tools gather: around the edit button, or the top right corner
// of the scene when there is none.
engine::World::Area tools_anchor(const Game& g) {
    for (engine::Object* o : g.objects_of(*g.k_edit_button))
        if (o->alive) return g.drawn_area(*o);
    return {static_cast<float>(g.scene_width() - button_width - margin), margin, button_width, button_height};
}

bool left_click(engine::Button b) { return b == engine::Button::left; }

void edit_released(engine::World& w, engine::Object&, engine::Button b) {
    if (left_click(b)) click_edit_button(static_cast<Game&>(w));
}
void load_released(engine::World& w, engine::Object&, engine::Button b) {
    if (left_click(b)) click_load_button(static_cast<Game&>(w));
}
void save_released(engine::World& w, engine::Object&, engine::Button b) {
    Game& g = static_cast<Game&>(w);
    if (left_click(b) && !editlevel_save(g)) g.show_message(save_failed_message);
}
void test_released(engine::World& w, engine::Object&, engine::Button b) {
    if (left_click(b)) start_test_play(static_cast<Game&>(w));
}

// The edit button also watches the input of a test-play, which it records.
void edit_key(engine::World& w, engine::Object&, engine::Key key, bool down) { record_key(static_cast<Game&>(w), key, down); }
void edit_pressed_anywhere(engine::World& w, engine::Object&, engine::Button b) { record_button(static_cast<Game&>(w), b, true); }
void edit_released_anywhere(engine::World& w, engine::Object&, engine::Button b) { record_button(static_cast<Game&>(w), b, false); }
void edit_step(engine::World& w, engine::Object&) { record_pointer(static_cast<Game&>(w)); }
void edit_end_step(engine::World& w, engine::Object&) { watch_test_play_end(static_cast<Game&>(w)); }

engine::Handle make_button(Game& g, const GameKind& kind, float x, float y) { return g.make(kind, x, y)->handle; }

void remove_tool(Game& g, engine::Handle& h) {
    if (engine::Object* o = g.get(h)) g.remove(*o);
    h = {};
}

// Lava and teleporter overlays become the placeholders they unpack from, so
// that they show, and are stored, as such.
void turn_back_overlays(Game& g) {
    const std::pair<const GameKind*, const GameKind*> overlays[] = {{g.k_lava, g.k_lava_marker},
                                                                    {g.k_teleporter, g.k_teleporter_marker}};
    for (const auto& [overlay, marker] : overlays) {
        if (!overlay) continue;
        const GameKind& placeholder = *marker;
        for (;;) {
            Thing* found = nullptr;
            for (engine::Object* o : g.objects_of(*overlay))
                if (o->alive) { found = static_cast<Thing*>(o); break; }
            if (!found) break;
            const std::int64_t c = found->posx, r = found->posy;
            if (Thing* here = g.cell(c, r); here && here != found) g.remove(*here);
            g.level_at_x_y_replace_with(c, r, placeholder, g.CPUowner);
            if (found->alive) g.remove(*found);
        }
    }
}

}  // namespace

bool in_edit_mode(const Game& g) { return g.game_running == 0; }
bool has_unsaved_edits(const Game& g) { return g.editor && g.editor->unsaved; }

void click_edit_button(Game& g) {
    g.level_current = 0;
    if (in_test_play(g)) {
        end_test_play(g);
        return;
    }
    if (g.game_running == 1) {
        switch_edit_mode_on(g);
        return;
    }
    if (has_unsaved_edits(g) && !g.ask(leave_question)) return;
    switch_edit_mode_off(g);
}

void switch_edit_mode_on(Game& g) {
    EditorState& e = *g.editor;
    g.game_running = 0;
    const engine::World::Area at = tools_anchor(g);
    make_cursor(g, static_cast<float>(g.input().pointer_x()), static_cast<float>(g.input().pointer_y()));
    // The tools line up with the edit button's right edge: the edit button
    // may be scaled down with the scene, and the tools must stay inside it.
    const float tools_x = std::min(at.x, at.x + at.w - button_width);
    make_palette(g, tools_x - margin - palette_width, at.y);
    const float below = at.y + at.h + margin, step = button_height + margin;
    e.load_button = make_button(g, *g.k_load_button, tools_x, below);
    e.save_button = make_button(g, *g.k_save_button, tools_x, below + step);
    e.test_button = make_button(g, *g.k_test_button, tools_x, below + 2 * step);
    // Empty cells show while play is stopped (the element's draw step).
    if (const GameKind* hint = g.k_hint)
        g.for_each(*hint, [&](engine::Object& o) { g.set_kill_timer(static_cast<Thing&>(o), 1); });
    turn_back_overlays(g);
}

void switch_edit_mode_off(Game& g) {
    EditorState& e = *g.editor;
    close_stroke(g);
    forget_history(g);
    remove_tool(g, e.cursor);
    remove_tool(g, e.palette);
    remove_tool(g, e.load_button);
    remove_tool(g, e.save_button);
    remove_tool(g, e.test_button);
    if (Thing* ctl = g.controller()) {
        g.set_timer(*ctl, tick_timer, 1);
        g.set_timer(*ctl, clock_timer, 1);
    }
    g.game_running = 1;
}

void click_load_button(Game& g) {
    if (has_unsaved_edits(g) && !g.ask(load_question)) return;
    editlevel_load(g, g.CPUowner);
}

bool editor_may_quit(Game& g) { return !has_unsaved_edits(g) || g.ask(quit_question); }
bool editor_may_leave(Game& g) { return !has_unsaved_edits(g) || g.ask(step_question); }

void forget_tools(Game& g) {
    EditorState& e = *g.editor;
    e.cursor = e.palette = e.preview = e.load_button = e.save_button = e.test_button = {};
}

namespace {

constexpr engine::Colour button_face{60, 90, 140, 230};

// The edit button is one of the on-screen buttons, which give it its
// creation and its place in every scene; the tools' buttons come and go
// with edit mode. All are drawn over the scene.
constexpr SceneKindRow button_kinds[] = {
    {.kind = {.name = "o_edit", .picture = "editor_edit", .step = edit_step, .end_step = edit_end_step,
              .draw = draw_nothing, .draw_screen = draw_on_screen, .pointer_released = edit_released,
              .global_pressed = edit_pressed_anywhere, .global_released = edit_released_anywhere, .key = edit_key},
     .parent = "o_button", .tile = button_face, .label = "edit", .picture_width = button_width,
     .picture_height = button_height, .scene_fields = shows_button},
    {.kind = {.name = "o_loadlevel", .picture = "editor_load", .draw = draw_nothing, .draw_screen = draw_on_screen,
              .pointer_released = load_released},
     .tile = button_face, .label = "load", .picture_width = button_width, .picture_height = button_height},
    {.kind = {.name = "o_savelevel", .picture = "editor_save", .draw = draw_nothing, .draw_screen = draw_on_screen,
              .pointer_released = save_released},
     .tile = button_face, .label = "save", .picture_width = button_width, .picture_height = button_height},
    {.kind = {.name = "o_testlevel", .picture = "editor_test", .draw = draw_nothing, .draw_screen = draw_on_screen,
              .pointer_released = test_released},
     .tile = button_face, .label = "test", .picture_width = button_width, .picture_height = button_height},
};

}  // namespace

void install_editor_buttons(Game& g) { g.add_scene_kinds(button_kinds); }

}  // namespace game

// Navigation. The on-screen buttons (family o_button) are made once in the
// start scene and carried from scene to scene: each keeps its place relative
// to the scene it was made in, axis by axis, and grows or shrinks with the
// scene by the lesser of the two axes' ratios, so that it keeps its
// proportions and fits in a scene of another shape. The level maps put them
// out of action; every way out of a map puts them back. The maps' own
// controls (the map-switching buttons o_levelgroup_next and o_levelgroup_pre
// and the tutorial tiles o_jump_to_tutorial) are plain scene objects.
#include <algorithm>
#include <string>

#include "campaign/campaign.h"
#include "session/game.h"
#include "core/scene_fields.h"

namespace game {

namespace {

SceneThing& scene_thing(engine::Object& o) { return static_cast<SceneThing&>(o); }
Game& game_of(engine::World& w) { return static_cast<Game&>(w); }

// A click: the left button released over the object (a tap arrives as one).
bool is_click(engine::Button b) { return b == engine::Button::left; }

// Every button that acts is heard.
void click(engine::World& w) { game_of(w).play_sound(Sound::click); }

// One button of each kind for the whole game: a start scene entered again
// makes no second one.
void button_create(engine::World& w, engine::Object& o) {
    for (engine::Object* other : w.objects_of(*o.kind)) {
        if (other != &o && other->kind == o.kind) {
            w.remove(o);
            return;
        }
    }
}

// At every scene start. The first time, at the end of the scene it was made
// in (its field settings applied), the button remembers where it stands.
void button_scene_start(engine::World& w, engine::Object& o) {
    SceneThing& b = scene_thing(o);
    const float width = static_cast<float>(w.scene_width()), height = static_cast<float>(w.scene_height());
    if (b.init_rw <= 0 || b.init_rh <= 0) {
        b.init_pcx = b.x / width;
        b.init_pcy = b.y / height;
        b.init_rw = width;
        b.init_rh = height;
        b.init_xscale = b.xscale;
        b.init_yscale = b.yscale;
    }
    b.x = b.init_pcx * width;
    b.y = b.init_pcy * height;
    const float grown = std::min(width / b.init_rw, height / b.init_rh);
    b.xscale = grown * b.init_xscale;
    b.yscale = grown * b.init_yscale;
}

// Buttons stand over the scene's elements, in the screen layer.
void button_draw_nothing(engine::World&, engine::Object&) {}
void button_draw_screen(engine::World& w, engine::Object& o) {
    if (w.canvas()) w.draw_self(o, *w.canvas());
}

// Every way out of a level asks first while edits are unsaved.
bool may_leave(engine::World& w) { return game_of(w).may_leave_scene(); }

void reboot_released(engine::World& w, engine::Object& o, engine::Button b) {
    if (!is_click(b) || !may_leave(w)) return;
    click(w);
    w.goto_scene(scene_thing(o).my_goto_room);
}

void reboot_key(engine::World& w, engine::Object&, engine::Key key, bool pressed) {
    if (pressed) return;
    if (key == engine::Key::pageup && !w.scene_is_last() && may_leave(w)) w.goto_next_scene();
    if (key == engine::Key::pagedown && !w.scene_is_first() && may_leave(w)) w.goto_previous_scene();
}

void prev_room_released(engine::World& w, engine::Object&, engine::Button b) {
    if (!is_click(b) || w.scene_is_first() || !may_leave(w)) return;
    click(w);
    game_of(w).level_current = 0;
    w.goto_previous_scene();
}

void next_room_released(engine::World& w, engine::Object&, engine::Button b) {
    if (!is_click(b) || w.scene_is_last() || !may_leave(w)) return;
    click(w);
    game_of(w).level_current = 0;
    w.goto_next_scene();
}

// Finishes the level with the exit star only; not in edit mode.
void win_level_released(engine::World& w, engine::Object&, engine::Button b) {
    Game& g = game_of(w);
    if (!is_click(b) || g.game_running != 1) return;
    click(w);
    g.level_star1 = 1;
    g.level_stars_earned = 1;
    // Until a level map has recorded itself the way back leads to the first.
    g.goto_scene(g.level_active_overworld_no > 0 ? static_cast<int>(g.level_active_overworld_no) : 1);
}

void levelgroup_next_released(engine::World& w, engine::Object&, engine::Button b) {
    if (!is_click(b)) return;
    click(w);
    Game& g = game_of(w);
    buttons_into_action(g);
    g.level_stars_total = 0;
    g.goto_next_scene();
}

void levelgroup_pre_released(engine::World& w, engine::Object&, engine::Button b) {
    if (!is_click(b)) return;
    click(w);
    Game& g = game_of(w);
    buttons_into_action(g);
    g.level_stars_total = 0;
    g.goto_previous_scene();
}

void tutorial_create(engine::World&, engine::Object& o) { scene_thing(o).var_display_text = "Tutorial"; }

void tutorial_released(engine::World& w, engine::Object& o, engine::Button b) {
    if (!is_click(b)) return;
    click(w);
    Game& g = game_of(w);
    buttons_into_action(g);
    g.goto_scene(scene_thing(o).var_room_ID);
}

// The tutorial a tile opens, as its hover label names it: the scene's name
// in words.
std::string tutorial_title(const Game& g, int scene) {
    if (scene < 0 || scene >= static_cast<int>(g.scenes.size())) return {};
    std::string title = g.scenes[static_cast<std::size_t>(scene)].name;
    std::replace(title.begin(), title.end(), '_', ' ');
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z') title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

void tutorial_entered(engine::World&, engine::Object& o) { scene_thing(o).show_name = 1; }
void tutorial_left(engine::World&, engine::Object& o) { scene_thing(o).show_name = 0; }

void tutorial_draw(engine::World& w, engine::Object& o) {
    Game& g = game_of(w);
    SceneThing& t = scene_thing(o);
    if (!g.canvas()) return;
    g.draw_self(t, *g.canvas());
    const Point c = centre_of(g, t);
    draw_centred_text(g, c.x, c.y, t.var_display_text, engine::Colour{128, 128, 128, 255});
}

// The hover label, over everything on the map: which tutorial this is.
void tutorial_draw_screen(engine::World& w, engine::Object& o) {
    Game& g = game_of(w);
    SceneThing& t = scene_thing(o);
    if (!g.canvas() || t.show_name != 1) return;
    const std::string title = tutorial_title(g, t.var_room_ID);
    const engine::World::Area a = g.drawn_area(t);
    const float half = static_cast<float>(title.size()) * text_font_size * 0.3f + 8;
    // Kept inside the scene: the tiles stand near its left edge.
    const float x = std::clamp(a.x + a.w / 2, half, static_cast<float>(g.scene_width()) - half);
    const float y = a.y - text_font_size;
    g.canvas()->rect(x - half, y - text_font_size * 0.75f, 2 * half, text_font_size * 1.5f, engine::Colour{20, 20, 40, 230}, true);
    draw_centred_text(g, x, y, title, engine::white);
}

constexpr engine::Colour blue{50, 80, 160, 255}, green{40, 140, 70, 255}, paper{230, 220, 190, 255};

// The on-screen buttons (the family o_button, made once in the start scene
// and kept), the map switches and the tutorial tiles. A button's picture is
// named after its kind.
constexpr SceneKindRow button_kinds[] = {
    {.kind = {.name = "o_button", .picture = "o_button", .persistent = true, .create = button_create,
              .draw = button_draw_nothing, .draw_screen = button_draw_screen, .scene_start = button_scene_start},
     .tile = blue, .picture_width = 64, .picture_height = 24, .scene_fields = shows_button},
    {.kind = {.name = "o_reboot", .picture = "o_reboot", .pointer_released = reboot_released, .key = reboot_key},
     .parent = "o_button", .tile = blue, .label = "map", .picture_width = 64, .picture_height = 24,
     .scene_fields = shows_button | shows_reboot},
    {.kind = {.name = "o_prev_room", .picture = "o_prev_room", .pointer_released = prev_room_released},
     .parent = "o_button", .tile = blue, .label = "<", .picture_width = 64, .picture_height = 24},
    {.kind = {.name = "o_next_room", .picture = "o_next_room", .pointer_released = next_room_released},
     .parent = "o_button", .tile = blue, .label = ">", .picture_width = 64, .picture_height = 24},
    {.kind = {.name = "o_win_level", .picture = "o_win_level", .pointer_released = win_level_released},
     .parent = "o_button", .tile = blue, .label = "win", .picture_width = 64, .picture_height = 24},
    {.kind = {.name = "o_levelgroup_next", .picture = "o_levelgroup_next", .pointer_released = levelgroup_next_released},
     .tile = green, .label = "next map", .picture_width = 96, .picture_height = 24},
    {.kind = {.name = "o_levelgroup_pre", .picture = "o_levelgroup_pre", .pointer_released = levelgroup_pre_released},
     .tile = green, .label = "first map", .picture_width = 96, .picture_height = 24},
    {.kind = {.name = "o_jump_to_tutorial", .picture = "o_jump_to_tutorial", .create = tutorial_create,
              .draw = tutorial_draw, .draw_screen = tutorial_draw_screen, .pointer_released = tutorial_released,
              .pointer_entered = tutorial_entered, .pointer_left = tutorial_left},
     .tile = paper, .picture_width = 96, .picture_height = 40, .scene_fields = shows_tutorial},
};

}  // namespace

void buttons_into_action(Game& g) { g.activate(*g.k_button); }
void buttons_out_of_action(Game& g) { g.deactivate(*g.k_button); }

void install_buttons(Game& g) { g.add_scene_kinds(button_kinds); }

}  // namespace game

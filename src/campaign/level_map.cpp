// The level maps: their tiles (o_jump_to_level), which open levels, take over
// the stars a finished level hands back, unlock once the map's star total
// reaches their threshold and keep the map's progress file up to date; and
// the delete button (o_KILL_SAVEGAME), which erases the map's progress after
// a second click that follows without the pointer leaving it.
//
// A map's tiles are its o_jump_to_level objects in placement order; record i
// of the progress file belongs to the i-th tile.
#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <limits>

#include "campaign/campaign.h"
#include "campaign/save_container.h"
#include "campaign/saving.h"
#include "campaign/value_list.h"
#include "session/game.h"
#include "core/scene_fields.h"

namespace game {

namespace {

constexpr std::string_view progress_header = "levelmap0";
constexpr std::size_t values_per_tile = 7;
constexpr engine::Colour grey{128, 128, 128, 255};

SceneThing& scene_thing(engine::Object& o) { return static_cast<SceneThing&>(o); }
Game& game_of(engine::World& w) { return static_cast<Game&>(w); }

const GameKind& tile_kind(const Game& g) { return *g.k_level_tile; }

// A stored number as a whole number; values no tile could hold are clamped.
std::int32_t whole(double v) {
    if (std::isnan(v)) return 0;
    constexpr double lo = std::numeric_limits<std::int32_t>::min(), hi = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::trunc(std::clamp(v, lo, hi)));
}

// The seven stored values of a tile, in file order.
std::array<std::int32_t SceneThing::*, values_per_tile> tile_record() {
    return {&SceneThing::level_no, &SceneThing::stars, &SceneThing::level_unlocked,
            &SceneThing::level_stars_needed4unlock, &SceneThing::star1, &SceneThing::star2, &SceneThing::star3};
}

// ---- the tile -----------------------------------------------------------

// Appearance, star take-over, unlocking and saving, in this order. Tiles
// update one after another, so a total raised by one tile unlocks later
// tiles in the same frame and earlier ones in the next.
void tile_step(engine::World& w, engine::Object& o) {
    Game& g = game_of(w);
    SceneThing& t = scene_thing(o);
    t.alpha = t.level_unlocked ? 1.0f : 0.2f;
    t.blend = engine::white;
    // A map being left (its tile was clicked this frame) takes nothing over:
    // the level just chosen must keep its number until it comes back.
    if (g.level_current == t.level_no && !g.scene_change_pending()) {
        if (t.stars < g.level_stars_earned) {
            g.level_stars_total += g.level_stars_earned - t.stars;
            t.stars = static_cast<std::int32_t>(g.level_stars_earned);
            t.save_asap = 1;
        }
        g.level_stars_earned = 0;
        g.level_current = 0;
        const std::pair<std::int64_t*, std::int32_t*> marks[] = {
            {&g.level_star1, &t.star1}, {&g.level_star2, &t.star2}, {&g.level_star3, &t.star3}};
        for (auto [flag, mark] : marks) {
            if (*flag > *mark) {
                *mark = static_cast<std::int32_t>(*flag);
                t.save_asap = 1;
            }
        }
        g.level_star1 = g.level_star2 = g.level_star3 = 0;
    }
    if (t.level_unlocked == 0 && g.level_stars_total >= t.level_stars_needed4unlock) {
        t.level_unlocked = 1;
        g.play_sound(Sound::unlock);
        const Point c = centre_of(g, t);
        g.particles.burst(engine::ParticleKind::explosion, c.x, c.y, 2, engine::Colour{255, 0, 0, 255});
        t.save_asap = 1;
    }
    if (t.save_asap == 1) {
        chooselevel_save(g, g.scene().name);
        t.save_asap = 0;
    }
}

void tile_entered(engine::World&, engine::Object& o) {
    SceneThing& t = scene_thing(o);
    if (t.level_unlocked) t.show_name = 1;
}

void tile_left(engine::World&, engine::Object& o) { scene_thing(o).show_name = 0; }

void tile_released(engine::World& w, engine::Object& o, engine::Button b) {
    if (b != engine::Button::left) return;
    Game& g = game_of(w);
    SceneThing& t = scene_thing(o);
    if (!t.level_unlocked) {
        const Point c = centre_of(g, t);
        g.particles.burst(engine::ParticleKind::spark, c.x, c.y, 2, engine::white);
        g.play_sound(Sound::no);
        return;
    }
    g.play_sound(Sound::click);
    if (Settings& s = g.settings; !s.opened_a_level) {
        s.opened_a_level = true;
        save_settings(g);
    }
    g.level_stars_earned = 0;
    g.level_star1 = g.level_star2 = g.level_star3 = 0;
    g.level_current = t.level_no;
    chooselevel_save(g, g.scene().name);
    buttons_into_action(g);
    g.goto_scene(t.var_room_ID);
}

void draw_layered(Game& g, float x, float y, std::string_view text, const engine::Colour (&colours)[3]) {
    draw_centred_text(g, x, y, text, colours[0]);
    draw_centred_text(g, x + 4, y + 4, text, colours[1]);
    draw_centred_text(g, x + 2, y + 2, text, colours[2]);
}

void tile_draw(engine::World& w, engine::Object& o) {
    Game& g = game_of(w);
    SceneThing& t = scene_thing(o);
    engine::Canvas* canvas = g.canvas();
    if (!canvas) return;
    g.draw_self(t, *canvas);
    const Point c = centre_of(g, t);
    const float sw = static_cast<float>(g.p_star_unearned->width);
    const float box_h = g.drawn_area(t).h;
    const std::int32_t marks[] = {t.star1, t.star2, t.star3};
    const engine::PictureInfo* earned[] = {g.p_star_exit, g.p_star_blue, g.p_star_green};
    for (int i = 0; i < 3; ++i) {
        engine::PictureDraw p;
        p.name = (marks[i] > 0 ? earned[i] : g.p_star_unearned)->name;
        // Each star image is centred on its point, a star's width apart,
        // half a star below the tile's box.
        const float px = c.x + static_cast<float>(i - 1) * sw, py = c.y + box_h / 2 + sw / 2;
        p.x = px - sw / 2;
        p.y = py - sw / 2;
        canvas->picture(p);
    }
    if (t.show_name != 1)
        draw_centred_text(g, c.x, c.y, std::to_string(t.level_no), t.level_unlocked ? engine::black : engine::white);
}

// The hover label, over every tile (the screen layer): "Level" and the
// number above the tile's centre, the level's title on it, on a dark box
// that is moved sideways and up or down as far as it takes to stay inside
// the scene.
void tile_draw_screen(engine::World& w, engine::Object& o) {
    Game& g = game_of(w);
    SceneThing& t = scene_thing(o);
    engine::Canvas* canvas = g.canvas();
    if (!canvas || t.show_name != 1) return;
    const Point c = centre_of(g, t);
    const bool known = t.var_room_ID >= 0 && t.var_room_ID < static_cast<int>(g.scenes.size());
    const std::string label = "Level" + std::to_string(t.level_no);
    const std::string title = known ? engine::title_of(g.scenes[static_cast<std::size_t>(t.var_room_ID)]) : "";
    const float pad = 6, shadow = 4;
    const float w_text = std::max(canvas->text_width(0, label), canvas->text_width(0, title));
    const float box_w = w_text + 2 * pad + shadow, box_h = 3 * text_font_size + 2 * pad + shadow;
    const float scene_w = static_cast<float>(g.scene_width()), scene_h = static_cast<float>(g.scene_height());
    // The box's top-left corner, the label's centre line where the tile's
    // centre is, kept inside the scene (a box wider than the scene starts
    // at its left edge).
    float left = std::min(c.x - box_w / 2 + shadow / 2, scene_w - box_w), top = c.y - 2.5f * text_font_size - pad;
    left = std::max(0.0f, left);
    top = std::max(0.0f, std::min(top, scene_h - box_h));
    const float x = left + (box_w - shadow) / 2, y = top + pad + 2.5f * text_font_size;
    canvas->rect(left, top, box_w, box_h, engine::Colour{20, 20, 40, 255}, true);  // opaque: no snow or tile in the text
    const engine::Colour colours[3] = {engine::black, grey, engine::white};
    draw_layered(g, x, y - 2 * text_font_size, label, colours);
    draw_layered(g, x, y, title, colours);
}

// ---- the delete button ---------------------------------------------------

void delete_released(engine::World& w, engine::Object& o, engine::Button b) {
    if (b != engine::Button::left) return;
    Game& g = game_of(w);
    SceneThing& t = scene_thing(o);
    g.play_sound(Sound::click);
    const Point c = centre_of(g, t);
    g.particles.burst(engine::ParticleKind::explosion, c.x, c.y, 2, engine::Colour{255, 255, 0, 255});
    if (t.really_delete == 0) {
        t.really_delete = 1;
        return;
    }
    const std::string file = progress_file_of(g, g.scene().name);
    if (g.files.exists(file)) g.files.remove(file);
    buttons_into_action(g);
    g.level_stars_total = 0;
    g.restart_scene();
}

void delete_left(engine::World&, engine::Object& o) { scene_thing(o).really_delete = 0; }

// Grey, then black, then white on top: the first two layers' colours are
// the other way round from the tiles'.
void delete_draw(engine::World& w, engine::Object& o) {
    Game& g = game_of(w);
    SceneThing& t = scene_thing(o);
    if (!g.canvas()) return;
    g.draw_self(t, *g.canvas());
    const Point c = centre_of(g, t);
    const engine::Colour colours[3] = {grey, engine::black, engine::white};
    draw_layered(g, c.x, c.y, t.really_delete ? "Are you sure ???" : "Delete SaveGame", colours);
}

}  // namespace

std::string files_stem_of(const Game& g, std::string_view scene_name) {
    const std::optional<int> number = g.find_scene(scene_name);
    const std::string& source = number ? g.scenes[static_cast<std::size_t>(*number)].source : std::string();
    if (source.empty()) return std::string(scene_name);  // a placeholder of the roster
    // Compared as written (made absolute), without asking the system for
    // each folder on the way: this runs at every save.
    const auto folder_of = [](const std::filesystem::path& p) {
        std::error_code ec;
        return (std::filesystem::absolute(p, ec) / "").lexically_normal();
    };
    const bool shipped = !g.levels_dir.empty() && folder_of(std::filesystem::path(source).parent_path()) == folder_of(g.levels_dir);
    return shipped ? std::string(scene_name) : scene_file_stem(scene_name);
}

std::string progress_file_of(const Game& g, std::string_view scene_name) {
    return files_stem_of(g, scene_name) + ".lvlmap";
}

void chooselevel_load(Game& g, std::string_view scene_name) {
    const std::string file = progress_file_of(g, scene_name);
    if (!g.files.exists(file)) return;
    const std::optional<std::string> text = string_load_encrypted(g, file);
    if (!text) return;
    // A text that is no value list is treated like one with another header.
    const std::optional<ValueList> values = value_list_from_text(*text);
    if (!values || text_at(*values, 0) != progress_header) return;
    if (const std::optional<double> total = number_at(*values, 1)) g.level_stars_total = whole(*total);
    std::size_t i = 0;
    for (engine::Object* o : g.objects_of(tile_kind(g))) {
        SceneThing& t = scene_thing(*o);
        const std::size_t first = 2 + values_per_tile * i++;
        if (values->size() < first + values_per_tile) {
            g.show_message(too_short_message);
            continue;
        }
        std::size_t k = first;
        for (std::int32_t SceneThing::*field : tile_record()) {
            if (const std::optional<double> v = number_at(*values, k)) t.*field = whole(*v);
            ++k;
        }
    }
}

// The new file replaces the old one in one step instead of the old one being
// deleted first, so a crash in between cannot lose the map's progress; it is
// written off the frame, and a failure is told once (saving.h).
void chooselevel_save(Game& g, std::string_view scene_name) {
    ValueList values;
    values.emplace_back(std::string(progress_header));
    values.emplace_back(static_cast<double>(g.level_stars_total));
    for (engine::Object* o : g.objects_of(tile_kind(g))) {
        const SceneThing& t = scene_thing(*o);
        for (std::int32_t SceneThing::*field : tile_record()) values.emplace_back(static_cast<double>(t.*field));
    }
    save_file(g, progress_file_of(g, scene_name), encode_container(value_list_to_text(values)));
}

bool is_level_map(const engine::SceneDef& scene) {
    return std::any_of(scene.settings.begin(), scene.settings.end(),
                       [](const auto& s) { return s.first == "enter_level_map"; });
}

namespace {

// Run after the map's level parameters; the map's own controls are not
// on-screen buttons and stay in action.
void enter_level_map(Cave& c, std::string_view) {
    Game& g = static_cast<Game&>(c);
    buttons_out_of_action(g);
    g.level_active_overworld_no = g.scene_number();
    chooselevel_load(g, g.scene().name);
}

void amoebas_take_grow_speed(Cave& g, std::string_view) {
    const auto speed = static_cast<std::int32_t>(g.const_amoba_grow_speed);
    g.for_each(*g.k_amoeba, [&](engine::Object& o) {
        Thing& t = static_cast<Thing&>(o);
        t.amoba_grow_speed = speed;
        t.grow = speed;
    });
}

}  // namespace

namespace {

// The level tiles and the delete button of the maps.
constexpr SceneKindRow map_kinds[] = {
    {.kind = {.name = "o_jump_to_level", .picture = "level_tile", .step = tile_step, .draw = tile_draw,
              .draw_screen = tile_draw_screen, .pointer_released = tile_released, .pointer_entered = tile_entered,
              .pointer_left = tile_left},
     .tile = {210, 190, 120, 255}, .picture_width = 56, .picture_height = 56, .scene_fields = shows_tile},
    {.kind = {.name = "o_KILL_SAVEGAME", .picture = "kill_savegame", .draw = delete_draw,
              .pointer_released = delete_released, .pointer_left = delete_left},
     .tile = {90, 30, 30, 255}, .picture_width = 176, .picture_height = 32, .scene_fields = shows_delete},
};

}  // namespace

void install_level_maps(Game& g) {
    g.add_scene_action("enter_level_map", enter_level_map);
    g.add_scene_action("amoebas_take_grow_speed", amoebas_take_grow_speed);
    g.add_scene_kinds(map_kinds);
}

void draw_map_start_line(Game& g, engine::Canvas& canvas) {
    if (!on_level_map(g) || g.settings.opened_a_level || g.menu.page != PauseMenu::Page::closed) return;
    const float w = static_cast<float>(g.scene_width()), y = 27;
    canvas.rect(w / 2 - 150, y - 16, 300, 32, engine::Colour{20, 20, 40, 220}, true);
    draw_centred_text(g, w / 2, y, map_start_line, engine::Colour{250, 210, 40, 255});
}

}  // namespace game

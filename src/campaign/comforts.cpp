// The comforts' share of every frame and scene change: counting a visit's
// play frames and ticks, recording each attempt at a level, keeping the best
// completion for each star, the level card, and remembering the map played
// last.
#include "campaign/comforts.h"

#include <algorithm>
#include <cmath>

#include "campaign/campaign.h"
#include "core/controller.h"
#include "core/game.h"
#include "core/level_hash.h"
#include "player/player.h"

namespace game {

namespace {

// What a run must record: the game inputs, and the speed keys, which change
// the frame rate and with it the clock.
bool changes_play(engine::Key k) {
    if (k == engine::Key::kp_plus || k == engine::Key::kp_minus) return true;
    return std::any_of(std::begin(game_inputs), std::end(game_inputs), [&](const GameInput& in) { return in.key == k; });
}


RunStart start_of(Game& g) {
    RunStart s;
    for (const GlobalField& f : global_fields) s.globals.emplace_back(std::string(f.name), static_cast<Globals&>(g).*(f.member));
    s.random = g.random.state();
    return s;
}

// The card's lines: the level and its title, then what each star asks for,
// two to a line.
std::vector<std::string> card_lines_of(const Game& g) {
    const std::string exit = g.emeraldscore > 0 ? "Exit: " + std::to_string(g.emeraldscore) + " gem points"
                                                : std::string("Exit: open from the start");
    const std::string blue = g.emeraldscore_hard > 0
                                 ? "Blue star: " + std::to_string(g.emeraldscore_hard) + " gem points"
                                 : std::string("Blue star: with the exit");
    const std::string green = g.level_time_hard > 0
                                  ? "Green star: within " + std::to_string(g.level_time_hard) + " seconds"
                                  : std::string("Green star: none in this level");
    const std::string time = g.level_time >= 0 ? "Time: " + std::to_string(g.level_time) + " seconds"
                                               : std::string("No time limit");
    return {"Level " + std::to_string(g.scene_number()) + ": " + engine::title_of(g.scene()), exit + "    " + blue,
            green + "    " + time};
}

// The card stands at the edge of the field where it hides the least play:
// over the rows whose cells hold fewest elements other than steel, and, when
// both edges hide as much, away from the player.
bool card_at_top(Game& g, float band_h) {
    const std::int64_t rows = std::min<std::int64_t>(g.maxdy, static_cast<std::int64_t>(std::ceil(band_h / cell_size)));
    const std::int64_t visible_rows = g.scene_height() / cell_size;
    const std::int64_t visible_columns = std::min<std::int64_t>(g.maxdx, g.scene_width() / cell_size);
    auto play_cells = [&](std::int64_t first_row) {
        int n = 0;
        for (std::int64_t r = std::max<std::int64_t>(0, first_row); r < first_row + rows; ++r)
            for (std::int64_t col = 0; col < visible_columns; ++col)
                if (const Thing* t = g.cell(col, r); t && !(t->typus == "steel")) ++n;
        return n;
    };
    const int top = play_cells(0), bottom = play_cells(visible_rows - rows);
    if (top != bottom) return top < bottom;
    // Elements fly into their cells as a scene starts: the player's cell
    // says where it stands.
    if (g.k_player)
        for (engine::Object* o : g.objects_of(*g.k_player))
            if (o->alive) return static_cast<const Thing&>(*o).posy * 2 >= visible_rows;
    return false;
}

void keep_if_best(Game& g, const RunFile& run) {
    const std::string text = run_to_text(run);
    for (int star = 1; star <= 3; ++star) {
        if (!run.stars[star - 1]) continue;
        const std::string file = best_run_file(run.scene, star);
        if (const std::optional<std::string> old = g.files.read(file)) {
            RunFile kept;
            if (run_from_text(*old, kept).empty() && kept.play_frames <= run.play_frames) continue;
        }
        g.files.write(file, text);
    }
}

// A band across the top or the bottom of the field: the title in the text
// font, the targets below it in the smaller one.
void draw_card(Game& g, engine::Canvas& canvas, const Comforts& c) {
    const float w = static_cast<float>(g.scene_width()), h = static_cast<float>(g.scene_height());
    const float title_row = text_font_size + 6, row = card_font_size + 6;
    const float band_h = card_band_height(c.card_lines.size());
    const float y = c.card_top ? 0 : h - band_h;
    canvas.rect(0, y, w, band_h, engine::Colour{20, 20, 40, 220}, true);
    canvas.rect(0, c.card_top ? y + band_h - 1 : y, w, 1, engine::white, true);
    float at = y + card_padding;
    for (std::size_t i = 0; i < c.card_lines.size(); ++i) {
        engine::TextDraw t;
        t.font = i == 0 ? 0 : 1;
        t.x = w / 2;
        t.text = c.card_lines[i];
        t.halign = engine::HAlign::centre;
        t.valign = engine::VAlign::middle;
        t.colour = i == 0 ? engine::Colour{250, 210, 40, 255} : engine::white;
        const float line_h = i == 0 ? title_row : row;
        t.y = at + line_h / 2;
        canvas.text(t);
        at += line_h;
    }
}

}  // namespace

float card_band_height(std::size_t lines) {
    if (lines == 0) return 0;
    return 2 * card_padding + text_font_size + 6 + static_cast<float>(lines - 1) * (card_font_size + 6);
}

Comforts& comforts(Game& g) { return *g.comforts; }

bool on_level_map(const Game& g) { return g.scene_number() > 0 && g.level_active_overworld_no == g.scene_number(); }

bool plays_a_level(const Game& g) {
    if (g.scene_number() == 0 || !g.k_player) return false;
    for (const engine::PlacedObject& p : g.scene().placed)
        if (p.kind == g.k_player) return true;
    return false;
}

void comforts_frame_starting(Game& g, std::vector<engine::InputEvent>& events) {
    Comforts& c = comforts(g);
    if (!c.report.empty()) {
        const std::string report = std::move(c.report);
        c.report.clear();
        g.show_message(report);
    }
    if (!g.paused()) {
        ++c.play_frame;
        if (g.ticks_in_visit != c.tick_seen) {
            c.tick_seen = g.ticks_in_visit;
            c.tick_first_frame = c.play_frame;
        }
        if (c.card_until >= 0 && c.play_frame >= c.card_until) c.card_until = -1;
    }
    const bool replaying = c.replay && c.replay->begun && !c.replay->ended && g.scene_number() == c.replay->scene;
    for (const engine::InputEvent& e : events)
        if (e.type == engine::EventType::key_down || e.type == engine::EventType::button_down) c.card_until = -1;
    if (replaying) replay_frame(g, events);
    else menu_frame(g, events);
}

void comforts_inputs(Game& g, std::span<const engine::InputEvent> events) {
    Comforts& c = comforts(g);
    if (!c.recording) return;
    for (const engine::InputEvent& e : events) {
        const bool key = e.type == engine::EventType::key_down || e.type == engine::EventType::key_up;
        if (key && !changes_play(e.key)) continue;
        c.attempt.events.push_back({c.tick_seen, c.play_frame - c.tick_first_frame, e});
    }
}

void comforts_scene_entering(Game& g) {
    Comforts& c = comforts(g);
    c.play_frame = -1;
    c.tick_seen = 0;
    c.tick_first_frame = 0;
    c.page = Comforts::Page::closed;
    c.capture = -1;
    c.map_choice = -1;
    c.card_until = -1;
    if (c.replay && !c.replay->begun && g.scene_number() == c.replay->scene) {
        // The run starts where it was recorded from.
        for (const auto& [name, value] : c.replay->run.start.globals)
            for (const GlobalField& f : global_fields)
                if (f.name == name) static_cast<Globals&>(g).*(f.member) = value;
        if (!c.replay->run.start.random.empty()) g.random.set_state(c.replay->run.start.random);
        c.replay->begun = true;
    }
    const bool replaying = c.replay && c.replay->begun && !c.replay->ended;
    c.recording = plays_a_level(g) && !replaying;
    if (!c.recording) return;
    c.attempt = RunFile{};
    c.attempt.scene = g.scene().name;
    c.attempt.start = start_of(g);
    // Keys held as the level begins are part of its input.
    for (const GameInput& in : game_inputs) {
        if (!g.input().held(in.key)) continue;
        engine::InputEvent e;
        e.type = engine::EventType::key_down;
        e.key = in.key;
        e.as_input = true;
        c.attempt.events.push_back({0, 0, e});
    }
}

void comforts_scene_entered(Game& g) {
    Comforts& c = comforts(g);
    if (const std::string_view theme = music_theme_of(g); !theme.empty()) g.play_music(theme);
    if (plays_a_level(g)) {
        place_touch_controls(g);
        c.card_lines = card_lines_of(g);
        c.card_top = card_at_top(g, card_band_height(c.card_lines.size()));
        c.card_until = 2 * std::max(1, g.frame_rate());
    }
    if (on_level_map(g) && c.settings.last_map != g.scene().name) {
        c.settings.last_map = g.scene().name;
        save_settings(g);
    }
}

void comforts_scene_leaving(Game& g, int target) {
    Comforts& c = comforts(g);
    const bool completed = target != g.scene_number() && g.level_stars_earned > 0;
    if (c.replay && c.replay->begun && !c.replay->ended && g.scene_number() == c.replay->scene) {
        c.replay->ended = true;
        const std::uint64_t hash = level_state_hash(g);
        c.replay->matched = completed && hash == c.replay->run.hash;
        if (c.replay->matched) g.show_message("The replay finished as the run was recorded.");
        else if (!completed) g.show_message("The replay differs from the recorded run: the level was not completed.");
        else g.show_message("The replay differs from the recorded run: it finished in state " + hash_text(hash) +
                            ", recorded " + hash_text(c.replay->run.hash) + ".");
    }
    if (!c.recording) return;
    c.recording = false;
    // Kept only when the level was left through its exit: a click on the
    // win button finishes it too, but is no solution to replay or to beat.
    if (!completed || !g.left_through_exit) return;
    c.attempt.play_frames = c.play_frame + 1;
    c.attempt.hash = level_state_hash(g);
    c.attempt.stars[0] = g.level_star1 > 0;
    c.attempt.stars[1] = g.level_star2 > 0;
    c.attempt.stars[2] = g.level_star3 > 0;
    keep_if_best(g, c.attempt);
}

void comforts_draw(Game& g, engine::Canvas& canvas) {
    Comforts& c = comforts(g);
    if (c.card_until >= 0 && !c.card_lines.empty()) draw_card(g, canvas, c);
    // Until a first level is opened, the map says how.
    if (on_level_map(g) && !c.settings.opened_a_level && c.page == Comforts::Page::closed) {
        const float w = static_cast<float>(g.scene_width()), y = 27;
        canvas.rect(w / 2 - 150, y - 16, 300, 32, engine::Colour{20, 20, 40, 220}, true);
        draw_centred_text(g, w / 2, y, map_start_line, engine::Colour{250, 210, 40, 255});
    }
    if (c.replay && c.replay->begun && !c.replay->ended && g.scene_number() == c.replay->scene) {
        std::string status = "Replay  x" + std::to_string(c.replay->speed);
        if (g.pause_requested()) status += "  paused (N: one frame)";
        status += "  Space: pause  Left/Right: speed  Esc: stop";
        engine::TextDraw t;
        t.font = 0;
        t.x = 10;
        t.y = static_cast<float>(g.scene_height()) - 28;
        t.text = status;
        t.colour = engine::Colour{250, 210, 40, 255};
        canvas.text(t);
    }
    map_choice_draw(g, canvas);
    menu_draw(g, canvas);
}

int comforts_frames_per_shown_frame(const Game& g) {
    const Comforts& c = *g.comforts;
    return c.replay && c.replay->begun && !c.replay->ended ? c.replay->speed : 1;
}

}  // namespace game

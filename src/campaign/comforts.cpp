// The comforts' share of every frame and scene change: counting a visit's
// play frames and ticks, recording each attempt at a level, keeping the best
// completion for each star, the level card, and remembering the map played
// last.
#include "campaign/comforts.h"

#include <algorithm>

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

// The card's lines: the level, then what each star asks for.
std::vector<std::string> card_lines_of(const Game& g) {
    std::vector<std::string> lines;
    lines.push_back("Level " + std::to_string(g.scene_number()) + ": " + g.scene().name);
    lines.push_back("Exit: " + std::to_string(g.emeraldscore) + " gem points");
    lines.push_back("Blue star: " + std::to_string(g.emeraldscore_hard) + " gem points");
    if (g.level_time_hard > 0) lines.push_back("Green star: within " + std::to_string(g.level_time_hard) + " seconds");
    else lines.push_back("Green star: none in this level");
    if (g.level_time >= 0) lines.push_back("Time: " + std::to_string(g.level_time) + " seconds");
    return lines;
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

void draw_card(Game& g, engine::Canvas& canvas, const Comforts& c) {
    const float w = static_cast<float>(g.scene_width()), h = static_cast<float>(g.scene_height());
    const float line = text_font_size + 8, box_h = line * static_cast<float>(c.card_lines.size()) + 24;
    const float box_w = std::min(w - 20, 460.0f), x = (w - box_w) / 2, y = (h - box_h) / 2;
    canvas.rect(x, y, box_w, box_h, engine::Colour{20, 20, 40, 220}, true);
    canvas.rect(x, y, box_w, box_h, engine::white, false);
    for (std::size_t i = 0; i < c.card_lines.size(); ++i)
        draw_centred_text(g, w / 2, y + 12 + line * (static_cast<float>(i) + 0.5f), c.card_lines[i],
                          i == 0 ? engine::Colour{250, 210, 40, 255} : engine::white);
}

}  // namespace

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
    if (!completed) return;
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
    menu_draw(g, canvas);
}

int comforts_frames_per_shown_frame(const Game& g) {
    const Comforts& c = *g.comforts;
    return c.replay && c.replay->begun && !c.replay->ended ? c.replay->speed : 1;
}

}  // namespace game

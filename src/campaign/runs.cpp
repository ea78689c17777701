// The recorder: counting a visit's play frames and ticks, recording each
// attempt at a level, and keeping the best completion for each star.
#include "campaign/runs.h"

#include <algorithm>

#include "campaign/campaign.h"
#include "campaign/settings.h"
#include "core/level_hash.h"
#include "session/game.h"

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

}  // namespace

void runs_frame_starting(Game& g) {
    RunRecorder& r = g.runs;
    if (g.paused()) return;
    ++r.play_frame;
    if (g.ticks_in_visit != r.tick_seen) {
        r.tick_seen = g.ticks_in_visit;
        r.tick_first_frame = r.play_frame;
    }
}

void runs_inputs(Game& g, std::span<const engine::InputEvent> events) {
    RunRecorder& r = g.runs;
    if (!r.recording) return;
    for (const engine::InputEvent& e : events) {
        const bool key = e.type == engine::EventType::key_down || e.type == engine::EventType::key_up;
        if (key && !changes_play(e.key)) continue;
        r.attempt.events.push_back({r.tick_seen, r.play_frame - r.tick_first_frame, e});
    }
}

void runs_scene_entering(Game& g) {
    RunRecorder& r = g.runs;
    r.play_frame = -1;
    r.tick_seen = 0;
    r.tick_first_frame = 0;
    const bool replayed = g.replay && g.replay->begun && !g.replay->ended;
    r.recording = plays_a_level(g) && !replayed;
    if (!r.recording) return;
    r.attempt = RunFile{};
    r.attempt.scene = g.scene().name;
    r.attempt.start = start_of(g);
    // Keys held as the level begins are part of its input.
    for (const GameInput& in : game_inputs) {
        if (!g.input().held(in.key)) continue;
        engine::InputEvent e;
        e.type = engine::EventType::key_down;
        e.key = in.key;
        e.as_input = true;
        r.attempt.events.push_back({0, 0, e});
    }
}

void runs_scene_leaving(Game& g, int target) {
    RunRecorder& r = g.runs;
    if (!r.recording) return;
    r.recording = false;
    const bool completed = target != g.scene_number() && g.level_stars_earned > 0;
    // Kept only when the level was left through its exit: a click on the
    // win button finishes it too, but is no solution to replay or to beat.
    if (!completed || !g.left_through_exit) return;
    r.attempt.play_frames = r.play_frame + 1;
    r.attempt.hash = level_state_hash(g);
    r.attempt.stars[0] = g.level_star1 > 0;
    r.attempt.stars[1] = g.level_star2 > 0;
    r.attempt.stars[2] = g.level_star3 > 0;
    keep_if_best(g, r.attempt);
}

}  // namespace game

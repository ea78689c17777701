// Recorded runs as files, and playing them again. A run file is an input
// script of tick-relative events ("t K+N EVENT") that the headless runner
// can feed as it is; the lines starting with '#' say where the run started
// from (every global and the random generator's state, taken as the level
// was entered), how long it took, the stars it earned and the fingerprint
// of the state it finished in, which a replay must reach again.
#include <charconv>
#include <sstream>

#include "campaign/campaign.h"
#include "campaign/runs.h"
#include "session/game.h"
#include "core/scene_fields.h"
#include "core/level_hash.h"

namespace game {

namespace {

// Writes an event in the words that parse_event_line reads back, so the two must change together:
// a pointer at 120, 80 becomes "pointer 120 80". A type not handled here gives an empty text.
std::string event_text(const engine::InputEvent& e) {
    const char* button = e.button == engine::Button::left ? "left" : "right";
    switch (e.type) {
        case engine::EventType::key_down: return "key_down " + std::string(engine::key_name(e.key));
        case engine::EventType::key_up: return "key_up " + std::string(engine::key_name(e.key));
        case engine::EventType::pointer: return "pointer " + std::to_string(e.x) + " " + std::to_string(e.y);
        case engine::EventType::button_down: return std::string("button_down ") + button;
        case engine::EventType::button_up: return std::string("button_up ") + button;
    }
    return {};
}

// Takes a number only if it fills the whole text: "12" is read, while "12x", an empty text or a
// value too large for 64 bits is refused.
bool whole(std::string_view s, std::int64_t& out) {
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc{} && r.ptr == s.data() + s.size();
}

// "t K" or "t K+N" and the event that follows.
bool parse_event_line(std::istringstream& in, RunEvent& out) {
    std::string at, type;
    in >> at >> type;
    // Without a plus sign, find gives npos and substr takes the whole word. So "40" is tick 40
    // with offset 0, "40+2" is tick 40 with offset 2, and "40+" fails because nothing follows the
    // sign.
    const std::size_t plus = at.find('+');
    if (!whole(std::string_view(at).substr(0, plus), out.tick)) return false;
    out.offset = 0;
    if (plus != std::string::npos && !whole(std::string_view(at).substr(plus + 1), out.offset)) return false;
    engine::InputEvent& e = out.event;
    // Marks the event as game input rather than typing; the settings page, when waiting for a key
    // to bind, passes over key events marked so.
    e.as_input = true;
    if (type == "key_down" || type == "key_up") {
        std::string key;
        in >> key;
        e.type = type == "key_down" ? engine::EventType::key_down : engine::EventType::key_up;
        e.key = engine::key_from_name(key);
        return e.key != engine::Key::none;
    }
    if (type == "pointer") {
        e.type = engine::EventType::pointer;
        in >> e.x >> e.y;
        return !in.fail();
    }
    if (type == "button_down" || type == "button_up") {
        std::string b;
        in >> b;
        e.type = type == "button_down" ? engine::EventType::button_down : engine::EventType::button_up;
        // Any word but "right" sets left here; the return below then refuses whatever is neither
        // of the two.
        e.button = b == "right" ? engine::Button::right : engine::Button::left;
        return b == "left" || b == "right";
    }
    return false;
}

}  // namespace

// Three stars in a scene named cave give "cave.star3.input". best_run_of looks for files under
// these names.
std::string best_run_file(std::string_view scene, int star) {
    return std::string(scene) + ".star" + std::to_string(star) + ".input";
}

// The inverse of run_from_text. Scene and global names are read back as single words, so a space
// in one would break its line; the random state may hold spaces, since it is read to the end of
// its line.
std::string run_to_text(const RunFile& run) {
    std::ostringstream out;
    out << "; A run of " << run.scene << " recorded by the game.\n";
    out << "# scene " << run.scene << "\n";
    out << "# frames " << run.play_frames << "\n";
    out << "# stars " << run.stars[0] << " " << run.stars[1] << " " << run.stars[2] << "\n";
    out << "# hash " << hash_text(run.hash) << "\n";
    for (const auto& [name, value] : run.start.globals) out << "# global " << name << " " << value << "\n";
    out << "# random " << run.start.random << "\n";
    for (const RunEvent& e : run.events) {
        out << "t " << e.tick;
        // An event in the first frame of its tick is written without an offset, which the reader
        // takes as 0.
        if (e.offset != 0) out << "+" << e.offset;
        out << " " << event_text(e.event) << "\n";
    }
    return out.str();
}

// Returns an empty text on success, else the reason, with a line number that counts blank and ';'
// lines too. out is cleared first and may be partly filled after a failure. A '#' line with an
// unknown word is skipped.
std::string run_from_text(std::string_view text, RunFile& out) {
    out = RunFile{};
    std::istringstream lines{std::string(text)};
    bool have_hash = false;
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        const std::string where = "line " + std::to_string(number) + ": ";
        if (line.empty() || line[0] == ';') continue;
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "#") {
            std::string what;
            in >> what;
            if (what == "scene") in >> out.scene;
            else if (what == "frames") in >> out.play_frames;
            else if (what == "stars") in >> out.stars[0] >> out.stars[1] >> out.stars[2];
            else if (what == "hash") {
                std::string h;
                in >> h;
                const auto r = std::from_chars(h.data(), h.data() + h.size(), out.hash, 16);
                // The hash must be exactly sixteen hexadecimal digits, so a shortened one is
                // refused instead of being compared as a smaller number.
                if (r.ec != std::errc{} || r.ptr != h.data() + h.size() || h.size() != 16) return where + "not a hash";
                have_hash = true;
            } else if (what == "global") {
                std::string name;
                std::int64_t value = 0;
                in >> name >> value;
                out.start.globals.emplace_back(name, value);
            } else if (what == "random") {
                std::getline(in >> std::ws, out.start.random);
            }
            // One check serves all the branches above, since a failed read leaves the stream
            // failed.
            if (in.fail()) return where + "cannot read the " + what;
            continue;
        }
        if (word != "t") return where + "not an event of a recorded run";
        RunEvent e;
        if (!parse_event_line(in, e)) return where + "cannot read the event";
        out.events.push_back(e);
    }
    // Only the scene and the hash are required: without them there is nowhere to play the run and
    // nothing to judge it by.
    if (out.scene.empty()) return "the run names no scene";
    if (!have_hash) return "the run has no final state to compare with";
    return {};
}

// Returns an empty text on success, else why the run cannot be played. The run is parsed into a
// local Replay, so a refused one leaves any earlier replay as it was. Without go_now the replay
// waits until its scene is entered.
std::string start_replay(Game& g, std::string_view run_text, bool go_now) {
    Replay r;
    if (std::string why = run_from_text(run_text, r.run); !why.empty()) return why;
    const std::optional<int> scene = g.find_scene(r.run.scene);
    if (!scene) return "there is no scene named " + r.run.scene;
    r.scene = *scene;
    // Stored before the scene change, because replay_scene_entering looks for it in the game.
    g.replay = std::move(r);
    if (go_now) {
        buttons_into_action(g);
        g.goto_scene(*scene);
    }
    return {};
}

// Needs g.replay to be set. events is both input and output: the player's events are consumed as
// controls, then the recorded events due in this frame take their place.
void replay_frame(Game& g, std::vector<engine::InputEvent>& events) {
    const RunRecorder& c = g.runs;
    Replay& r = *g.replay;
    // The player's own input steers the replay and never reaches the game.
    for (const engine::InputEvent& e : events) {
        if (e.type != engine::EventType::key_up) continue;
        switch (e.key) {
            case engine::Key::space:
                if (g.pause_requested()) g.resume();
                else g.pause();
                break;
            case engine::Key::right: r.speed = std::min(16, r.speed * 2); break;
            case engine::Key::left: r.speed = std::max(1, r.speed / 2); break;
            case engine::Key::n:
                if (g.pause_requested()) {
                    g.resume();
                    r.step = true;
                }
                break;
            case engine::Key::escape:
                // Set before leaving, so that replay_scene_leaving no longer finds a running
                // replay and passes no verdict on one the player stopped.
                r.ended = true;
                g.resume();
                g.goto_scene(g.level_active_overworld_no > 0 ? static_cast<int>(g.level_active_overworld_no) : 1);
                break;
            default: break;
        }
    }
    // Cleared before the pause check, so the player's events are dropped in paused frames as well.
    events.clear();
    if (g.paused()) return;
    // A single step: N resumed the game and set the flag; the first unpaused frame asks for the
    // pause again, yet still receives its recorded events below.
    if (r.step) {
        r.step = false;
        g.pause();
    }
    // Events are taken in file order and the loop stops at the first not yet due, so they must be
    // stored in order of time. With tick 40 first seen at frame 100, an event at 40+2 is due from
    // frame 102.
    while (r.next < r.run.events.size()) {
        const RunEvent& e = r.run.events[r.next];
        // An event of an earlier tick than the game has reached is late: the
        // play has gone another way, which the final state will show.
        const bool due = e.tick < c.tick_seen || (e.tick == c.tick_seen && c.tick_first_frame + e.offset <= c.play_frame);
        if (!due) break;
        events.push_back(e.event);
        ++r.next;
    }
    // A run that goes on well past its recorded length has gone astray.
    if (r.run.play_frames > 0 && c.play_frame > r.run.play_frames + 60) {
        // A run recorded at 600 frames is given up at frame 661. Marking it ended first keeps
        // replay_scene_leaving from showing a second message.
        r.ended = true;
        g.show_message("The replay differs from the recorded run: the level was not completed.");
        g.goto_scene(g.level_active_overworld_no > 0 ? static_cast<int>(g.level_active_overworld_no) : 1);
    }
}

// Tries three stars first, then two, then one; empty when no file is found.
std::string best_run_of(Game& g, std::string_view scene) {
    for (int star = 3; star >= 1; --star)
        if (std::optional<std::string> text = g.files.read(best_run_file(scene, star))) return *text;
    return {};
}

// No value while there is no replay or it has not ended; afterwards, whether it matched.
std::optional<bool> replay_result(const Game& g) {
    if (!g.replay || !g.replay->ended) return std::nullopt;
    return g.replay->matched;
}

bool replaying(const Game& g) {
    return g.replay && g.replay->begun && !g.replay->ended && g.scene_number() == g.replay->scene;
}

// Acts only on the first entry into the replay's scene: once begun is set, entering again does not
// put the starting state back. Recorded globals whose names are not in global_fields are passed
// over.
void replay_scene_entering(Game& g) {
    if (!g.replay || g.replay->begun || g.scene_number() != g.replay->scene) return;
    // The run starts where it was recorded from.
    for (const auto& [name, value] : g.replay->run.start.globals)
        for (const GlobalField& f : global_fields)
            if (f.name == name) static_cast<Globals&>(g).*(f.member) = value;
    // A run without a random state leaves the generator as it stands.
    if (!g.replay->run.start.random.empty()) g.random.set_state(g.replay->run.start.random);
    g.replay->begun = true;
}

// Must run while the level's stars and state are still in place, as both are judged here. Leaving
// for the same scene is a restart and counts as not completed, even with stars earned.
void replay_scene_leaving(Game& g, int target) {
    if (!replaying(g)) return;
    Replay& r = *g.replay;
    const bool completed = target != g.scene_number() && g.level_stars_earned > 0;
    r.ended = true;
    const std::uint64_t hash = level_state_hash(g);
    r.matched = completed && hash == r.run.hash;
    if (r.matched) g.show_message("The replay finished as the run was recorded.");
    else if (!completed) g.show_message("The replay differs from the recorded run: the level was not completed.");
    else g.show_message("The replay differs from the recorded run: it finished in state " + hash_text(hash) +
                        ", recorded " + hash_text(r.run.hash) + ".");
}

void replay_draw(Game& g, engine::Canvas& canvas) {
    if (!replaying(g)) return;
    std::string status = "Replay  x" + std::to_string(g.replay->speed);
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

// Unlike replaying, this does not ask which scene is current. From speed 1, two presses of Right
// give 4 game frames for each one shown.
int replay_frames_per_shown_frame(const Game& g) {
    return g.replay && g.replay->begun && !g.replay->ended ? g.replay->speed : 1;
}

}  // namespace game

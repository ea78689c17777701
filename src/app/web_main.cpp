// Gleamhollow in a browser. The page (page/index.html) loads this module;
// main mounts the player's storage (IndexedDB, through Emscripten's IDBFS, at
// /data) and, once the stored files are in, boots the game and hands its
// frames to the browser's main loop. The levels folder comes with the
// module's data file at /levels.
//
// Frames are paced by the time the browser gives each animation frame: as
// many game frames run as the scene's frame rate asks for (the last one
// drawn, the others unseen), and the page is drawn again only when the frame
// looks different from the one shown. Files the game wrote in a frame are
// copied to IndexedDB at its end.
//
// A page opened with "?step" runs no frames of its own: the tests run them
// through gleamhollow_run_frames, with real browser events queued between.
// Time then comes from the frame count, as in headless runs, so that a run
// ends in the same state as the desktop's.
//
// Message boxes and questions are modal, as on the desktop: the frame that
// shows one is suspended (Asyncify) until the player answers, while the
// browser goes on drawing and delivering events.
#include <emscripten.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "campaign/runs.h"
#include "campaign/roster.h"
#include "campaign/settings.h"
#include "core/dump.h"
#include "core/element.h"
#include "session/game.h"
#include "core/state_hash.h"
#include "engine/draw_list.h"
#include "engine/message_box.h"
#include "platform/web/web_canvas.h"
#include "platform/web/web_input.h"
#include "platform/web/web_services.h"

namespace platform {

namespace {

EM_JS(void, gh_mount_storage, (), {
    FS.mkdir("/data");
    FS.mount(IDBFS, {}, "/data");
    GH.storage.load(FS, () => Module._gleamhollow_boot());
});
EM_JS(void, gh_flush_storage, (), { GH.storage.flush(FS); });
EM_JS(int, gh_stepped, (), { return GH.stepped ? 1 : 0; });
EM_JS(int, gh_take_events, (std::int32_t* out, int capacity), { return GH.input.take(HEAP32, out >> 2, capacity); });
EM_JS(void, gh_key_names, (const char* names), { GH.input.setKeyNames(UTF8ToString(names).split(" ")); });
EM_JS(void, gh_poll_pads, (), { GH.input.pollPads(); });
EM_JS(int, gh_take_mute_presses, (), { return GH.input.takeMutePresses(); });
EM_JS(void, gh_presented, (), { GH.presented(); });
EM_JS(void, gh_game_ended, (), { GH.ended(); });
// The message shown over the game, or none: the page can tell that the game
// waits for an answer (and must not be called meanwhile).
EM_JS(void, gh_showing, (const char* text, int size), { GH.message = size < 0 ? null : UTF8ToString(text, size); });

// The game's own work in each shown frame (running its frames and drawing
// them on the page), kept for the page's figures.
class FrameCosts {
public:
    void add(double ms) {
        if (samples_.size() < limit) samples_.push_back(ms);
        else samples_[next_++ % limit] = ms;
    }
    nlohmann::json summary() const {
        std::vector<double> s = samples_;
        std::sort(s.begin(), s.end());
        auto at = [&](double q) { return s.empty() ? 0.0 : s[static_cast<std::size_t>(q * static_cast<double>(s.size() - 1))]; };
        return {{"frames", s.size()}, {"median_ms", at(0.5)}, {"p95_ms", at(0.95)}, {"max_ms", s.empty() ? 0.0 : s.back()}};
    }
    void clear() {
        samples_.clear();
        next_ = 0;
    }

private:
    static constexpr std::size_t limit = 4096;
    std::vector<double> samples_;
    std::size_t next_ = 0;
};

class WebRun {
public:
    WebRun();
    void loop();                 // one animation frame of the browser
    int run_frames(int count);   // the stepped page's frames
    game::Game& game() { return *game_; }
    const FrameCosts& costs() const { return costs_; }
    const FrameCosts& paint_costs() const { return paint_costs_; }
    void clear_costs() {
        costs_.clear();
        paint_costs_.clear();
    }

private:
    void take_events();
    void frames(int count);
    void present();
    void modal(std::string_view text, std::string_view prompt,
               const std::function<bool(const RawEvent&, bool& answer)>& settles, bool& answer);
    void flush_if_written();

    std::unique_ptr<game::Game> game_;
    WebServices services_;
    WebCanvas canvas_;
    WebInput input_;
    bool stepped_ = false;
    bool ended_ = false;
    std::vector<engine::InputEvent> events_, after_modal_;
    std::vector<std::int32_t> raw_;
    engine::DrawList drawn_, shown_;
    bool stale_ = true;
    double last_ms_ = -1, due_ = 0;
    std::uint64_t flushed_changes_ = 0;
    FrameCosts costs_, paint_costs_;  // all the work of a shown frame; its painting alone
};

std::unique_ptr<game::Game> booted_game() {
    auto g = std::make_unique<game::Game>();
    for (const std::string& problem : game::build_roster(*g, "/levels")) emscripten_log(EM_LOG_WARN, "%s", problem.c_str());
    // The browser build has no threads: saves are written at the end of the
    // frame that asks for them.
    g->files.write_on_the_caller(true);
    g->files.set_directory("/data");
    game::load_settings(*g);
    // Play opens at the level map played last.
    const std::string& last = g->settings.last_map;
    if (auto n = last.empty() ? std::nullopt : g->find_scene(last); n && *n > 0) g->boot_target = *n;
    return g;
}

WebRun::WebRun() : game_(booted_game()), services_(game_->sound_bank), canvas_(game_->pictures) {
    std::string names;
    for (int k = 0; k < static_cast<int>(engine::Key::count); ++k) {
        if (k) names += ' ';
        names += engine::key_name(static_cast<engine::Key>(k));
    }
    gh_key_names(names.c_str());
    stepped_ = gh_stepped() != 0;
    services_.set_frame_time(stepped_);
    game::Game& g = *game_;
    const game::Settings& settings = g.settings;
    services_.set_volume(settings.volume);
    services_.set_muted(settings.mute);
    services_.set_music_volume(settings.music_volume);
    canvas_.set_smooth_scaling(settings.smooth_scaling);
    services_.set_on_scaling([this](bool smooth) {
        canvas_.set_smooth_scaling(smooth);
        stale_ = true;
    });
    input_.set_pad_bindings([&g](std::string_view button) { return game::input_of_button(g.settings, button); });
    services_.set_modal(
        [this](std::string_view text) {
            bool unused = false;
            modal(text, engine::message_box_go_on, [](const RawEvent&, bool&) { return true; }, unused);
        },
        [this](std::string_view question) {
            // Y or Enter, or a click on the left half, answer yes; N or
            // Escape, or a click on the right half, answer no.
            bool yes = false;
            const int half = game_->scene_width() / 2;
            modal(question, "Y, Enter or the left half: yes     N, Escape or the right half: no",
                  [half](const RawEvent& e, bool& answer) {
                      if (e.type == RawType::button_up) {
                          answer = e.b < half;
                          return true;
                      }
                      using engine::Key;
                      const Key k = static_cast<Key>(e.a);
                      answer = k == Key::y || k == Key::enter;
                      return answer || k == Key::n || k == Key::escape;
                  },
                  yes);
            return yes;
        });
    drawn_.set_bar_height(canvas_.bar_height());
    shown_.set_bar_height(canvas_.bar_height());
    drawn_.set_measure(&canvas_);
    shown_.set_measure(&canvas_);
    g.set_services(&services_);
    g.start(0);
    // Something to look at while the first frame gets the game going.
    g.draw_title(canvas_);
}

void WebRun::take_events() {
    gh_poll_pads();
    // M mutes as the settings page's line does, and is kept with it.
    for (int n = gh_take_mute_presses(); n > 0; --n) {
        services_.set_muted(!services_.muted());
        game::remember_mute(*game_, services_.muted());
    }
    events_.clear();
    events_.swap(after_modal_);
    while (true) {
        raw_.resize(4 * 64);
        const int n = gh_take_events(raw_.data(), 64);
        for (int i = 0; i < n; ++i) {
            const RawEvent e{static_cast<RawType>(raw_[4 * i]), raw_[4 * i + 1], raw_[4 * i + 2], raw_[4 * i + 3]};
            input_.take(e, events_);
        }
        if (n < 64) break;
    }
}

// Runs frames, the last one drawn; the events taken go to the first.
void WebRun::frames(int count) {
    game::Game& g = *game_;
    for (int i = 0; i < count && !ended_; ++i) {
        for (int extra = g.frames_per_shown_frame() - 1; extra > 0 && !g.quit_requested(); --extra) {
            g.run_unseen_frame(events_);
            events_.clear();
        }
        if (i + 1 < count) {
            g.run_unseen_frame(events_);
        } else {
            drawn_.clear();
            g.run_frame(events_, drawn_);
        }
        events_.clear();
        // A page has nothing to quit to: the run ends, and the page says so.
        if (g.quit_requested()) {
            ended_ = true;
            gh_game_ended();
        }
    }
}

void WebRun::present() {
    if (stale_ || !(drawn_ == shown_)) {
        const double start = emscripten_get_now();
        drawn_.replay(canvas_);
        paint_costs_.add(emscripten_get_now() - start);
        std::swap(drawn_, shown_);
        stale_ = false;
        gh_presented();
    }
}

void WebRun::flush_if_written() {
    if (game_->files.changes() == flushed_changes_) return;
    flushed_changes_ = game_->files.changes();
    gh_flush_storage();
}

void WebRun::loop() {
    if (ended_) return;
    const double now = emscripten_get_now();
    services_.pump_audio();
    if (stepped_) {
        if (stale_) present();
        return;
    }
    if (last_ms_ < 0) last_ms_ = now;
    due_ += (now - last_ms_) * game_->frame_rate() / 1000.0;
    last_ms_ = now;
    // A quarter frame of slack keeps a 60-frame scene at one frame per
    // animation frame of a 60 Hz display despite the jitter of its times;
    // after a stall (a hidden tab) the game goes on rather than catching up.
    int count = static_cast<int>(due_ + 0.25);
    if (count > 4) {
        count = 4;
        due_ = 0;
    } else {
        due_ -= count;
    }
    if (count == 0) return;
    take_events();
    frames(count);
    present();
    costs_.add(emscripten_get_now() - now);
    flush_if_written();
}

int WebRun::run_frames(int count) {
    int run = 0;
    for (; run < count && !ended_; ++run) {
        const double start = emscripten_get_now();
        take_events();
        frames(1);
        present();
        costs_.add(emscripten_get_now() - start);
        flush_if_written();
    }
    return run;
}

// The scene as it stands with the message over it, until an event settles
// it. The key press that settles it never reaches the game, nor does its
// release; keys let go meanwhile do. Called from inside a frame (most often
// a scene entry reading a progress file), which waits meanwhile.
void WebRun::modal(std::string_view text, std::string_view prompt,
                   const std::function<bool(const RawEvent&, bool& answer)>& settles, bool& answer) {
    engine::MessageOverCanvas over(canvas_, text, prompt);
    game_->render(over);
    stale_ = true;  // the box covers what was on screen
    gh_presented();
    gh_showing(text.data(), static_cast<int>(text.size()));
    struct Gone {
        ~Gone() { gh_showing(nullptr, -1); }
    } gone;
    while (true) {
        emscripten_sleep(30);
        raw_.resize(4 * 64);
        const int n = gh_take_events(raw_.data(), 64);
        for (int i = 0; i < n; ++i) {
            const RawEvent e{static_cast<RawType>(raw_[4 * i]), raw_[4 * i + 1], raw_[4 * i + 2], raw_[4 * i + 3]};
            const bool may_settle = e.type == RawType::key_down || e.type == RawType::button_up;
            if (may_settle && settles(e, answer)) {
                if (e.type == RawType::key_down) input_.swallow_release_of(e.b);
                // What is still queued waits for the frames after the box.
                return;
            }
            if (e.type == RawType::key_up) input_.take(e, after_modal_);
        }
    }
}

std::unique_ptr<WebRun> page_run;  // the page's one run of the game
std::string answer_text;           // what the last question of the page answers

}  // namespace

}  // namespace platform

using platform::page_run;

// ---- called by the page --------------------------------------------------
// None of these may be called while a message is up (GH.message is set): the
// frame that shows it is suspended, and the game is not to be entered then.

extern "C" {

EMSCRIPTEN_KEEPALIVE void gleamhollow_boot() {
    page_run = std::make_unique<platform::WebRun>();
    emscripten_set_main_loop([] { page_run->loop(); }, 0, 0);
}

// The stepped page's frames (a test's); returns how many ran.
EMSCRIPTEN_KEEPALIVE int gleamhollow_run_frames(int count) { return page_run ? page_run->run_frames(count) : 0; }

// Runs the stepped page's frames until the next frame is frame_goal, a
// tick completes (when stop_on_tick), the scene changes or limit frames
// have run; returns how many ran.
EMSCRIPTEN_KEEPALIVE int gleamhollow_run_until(double frame_goal, int stop_on_tick, int limit) {
    if (!page_run) return 0;
    game::Game& g = page_run->game();
    const auto scene = g.scene_number();
    const auto ticks = g.ticks_in_visit;
    int run = 0;
    while (run < limit && static_cast<double>(g.frame()) < frame_goal) {
        if (page_run->run_frames(1) == 0) break;
        ++run;
        if (g.scene_number() != scene || (stop_on_tick && g.ticks_in_visit != ticks)) break;
    }
    return run;
}

// Where the game stands: the next frame's number, the scene, its frame and
// ticks, and whether play is paused under a menu.
EMSCRIPTEN_KEEPALIVE const char* gleamhollow_status() {
    nlohmann::json j = nullptr;
    if (page_run) {
        game::Game& g = page_run->game();
        // The names of PauseMenu::Page, in its order.
        static constexpr const char* pages[] = {"closed", "pause", "quit", "settings"};
        j = {{"frame", g.frame()}, {"scene", g.scene().name}, {"scene_number", g.scene_number()},
             {"scene_frame", g.scene_frame()}, {"tick", g.ticks_in_visit}, {"paused", g.paused()},
             {"menu", pages[static_cast<int>(g.menu.page)]}, {"pending", g.scene_change_pending()},
             {"stars_total", g.level_stars_total}, {"messages", g.messages}};
    }
    platform::answer_text = j.dump();
    return platform::answer_text.c_str();
}

// The whole state as the headless runner dumps it (JSON).
EMSCRIPTEN_KEEPALIVE const char* gleamhollow_dump() {
    platform::answer_text = page_run ? game::dump_state(page_run->game()).dump() : "null";
    return platform::answer_text.c_str();
}

// The state hash of the headless runner's --hash.
EMSCRIPTEN_KEEPALIVE const char* gleamhollow_hash() {
    platform::answer_text = page_run ? game::state_hash_text(page_run->game()) : "";
    return platform::answer_text.c_str();
}

// The drawn areas (scene pixels) of the objects of a kind, in placement
// order, with a level tile's number and stars.
EMSCRIPTEN_KEEPALIVE const char* gleamhollow_areas(const char* kind_name) {
    nlohmann::json out = nlohmann::json::array();
    if (page_run) {
        game::Game& g = page_run->game();
        if (const engine::Kind* kind = g.find_kind(kind_name)) {
            for (engine::Object* o : g.objects_of(*kind)) {
                const engine::World::Area a = g.drawn_area(*o);
                nlohmann::json j = {{"x", a.x}, {"y", a.y}, {"w", a.w}, {"h", a.h}};
                if (const auto* t = dynamic_cast<const game::SceneThing*>(static_cast<game::Thing*>(o))) {
                    j["level_no"] = t->level_no;
                    j["stars"] = t->stars;
                }
                out.push_back(std::move(j));
            }
        }
    }
    platform::answer_text = out.dump();
    return platform::answer_text.c_str();
}

// The game's own work per shown frame so far (all of it, and the painting
// of the frames that changed); a non-zero argument starts the count afresh.
EMSCRIPTEN_KEEPALIVE const char* gleamhollow_frame_costs(int restart) {
    platform::answer_text = page_run ? nlohmann::json{{"frame", page_run->costs().summary()},
                                                      {"painting", page_run->paint_costs().summary()}}.dump()
                                     : "null";
    if (page_run && restart) page_run->clear_costs();
    return platform::answer_text.c_str();
}

}  // extern "C"

int main() {
    platform::gh_mount_storage();
    return 0;
}

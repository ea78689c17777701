// The headless runner: the project's test harness and the level designer's
// tool. It boots as the game does, goes on to the chosen scene, feeds the
// frames from an input script and dumps the state as JSON Lines.
#include "app/runner.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/input_script.h"
#include "app/script_player.h"
#include "app/soak.h"
#include "campaign/runs.h"
#include "campaign/roster.h"
#include "core/dump.h"
#include "core/state_hash.h"
#include "session/game.h"
#include "platform/headless/headless_services.h"
#include "platform/sdl/offscreen.h"
#include "platform/sdl/assets_dir.h"
#include "platform/user_data_dir.h"
#include "platform/data_dirs.h"

namespace app {

// Sets up a game from the options and plays it frame by frame without a window, down to an exit
// status. run_headless loads the input script, has set_up_game build the game and choose the scene
// to boot, and hands both to a HeadlessRun, whose loop lasts until done() or the frame limit.
// Setup owns the game and the run borrows it, so the Setup must outlive the run. Apart from soak
// runs, status 2 means the run could not begin and 1 that it missed its goal or could not write a
// picture.
std::filesystem::path data_dir_of(const Options& options) {
    return options.data_dir.empty() ? platform::user_data_dir() : std::filesystem::path(options.data_dir);
}

namespace {

// On the map: the tile opens for good and is clicked; without a tile the
// game goes straight on to the scene.
void open_from_map(game::Game& g, const MapEntry& entry, int scene, ScriptPlayer& player) {
    // An empty tile_kind means that no tile opens the scene; kind then stays null and the direct
    // jump below is taken.
    const game::GameKind* kind = entry.tile_kind.empty() ? nullptr : g.kind(entry.tile_kind);
    game::SceneThing* tile = nullptr;
    if (kind) {
        const auto all = g.objects_of(*kind);
        // The index was counted over the placed objects of the scene definition, while this list
        // holds the objects of the running game, so it is checked against the list's size before
        // use.
        if (entry.tile_index >= 0 && entry.tile_index < static_cast<int>(all.size()))
            tile = static_cast<game::SceneThing*>(all[static_cast<std::size_t>(entry.tile_index)]);
    }
    if (!tile) {
        g.goto_scene(scene);
        return;
    }
    tile->level_unlocked = 1;
    const engine::World::Area a = g.drawn_area(*tile);
    engine::InputEvent e;
    // Aims at the middle of the drawn tile, cut to a whole number: x 100 and width 33 give 116.
    e.x = static_cast<int>(a.x + a.w / 2);
    e.y = static_cast<int>(a.y + a.h / 2);
    e.type = engine::EventType::pointer;
    player.add_event(g.frame(), e);
    e.type = engine::EventType::button_down;
    e.button = engine::Button::left;
    player.add_event(g.frame(), e);
    e.type = engine::EventType::button_up;
    player.add_event(g.frame() + 1, e);
}

}  // namespace

bool open_from_map_when_there(game::Game& g, const MapEntry& entry, int scene, ScriptPlayer& player) {
    // False means try again before the next frame. The map must have got past its frame 0 with no
    // scene change under way. After a true the caller has to stop asking, or the tile would be
    // clicked again while the map is still up.
    if (g.scene_number() != entry.map || g.scene_change_pending() || g.scene_frame() < 1) return false;
    open_from_map(g, entry, scene, player);
    return true;
}

MapEntry find_map_entry(const game::Game& g, int scene) {
    MapEntry entry;
    for (std::size_t m = 0; m < g.scenes.size(); ++m) {
        const engine::SceneDef& def = g.scenes[m];
        // The presence of the setting makes a scene a level map; its value is not looked at.
        const bool is_map = std::any_of(def.settings.begin(), def.settings.end(),
                                        [](const auto& s) { return s.first == "enter_level_map"; });
        if (!is_map) continue;
        // Keeps the first map as the fallback for a scene without a tile. If maps 1 and 20 exist
        // and the tile is on 20, this holds 1 until the match below replaces it.
        if (entry.map < 0) entry.map = static_cast<int>(m);
        for (std::size_t i = 0; i < def.placed.size(); ++i) {
            const engine::PlacedObject& p = def.placed[i];
            const std::string_view kind = p.kind->name;
            if (kind != "o_jump_to_level" && kind != "o_jump_to_tutorial") continue;
            for (const auto& [name, value] : p.fields) {
                // Field values are text, so the scene number is compared in its decimal form:
                // scene 7 matches "7" but not "07". The first match in roster order, then in
                // placing order, wins.
                if (name != "var_room_ID" || value != std::to_string(scene)) continue;
                entry.map = static_cast<int>(m);
                entry.tile_kind = kind;
                // The how-many-th object of its kind the tile is on its map.
                entry.tile_index = 0;
                // Counts the earlier objects of the same kind, so in a list of tile, wall, tile
                // the second tile gets index 1.
                for (std::size_t j = 0; j < i; ++j)
                    if (def.placed[j].kind == p.kind) ++entry.tile_index;
                return entry;
            }
        }
    }
    return entry;
}

// A problem that stops the setup is returned in error, with the game already made but only partly
// set up, so callers must test error before they use the rest.
Setup set_up_game(const Options& options) {
    Setup s;
    s.game = std::make_unique<game::Game>();
    game::Game& g = *s.game;
    const std::filesystem::path levels = options.levels_dir.empty() ? platform::find_levels_dir() : std::filesystem::path(options.levels_dir);
    // Without its levels the game would open on empty placeholder scenes.
    if (std::error_code ec; !std::filesystem::is_directory(levels, ec)) {
        s.error = "no levels folder at " + levels.string() + " (--levels-dir names one)";
        return s;
    }
    // Roster problems are printed and the setup goes on; they do not fill error.
    for (const std::string& problem : game::build_roster(g, levels)) std::cerr << problem << "\n";
    if (!options.scene.empty()) {
        // A file, a scene of the roster, or a scene file of that name in the
        // levels folder.
        std::error_code ec;
        // An existing file wins over a roster scene of the same name, and that wins over the
        // levels folder. The folder is searched for bare names only: "cave" may become cave.scene
        // in there, but "sub/cave" may not, because its filename differs from the whole path.
        std::filesystem::path file(options.scene);
        if (!std::filesystem::is_regular_file(file, ec) && !g.find_scene(options.scene) &&
            file.filename() == file && std::filesystem::is_regular_file(levels / (options.scene + ".scene"), ec))
            file = levels / (options.scene + ".scene");
        if (std::filesystem::is_regular_file(file, ec)) {
            auto loaded = g.load_scene_file(file);
            if (loaded.number < 0) {
                s.error = loaded.error;
                return s;
            }
            g.boot_target = loaded.number;
        } else if (auto n = g.find_scene(options.scene)) {
            g.boot_target = *n;
        } else {
            s.error = "no scene or scene file named " + options.scene;
            return s;
        }
    }
    // Noted before --via-map turns boot_target to the map, so that the run still knows which scene
    // it is meant to reach.
    s.chosen_scene = g.boot_target;
    if (options.via_map) {
        s.entry = find_map_entry(g, s.chosen_scene);
        // A scene without a tile passes, as it still has the first map; this fails when the roster
        // holds no level map at all.
        if (s.entry.map < 0) {
            s.error = "no level map to enter " + options.scene + " from";
            return s;
        }
        g.boot_target = s.entry.map;
    }
    g.files.set_directory(data_dir_of(options));
    if (options.seed) g.random.seed(*options.seed);
    // Has to come before the block below, which reads last_map from the settings.
    game::load_settings(g);
    // Play opens at the level map played last.
    if (options.scene.empty() && options.replay.empty()) {
        const std::string& last = g.settings.last_map;
        // A name the roster does not know leaves the boot target as it was, and so does scene
        // number 0.
        if (auto n = last.empty() ? std::nullopt : g.find_scene(last); n && *n > 0) g.boot_target = *n;
    }
    if (!options.replay.empty()) {
        std::ifstream in(options.replay, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Catches a file that could not be opened. Reading through rdbuf does not change the flags
        // of in, so an empty file gets past here and start_replay judges its text.
        if (!in) {
            s.error = options.replay + ": cannot read the recorded run";
            return s;
        }
        if (std::string why = game::start_replay(g, text.str(), false); !why.empty()) {
            s.error = options.replay + ": " + why;
            return s;
        }
        // The run plays in its own scene; a --scene that names another is a mistake.
        const int scene = g.replay->scene;
        if (!options.scene.empty() && g.boot_target != scene) {
            s.error = options.replay + ": the run was recorded in " + g.replay->run.scene + ", not in " + options.scene;
            return s;
        }
        g.boot_target = scene;
    }
    return s;
}

std::string load_input_script(const std::string& file, InputScript& script) {
    // Cleared first, so an empty file name or an unreadable file leaves the empty script rather
    // than an earlier one.
    script = InputScript{};
    if (file.empty()) return {};
    std::ifstream in(file, std::ios::binary);
    std::error_code not_a_file;
    if (!in || !std::filesystem::is_regular_file(file, not_a_file)) return file + ":0: cannot read the input script";
    std::error_code ec;
    // Tested before reading, so an oversized file is not pulled into memory. If the size cannot be
    // told, the limit is passed over.
    if (const auto bytes = std::filesystem::file_size(file, ec); !ec && bytes > max_script_bytes)
        return file + ":0: the file is larger than " + std::to_string(max_script_bytes) + " bytes";
    std::stringstream ss;
    ss << in.rdbuf();
    return parse_input_script(ss.str(), file, script);
}

void report_speed(std::ostream& out, std::int64_t frames, double seconds, int frame_rate) {
    // For 600 frames in 2 seconds at 60 frames a second this gives about 3333 us a frame; those
    // frames stand for 10 seconds of play, so the line ends with 5 x real time. Zero frames or
    // zero seconds print 0 instead of dividing.
    const double per_frame_us = frames > 0 ? seconds * 1e6 / static_cast<double>(frames) : 0;
    const double real_seconds = static_cast<double>(frames) / (frame_rate > 0 ? frame_rate : 60);
    out << "speed: " << frames << " frames in " << seconds << " s, " << per_frame_us << " us a frame, "
        << (seconds > 0 ? real_seconds / seconds : 0) << " x real time\n";
}

namespace {

// Where a --via-map run is: on its way to the map, clicking the tile, in the
// chosen scene, or out of it again. Every other run starts in the scene.
enum class MapStage { to_map, clicking_tile, in_scene, left_scene };

// One headless run of a scene, from booting to the verdict.
class HeadlessRun {
public:
    HeadlessRun(const Options& options, Setup& setup, const InputScript& script, std::ostream& out, std::ostream& err)
        : options_(options), setup_(setup), g_(*setup.game), out_(out), err_(err), player_(script), services_(err) {
        // A seed on the command line, already set by set_up_game, wins over the script's.
        if (script.seed && !options.seed) g_.random.seed(*script.seed);
        g_.set_services(&services_);
    }
    // The game outlives this object and holds a pointer to services_, which is about to go, so the
    // pointer has to be taken back here.
    ~HeadlessRun() { g_.set_services(nullptr); }

    // Empty when the dump (if any) can be written, else why not.
    std::string open_dump() {
        // Without --dump, dump_ stays null and write_dump does nothing, so the callers need not
        // ask. Must be called before run().
        if (options_.dump == "-") dump_ = &out_;
        else if (!options_.dump.empty()) {
            dump_file_.open(options_.dump, std::ios::binary | std::ios::trunc);
            if (!dump_file_) return "cannot write the dump file " + options_.dump;
            dump_ = &dump_file_;
        }
        return {};
    }

    int run() {
        player_.set_target_scene(setup_.chosen_scene);
        // The callback holds this, so the object must not be moved or copied once it is attached.
        player_.attach(g_, [this] { if (options_.dump_every == "tick") write_dump(); });
        if (!options_.pictures_dir.empty()) {
            std::error_code ec;
            // A failure here is not reported at once; it shows when take_picture cannot save its
            // file.
            std::filesystem::create_directories(options_.pictures_dir, ec);
        }
        g_.start(0);
        frame_limit_ = frame_limit();
        const auto started = std::chrono::steady_clock::now();
        for (std::int64_t f = 0; f < frame_limit_; ++f, ++frames_run_) {
            if (!play_frame(f)) return 1;
            if (done()) break;
        }
        if (options_.speed) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            report_speed(err_, frames_run_, seconds, g_.frame_rate());
        }
        if (!options_.replay.empty()) return finish_replay();
        // The result is kept rather than returned, so that the hash and the screenshot still come
        // out for a run that missed its goal.
        const bool reached = options_.via_map ? finish_via_map() : finish_play();
        if (options_.hash) out_ << "hash " << game::state_hash_text(g_) << "\n";
        if (!options_.screenshot.empty() && !write_screenshot()) return 1;
        return reached ? 0 : 1;
    }

private:
    std::int64_t frame_limit() const {
        // An explicit --frames is taken as it is; the others are ceilings against a run that does
        // not end. --ticks 100 allows 1000 + 40 * 100 = 5000 frames, a via-map run 108000, which
        // is half an hour at 60 frames a second, and a plain run 600.
        if (options_.frames) return *options_.frames;
        if (options_.ticks) return 1000 + 40 * *options_.ticks;
        if (g_.replay) return 1000 + g_.replay->run.play_frames;
        return options_.via_map ? 60 * 60 * 30 : 600;
    }

    int chosen() const { return setup_.chosen_scene; }
    const std::string& chosen_name() const { return g_.scenes[static_cast<std::size_t>(chosen())].name; }

    void write_dump() {
        if (dump_) *dump_ << game::dump_state(g_).dump() << "\n";
    }

    // One frame; false when a picture could not be written.
    bool play_frame(std::int64_t f) {
        // The stage test comes first and the stage changes on success, so the tile is clicked
        // once.
        if (stage_ == MapStage::to_map && open_from_map_when_there(g_, setup_.entry, chosen(), player_))
            stage_ = MapStage::clicking_tile;
        // Runs on the first frame of each entry. A run still bound for the map is left out, so
        // that the click is not skipped when the chosen scene is the map itself.
        if (g_.scene_frame() == 0 && g_.scene_number() == chosen() && stage_ != MapStage::to_map) stage_ = MapStage::in_scene;
        events_.clear();
        player_.events_for_next_frame(events_);
        // Noted before the frame is played, because that frame may leave the scene and the game's
        // counters would then belong to the next one. finish_via_map reports these copies.
        if (g_.scene_number() == chosen()) {
            visit_restarts_ = g_.scene_restarts();
            visit_ticks_ = g_.ticks_in_visit;
        }
        g_.run_unseen_frame(events_);
        // Counts from frame 0: --picture-every 10 takes frames 0, 10, 20 and so on.
        if (!options_.pictures_dir.empty() && f % options_.picture_every == 0 && !take_picture(f)) return false;
        return true;
    }

    // Whether the run has come to its end after this frame.
    bool done() {
        // Comes before the per-frame dump, since finish_via_map writes this same state with
        // left_scene added and it would otherwise appear twice.
        if (options_.via_map && stage_ == MapStage::in_scene && g_.scene_number() != chosen()) {
            stage_ = MapStage::left_scene;
            return true;
        }
        // Written ahead of the tests that end the run, so the last frame has its line too; this is
        // why finish_replay and finish_play write no final dump in this mode.
        if (options_.dump_every == "frame") write_dump();
        if (g_.quit_requested()) return true;
        if (!options_.replay.empty() && game::replay_result(g_)) return true;
        // Waits for the chosen scene to have been entered, so ticks spent on the way there do not
        // count, and for any pending scene change to be over.
        if (options_.ticks && player_.target_entries() > 0 && g_.ticks_in_visit >= *options_.ticks &&
            !g_.scene_change_pending()) {
            ticks_reached_ = true;
            return true;
        }
        return false;
    }

    // --replay: the verdict of the replay is the run's.
    int finish_replay() {
        // Empty means the replay is still going, false that it ended without matching. Both give
        // status 1, but the message is for the first.
        const std::optional<bool> matched = game::replay_result(g_);
        if (!matched) err_ << "the replay had not ended after " << frame_limit_ << " frames\n";
        if (options_.dump_every != "frame") write_dump();
        return matched && *matched ? 0 : 1;
    }

    // --via-map: the scene must have been left; the dump says how.
    bool finish_via_map() {
        // Set in done() when the scene number changes; a run ended by a quit or by the frame limit
        // does not count as having left.
        const bool left = stage_ == MapStage::left_scene;
        if (!left) err_ << "the run ended after " << frame_limit_ << " frames without leaving " << chosen_name() << "\n";
        if (dump_) {
            nlohmann::json state = game::dump_state(g_);
            state["left_scene"] = {{"scene", chosen_name()}, {"restarts", visit_restarts_}, {"ticks", visit_ticks_},
                                   {"left", left}};
            *dump_ << state.dump() << "\n";
        }
        return left;
    }

    // Plain play: with --ticks, that many ticks of the scene must have come.
    bool finish_play() {
        // Without --ticks there is no goal to miss, and the run counts as reached however it
        // ended.
        const bool reached = !options_.ticks || ticks_reached_;
        if (!reached) err_ << "the run ended after " << frame_limit_ << " frames before tick " << *options_.ticks << "\n";
        if (options_.dump_every != "frame") write_dump();
        return reached;
    }

    // --pictures: what the window would show, every few frames, as
    // DIR/frame_NNNNNN.png (for an animation of a run).
    bool take_picture(std::int64_t frame) {
        // The renderer is kept from one picture to the next and built anew when the scene's size
        // changes, for instance after moving to another scene. The bar height must be added here
        // just as in the construction, or it would be rebuilt each time.
        if (!pictures_ || pictures_->width() != g_.scene_width() ||
            pictures_->height() != g_.scene_height() + engine::head_up_bar_height) {
            pictures_ = std::make_unique<platform::OffscreenRenderer>(
                g_.scene_width(), g_.scene_height() + engine::head_up_bar_height, g_.pictures, platform::find_assets_dir());
            pictures_->canvas().set_bar_height(engine::head_up_bar_height);
        }
        g_.render(pictures_->canvas());
        char name[32];
        // Zero padding keeps the names in frame order: frame 42 becomes frame_000042.png. Even the
        // longest 64-bit number fits, with 30 characters and the ending null in 32 bytes.
        std::snprintf(name, sizeof name, "frame_%06lld.png", static_cast<long long>(frame));
        std::string why;
        if (pictures_->save_png(std::filesystem::path(options_.pictures_dir) / name, why)) return true;
        err_ << "cannot write a picture into " << options_.pictures_dir << ": " << why << "\n";
        return false;
    }

    // The picture the window shows: the head-up bar above the play field.
    bool write_screenshot() {
        // Has its own renderer, as pictures_ exists only when --pictures was given.
        platform::OffscreenRenderer shot(g_.scene_width(), g_.scene_height() + engine::head_up_bar_height, g_.pictures,
                                         platform::find_assets_dir());
        shot.canvas().set_bar_height(engine::head_up_bar_height);
        g_.render(shot.canvas());
        std::string why;
        if (shot.save_png(options_.screenshot, why)) return true;
        err_ << "cannot write the screenshot " << options_.screenshot << ": " << why << "\n";
        return false;
    }

    const Options& options_;
    Setup& setup_;
    game::Game& g_;
    std::ostream& out_;
    std::ostream& err_;
    ScriptPlayer player_;
    platform::HeadlessServices services_;
    std::ofstream dump_file_;
    // Not owned: points at out_ or at dump_file_, or is null when no dump was asked for.
    std::ostream* dump_ = nullptr;
    // Reads options_, so it must stay declared after it; members are initialised in the order of
    // their declaration.
    MapStage stage_ = options_.via_map ? MapStage::to_map : MapStage::in_scene;
    std::int64_t frame_limit_ = 0, frames_run_ = 0;
    int visit_restarts_ = 0;
    std::int64_t visit_ticks_ = 0;
    bool ticks_reached_ = false;
    std::vector<engine::InputEvent> events_;
    std::unique_ptr<platform::OffscreenRenderer> pictures_;
};

}  // namespace

int run_headless(const Options& options, std::ostream& out, std::ostream& err) {
    // Soak runs part here, before any script is read or game set up by this function.
    if (options.soak) return run_soak(options, out, err);
    InputScript script;
    // Read before the game is built, so a mistake in the script is reported without loading the
    // roster.
    if (std::string e = load_input_script(options.input, script); !e.empty()) {
        err << e << "\n";
        return 2;
    }
    // Must be declared before run: locals are destroyed in reverse order, and the destructor of
    // run still uses the game held here.
    Setup setup = set_up_game(options);
    if (!setup.error.empty()) {
        err << setup.error << "\n";
        return 2;
    }
    HeadlessRun run(options, setup, script, out, err);
    if (std::string e = run.open_dump(); !e.empty()) {
        err << e << "\n";
        return 2;
    }
    return run.run();
}

}  // namespace app

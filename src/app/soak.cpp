// Random play for the soak. The input generator is separate from the game's
// own random generator, both seeded from --seed, so the game's draws stay
// its own and the run is the same on every repeat.
#include "app/soak.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <ostream>
#include <vector>

#include <unistd.h>

#include "app/runner.h"
#include "campaign/roster.h"
#include "session/game.h"
#include "core/state_hash.h"
#include "engine/canvas.h"
#include "engine/random.h"
#include "platform/headless/headless_services.h"
#include "platform/data_dirs.h"

namespace app {

namespace {

namespace fs = std::filesystem;
using engine::EventType;
using engine::InputEvent;
using engine::Key;

// A key or button held until a frame, then let go.
struct Held {
    InputEvent release;
    std::int64_t until = 0;
};

// One frame of random input. Most frames bring nothing; otherwise one action
// starts: an arrow (alone or with a second one for a diagonal), Ctrl for a
// grab, Space for dynamite, a speed key, or a touch: the pointer pressed
// somewhere in the scene, dragged about and let go.
class RandomPlayer {
public:
    explicit RandomPlayer(std::uint64_t seed) : rng_(seed) {}

    void frame(game::Game& g, std::vector<InputEvent>& events) {
        const std::int64_t now = g.frame();
        for (auto it = held_.begin(); it != held_.end();) {
            if (it->until <= now) {
                events.push_back(it->release);
                it = held_.erase(it);
            } else {
                ++it;
            }
        }
        touching_ = std::any_of(held_.begin(), held_.end(),
                                [](const Held& h) { return h.release.type == EventType::button_up; });
        if (touching_ && rng_.below(3) == 0) events.push_back(pointer_near(g));
        if (rng_.below(6) != 0) return;
        static constexpr Key arrows[] = {Key::left, Key::right, Key::up, Key::down};
        switch (rng_.below(20)) {
        case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9:
            press(arrows[rng_.below(4)], now, events);
            break;
        case 10:
            press(arrows[rng_.below(2)], now, events);
            press(arrows[2 + rng_.below(2)], now, events);
            break;
        case 11: case 12: press(Key::ctrl, now, events); break;
        case 13: press(Key::space, now, events); break;
        case 14: press(rng_.below(2) ? Key::kp_plus : Key::kp_minus, now, events); break;
        case 15: case 16: {
            if (touching_) break;
            InputEvent at{EventType::pointer, Key::none, engine::Button::left,
                          static_cast<int>(rng_.below(std::max(1, g.scene_width()))),
                          static_cast<int>(rng_.below(std::max(1, g.scene_height())))};
            last_x_ = at.x;
            last_y_ = at.y;
            events.push_back(at);
            InputEvent down{EventType::button_down, Key::none, engine::Button::left, 0, 0};
            events.push_back(down);
            InputEvent up{EventType::button_up, Key::none, engine::Button::left, 0, 0};
            held_.push_back({up, now + 1 + rng_.below(40)});
            break;
        }
        default: break;
        }
    }

    // Now and then the level starts again, as when the player dies.
    bool restart_now() { return rng_.below(4000) == 0; }

private:
    void press(Key k, std::int64_t now, std::vector<InputEvent>& events) {
        for (const Held& h : held_)
            if (h.release.type == EventType::key_up && h.release.key == k) return;
        events.push_back({EventType::key_down, k, engine::Button::left, 0, 0});
        held_.push_back({{EventType::key_up, k, engine::Button::left, 0, 0}, now + 1 + rng_.below(30)});
    }
    InputEvent pointer_near(const game::Game& g) {
        last_x_ = std::clamp(last_x_ + static_cast<int>(rng_.between(-48, 48)), 0, std::max(0, g.scene_width() - 1));
        last_y_ = std::clamp(last_y_ + static_cast<int>(rng_.between(-48, 48)), 0, std::max(0, g.scene_height() - 1));
        return {EventType::pointer, Key::none, engine::Button::left, last_x_, last_y_};
    }

    engine::Random rng_;
    std::vector<Held> held_;
    bool touching_ = false;
    int last_x_ = 0, last_y_ = 0;
};

std::vector<fs::path> scene_files(const Options& options) {
    if (!options.scene.empty()) return {options.scene};
    const fs::path levels = options.levels_dir.empty() ? platform::find_levels_dir() : fs::path(options.levels_dir);
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(levels, ec))
        if (entry.is_regular_file() && entry.path().extension() == ".scene") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

int run_soak(const Options& options, std::ostream& out, std::ostream& err) {
    const std::vector<fs::path> files = scene_files(options);
    if (files.empty()) {
        err << "the soak found no scene files to play\n";
        return 2;
    }
    // Progress written by the levels goes to a folder of the soak's own
    // unless one is given: random play must not touch the player's files.
    const fs::path own_data = fs::temp_directory_path() / ("gleamhollow-soak-" + std::to_string(::getpid()));
    const std::int64_t ticks_wanted = *options.soak;
    const std::uint64_t seed = options.seed.value_or(1);
    int status = 0;
    for (std::size_t i = 0; i < files.size(); ++i) {
        Options one = options;
        one.scene = files[i].string();
        if (one.data_dir.empty()) {
            fs::create_directories(own_data);
            one.data_dir = own_data.string();
        }
        one.seed = seed;
        Setup setup = set_up_game(one);
        if (!setup.error.empty()) {
            err << setup.error << "\n";
            status = 2;
            continue;
        }
        game::Game& g = *setup.game;
        // The start scene goes on at once; it is played on the way to every
        // other scene.
        if (g.boot_target == 0) continue;
        platform::HeadlessServices services(err);
        g.set_services(&services);
        const int level = g.boot_target;
        std::int64_t ticks = 0;
        g.on_tick_completed = [&] { ++ticks; };
        // The input depends on the seed and the scene's name only, so that one
        // scene soaked alone plays as it does among all the others.
        std::uint64_t input_seed = seed * 0x9e3779b97f4a7c15ull;
        for (unsigned char ch : files[i].stem().string()) input_seed = (input_seed ^ ch) * 0x100000001b3ull;
        RandomPlayer player(input_seed);
        engine::NullCanvas canvas;
        std::vector<InputEvent> events;
        // A scene without a tick (a level map) plays for the frames its
        // ticks would take.
        const std::int64_t frame_limit = 1000 + 20 * ticks_wanted;
        const auto began = std::chrono::steady_clock::now();
        g.start(0);
        std::int64_t frames = 0;
        for (; frames < frame_limit && ticks < ticks_wanted; ++frames) {
            events.clear();
            player.frame(g, events);
            g.run_frame(events, canvas);
            if (g.scene_change_pending()) continue;
            // Leaving the level (through its exit, or a tile of a map) goes
            // straight back to it.
            if (g.scene_number() != level && g.scene_number() != 0) g.goto_scene(level);
            else if (g.scene_number() == level && player.restart_now()) g.restart_scene();
        }
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
        out << "soak " << g.scenes[static_cast<std::size_t>(level)].name << ": " << ticks << " ticks, " << frames
            << " frames, " << g.scene_restarts() << " restarts, "
            << static_cast<std::int64_t>(seconds > 0 ? static_cast<double>(ticks) / seconds : 0) << " ticks/s"
            << std::endl;  // a long soak shows its progress
        if (options.hash) out << "hash " << g.scenes[static_cast<std::size_t>(level)].name << " " << game::state_hash_text(g) << "\n";
        g.set_services(nullptr);
    }
    if (options.data_dir.empty()) {
        std::error_code ec;
        fs::remove_all(own_data, ec);
    }
    return status;
}

}  // namespace app

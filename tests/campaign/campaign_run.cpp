// The shipped game in a test.
#include "campaign/campaign_run.h"

#include <gtest/gtest.h>

#include "campaign/roster.h"
#include "support/fixture.h"
#include "platform/data_dirs.h"

namespace campaign_test {

// Drives a whole game in the test's process by queueing input in pending_ and running frames that
// consume it. A click, key stroke or pointer move runs its own frames, so its effects can be
// checked as soon as the call returns. Objects are looked up in the running game on each call.
std::filesystem::path fresh_data_dir() { return fixture::scratch_dir("campaign"); }

Campaign::Campaign(const std::filesystem::path& data_dir, bool go_on) : game_(std::make_unique<game::Game>()) {
    for (const std::string& problem : game::build_roster(*game_, platform::find_levels_dir())) ADD_FAILURE() << problem;
    // The setting has to go before start(0) enters the scene, or the game would move on from it.
    if (!go_on) {
        auto& settings = game_->scenes.at(0).settings;
        std::erase_if(settings, [](const auto& s) { return s.first == "start_game"; });
    }
    game_->files.set_directory(data_dir);
    game_->start(0);
    frames(1);
}

void Campaign::frames(int n) {
    engine::NullCanvas canvas;
    for (int i = 0; i < n; ++i) {
        std::vector<engine::InputEvent> events;
        // The swap empties pending_, so with n above 1 only the first frame sees the queued input.
        events.swap(pending_);
        game_->run_frame(events, canvas);
    }
}

void Campaign::click(std::string_view kind, int nth) {
    game::SceneThing* o = object(kind, nth);
    ASSERT_NE(o, nullptr) << "no " << kind << " in " << game_->scene().name;
    const engine::World::Area a = game_->drawn_area(*o);
    engine::InputEvent e;
    e.type = engine::EventType::pointer;
    // A tile at (64, 52), 56 pixels a side, gives (92, 80); the button events below reuse e and so
    // carry the same point.
    e.x = static_cast<int>(a.x + a.w / 2);
    e.y = static_cast<int>(a.y + a.h / 2);
    pending_.push_back(e);
    e.type = engine::EventType::button_down;
    pending_.push_back(e);
    frames(1);
    e.type = engine::EventType::button_up;
    pending_.push_back(e);
    frames(1);
}

void Campaign::pointer(int x, int y) {
    engine::InputEvent e;
    e.type = engine::EventType::pointer;
    e.x = x;
    e.y = y;
    pending_.push_back(e);
    frames(1);
}

void Campaign::press_and_release(engine::Key key) {
    engine::InputEvent e;
    e.type = engine::EventType::key_down;
    e.key = key;
    pending_.push_back(e);
    frames(1);
    e.type = engine::EventType::key_up;
    pending_.push_back(e);
    frames(1);
}

// level_current must already name the level played, as the map credits the stars to that tile.
// Blue without green gives 2 stars earned, with marks 1 and 2 set.
void Campaign::finish_level(bool blue_star, bool green_star) {
    game::Game& g = *game_;
    g.level_stars_earned = 1 + (blue_star ? 1 : 0) + (green_star ? 1 : 0);
    g.level_star1 = 1;
    if (blue_star) g.level_star2 = 1;
    if (green_star) g.level_star3 = 1;
    g.goto_scene(static_cast<int>(g.level_active_overworld_no));
    frames(2);  // the frame that leaves the level, and the map's first
}

// Null for an unknown kind or an nth past the last object.
game::SceneThing* Campaign::object(std::string_view kind, int nth) {
    const game::GameKind* k = game_->kind(kind);
    if (!k) return nullptr;
    const auto all = game_->objects_of(*k);
    return nth < static_cast<int>(all.size()) ? static_cast<game::SceneThing*>(all[static_cast<std::size_t>(nth)])
                                              : nullptr;
}

// Matches the current level_no, which a progress file may have replaced.
game::SceneThing* Campaign::tile(int level_no) {
    for (game::SceneThing* t : tiles())
        if (t->level_no == level_no) return t;
    return nullptr;
}

// Same order as object() counts in, so index 17 on the first map is level 0.
std::vector<game::SceneThing*> Campaign::tiles() {
    std::vector<game::SceneThing*> out;
    for (engine::Object* o : game_->objects_of(game_->kind_ref("o_jump_to_level")))
        out.push_back(static_cast<game::SceneThing*>(o));
    return out;
}

}  // namespace campaign_test

// The first level map played as a new player plays it: from scene 0, each
// level opened by a click on its tile once the map's stars have unlocked it,
// in the order of the level numbers, and played with its shipped solution.
// After every level the map must have credited exactly the stars the level
// handed over, and exactly the tiles whose threshold the total reaches must
// be open. Levels of the map without a solution yet are passed over.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/input_script.h"
#include "campaign/campaign_run.h"
#include "campaign/roster.h"
#include "platform/data_dirs.h"

namespace {

namespace fs = std::filesystem;

// The level's solution earning the fewest stars, preferring the exit-star one.
std::optional<fs::path> solution_of(const std::string& level) {
    for (const char* stars : {"exit", "blue", "green", "all"}) {
        const fs::path p = platform::find_levels_dir() / "solutions" / (level + "." + stars + ".input");
        if (fs::exists(p)) return p;
    }
    return std::nullopt;
}

app::InputScript read_script(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    app::InputScript script;
    EXPECT_EQ(app::parse_input_script(text.str(), file.string(), script), "");
    return script;
}

struct Stars {
    std::int64_t earned, star1, star2, star3;
};

// Plays the script from the level's first frame, as the headless runner
// does, until the level is left; the star results as the level handed them
// over, before the map takes them.
Stars play(game::Game& g, const app::InputScript& script, int level) {
    std::multimap<std::int64_t, engine::InputEvent> due;
    auto release = [&](std::int64_t tick, std::int64_t first_frame) {
        for (const app::ScriptEvent& e : script.events)
            if (e.tick_relative && e.tick == tick) due.emplace(first_frame + e.frame, e.event);
    };
    release(0, g.frame());
    g.on_tick_completed = [&] { release(g.ticks_in_visit, g.frame_index() + 1); };
    engine::NullCanvas canvas;
    std::vector<engine::InputEvent> events;
    for (int f = 0; f < 60 * 60 * 10 && g.scene_number() == level; ++f) {
        events.clear();
        auto [from, to] = due.equal_range(g.frame());
        for (auto it = from; it != to; ++it) events.push_back(it->second);
        due.erase(from, to);
        if (g.scene_restarts() != 0) { ADD_FAILURE() << g.scene().name << ": the player died or the time ran out"; break; }
        g.run_frame(events, canvas);
    }
    g.on_tick_completed = nullptr;
    const Stars handed_over{g.level_stars_earned, g.level_star1, g.level_star2, g.level_star3};
    // The keys the script still held as the level was left are let go on
    // the map, as a player's hands leave the keys.
    events.clear();
    for (engine::Key k : {engine::Key::left, engine::Key::right, engine::Key::up, engine::Key::down, engine::Key::ctrl,
                          engine::Key::space}) {
        engine::InputEvent up;
        up.type = engine::EventType::key_up;
        up.key = k;
        events.push_back(up);
    }
    g.run_frame(events, canvas);
    return handed_over;
}

TEST(Playthrough, TheFirstMapWalkedLevelByLevelWithTheShippedSolutions) {
    campaign_test::Campaign c(campaign_test::fresh_data_dir());
    game::Game& g = c.g();
    ASSERT_EQ(g.scene().name, "Overworld1");
    const int map = g.scene_number();
    std::vector<int> levels;
    for (game::SceneThing* t : c.tiles())
        if (t->var_room_ID != map) levels.push_back(t->level_no);
    std::sort(levels.begin(), levels.end());

    std::int64_t total = 0;
    int played = 0;
    for (int level_no : levels) {
        game::SceneThing* tile = c.tile(level_no);
        const int scene = tile->var_room_ID;
        const std::string name = g.scenes[static_cast<std::size_t>(scene)].name;
        const std::optional<fs::path> solution = solution_of(name);
        if (!solution) continue;
        SCOPED_TRACE(name);
        ASSERT_EQ(tile->level_unlocked, 1) << "level " << level_no << " is still locked with " << total << " stars";
        // A solution replays one run exactly, and the direction in which the
        // tick scans the cave carries over from scene to scene: wait on the
        // map, as a player may, until it stands as in a fresh game.
        for (int f = 0; f < 200 && g.loop_direction_x != 1; ++f) c.frames(1);
        ASSERT_EQ(g.loop_direction_x, 1);
        const auto tiles = c.tiles();
        const auto nth = std::find(tiles.begin(), tiles.end(), tile) - tiles.begin();
        c.click("o_jump_to_level", static_cast<int>(nth));
        ASSERT_EQ(g.scene_number(), scene);

        const Stars s = play(g, read_script(*solution), scene);
        ASSERT_EQ(g.scene_number(), map) << "not back on the map";
        EXPECT_EQ(s.star1, 1);
        EXPECT_EQ(s.earned, s.star1 + s.star2 + s.star3);
        c.frames(1);  // after the take-over in the frame above, the unlocking of tiles before it

        tile = c.tile(level_no);
        EXPECT_EQ(tile->stars, s.earned);
        EXPECT_EQ(tile->star2, s.star2);
        EXPECT_EQ(tile->star3, s.star3);
        total += s.earned;
        EXPECT_EQ(g.level_stars_total, total);
        for (game::SceneThing* t : c.tiles())
            EXPECT_EQ(t->level_unlocked, t->level_stars_needed4unlock <= total ? 1 : 0) << "tile of level " << t->level_no;
        ++played;
    }
    EXPECT_GT(played, 0);
    // The stars of every tile add up to the map's total, and the progress
    // file holds it for the next visit.
    std::int64_t credited = 0;
    for (game::SceneThing* t : c.tiles()) credited += t->stars;
    EXPECT_EQ(credited, total);
    c.click("o_levelgroup_next");
    c.click("o_levelgroup_pre");
    EXPECT_EQ(g.scene().name, "Overworld1");
    EXPECT_EQ(g.level_stars_total, total);
}

}  // namespace

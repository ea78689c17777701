// Every solution script in levels/solutions/ is replayed from a fresh game
// that opens its level from the level map, as a player would: the level must
// be left through its exit, without a death, with exactly the stars the
// script's name claims. The scripts are found by name, so a new level needs
// only its files:
//
//   NAME.exit.input    the exit star alone
//   NAME.blue.input    the exit star and the blue star
//   NAME.green.input   the exit star and the green star
//   NAME.all.input     all three
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/input_script.h"
#include "app/options.h"
#include "app/runner.h"
#include "campaign/roster.h"
#include "session/game.h"
#include "support/fixture.h"
#include "platform/data_dirs.h"

namespace {

namespace fs = std::filesystem;

struct Solution {
    std::string level;  // the scene's name
    std::string stars;  // exit, blue, green or all
    fs::path file;
};

void PrintTo(const Solution& s, std::ostream* os) { *os << s.file.filename().string(); }

fs::path solutions_dir() { return platform::find_levels_dir() / "solutions"; }

// NAME.STARS.input; the stars part empty when the name does not follow it.
Solution read_name(const fs::path& file) {
    Solution s{"", "", file};
    const std::string stem = file.stem().string();
    const auto dot = stem.rfind('.');
    if (file.extension() != ".input" || dot == std::string::npos) return s;
    s.level = stem.substr(0, dot);
    s.stars = stem.substr(dot + 1);
    if (s.stars != "exit" && s.stars != "blue" && s.stars != "green" && s.stars != "all") s.stars.clear();
    return s;
}

std::vector<Solution> shipped_solutions() {
    std::vector<Solution> out;
    for (const fs::directory_entry& e : fs::directory_iterator(solutions_dir()))
        if (e.is_regular_file()) out.push_back(read_name(e.path()));
    std::sort(out.begin(), out.end(), [](const Solution& a, const Solution& b) { return a.file < b.file; });
    return out;
}

std::string test_name(const ::testing::TestParamInfo<Solution>& info) {
    std::string name = info.param.file.stem().string();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class Replay : public ::testing::TestWithParam<Solution> {};

TEST_P(Replay, LeavesThroughTheExitWithTheStarsItsNameClaims) {
    const Solution& s = GetParam();
    ASSERT_FALSE(s.stars.empty()) << s.file << ": name it LEVEL.exit.input, LEVEL.blue.input, LEVEL.green.input or LEVEL.all.input";
    game::Game roster;
    game::build_roster(roster, platform::find_levels_dir());
    const auto scene = roster.find_scene(s.level);
    ASSERT_TRUE(scene) << s.level << " is no scene of the roster";
    const app::MapEntry entry = app::find_map_entry(roster, *scene);
    ASSERT_GE(entry.map, 0);

    // A solution plays with the keys a player steers with: no clicks (the
    // win button), no stepping through the scenes, no change of speed.
    std::ifstream in(s.file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    app::InputScript script;
    ASSERT_EQ(app::parse_input_script(text.str(), s.file.string(), script), "");
    const std::set<engine::Key> steering = {engine::Key::left, engine::Key::right, engine::Key::up,
                                            engine::Key::down, engine::Key::ctrl,  engine::Key::space};
    for (const app::ScriptEvent& e : script.events) {
        const bool key = e.event.type == engine::EventType::key_down || e.event.type == engine::EventType::key_up;
        EXPECT_TRUE(key && steering.contains(e.event.key)) << s.file << ":" << e.line << ": not a steering key";
    }

    const fs::path data = fixture::scratch_dir("solution_" + s.file.stem().string());
    app::Options options;
    ASSERT_EQ(app::parse_options({"--headless", "--via-map", "--scene", s.level, "--input", s.file.string(), "--dump", "-",
                                  "--data-dir", data.string()},
                                 options),
              "");
    std::ostringstream out, err;
    ASSERT_EQ(app::run_headless(options, out, err), 0) << err.str();
    const nlohmann::json d = nlohmann::json::parse(out.str());
    EXPECT_EQ(d["left_scene"]["scene"], s.level);
    EXPECT_EQ(d["left_scene"]["restarts"], 0) << "the player died or the time ran out on the way";
    // Left through the exit: back on the map it was opened from.
    EXPECT_EQ(d["scene_number"], entry.map);
    const nlohmann::json& g = d["globals"];
    const int blue = s.stars == "blue" || s.stars == "all", green = s.stars == "green" || s.stars == "all";
    EXPECT_EQ(g["level_star1"], 1);
    EXPECT_EQ(g["level_star2"], blue);
    EXPECT_EQ(g["level_star3"], green);
    EXPECT_EQ(g["level_stars_earned"], 1 + blue + green);
}

// Where a replay opens its level: the tile of a level map, a tutorial tile,
// or (for a scene no tile opens) the first map and no tile.
TEST(MapEntry, EachSceneOpensFromItsTileOnItsMap) {
    game::Game g;
    game::build_roster(g, platform::find_levels_dir());
    struct Case {
        const char* scene;
        const char* map;
        const char* tile_kind;
    };
    const Case cases[] = {{"dirt_and_emeralds", "Overworld1", "o_jump_to_level"},
                          {"room_amoba_must_die", "Overworld1", "o_jump_to_level"},
                          {"room_ghost_has_red_key", "Overworld2", "o_jump_to_level"},
                          {"tutorial_digging_and_rocks", "Overworld1", "o_jump_to_tutorial"},
                          {"scene13", "Overworld1", ""}};
    for (const Case& c : cases) {
        const app::MapEntry e = app::find_map_entry(g, g.find_scene(c.scene).value());
        ASSERT_GE(e.map, 0) << c.scene;
        EXPECT_EQ(g.scenes[static_cast<std::size_t>(e.map)].name, c.map) << c.scene;
        EXPECT_EQ(e.tile_kind, c.tile_kind) << c.scene;
        if (e.tile_kind.empty()) continue;
        const engine::PlacedObject* tile = nullptr;
        int seen = 0;
        for (const engine::PlacedObject& p : g.scenes[static_cast<std::size_t>(e.map)].placed)
            if (p.kind->name == e.tile_kind && seen++ == e.tile_index) tile = &p;
        ASSERT_NE(tile, nullptr) << c.scene;
        const std::string target = std::to_string(*g.find_scene(c.scene));
        EXPECT_TRUE(std::any_of(tile->fields.begin(), tile->fields.end(),
                                [&](const auto& f) { return f.first == "var_room_ID" && f.second == target; }))
            << c.scene;
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Replay, ::testing::ValuesIn(shipped_solutions()), test_name);

}  // namespace

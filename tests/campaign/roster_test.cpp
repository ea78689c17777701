// The roster: the scene order and every level scene's parameters as found
// after entering it from a level map, what an unset parameter keeps, a
// restart running the settings again, and the amoebas that take a level's
// growth speed.
#include <gtest/gtest.h>

#include <vector>

#include "campaign/campaign_run.h"
#include "core/controller.h"

namespace {

using campaign_test::Campaign;
using campaign_test::fresh_data_dir;

constexpr std::int64_t kept = INT64_MIN;  // not set by the scene: the value in force stays

struct Row {
    int number;
    const char* name;
    std::int64_t emeraldscore, emeraldscore_hard, level_time, level_time_hard, amoeba_speed, magic_wall_time;
};

// clang-format off
constexpr Row rows[] = {
    {3, "dirt_and_emeralds", 7, 7, 120, 42, kept, kept},
    {4, "moving_bombs", 10, 13, 120, 43, kept, kept},
    {5, "rocks_hitt_nuts", 20, 24, 220, 50, kept, kept},
    {6, "dont_drop_nuts_into_lava", 10, 16, 220, kept, kept, kept},
    {7, "bug_and_butterfly", 22, 33, 220, kept, kept, kept},
    {8, "magic_wall", 50, 60, 220, kept, kept, 60},
    {9, "get_all_yamyam_s", 3, 15, 220, 60, kept, kept},
    {10, "rock_tunnel", 20, 40, 220, 60, kept, kept},
    {11, "keys_and_dynamite", 17, 27, 220, 50, kept, kept},
    {12, "dynamite_usage", 10, 13, 400, 150, kept, kept},
    {13, "scene13", kept, kept, kept, kept, kept, kept},
    {14, "Welcome_to_Gleamhollow", 0, kept, -1, kept, 5, kept},
    {15, "room_Ice", 60, kept, 480, kept, 2, kept},
    {16, "room_rockfall", 28, kept, 180, kept, 5, kept},
    {17, "room_mole", 1, kept, -1, kept, 5, kept},
    {18, "tutorial_digging_and_rocks", 22, kept, 999, kept, 5, kept},
    {19, "room_hard_ground", 19, kept, 400, kept, 5, kept},
    {20, "room_growing_walls", 5, kept, 100, kept, 5, kept},
    {21, "room_blue_amoba_surrounded_by_floaters", 112, kept, 240, kept, 5, kept},
    {22, "room_replicators", 20, kept, 100, kept, 5, kept},
    {23, "room_amoba_must_die", 100, kept, 400, kept, 5, kept},
    {24, "room_ghost_has_red_key", 20, kept, 999, kept, 5, kept},
    {25, "room_floater", 10, kept, 400, kept, 5, kept},
    {26, "room_conveyer", 9, kept, 200, kept, 5, 10},
    {27, "room_YamYam", 10, kept, 100, kept, 5, kept},
    {28, "room_YamYam_chain", 10, kept, 780, kept, 5, kept},
    {29, "room_first_magic_wall", 24, kept, 120, kept, 5, 60},
    {30, "room_slimebug", 50, kept, 440, kept, 999999999, kept},
    {31, "room_bugs_n_co", 10, kept, 700, kept, 5, kept},
    {32, "room_lava", 20, kept, 100, kept, 5, kept},
    {33, "room_doors", 12, kept, 300, kept, 5, kept},
    {34, "room_nuts", 20, kept, 300, kept, 5, kept},
    {35, "room_magic_walls", 30, kept, 300, kept, 5, 255},
    {36, "room_amoba", 20, kept, 60, kept, 10, kept},
    {37, "room_need4speed", 0, kept, 20, kept, kept, kept},
    {38, "room_race_against_time", 20, kept, 10, kept, 100, kept},
    {39, "room_alien_wheels", 0, kept, 20, kept, 5, kept},
    {40, "room4", 21, kept, 200, kept, 5, kept},
    {41, "room1", 100, kept, 123, kept, 5, kept},
    {42, "scene42", kept, kept, kept, kept, kept, kept},
    {43, "room_dirt", 0, kept, 100, kept, 5, kept},
    {44, "scene44", kept, kept, kept, kept, kept, kept},
    {45, "old_Korvath_inspired", 60, kept, 400, kept, 5, kept},
    {46, "E_N_D", 256, kept, -1, kept, 5, kept},
    {47, "old_level_from_Korvath1", 30, kept, 780, kept, 5, 60},
    {48, "old_level_from_Korvath2", 200, kept, 180, kept, 1, 60},
};
// clang-format on

TEST(Roster, TheScenesStandInTheirOrderEachFromItsFile) {
    Campaign run(fresh_data_dir());
    const game::Game& g = run.g();
    ASSERT_EQ(g.scenes.size(), 49u);
    const std::pair<int, const char*> fixed[] = {{0, "INIT_buttons_cpu"}, {1, "Overworld1"}, {2, "Overworld2"}};
    for (auto [n, name] : fixed) EXPECT_EQ(g.scenes[static_cast<std::size_t>(n)].name, name);
    for (const Row& r : rows) EXPECT_EQ(g.scenes[static_cast<std::size_t>(r.number)].name, r.name);
    for (const engine::SceneDef& s : g.scenes) EXPECT_FALSE(s.source.empty()) << s.name << " has no scene file";
    // Every scene a player sees by name has a title of its own; only the
    // start scene, which nobody sees, goes without.
    for (std::size_t n = 1; n < g.scenes.size(); ++n) EXPECT_FALSE(g.scenes[n].title.empty()) << g.scenes[n].name << " has no title";
}

TEST(Roster, EachLevelSetsItsParametersAndKeepsTheOthersOnEntryFromAMap) {
    for (const Row& r : rows) {
        Campaign run(fresh_data_dir());
        game::Game& g = run.g();
        // What an earlier level left behind.
        g.emeraldscore_hard = 77;
        g.level_time_hard = 33;
        g.const_magic_wall_time = 44;
        g.goto_scene(r.number);
        run.frames(1);
        ASSERT_EQ(g.scene().name, r.name);
        auto expect = [&](const char* what, std::int64_t actual, std::int64_t wanted, std::int64_t otherwise) {
            EXPECT_EQ(actual, wanted == kept ? otherwise : wanted) << r.name << ": " << what;
        };
        // The map set the exit target to 0, no time limit and an amoeba speed
        // of eight nines; the rest is what was in force.
        expect("emeraldscore", g.emeraldscore, r.emeraldscore, 0);
        expect("emeraldscore_hard", g.emeraldscore_hard, r.emeraldscore_hard, 77);
        expect("level_time", g.level_time, r.level_time, -1);
        expect("level_time_hard", g.level_time_hard, r.level_time_hard, 33);
        expect("const_amoba_grow_speed", g.const_amoba_grow_speed, r.amoeba_speed, 99999999);
        expect("const_magic_wall_time", g.const_magic_wall_time, r.magic_wall_time, 44);
        const auto lines = game::level_stats_lines(g, nullptr);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0], "Level: " + std::to_string(r.number));
    }
}

TEST(Roster, ARestartRunsTheSettingsAgainAndLeavesUnsetOnes) {
    Campaign run(fresh_data_dir());
    game::Game& g = run.g();
    g.goto_scene(15);  // room_Ice: no hard target of its own
    run.frames(1);
    g.emeraldscore = 3;
    g.level_time = 9;
    g.emeraldscore_hard = 5;
    g.restart_scene();
    run.frames(1);
    EXPECT_EQ(g.emeraldscore, 60);
    EXPECT_EQ(g.level_time, 480);
    EXPECT_EQ(g.emeraldscore_hard, 5);
}

// Placed amoebas take the speed in force when they are made; only two levels
// hand them their own speed afterwards.
TEST(Roster, TwoLevelsHandTheirAmoebaSpeedToThePlacedAmoebas) {
    const std::pair<int, std::int32_t> cases[] = {{30, 999999999}, {36, 10}, {23, 99999999}};
    for (auto [scene, speed] : cases) {
        Campaign run(fresh_data_dir());
        game::Game& g = run.g();
        g.goto_scene(scene);
        run.frames(1);
        // Every colour of amoeba placed in the level.
        std::vector<engine::Object*> amoebas;
        for (const char* kind : {"o_amoba", "o_amoba_blue", "o_amoba_green", "o_amoba_red"})
            for (engine::Object* o : g.objects_of(g.kind_ref(kind))) amoebas.push_back(o);
        ASSERT_FALSE(amoebas.empty()) << g.scene().name;
        for (engine::Object* o : amoebas) {
            const auto& a = static_cast<const game::Thing&>(*o);
            EXPECT_EQ(a.amoba_grow_speed, speed) << g.scene().name;
            EXPECT_EQ(a.grow, speed) << g.scene().name;
        }
    }
}

TEST(Roster, ScenesBeforeTheFirstLevelShowTheMapsStarTotal) {
    Campaign run(fresh_data_dir());
    run.g().level_stars_total = 4;
    EXPECT_EQ(game::level_stats_lines(run.g(), nullptr), std::vector<std::string>{"Level stars: 4"});
}

}  // namespace

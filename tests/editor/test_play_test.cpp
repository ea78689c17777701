// Test-play and export: the edited grid is played as a scene of its own and
// comes back in edit mode when the test is left; a test that reached the
// exit becomes a level file and a solution that the real binary replays to
// the same end.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "editor_run.h"

namespace {

using editor_run::Level;

const std::string corridor =
    "scene edited\nsize 8 4\nset level_time 60\nset emeraldscore 0\nmap\n"
    "########\n"
    "#P.. ..#\n"
    "#......#\n"
    "########\n"
    "end\n";



TEST(TestPlay, LeavingTheTestBringsTheEditedGridBackInEditMode) {
    Level r(corridor);
    game::Game& g = r.game();
    r.click_on("o_edit");
    game::paint_cell(g, 3, 2, g.kind_ref("o_rock"));
    r.frames(1);
    const std::vector<std::string> edited = r.grid_kinds();
    const int edited_scene = g.scene_number();

    r.click_on("o_testlevel");
    r.frames(37);
    EXPECT_TRUE(game::in_test_play(g));
    EXPECT_NE(g.scene_number(), edited_scene);
    EXPECT_EQ(g.game_running, 1);
    EXPECT_GT(g.ticks_in_visit, 0);
    r.play("0 key_down down\n30 key_up down\n", 40);  // the player digs into the edited grid
    EXPECT_NE(r.grid_kinds(), edited);

    r.click_on("o_edit");  // the edit button ends the test
    r.frames(1);
    EXPECT_FALSE(game::in_test_play(g));
    EXPECT_EQ(g.scene_number(), edited_scene);
    EXPECT_EQ(g.game_running, 0);
    EXPECT_EQ(r.count("o_cursor"), 1u);
    EXPECT_EQ(r.grid_kinds(), edited);
    EXPECT_TRUE(game::has_unsaved_edits(g));
    EXPECT_FALSE(g.files.exists(game::test_play_file_name));  // it never reached the exit
    EXPECT_TRUE(game::undo_stroke(g));  // the painting before the test can still be undone
    EXPECT_EQ(r.kind_at(3, 2), "o_dirt");
}

std::vector<nlohmann::json> read_dumps(const std::filesystem::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(Export, AFinishedTestPlayBecomesALevelWhoseSolutionReplaysToTheExit) {
    Level r(corridor);
    game::Game& g = r.game();
    r.click_on("o_edit");
    game::paint_cell(g, 6, 1, g.kind_ref("o_exit_open"));
    game::paint_cell(g, 4, 2, g.kind_ref("gem_diamond"));
    r.frames(1);
    const std::vector<std::string> edited = r.grid_kinds();
    // The right arrow is already held when the test begins.
    r.play("0 key_down right\n", 1);
    r.click_on("o_testlevel");
    ASSERT_TRUE(game::in_test_play(g));
    r.play("", 120);
    // Through the exit: back in edit mode on the edited grid, the test kept.
    EXPECT_FALSE(game::in_test_play(g));
    EXPECT_EQ(g.game_running, 0);
    EXPECT_EQ(r.grid_kinds(), edited);
    ASSERT_TRUE(g.files.exists(game::test_play_file_name));
    EXPECT_EQ(g.level_stars_earned, 0);  // a test earns the campaign nothing
    EXPECT_EQ(g.level_star1, 0);

    const std::filesystem::path levels = r.dir() / "levels";
    std::filesystem::create_directories(levels);
    ASSERT_EQ(game::export_level(r.dir(), levels / "drawn_here.scene"), "");
    const std::filesystem::path solution = levels / "solutions" / "drawn_here.input";
    ASSERT_TRUE(std::filesystem::exists(solution));

    const std::filesystem::path dump = r.dir() / "dump.jsonl";
    const std::string command = std::string("\"") + GLEAMHOLLOW_BINARY + "\" --headless --scene \"" +
                                (levels / "drawn_here.scene").string() + "\" --input \"" + solution.string() +
                                "\" --frames 400 --dump-every tick --dump \"" + dump.string() + "\" --data-dir \"" +
                                (r.dir() / "replay").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const std::vector<nlohmann::json> dumps = read_dumps(dump);
    ASSERT_FALSE(dumps.empty());
    bool played = false;
    for (const nlohmann::json& d : dumps) {
        EXPECT_EQ(d["restarts"], 0);
        if (d["scene"] == "drawn_here") played = true;
    }
    EXPECT_TRUE(played);
    // Left through the exit: the map the level returned to took its stars.
    EXPECT_NE(dumps.back()["scene"], "drawn_here");
    EXPECT_GT(dumps.back()["globals"]["level_stars_total"], 0);

    // A name that is no scene name, and a folder without a finished test.
    EXPECT_NE(game::export_level(r.dir(), levels / "bad name.scene"), "");
    EXPECT_NE(game::export_level(r.dir() / "replay", levels / "other.scene"), "");
    EXPECT_FALSE(std::filesystem::exists(levels / "other.scene"));
}

}  // namespace

// The first level is played to its end: its shipped solution runs through
// the real game binary, headless, and the level must be left through the
// exit with all three stars, without a death on the way, which the first
// level map then credits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

std::vector<nlohmann::json> read_dumps(const fs::path& file) {
    std::vector<nlohmann::json> out;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(FirstLevel, TheSolutionFinishesDirtAndEmeraldsWithThreeStars) {
    const fs::path source = GLEAMHOLLOW_SOURCE_DIR;
    const fs::path work = fixture::scratch_dir("first_level");
    const fs::path dump = work / "dump.jsonl";
    const std::string command = std::string("\"") + GLEAMHOLLOW_BINARY + "\" --headless --scene \"" +
                                (source / "levels/dirt_and_emeralds.scene").string() + "\" --input \"" +
                                (source / "levels/solutions/dirt_and_emeralds.all.input").string() +
                                "\" --frames 1200 --dump-every tick --dump \"" + dump.string() + "\" --data-dir \"" +
                                work.string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    const std::vector<nlohmann::json> dumps = read_dumps(dump);
    ASSERT_FALSE(dumps.empty());
    std::size_t in_level = 0;
    for (const nlohmann::json& d : dumps) {
        EXPECT_EQ(d["restarts"], 0) << "the player died at tick " << d["tick"];
        if (d["scene"] != "dirt_and_emeralds") continue;
        ++in_level;
        EXPECT_EQ(d["globals"]["level_star1"], 0);  // not finished while still in the level
    }
    EXPECT_GT(in_level, 10u);

    // Back on the first map, the level-0 tile has taken the three stars over
    // and the tiles up to three stars' threshold have unlocked.
    const nlohmann::json& last = dumps.back();
    EXPECT_EQ(last["scene"], "Overworld1");
    const nlohmann::json& g = last["globals"];
    EXPECT_EQ(g["level_stars_total"], 3);
    EXPECT_EQ(g["level_stars_earned"], 0);
    EXPECT_EQ(g["emeraldscore_hard"], 0);
    EXPECT_GT(g["level_time_hard"], 0);
    for (const nlohmann::json& o : last["objects"]) {
        if (o["kind"] != "o_jump_to_level") continue;
        if (o["level_no"] == 0) {
            EXPECT_EQ(o["stars"], 3);
            EXPECT_EQ(o["star1"], 1);
            EXPECT_EQ(o["star2"], 1);
            EXPECT_EQ(o["star3"], 1);
        }
        EXPECT_EQ(o["level_unlocked"], o["level_stars_needed4unlock"] <= 3 ? 1 : 0) << o["level_no"];
    }
    EXPECT_TRUE(fs::exists(work / "Overworld1.lvlmap"));
}

}  // namespace

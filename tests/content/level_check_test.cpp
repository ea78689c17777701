// The scene-file check: every scene the game ships as part of its roster is
// sound, and each kind of fault in a tiny cave is reported at its line.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/level_check.h"
#include "campaign/roster.h"
#include "core/game.h"
#include "support/fixture.h"
#include "platform/data_dirs.h"

namespace {

namespace fs = std::filesystem;

fs::path work_dir() { return fixture::scratch_dir("level_check", false); }

TEST(LevelCheck, EveryRosterSceneIsSound) {
    game::Game g;
    for (const std::string& problem : game::build_roster(g, platform::find_levels_dir())) ADD_FAILURE() << problem;
    int checked = 0;
    for (const engine::SceneDef& scene : g.scenes) {
        if (scene.source.empty()) continue;
        ++checked;
        for (const std::string& problem : app::check_level_file(g, scene.source)) ADD_FAILURE() << problem;
    }
    EXPECT_GT(checked, 40);
}

struct Fault {
    const char* what;
    const char* scene;     // the lines after "scene cave"
    const char* expected;  // the whole first message after "FILE:"; "" for a sound cave
};

// Line 1 is "scene cave"; the map starts on the line after "map".
const Fault faults[] = {
    {"sound", "set emeraldscore 2\nmap\n#####\n#P*E#\n#.*.#\n#####\nend\n", ""},
    {"gap in the border", "map\n#####\n#P*E#\n#.*. \n#####\nend\n",
     "5: the border is open: o_dirt at column 3, row 2 can reach the edge of the grid; close the cave with steel"},
    {"brick is no border", "map\n#####\n#P*EW\n#####\nend\n",
     "4: the border is open: o_wall at column 4, row 1 can reach the edge of the grid; close the cave with steel"},
    {"no player", "map\n#####\n#.*E#\n#####\nend\n", "1: no player"},
    {"two players", "map\n#####\n#P*E#\n#.P.#\n#####\nend\n", "5: a second player at column 2, row 2 (exactly one is needed)"},
    {"no exit", "map\n#####\n#P*.#\n#####\nend\n", "1: no exit"},
    {"gems short of the exit target", "set emeraldscore 10\nmap\n#####\n#PDE#\n#*S.#\n#####\nend\n",
     "1: the gems on offer are worth 9, less than emeraldscore 10"},
    {"gems short of the blue-star target", "set emeraldscore 2\nset emeraldscore_hard 3\nmap\n#####\n#P*E#\n#.n.#\n#####\nend\n",
     "1: the gems on offer are worth 2, less than emeraldscore_hard 3"},
    {"a bug leaves gems", "set emeraldscore 11\nmap\n######\n#P.E>#\n######\nend\n", ""},
    {"a magic wall makes gems without bound", "set emeraldscore 50\nmap\n#####\n#POE#\n#.M.#\n#####\nend\n", ""},
    {"an ice block placed holding a sapphire", "set emeraldscore 5\nlegend I o_ice string_content=gem_saphire\nmap\n#####\n#PIE#\n#####\nend\n", ""},
    {"a plain ice block holds nothing", "set emeraldscore 5\nmap\n#####\n#PIE#\n#####\nend\n",
     "1: the gems on offer are worth 0, less than emeraldscore 5"},
    {"unknown kind", "map\n#####\n#P*E#\n#####\nend\nput o_dragon 2 2\n", "7: unknown kind: o_dragon"},
};

TEST(LevelCheck, ReportsEachFaultAtItsLine) {
    game::Game g;
    for (const Fault& f : faults) {
        SCOPED_TRACE(f.what);
        const fs::path file = work_dir() / "cave.scene";
        std::ofstream(file) << "scene cave\n" << f.scene;
        const std::vector<std::string> problems = app::check_level_file(g, file);
        if (*f.expected == 0) {
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        ASSERT_FALSE(problems.empty());
        EXPECT_EQ(problems.front(), file.string() + ":" + f.expected);
    }
}

TEST(LevelCheck, TheCommandLineListsEveryProblemAndFailsOnAny) {
    const fs::path bad = work_dir() / "bad.scene", good = work_dir() / "good.scene", out = work_dir() / "out.txt";
    std::ofstream(bad) << "scene bad\nmap\n#####\n#...#\n#####\nend\n";
    std::ofstream(good) << "scene good\nmap\n#####\n#P.E#\n#####\nend\n";
    auto run = [&](const std::string& files) {
        const std::string command = std::string("\"") + GLEAMHOLLOW_BINARY + "\"" + files + " > \"" + out.string() + "\"";
        const int status = std::system(command.c_str());
        std::ifstream in(out);
        return std::make_pair(status, std::string(std::istreambuf_iterator<char>(in), {}));
    };
    const auto [bad_status, bad_text] = run(" --check-level \"" + good.string() + "\" --check-level \"" + bad.string() + "\"");
    EXPECT_NE(bad_status, 0);
    EXPECT_EQ(bad_text, bad.string() + ":1: no player\n" + bad.string() + ":1: no exit\n");
    const auto [good_status, good_text] = run(" --check-level \"" + good.string() + "\"");
    EXPECT_EQ(good_status, 0);
    EXPECT_EQ(good_text, "");
}

}  // namespace

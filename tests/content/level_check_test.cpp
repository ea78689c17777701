// The scene-file check: every scene the game ships as part of its roster is
// sound, and each kind of fault in a tiny cave is reported at its line: the
// cave's frame, the ways through it, and its hints.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "app/level_check.h"
#include "campaign/roster.h"
#include "session/game.h"
#include "support/fixture.h"
#include "platform/data_dirs.h"

namespace {

namespace fs = std::filesystem;

// Both tests write their files here, under different names: cave.scene for the fault table,
// bad.scene, good.scene and out.txt for the command line. It is called anew for each file, so a
// name reused here would overwrite the other test's file.
fs::path work_dir() { return fixture::scratch_dir("level_check", false); }

// Building the roster fills g.scenes and returns its own problems, which count as failures too.
// ADD_FAILURE doesn't stop the test, so one run lists the problems of all scenes together.
TEST(LevelCheck, EveryRosterSceneIsSound) {
    game::Game g;
    for (const std::string& problem : game::build_roster(g, platform::find_levels_dir())) ADD_FAILURE() << problem;
    int checked = 0;
    for (const engine::SceneDef& scene : g.scenes) {
        // A scene with no source has no file to hand to the check, so it is skipped and left out
        // of the count.
        if (scene.source.empty()) continue;
        ++checked;
        // The check gets the same game whose scenes this loop walks, so it must not add scenes to
        // g or remove them: that could invalidate the loop's iterators and the scene reference.
        for (const std::string& problem : app::check_level_file(g, scene.source)) ADD_FAILURE() << problem;
    }
    // Keeps the test from passing on nothing: with an empty roster, or scenes that lost their
    // source, the loop above would find no problems. Exactly 40 checked files still fail; 41 pass.
    EXPECT_GT(checked, 40);
}

// One row is one small cave and the verdict on it. Only the first message is compared, so a row
// whose cave has several faults depends on the order in which the check reports them.
struct Fault {
    const char* what;
    const char* scene;     // the lines after "scene cave"
    // Matched as a prefix, so it may stop before details that need not be pinned, as the hint row
    // ending in "it spans x " does. The empty text is a special case and demands no messages at
    // all; as a plain prefix it would match any message.
    const char* expected;  // how the first message after "FILE:" begins; "" for a sound cave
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
    {"amoeba in an ice block makes gems without bound", "set emeraldscore 50\nlegend i o_ice_amoba\nmap\n#####\n#PiE#\n#####\nend\n", ""},
    {"a brick wall holding amoeba makes gems without bound", "set emeraldscore 50\nlegend w o_wall_amoba\nmap\n#####\n#PwE#\n#####\nend\n", ""},
    {"a brick wall holding a ruby and a layered wall", "set emeraldscore 5\nlegend r o_wall_rubin\nlegend l o_wall_wall_wall\nmap\n######\n#PrlE#\n######\nend\n",
     "1: the gems on offer are worth 4, less than emeraldscore 5"},
    {"an ice block placed holding a sapphire", "set emeraldscore 5\nlegend I o_ice string_content=gem_saphire\nmap\n#####\n#PIE#\n#####\nend\n", ""},
    {"a plain ice block holds nothing", "set emeraldscore 5\nmap\n#####\n#PIE#\n#####\nend\n",
     "1: the gems on offer are worth 0, less than emeraldscore 5"},
    {"unknown kind", "map\n#####\n#P*E#\n#####\nend\nput o_dragon 2 2\n", "7: unknown kind: o_dragon"},
    // The ways through the cave.
    {"an exit reached round its door", "map\n#######\n#P1.5E#\n#.....#\n#######\nend\n",
     "4: the exit at column 5, row 1 can be reached by walking and digging alone, with 0 gem points on the way for "
     "emeraldscore 0: the doors, keys and brick walls of the level bar nothing"},
    {"an exit reached round its door with the gems on the way", "set emeraldscore 2\nmap\n#######\n#P1.5E#\n#*...*#\n#######\nend\n",
     "5: the exit at column 5, row 1 can be reached by walking and digging alone, with 2 gem points"},
    {"an exit reached round its door, short of gems", "set emeraldscore 2\nmap\n#######\n#P1.5E#\n#*..O*#\n#######\nend\n", ""},
    {"the brick wall a growing wall holds is no obstacle",
     "set emeraldscore 1\nmap\n#######\n#P.W*E#\n#######\nend\nput o_growing_container 3 1 rot=90\n", ""},
    {"a door with open ground on both sides", "map\n########\n#P1.5.t#\n#.###.W#\n#.....WE#\n########\nend\n",
     "4: the red door at column 4, row 1 bars nothing: the ground on both sides of it can be reached by walking and digging alone"},
    {"a door that bars one way, with open ground above and below it",
     "map\n########\n#P.1.###\n#...5 E#\n#....###\n########\nend\n", ""},
    {"a door gone round through a brick wall blown beside it", "map\n########\n#P1t5.E#\n#...W..#\n########\nend\n",
     "4: the red door at column 4, row 1 bars nothing: column 5, row 1 beyond it can be reached round it"},
    {"a key sealed in steel", "map\n#######\n#P.5.E#\n#######\n##1####\n#######\nend\n",
     "4: no way through the cave reaches a red key for the red door at column 3, row 1"},
    {"a key behind its own door", "map\n#######\n#P.5.E#\n####1##\n#######\nend\n",
     "4: no way through the cave reaches a red key for the red door at column 3, row 1"},
    {"a key that opens nothing", "map\n#######\n#P2.OE#\n#######\nend\n",
     "4: the green key at column 2, row 1 opens nothing: the level has no green door"},
    {"a door without a key", "map\n#######\n#P.5.E#\n#######\nend\n",
     "4: the red door at column 3, row 1 has no red key anywhere in the cave"},
    {"a door with steel beyond", "map\n#######\n#P1.5##\n#.WWE##\n#######\nend\n",
     "4: nothing can pass the red door at column 4, row 1: no cell the player reaches lies before it with open ground beyond"},
    {"dynamite sealed in steel", "map\n#######\n#P..E.#\n#######\n###t###\n#######\nend\n",
     "6: no way through the cave reaches the dynamite at column 3, row 3"},
    {"keys and doors that do their work",
     "map\n#########\n#P.t.W1.#\n#######5#\n#E......#\n#########\nend\n", ""},
    // Hints.
    {"a hint cut by the scene's edges", "map\n#####\n#P.E#\n#####\nend\nat o_hint 0 0 hint_text=\"A line far too long for this cave\"\n",
     "7: the hint's text is cut by the left, right and top edges of the scene: it spans x "},
    {"two hints writing over each other",
     "size 20 8\nmap\n####################\n#P................E#\n####################\nend\n"
     "at o_hint 32 32 xscale=0.34 yscale=0.34 dy=150 hint_text=\"one\" hint_text2=\"\" hint_text3=\"\"\n"
     "at o_hint 64 32 xscale=0.34 yscale=0.34 dy=150 hint_text=\"two\" hint_text2=\"\" hint_text3=\"\"\n",
     "9: the hint's text overlaps the text of the hint at line 8, and both show with the player at column 1, row 1"},
    {"two hints in one place that never show together",
     "size 20 8\nmap\n####################\n#P................E#\n####################\nend\n"
     "at o_hint 32 32 xscale=0.34 yscale=0.34 dy=150 hint_text=\"one\" hint_text2=\"\" hint_text3=\"\"\n"
     "at o_hint 320 32 xscale=0.34 yscale=0.34 dx=-288 dy=150 hint_text=\"two\" hint_text2=\"\" hint_text3=\"\"\n", ""},
    {"a hint its text fits above", "size 10 8\nmap\n##########\n#P.......#\n#.......E#\n##########\nend\n"
     "at o_hint 96 96 hint_text=\"Dig!\"\n", ""},
};

// Each row is written to disk, checked through the same call the roster test uses, and judged by
// its first message. One game serves all rows, so a verdict must not depend on the caves checked
// before it.
TEST(LevelCheck, ReportsEachFaultAtItsLine) {
    game::Game g;
    for (const Fault& f : faults) {
        // All rows share one file name, so the path in a message can't tell them apart; the trace
        // adds the row's label to a failure.
        SCOPED_TRACE(f.what);
        const fs::path file = work_dir() / "cave.scene";
        // The unnamed stream closes at the end of this statement, so the text is on disk before
        // the check opens the file. Opening it also truncates the file, so a long cave leaves no
        // tail behind a shorter one.
        std::ofstream(file) << "scene cave\n" << f.scene;
        const std::vector<std::string> problems = app::check_level_file(g, file);
        if (*f.expected == 0) {
            // The streamed front() is evaluated only when the expectation fails, which means there
            // is a message to show. On a sound cave the empty vector is never touched.
            EXPECT_TRUE(problems.empty()) << problems.front();
            continue;
        }
        // Must be an ASSERT, since front() below needs at least one message. A fault that goes
        // unreported therefore ends the test, and the rows after it don't run.
        ASSERT_FALSE(problems.empty());
        // The message has to open with the path exactly as it was passed in, then a colon and the
        // expected line number and text.
        EXPECT_TRUE(problems.front().starts_with(file.string() + ":" + f.expected)) << problems.front();
    }
}

// Runs the built program through the shell and looks at its exit status and its printed text, so
// option handling and output are covered along with the check.
TEST(LevelCheck, TheCommandLineListsEveryProblemAndFailsOnAny) {
    const fs::path bad = work_dir() / "bad.scene", good = work_dir() / "good.scene", out = work_dir() / "out.txt";
    std::ofstream(bad) << "scene bad\nmap\n#####\n#...#\n#####\nend\n";
    std::ofstream(good) << "scene good\nmap\n#####\n#P.E#\n#####\nend\n";
    // The arguments are appended straight after the quoted program path, so they must begin with a
    // space.
    auto run = [&](const std::string& files) {
        // The quotes keep paths containing spaces in one piece. Only standard output is
        // redirected, so anything on standard error stays out of the compared text, and each run
        // replaces the previous output.
        const std::string command = std::string("\"") + GLEAMHOLLOW_BINARY + "\"" + files + " > \"" + out.string() + "\"";
        // Returns once the command has ended, so the output file is complete when it is read. The
        // form of a failing status depends on the platform, hence the tests below only for zero or
        // nonzero.
        const int status = std::system(command.c_str());
        std::ifstream in(out);
        // Reads the file character by character up to the default end iterator, keeping line
        // breaks so that the comparison covers them.
        return std::make_pair(status, std::string(std::istreambuf_iterator<char>(in), {}));
    };
    // The sound file goes first: it must add no line of its own, and must not keep the second file
    // from being checked.
    const auto [bad_status, bad_text] = run(" --check-level \"" + good.string() + "\" --check-level \"" + bad.string() + "\"");
    EXPECT_NE(bad_status, 0);
    // Compares the whole output, so an extra line, a summary or a changed order fails as well.
    EXPECT_EQ(bad_text, bad.string() + ":1: no player\n" + bad.string() + ":1: no exit\n");
    const auto [good_status, good_text] = run(" --check-level \"" + good.string() + "\"");
    EXPECT_EQ(good_status, 0);
    // Success is silent: a sound cave prints nothing, not even a confirmation.
    EXPECT_EQ(good_text, "");
}

}  // namespace

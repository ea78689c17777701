// The headless runner's interface: options, input scripts, the dump and the
// screenshot, as tests and level designers use them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/input_script.h"
#include "app/options.h"
#include "app/runner.h"
#include "support/fixture.h"

namespace {

// A folder of each test's own: CTest runs the tests in parallel processes.
std::filesystem::path work_dir() { return fixture::scratch_dir("runner", false); }

// The unnamed stream is closed at the end of its statement, so the text is on disk before the path
// is returned and handed to a run. An existing file of that name is overwritten.
std::filesystem::path write(const std::string& name, const std::string& text) {
    const auto p = work_dir() / name;
    std::ofstream(p) << text;
    return p;
}

// The player stands at column 1 of row 1 and the gem at column 3 of the same row, counting from 0.
// The dump checks below rely on these positions.
const char* cave = "scene cave\nsize 5 4\nset level_time 30\nmap\n#####\n#P *#\n#. .#\n#####\nend\n";

struct Outcome {
    int status;
    std::string out, err;
};

// Takes the arguments by value because it appends the test's own data folder to them. Options that
// fail to parse give status 2 with the message in err, and the runner is never started, so a
// mistyped option shows up in the callers' status checks.
Outcome run(std::vector<std::string> args) {
    args.insert(args.end(), {"--data-dir", work_dir().string()});
    app::Options options;
    Outcome r{0, "", ""};
    if (std::string e = app::parse_options(args, options); !e.empty()) return {2, "", e};
    std::ostringstream out, err;
    r.status = app::run_headless(options, out, err);
    r.out = out.str();
    r.err = err.str();
    return r;
}

// Expects one complete JSON document on each line. A line that isn't JSON makes parse throw and
// fails the test, so nothing else may be printed among the dumps. Empty text gives an empty
// vector, on which back() must not be called.
std::vector<nlohmann::json> lines(const std::string& text) {
    std::vector<nlohmann::json> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
    return out;
}

TEST(Runner, DumpsAfterEveryTickAndAtTheEnd) {
    const auto scene = write("cave.scene", cave);
    const Outcome r = run({"--headless", "--scene", scene.string(), "--ticks", "3", "--dump", "-", "--dump-every", "tick"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = lines(r.out);
    // Three ticks give three dumps and the end of the run adds a fourth, which repeats tick 3. The
    // check is an ASSERT because the lines below index up to dumps[3].
    ASSERT_EQ(dumps.size(), 4u);
    EXPECT_EQ(dumps[0]["tick"], 1);
    EXPECT_EQ(dumps[2]["tick"], 3);
    EXPECT_EQ(dumps[3]["tick"], 3);
    EXPECT_EQ(dumps[3]["scene"], "cave");
    EXPECT_EQ(dumps[3]["restarts"], 0);
    EXPECT_EQ(dumps[0]["scene_frame"], 30);  // the first tick runs in the 30th frame of the scene
    // Ticks 1 and 2 lie ten frames apart, the spacing that frame offsets such as \"t 2+5\" in the
    // input scripts have to fit into.
    EXPECT_EQ(dumps[1]["frame"].get<int>() - dumps[0]["frame"].get<int>(), 10);
    const auto& d = dumps[3];
    EXPECT_EQ(d["globals"]["level_time"], 30);
    EXPECT_EQ(d["globals"]["frame_rate"], 60);
    // The outer index is the row: [1][2] is column 2 of row 1, which is empty, whereas column 1 of
    // row 2 holds a '.'. The grid has six entries although the scene declares four rows, so its
    // size is not the map's height.
    EXPECT_EQ(d["grid"].size(), 6u);
    EXPECT_EQ(d["grid"][1][1], "o_player");
    EXPECT_EQ(d["grid"][1][2], "o_empty");
    // Without this flag the gem's checks would pass unnoticed if no cell in the dump were a gem.
    bool found_gem = false;
    for (const auto& cell : d["cells"]) {
        // Unlike the grid, the cells list leaves empty places out.
        EXPECT_NE(cell["kind"], "o_empty");
        if (cell["kind"] == "gem_emerald") {
            found_gem = true;
            EXPECT_EQ(cell["col"], 3);
            EXPECT_EQ(cell["row"], 1);
            EXPECT_EQ(cell["typus"], "gem");
            EXPECT_EQ(cell["emeraldvalue"], 1);
            EXPECT_EQ(cell["owner"], "o_Level_Logic");
            // The fields of a cell depend on its kind: a gem has no machine_state, while the
            // player carries try_move_x.
            EXPECT_FALSE(cell.contains("machine_state"));
        }
        if (cell["kind"] == "o_player") {
            EXPECT_TRUE(cell.contains("try_move_x"));
        }
    }
    EXPECT_TRUE(found_gem);
    ASSERT_FALSE(d["objects"].empty());
    EXPECT_EQ(d["objects"][0]["kind"], "o_Level_Logic");
}

TEST(Runner, AFrameCountStopsTheRunAndTheScreenshotIsAPng) {
    const auto scene = write("cave.scene", cave);
    const auto shot = work_dir() / "shot.png";
    // A picture left by an earlier run would otherwise satisfy the check even if this run wrote
    // none.
    std::filesystem::remove(shot);
    const Outcome r = run({"--headless", "--scene", scene.string(), "--frames", "25", "--dump", "-", "--screenshot",
                       shot.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto dumps = lines(r.out);
    ASSERT_EQ(dumps.size(), 1u);
    EXPECT_EQ(dumps[0]["frame"], 25);
    // The first tick comes in the scene's 30th frame, so a run of 25 frames ends before it.
    // Without --dump-every there is just the one dump at the end.
    EXPECT_EQ(dumps[0]["tick"], 0);
    std::ifstream png(shot, std::ios::binary);
    // The array starts zeroed, so a missing or short file compares unequal. A PNG begins with a
    // byte that isn't text, followed by the letters PNG, hence the comparison from magic + 1.
    char magic[4] = {};
    png.read(magic, 4);
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
}

// --pictures: the window's picture every few frames, named by its frame,
// each the last picture of its frame, for an animation of a run.
TEST(Runner, PicturesEveryFewFramesAreWhatTheScreenshotShows) {
    const auto scene = write("cave.scene", cave);
    const auto dir = work_dir() / "pictures";
    // Pictures from an earlier run would turn up in the list of names compared below.
    std::filesystem::remove_all(dir);
    const auto shot = work_dir() / "last.png";
    // Frames are numbered from 0, so 25 of them end with frame 24, a multiple of 8. That makes the
    // last picture fall on the same frame as the screenshot.
    const Outcome r = run({"--headless", "--scene", scene.string(), "--frames", "25", "--pictures", dir.string(),
                           "--picture-every", "8", "--screenshot", shot.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // A directory iterator promises no order. The zero-padded numbers make the order by name the
    // order by frame.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"frame_000000.png", "frame_000008.png", "frame_000016.png",
                                               "frame_000024.png"}));
    const auto bytes = [](const std::filesystem::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // The last frame's picture is the run's screenshot.
    EXPECT_EQ(bytes(dir / "frame_000024.png"), bytes(shot));
    // Shows that the equality above isn't met merely because the pictures are all alike or both
    // reads came back empty.
    EXPECT_NE(bytes(dir / "frame_000000.png"), bytes(shot));
    app::Options options;
    EXPECT_EQ(app::parse_options({"--headless", "--pictures", "p", "--picture-every", "0"}, options),
              "option --picture-every needs at least 1");
    // The same options object was just parsed with --headless, so this message also shows that the
    // flag doesn't carry over from that parse.
    EXPECT_EQ(app::parse_options({"--pictures", "p"}, options), "option --pictures needs --headless");
}

TEST(Runner, TheClockRestartsTheSceneAndTheDumpCountsRestarts) {
    // Walls enclose the player on all four sides, so it can't walk out, and with level_time 1 the
    // clock runs out well within the 200 frames.
    const auto scene = write("short.scene", "scene short\nsize 3 3\nset level_time 1\nmap\n###\n#P#\n###\nend\n");
    const Outcome r = run({"--headless", "--scene", scene.string(), "--frames", "200", "--dump", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_GE(lines(r.out).back()["restarts"], 1);
}

TEST(Runner, ASceneNameAlsoFindsItsFileInTheLevelsFolder) {
    write("cave.scene", cave);
    const Outcome r = run({"--headless", "--levels-dir", work_dir().string(), "--scene", "cave", "--ticks", "1",
                           "--dump", "-"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(lines(r.out).back()["scene"], "cave");
}

TEST(Runner, BadInputIsReportedWithItsLineAndExitStatusTwo) {
    const auto bad_scene = write("bad.scene", "scene bad\nsize 3 3\nput o_rock 1\n");
    Outcome r = run({"--headless", "--scene", bad_scene.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("bad.scene:3: expected: put KIND COLUMN ROW"), std::string::npos) << r.err;

    const auto scene = write("cave.scene", cave);
    const auto bad_input = write("bad.input", "seed 4\n10 key_down left\nt 3+x key_up left\n");
    r = run({"--headless", "--scene", scene.string(), "--input", bad_input.string()});
    EXPECT_EQ(r.status, 2);
    EXPECT_NE(r.err.find("bad.input:3: bad frame offset: 3+x (expected 0 to 2147483647)"), std::string::npos) << r.err;

    r = run({"--headless", "--scene", "no_such_scene"});
    EXPECT_EQ(r.status, 2);
}

// parse_options returns an empty string on success and the message otherwise. The optional fields
// are dereferenced only after a parse that succeeded.
TEST(Options, UnknownOptionsAndBadValuesAreRefused) {
    app::Options o;
    EXPECT_EQ(app::parse_options({"--frames", "12", "--seed", "3", "--headless"}, o), "");
    EXPECT_EQ(*o.frames, 12);
    EXPECT_EQ(*o.seed, 3u);
    EXPECT_EQ(app::parse_options({"--frobnicate"}, o), "unknown option: --frobnicate");
    // A value starting with a dash is still taken as the option's value and refused for its range,
    // not mistaken for another option.
    EXPECT_EQ(app::parse_options({"--frames", "-3"}, o), "option --frames needs a whole number from 0 to 1000000000000, not '-3'");
    EXPECT_EQ(app::parse_options({"--frames"}, o), "option --frames needs a value");
    EXPECT_EQ(app::parse_options({"--dump", "-", "--dump-every", "week"}, o),
              "option --dump-every takes tick or frame, not 'week'");
    EXPECT_EQ(app::parse_options({"--frames", "3", "--ticks", "2"}, o), "give either --frames or --ticks, not both");
    EXPECT_EQ(app::parse_options({"--headless", "--via-map"}, o), "option --via-map needs --scene");
    EXPECT_EQ(app::parse_options({"--via-map", "--scene", "cave"}, o), "");  // the window opens it from its map too
    EXPECT_EQ(app::parse_options({"--check-level", "a.scene", "--check-level", "b.scene"}, o), "");
    // Repeating --check-level adds to the list in the order given rather than replacing the
    // earlier value.
    EXPECT_EQ(o.check_levels, (std::vector<std::string>{"a.scene", "b.scene"}));
    EXPECT_EQ(app::parse_options({"--volume", "40", "--smooth"}, o), "");
    EXPECT_EQ(*o.volume, 40);
    EXPECT_TRUE(o.smooth);
    EXPECT_EQ(app::parse_options({"--volume", "101"}, o), "option --volume needs a whole number from 0 to 100, not '101'");
    EXPECT_EQ(app::parse_options({"--volume", "loud"}, o), "option --volume needs a whole number from 0 to 100, not 'loud'");
}

// Entered from the first map (no tile opens a scene of its own file), a cave
// left through its exit ends the run at once with the star results still in
// the globals; one never left runs to the frame limit and fails.
TEST(Runner, ViaTheMapEndsAsSoonAsTheSceneIsLeft) {
    const auto scene = write("exit_cave.scene", "scene exit_cave\nsize 5 4\nset level_time 30\nmap\n#####\n#P X#\n#####\nend\n");
    // Right is held from tick 1 until five frames after tick 2, which carries the player from
    // column 1 to the exit at column 3.
    const auto input = write("right.input", "t 1 key_down right\nt 2+5 key_up right\n");
    const Outcome left = run({"--headless", "--via-map", "--scene", scene.string(), "--input", input.string(), "--dump", "-"});
    ASSERT_EQ(left.status, 0) << left.err;
    // Parsing the whole output at once also requires that there is exactly one dump. Its scene is
    // the map the player came back to, while left_scene keeps how the cave ended.
    const nlohmann::json d = nlohmann::json::parse(left.out);
    EXPECT_EQ(d["scene"], "Overworld1");
    EXPECT_EQ(d["left_scene"]["scene"], "exit_cave");
    EXPECT_EQ(d["left_scene"]["left"], true);
    EXPECT_EQ(d["left_scene"]["restarts"], 0);
    EXPECT_EQ(d["globals"]["level_star1"], 1);

    // With no input the player stays put until the frame limit. Status 1 sets a run that failed
    // apart from bad input, which gives 2, and the dump is still written.
    const Outcome stayed = run({"--headless", "--via-map", "--scene", scene.string(), "--frames", "300", "--dump", "-"});
    EXPECT_EQ(stayed.status, 1);
    EXPECT_NE(stayed.err.find("without leaving exit_cave"), std::string::npos) << stayed.err;
    EXPECT_EQ(nlohmann::json::parse(stayed.out)["left_scene"]["left"], false);
}

TEST(Options, TheBinaryExitsWithStatusTwoAndTheUsageOnABadOption) {
    const std::string cmd = std::string(GLEAMHOLLOW_BINARY) + " --no-such-option 2>/dev/null >/dev/null";
    // system() returns a wait status rather than the exit code, so it has to be unpacked with
    // WIFEXITED and WEXITSTATUS.
    const int status = std::system(cmd.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
}

// A plain number is a frame of the run, \"t 4\" means tick 4, and \"t 4+3\" means three frames
// after it. The comment line yields no event.
TEST(InputScript, ReadsFrameAndTickRelativeEvents) {
    app::InputScript s;
    ASSERT_EQ(app::parse_input_script("seed 9\n; comment\n0 pointer 10 20\nt 4 key_down up\nt 4+3 button_up right\n",
                                      "s", s),
              "");
    EXPECT_EQ(*s.seed, 9u);
    ASSERT_EQ(s.events.size(), 3u);
    EXPECT_EQ(s.events[0].event.type, engine::EventType::pointer);
    EXPECT_EQ(s.events[0].event.y, 20);
    EXPECT_TRUE(s.events[1].tick_relative);
    EXPECT_EQ(s.events[1].tick, 4);
    EXPECT_EQ(s.events[1].event.key, engine::Key::up);
    // For an event relative to a tick, frame holds the offset after the plus sign, here 3, not a
    // frame of the run.
    EXPECT_EQ(s.events[2].frame, 3);
    EXPECT_EQ(s.events[2].event.button, engine::Button::right);
    // The second argument serves as the name in messages, which read name, line, then the fault.
    EXPECT_EQ(app::parse_input_script("5 key_down sideways\n", "s", s), "s:1: unknown key: sideways");
    EXPECT_EQ(app::parse_input_script("5 jump\n", "s", s), "s:1: unknown event: jump");
    EXPECT_EQ(app::parse_input_script("1 pointer 3\n", "s", s), "s:1: expected: pointer X Y");
    EXPECT_EQ(app::parse_input_script("1 pointer 1 1\nseed 3\n", "s", s), "s:2: seed must be the first line");
}

}  // namespace

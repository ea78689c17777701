// A kept run replays to the state it finished in, whenever and from wherever
// it is started: R pressed over the tile at any moment on the map, or the
// command line's --replay in a fresh game for a run kept after many scenes
// of random play (keys, a button and the pointer held into the level, the
// on-screen buttons out of action, the clock half-way through a second).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/input_script.h"
#include "app/options.h"
#include "app/runner.h"
#include "app/script_player.h"
#include "campaign/campaign_run.h"
#include "campaign/campaign.h"
#include "campaign/replay.h"
#include "campaign/runs.h"
#include "campaign/roster.h"
#include "platform/data_dirs.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void pointer_over(campaign_test::Campaign& c, const game::SceneThing& tile) {
    const engine::World::Area a = c.g().drawn_area(tile);
    c.pointer(static_cast<int>(a.x + a.w / 2), static_cast<int>(a.y + a.h / 2));
}

TEST(Replays, AKeptRunReplaysAsRecordedWhateverMomentRIsPressedOnTheMap) {
    campaign_test::Campaign c(campaign_test::fresh_data_dir());
    game::Game& g = c.g();
    c.frames(3);
    ASSERT_EQ(g.scene().name, "Overworld1");
    game::SceneThing* first = c.tile(0);
    ASSERT_NE(first, nullptr);
    const int level = first->var_room_ID;
    pointer_over(c, *first);

    // Level 0 played with its solution from the tile's click on.
    app::InputScript script;
    const fs::path solution = platform::find_levels_dir() / "solutions" / "dirt_and_emeralds.all.input";
    ASSERT_EQ(app::parse_input_script(read(solution), solution.string(), script), "");
    app::ScriptPlayer player(script);
    player.set_target_scene(level);
    player.attach(g);
    engine::NullCanvas canvas;
    engine::InputEvent click;
    click.type = engine::EventType::button_down;
    g.run_frame({&click, 1}, canvas);
    click.type = engine::EventType::button_up;
    g.run_frame({&click, 1}, canvas);
    ASSERT_EQ(g.scene_number(), level);
    std::vector<engine::InputEvent> events;
    for (int f = 0; f < 20000 && g.scene_number() == level; ++f) {
        events.clear();
        player.events_for_next_frame(events);
        g.run_frame(events, canvas);
    }
    ASSERT_EQ(g.scene().name, "Overworld1");
    ASSERT_TRUE(g.files.exists(game::best_run_file("dirt_and_emeralds", 1)));

    // R at moments spread over a whole second of the clock (which runs on
    // from scene to scene), one replay after the other, each starting from
    // the map as the last one left it.
    for (int phase = 0; phase < 60; phase += 5) {
        pointer_over(c, *c.tile(0));
        for (int f = 0; f < 60 && g.timer_left(*g.controller(), 10) != phase + 1; ++f) c.frames(1);
        const std::size_t before = g.messages.size();
        c.press_and_release(engine::Key::r);
        for (int f = 0; f < 20000 && !game::replay_result(g); ++f) c.frames(1);
        ASSERT_TRUE(game::replay_result(g)) << "R in clock phase " << phase << " started no replay that ended";
        EXPECT_TRUE(*game::replay_result(g)) << "R in clock phase " << phase << ": "
                                             << (g.messages.size() > before ? g.messages.back() : "no message");
        c.frames(2);
        ASSERT_EQ(g.scene().name, "Overworld1");
    }
}

// A key held into the level and let go in its first frame: the run starts
// with the key held, and the replay does not press it again.
TEST(Replays, AKeyHeldIntoTheLevelAndLetGoAtOnceReplaysAsRecorded) {
    const fs::path dir = fixture::scratch_dir("replay-held-key");
    std::ofstream(dir / "corridor.scene") << "scene corridor\nsize 7 3\nset emeraldscore 0\nmap\n#######\n#P   X#\n#######\nend\n";
    // Frame 0 is the start scene's; the level begins in frame 1.
    std::ofstream(dir / "play.input") << "0 key_down right\n1 key_up right\nt 3 key_down right\n";
    const auto run = [&](std::vector<std::string> args) {
        args.insert(args.end(), {"--headless", "--scene", (dir / "corridor.scene").string()});
        app::Options options;
        EXPECT_EQ(app::parse_options(args, options), "");
        std::ostringstream out, err;
        const int status = app::run_headless(options, out, err);
        return std::pair(status, err.str());
    };
    run({"--input", (dir / "play.input").string(), "--frames", "400", "--data-dir", dir.string()});
    const fs::path kept = dir / game::best_run_file(game::scene_file_stem("corridor"), 1);
    ASSERT_TRUE(fs::exists(kept));
    game::RunFile recorded;
    ASSERT_EQ(game::run_from_text(read(kept), recorded), "");
    ASSERT_EQ(recorded.start.keys, std::vector<engine::Key>{engine::Key::right});
    const auto [status, err] = run({"--replay", kept.string(), "--data-dir", (dir / "replay").string()});
    EXPECT_EQ(status, 0) << err;
}

// The runs a random soak keeps, after many entries of their level from the
// scenes before it, each replayed by --replay in a game of its own. The
// scenes are ones whose kept runs once differed: a button held over the
// play field into the level, the on-screen buttons out of action after a
// map, the keys held as the level began.
TEST(Replays, EveryRunASoakKeepsReplaysFromAFreshGame) {
    const fs::path data = fixture::scratch_dir("replay-soak");
    const fs::path levels = platform::find_levels_dir();
    int kept = 0;
    for (const char* scene : {"scene13", "scene42", "scene44", "get_all_yamyam_s", "Welcome_to_Gleamhollow"}) {
        const fs::path dir = data / scene;
        fs::create_directories(dir);
        const fs::path file = levels / (std::string(scene) + ".scene");
        app::Options soak;
        ASSERT_EQ(app::parse_options({"--soak", "3000", "--seed", "5", "--scene", file.string(), "--data-dir", dir.string()},
                                     soak),
                  "");
        std::ostringstream out, err;
        ASSERT_EQ(app::run_headless(soak, out, err), 0) << err.str();
        for (int star = 1; star <= 3; ++star) {
            const fs::path run = dir / game::best_run_file(scene, star);
            if (!fs::exists(run)) continue;
            ++kept;
            app::Options replay;
            ASSERT_EQ(app::parse_options({"--headless", "--replay", run.string(), "--scene", file.string(), "--data-dir",
                                          (dir / "replay").string()},
                                         replay),
                      "");
            std::ostringstream rout, rerr;
            EXPECT_EQ(app::run_headless(replay, rout, rerr), 0) << run << ": " << rerr.str();
        }
    }
    // The soak must have given the replays something to do.
    EXPECT_GE(kept, 5);
}

}  // namespace

// Settings and recorded runs through the headless runner: settings.json read
// back, a damaged one replaced by the defaults without touching progress,
// a rebound key steering the player, a finished run kept and replayed to
// the state it was recorded in, and a replay that does not match said so.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/options.h"
#include "app/runner.h"
#include "support/fixture.h"

namespace {

// Runs the headless runner against a data folder that the test fills beforehand and inspects
// afterwards. Each test or case takes one folder, writes settings, scenes or input scripts into it
// and passes it to run(), so what one run leaves there is what the next one reads. Results are
// judged by the exit status, the messages, the last dump and the files left behind. Files
// therefore have to be written before the run that needs them, and the path is kept rather than
// asked for again.
std::filesystem::path work_dir() { return fixture::scratch_dir("session"); }

// Binary mode keeps the bytes exactly as given, which the comparison of the progress file needs.
// The stream is closed before the path is returned, so a run started next sees the whole text.
std::filesystem::path write(const std::filesystem::path& dir, const std::string& name, const std::string& text) {
    std::ofstream(dir / name, std::ios::binary) << text;
    return dir / name;
}

// A missing file reads as an empty string. settings_from_json refuses that, so a run that left no
// settings.json fails the caller's check.
std::string read(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Outcome {
    int status;
    std::string out, err;
};

// Options that don't parse give status 2 and their message, without starting the runner. Callers
// give only what is special to their run, as --headless and the data folder are added here.
Outcome run(const std::filesystem::path& dir, std::vector<std::string> args) {
    args.insert(args.end(), {"--headless", "--data-dir", dir.string()});
    app::Options options;
    if (std::string e = app::parse_options(args, options); !e.empty()) return {2, "", e};
    std::ostringstream out, err;
    const int status = app::run_headless(options, out, err);
    return {status, out.str(), err.str()};
}

// Keeps only the last line, the state at the end of the run. Callers must ask for \"--dump -\",
// since parsing empty text throws.
nlohmann::json last_dump(const std::string& out) {
    std::istringstream in(out);
    std::string line, last;
    while (std::getline(in, line)) last = line;
    return nlohmann::json::parse(last);
}

TEST(Settings, RoundTripAndEveryDamageFallsBack) {
    game::Settings s = game::default_settings();
    // The values differ from the defaults, such as volume 35 instead of 80, so a field lost on the
    // way through the text would come back changed and fail the comparison.
    s.volume = 35;
    s.music_volume = 20;
    s.opened_a_level = true;
    s.mute = true;
    s.smooth_scaling = true;
    s.keys[0] = {"j"};
    s.buttons[5] = {"y"};
    s.last_map = "Overworld2";
    const auto back = game::settings_from_json(game::settings_to_json(s));
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, s);

    std::string good = game::settings_to_json(game::default_settings());
    // Edits a copy of the good text. A pattern that is no longer found is reported here and the
    // text returned undamaged, rather than passing npos to replace, which would throw.
    auto changed = [&](const std::string& from, const std::string& to) {
        std::string t = good;
        const auto at = t.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return at == std::string::npos ? t : t.replace(at, from.size(), to);
    };
    // Each text has a single fault, and one bad field refuses the whole file. Numbers are tried
    // just outside their range (101, -1), as a fraction and as a word. A real key name isn't
    // enough either: \"w\" is refused in place of \"ctrl\".
    const std::string damaged[] = {
        "", "{", "[1, 2]", good.substr(0, good.size() / 2), "{\"format\": \"another game\"}",
        changed("\"volume\": 80", "\"volume\": 101"), changed("\"volume\": 80", "\"volume\": \"loud\""),
        changed("\"music_volume\": 60", "\"music_volume\": -1"), changed("\"music_volume\": 60", "\"music_volume\": 1.5"),
        changed("\"opened_a_level\": false", "\"opened_a_level\": 0"),
        changed("\"integer\"", "\"blurry\""), changed("\"ctrl\"", "\"escape\""), changed("\"ctrl\"", "\"w\""),
        changed("\"dpleft\"", "\"trigger\""), changed("\"dpleft\"", "\"start\""), changed("\"grab\"", "\"jump\""),
    };
    for (const std::string& text : damaged) EXPECT_FALSE(game::settings_from_json(text)) << text;
    // A file from before the music's volume and the opened mark keeps the defaults for them.
    std::string older = good;
    // The cuts include the indentation and the comma so that what remains is still valid JSON.
    // They depend on how settings_to_json lays out its lines. A field that is absent takes its
    // default, whereas one with a bad value refuses the file.
    for (const std::string cut : {"  \"music_volume\": 60,\n", "  \"opened_a_level\": false,\n"}) {
        const auto at = older.find(cut);
        ASSERT_NE(at, std::string::npos) << cut;
        older.erase(at, cut.size());
    }
    const auto read_older = game::settings_from_json(older);
    ASSERT_TRUE(read_older) << older;
    EXPECT_EQ(*read_older, game::default_settings());
}

TEST(Settings, ADamagedFileIsReportedOnceAndReplacedLeavingProgressAlone) {
    const auto dir = work_dir();
    // This is well-formed JSON with the wrong format name, so it is the content that gets refused,
    // not the syntax.
    write(dir, "settings.json", "{\"format\": \"some other program\"}");
    write(dir, "Overworld2.lvlmap", "progress bytes");
    const Outcome r = run(dir, {"--frames", "5", "--dump", "-"});
    const nlohmann::json d = last_dump(r.out);
    int reports = 0;
    // Each comparison adds 1 when it matches, so a message reported twice is caught as well as a
    // missing one.
    for (const auto& m : d["messages"]) reports += m == game::settings_damaged_message;
    EXPECT_EQ(reports, 1);
    EXPECT_TRUE(game::settings_from_json(read(dir / "settings.json")));
    EXPECT_EQ(read(dir / "Overworld2.lvlmap"), "progress bytes");
}

// Fullscreen was once kept in a file of its own: its choice is taken over
// into settings.json once and the old file goes; fullscreen chosen in either
// stays fullscreen, as it played before.
TEST(Settings, TheOldWindowFileIsTakenOverOnce) {
    struct Case {
        const char* old_file;
        std::optional<bool> settings;  // settings.json's fullscreen, if there is one
        bool fullscreen;
    };
    // Either source can turn fullscreen on: \"fullscreen 0\" with true in the settings gives true,
    // and so does \"fullscreen 1\" with false. An unreadable old file counts as not fullscreen.
    const Case cases[] = {
        {"fullscreen 1\n", std::nullopt, true},
        {"fullscreen 0\n", std::nullopt, false},
        {"fullscreen 0\n", true, true},
        {"fullscreen 1\n", false, true},
        {"nonsense", std::nullopt, false},
    };
    for (const Case& c : cases) {
        // Every case needs a folder without the previous one's files. The first case leaves a
        // settings.json with fullscreen on, which would win over the second case's \"fullscreen
        // 0\".
        const auto dir = work_dir();
        write(dir, "window.settings", c.old_file);
        if (c.settings) {
            game::Settings s = game::default_settings();
            s.fullscreen = *c.settings;
            // A value other than the default 80 tells settings that were kept from settings
            // written anew.
            s.volume = 30;
            write(dir, "settings.json", game::settings_to_json(s));
        }
        run(dir, {"--frames", "2"});
        const auto kept = game::settings_from_json(read(dir / "settings.json"));
        ASSERT_TRUE(kept) << c.old_file;
        EXPECT_EQ(kept->fullscreen, c.fullscreen) << c.old_file;
        if (c.settings) {
            EXPECT_EQ(kept->volume, 30);  // the rest of the settings as they were
        }
        EXPECT_FALSE(std::filesystem::exists(dir / "window.settings"));
    }
}

// The player starts at column 2 of row 3 with two empty rows above, so a step up has room and
// shows in the grid.
const char* pit = "scene pit\nsize 5 5\nset level_time 30\nmap\n#####\n#   #\n#   #\n# P #\n#####\nend\n";

TEST(Settings, AReboundKeySteersThePlayerAndTheOldOneNoLonger) {
    struct Case {
        const char* key;
        bool moves;
    };
    // The new key must move the player, and both \"up\" and \"w\" must have stopped doing so:
    // assigning the list replaces the earlier keys instead of adding to them.
    for (const Case c : {Case{"i", true}, Case{"up", false}, Case{"w", false}}) {
        const auto dir = work_dir();
        game::Settings s = game::default_settings();
        s.keys[2] = {"i"};  // up
        write(dir, "settings.json", game::settings_to_json(s));
        const auto scene = write(dir, "pit.scene", pit);
        const auto script = write(dir, "up.input", std::string("t 1 key_down ") + c.key + "\nt 2+5 key_up " + c.key + "\n");
        const Outcome r = run(dir, {"--scene", scene.string(), "--input", script.string(), "--ticks", "3", "--dump", "-"});
        ASSERT_EQ(r.status, 0) << r.err;
        const nlohmann::json grid = last_dump(r.out)["grid"];
        EXPECT_EQ(grid[3][2] == "o_player", !c.moves) << c.key;  // where it started
        // Either row above the start counts, because the test asks whether the key steers and not
        // how many steps fit into three ticks.
        EXPECT_EQ(grid[1][2] == "o_player" || grid[2][2] == "o_player", c.moves) << c.key;
    }
}

// The exit is three columns to the right of the player. The hard limits ask for no emeralds and
// little speed, so one short walk earns all three stars.
const char* way_out = "scene way_out\nsize 6 3\nset level_time 30\nset level_time_hard 20\nset emeraldscore_hard 0\n"
                      "map\n######\n#P  X#\n######\nend\n";

TEST(RecordedRuns, AFinishedRunIsKeptAndReplaysToItsRecordedState) {
    const auto dir = work_dir();
    const auto scene = write(dir, "way_out.scene", way_out);
    // Right is held for the whole walk, while ctrl goes down and up one frame apart, between two
    // ticks. The run being recorded thus includes a press shorter than a tick.
    const auto script = write(dir, "go.input", "t 1 key_down right\nt 2+3 key_down ctrl\nt 2+4 key_up ctrl\nt 6+5 key_up right\n");
    const Outcome played = run(dir, {"--scene", scene.string(), "--input", script.string(), "--frames", "300"});
    for (int star = 1; star <= 3; ++star)
        ASSERT_TRUE(std::filesystem::exists(dir / game::best_run_file("way_out", star))) << star << played.err;
    const auto kept = dir / game::best_run_file("way_out", 1);
    game::RunFile recorded;
    // An empty string means the text was read and recorded is filled in. Anything else is the
    // message of what was wrong with it.
    ASSERT_EQ(game::run_from_text(read(kept), recorded), "");
    EXPECT_GT(recorded.play_frames, 0);
    EXPECT_FALSE(recorded.events.empty());

    // No --input is given: the key presses come from the kept file itself.
    const Outcome replayed = run(dir, {"--replay", kept.string(), "--scene", scene.string()});
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_NE(replayed.err.find("finished as the run was recorded"), std::string::npos) << replayed.err;

    // The same run claiming another final state is reported as differing.
    std::string text = read(kept);
    // \"# hash \" is seven characters long, so this is the position of the first character of the
    // hash.
    const auto at = text.find("# hash ") + 7;
    // A '0' becomes '1' and anything else becomes '0', so the character is sure to change. The
    // events stay as they were, and only the claimed final state is wrong.
    text[at] = text[at] == '0' ? '1' : '0';
    const auto forged = write(dir, "forged.input", text);
    const Outcome differs = run(dir, {"--replay", forged.string(), "--scene", scene.string()});
    // The forged file still reads properly, so this is a failed run with status 1, not bad input
    // with status 2.
    EXPECT_EQ(differs.status, 1);
    EXPECT_NE(differs.err.find("differs from the recorded run"), std::string::npos) << differs.err;
}

}  // namespace

namespace {

TEST(LastMap, PlayOpensAtTheMapPlayedLastAndEnteringAMapRemembersIt) {
    struct Case {
        const char* remembered;  // nullptr: no settings file yet
        const char* opens;
    };
    for (const Case c : {Case{nullptr, "Overworld1"}, Case{"Overworld2", "Overworld2"}, Case{"no_such_map", "Overworld1"}}) {
        const auto dir = work_dir();
        if (c.remembered) {
            game::Settings s = game::default_settings();
            s.last_map = c.remembered;
            write(dir, "settings.json", game::settings_to_json(s));
        }
        // Without --scene the runner opens at a map, chosen by last_map in the settings. An
        // unknown name falls back to Overworld1.
        const Outcome r = run(dir, {"--frames", "5", "--dump", "-"});
        EXPECT_EQ(last_dump(r.out)["scene"], c.opens) << r.err;
        const auto kept = game::settings_from_json(read(dir / "settings.json"));
        ASSERT_TRUE(kept);
        // The map opened is written back even when there was no settings file, and it replaces a
        // name that doesn't exist.
        EXPECT_EQ(kept->last_map, c.opens);
    }
}

}  // namespace

namespace {

// R over a level map's tile replays the best run kept for its level.
TEST(RecordedRuns, RWithThePointerOverATileReplaysItsKeptRun) {
    const auto dir = work_dir();
    const auto solution = std::filesystem::path(GLEAMHOLLOW_SOURCE_DIR) / "levels" / "solutions" / "dirt_and_emeralds.all.input";
    // This run puts the best run into the data folder, where the run on the map finds it later.
    const Outcome played = run(dir, {"--scene", "dirt_and_emeralds", "--input", solution.string(), "--frames", "3000"});
    ASSERT_TRUE(std::filesystem::exists(dir / game::best_run_file("dirt_and_emeralds", 1))) << played.err;

    // A short run on the map tells where the tiles lie, so the test holds no coordinates of its
    // own for the level's tile.
    const nlohmann::json map = last_dump(run(dir, {"--frames", "5", "--dump", "-"}).out);
    ASSERT_EQ(map["scene"], "Overworld1");
    // Tiles name their level by number, so a run of one frame in the level looks up the number
    // belonging to its name.
    const int level = last_dump(run(dir, {"--scene", "dirt_and_emeralds", "--frames", "1", "--dump", "-"}).out)["scene_number"];
    int x = -1, y = -1;
    for (const auto& o : map["objects"])
        if (o["kind"] == "o_jump_to_level" && o["var_room_ID"] == level) {
            // The offset moves the pointer from the tile's own position to a point over the tile.
            x = static_cast<int>(o["x"].get<double>()) + 28;
            y = static_cast<int>(o["y"].get<double>()) + 28;
        }
    // Both stay at -1 if no tile leads to the level, and the script would then point at nothing.
    ASSERT_GE(x, 0);
    // The pointer is placed ten frames before R is pressed, so the key finds it already over the
    // tile.
    const auto script = write(dir, "r.input", "20 pointer " + std::to_string(x) + " " + std::to_string(y) +
                                                  "\n30 key_down r\n31 key_up r\n");
    const Outcome replayed = run(dir, {"--input", script.string(), "--frames", "1500", "--dump", "-"});
    const nlohmann::json after = last_dump(replayed.out);
    bool matched = false;
    // A replay started from the map reports its result among the dump's messages. Any of them may
    // hold it, so all are searched.
    for (const auto& m : after["messages"]) matched = matched || m.get<std::string>().find("finished as the run was recorded") != std::string::npos;
    EXPECT_TRUE(matched) << replayed.err;
    EXPECT_EQ(after["scene"], "Overworld1");  // back on the map once the replay is over
}

}  // namespace

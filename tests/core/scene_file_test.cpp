// Reading scene files: placement, legends, fields, settings, and the one
// message with its line number for every kind of bad input.
#include <gtest/gtest.h>

#include "session/game.h"
#include "core/fields.h"
#include "core/scene_file.h"
#include "support/fixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace {

// Cells are 32 pixels wide and high, so size 4 3 becomes 128 by 96. Map and put positions are
// given in cells and at positions in pixels, but all are stored in pixels.
TEST(SceneFile, PlacesMapRowsPutsAndPixelObjectsInFileOrder) {
    game::Game g;
    const auto parsed = game::parse_scene_text(g,
        "; a comment\n"
        "scene demo          ; trailing comment\n"
        "title \"Digging Deep\"\n"
        "size 4 3\n"
        "speed 30\n"
        "set emeraldscore 7\n"
        "legend > o_bug_R rot=270\n"
        "map\n"
        "#P >\n"
        " *\n"
        "end\n"
        "put o_wall 5 -4\n"
        "at o_caption 320 96 rot=90 hint_text=\"Dig here!\"\n",
        "demo.scene");
    // The scene is dereferenced next, so a failed parse must end the test here, with the parser's
    // message shown.
    ASSERT_TRUE(parsed.scene) << parsed.error;
    const engine::SceneDef& s = *parsed.scene;
    EXPECT_EQ(s.name, "demo");
    EXPECT_EQ(s.title, "Digging Deep");
    EXPECT_EQ(s.width, 128);
    EXPECT_EQ(s.height, 96);
    EXPECT_EQ(s.speed, 30);
    ASSERT_EQ(s.settings.size(), 1u);
    // A setting stays text at this stage; it is not turned into a number while parsing.
    EXPECT_EQ(s.settings[0], (std::pair<std::string, std::string>{"emeraldscore", "7"}));
    // Spaces in the map place nothing, so its two rows give three objects and one, and the put and
    // at lines add one each. The map may have fewer rows and shorter rows than the size allows.
    ASSERT_EQ(s.placed.size(), 6u);
    EXPECT_EQ(s.placed[0].kind->name, "o_solid");
    EXPECT_EQ(s.placed[1].kind->name, "o_player");
    EXPECT_EQ(s.placed[1].x, 32);
    EXPECT_EQ(s.placed[2].kind->name, "o_bug_R");
    // Fields written in a legend line are attached to the objects its character places.
    EXPECT_EQ(s.placed[2].fields, (engine::FieldSettings{{"rot", "270"}}));
    EXPECT_EQ(s.placed[3].kind->name, "gem_emerald");
    EXPECT_EQ(s.placed[3].y, 32);
    // Row -4 gives -4 * 32 = -128: put accepts cells outside the scene's size, which is how
    // objects get above the visible area.
    EXPECT_EQ(s.placed[4].y, -128);
    EXPECT_EQ(s.placed[5].x, 320);
    // Fields keep the order they were written in, so hint_text follows rot. The quotes are dropped
    // and the space between them is kept.
    EXPECT_EQ(s.placed[5].fields[1], (std::pair<std::string, std::string>{"hint_text", "Dig here!"}));
}

TEST(SceneFile, BadInputGivesOneMessageWithItsLine) {
    game::Game g;
    struct Case {
        const char* text;
        // The whole message, beginning with the file name handed to the parser and the line,
        // counted from 1.
        const char* message;
    };
    const Case cases[] = {
        {"size 3 3\n", "f:1: the first statement must be: scene NAME"},
        {"scene a\nfrobnicate\n", "f:2: unknown statement: frobnicate"},
        {"scene a\nput o_nothing 1 1\n", "f:2: unknown kind: o_nothing"},
        {"scene a\nlegend Q o_rock\nmap\nQZ\nend\n", "f:4: unknown map character 'Z' in column 1"},
        {"scene a\nput o_rock 1 x2\n", "f:2: malformed number in: put o_rock 1 x2"},
        {"scene a\nput o_rock 1 1 colour\n", "f:2: expected NAME=VALUE, found: colour"},
        {"scene a\nput o_rock 1 1 wobble=3\n", "f:2: unknown field: wobble"},
        {"scene a\nput o_rock 1 1 dirty=high\n", "f:2: not a whole number: high"},
        {"scene a\nput o_rock 1 1 content=o_rock\n", "f:2: field content cannot be set in a scene"},
        {"scene a\nput o_rock 1 1 hint_text=hi\n", "f:2: field hint_text belongs to scene objects, not to grid elements"},
        {"scene a\nput o_rock 1 1 falling=40000\n", "f:2: out of range (-32768 to 32767): 40000"},
        {"scene a\nput o_rock 1 1 dirty=-1\n", "f:2: out of range (0 to 32767): -1"},
        {"scene a\n\nmap\n##\n", "f:3: map without end"},
        {"scene a\nset nothing 3\n", "f:2: unknown setting: nothing"},
        {"scene a\nset level_time soon\n", "f:2: not a whole number: soon"},
        {"scene a\nsize 0 3\n", "f:2: expected: size COLUMNS ROWS (1 to 4096)"},
        {"scene a\nsize 4096 1024\n", "f:2: a scene may hold at most 1024 x 1024 cells"},
        {"scene a\nat o_rock 1 2 hint_text=\"open\n", "f:2: unclosed quote"},
        {"scene a\nend\n", "f:2: end without map"},
        {"scene a\ntitle Two words\n", "f:2: expected: title \"WORDS A PLAYER READS\""},
        {"scene a\ntitle \"\"\n", "f:2: expected: title \"WORDS A PLAYER READS\""},
    };
    for (const Case& c : cases) {
        const auto parsed = game::parse_scene_text(g, c.text, "f");
        // A bad text must yield no scene at all, not a partly filled one alongside the message.
        EXPECT_FALSE(parsed.scene) << c.text;
        EXPECT_EQ(parsed.error, c.message) << c.text;
    }
}

// The roster starts with numbers 0 and 1. The first file names the scene at 1 and takes over its
// slot, so other scene numbers stay valid; the second has a new name and is appended as 2.
TEST(SceneFile, LoadingIntoTheRosterReplacesASceneOfTheSameName) {
    game::Game g;
    for (const char* n : {"INIT_buttons_cpu", "dirt_and_emeralds"}) {
        engine::SceneDef s;
        s.name = n;
        g.scenes.push_back(s);
    }
    const auto dir = fixture::scratch_dir("scene_file");
    {
        // Each stream is a temporary that is destroyed at the end of its statement, so the file is
        // flushed and closed before it is loaded.
        std::ofstream(dir / "a.scene") << "scene dirt_and_emeralds\nsize 3 3\n";
        std::ofstream(dir / "b.scene") << "scene brand_new\nsize 3 3\n";
        std::ofstream(dir / "c.scene") << "scene broken\nsize 3\n";
    }
    EXPECT_EQ(g.load_scene_file(dir / "a.scene").number, 1);
    EXPECT_EQ(g.scenes[1].width, 96);
    EXPECT_EQ(g.load_scene_file(dir / "b.scene").number, 2);
    const auto bad = g.load_scene_file(dir / "c.scene");
    // The size line lacks its row count. Loading then returns -1 with a message, and the roster
    // keeps its three scenes.
    EXPECT_EQ(bad.number, -1);
    // The message may start with the directory, so only the file name and line are looked for.
    EXPECT_NE(bad.error.find("c.scene:2:"), std::string::npos);
    EXPECT_EQ(g.scenes.size(), 3u);
}

}  // namespace

// A family named in a scene file is its text: two elements of a family the
// game does not know are of one family, no rule acts on them, and the dump
// gives the text back. A family the game knows acts as its own.
TEST(SceneFile, FamiliesAreTheirNames) {
    // All three elements are of kind o_dirt with an empty cell below them, and differ just in
    // typus. Whether one falls therefore depends on its family and not on its kind.
    fixture::Scene s(
        "scene t\nsize 5 4\nmap\n#####\n#   #\n#   #\n#####\nend\n"
        "put o_dirt 1 1 typus=pebble\nput o_dirt 2 1 typus=pebble\nput o_dirt 3 1 typus=rock\n");
    game::Thing* a = s.at(1, 1);
    game::Thing* b = s.at(2, 1);
    EXPECT_EQ(a->typus, b->typus);
    EXPECT_FALSE(a->typus.is_known());
    // The text of an unknown family is asked of the game, since the typus is not one of the known
    // ones.
    EXPECT_EQ(s->family_name(a->typus), "pebble");
    nlohmann::json record;
    game::record_to_json(s.game(), *a, record);
    EXPECT_EQ(record["typus"], "pebble");
    s.ticks(3);
    EXPECT_EQ(s.at(1, 1), a);  // left to itself
    // Row 3 is solid, so the element can fall one row and rests in row 2 however many of the three
    // ticks remain.
    EXPECT_EQ(s.at(3, 2)->typus, game::Typus("rock"));  // fell as a rock
}

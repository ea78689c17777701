// Every reader of outside input refuses what is too big or out of range with
// one message that names the file, the line (or value) and the limit, before
// it stores anything. One table per reader, one row per limit.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/input_script.h"
#include "app/options.h"
#include "campaign/save_container.h"
#include "campaign/value_list.h"
#include "session/game.h"
#include "core/scene_file.h"
#include "editor/editor.h"
#include "support/fixture.h"

namespace {

namespace fs = std::filesystem;

// Builds long inputs for tables that pair a text just past a limit with the exact message
// expected. Comparing the whole message also pins where the reader stopped counting, so a limit
// checked one row, line or value late fails the test. Other tests here feed the largest values
// still accepted, which holds the limits from the other side, and two put an oversized file on
// disk to go through the file readers.
std::string repeated(const std::string& piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) out += piece;
    return out;
}

// The limit's name only labels a failing row; the text is the whole input given to the reader.
struct LimitCase {
    const char* limit;
    std::string text;
    std::string message;  // the whole message expected
};

TEST(ReaderLimits, SceneFiles) {
    const LimitCase cases[] = {
        {"file size", "scene a\n" + std::string(16 * 1024 * 1024, ' '), "t.scene:0: the file is larger than 16777216 bytes"},
        {"line length", "scene a\n; " + std::string(8191, 'x') + "\n", "t.scene:2: a line may hold at most 8192 characters"},
        {"map columns", "scene a\nmap\n" + std::string(4097, '#') + "\nend\n",
         "t.scene:3: a map row may hold at most 4096 columns"},
        {"map rows", "scene a\nmap\n" + repeated("#\n", 4097) + "end\n", "t.scene:4099: a map may hold at most 4096 rows"},
        {"objects", "scene a\nsize 8 8\nmap\n" + repeated(std::string(4096, '.') + "\n", 513) + "end\n",
         "t.scene:516: a scene may hold at most 2097152 objects"},
        {"grid side", "scene a\nsize 4097 1\n", "t.scene:2: expected: size COLUMNS ROWS (1 to 4096)"},
        {"grid cells", "scene a\nsize 2048 1024\n", "t.scene:2: a scene may hold at most 1024 x 1024 cells"},
        {"cell position", "scene a\nsize 2 2\nput o_rock 32768 0\n",
         "t.scene:3: a position must be from -32768 to 32767, found: 32768 0"},
        {"pixel position", "scene a\nsize 2 2\nat o_rock 0 -1048577\n",
         "t.scene:3: a position must be from -1048576 to 1048544, found: 0 -1048577"},
        {"frame rate", "scene a\nspeed 1001\n", "t.scene:2: expected: speed FRAMES_PER_SECOND (1 to 1000)"},
        {"field range", "scene a\nlegend x o_rock falling=32768\n", "t.scene:2: out of range (-32768 to 32767): 32768"},
    };
    game::Game g;
    for (const LimitCase& c : cases) {
        const game::SceneParse parsed = game::parse_scene_text(g, c.text, "t.scene");
        EXPECT_FALSE(parsed.scene) << c.limit;
        EXPECT_EQ(parsed.error, c.message) << c.limit;
    }
}

TEST(ReaderLimits, ASceneFileTooLargeIsNotRead) {
    const fs::path file = fixture::scratch_dir("reader_limits") / "big.scene";
    // The stream has to be closed before the resize, or its buffered text could be written
    // afterwards; as a temporary it closes here.
    std::ofstream(file) << "scene big\n";
    fs::resize_file(file, 16 * 1024 * 1024 + 1);  // sparse: nothing is written
    game::Game g;
    EXPECT_EQ(game::parse_scene_file(g, file).error, file.string() + ":0: the file is larger than 16777216 bytes");
    fs::remove(file);
}

TEST(ReaderLimits, InputScripts) {
    // The events case is 1000001 lines of 11 bytes, about 11 million, so it stays under the file
    // size limit and reaches the event count. 2147483648 is one more than a 32-bit signed integer
    // holds.
    const LimitCase cases[] = {
        {"file size", std::string(16 * 1024 * 1024 + 1, '\n'), "t.input:0: the file is larger than 16777216 bytes"},
        {"line length", "; " + std::string(1023, 'x') + "\n", "t.input:1: a line may hold at most 1024 characters"},
        {"events", repeated("0 key_up e\n", 1000001), "t.input:1000001: a script may hold at most 1000000 events"},
        {"frame", "2147483648 key_down left\n", "t.input:1: expected a frame number from 0 to 2147483647, found: 2147483648"},
        {"tick", "t 2147483648 key_down left\n", "t.input:1: bad tick number: 2147483648 (expected 0 to 2147483647)"},
        {"frame offset", "t 1+2147483648 key_up left\n",
         "t.input:1: bad frame offset: 1+2147483648 (expected 0 to 2147483647)"},
        {"pointer", "0 pointer 5 -1048577\n",
         "t.input:1: a pointer position must be from -1048576 to 1048576, found: 5 -1048577"},
    };
    for (const LimitCase& c : cases) {
        app::InputScript script;
        EXPECT_EQ(app::parse_input_script(c.text, "t.input", script), c.message) << c.limit;
    }
}

TEST(ReaderLimits, ValueLists) {
    // Values are counted from 0, so value 1057287 is the 1057288th. That text ends in a comma with
    // no closing bracket, and the expected message shows that the count is refused before the
    // broken end is reported.
    const LimitCase cases[] = {
        {"text size", std::string(48 * 1024 * 1024 + 1, ' '), "offset 0: longer than 50331648 bytes"},
        {"values", repeated("0,", 1057288).replace(0, 1, "[0"), "value 1057287: more than 1057287 values"},
        {"nesting", "[1,[2]]", "value 1: a list inside the list (only one level is allowed)"},
        {"object", "[\"a\",{}]", "value 1: an object"},
        {"other types", "[null]", "value 0: a null value"},
        {"not a list", "7", "value 0: a single value instead of a list"},
        {"broken text", "[1,", "offset 4: not a list of texts and numbers"},
    };
    for (const LimitCase& c : cases) {
        std::string why;
        EXPECT_FALSE(game::value_list_from_text(c.text, &why)) << c.limit;
        EXPECT_EQ(why, c.message) << c.limit;
    }
}

TEST(ReaderLimits, LevelFiles) {
    // Value 0 is the header, 1 the width, 2 the height, and the cells start at 3. A side of 4098
    // is 4096 plus a border cell at each end. 1027 x 1026 leaves 1025 x 1024 = 1049600 cells
    // inside, over 1048576. A 3 x 3 grid has 3 + 9 = 12 values, numbered 0 to 11, so a tenth cell
    // is value 12.
    const LimitCase cases[] = {
        {"grid width", "[\"LevelDat001\",4099,8]",
         "LevelDat001: value 1: the grid width must be a whole number from 3 to 4098, found: 4099"},
        {"grid height", "[\"LevelDat001\",10,2]",
         "LevelDat001: value 2: the grid height must be a whole number from 3 to 4098, found: 2"},
        {"cells inside the border", "[\"LevelDat001\",1027,1026]",
         "LevelDat001: value 2: a grid of 1027 x 1026 cells holds more than 1048576 cells inside its border"},
        {"values of the grid", "[\"LevelDat001\",3,3" + repeated(",\"o_rock\"", 10) + "]",
         "LevelDat001: value 12: more than the 12 values of a grid of 3 x 3 cells"},
        {"kind name", "[\"LevelDat001\",3,3,\"" + std::string(65, 'o') + "\"]",
         "LevelDat001: value 3: a kind name may hold at most 64 bytes"},
        {"value list", "[\"LevelDat001\",3,[3]]",
         "LevelDat001: value 2: a list inside the list (only one level is allowed)"},
    };
    game::Game g;
    for (const LimitCase& c : cases) {
        const game::LevelFileRead read = game::read_level_file(g, c.text);
        EXPECT_FALSE(read.grid) << c.limit;
        EXPECT_EQ(read.error, c.message) << c.limit;
    }
}

// The level file of the largest grid the game can have (a scene of 4096 x
// 256 cells, with its border) is within every limit, of the value list as
// well as of the level file; so are the largest values below each limit.
TEST(ReaderLimits, TheLargestLevelFileIsRead) {
    game::Game g;
    // 4098 * 258 = 1057284 cells, and with the three leading values that makes 1057287, exactly
    // the value list's limit. A long thin grid has more border than a square one: 1026 x 1026 has
    // the same 1048576 cells inside but only 1052676 in all.
    const std::int64_t cells = 4098 * 258;
    const std::string largest = "[\"LevelDat001\",4098,258" + repeated(",\"o_ice_tunnel4rocks\"", cells) + "]";
    const game::LevelFileRead read = game::read_level_file(g, largest);
    ASSERT_TRUE(read.grid) << read.error;
    EXPECT_EQ(read.grid->kinds.size(), static_cast<std::size_t>(cells));
    EXPECT_EQ(read.grid->kinds.back(), &g.kind_ref("o_ice_tunnel4rocks"));
    // The encoded form must fit too, since a container above this size is refused on loading.
    EXPECT_LE(game::encode_container(largest).size(), static_cast<std::size_t>(game::max_container_bytes));

    // These sit exactly on a limit: 1024 x 1024 cells inside the border, sides of 3 and 4098, and
    // a name of 64 bytes. They also show that a file listing fewer cells than its grid is still
    // read.
    const std::string edges[] = {"[\"LevelDat001\",1026,1026]", "[\"LevelDat001\",3,4098]",
                                 "[\"LevelDat001\",3,3,\"" + std::string(64, 'o') + "\"]"};
    for (const std::string& text : edges) EXPECT_TRUE(game::read_level_file(g, text).grid) << text.substr(0, 40);
}

TEST(ReaderLimits, AProgressFileLargerThanAnyTheGameWritesCountsAsDamaged) {
    const fs::path dir = fixture::scratch_dir("reader_limits_container");
    // Starts from a properly encoded container; the resize then pads it with zero bytes to one
    // byte over the limit.
    std::ofstream(dir / "Overworld1.lvlmap") << game::encode_container("[\"levelmap0\"]");
    fs::resize_file(dir / "Overworld1.lvlmap", game::max_container_bytes + 1);
    engine::World w;
    w.files.set_directory(dir);
    EXPECT_FALSE(game::string_load_encrypted(w, "Overworld1.lvlmap"));
    // Comparing the whole list checks that the player gets this message once and no other.
    EXPECT_EQ(w.messages, std::vector<std::string>{std::string(game::container_corrupted_message)});
    EXPECT_FALSE(fs::exists(dir / "Overworld1.lvlmap"));
}

TEST(ReaderLimits, CommandLineCounts) {
    app::Options o;
    // One past the limit is refused, while --seed takes the largest signed 64-bit value, so the
    // tick limit must not be applied to seeds.
    EXPECT_EQ(app::parse_options({"--ticks", "1000000000001"}, o),
              "option --ticks needs a whole number from 0 to 1000000000000, not '1000000000001'");
    EXPECT_EQ(app::parse_options({"--seed", "9223372036854775807"}, o), "");
}

}  // namespace

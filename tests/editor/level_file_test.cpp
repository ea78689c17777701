// The level file: the whole grid saved column by column and loaded back by
// kind name, with what a damaged, foreign or differently sized file does.
#include <gtest/gtest.h>

#include "campaign/save_container.h"
#include "campaign/value_list.h"
#include "editor_run.h"

namespace {

using editor_run::Level;

// The 8 x 6 map lies in a grid of 10 x 8, so columns 8 and 9 and rows 6 and 7 are beyond it. In
// row 1, ~ at column 5 and @ at column 6 are the placeholders o_solidLava and o_solidTP. In row 2,
// Y at column 3 and $ at column 5 are the two kinds that a load does not bring back.
const std::string cave =
    "scene edited\nsize 8 6\nmap\n"
    "########\n"
    "#P.. ~@#\n"
    "#..Y.$.#\n"
    "#.O....#\n"
    "#......#\n"
    "########\n"
    "end\n";



// Goes through the encrypted container, so the load accepts the file as undamaged and gets as far
// as checking the values. A failed ASSERT_TRUE here leaves only this helper; the calling test runs
// on.
void write_level_file(game::Game& g, const game::ValueList& values) {
    ASSERT_TRUE(game::string_save_encrypted(g, game::value_list_to_text(values), game::level_file_name));
}

TEST(LevelFile, SavePaintLoadGivesTheSavedKindsBackColumnByColumn) {
    Level r(cave);
    game::Game& g = r.game();
    r.frames(60);  // the placeholders have unpacked into their overlays
    ASSERT_EQ(r.count("o_lava"), 1u);
    ASSERT_EQ(r.count("o_TP"), 1u);
    r.click_on("o_edit");
    // Edit mode has taken the overlays away, so the save finds the placeholders themselves in the
    // cells.
    EXPECT_EQ(r.count("o_lava") + r.count("o_TP"), 0u);
    r.click_on("o_savelevel");
    const std::vector<std::string> saved = r.grid_kinds();

    // Column by column, the border included.
    const auto text = game::string_load_encrypted(g, game::level_file_name);
    ASSERT_TRUE(text);
    const auto values = game::value_list_from_text(*text);
    ASSERT_TRUE(values);
    // Three header values (name, width, height) come before the cells, so cell (c, r) is value 3 +
    // c * 8 + r: the placeholder at (5, 1) is value 44, and the corner (9, 7) is value 82, the
    // last.
    ASSERT_EQ(values->size(), 3u + 10 * 8);
    EXPECT_EQ(game::text_at(*values, 0), "LevelDat001");
    EXPECT_EQ(game::number_at(*values, 1), 10);
    EXPECT_EQ(game::number_at(*values, 2), 8);
    EXPECT_EQ(game::text_at(*values, 3 + 1 * 8 + 1), "o_player");
    EXPECT_EQ(game::text_at(*values, 3 + 5 * 8 + 1), "o_solidLava");
    EXPECT_EQ(game::text_at(*values, 3 + 9 * 8 + 7), "o_empty");

    // Overwrites the player, a dirt cell and both placeholders, so that the load has something to
    // restore.
    for (int c : {1, 2, 5, 6}) game::paint_cell(g, c, 1, g.kind_ref("gem_emerald"));
    r.frames(1);
    ASSERT_NE(r.grid_kinds(), saved);
    // The painted cells are unsaved, so the button asks first; the test services answer yes by
    // default.
    r.click_on("o_loadlevel");
    std::vector<std::string> loaded = r.grid_kinds();
    EXPECT_EQ(r.kind_at(5, 1), "o_solidLava");
    EXPECT_EQ(r.kind_at(6, 1), "o_solidTP");
    EXPECT_EQ(r.kind_at(1, 1), "o_player");
    // Kinds outside the element-name table come back as empty cells.
    EXPECT_EQ(saved[3 * 8 + 2], "o_yum_yum");
    EXPECT_EQ(saved[5 * 8 + 2], "o_coin_time");
    EXPECT_EQ(loaded[3 * 8 + 2], "o_empty");
    EXPECT_EQ(loaded[5 * 8 + 2], "o_empty");
    // With the two known losses patched in, one comparison covers the other 78 cells.
    loaded[3 * 8 + 2] = "o_yum_yum";
    loaded[5 * 8 + 2] = "o_coin_time";
    EXPECT_EQ(loaded, saved);
    EXPECT_EQ(r->count_of(*r->k_player), 1u);
    for (const auto& cell : r->level) EXPECT_EQ(cell.get()->owner, r->CPUowner);

    // Once play runs again, they unpack as a designed level's do.
    r.click_on("o_edit");
    r.frames(30);
    EXPECT_EQ(r.count("o_lava"), 1u);
    EXPECT_EQ(r.count("o_TP"), 1u);
}

TEST(LevelFile, MissingDamagedOrForeignFilesLoadNothing) {
    struct Case {
        std::function<void(game::Game&)> make;
        bool reported;        // the damaged-file message, and the file deleted
        std::string why;      // what the load says to its caller
    };
    // Only the damaged container is reported and deleted. The later cases have a sound container
    // with a wrong list, and each message names the first value that fails: with both dimensions
    // at 1e9 it is the width, value 1.
    const Case cases[] = {
        {[](game::Game&) {}, false, "LevelDat001: there is no such file"},
        {[](game::Game& g) {
             ASSERT_TRUE(game::editlevel_save(g));
             std::string bytes = *g.files.read(game::level_file_name);
             // Flipping one bit keeps the file's length, so the damage shows only in the content.
             bytes[bytes.size() / 2] ^= 0x01;
             ASSERT_TRUE(g.files.write(game::level_file_name, bytes));
         },
         true, "LevelDat001: the file is damaged (reported and deleted)"},
        {[](game::Game& g) { write_level_file(g, {std::string("Overworld1"), 10.0, 8.0}); }, false,
         "LevelDat001: value 0: not a level file (the first value must be the text \"LevelDat001\")"},
        {[](game::Game& g) { ASSERT_TRUE(game::string_save_encrypted(g, "", game::level_file_name)); }, false,
         "LevelDat001: value 0: not a level file (the list is empty)"},
        {[](game::Game& g) { ASSERT_TRUE(game::string_save_encrypted(g, "{}", game::level_file_name)); }, false,
         "LevelDat001: value 0: an object"},
        {[](game::Game& g) { write_level_file(g, {std::string("LevelDat001"), 10.0}); }, false,
         "LevelDat001: value 2: the list ends before the grid's dimensions"},
        {[](game::Game& g) { write_level_file(g, {std::string("LevelDat001"), -4.0, 8.0}); }, false,
         "LevelDat001: value 1: the grid width must be a whole number from 3 to 4098, found: -4"},
        {[](game::Game& g) { write_level_file(g, {std::string("LevelDat001"), 10.0, 7.5}); }, false,
         "LevelDat001: value 2: the grid height must be a whole number from 3 to 4098, found: 7.5"},
        {[](game::Game& g) { write_level_file(g, {std::string("LevelDat001"), std::string("10"), 8.0}); }, false,
         "LevelDat001: value 1: the grid width must be a whole number from 3 to 4098, found: a text"},
        {[](game::Game& g) { write_level_file(g, {std::string("LevelDat001"), 1e9, 1e9}); }, false,
         "LevelDat001: value 1: the grid width must be a whole number from 3 to 4098, found: 1000000000"},
    };
    for (const Case& k : cases) {
        Level r(cave);
        r.click_on("o_edit");
        k.make(r.game());
        // Taken after the case has prepared its file, so a difference found below comes from the
        // load.
        const std::vector<std::string> before = r.grid_kinds();
        std::string why;
        EXPECT_FALSE(game::editlevel_load(r.game(), r->CPUowner, &why)) << k.why;
        EXPECT_EQ(why, k.why);
        EXPECT_EQ(r.grid_kinds(), before) << k.why;
        EXPECT_EQ(r->maxdx, 10) << k.why;
        const bool reported = !r->messages.empty() && r->messages.back() == game::container_corrupted_message;
        EXPECT_EQ(reported, k.reported) << k.why;
        if (k.reported) {
            EXPECT_FALSE(r->files.exists(game::level_file_name)) << k.why;
        }
    }
}

TEST(LevelFile, AFileOfOtherDimensionsResizesTheGrid) {
    Level r(cave);
    game::Game& g = r.game();
    r.click_on("o_edit");
    // Fetched before the load, because afterwards the lookup of (8, 6) gives null.
    game::Thing* outside = g.cell(8, 6);
    // 6 x 5 cells, of which the list names only the first column and a half.
    write_level_file(g, {std::string("LevelDat001"), 6.0, 5.0, std::string("o_solid"), std::string("o_rock"),
                         std::string("no_such_kind"), 7.0, std::string("gem_diamond"), std::string("o_dirt")});
    ASSERT_TRUE(game::editlevel_load(g, g.CPUowner));
    EXPECT_EQ(g.maxdx, 6);
    EXPECT_EQ(g.maxdy, 5);
    const std::string expected[] = {"o_solid", "o_rock", "o_empty", "o_empty", "gem_diamond", "o_dirt", "o_empty"};
    // With a height of 5, value i belongs to column i / 5 and row i % 5: gem_diamond (i = 4) ends
    // column 0 and o_dirt (i = 5) starts column 1. The unknown name, the number 7 and the cells
    // past the list's end become o_empty.
    for (int i = 0; i < 7; ++i) EXPECT_EQ(r.kind_at(i / 5, i % 5), expected[i]) << i;
    EXPECT_EQ(r.kind_at(5, 4), "o_empty");
    // What stood beyond the file's dimensions is left alone, out of the grid.
    ASSERT_TRUE(outside->alive);
    EXPECT_EQ(g.cell(8, 6), nullptr);

    // Larger than the original grid and without any cell values, so the load has to fill every
    // cell itself.
    write_level_file(g, {std::string("LevelDat001"), 12.0, 9.0});
    ASSERT_TRUE(game::editlevel_load(g, g.CPUowner));
    EXPECT_EQ(g.maxdx * g.maxdy, 12 * 9);
    // The far corner also tells 12 x 9 from 9 x 12, which the product above cannot.
    EXPECT_EQ(r.kind_at(11, 8), "o_empty");
    EXPECT_EQ(g.cell(11, 8)->posx, 11);
    // posx counts cells while new_y is in pixels, 32 to a cell, so row 8 lies at 256.
    EXPECT_EQ(g.cell(11, 8)->new_y, 8 * 32);
}

}  // namespace

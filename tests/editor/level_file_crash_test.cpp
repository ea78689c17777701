// A level file save that is killed half-way: after every kill of a child
// that paints and saves the grid over and over, the level file loads back
// whole, as the last save that had finished or the one under way
// (support/save_crash.h).
#include <gtest/gtest.h>

#include <map>

#include "editor_run.h"
#include "support/save_crash.h"

namespace {

namespace fs = std::filesystem;
using editor_run::Level;

constexpr int digits = 4;  // save numbers below 72^4, kept in the first cells

// The palette item of editable cell i in save n: the first cells hold n in
// base 72, every other cell a kind tied to n, so a mix of two saves is caught.
std::int64_t item_of(std::int64_t n, std::int64_t i) {
    if (i < digits) {
        for (std::int64_t d = 0; d < i; ++d) n /= game::palette_items;
        return n % game::palette_items;
    }
    return (n * 7 + i) % game::palette_items;
}

TEST(LevelFileCrash, AKilledSaveLeavesTheOldLevelFileOrTheNewOneWholeAndLoadable) {
    Level level("scene crash\nsize 60 40\n");
    game::Game& g = level.game();
    level.click_on("o_edit");
    ASSERT_TRUE(game::in_edit_mode(g));
    std::map<std::string, std::int64_t> item_by_name;
    for (std::int64_t item = 0; item < game::palette_items; ++item)
        item_by_name.emplace(game::item_no2object(g, item).name, item);
    ASSERT_EQ(item_by_name.size(), static_cast<std::size_t>(game::palette_items));
    // The editable cells, column 1 to maxdx - 3 and row 1 to maxdy - 3.
    std::vector<std::pair<std::int64_t, std::int64_t>> cells;
    for (std::int64_t c = 1; c <= g.maxdx - 3; ++c)
        for (std::int64_t r = 1; r <= g.maxdy - 3; ++r) cells.emplace_back(c, r);

    save_crash::Saver saver;
    saver.file_name = std::string(game::level_file_name);
    saver.save = [&](std::int64_t n) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            game::paint_cell(g, cells[i].first, cells[i].second,
                             game::item_no2object(g, item_of(n, static_cast<std::int64_t>(i))));
        return game::editlevel_save(g);
    };
    saver.saved_number = [&](const fs::path&) -> std::int64_t {
        std::string why;
        const bool loaded = game::editlevel_load(g, g.CPUowner, &why);
        level.frames(1);  // the replaced elements go
        if (!loaded) return -1;
        std::vector<std::int64_t> items;
        for (const auto& [c, r] : cells) {
            const auto found = item_by_name.find(level.kind_at(static_cast<int>(c), static_cast<int>(r)));
            if (found == item_by_name.end()) return -1;
            items.push_back(found->second);
        }
        std::int64_t n = 0;
        for (int d = digits - 1; d >= 0; --d) n = n * game::palette_items + items[static_cast<std::size_t>(d)];
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i] != item_of(n, static_cast<std::int64_t>(i))) return -1;
        return n;
    };
    save_crash::kill_while_saving(level.dir(), saver, 300);
}

}  // namespace

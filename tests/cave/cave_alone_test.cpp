// The cave on its own: built from a scene file and played with nothing of the
// game above it linked in (no rules, campaign, editor or artwork). The tick
// frame hands each rule section registered in the cave's table the elements
// it acts on, in the scan order; with no section registered the frame alone
// runs: the fill, the clock, the acted marks and the alternating scan.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cave.h"
#include "core/scene_file.h"
#include "engine/canvas.h"

namespace {

// A catalogue of the few kinds the scene below uses.
constexpr game::CatalogueRow rows[] = {
    {"o_empty", "", {.typus = "empty", .collectable = 1, .roundish = 0, .burnable = 1}, {}, ""},
    {"o_solid", "", {.typus = "steel", .roundish = 0}, {}, ""},
    {"o_dirt", "", {.typus = "dirt", .collectable = 1, .roundish = 0, .burnable = 1}, {}, ""},
    {"o_rock", "", {.typus = "rock", .colour = "rock", .burnable = 1, .pushable = 1, .pushabley = 1}, {}, ""},
    {"gem_emerald", "", {.typus = "gem", .colour = "emerald", .collectable = 1, .burnable = 1, .emeraldvalue = 1}, {}, ""},
    {"o_conveyer", "", {.typus = "machine", .colour = "conveyer", .roundish = 0, .distance2lever = 999999}, {}, ""},
};

// A rock and an emerald over empty cells, earth and a conveyor.
const char* cave_text =
    "scene cave\nsize 5 4\nmap\n"
    "#####\n"
    "#O*=#\n"
    "# ..#\n"
    "#####\n"
    "end\n";

// A cave playing the scene above, with the level controller placed in it.
struct PlayedCave {
    game::Cave cave;
    PlayedCave() {
        cave.add_catalogue(rows);
        game::SceneParse parsed = game::parse_scene_text(cave, cave_text, "cave.scene");
        EXPECT_TRUE(parsed.scene) << parsed.error;
        engine::PlacedObject controller;
        controller.kind = cave.k_controller;
        parsed.scene->placed.insert(parsed.scene->placed.begin(), controller);
        cave.scenes.push_back(std::move(*parsed.scene));
        cave.start(0);
    }
    void ticks(int n) {
        const std::int64_t goal = cave.ticks_in_visit + n;
        for (int frame = 0; frame < 100 * n && cave.ticks_in_visit < goal; ++frame) cave.run_unseen_frame({});
    }
    std::string kind_at(int c, int r) const { return std::string(cave.cell(c, r)->kind->name); }
};

// What the stand-in sections saw, as "section kind (column,row)" lines. A
// section is a plain function, so the test keeps its record beside it.
std::vector<std::string> seen;
void note(const char* section, const game::Visit& v) {
    seen.push_back(std::string(section) + " " + std::string(v.e->kind->name) + " (" + std::to_string(v.c) + "," +
                   std::to_string(v.r) + ")");
}

TEST(CaveAlone, WithoutRuleSectionsOnlyTheFrameRuns) {
    PlayedCave p;
    game::Cave& g = p.cave;
    EXPECT_EQ(g.maxdx, 7);
    EXPECT_EQ(g.maxdy, 6);
    EXPECT_EQ(g.dirty(*g.cell(1, 1)), 1);  // marked by the fill
    p.ticks(3);
    EXPECT_EQ(g.ticks_in_visit, 3);
    EXPECT_EQ(g.loop_direction_x, -1);  // right to left, left to right, right to left
    EXPECT_EQ(g.dirty(*g.cell(1, 1)), 0);
    // Nothing falls without the gravity section.
    EXPECT_EQ(p.kind_at(1, 1), "o_rock");
    EXPECT_EQ(p.kind_at(1, 2), "o_empty");
    EXPECT_EQ(p.kind_at(2, 1), "gem_emerald");
}

TEST(CaveAlone, TheFrameGivesEachSectionItsElementsInScanOrder) {
    PlayedCave p;
    game::Cave& g = p.cave;
    seen.clear();
    g.rules.gravity = [](game::Visit& v) { note("gravity", v); };
    g.rules.machines = [](game::Visit& v) { note("machines", v); };
    p.ticks(1);
    // The first tick finds every element marked by the fill: only the
    // machines section, which runs for acted machines too.
    EXPECT_EQ(seen, std::vector<std::string>{"machines o_conveyer (3,1)"});
    seen.clear();
    p.ticks(1);
    // Left to right this time, each column from the bottom up.
    EXPECT_EQ(seen, (std::vector<std::string>{"gravity o_rock (1,1)", "gravity gem_emerald (2,1)",
                                              "machines o_conveyer (3,1)"}));
    seen.clear();
    g.set_dirty(*g.cell(1, 1), 2);
    p.ticks(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"machines o_conveyer (3,1)", "gravity gem_emerald (2,1)"}));
}

}  // namespace

// What each creature leaves when it dies: crushed, reached by a blast, next
// to resting amoeba; the yam-yam's content templates; the ghost's load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shaft.h"

namespace {

using shaft::count;
using shaft::scene;
using shaft::settle;

// A yam-yam template of rubies around a sapphire, as the first template.
std::string ruby_template() {
    std::string t = "put YamYam_content 0 -8\n";
    for (int c = 1; c <= 3; ++c)
        for (int r = -5; r <= -3; ++r)
            t += std::string("put ") + (c == 2 && r == -4 ? "gem_saphire" : "gem_rubin") + " " + std::to_string(c) +
                 " " + std::to_string(r) + "\n";
    return t;
}

enum class Cause { crushed, blasted, amoeba };

struct Death {
    const char* name;
    const char* kind;
    Cause cause;
    std::vector<std::string> block;  // rows 2 to 4 of the cave afterwards
};
void PrintTo(const Death& c, std::ostream* os) { *os << c.name; }

class DeathTest : public testing::TestWithParam<Death> {};

// The creature stands boxed in by earth at (3, 3), so it cannot walk away:
// crushed by a rock falling from (3, 2), reached by an explosion at (2, 3),
// or next to amoeba at (3, 2).
TEST_P(DeathTest, LeavesItsRemains) {
    const Death& t = GetParam();
    std::string extra = std::string("put ") + t.kind + " 3 3\nset const_amoba_grow_speed 99999999\n" + ruby_template();
    if (t.cause == Cause::crushed) extra += "put o_rock 3 2\n";
    if (t.cause == Cause::blasted) extra += "put o_explosion 2 3\n";
    if (t.cause == Cause::amoeba) extra += "put o_amoba 3 2\n";
    // Earth all round, but for the cells the creature and its killer take.
    const bool blasted = t.cause == Cause::blasted;
    const std::vector<std::string> rows = {"#######", "#.....#", std::string("#..") + (blasted ? "." : " ") + "..#",
                                           std::string("#.") + (blasted ? " " : ".") + " ..#", "#.....#", "#.....#",
                                           "#######"};
    fixture::Scene s(scene(rows, extra));
    const engine::Handle creature = s.at(3, 3)->handle;
    ASSERT_EQ(s.kind_at(3, 3), t.kind);
    if (t.cause == Cause::crushed) s.at(3, 2)->falling = 2;
    for (int i = 0; i < 80 && s->get(creature); ++i) s.frames(1);
    ASSERT_EQ(s->get(creature), nullptr) << s.rows_text();
    s.frames(1);
    const std::vector<std::string> all = s.rows();
    EXPECT_EQ(std::vector<std::string>(all.begin() + 2, all.begin() + 5), t.block) << s.rows_text();
}

INSTANTIATE_TEST_SUITE_P(
    Creatures, DeathTest,
    testing::Values(
        // Crushed: ten frames later, in the frame of the next tick; the rock
        // has fallen into the creature's cell by then and is part of its block.
        Death{"BugCrushed", "o_bug_L", Cause::crushed, {"#.***.#", "#.*D*.#", "#.***.#"}},
        Death{"RightHandedBugCrushed", "o_bug_R", Cause::crushed, {"#.***.#", "#.*D*.#", "#.***.#"}},
        Death{"MoleCrushed", "o_mole_L", Cause::crushed, {"#.***.#", "#.*D*.#", "#.***.#"}},
        Death{"ButterflyCrushed", "o_butterfly_L", Cause::crushed, {"#.   .#", "#.   .#", "#.   .#"}},
        Death{"AlienCrushed", "o_alien", Cause::crushed, {"#.   .#", "#.   .#", "#.   .#"}},
        Death{"YamYamCrushed", "o_yum_yum", Cause::crushed, {"#.RRR.#", "#.RSR.#", "#.RRR.#"}},
        Death{"GhostCrushed", "o_ghost", Cause::crushed, {"#.. ..#", "#..O..#", "#.....#"}},
        // Reached by the explosion's blast, which burns columns 1 to 3; the
        // creature's own block (columns 2 to 4) follows one frame later.
        Death{"BugBlasted", "o_bug_L", Cause::blasted, {"# ***.#", "# *D*.#", "# ***.#"}},
        Death{"MoleBlasted", "o_mole_L", Cause::blasted, {"# ***.#", "# *D*.#", "# ***.#"}},
        Death{"ButterflyBlasted", "o_butterfly_R", Cause::blasted, {"#    .#", "#    .#", "#    .#"}},
        Death{"AlienBlasted", "o_alien", Cause::blasted, {"#    .#", "#    .#", "#    .#"}},
        Death{"YamYamBlasted", "o_yum_yum", Cause::blasted, {"# RRR.#", "# RSR.#", "# RRR.#"}},
        Death{"GhostBlasted", "o_ghost", Cause::blasted, {"#   ..#", "#   ..#", "#   ..#"}},
        // Next to resting amoeba: the amoeba cell becomes an emerald.
        Death{"BugNextToAmoeba", "o_bug_L", Cause::amoeba, {"#.***.#", "#.*D*.#", "#.***.#"}}),
    [](const testing::TestParamInfo<Death>& i) { return std::string(i.param.name); });

// Three yam-yams dying one after another use the level's two templates in
// turn: 0, 1, 0. Steel in a block is spared; a bomb is replaced without going
// off and a bug is removed at once, leaving nothing of its own; a ghost or a
// container copied from a template holds nothing.
TEST(YamYam, SuccessiveDeathsCycleThroughTheTemplates) {
    const std::string templates =
        "put YamYam_content 0 -8\nput YamYam_content 0 -8\n"
        "put o_ghost 1 -5\nput gem_diamond 2 -4\nput o_magic_wall 3 -3\n"  // template 0
        "put gem_saphire 6 -4\n";                                           // template 1: the rest blank
    fixture::Scene s(scene({"#############", "#...#...#...#", "#.Y.#BY.#.Y.#", "#...#...#..<#", "#############"},
                           templates));
    settle(s);
    EXPECT_EQ(s->const_yamyam_content_cycle_max, 2);
    const char* want[][3] = {
        {"#G  #...#...#", "# D #BY.#.Y.#", "#  M#...#..<#"},
        {"#G  #   #...#", "# D # S #.Y.#", "#  M#   #..<#"},
        {"#G  #   #G  #", "# D # S # D #", "#  M#   #  M#"},
    };
    const int yamyam_col[] = {2, 6, 10};
    const engine::Handle bug = s.at(11, 3)->handle;
    for (int i = 0; i < 3; ++i) {
        s->set_kill_timer(*s.at(yamyam_col[i], 2), 1);
        s.frames(1);
        const std::vector<std::string> rows = s.rows();
        for (int r = 0; r < 3; ++r) EXPECT_EQ(rows[static_cast<std::size_t>(r + 1)], want[i][r]) << "death " << i;
        EXPECT_EQ(s->const_yamyam_content_cycle, (i + 1) % 2);
    }
    EXPECT_EQ(s->get(bug), nullptr);
    // The bomb went without an explosion, the bug without gems; the copies
    // stand where they were put.
    s.frames(15);
    EXPECT_EQ(count(s, "o_explosion"), 0u);
    for (int c : {1, 9}) {
        game::Thing* ghost = s.at(c, 1);
        ASSERT_EQ(ghost->kind->name, "o_ghost");
        EXPECT_EQ(s->content_of(*ghost), ghost);
        EXPECT_EQ(ghost->x, static_cast<float>(c * 32));
    }
    game::Thing* wall = s.at(3, 3);
    EXPECT_EQ(s->content_of(*wall), wall);
    EXPECT_EQ(s->next_item_of(*wall), wall);
    EXPECT_EQ(s.at(2, 2)->roundish, 1);
}

// The ghost takes the key, then an explosion below burns the ghost's cell:
// the key comes back in the ghost's cell in place of the blast's remains.
TEST(Ghost, BlownUpItGivesBackWhatItCarried) {
    fixture::Scene s(scene({"#####", "#G1.#", "#.x.#", "#####"}, "legend x o_explosion\n"));
    game::Thing* explosion = s.at(2, 2);
    s->set_kill_timer(*explosion, 100000);
    settle(s);
    game::Thing* ghost = s.at(1, 1);
    game::Thing* key = s.at(2, 1);
    for (int i = 0; i < 100 && s->content_of(*ghost) != key; ++i) s.ticks(1);
    ASSERT_EQ(s->content_of(*ghost), key);
    ASSERT_EQ(s.at(1, 1), ghost);  // it has not moved yet: it rests after taking
    const engine::Handle ghost_handle = ghost->handle;
    s->set_kill_timer(*explosion, 1);
    s.frames(2);  // the blast, then the ghost's death
    EXPECT_EQ(s->get(ghost_handle), nullptr);
    EXPECT_EQ(s.at(1, 1), key);
    EXPECT_EQ(key->posx, 1);
    EXPECT_EQ(key->posy, 1);
    EXPECT_EQ(s.rows()[1], "#1  #");
}


// A creature whose owner is gone leaves nothing when it dies: its cell still
// refers to it, removed, and its block is as it was.
TEST(Creature, AnOwnerlessCreatureLeavesNothing) {
    for (const char* kind : {"o_bug_L", "o_butterfly_L", "o_yum_yum", "o_ghost"}) {
        fixture::Scene s(scene({"#####", "#...#", "#. .#", "#...#", "#####"},
                               std::string("put ") + kind + " 2 2\n" + ruby_template()));
        game::Thing* creature = s.at(2, 2);
        const engine::Handle handle = creature->handle;
        game::Thing& gone = s->make_element(*s->k_empty, 0, 0);
        creature->owner = gone.handle;
        s->remove(gone);
        s->set_kill_timer(*creature, 1);
        s.frames(1);
        EXPECT_EQ(s->get(handle), nullptr) << kind;
        EXPECT_EQ(s.rows(), (std::vector<std::string>{"#####", "#...#", "#.!.#", "#...#", "#####"})) << kind;
        EXPECT_EQ(count(s, "o_fire_fx"), 0u) << kind;
    }
}

}  // namespace

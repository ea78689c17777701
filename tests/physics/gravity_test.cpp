// Falling, landing, rolling and floating, tick by tick.
#include <gtest/gtest.h>

#include "core/tick.h"
#include "support/shaft.h"

namespace {

using game::Typus;

using shaft::column;
using shaft::count;
using shaft::scene;
using shaft::settle;

TEST(Fall, WaitsOneTickThenMovesOneCellPerTickAndLands) {
    fixture::Scene s(scene({"###", "#O#", "# #", "# #", "# #", "###"}));
    settle(s);
    game::Thing* rock = s.at(1, 1);
    const int want_row[] = {1, 2, 3, 4, 4};
    const int want_falling[] = {1, 2, 3, 4, 0};
    for (int t = 0; t < 5; ++t) {
        s.ticks(1);
        EXPECT_EQ(rock->posy, want_row[t]) << "tick " << t;
        EXPECT_EQ(s.at(1, want_row[t]), rock) << "tick " << t;
        EXPECT_EQ(rock->falling, want_falling[t]) << "tick " << t;
    }
    // The fall glides from where the rock is drawn into the next cell.
    EXPECT_EQ(rock->new_y, 4 * 32);
}

TEST(Fall, AColumnOverAHoleFallsWithOneFreeCellBetweenItsElements) {
    fixture::Scene s(scene({"###", "#O#", "#O#", "#O#", "# #", "# #", "# #", "# #", "###"}));
    settle(s);
    const char* want[] = {
        "#OOO    #",  // the lowest sees the hole and waits
        "#OO O   #",
        "#O O O  #",
        "# O O O #",
        "#  O O O#",
        "#   O OO#",  // the lowest has landed
        "#    OOO#",
    };
    for (const char* w : want) {
        s.ticks(1);
        EXPECT_EQ(column(s, 1), w) << s.rows_text();
    }
}

TEST(Fall, AnElementFallsIntoACellFreedInTheSameTickButDoesNotStartOverAMarkedOne) {
    // The lower rock falls away first in the upward scan; the upper one,
    // already falling, follows into the freed cell in the same tick.
    fixture::Scene s(scene({"###", "#O#", "#O#", "# #", "# #", "###"}));
    settle(s);
    s.at(1, 1)->falling = 2;
    s.at(1, 2)->falling = 2;
    s.ticks(1);
    EXPECT_EQ(column(s, 1), "# OO #");
    // A resting rock does not start over an empty cell marked as acted.
    fixture::Scene r(scene({"###", "#O#", "# #", "###"}));
    settle(r);
    r->set_dirty(*r.at(1, 2), 1);
    r.ticks(1);
    EXPECT_EQ(r.at(1, 1)->falling, 0);
    r.ticks(1);
    EXPECT_EQ(r.at(1, 1)->falling, 1);
}

// An element lies on another with the given fall state; one tick later.
struct Landing {
    const char* name;
    const char* faller;
    const char* target;
    int falling;
    const char* target_cell;  // kind in the target's cell afterwards
    int faller_falling;       // the faller's fall state afterwards
    bool sound;               // break_nut
    int target_timer;         // the target's kill timer afterwards (-1: target gone)
    int faller_timer;
};
void PrintTo(const Landing& c, std::ostream* os) { *os << c.name; }

class LandingTest : public testing::TestWithParam<Landing> {};

TEST_P(LandingTest, TheFirstCaseThatAppliesIsTaken) {
    const Landing& t = GetParam();
    fixture::Scene s(scene({"###", "# #", "# #", "###"}, std::string("put ") + t.faller + " 1 1\nput " + t.target +
                                                           " 1 2\n"));
    settle(s);
    game::Thing* faller = s.at(1, 1);
    game::Thing* target = s.at(1, 2);
    ASSERT_EQ(faller->kind->name, t.faller);
    ASSERT_EQ(target->kind->name, t.target);
    const engine::Handle target_handle = target->handle;
    faller->falling = t.falling;
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 2), t.target_cell) << s.rows_text();
    EXPECT_EQ(s.at(1, 1), faller);
    EXPECT_EQ(faller->falling, t.faller_falling);
    EXPECT_EQ(shaft::played(s, "break_nut"), t.sound);
    if (t.target_timer < 0) EXPECT_EQ(s->get(target_handle), nullptr);
    else EXPECT_EQ(s->timer_left(*target, 11), t.target_timer);
    EXPECT_EQ(s->timer_left(*faller, 11), t.faller_timer);
}

INSTANTIATE_TEST_SUITE_P(
    Gravity, LandingTest,
    testing::Values(
        Landing{"RockCrushesBug", "o_rock", "o_bug_L", 2, "o_empty", 2, false, 10, 0},
        Landing{"RockAboutToFallCrushesBug", "o_rock", "o_bug_L", 1, "o_empty", 1, false, 10, 0},
        Landing{"RestingRockSparesBug", "o_rock", "o_bug_L", 0, "o_bug_L", 0, false, 0, 0},
        Landing{"GemStopsOnBug", "gem_emerald", "o_bug_L", 2, "o_bug_L", 0, false, 0, 0},
        Landing{"NutStopsOnBug", "o_nut_emerald", "o_bug_L", 2, "o_bug_L", 0, false, 0, 0},
        Landing{"RockCrushesPlayer", "o_rock", "o_player", 2, "o_empty", 2, false, 10, 0},
        Landing{"GemCrushesPlayer", "gem_diamond", "o_player", 2, "o_empty", 2, false, 10, 0},
        Landing{"NutCrushesPlayer", "o_nut_emerald", "o_player", 2, "o_empty", 2, false, 10, 0},
        Landing{"AmoebaIsNeverCrushed", "o_rock", "o_amoba", 2, "o_amoba", 0, false, 0, 0},
        Landing{"FallenRockCracksNut", "o_rock", "o_nut_emerald", 2, "gem_emerald", 0, true, -1, 0},
        Landing{"RockAboutToFallWaitsOnNut", "o_rock", "o_nut_emerald", 1, "o_nut_emerald", 1, false, 0, 0},
        Landing{"GemStopsOnNut", "gem_emerald", "o_nut_emerald", 2, "o_nut_emerald", 0, false, 0, 0},
        Landing{"FallenRockSetsOffBomb", "o_rock", "o_bomb", 2, "o_explosion", 0, true, -1, 0},
        Landing{"FallenRockBreaksIce", "o_rock", "o_ice_rock", 2, "o_rock", 0, true, -1, 0},
        Landing{"FallenRockBreaksBalloon", "o_rock", "o_balloon", 2, "o_empty", 0, true, -1, 0},
        Landing{"RockLandsOnDirt", "o_rock", "o_dirt", 3, "o_dirt", 0, false, 0, 0},
        Landing{"FallingBombGoesOff", "o_bomb", "o_dirt", 2, "o_dirt", 0, false, 0, 1},
        Landing{"BombAboutToFallGoesOff", "o_bomb", "o_dirt", 1, "o_dirt", 0, false, 0, 1},
        Landing{"RestingBombStays", "o_bomb", "o_dirt", 0, "o_dirt", 0, false, 0, 0},
        Landing{"AmoebaBombGoesOffInsteadOfCrushing", "o_amoba_bomb", "o_bug_L", 2, "o_bug_L", 0, false, 0, 1},
        Landing{"AmoebaBombGoesOffInsteadOfCracking", "o_amoba_bomb", "o_nut_emerald", 2, "o_nut_emerald", 0,
                false, 0, 1}),
    [](const testing::TestParamInfo<Landing>& i) { return std::string(i.param.name); });

TEST(Landing, ACrushedElementLeavesAFreshEmptyCellThatTheRockFallsIntoNext) {
    fixture::Scene s(scene({"###", "#O#", "#<#", "###"}));
    settle(s);
    game::Thing* rock = s.at(1, 1);
    game::Thing* bug = s.at(1, 2);
    const engine::Handle bug_handle = bug->handle;
    rock->falling = 2;
    s.ticks(1);
    game::Thing* hole = s.at(1, 2);
    EXPECT_EQ(hole->kind->name, "o_empty");
    EXPECT_EQ(hole->roundish, 0);
    EXPECT_EQ(s->dirty(*hole), 0);
    EXPECT_EQ(hole->pixel_steps, 0);
    s.frames(9);
    EXPECT_NE(s->get(bug_handle), nullptr);  // its kill handler comes 10 frames after the tick
    s.frames(1);
    EXPECT_EQ(s->get(bug_handle), nullptr);
    // That frame was the next tick: the rock fell into the freed cell, and
    // the bug's own remains took it right after.
    EXPECT_EQ(rock->posy, 2);
    EXPECT_EQ(s.kind_at(1, 2), "gem_diamond");
}

TEST(Landing, ANutIsCrackedOnlyByARockThatHasReallyFallen) {
    fixture::Scene s(scene({"###", "#O#", "# #", "#n#", "###"}));
    settle(s);
    s.ticks(2);  // waits, then falls one cell
    EXPECT_EQ(column(s, 1), "# On#");
    s.ticks(1);
    EXPECT_EQ(column(s, 1), "# O*#");
    EXPECT_TRUE(shaft::played(s, "break_nut"));
    EXPECT_EQ(count(s, "o_nut_emerald"), 0u);
    // A rock resting on a nut from the start never cracks it.
    fixture::Scene r(scene({"###", "#O#", "#n#", "###"}));
    settle(r);
    r.ticks(5);
    EXPECT_EQ(column(r, 1), "#On#");
}

TEST(Landing, ANutWhoseOwnerIsGoneLeavesNoEmerald) {
    fixture::Scene s(scene({"###", "#O#", "#n#", "###"}));
    settle(s);
    game::Thing* nut = s.at(1, 2);
    game::Thing& gone = s->make_element(*s->k_empty, 0, 0);
    nut->owner = gone.handle;
    s->remove(gone);
    s.at(1, 1)->falling = 2;
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 2), "o_empty");
    EXPECT_EQ(count(s, "gem_emerald"), 0u);
}

struct Drop {
    const char* drop;
    const char* amoeba;
};

TEST(Landing, AnAmoebaDropTurnsIntoTheAmoebaOfItsColourWhereItLands) {
    const Drop drops[] = {{"o_amoba_drop", "o_amoba"},
                          {"o_amoba_drop_blue", "o_amoba_blue"},
                          {"o_amoba_drop_green", "o_amoba_green"},
                          {"o_amoba_drop_red", "o_amoba_red"}};
    for (const Drop& d : drops) {
        fixture::Scene s(scene({"###", "# #", "# #", "#.#", "###"}, std::string("put ") + d.drop + " 1 1\n"));
        settle(s);
        game::Thing* drop = s.at(1, 1);
        s.ticks(1);  // made falling: no wait
        EXPECT_EQ(s.at(1, 2), drop) << d.drop;
        s.ticks(1);
        EXPECT_EQ(s.at(1, 2), drop) << d.drop;
        EXPECT_EQ(drop->kind->name, d.amoeba);
        EXPECT_EQ(drop->falling, 0);
        EXPECT_EQ(drop->typus, Typus("amoba"));  // turned in place, its values kept
        EXPECT_EQ(s.kind_at(1, 3), "o_dirt");
    }
}

TEST(Landing, AnAmoebaDropOnThePlayerKillsThePlayerAndStaysWhereItIs) {
    fixture::Scene s(scene({"###", "# #", "#P#", "###"}, "put o_amoba_drop_red 1 1\n"));
    settle(s);
    game::Thing* drop = s.at(1, 1);
    game::Thing* player = s.at(1, 2);
    s.ticks(1);
    EXPECT_EQ(s.at(1, 1), drop);
    EXPECT_EQ(drop->kind->name, "o_amoba_red");
    EXPECT_EQ(s.kind_at(1, 2), "o_empty");
    EXPECT_EQ(s.at(1, 2)->roundish, 0);
    EXPECT_EQ(s->timer_left(*player, 11), 1);
}

TEST(Roll, LeftIsTriedFirstThenRightAndTheRollIsADriftStepAtTheNextVisit) {
    struct Case {
        std::vector<std::string> rows;
        int drift;
    };
    const Case cases[] = {
        {{"#####", "# O #", "# O #", "#####"}, -1},   // both sides free: left
        {{"#####", "#.O #", "# O #", "#####"}, +1},   // left side taken: right
        {{"#####", "# O #", "#.O #", "#####"}, +1},   // below the left side taken: right
        {{"#####", "#.O.#", "# O #", "#####"}, 0},    // neither
        {{"#####", "# O #", "# . #", "#####"}, 0},    // dirt is not rounded
        {{"#####", "# O #", "# W #", "#####"}, 0},    // nor is a brick wall
        {{"#####", "# O #", "# w #", "#####"}, -1},   // a round wall is
        {{"#####", "# * #", "# % #", "#####"}, -1},   // gems roll off round steel
        {{"#####", "# O #", "# <.#", "#####"}, -1},   // and off a round creature (boxed in, it only turns)
        {{"#####", "# b #", "# O #", "#####"}, 0},    // floaters never roll
    };
    for (const Case& c : cases) {
        fixture::Scene s(scene(c.rows));
        settle(s);
        game::Thing* top = s.at(2, 1);
        s.ticks(1);
        EXPECT_EQ(top->drift, c.drift) << s.rows_text();
        EXPECT_EQ(s.at(2, 1), top) << s.rows_text();
    }
}

TEST(Roll, ARollingRockStepsAsideWaitsAndFalls) {
    fixture::Scene s(scene({"#####", "# O #", "# O #", "#####"}));
    settle(s);
    const char* want[] = {"# O #", "#O  #", "#O  #", "#   #"};
    for (const char* w : want) {
        s.ticks(1);
        EXPECT_EQ(s.rows()[1], w) << s.rows_text();
    }
    EXPECT_EQ(s.rows()[2], "#OO #");
}

TEST(Roll, APileComesApartFromItsTop) {
    fixture::Scene s(scene({"#####", "# O #", "# O #", "# O #", "#####"}));
    settle(s);
    game::Thing* top = s.at(2, 1);
    game::Thing* middle = s.at(2, 2);
    s.ticks(1);
    EXPECT_EQ(top->drift, -1);
    EXPECT_EQ(middle->drift, 0);  // a rock lies on it
    s.ticks(1);
    EXPECT_EQ(s.at(1, 1), top);
    EXPECT_EQ(middle->drift, 0);  // visited before the top rock stepped aside
    s.ticks(1);
    EXPECT_EQ(middle->drift, -1);  // free now
}

TEST(Roll, TheSideCellsAreTestedByTypusOnlyButTheStepNeedsAnUnmarkedCell) {
    fixture::Scene s(scene({"#####", "# O #", "# O #", "#####"}));
    settle(s);
    game::Thing* top = s.at(2, 1);
    s->set_dirty(*s.at(1, 1), 1);
    s->set_dirty(*s.at(1, 2), 1);
    game::Visit v(s.game());
    game::visit_cell(v, 2, 1);
    EXPECT_EQ(top->drift, -1);
    s->set_dirty(*s.at(1, 1), 3);  // still marked at the next tick
    s.ticks(1);
    EXPECT_EQ(s.at(2, 1), top);  // stopped by the marked cell
    EXPECT_EQ(top->drift, -1);   // and set to roll again by the same visit
}

// A removed element still referenced by its cell is no element at all: a rock
// on it neither rolls off nor falls, and an element put into the cell again
// counts once more.
TEST(Roll, NothingRollsOffAnElementThatHasBeenRemoved) {
    fixture::Scene s(scene({"#####", "# O #", "# O #", "#####"}));
    settle(s);
    game::Thing* top = s.at(2, 1);
    game::Thing* lower = s.at(2, 2);
    s->remove(*lower);
    s.ticks(1);
    EXPECT_EQ(top->drift, 0);
    EXPECT_EQ(top->falling, 0);
    EXPECT_EQ(s.at(2, 1), top);
    s->level_at_x_y_replace_with(2, 2, *s->k_empty, s->CPUowner);
    s.ticks(2);                  // placed marked as acted, free after one tick
    EXPECT_EQ(top->falling, 1);  // about to fall into it
}

TEST(Float, ABalloonRisesIntoEmptyCellsOneCellPerTick) {
    fixture::Scene s(scene({"###", "# #", "# #", "#b#", "###"}));
    settle(s);
    game::Thing* balloon = s.at(1, 3);
    s.ticks(1);
    EXPECT_EQ(s.at(1, 2), balloon);
    EXPECT_EQ(balloon->old_y, 3 * 32);
    EXPECT_EQ(balloon->new_y, 2 * 32);
    EXPECT_EQ(balloon->pixel_steps, 9);  // one frame of the glide has passed
    EXPECT_EQ(s.at(1, 3)->pixel_steps, 9);  // the empty element glides down as well
    s.ticks(1);
    EXPECT_EQ(s.at(1, 1), balloon);
    s.ticks(2);
    EXPECT_EQ(s.at(1, 1), balloon);  // under the steel it stays
}

TEST(Float, ABalloonLiftsWhatLiesOnItButNeverIntoRowZero) {
    fixture::Scene s(scene({"###", "# #", "# #", "#O#", "#b#", "###"}));
    settle(s);
    game::Thing* rock = s.at(1, 3);
    game::Thing* balloon = s.at(1, 4);
    rock->falling = 1;
    s.ticks(1);
    EXPECT_EQ(column(s, 1), "# Ob #");
    EXPECT_EQ(rock->falling, 0);
    EXPECT_EQ(rock->new_y, 2 * 32);
    EXPECT_EQ(rock->old_y, 3 * 32);
    s.ticks(1);
    EXPECT_EQ(column(s, 1), "#Ob  #");
    // The balloon is in row 2 now: it cannot lift the rock into row 0.
    s.ticks(3);
    EXPECT_EQ(s.at(1, 1), rock);
    EXPECT_EQ(s.at(1, 2), balloon);
}

TEST(Float, ABalloonWaitsUnderAnElementMarkedAsActedAndZeroGFloatersStayPut) {
    fixture::Scene s(scene({"###", "# #", "# #", "#O#", "#b#", "###"}));
    settle(s);
    s->set_dirty(*s.at(1, 3), 2);
    s.ticks(1);
    EXPECT_EQ(column(s, 1), "#  Ob#");
    fixture::Scene f(scene({"###", "# #", "# #", "# #", "###"}, "put o_floater_rock 1 2\n"));
    settle(f);
    f.ticks(3);
    EXPECT_EQ(f.kind_at(1, 2), "o_floater_rock");
}

TEST(Remains, BalloonsAndFloatersLeaveTheirContentWhenKilled) {
    struct Case {
        const char* kind;
        const char* leaves;
    };
    const Case cases[] = {{"o_balloon", "o_empty"},        {"o_floater", "o_empty"},
                          {"o_floater_rock", "o_rock"},     {"o_floater_bomb", "o_bomb"},
                          {"o_floater_lever", "o_lever"},   {"o_floater_replicator", "o_replicator"},
                          {"o_floater_diamond", "gem_diamond"}, {"o_floater_emerald", "gem_emerald"}};
    for (const Case& c : cases) {
        fixture::Scene s(scene({"###", "# #", "#.#", "###"}, std::string("put ") + c.kind + " 1 1\n"));
        settle(s);
        game::Thing* f = s.at(1, 1);
        ASSERT_EQ(f->kind->name, c.kind);
        s->set_kill_timer(*f, 1);
        s.frames(1);
        EXPECT_EQ(s.kind_at(1, 1), c.leaves) << c.kind;
        EXPECT_EQ(s->dirty(*s.at(1, 1)), 1) << c.kind;  // placed: it waits a tick
        EXPECT_EQ(count(s, c.kind), 0u) << c.kind;
    }
}

}  // namespace

// Creature steps tick by tick: wall followers, chasers, runners, the ghost
// and the mole, and how creatures kill the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/shaft.h"

namespace {

using shaft::scene;
using shaft::settle;

// Where a creature stands after each tick: cell, pattern and facing.
struct Place {
    int col, row, pattern, facing;
};
struct Track {
    const char* name;
    std::vector<std::string> rows;
    std::string extra;  // further scene statements
    int col, row;       // the creature's starting cell
    std::vector<Place> want;
};
void PrintTo(const Track& c, std::ostream* os) { *os << c.name; }

class TrackTest : public testing::TestWithParam<Track> {};

TEST_P(TrackTest, TickByTick) {
    const Track& t = GetParam();
    fixture::Scene s(scene(t.rows, t.extra));
    settle(s);
    game::Thing* creature = s.at(t.col, t.row);
    ASSERT_EQ(creature->typus, game::Typus("enemy"));
    for (std::size_t i = 0; i < t.want.size(); ++i) {
        s.ticks(1);
        const Place& w = t.want[i];
        EXPECT_EQ(s.at(w.col, w.row), creature) << "tick " << i + 1 << "\n" << s.rows_text();
        EXPECT_EQ(creature->movementpattern, w.pattern) << "tick " << i + 1;
        EXPECT_EQ(creature->rotation, static_cast<float>(w.facing)) << "tick " << i + 1;
    }
}

const std::vector<std::string> around_a_block = {"#######", "#     #", "#     #", "#  #  #", "#     #", "#     #", "#######"};

INSTANTIATE_TEST_SUITE_P(
    WallFollower, TrackTest,
    testing::Values(
        // Below the block travelling right, the left-handed bug keeps the
        // block on its left: round it counter-clockwise, a straight move a
        // tick, a turn two ticks.
        Track{"LeftHandedBugCirclesTheBlockCounterClockwise", around_a_block, "put o_bug_L 3 4\n", 3, 4,
              {{4, 4, 1, 0}, {4, 3, 6, 0}, {4, 3, 6, 0}, {4, 2, 6, 0}, {3, 2, 4, 90}, {3, 2, 4, 90},
               {2, 2, 4, 90}, {2, 3, 7, 180}, {2, 3, 7, 180}, {2, 4, 7, 180}, {3, 4, 1, -90}, {3, 4, 1, -90},
               {4, 4, 1, -90}}},
        // Above it travelling right, the right-handed one goes round clockwise.
        Track{"RightHandedBugCirclesTheBlockClockwise", around_a_block, "put o_bug_R 3 2\n", 3, 2,
              {{4, 2, 2, 0}, {4, 3, 8, 180}, {4, 3, 8, 180}, {4, 4, 8, 180}, {3, 4, 3, 90}, {3, 4, 3, 90},
               {2, 4, 3, 90}, {2, 3, 5, 0}, {2, 3, 5, 0}, {2, 2, 5, 0}, {3, 2, 2, -90}, {3, 2, 2, -90},
               {4, 2, 2, -90}}},
        // Shut in, a wall follower turns a quarter every second tick.
        Track{"ShutInLeftHandedTurnsClockwise", {"###", "#<#", "###"}, "", 1, 1,
              {{1, 1, 7, 180}, {1, 1, 7, 180}, {1, 1, 4, 90}, {1, 1, 4, 90}, {1, 1, 6, 0}, {1, 1, 6, 0},
               {1, 1, 1, -90}}},
        Track{"ShutInRightHandedTurnsCounterClockwise", {"###", "#}#", "###"}, "", 1, 1,
              {{1, 1, 5, 0}, {1, 1, 5, 0}, {1, 1, 3, 90}, {1, 1, 3, 90}, {1, 1, 8, 180}, {1, 1, 8, 180},
               {1, 1, 2, -90}}},
        // A butterfly in a corridor runs to its end, turns twice and runs back.
        Track{"ButterflyInACorridor", {"######", "#{   #", "######"}, "", 1, 1,
              {{2, 1, 1, 0}, {3, 1, 1, 0}, {4, 1, 1, 0}, {4, 1, 7, 180}, {4, 1, 7, 180}, {3, 1, 4, 90},
               {3, 1, 4, 90}, {2, 1, 4, 90}, {1, 1, 4, 90}, {1, 1, 6, 0}, {1, 1, 6, 0}, {2, 1, 1, -90}}},
        // Along the underside of a ceiling it moves a cell a tick; where the
        // ceiling ends it turns up at once.
        Track{"UnderACeilingThenUpWhereItEnds", {"#######", "###  ##", "#{    #", "#######"}, "", 1, 2,
              {{2, 2, 1, 0}, {3, 2, 1, 0}, {3, 1, 6, 0}}}),
    [](const testing::TestParamInfo<Track>& i) { return std::string(i.param.name); });


// A chaser's first step, by where its targets are: the cell it moves to and
// the rest it takes.
struct Chase {
    const char* name;
    std::vector<std::string> rows;
    std::string extra;
    int to_col, to_row;
    int rest;  // as the step set it
};
void PrintTo(const Chase& c, std::ostream* os) { *os << c.name; }

class ChaseTest : public testing::TestWithParam<Chase> {};

TEST_P(ChaseTest, FirstStep) {
    const Chase& t = GetParam();
    fixture::Scene s(scene(t.rows, t.extra));
    settle(s);
    game::Thing* alien = s.at(3, 2);
    ASSERT_EQ(alien->kind->name, "o_alien");
    s.ticks(1);
    EXPECT_EQ(s.at(t.to_col, t.to_row), alien) << s.rows_text();
    // The tick's own commit pass has lowered the rest by one already.
    EXPECT_EQ(s->dirty(*alien), std::max(0, t.rest - 1));
}

// After a tick, a creature's mark is its rest lowered once by the commit.
int rest_after_tick(int rest) { return rest - 1; }

INSTANTIATE_TEST_SUITE_P(
    Chaser, ChaseTest,
    testing::Values(
        Chase{"HeadsForThePlayer", {"#######", "#     #", "#  A P#", "#     #", "#######"}, "", 4, 2, 3},
        Chase{"TargetInItsOwnColumnOnlyVertical", {"#######", "#     #", "#  A  #", "#     #", "#  P  #", "#######"}, "",
              3, 3, 3},
        // Pattern 10 tries the horizontal first; blocked there, it goes down.
        Chase{"HorizontalBlockedGoesVertical", {"#######", "#     #", "#  A. #", "#    P#", "#######"}, "", 3, 3, 3},
        Chase{"ASpinningWheelAnywhereWinsOverThePlayer", {"#######", "#     #", "#P A  #", "#     #", "#######"},
              "put o_alien_wheel_spinning 5 3\n", 4, 2, 3},
        Chase{"NoTargetNeverMovesNorRests", {"#######", "#     #", "#  A  #", "#     #", "#######"}, "", 3, 2, 0}),
    [](const testing::TestParamInfo<Chase>& i) { return std::string(i.param.name); });

TEST(Chaser, AnAlienThatEntersThePlayersCellKillsIt) {
    fixture::Scene s(scene({"######", "#A  P#", "######"}));
    settle(s);
    game::Thing* alien = s.at(1, 1);
    game::Thing* player = s.at(4, 1);
    s.ticks(6);  // three steps of two cells each, resting three ticks after each
    EXPECT_EQ(s.rows()[1], "#  AP#");
    EXPECT_EQ(s->timer_left(*player, 11), 0);  // touching an alien is safe
    s.ticks(1);
    EXPECT_EQ(s.rows()[1], "#   A#");  // the cell it left holds an empty element
    EXPECT_EQ(s.at(4, 1), alien);
    EXPECT_EQ(s->timer_left(*player, 11), 1);
    const int restarts = s->scene_restarts();
    s.frames(1);
    EXPECT_EQ(s->scene_restarts(), restarts + 1);
}

// A yam-yam running into a gem: it eats what is worth more than an emerald,
// stays where it is and picks a new direction.
TEST(Runner, EatsDiamondsRubiesAndSapphiresButNotEmeralds) {
    const struct {
        const char* gem;
        bool eaten;
    } cases[] = {{"gem_emerald", false}, {"gem_diamond", true}, {"gem_rubin", true}, {"gem_saphire", true}};
    for (const auto& c : cases) {
        fixture::Scene s(scene({"####", "#  #", "####"}, std::string("put o_yum_yum 1 1 movementpattern=23\nput ") +
                                                           c.gem + " 2 1\n"));
        settle(s);
        game::Thing* yamyam = s.at(1, 1);
        const engine::Handle gem = s.at(2, 1)->handle;
        s.ticks(1);
        EXPECT_EQ(s.at(1, 1), yamyam) << c.gem;
        EXPECT_EQ(s.kind_at(2, 1), c.eaten ? "o_empty" : c.gem);
        EXPECT_EQ(s->dirty(*yamyam), rest_after_tick(3)) << c.gem;
        EXPECT_GE(yamyam->movementpattern, 20);
        EXPECT_LE(yamyam->movementpattern, 23);
        s.frames(1);
        EXPECT_EQ(s->get(gem) == nullptr, c.eaten) << c.gem;
    }
}

TEST(Runner, RunsStraightOneCellPerTick) {
    fixture::Scene s(scene({"######", "#    #", "######"}, "put o_yum_yum 4 1\n"));
    settle(s);
    game::Thing* yamyam = s.at(4, 1);
    for (int col : {3, 2, 1}) {
        s.ticks(1);
        EXPECT_EQ(s.at(col, 1), yamyam) << s.rows_text();
        EXPECT_EQ(s->dirty(*yamyam), rest_after_tick(1));
    }
}

// Shut in with a key on its right and dirt below, the ghost draws until it
// draws right: it takes the key (never the dirt) and carries it out of the grid.
TEST(Ghost, TakesACollectableButNeverDirtAndCarriesIt) {
    fixture::Scene s(scene({"####", "#G1#", "#..#", "####"}));
    settle(s);
    game::Thing* ghost = s.at(1, 1);
    game::Thing* key = s.at(2, 1);
    int ticks = 0;
    while (s->content_of(*ghost) == ghost && ticks < 100) {
        s.ticks(1);
        ++ticks;
        EXPECT_EQ(s.kind_at(1, 2), "o_dirt");
    }
    ASSERT_EQ(s->content_of(*ghost), key);
    EXPECT_EQ(s.at(1, 1), ghost);  // it does not move when it takes
    EXPECT_EQ(s.kind_at(2, 1), "o_empty");
    EXPECT_EQ(s->dirty(*ghost), rest_after_tick(6));
    EXPECT_EQ(key->old_x, 64);  // the key glides from its cell into the ghost's
    EXPECT_EQ(key->new_x, 32);
    // It then moves into the freed cell sooner or later, the key with it,
    // and never takes anything else.
    while (s.at(2, 1) != ghost && ticks < 200) {
        s.ticks(1);
        ++ticks;
    }
    ASSERT_EQ(s.at(2, 1), ghost);
    EXPECT_EQ(key->new_x, 64);
    EXPECT_EQ(s->content_of(*ghost), key);
    EXPECT_EQ(s.kind_at(1, 2), "o_dirt");
}

TEST(Mole, BurrowsThroughEmptyCellsAndAmoebaLeavingDirt) {
    fixture::Scene s(scene({"#######", "#a   m#", "#######"}, "set const_amoba_grow_speed 99999999\n"));
    settle(s);
    game::Thing* mole = s.at(5, 1);
    const engine::Handle amoeba = s.at(1, 1)->handle;
    const char* want[] = {"#a  m.#", "#a m..#", "#am...#", "#m....#"};
    for (const char* w : want) {
        s.ticks(1);
        EXPECT_EQ(s.rows()[1], w);
        EXPECT_EQ(mole->rotation, 90.0f);
        EXPECT_EQ(s->dirty(*mole), rest_after_tick(1));
    }
    s.frames(1);
    EXPECT_EQ(s->get(amoeba), nullptr);
    // Blocked ahead and on its right-hand side (up), it turns to its left
    // (down) without moving.
    s.ticks(1);
    EXPECT_EQ(s.at(1, 1), mole);
    EXPECT_EQ(mole->movementpattern, 42);
    EXPECT_EQ(s->dirty(*mole), rest_after_tick(2));
}

TEST(Creature, PatternsOutsideTheFiveWaysNeverMove) {
    for (const char* pattern : {"0", "9", "30"}) {  // 30 walks only for a ghost
        fixture::Scene s(scene({"#####", "#   #", "#   #", "#   #", "#####"},
                               std::string("put o_bug_L 2 2 movementpattern=") + pattern + "\n"));
        settle(s);
        game::Thing* bug = s.at(2, 2);
        s.ticks(3);
        EXPECT_EQ(s.at(2, 2), bug) << pattern;
        EXPECT_EQ(s->dirty(*bug), 0) << pattern;
    }
}

// A player orthogonally next to a creature that hates players dies one
// frame after the tick that finds it there, the first tick of the level
// included; the others are safe to touch.
TEST(Creature, TouchKillsOnlyWhereTheCreatureHatesThePlayer) {
    const struct {
        char creature;
        bool kills;
    } cases[] = {{'<', true}, {'>', true}, {'{', true}, {'}', true}, {'m', false}, {'G', false}};
    for (const auto& c : cases) {
        fixture::Scene s(scene({"####", std::string("#P") + c.creature + "#", "####"}));
        game::Thing* player = s.at(1, 1);
        s.ticks(1);
        EXPECT_EQ(s->timer_left(*player, 11), c.kills ? 1 : 0) << c.creature;
        if (c.kills) continue;
        s.ticks(3);
        EXPECT_EQ(s->timer_left(*player, 11), 0) << c.creature;
        EXPECT_EQ(s.at(1, 1), player) << c.creature;
    }
}

}  // namespace

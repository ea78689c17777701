// Machines: the lever's five states, the state running through touching
// machines, conveyors carrying what lies on them and replicators copying.
#include <gtest/gtest.h>

#include <cmath>

#include "support/shaft.h"

namespace {

using shaft::count;
using shaft::scene;
using shaft::settle;

constexpr int unreached = 999999;

// Lever kinds the default legend has no character for.
const std::string levers = "legend l o_lever_on_state1\nlegend r o_lever_on_state3\n";

TEST(Lever, ThePlayerPressingAgainstItSwitchesItOncePerTickThroughFiveStates) {
    fixture::Scene s(scene({"####", "#PL#", "####"}));
    settle(s);
    game::Thing* lever = s.at(2, 1);
    s.key_down(engine::Key::right);  // held from now on: the intent is renewed every frame
    for (int want : {1, 2, 3, 4, 0, 1}) {
        s.ticks(1);
        s.frames(1);  // the switch is the lever's timer, one frame after the tick
        EXPECT_EQ(lever->machine_state, want);
        EXPECT_EQ(lever->picture, want == 1 || want == 3 ? "lever_down" : "lever_up") << want;
        EXPECT_EQ(s.kind_at(1, 1), "o_player");
        EXPECT_EQ(s.at(2, 1), lever);
    }
}

TEST(Lever, OnlyLeversTakeTheSwitch) {
    fixture::Scene s(scene({"######", "#=&F #", "######"}));
    settle(s);
    for (int c = 1; c <= 3; ++c) {
        game::Thing* m = s.at(c, 1);
        s->set_timer(*m, 1, 1);
        s.frames(1);
        EXPECT_EQ(m->machine_state, 0) << m->kind->name;
    }
}

// A chain hanging below its lever meets the scan (bottom row first) against
// its order, whichever way the columns are scanned: the state moves down one
// machine per tick, each machine counting its steps to the lever.
TEST(MachineChain, TheStateRunsDownAChainOneMachinePerTickWithTheDistances) {
    fixture::Scene s(scene({"###", "#l#", "#F#", "#=#", "#&#", "#F#", "###"}, levers));
    for (int tick = 1; tick <= 5; ++tick) {
        s.ticks(1);  // the machine step runs from the first tick on, marked acted or not
        for (int step = 1; step <= 4; ++step) {
            const game::Thing* m = s.at(1, 1 + step);
            EXPECT_EQ(m->distance2lever, step <= tick ? step : unreached) << "tick " << tick << ", step " << step;
            EXPECT_EQ(m->machine_state, step <= tick ? 1 : 0) << "tick " << tick << ", step " << step;
        }
    }
    EXPECT_EQ(s.at(1, 1)->distance2lever, 0);
}

TEST(MachineChain, DistancesSettleToTheNearestLeverAndAreNeverRaised) {
    // A conveyor chain with a state-1 lever at its left end and a state-3
    // lever touching its right end; a second lever touching the first.
    fixture::Scene s(scene({"#########", "#Ll====r#", "#########"}, levers));
    s.ticks(8);
    const int want_distance[] = {1, 2, 2, 1};
    const int want_state[] = {1, 1, 3, 3};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(s.at(3 + i, 1)->distance2lever, want_distance[i]) << i;
        EXPECT_EQ(s.at(3 + i, 1)->machine_state, want_state[i]) << i;
    }
    // Touching levers stay independent.
    EXPECT_EQ(s.at(1, 1)->machine_state, 0);
    EXPECT_EQ(s.at(2, 1)->machine_state, 1);
    // A lever that goes leaves its machines as they were.
    s->remove(*s.at(7, 1));
    s->level_at_x_y_replace_with(7, 1, *s->k_empty, s->CPUowner);
    s.ticks(3);
    EXPECT_EQ(s.at(6, 1)->distance2lever, 1);
    EXPECT_EQ(s.at(6, 1)->machine_state, 3);
}

TEST(Conveyor, ASwitchedLeverSetsTheRowRunningAndARockOnTheFarEndMovesLeft) {
    fixture::Scene s(scene({"######", "#   O#", "#L===#", "#P   #", "######"}));
    settle(s);
    game::Thing* rock = s.at(4, 1);
    s.at(1, 3)->try_move_y = -1;  // the player walks against the lever once
    s.ticks(1);
    s.frames(1);
    ASSERT_EQ(s.at(1, 2)->machine_state, 1);
    s.ticks(3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(s.at(2 + i, 2)->distance2lever, 1 + i) << i;
        EXPECT_EQ(s.at(2 + i, 2)->machine_state, 1) << i;
    }
    EXPECT_LT(rock->posx, 4);
    s.ticks(4);
    EXPECT_EQ(s.at(1, 1), rock);  // above the lever, which carries nothing
    EXPECT_EQ(rock->posy, 1);
}

// Runs ticks until the rock has moved, at most `limit`; false if it has not.
bool ticks_until_moved(fixture::Scene& s, const game::Thing& rock, int limit) {
    const int from = rock.posx;
    for (int i = 0; i < limit && rock.posx == from; ++i) s.ticks(1);
    return rock.posx != from;
}

TEST(Conveyor, CarriesARockLeftAndThenRightTurningItsDrawingEachTick) {
    fixture::Scene s(scene({"#########", "#     O #", "#l======#", "#########"}, levers));
    game::Thing* rock = s.at(6, 1);
    game::Thing* lever = s.at(1, 2);
    ASSERT_TRUE(ticks_until_moved(s, *rock, 4));
    for (int i = 0; i < 2; ++i) {
        const int from = rock->posx;
        const game::Thing* under = s.at(from, 2);
        const float before = under->rotation;
        s.ticks(1);
        EXPECT_EQ(rock->posx, from - 1);
        EXPECT_EQ(under->rotation, std::fmod(before + 10.0f, 360.0f));
    }
    lever->machine_state = 3;  // as switched on twice more
    for (int guard = 0; guard < 4 && rock->posx > 1; ++guard) {
        const int from = rock->posx;
        s.ticks(1);
        if (rock->posx > from) break;  // the new state has reached the rock's conveyor
    }
    ASSERT_GT(rock->posx, 1) << s.rows_text();
    while (rock->posx < 7) {
        const int from = rock->posx;
        const game::Thing* under = s.at(from, 2);
        const float before = under->rotation;
        s.ticks(1);
        ASSERT_EQ(rock->posx, from + 1) << s.rows_text();
        EXPECT_EQ(rock->posy, 1);
        EXPECT_EQ(under->machine_state, 3);
        EXPECT_EQ(under->rotation, std::fmod(before + 350.0f, 360.0f));
    }
    s.ticks(2);
    EXPECT_EQ(s.at(7, 1), rock) << "the steel beyond the last conveyor stops it";
}

struct Carried {
    const char* name;
    char on_top;
    bool moves;
};
void PrintTo(const Carried& c, std::ostream* os) { *os << c.name; }

class ConveyorLoad : public testing::TestWithParam<Carried> {};

TEST_P(ConveyorLoad, OnlyPushableElementsTravelOnARunningConveyor) {
    const Carried& t = GetParam();
    std::string top = "#  _  #";
    top[3] = t.on_top;
    fixture::Scene s(scene({"#######", top, "#r====#", "#######"}, levers));
    game::Thing* e = s.at(3, 1);
    s.ticks(6);
    EXPECT_EQ(e->posx, t.moves ? 5 : 3) << s.rows_text();
    EXPECT_EQ(s.at(e->posx, 1), e);
}

INSTANTIATE_TEST_SUITE_P(Conveyor, ConveyorLoad,
                         testing::Values(Carried{"Rock", 'O', true}, Carried{"Diamond", 'D', true},
                                         Carried{"Player", 'P', false}, Carried{"Dirt", '.', false},
                                         Carried{"Wall", 'W', false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct Copy {
    const char* name;
    char above, below;
    int lever_state;
    const char* want_below;
};
void PrintTo(const Copy& c, std::ostream* os) { *os << c.name; }

class Replicator : public testing::TestWithParam<Copy> {};

// The lever drives the replicator through a machine frame.
TEST_P(Replicator, CopiesWhatLiesOnItIntoAnEmptyCellBelowWhileRunning) {
    const Copy& t = GetParam();
    std::string top = "#  _ #", bottom = "#  _##";
    top[3] = t.above;
    bottom[3] = t.below;
    fixture::Scene s(scene({"######", top, "#LF& #", bottom, "######"}));
    s.at(1, 2)->machine_state = static_cast<std::int16_t>(t.lever_state);
    const std::string above_kind = s.kind_at(3, 1), below_kind = s.kind_at(3, 3);
    game::Thing* original = s.at(3, 1);
    s.ticks(6);
    EXPECT_EQ(s.at(3, 1), original) << "the element above stays";
    EXPECT_EQ(s.kind_at(3, 3), t.want_below) << s.rows_text();
    if (s.kind_at(3, 3) != below_kind) {
        EXPECT_NE(s.at(3, 3), original);
        EXPECT_EQ(count(s, above_kind), 2u) << "one copy, since the cell below is taken from then on";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Machines, Replicator,
    testing::Values(Copy{"DiamondInStateOne", 'D', ' ', 1, "gem_diamond"},
                    Copy{"RockInStateThree", 'O', ' ', 3, "o_rock"},
                    Copy{"PlayerMakesASecondPlayer", 'P', ' ', 1, "o_player"},
                    Copy{"IdleInStateTwo", 'D', ' ', 2, "o_empty"},
                    Copy{"IdleInStateZero", 'D', ' ', 0, "o_empty"},
                    Copy{"CellBelowTakenByDirt", 'D', '.', 1, "o_dirt"},
                    Copy{"CellBelowTakenByAGem", 'O', '*', 1, "gem_emerald"},
                    Copy{"NothingOnIt", ' ', ' ', 1, "o_empty"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Replicator, TheCopyIsFreshAndSlidesFromAboveTheReplicatorToBelowIt) {
    fixture::Scene s(scene({"######", "#  D #", "#l & #", "#   ##", "######"},
                           levers + "put o_machine_frame 2 2\n"));
    game::Thing* diamond = s.at(3, 1);
    diamond->rotation = 90;
    s.ticks(1);
    game::Thing* replicator = s.at(3, 2);
    // The first tick can reach the replicator or not, by the scan's direction:
    // wait for the tick that makes the copy.
    for (int guard = 0; guard < 3 && s.kind_at(3, 3) == "o_empty"; ++guard) s.ticks(1);
    game::Thing* copy = s.at(3, 3);
    ASSERT_EQ(copy->kind->name, "gem_diamond");
    EXPECT_NE(copy, diamond);
    EXPECT_EQ(copy->rotation, 90.0f);
    EXPECT_EQ(copy->posx, 3);
    EXPECT_EQ(copy->posy, 3);
    EXPECT_EQ(copy->old_x, 3 * 32);
    EXPECT_EQ(copy->old_y, 1 * 32);
    EXPECT_EQ(copy->new_y, 3 * 32);
    EXPECT_EQ(copy->pixel_steps, 9);  // the glide began in the tick's own frame
    EXPECT_EQ(copy->emeraldvalue, diamond->emeraldvalue);
    EXPECT_EQ(copy->owner, s->CPUowner);
    // Marked acted in that tick, and the replicator with it: both are down
    // to 0 after the tick's commit pass.
    EXPECT_EQ(s->dirty(*copy), 0);
    EXPECT_EQ(s->dirty(*replicator), 0);
}

TEST(Replicator, ACreatureCopyKeepsTheOriginalsMovementPattern) {
    fixture::Scene s(scene({"######", "###>##", "#LF& #", "#   ##", "######"}, "legend L o_lever_on_state1\n"));
    game::Thing* bug = s.at(3, 1);
    bug->movementpattern = 7;
    for (int guard = 0; guard < 4 && s.kind_at(3, 3) == "o_empty"; ++guard) s.ticks(1);
    ASSERT_EQ(s.kind_at(3, 3), "o_bug_R");
    EXPECT_EQ(s.at(3, 3)->movementpattern, 7);
}

}  // namespace

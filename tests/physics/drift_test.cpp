// Drift: sideways and vertical travel, sliding on ice, and knocking on.
#include <gtest/gtest.h>

#include "core/tick.h"
#include "support/shaft.h"

namespace {

using shaft::column;
using shaft::scene;
using shaft::settle;

TEST(Drift, APushedRockTravelsOneCell) {
    fixture::Scene s(scene({"######", "#  O #", "######"}));
    settle(s);
    game::Thing* rock = s.at(3, 1);
    // The sign gives the direction, with -1 to the left, and the size is the number of cells still
    // to go. The step uses up the one unit, so the later ticks leave the rock where it is.
    rock->drift = -1;
    s.ticks(1);
    EXPECT_EQ(s.at(2, 1), rock);
    EXPECT_EQ(rock->drift, 0);
    EXPECT_EQ(rock->old_x, 3 * 32);
    EXPECT_EQ(rock->new_x, 2 * 32);
    EXPECT_EQ(s.at(3, 1)->pixel_steps, 0);  // the empty element stands at once
    s.ticks(2);
    EXPECT_EQ(s.at(2, 1), rock);
}

TEST(Drift, NothingSlowsDownAboveIceUntilTheFirstStepOntoACellNotAboveIce) {
    fixture::Scene s(scene({"#######", "#    O#", "#.III.#", "#######"}));
    settle(s);
    game::Thing* rock = s.at(5, 1);
    rock->drift = -1;
    // The ice lies under columns 2 to 4. Each step that ends above it keeps the drift at -1, and
    // the step into column 1, above dirt, is the first that costs a unit.
    const int want_col[] = {4, 3, 2, 1, 1};
    const int want_drift[] = {-1, -1, -1, 0, 0};
    for (int t = 0; t < 5; ++t) {
        s.ticks(1);
        EXPECT_EQ(rock->posx, want_col[t]) << "tick " << t;
        EXPECT_EQ(rock->drift, want_drift[t]) << "tick " << t;
    }
}

TEST(Drift, AnIceBlockHoldingAnElementDoesNotKeepThingsSliding) {
    fixture::Scene s(scene({"#######", "#    O#", "#.   .#", "#######"},
                           "put o_eis_rock_with_real_object 2 2\nput o_eis_rock_with_real_object 3 2\n"
                           "put o_eis_rock_with_real_object 4 2\n"));
    settle(s);
    game::Thing* rock = s.at(5, 1);
    rock->drift = -1;
    // The blocks lie where the plain ice lay in the test above, but the first step already uses up
    // the drift, and the rock stays in column 4.
    s.ticks(3);
    EXPECT_EQ(rock->posx, 4);
    EXPECT_EQ(rock->drift, 0);
}

struct Knock {
    const char* name;
    std::string row;  // the middle row of a cave three rows high
    int drift;        // given to the element in column 1
    std::string want;
};
void PrintTo(const Knock& c, std::ostream* os) { *os << c.name; }

class KnockTest : public testing::TestWithParam<Knock> {};

TEST_P(KnockTest, AStoppedElementThatKnocksSetsTheOneThatStoppedItTravelling) {
    const Knock& t = GetParam();
    const std::string wall(t.row.size(), '#');
    fixture::Scene s(scene({wall, t.row, wall}));
    settle(s);
    s.at(1, 1)->drift = t.drift;
    // Enough ticks for the longest chain in the table to come to rest. The check that no drift is
    // left proves that the row is final and not a passing state.
    s.ticks(14);
    EXPECT_EQ(s.rows()[1], t.want);
    for (int c = 1; c + 1 < static_cast<int>(t.row.size()); ++c) EXPECT_EQ(s.at(c, 1)->drift, 0) << c;
}

// A knocked rock goes one cell, while knocked ice slides on until something stops it. In
// IceIntoIce the first block stops in column 3 and the second goes from column 4 to column 7. In
// IceIntoIceIntoRock the push is handed on twice.
INSTANTIATE_TEST_SUITE_P(
    Drift, KnockTest,
    testing::Values(Knock{"IceIntoRock", "#I   O #", 999, "#   I O#"},
                    Knock{"IceIntoIce", "#I  I   #", 999, "#  I   I#"},
                    Knock{"IceIntoIceIntoRock", "#I I O #", 999, "# I I O#"},
                    Knock{"RockIntoRockDoesNotKnock", "#OO  #", 1, "#OO  #"},
                    Knock{"BalloonKnocksARock", "#bO  #", 1, "#b O #"},
                    Knock{"IceIntoSteelStops", "#I  #", 999, "#  I#"}),
    [](const testing::TestParamInfo<Knock>& i) { return std::string(i.param.name); });

TEST(Drift, AKnockedElementGetsItsOwnPushWhateverDriftItHad) {
    fixture::Scene s(scene({"#######", "#I O  #", "#######"}));
    settle(s);
    s->loop_direction_x = 1;  // the next tick runs right to left: the rock is visited first
    game::Thing* rock = s.at(3, 1);
    rock->drift = -5;
    // A mark of 3 outlasts both ticks, so the rock never acts on its own drift of -5, and the
    // later value of 1 can only come from the knock.
    s->set_dirty(*rock, 3);
    s.at(1, 1)->drift = 999;
    s.ticks(1);
    EXPECT_EQ(s.at(2, 1)->kind->name, "o_ice");
    s.ticks(1);
    EXPECT_EQ(rock->drift, 1);  // replaced, though the rock is marked as acted
}

// One visit makes one step, sideways before vertical. The vertical unit is left untouched by the
// first step and used up by the next tick.
TEST(Drift, AnElementThatMovedSidewaysKeepsItsVerticalTravelForALaterVisit) {
    fixture::Scene s(scene({"#####", "#   #", "#  O#", "#####"}));
    settle(s);
    game::Thing* rock = s.at(3, 2);
    rock->drift = -1;
    rock->drifty = -1;
    s.ticks(1);
    EXPECT_EQ(s.at(2, 2), rock);
    EXPECT_EQ(rock->drifty, -1);
    s.ticks(1);
    EXPECT_EQ(s.at(2, 1), rock);
    EXPECT_EQ(rock->drifty, 0);
}

TEST(Drift, ARockPushedUpMovesOneCellAndThenFalls) {
    fixture::Scene s(scene({"###", "# #", "#O#", "#.#", "###"}));
    settle(s);
    game::Thing* rock = s.at(1, 2);
    rock->drifty = -1;
    // Ticks one and two show the same column; only the fall state tells the step up from the wait
    // before the fall.
    const char* want[] = {"#O .#", "#O .#", "# O.#", "# O.#"};
    const int falling[] = {0, 1, 2, 0};  // up, waits, falls, lands on the dirt
    for (int t = 0; t < 4; ++t) {
        s.ticks(1);
        EXPECT_EQ(column(s, 1), want[t]) << "tick " << t;
        EXPECT_EQ(rock->falling, falling[t]) << "tick " << t;
    }
}

TEST(Drift, VerticalTravelCostsOneUnitPerStepAndKnocksOnToo) {
    fixture::Scene s(scene({"###", "#I#", "# #", "#O#", "###"}));
    settle(s);
    game::Thing* ice = s.at(1, 1);
    game::Thing* rock = s.at(1, 3);
    ice->drifty = 999;
    s.ticks(1);
    EXPECT_EQ(s.at(1, 2), ice);
    // A free step lowers the travel by one, from 999 to 998. Being stopped clears all that is left
    // and gives the rock below a push of its own.
    EXPECT_EQ(ice->drifty, 998);
    s.ticks(1);
    EXPECT_EQ(ice->drifty, 0);
    EXPECT_EQ(rock->drifty, 1);  // set after the rock's own visit: it tries next tick
    s.ticks(1);
    // The rock lies on steel, so its try fails and the push is dropped, not saved for later.
    EXPECT_EQ(rock->drifty, 0);
    EXPECT_EQ(s.at(1, 3), rock);
}

// A stopped rock or ice block loses its drift, but steel is never set travelling at all, so its
// value stays at -1 tick after tick.
TEST(Drift, AnElementThatCannotBePushedKeepsItsDriftAndNeverMoves) {
    fixture::Scene s(scene({"#####", "#  ##", "#####"}));
    settle(s);
    game::Thing* steel = s.at(3, 1);
    steel->drift = -1;
    s.ticks(3);
    EXPECT_EQ(s.at(3, 1), steel);
    EXPECT_EQ(steel->drift, -1);
}

}  // namespace

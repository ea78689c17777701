// Containers: magic walls, rock tunnels, growing containers, ice blocks.
#include <gtest/gtest.h>

#include "core/controller.h"
#include "core/tick.h"
#include "support/shaft.h"

namespace {

using game::Typus;

using shaft::column;
using shaft::count;
using shaft::scene;
using shaft::settle;

// The rock waits on tick one, falls to row 2 on tick two, enters the wall on tick three and leaves
// it into row 4 on tick four. Nothing touches the wall in column 3, so its change of colour shows
// that the switch acts on the whole level and not just on the wall that was hit.
TEST(MagicWall, TheFirstRealFallOntoAWallSwitchesEveryWallOnAndIsTakenInThenLetOutAsAGem) {
    fixture::Scene s(scene({"#####", "#O###", "# ###", "#M#M#", "# ###", "# ###", "#####"}));
    settle(s);
    game::Thing* rock = s.at(1, 1);
    game::Thing* wall = s.at(1, 3);
    game::Thing* other = s.at(3, 3);
    s.ticks(2);  // waits, falls one cell
    EXPECT_EQ(wall->colour, "magic wall off");
    s.ticks(1);
    EXPECT_EQ(wall->colour, "magic wall");
    EXPECT_EQ(other->colour, "magic wall");
    EXPECT_EQ(wall->picture, "wall_magic");
    EXPECT_EQ(s->magic_wall_started, 1);
    EXPECT_EQ(s->content_of(*wall), rock);
    EXPECT_EQ(s.kind_at(1, 2), "o_empty");
    EXPECT_EQ(rock->new_y, 3 * 32);  // glides into the wall
    s.ticks(1);
    EXPECT_EQ(s.at(1, 4), rock);
    EXPECT_EQ(rock->kind->name, "gem_emerald");
    EXPECT_EQ(rock->typus, Typus("gem"));
    EXPECT_EQ(rock->emeraldvalue, 1);
    EXPECT_EQ(rock->collectable, 1);
    EXPECT_EQ(rock->falling, 2);  // comes out falling: it goes on without waiting
    // An element that holds nothing is its own content, so comparing the content with the wall
    // itself is how these tests ask whether it is empty.
    EXPECT_TRUE(s->content_of(*wall) == wall);
    s.ticks(2);
    // The string reads the column from row 0 downwards: the wall is at index 3 and the gem has
    // come to rest at index 5, just above the steel.
    EXPECT_EQ(column(s, 1), "#  M *#");
    EXPECT_EQ(rock->falling, 0);
}

// One walk through the chain. The colour also picks the expected typus and collectable flag, since
// "rock" stands for the only result that cannot be collected. The value is not fixed by the kind:
// a gem_rubin is worth 3 when made from o_rock by three walls, but 4 when made from gem_diamond by
// one.
struct Chain {
    const char* start;
    int walls;
    const char* kind;
    const char* colour;
    int value;
};
std::string describe(const Chain& c) { return std::string(c.start) + " through " + std::to_string(c.walls) + " walls becomes " + c.kind; }
// GoogleTest finds this overload by argument-dependent lookup and uses it to print the parameter,
// so it must stay in the same namespace as Chain.
void PrintTo(const Chain& c, std::ostream* os) { *os << describe(c); }

class ChainTest : public testing::TestWithParam<Chain> {};

// The element falls through walls stacked with one empty cell between each.
TEST_P(ChainTest, EachWallMovesTheElementOneStepAlongTheChain) {
    const Chain& t = GetParam();
    // Row 1 holds the element and row 2 stays free, so that it has really fallen before it meets
    // the first wall.
    std::vector<std::string> rows = {"###", "# #", "# #"};
    for (int i = 0; i < t.walls; ++i) {
        rows.push_back("#M#");
        rows.push_back("# #");
    }
    // One more free row below the last gap lets the element drop away from the last wall. One wall
    // thus gives seven rows, with the floor of the shaft in row 5.
    rows.push_back("# #");
    rows.push_back("###");
    fixture::Scene s(scene(rows, std::string("put ") + t.start + " 1 1\n"));
    settle(s);
    game::Thing* e = s.at(1, 1);
    // A generous budget: the same one-wall column is at rest after 6 ticks in the test above and
    // gets 14 here, while five walls get 46. Extra ticks do no harm once the element has landed.
    s.ticks(8 * t.walls + 6);
    const int bottom = static_cast<int>(rows.size()) - 2;
    // The pointer is compared, not just the kind: the walls change the element in place, and what
    // lands must be the very object that was put at the top.
    ASSERT_EQ(s.at(1, bottom), e) << s.rows_text();
    EXPECT_EQ(e->kind->name, t.kind);
    EXPECT_EQ(e->colour, t.colour);
    EXPECT_EQ(e->emeraldvalue, t.value);
    // The view makes this a comparison of characters; two const char pointers would compare
    // addresses.
    EXPECT_EQ(e->typus, std::string_view(t.colour) == "rock" ? Typus("rock") : Typus("gem"));
    EXPECT_EQ(e->collectable, std::string_view(t.colour) == "rock" ? 0 : 1);
}

// The first five rows lengthen the shaft until the chain closes, with the fifth wall giving back a
// rock worth 0. The other four enter the chain at each gem and take a single step.
INSTANTIATE_TEST_SUITE_P(MagicWall, ChainTest,
                         testing::Values(Chain{"o_rock", 1, "gem_emerald", "emerald", 1},
                                         Chain{"o_rock", 2, "gem_diamond", "diamond", 2},
                                         Chain{"o_rock", 3, "gem_rubin", "rubin", 3},
                                         Chain{"o_rock", 4, "gem_saphire", "saphire", 4},
                                         Chain{"o_rock", 5, "o_rock", "rock", 0},
                                         Chain{"gem_emerald", 1, "gem_diamond", "diamond", 2},
                                         Chain{"gem_diamond", 1, "gem_rubin", "rubin", 4},
                                         Chain{"gem_rubin", 1, "gem_saphire", "saphire", 5},
                                         Chain{"gem_saphire", 1, "o_rock", "rock", 0}),
                         fixture::described);

TEST(MagicWall, WhatFallsInIsLostWhenThereIsNoRoomBelow) {
    const std::vector<std::string> caves[] = {
        {"###", "#O#", "# #", "#M#", "#M#", "# #", "###"},  // two walls on top of each other
        {"###", "#O#", "# #", "#M#", "#.#", "###"},         // dirt below
    };
    for (const auto& rows : caves) {
        fixture::Scene s(scene(rows));
        settle(s);
        s.ticks(3);
        // The rock is still counted although both cells above the wall are empty, so it exists
        // outside the grid, as the wall's content.
        ASSERT_EQ(count(s, "o_rock"), 1u) << s.rows_text();  // inside the upper wall
        EXPECT_EQ(s.kind_at(1, 1), "o_empty");
        EXPECT_EQ(s.kind_at(1, 2), "o_empty");
        s.ticks(1);
        // One tick later the wall would let its content out, but the cell below is not empty.
        // Neither a rock nor a gem exists afterwards, and the wall holds nothing: the content is
        // neither kept nor handed back.
        EXPECT_EQ(count(s, "o_rock"), 0u);
        EXPECT_EQ(count(s, "gem_emerald"), 0u);
        EXPECT_TRUE(s->content_of(*s.at(1, 3)) == s.at(1, 3));
    }
}

// Switching on and taking in are separate outcomes. A fall state of 2 is enough for every kind
// listed to start the wall, but only the rock and the gem go inside; the nut and the bombs stay in
// the cell above.
TEST(MagicWall, OnlyGemsAndRocksThatHaveFallenAreTakenIn) {
    struct Case {
        const char* kind;
        int falling;
        bool switches_on;
        bool taken;
        int kill_timer;
    };
    const Case cases[] = {
        {"o_rock", 0, false, false, 0},        // resting (rolled or pushed there)
        {"o_rock", 1, false, false, 0},        // about to fall
        {"o_rock", 2, true, true, 0},
        {"gem_diamond", 2, true, true, 0},
        {"o_nut_emerald", 2, true, false, 0},  // rests on it
        {"o_bomb", 2, true, false, 1},         // goes off on it
        {"o_amoba_bomb", 2, true, false, 1},
    };
    for (const Case& c : cases) {
        fixture::Scene s(scene({"###", "# #", "#M#", "# #", "###"}, std::string("put ") + c.kind + " 1 1\n"));
        settle(s);
        game::Thing* e = s.at(1, 1);
        game::Thing* wall = s.at(1, 2);
        // Set after settling, so that the single tick below judges exactly this fall state and not
        // one reached by waiting.
        e->falling = c.falling;
        s.ticks(1);
        EXPECT_EQ(wall->colour, c.switches_on ? "magic wall" : "magic wall off") << c.kind << c.falling;
        EXPECT_EQ(s->content_of(*wall) == e, c.taken) << c.kind << c.falling;
        EXPECT_EQ(s.at(1, 1) == e, !c.taken) << c.kind << c.falling;
        // The bombs are still in their cell after this tick with 1 left on the kill timer: set
        // off, but not yet gone.
        EXPECT_EQ(s->timer_left(*e, 11), c.kill_timer) << c.kind << c.falling;
    }
}

TEST(MagicWall, AWallThatRunsOutKeepsWhatItHoldsAndTakesNothingMore) {
    fixture::Scene s(scene({"###", "#O#", "# #", "#M#", "# #", "###"}, "set level_time 100\n"));
    settle(s);
    game::Thing* rock = s.at(1, 1);
    game::Thing* wall = s.at(1, 3);
    s.ticks(3);
    ASSERT_EQ(s->content_of(*wall), rock);
    // Cutting the wall's running time to 1 lets a single clock step use it up, in place of running
    // the clock for the full time.
    s->const_magic_wall_time = 1;
    game::clock_step(s.game(), *s->controller());
    EXPECT_EQ(wall->colour, "magic wall used");
    s.ticks(3);
    EXPECT_EQ(s->content_of(*wall), rock);
    EXPECT_EQ(s.kind_at(1, 4), "o_empty");
    // A second rock now rests on the used wall.
    s->level_at_x_y_replace_with(1, 2, s->kind_ref("o_rock"), s->CPUowner);
    // Fall state 3 belongs to a rock that has already dropped two cells, so it is the used wall,
    // and not a missing fall, that keeps this rock out.
    s.at(1, 2)->falling = 3;
    // Two ticks are needed because a newly placed element is marked as acted and does nothing
    // until the mark has run down.
    s.ticks(2);
    EXPECT_EQ(s.kind_at(1, 2), "o_rock");
    EXPECT_EQ(s.at(1, 2)->falling, 0);
}

TEST(RockTunnel, ARockIsTakenInEvenAtRestAndComesOutFallingFiveTicksLater) {
    fixture::Scene s(scene({"###", "#O#", "#T#", "# #", "# #", "###"}));
    settle(s);
    game::Thing* rock = s.at(1, 1);
    game::Thing* tunnel = s.at(1, 2);
    s.ticks(1);
    ASSERT_EQ(s->content_of(*tunnel), rock);
    EXPECT_EQ(s.kind_at(1, 1), "o_empty");
    EXPECT_EQ(s->dirty(*tunnel), 4);  // 5, lowered by the commit pass
    // The mark left on the tunnel is its waiting time. It goes from 4 to 3, 2, 1 and 0 over these
    // four ticks, and only the tick after that finds the tunnel free to act.
    for (int t = 0; t < 4; ++t) {
        s.ticks(1);
        EXPECT_EQ(s->content_of(*tunnel), rock) << "tick " << t;
        EXPECT_EQ(s.kind_at(1, 3), "o_empty") << "tick " << t;
    }
    s.ticks(1);
    EXPECT_EQ(s.at(1, 3), rock);
    EXPECT_EQ(rock->falling, 2);
    EXPECT_TRUE(s->content_of(*tunnel) == tunnel);
    s.ticks(1);
    EXPECT_EQ(s.at(1, 4), rock);  // falls on without waiting
}

TEST(RockTunnel, AColumnOfTunnelsPassesTheRockDownEveryFiveTicks) {
    fixture::Scene s(scene({"###", "#O#", "#T#", "#T#", "# #", "###"}));
    settle(s);
    game::Thing* rock = s.at(1, 1);
    game::Thing* upper = s.at(1, 2);
    game::Thing* lower = s.at(1, 3);
    s.ticks(1);
    ASSERT_EQ(s->content_of(*upper), rock);
    // Taken in on tick 1, the rock changes tunnels on tick 6 and comes out on tick 11. The lower
    // tunnel starts a full wait of its own, which is why its mark reads 4 again.
    s.ticks(5);
    EXPECT_EQ(s->content_of(*lower), rock);
    EXPECT_TRUE(s->content_of(*upper) == upper);
    EXPECT_EQ(s->dirty(*lower), 4);
    // The position of a held element follows its container, even though the grid cell refers to
    // the tunnel and not to the rock.
    EXPECT_EQ(rock->posy, 3);
    s.ticks(4);
    EXPECT_EQ(s->content_of(*lower), rock);
    s.ticks(1);
    EXPECT_EQ(s.at(1, 4), rock);
}

TEST(RockTunnel, ARockWaitsWhileTheCellBelowIsTakenAndGemsAreNotTakenIn) {
    fixture::Scene s(scene({"###", "#O#", "#T#", "#.#", "###"}));
    settle(s);
    game::Thing* rock = s.at(1, 1);
    game::Thing* tunnel = s.at(1, 2);
    // Twelve ticks are more than twice the usual wait, so only the dirt below can still be holding
    // the rock back.
    s.ticks(12);
    EXPECT_EQ(s->content_of(*tunnel), rock);
    // The timer has to be set before the cell is replaced, because afterwards the lookup at this
    // cell would return the new empty element and not the dirt.
    s->set_kill_timer(*s.at(1, 3), 1);
    s->level_at_x_y_replace_with(1, 3, *s->k_empty, s->CPUowner);
    s.ticks(1);
    EXPECT_EQ(s.at(1, 3), rock);
    EXPECT_EQ(rock->falling, 2);

    // A second cave for the other half: an emerald resting on a free tunnel, with room below, is
    // still outside after three ticks.
    fixture::Scene g(scene({"###", "#*#", "#T#", "# #", "###"}));
    settle(g);
    g.ticks(3);
    EXPECT_EQ(g.kind_at(1, 1), "gem_emerald");
    EXPECT_TRUE(g->content_of(*g.at(1, 2)) == g.at(1, 2));
}

TEST(RockTunnel, AFilledTunnelLetsItsRockOutAtTheSecondTick) {
    fixture::Scene s(scene({"###", "# #", "# #", "# #", "###"}, "put o_tunnel4rocks_filled 1 1\n"));
    game::Thing* tunnel = s.at(1, 1);
    ASSERT_NE(tunnel, nullptr);
    game::Thing* rock = s->content_of(*tunnel);
    // An empty tunnel would be its own content, so this makes sure the filled kind really came
    // with a rock before its release is tested.
    ASSERT_NE(rock, tunnel);
    settle(s);
    EXPECT_EQ(s->content_of(*tunnel), rock);
    s.ticks(1);
    EXPECT_EQ(s.at(1, 2), rock);
    EXPECT_EQ(rock->falling, 2);
}

// A rotation in degrees and the step expected from it, in columns and rows. Rows count downwards,
// so growing up is a dr of -1.
struct Growth {
    const char* name;
    float rotation;
    int dc, dr;  // 0, 0: never grows
};
void PrintTo(const Growth& c, std::ostream* os) { *os << c.name; }

class GrowthTest : public testing::TestWithParam<Growth> {};

TEST_P(GrowthTest, TheDirectionComesFromTheRotationAndACopyOfTheContentStaysBehind) {
    const Growth& t = GetParam();
    // The container starts in the middle of a 7 by 7 cave, so two steps either way end in row or
    // column 1 or 5, still inside the border. The second put names the same cell: the wall goes
    // into the container as its content and does not replace it, which the assertions below
    // confirm.
    fixture::Scene s(scene({"#######", "#     #", "#     #", "#     #", "#     #", "#     #", "#######"},
                           "put o_growing_container 3 3 rot=" + std::to_string(t.rotation) +
                               "\nput o_wall 3 3\n"));
    game::Thing* grower = s.at(3, 3);
    ASSERT_NE(grower, nullptr);
    ASSERT_EQ(grower->kind->name, "o_growing_container");
    game::Thing* content = s->content_of(*grower);
    ASSERT_EQ(content->kind->name, "o_wall");
    settle(s);
    s.ticks(2);
    if (t.dc == 0 && t.dr == 0) {
        EXPECT_EQ(s.at(3, 3), grower);
        EXPECT_EQ(count(s, "o_wall"), 1u);
        return;
    }
    // One cell per tick. For Up the container goes from (3,3) to (3,1) and leaves copies at (3,3)
    // and (3,2).
    EXPECT_EQ(s.at(3 + 2 * t.dc, 3 + 2 * t.dr), grower) << s.rows_text();
    EXPECT_EQ(count(s, "o_wall"), 3u);  // the content and two copies
    for (int step = 0; step < 2; ++step) {
        game::Thing* copy = s.at(3 + step * t.dc, 3 + step * t.dr);
        ASSERT_EQ(copy->kind->name, "o_wall");
        // The cells left behind hold new elements. The original content travels on inside the
        // container, and the copies name the container as their owner.
        EXPECT_NE(copy, content);
        EXPECT_EQ(copy->owner, grower->handle);
        EXPECT_EQ(copy->posx, 3 + step * t.dc);
    }
    EXPECT_EQ(content->posx, grower->posx);
    EXPECT_EQ(content->posy, grower->posy);
}

// Angles run anticlockwise from up: 0 up, 90 left, 180 down, 270 right, with -90 equal to 270. The
// limits 45 and 315 belong to no direction, and 350 does not count as up although it lies close to
// 0.
INSTANTIATE_TEST_SUITE_P(GrowingContainer, GrowthTest,
                         testing::Values(Growth{"Up", 0, 0, -1}, Growth{"Left", 90, -1, 0},
                                         Growth{"AlmostLeft", 130, -1, 0}, Growth{"Down", 180, 0, 1},
                                         Growth{"Right", 270, 1, 0}, Growth{"NegativeIsRight", -90, 1, 0},
                                         Growth{"Boundary45", 45, 0, 0}, Growth{"Boundary315", 315, 0, 0},
                                         Growth{"At350Never", 350, 0, 0}),
                         [](const testing::TestParamInfo<Growth>& i) { return std::string(i.param.name); });

TEST(GrowingContainer, WaitsWhileTheCellAheadIsTakenAndGoesOnWhenItIsEmpty) {
    fixture::Scene s(scene({"######", "#  . #", "######"}, "put o_growing_container 4 1 rot=90\nput o_wall 4 1\n"));
    game::Thing* grower = s.at(4, 1);
    settle(s);
    s.ticks(3);
    EXPECT_EQ(s.at(4, 1), grower);
    s->set_kill_timer(*s.at(3, 1), 1);
    s->level_at_x_y_replace_with(3, 1, *s->k_empty, s->CPUowner);
    // Three steps take the container from column 4 to column 1, and the fourth tick is spare. It
    // shows as a question mark in the row text, with a wall in each cell it has left.
    s.ticks(4);
    EXPECT_EQ(s.rows()[1], "#?WWW#");
}

TEST(Containers, RemovingAContainerRemovesWhatItHolds) {
    fixture::Scene s(scene({"#####", "#   #", "#####"},
                           "put o_tunnel4rocks_filled 1 1\nput o_growing_container 2 1 rot=350\nput o_wall 2 1\n"
                           "put o_magic_wall 3 1\n"));
    for (int c = 1; c <= 3; ++c) {
        game::Thing* box = s.at(c, 1);
        game::Thing* held = s->content_of(*box);
        if (c == 3) {  // give the magic wall something to hold
            held = &s->make_element(s->kind_ref("o_rock"), 96, 32);
            // Both fields are set so that the wall refers to the rock as its content and as the
            // item it was taking in.
            box->content = box->next_item_to_suck_in = held->handle;
        }
        ASSERT_NE(held, box) << c;
        // The handle is kept because the pointer must not be used once the element is gone;
        // looking up a handle gives null for a removed element.
        const engine::Handle h = held->handle;
        s->remove(*box);
        EXPECT_EQ(s->get(h), nullptr) << c;
    }
}

struct Release {
    const char* ice;
    const char* leaves;
};

TEST(Ice, ABrokenIceBlockLeavesTheKindItNamesAndACrushEffect) {
    const Release cases[] = {{"o_ice", "o_empty"},           {"o_ice_rock", "o_rock"},
                             {"o_ice_bomb", "o_bomb"},       {"o_ice_bug", "o_bug_L"},
                             {"o_ice_nut", "o_nut_emerald"}, {"o_ice_amoba", "o_amoba_green"},
                             {"o_ice_tunnel4rocks", "o_tunnel4rocks"}, {"o_ice_balloon", "o_balloon"},
                             {"o_ice_ghost", "o_ghost"},     {"o_ice_mole", "o_mole_L"}};
    for (const Release& r : cases) {
        // Broken by a rock that has fallen onto it, at once.
        fixture::Scene s(scene({"###", "#O#", "# #", "###"}, std::string("put ") + r.ice + " 1 2\n"));
        settle(s);
        // Fall state 2 marks the rock as really fallen, so it breaks the block beneath it in the
        // very next tick without having to move first.
        s.at(1, 1)->falling = 2;
        s.ticks(1);
        EXPECT_EQ(s.kind_at(1, 2), r.leaves) << r.ice;
        EXPECT_EQ(s->dirty(*s.at(1, 2)), 0) << r.ice;  // placed (1), then the commit pass
        EXPECT_EQ(count(s, r.ice), 0u) << r.ice;
        EXPECT_EQ(count(s, "o_ice_crush_fx"), 1u) << r.ice;
        EXPECT_TRUE(shaft::played(s, "break_nut")) << r.ice;
        s.frames(20);
        EXPECT_EQ(count(s, "o_ice_crush_fx"), 0u) << r.ice;  // the effect fades away

        // Broken by its kill timer, as a blast does.
        fixture::Scene k(scene({"###", "# #", "###"}, std::string("put ") + r.ice + " 1 1\n"));
        settle(k);
        k->set_kill_timer(*k.at(1, 1), 1);
        k.frames(1);
        EXPECT_EQ(k.kind_at(1, 1), r.leaves) << r.ice;
    }
}

TEST(Ice, AKindNameOutsideTheElementNameTableLeavesAnEmptyCell) {
    fixture::Scene s(scene({"###", "# #", "###"}, "put o_ice 1 1 string_content=o_yum_yum\n"));
    settle(s);
    // A plain o_ice leaves an empty cell anyway, so without this check the test would also pass if
    // the option had never reached the element.
    ASSERT_EQ(s.at(1, 1)->string_content, "o_yum_yum");
    s->set_kill_timer(*s.at(1, 1), 1);
    s.frames(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_empty");
}

TEST(IceHoldingARock, CarriesItsRockAlongWhenItSlides) {
    // A drift of 9 is more than the four cells between column 1 and the steel, so the block is
    // stopped by the wall and not by running out of travel.
    fixture::Scene s(scene({"#######", "#     #", "#######"}, "put o_eis_rock_with_real_object 1 1 drift=9\n"));
    game::Thing* block = s.at(1, 1);
    game::Thing* rock = s->content_of(*block);
    ASSERT_EQ(rock->kind->name, "o_rock");
    settle(s);
    for (int t = 0; t < 5; ++t) {
        s.ticks(1);
        // Stopping between two ticks shows that the held rock is moved along on every frame of the
        // glide checked here, and not just when the block changes cells.
        s.frames(4);  // mid-glide
        EXPECT_EQ(rock->x, block->x) << "tick " << t;
        EXPECT_EQ(rock->posx, block->posx) << "tick " << t;
        // The rock's target is the block's present pixel position and not the cell the block is
        // heading for, so the rock has no glide of its own.
        EXPECT_EQ(rock->new_x, static_cast<std::int32_t>(block->x)) << "tick " << t;
        EXPECT_NE(s.at(rock->posx, 1), rock);  // not in the grid while held
    }
    EXPECT_EQ(block->posx, 5);  // stopped by the steel
}

TEST(IceHoldingARock, BrokenItLeavesItsRockInItsCellWhichThenFalls) {
    fixture::Scene s(scene({"###", "#O#", "# #", "# #", "###"}, "put o_eis_rock_with_real_object 1 2\n"));
    game::Thing* block = s.at(1, 2);
    game::Thing* held = s->content_of(*block);
    settle(s);
    s.at(1, 1)->falling = 2;
    s.ticks(1);  // the falling rock breaks the block at once
    // The held object itself takes over the cell, not a new rock of the same kind, and it needs a
    // valid row there to be able to fall later.
    EXPECT_EQ(s.at(1, 2), held);
    EXPECT_EQ(held->posy, 2);
    EXPECT_EQ(count(s, "o_eis_rock_with_real_object"), 0u);
    s.ticks(2);
    EXPECT_EQ(s.at(1, 3), held);  // waited a tick, then fell
}

// The counterpart of the test above: the block is made but never put into the grid, so there is no
// cell to leave the rock in, and it is removed together with the block.
TEST(IceHoldingARock, ABlockThatNeverHadACellTakesItsRockWithIt) {
    fixture::Scene s(scene({"###", "# #", "###"}));
    game::Thing& block = s->make_element(s->kind_ref("o_eis_rock_with_real_object"), 0, 0);
    const engine::Handle rock = s->content_of(block)->handle;
    s->remove(block);
    EXPECT_EQ(s->get(rock), nullptr);
}

}  // namespace

// The player in the tick: digging and entering, the diagonal staircase and
// what a blocked diagonal acts on, pushes, doors and keys, and death.
#include <gtest/gtest.h>

#include "caves.h"
#include "core/tick.h"

namespace {

using caves::scene;
using caves::settle;

void intent(fixture::Scene& s, int c, int r, int x, int y) {
    game::Thing* p = s.at(c, r);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->kind->name, "o_player");
    p->try_move_x = x;
    p->try_move_y = y;
}

TEST(PlayerMove, AStepIntoDirtDigsItAndLeavesAFreshEmptyCellBehind) {
    fixture::Scene s(scene({"#####", "#P.##", "#####"}));
    settle(s);
    game::Thing* dirt = s.at(2, 1);
    const engine::Handle old_cell = s.at(1, 1)->handle;
    intent(s, 1, 1, 1, 0);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 1), "o_player");
    EXPECT_EQ(s.kind_at(1, 1), "o_empty");
    EXPECT_NE(s.at(1, 1)->handle, old_cell);
    EXPECT_EQ(s->timer_left(*dirt, 11), 1);  // the dirt goes one frame later
    game::Thing& p = *s.at(2, 1);
    EXPECT_EQ(p.posx, 2);
    EXPECT_EQ(p.oldposx, 1);
    EXPECT_EQ(p.pixel_steps, 9);  // the glide of the tick's own frame has begun
    EXPECT_EQ(p.x, 32.0f);        // and still shows it in its old cell
    EXPECT_EQ(p.new_x, 64);
    EXPECT_EQ(p.old_x, 32);
    EXPECT_EQ(p.try_move_x, 0);  // the intent is used up
    const engine::Handle dirt_handle = dirt->handle;
    s.frames(1);
    EXPECT_EQ(s->get(dirt_handle), nullptr);
}

TEST(PlayerMove, WithoutAnIntentThePlayerStaysAndIsStillMarkedActed) {
    fixture::Scene s(scene({"#####", "#P.##", "#####"}));
    settle(s);
    game::Thing* player = s.at(1, 1);
    ASSERT_EQ(s->dirty(*player), 0);
    game::Visit v(s.game());
    game::visit_cell(v, 1, 1);  // the player's visit alone, without the commit pass
    EXPECT_EQ(s.at(1, 1), player);
    EXPECT_EQ(s->dirty(*player), 1);
}

TEST(PlayerMove, ADiagonalIntentWalksAStaircaseThatStartsVertically) {
    fixture::Scene s(scene({"#######", "#P....#", "#.....#", "#.....#", "#.....#", "#######"}));
    settle(s);
    const int expected[][2] = {{1, 2}, {2, 2}, {2, 3}, {3, 3}, {3, 4}};
    int c = 1, r = 1;
    for (const auto& step : expected) {
        intent(s, c, r, 1, 1);
        s.ticks(1);
        c = step[0];
        r = step[1];
        ASSERT_EQ(s.kind_at(c, r), "o_player") << "expected at " << c << "," << r << "\n" << s.rows_text();
        EXPECT_EQ(s.at(c, r)->move_diagonal_laststep, c == r ? 0 : 1);
    }
}

TEST(PlayerMove, ADiagonalWithOneAxisBlockedTakesTheOpenOne) {
    // (+1, -1): a wall on the right, dirt above: up.
    fixture::Scene s(scene({"#####", "#.###", "#PW##", "#####"}));
    settle(s);
    intent(s, 1, 2, 1, -1);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_player") << s.rows_text();
    EXPECT_EQ(s.at(1, 1)->move_diagonal_laststep, 1);
}

struct BlockedDiagonal {
    const char* name;
    std::vector<std::string> rows;
    int x, y;
    int wheel_c, wheel_r;   // the wheel the intent must act on
    int other_c, other_r;   // a wheel it must leave alone
};
void PrintTo(const BlockedDiagonal& c, std::ostream* os) { *os << c.name; }

class BlockedDiagonalTest : public testing::TestWithParam<BlockedDiagonal> {};

TEST_P(BlockedDiagonalTest, ActsOnTheNeighbourTheRuleNames) {
    const BlockedDiagonal& t = GetParam();
    fixture::Scene s(scene(t.rows));
    settle(s);
    intent(s, 2, 2, t.x, t.y);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 2), "o_player") << s.rows_text();
    EXPECT_EQ(s->timer_left(*s.at(t.wheel_c, t.wheel_r), 1), 1);
    EXPECT_EQ(s->timer_left(*s.at(t.other_c, t.other_r), 1), 0);
}

// Both axes blocked: (+1, -1) and (-1, +1) act on the horizontal neighbour,
// (+1, +1) and (-1, -1) on the vertical one.
INSTANTIATE_TEST_SUITE_P(
    PlayerMove, BlockedDiagonalTest,
    testing::Values(BlockedDiagonal{"UpRight", {"#####", "##U##", "#UPU#", "##U##", "#####"}, 1, -1, 3, 2, 2, 1},
                    BlockedDiagonal{"DownLeft", {"#####", "##U##", "#UPU#", "##U##", "#####"}, -1, 1, 1, 2, 2, 3},
                    BlockedDiagonal{"DownRight", {"#####", "##U##", "#UPU#", "##U##", "#####"}, 1, 1, 2, 3, 3, 2},
                    BlockedDiagonal{"UpLeft", {"#####", "##U##", "#UPU#", "##U##", "#####"}, -1, -1, 2, 1, 1, 2}),
    [](const testing::TestParamInfo<BlockedDiagonal>& i) { return std::string(i.param.name); });

TEST(PlayerPush, LeftIntoARockGivesItLeftwardDriftAndThePlayerStays) {
    fixture::Scene s(scene({"######", "# OP.#", "######"}));
    settle(s);
    s->loop_direction_x = -1;  // the next tick runs left to right: the rock's column is already done
    game::Thing* rock = s.at(2, 1);
    intent(s, 3, 1, -1, 0);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(3, 1), "o_player");
    EXPECT_EQ(rock->drift, -1);
    EXPECT_EQ(s->dirty(*rock), 0);  // a sideways push does not mark it
    EXPECT_EQ(s.at(3, 1)->try_move_x, 0);
    s.ticks(1);  // its drift carries it one cell
    EXPECT_EQ(s.rows()[1], "#O P.#");
    EXPECT_EQ(rock->drift, 0);
    s.at(3, 1)->try_move_x = -1;
    s.ticks(1);
    EXPECT_EQ(s.rows()[1], "#OP .#");
}

TEST(PlayerPush, UpIntoARockGivesItUpwardDriftAndMarksIt) {
    fixture::Scene s(scene({"####", "# ##", "#O##", "#P##", "####"}));
    settle(s);
    game::Thing* rock = s.at(1, 2);
    intent(s, 1, 3, 0, -1);
    game::Visit v(s.game());
    game::visit_cell(v, 1, 3);  // the player's visit alone, without the commit pass
    EXPECT_EQ(s.kind_at(1, 3), "o_player");
    EXPECT_EQ(s->dirty(*rock), 1);
    EXPECT_EQ(rock->drifty, -1);
    EXPECT_EQ(rock->drift, 0);
}

TEST(PlayerPush, ARockPushedUpRisesAtTheNextTickNotInTheSameOne) {
    fixture::Scene s(scene({"####", "# ##", "#O##", "#P##", "####"}));
    settle(s);
    intent(s, 1, 3, 0, -1);
    s.ticks(1);  // the rock's cell is visited after the player's, but it is marked
    EXPECT_EQ(s.kind_at(1, 2), "o_rock") << s.rows_text();
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_rock") << s.rows_text();
    EXPECT_EQ(s.kind_at(1, 2), "o_empty");
    EXPECT_EQ(s.kind_at(1, 3), "o_player");
}

TEST(PlayerPush, AMarkedRockIsNotPushed) {
    fixture::Scene s(scene({"######", "# OP.#", "######"}));
    settle(s);
    s->loop_direction_x = -1;
    game::Thing* rock = s.at(2, 1);
    s->set_dirty(*rock, 2);  // still waiting out an earlier act
    intent(s, 3, 1, -1, 0);
    s.ticks(1);
    EXPECT_EQ(rock->drift, 0);
    EXPECT_EQ(s.kind_at(2, 1), "o_rock");
}

TEST(PlayerPush, SteelIsNeitherEnteredNorPushed) {
    fixture::Scene s(scene({"#####", "#P#.#", "#####"}));
    settle(s);
    intent(s, 1, 1, 1, 0);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_player");
    EXPECT_EQ(s.at(2, 1)->drift, 0);
}

// ---- doors ----------------------------------------------------------------

struct DoorCase {
    const char* name;
    std::string row;     // row 1 of the cave, the player in column 1, moving right
    int red, white;      // keys held
    int end_col;         // where the player stands afterwards
    int white_after;
};
void PrintTo(const DoorCase& c, std::ostream* os) { *os << c.name; }

class DoorTest : public testing::TestWithParam<DoorCase> {};

TEST_P(DoorTest, PassesOnlyWithTheKeyAndAnEmptyCellBeyond) {
    const DoorCase& t = GetParam();
    fixture::Scene s(scene({"#######", t.row, "#######"}));
    settle(s);
    s->player_key_red = t.red;
    s->player_keys = t.white;
    intent(s, 1, 1, 1, 0);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(t.end_col, 1), "o_player") << s.rows_text();
    EXPECT_EQ(s->player_keys, t.white_after);
    EXPECT_EQ(s->player_key_red, t.red);  // coloured keys are never used up
    EXPECT_EQ(s.at(t.end_col, 1)->try_move_x, 0);
}

INSTANTIATE_TEST_SUITE_P(PlayerDoor, DoorTest,
                         testing::Values(DoorCase{"RedWithKey", "#P5  #", 1, 0, 3, 0},
                                         DoorCase{"RedWithoutKey", "#P5  #", 0, 0, 1, 0},
                                         DoorCase{"RedKeyDirtBeyond", "#P5. #", 1, 0, 1, 0},
                                         DoorCase{"RedKeyGreenDoor", "#P6  #", 1, 0, 1, 0},
                                         DoorCase{"WhiteTwoKeys", "#P8  #", 0, 2, 3, 1},
                                         DoorCase{"WhiteNoKey", "#P8  #", 0, 0, 1, 0}),
                         [](const testing::TestParamInfo<DoorCase>& i) { return std::string(i.param.name); });

TEST(PlayerDoor, TheGlideGoesOverTheDoorAndTheDoorStays) {
    fixture::Scene s(scene({"######", "#P5 ##", "######"}));
    settle(s);
    s->player_key_red = 1;
    intent(s, 1, 1, 1, 0);
    s.ticks(1);
    const game::Thing& p = *s.at(3, 1);
    EXPECT_EQ(p.old_x, 32);
    EXPECT_EQ(p.new_x, 96);
    EXPECT_EQ(s.kind_at(2, 1), "o_door_red");
    EXPECT_EQ(s.kind_at(1, 1), "o_empty");
}

TEST(PlayerDoor, RedDoorTwiceWithOneKeyButASecondWhiteDoorBlocks) {
    fixture::Scene s(scene({"##########", "#P15 5 8 #", "##########"}));
    settle(s);
    const int goals[] = {2, 4, 6, 6};
    int c = 1;
    for (int goal : goals) {
        intent(s, c, 1, 1, 0);
        s.ticks(1);
        c = goal;
        ASSERT_EQ(s.kind_at(c, 1), "o_player") << s.rows_text();
    }
    EXPECT_EQ(s->player_key_red, 1);
    s->player_keys = 1;
    intent(s, c, 1, 1, 0);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(8, 1), "o_player");
    EXPECT_EQ(s->player_keys, 0);
}

TEST(PlayerDoor, ADiagonalIntentLandsDiagonallyBeyondTheDoor) {
    // Intent (+1, +1) with the right side blocked: the player goes down into
    // the door, and the cell beyond is one down and one right of the door.
    fixture::Scene s(scene({"#####", "#P###", "#5###", "## ##", "#####"}));
    settle(s);
    s->player_key_red = 1;
    intent(s, 1, 1, 1, 1);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 3), "o_player") << s.rows_text();
}

// ---- death ----------------------------------------------------------------

TEST(PlayerDeath, AHatefulNeighbourKillsButThePlayerStillMakesItsStep) {
    fixture::Scene s(scene({"#####", "##<##", "# P##", "#####"}));
    game::Thing* bug = s.at(2, 1);
    bug->hateplayer = 0;  // harmless until the player has an intent
    settle(s);
    bug->hateplayer = 1;
    intent(s, 2, 2, -1, 0);
    s.ticks(1);
    ASSERT_EQ(s.kind_at(1, 2), "o_player") << s.rows_text();
    EXPECT_EQ(s->timer_left(*s.at(1, 2), 11), 1);
    EXPECT_EQ(s->scene_restarts(), 0);
    s.frames(1);
    EXPECT_EQ(s->scene_restarts(), 1);
    EXPECT_EQ(s.kind_at(2, 2), "o_player");  // the level begins again
}

TEST(PlayerDeath, RemovalRestartsTheSceneOnlyWhileTheGameRuns) {
    fixture::Scene s(scene({"#####", "#P P#", "#####"}));
    settle(s);
    s->game_running = 0;
    s->remove(*s.at(1, 1));
    s.frames(1);
    EXPECT_EQ(s->scene_restarts(), 0);
    s->game_running = 1;
    s->remove(*s.at(3, 1));  // any player element counts
    s.frames(1);
    EXPECT_EQ(s->scene_restarts(), 1);
}

TEST(PlayerMove, EveryPlayerElementMovesByItsOwnIntent) {
    fixture::Scene s(scene({"#######", "#P.#P.#", "#######"}));
    settle(s);
    intent(s, 1, 1, 1, 0);
    intent(s, 4, 1, 1, 0);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 1), "o_player");
    EXPECT_EQ(s.kind_at(5, 1), "o_player");
}

}  // namespace

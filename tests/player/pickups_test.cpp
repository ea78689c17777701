// Taking things: gem points that stop at 0, keys, time and speed coins, the
// exit that opens a frame after the scan's visit, and the star results.
#include <gtest/gtest.h>

#include "caves.h"

namespace {

using game::Typus;

using caves::scene;
using caves::settle;

void step_right(fixture::Scene& s, int c, int r) {
    game::Thing* p = s.at(c, r);
    ASSERT_NE(p, nullptr);
    ASSERT_EQ(p->kind->name, "o_player");
    p->try_move_x = 1;
    s.ticks(1);
    ASSERT_EQ(s.kind_at(c + 1, r), "o_player") << s.rows_text();
}

TEST(Pickups, CollectingPastTheTargetLeavesBothCountsAtZero) {
    fixture::Scene s(scene({"#####", "#PD #", "#####"}, "set emeraldscore 2\nset emeraldscore_hard 5\n"));
    settle(s);
    step_right(s, 1, 1);
    EXPECT_EQ(s->emeraldscore, 0);
    EXPECT_EQ(s->emeraldscore_hard, 2);
}

TEST(Pickups, KeysAreHeldByColourAndWhiteKeysCounted) {
    fixture::Scene s(scene({"#######", "#P1144#", "#######"}));
    settle(s);
    for (int c = 1; c <= 4; ++c) step_right(s, c, 1);
    EXPECT_EQ(s->player_key_red, 1);
    EXPECT_EQ(s->player_keys, 2);
    EXPECT_EQ(s->player_key_green, 0);
}

TEST(Pickups, DynamiteSticksAreCounted) {
    fixture::Scene s(scene({"#####", "#Ptt#", "#####"}));
    settle(s);
    step_right(s, 1, 1);
    step_right(s, 2, 1);
    EXPECT_EQ(s->player_dynamite, 2);
}

struct TimeCoin {
    int before, after;
};
std::string describe(const TimeCoin& c) { return "time " + std::to_string(c.before) + " becomes " + std::to_string(c.after); }
void PrintTo(const TimeCoin& c, std::ostream* os) { *os << describe(c); }

class TimeCoinTest : public testing::TestWithParam<TimeCoin> {};

TEST_P(TimeCoinTest, AddsFiveSecondsOnlyWhileTimeIsLeft) {
    fixture::Scene s(scene({"####", "#P$#", "####"}));
    settle(s);
    s->level_time = GetParam().before;
    step_right(s, 1, 1);
    EXPECT_EQ(s->level_time, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Pickups, TimeCoinTest, testing::Values(TimeCoin{3, 8}, TimeCoin{-1, -1}),
                         fixture::described);

TEST(Pickups, SpeedCoinsChangeTheFrameRateByAQuarterOfTheDefault) {
    fixture::Scene s(scene({"#####", "#P+-#", "#####"}, "speed 60\n"));
    ASSERT_EQ(s->const_default_room_speed, 60);
    settle(s);
    step_right(s, 1, 1);
    EXPECT_EQ(s->const_room_speed, 75);
    EXPECT_EQ(s->frame_rate(), 75);
    step_right(s, 2, 1);
    EXPECT_EQ(s->const_room_speed, 60);
    EXPECT_EQ(s->frame_rate(), 60);
}

TEST(Pickups, SpeedCoinsKeepTheFrameRateAtOneOrAboveAndAPlusCoinSpeedsUpAgainAtOnce) {
    fixture::Scene s(scene({"#########", "#P-----+#", "#########"}, "speed 60\n"));
    settle(s);
    const int rates[] = {45, 30, 15, 1, 1, 16};
    for (int c = 1; c <= 6; ++c) {
        step_right(s, c, 1);
        EXPECT_EQ(s->frame_rate(), rates[c - 1]) << "after coin " << c;
        EXPECT_EQ(s->const_room_speed, rates[c - 1]) << "after coin " << c;
    }
}

TEST(Pickups, TheInventoryIsEmptyAgainAfterARestart) {
    fixture::Scene s(scene({"#####", "#P1t#", "#####"}));
    settle(s);
    step_right(s, 1, 1);
    step_right(s, 2, 1);
    ASSERT_EQ(s->player_key_red, 1);
    ASSERT_EQ(s->player_dynamite, 1);
    s->restart_scene();
    s.frames(1);
    EXPECT_EQ(s->player_key_red, 0);
    EXPECT_EQ(s->player_dynamite, 0);
}

TEST(Exit, OpensOneFrameAfterTheScanVisitsItWithTheTargetMet) {
    fixture::Scene s(scene({"#####", "#P*E#", "#####"}, "set emeraldscore 1\n"));
    settle(s);
    game::Thing* exit = s.at(3, 1);
    EXPECT_EQ(s->timer_left(*exit, 1), 0);  // the target is not met yet
    s->loop_direction_x = 1;  // the next tick runs right to left: the exit is visited before the player
    step_right(s, 1, 1);
    EXPECT_EQ(s->emeraldscore, 0);
    EXPECT_EQ(s.kind_at(3, 1), "o_exit");
    EXPECT_EQ(s->timer_left(*exit, 1), 0);  // the scan passed it before the gem was taken
    s.ticks(1);
    EXPECT_EQ(s.kind_at(3, 1), "o_exit");
    EXPECT_EQ(s->timer_left(*exit, 1), 1);
    s.frames(1);
    ASSERT_EQ(s.kind_at(3, 1), "o_exit_open");
    EXPECT_EQ(s.at(3, 1), exit);  // turned in place
    EXPECT_EQ(exit->typus, Typus("exit"));
    EXPECT_EQ(exit->collectable, 1);
}

TEST(Exit, ASceneWithoutGemTargetOpensItsExitsAtTheFirstTick) {
    fixture::Scene s(scene({"#####", "#PEE#", "#####"}));
    s.ticks(1);
    s.frames(1);
    EXPECT_EQ(s.kind_at(2, 1), "o_exit_open");
    EXPECT_EQ(s.kind_at(3, 1), "o_exit_open");
}

struct StarCase {
    std::int64_t hard, time_hard;
    std::int64_t earned, star2, star3;
};
std::string describe(const StarCase& c) { return "blue at " + std::to_string(c.hard) + " green for " + std::to_string(c.time_hard) + " earns " + std::to_string(c.earned); }
void PrintTo(const StarCase& c, std::ostream* os) { *os << describe(c); }

class StarTest : public testing::TestWithParam<StarCase> {};

// The player enters the open exit; a second player further along the scan
// would take a time coin if its cell were still visited in that tick.
TEST_P(StarTest, EnteringTheOpenExitGivesTheStarsAndEndsTheTickAtOnce) {
    const StarCase& t = GetParam();
    fixture::Scene s(scene({"#######", "#PX P$#", "#######"}, "set level_time 50\n"));
    engine::SceneDef map;
    map.name = "map";
    s->scenes.push_back(map);
    settle(s);
    s->level_active_overworld_no = 2;
    s->emeraldscore_hard = t.hard;
    s->level_time_hard = t.time_hard;
    s->loop_direction_x = -1;  // the next tick runs left to right
    s.at(1, 1)->try_move_x = 1;
    s.at(4, 1)->try_move_x = 1;
    int completed = 0;
    s->on_tick_completed = [&] { ++completed; };
    s.frames(10);
    EXPECT_EQ(completed, 0);  // no commit pass, no re-arming
    EXPECT_EQ(s->level_stars_earned, t.earned);
    EXPECT_EQ(s->level_star1, 1);
    EXPECT_EQ(s->level_star2, t.star2);
    EXPECT_EQ(s->level_star3, t.star3);
    EXPECT_EQ(s->level_time, 50);  // the second player was never visited
    EXPECT_EQ(s->scene_number(), 2);  // back to the level map the level was entered from
    EXPECT_EQ(s->scene_restarts(), 0);
}

INSTANTIATE_TEST_SUITE_P(Exit, StarTest,
                         testing::Values(StarCase{0, 0, 2, 1, 0}, StarCase{0, 10, 3, 1, 1}, StarCase{4, 10, 2, 0, 1},
                                         StarCase{4, 0, 1, 0, 0}),
                         fixture::described);

TEST(Exit, WithoutARecordedLevelMapTheWayBackLeadsToTheFirstMap) {
    fixture::Scene s(scene({"#####", "#PX #", "#####"}, "set emeraldscore_hard 9\n"));
    settle(s);
    ASSERT_EQ(s->level_active_overworld_no, 0);  // the start scene made the controller
    s.at(1, 1)->try_move_x = 1;
    s.frames(10);
    EXPECT_EQ(s->scene_number(), 1);  // the fixture's scene stands in for the first map
    EXPECT_EQ(s->level_star1, 1);
    EXPECT_EQ(s->level_stars_earned, 1);
    EXPECT_EQ(caves::count(s, "o_Level_Logic"), 1u);
}

TEST(Exit, AStarNotEarnedIsLeftAsItWas) {
    fixture::Scene s(scene({"#####", "#PX #", "#####"}));
    settle(s);
    s->emeraldscore_hard = 3;
    s->level_star2 = 1;
    s.at(1, 1)->try_move_x = 1;
    s.frames(10);
    EXPECT_EQ(s->level_star2, 1);
    EXPECT_EQ(s->level_stars_earned, 1);
}

// The player takes both gems of the blue-star target and enters the exit,
// but dies in that same frame: the level restarts instead. Its restart forgets
// the stars of the lost completion, so going straight to the exit afterwards
// hands over the exit star alone.
TEST(Exit, ARestartedLevelHandsOverNoStarsOfALostCompletion) {
    fixture::Scene s(scene({"####", "#PX#", "#**#", "####"}, "set emeraldscore_hard 2\n"));
    engine::SceneDef map;
    map.name = "map";
    s->scenes.insert(s->scenes.begin() + 1, map);
    s->scenes.insert(s->scenes.begin() + 2, engine::SceneDef{});
    s->goto_scene(3);  // scenes from the third on are levels
    s.frames(1);
    s->level_active_overworld_no = 1;
    settle(s);
    s.at(1, 1)->try_move_y = 1;
    s.ticks(1);
    s.at(1, 2)->try_move_x = 1;
    s.ticks(1);
    ASSERT_EQ(s->emeraldscore_hard, 0);
    game::Thing& p = *s.at(2, 2);
    p.try_move_y = -1;
    const std::int64_t next_tick = s->timer_left(*s->controller(), 0);
    s->set_kill_timer(p, next_tick);  // it dies in the frame of the tick that takes it out
    s.frames(static_cast<int>(next_tick));
    ASSERT_EQ(s->scene_restarts(), 1);
    EXPECT_EQ(s->scene_number(), 3);
    EXPECT_EQ(s->level_stars_earned, 0);
    EXPECT_EQ(s->level_star1, 0);
    EXPECT_EQ(s->level_star2, 0);
    EXPECT_EQ(s->level_star3, 0);
    EXPECT_EQ(s->emeraldscore_hard, 2);  // the level's settings ran after the clearing

    settle(s);
    s.at(1, 1)->try_move_x = 1;
    s.frames(10);
    EXPECT_EQ(s->scene_number(), 1);
    EXPECT_EQ(s->level_stars_earned, 1);
    EXPECT_EQ(s->level_star1, 1);
    EXPECT_EQ(s->level_star2, 0);
}

TEST(Exit, AClosedExitBlocksLikeAWall) {
    fixture::Scene s(scene({"#####", "#PE #", "#####"}, "set emeraldscore 3\n"));
    settle(s);
    s.at(1, 1)->try_move_x = 1;
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_player");
    EXPECT_EQ(s.kind_at(2, 1), "o_exit");
}

}  // namespace

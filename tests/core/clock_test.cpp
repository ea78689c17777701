// The controller's clock, speed keys and head-up display.
#include <gtest/gtest.h>

#include "core/controller.h"
#include "support/fixture.h"

namespace {

std::string cave(const std::string& settings) {
    return "scene cave\nsize 5 3\n" + settings + "map\n#####\n#P  #\n#####\nend\n";
}

// Runs one clock step at once (its own timing is tested separately).
void clock(fixture::Scene& s) { game::clock_step(s.game(), *s->controller()); }

TEST(Clock, CountsLevelTimeGreenStarTimeAndMagicWallTimeOnlyWhileTimeIsLeft) {
    struct Case {
        int level_time, hard, walls_on, wall_time;
        int want_time, want_hard, want_wall_time;
        bool restarts;
    };
    const Case cases[] = {
        {10, 5, 0, 60, 9, 4, 60, false},
        {10, 0, 1, 60, 9, 0, 59, false},
        {1, 3, 1, 5, 0, 2, 4, true},     // the last second lowers the green-star time too
        {-1, 5, 1, 60, -1, 5, 60, false}, // no time limit: nothing counts down
        {0, 5, 0, 60, 0, 5, 60, true},
    };
    for (const Case& c : cases) {
        fixture::Scene s(cave(""));
        s->level_time = c.level_time;
        s->level_time_hard = c.hard;
        s->magic_wall_started = c.walls_on;
        s->const_magic_wall_time = c.wall_time;
        clock(s);
        EXPECT_EQ(s->level_time, c.want_time) << c.level_time;
        EXPECT_EQ(s->level_time_hard, c.want_hard) << c.level_time;
        EXPECT_EQ(s->const_magic_wall_time, c.want_wall_time) << c.level_time;
        EXPECT_EQ(s->scene_change_pending(), c.restarts) << c.level_time;
    }
}

TEST(Clock, FiresOnceASecondOfTheCurrentFrameRateAndRestartsTheLevelAtZero) {
    fixture::Scene s(cave("set level_time 3\n"));
    const int rate = s->frame_rate();
    s.frames(rate);
    EXPECT_LE(s->level_time, 2);
    s.frames(2 * rate + 1);
    EXPECT_EQ(s->scene_restarts(), 1);
    EXPECT_EQ(s->level_time, 3);  // the scene's settings ran again
}

// The tick and the clock share a frame now and then; when the player enters
// the open exit in the tick of the level's last second, the level is done.
TEST(Clock, AnExitEnteredInTheTickOfTheLastSecondStillReturnsToTheMapWithItsStars) {
    fixture::Scene s("scene t\nsize 5 3\nset level_time 100\nset level_time_hard 5\nmap\n#####\n#PX #\n#####\nend\n");
    engine::SceneDef map;
    map.name = "map";
    map.settings.emplace_back("level_time", "-1");
    s->scenes.push_back(map);
    s.ticks(1);
    s->level_active_overworld_no = 2;
    game::Thing& ctl = *s->controller();
    const std::int64_t next_tick = s->timer_left(ctl, 0);
    s->set_timer(ctl, 10, next_tick);  // the clock's next second falls on that tick's frame
    s->level_time = 1;
    s.at(1, 1)->try_move_x = 1;
    s.frames(static_cast<int>(next_tick));
    EXPECT_EQ(s->scene_number(), 2);
    EXPECT_EQ(s->scene_restarts(), 0);
    EXPECT_EQ(s->level_stars_earned, 3);
    EXPECT_EQ(s->level_star1, 1);
    EXPECT_EQ(s->level_star2, 1);
    EXPECT_EQ(s->level_star3, 1);
}

TEST(Clock, ExpiredMagicWallTimeUsesUpActiveWallsButNotOnesStillOff) {
    fixture::Scene s("scene t\nsize 5 3\nset level_time 100\nmap\n#####\n#MM #\n#####\nend\n");
    s.at(1, 1)->colour = "magic wall";
    s->magic_wall_started = 1;
    s->const_magic_wall_time = 1;
    clock(s);
    EXPECT_EQ(s.at(1, 1)->colour, "magic wall used");
    EXPECT_EQ(s.at(1, 1)->picture, "magic_wall_off");
    EXPECT_EQ(s->next_item_of(*s.at(1, 1)), s.at(1, 1));
    EXPECT_EQ(s.at(2, 1)->colour, "magic wall off");
}

TEST(Clock, StopsAndStaysStoppedWhileTheEditorHoldsPlay) {
    fixture::Scene s(cave("set level_time 50\n"));
    s->game_running = 0;
    s.frames(200);
    EXPECT_EQ(s->level_time, 50);
    s->game_running = 1;
    s.frames(200);
    EXPECT_EQ(s->level_time, 50);  // not armed again until the editor arms it
}

TEST(SpeedKeys, KeypadMinusAndPlusChangeTheFrameRateOnReleaseNeverBelowOne) {
    fixture::Scene s(cave(""));
    s->set_frame_rate(2);
    for (int i = 0; i < 3; ++i) {
        s.key_down(engine::Key::kp_minus);
        s.frames(1);
        EXPECT_EQ(s->frame_rate(), i == 0 ? 2 : 1);  // acts on release
        s.key_up(engine::Key::kp_minus);
        s.frames(1);
    }
    EXPECT_EQ(s->frame_rate(), 1);
    s.key_down(engine::Key::kp_plus);
    s.key_up(engine::Key::kp_plus);
    s.frames(1);
    EXPECT_EQ(s->frame_rate(), 2);
    EXPECT_EQ(s->const_room_speed, s->const_default_room_speed);
    s->restart_scene();
    s.frames(1);
    EXPECT_EQ(s->frame_rate(), 60);  // every scene starts at its own rate
}

TEST(HeadUpDisplay, ShowsTheLevelCountersInLevelScenesAndStarsElsewhere) {
    fixture::Scene s(cave("set emeraldscore 7\nset emeraldscore_hard 9\nset level_time 120\nset level_time_hard 42\n"));
    std::vector<std::pair<int, int>> at;
    // The fixture's scene is number 1, below the first level scene's number.
    EXPECT_EQ(game::level_stats_lines(s.game(), &at), (std::vector<std::string>{"Level stars: 0"}));
    EXPECT_EQ(at.front(), std::make_pair(10, 20));

    s->scenes.insert(s->scenes.begin() + 1, 2, engine::SceneDef{});  // make it scene 3
    s->goto_scene(3);
    s.frames(1);
    at.clear();
    EXPECT_EQ(game::level_stats_lines(s.game(), &at),
              (std::vector<std::string>{"Level: 3", "exit@7 blue star@9", "time: 120 green star:42"}));
    EXPECT_EQ(at, (std::vector<std::pair<int, int>>{{10, 15}, {10, 40}, {10, 65}}));
    s->level_time_hard = 0;
    s->player_dynamite = 2;
    EXPECT_EQ(game::level_stats_lines(s.game(), nullptr),
              (std::vector<std::string>{"Level: 3", "exit@7 blue star@9", "time: 120", "dynamite: 2"}));
    s->level_time = -1;
    EXPECT_EQ(game::level_stats_lines(s.game(), nullptr).size(), 3u);
}

}  // namespace

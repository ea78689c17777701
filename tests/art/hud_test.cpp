// The head-up bar: what it shows on maps and in levels, and that it lies
// above the play field, never over a cell.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/hud.h"
#include "platform/sdl/offscreen.h"
#include "player/caves.h"

namespace {

std::string shown(const std::vector<game::BarItem>& items) {
    std::string s;
    for (const game::BarItem& i : items) {
        if (!s.empty()) s += " | ";
        s += std::string(i.icon) + (i.icon == "star" ? std::to_string(i.frame) : "") + " " + i.text;
    }
    return s;
}

// The fixture's scene is scene 1; named as the first level scene, it is a
// level, otherwise it counts as a map.
fixture::Scene level(bool as_level) {
    fixture::Scene s(caves::scene({"####", "#P #", "####"}));
    if (as_level) s->scenes[1].name = "dirt_and_emeralds";
    return s;
}

TEST(HeadUpBar, ShowsWhatTheSceneAndTheInventoryCallFor) {
    struct Case {
        bool as_level;
        std::int64_t time, time_hard, dynamite, red, blue, white;
        std::string expected;
    };
    const Case cases[] = {
        {false, 90, 20, 3, 1, 0, 0, "star1 7"},
        {true, -1, 0, 0, 0, 0, 0, " LEVEL 1 | gem_emerald 12 | star2 30"},
        {true, 90, 0, 0, 0, 0, 0, " LEVEL 1 | gem_emerald 12 | star2 30 | hud_time 90"},
        {true, 90, 20, 0, 0, 0, 0, " LEVEL 1 | gem_emerald 12 | star2 30 | hud_time 90 | star3 20"},
        {true, -1, 20, 0, 0, 0, 0, " LEVEL 1 | gem_emerald 12 | star2 30"},
        {true, -1, 0, 2, 1, 1, 3,
         " LEVEL 1 | gem_emerald 12 | star2 30 | o_dynamite_collectable 2 | o_key_red  | o_key_blue  | o_key_white 3"},
    };
    for (const Case& c : cases) {
        fixture::Scene s = level(c.as_level);
        s->level_stars_total = 7;
        s->emeraldscore = 12;
        s->emeraldscore_hard = 30;
        s->level_time = c.time;
        s->level_time_hard = c.time_hard;
        s->player_dynamite = c.dynamite;
        s->player_key_red = c.red;
        s->player_key_blue = c.blue;
        s->player_keys = c.white;
        EXPECT_EQ(shown(game::head_up_items(s.game())), c.expected);
    }
}

TEST(HeadUpBar, LiesAboveThePlayFieldAndCoversNoCell) {
    fixture::Scene s = level(true);
    s.ticks(2);
    const int bar = engine::head_up_bar_height;
    platform::OffscreenRenderer shot(s->scene_width(), s->scene_height() + bar, s->pictures, "/nonexistent");
    shot.canvas().set_bar_height(bar);
    s->render(shot.canvas());
    // Below the bar lies the field exactly as it is drawn with no head-up
    // display at all.
    platform::OffscreenRenderer plain(s->scene_width(), s->scene_height(), s->pictures, "/nonexistent");
    s->controller()->visible = false;
    s->render(plain.canvas());
    for (int y = 0; y < s->scene_height(); ++y)
        for (int x = 0; x < s->scene_width(); ++x) ASSERT_EQ(shot.pixel(x, y + bar), plain.pixel(x, y)) << x << "," << y;
    // The bar has ink of its own (the pixel font and icons).
    int lit = 0;
    for (int y = 0; y < bar; ++y)
        for (int x = 0; x < s->scene_width(); ++x)
            if (shot.pixel(x, y).r > 200) ++lit;
    EXPECT_GT(lit, 50);
}


// The gem shown beside the points is the one the level has most of; the
// time left flashes over the last ten seconds, lit for the first half of
// each second.
TEST(HeadUpBar, ShowsTheLevelsOwnGemAndFlashesTheLastTenSeconds) {
    struct Gems {
        const char* row;
        const char* icon;
    };
    for (const Gems c : {Gems{"#P    #", "gem_emerald"}, Gems{"#PSS  #", "gem_saphire"}, Gems{"#PSS.D#", "gem_saphire"},
                         Gems{"#PSDD #", "gem_diamond"}, Gems{"#P*SD #", "gem_emerald"}}) {
        // A yam-yam's contents, placed off the scene, are no gems of the level.
        fixture::Scene s(caves::scene({"#######", c.row, "#######"}, "put gem_rubin 1 -5\nput gem_rubin 2 -5\nput gem_rubin 3 -5\n"));
        s->scenes[1].name = "dirt_and_emeralds";
        EXPECT_EQ(game::head_up_items(s.game()).at(1).icon, c.icon) << c.row;
    }
    fixture::Scene s(caves::scene({"####", "#P #", "####"}, "set level_time 12\n"));
    s->scenes[1].name = "dirt_and_emeralds";
    const auto time_item = [&] {
        for (const game::BarItem& i : game::head_up_items(s.game()))
            if (i.icon == "hud_time") return i;
        return game::BarItem{};
    };
    EXPECT_FALSE(time_item().warning);
    std::vector<bool> lit;
    while (s->level_time > 10) s.frames(1);
    for (int f = 0; f < 2 * s->frame_rate(); ++f) {
        ASSERT_TRUE(time_item().warning) << s->level_time;
        lit.push_back(game::warning_lit(s.game()));
        s.frames(1);
    }
    // On and off, half a second each, twice over.
    int changes = 0;
    for (std::size_t i = 1; i < lit.size(); ++i) changes += lit[i] != lit[i - 1];
    EXPECT_EQ(changes, 3);
    EXPECT_EQ(std::count(lit.begin(), lit.end(), true), s->frame_rate());
}

}  // namespace

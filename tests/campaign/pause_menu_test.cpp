// The pause menu over a level: play and the clock stand still while it is
// open and go on exactly as they would have; its restart is the player's
// own restart; the level card leaves the level's clock alone.
#include <gtest/gtest.h>

#include "campaign/comforts.h"
#include "core/state_hash.h"
#include "player/caves.h"

namespace {

using engine::Key;

const std::string corridor = caves::scene({"#######", "#P    #", "#######"}, "set level_time 30\n");

void tap(fixture::Scene& s, Key k) {
    s.key_down(k);
    s.key_up(k);
    s.frames(1);
}

TEST(PauseMenu, StopsTicksAndTheClockAndPlayGoesOnExactlyAfterIt) {
    fixture::Scene paused(corridor), straight(corridor);
    for (fixture::Scene* s : {&paused, &straight}) {
        caves::settle(*s);
        s->key_down(Key::right);
        s->frames(1);
    }
    tap(paused, Key::escape);  // the menu opens from the next frame
    straight.frames(1);
    ASSERT_TRUE(paused->pause_requested());
    const auto ticks = paused->ticks_in_visit;
    const auto seconds = paused->level_time;
    const auto play_frames = paused->play_frame_index();
    const std::string rows = paused.rows_text();
    paused.frames(200);
    EXPECT_TRUE(paused->paused());
    EXPECT_EQ(paused->ticks_in_visit, ticks);
    EXPECT_EQ(paused->level_time, seconds);
    EXPECT_EQ(paused->play_frame_index(), play_frames);
    EXPECT_EQ(paused.rows_text(), rows);
    // The key let go while paused reaches play in the first frame after it.
    paused.key_up(Key::right);
    paused.frames(1);
    tap(paused, Key::escape);
    straight.key_up(Key::right);
    paused.frames(90);
    straight.frames(90);
    EXPECT_FALSE(paused->paused());
    EXPECT_EQ(paused->ticks_in_visit, straight->ticks_in_visit);
    EXPECT_EQ(paused->level_time, straight->level_time);
    EXPECT_EQ(paused.rows_text(), straight.rows_text());
    EXPECT_EQ(game::level_state_hash(paused.game()), game::level_state_hash(straight.game()));
}

TEST(PauseMenu, RestartFromTheMenuRunsTheLevelSettingsAgain) {
    fixture::Scene s(corridor);
    s.frames(200);
    ASSERT_LT(s->level_time, 30);
    tap(s, Key::escape);
    tap(s, Key::down);   // "Restart level"
    tap(s, Key::enter);  // taken when let go
    s.frames(1);
    EXPECT_EQ(s->scene_restarts(), 1);
    EXPECT_EQ(s->level_time, 30);
    EXPECT_FALSE(s->paused());
    EXPECT_FALSE(s->pause_requested());
}

TEST(PauseMenu, ArrowsWorkInTheMenuWhateverTheArrowsAreBoundTo) {
    fixture::Scene s(corridor);
    game::Settings rebound = game::default_settings();
    rebound.keys[2] = {"i"};  // up
    rebound.keys[3] = {"k"};  // down
    s->set_key_bindings(game::key_bindings_of(rebound));
    s.frames(200);
    tap(s, Key::escape);
    tap(s, Key::down);
    tap(s, Key::enter);
    s.frames(1);
    EXPECT_EQ(s->scene_restarts(), 1);
}

TEST(LevelCard, ShowsOverTheFirstFramesWithoutHoldingTheClock) {
    fixture::Scene carded(corridor), dismissed(corridor);
    tap(dismissed, Key::f2);  // any key takes the card away
    carded.frames(1);
    EXPECT_GE(carded->comforts->card_until, 0);
    EXPECT_EQ(dismissed->comforts->card_until, -1);
    ASSERT_FALSE(carded->comforts->card_lines.empty());
    EXPECT_NE(carded->comforts->card_lines[0].find(carded->scene().name), std::string::npos);
    carded.frames(150);
    dismissed.frames(150);
    EXPECT_EQ(carded->comforts->card_until, -1);  // gone after two seconds
    EXPECT_EQ(carded->ticks_in_visit, dismissed->ticks_in_visit);
    EXPECT_EQ(carded->level_time, dismissed->level_time);
}

}  // namespace

// Alien wheels: started by the player walking against them, spinning for
// their time in frames and resting again by themselves.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/shaft.h"

namespace {

using shaft::scene;
using shaft::settle;

// Runs frames until the element in (c, r) is of the kind, at most `limit`;
// the frames it took, or -1.
int frames_until_kind(fixture::Scene& s, int c, int r, std::string_view kind, int limit) {
    for (int n = 1; n <= limit; ++n) {
        s.frames(1);
        if (s.kind_at(c, r) == kind) return n;
    }
    return -1;
}

TEST(AlienWheel, SpinsForItsTimeFromThePlayersFirstPressWhateverFollows) {
    fixture::Scene s(scene({"####", "#PU#", "####"}));
    settle(s);
    game::Thing* wheel = s.at(2, 1);
    const int spin = wheel->alien_wheel_time;
    ASSERT_EQ(spin, 300);
    s.key_down(engine::Key::right);  // and held against the wheel throughout
    ASSERT_GT(frames_until_kind(s, 2, 1, "o_alien_wheel_spinning", 12), 0);
    EXPECT_EQ(s.at(2, 1), wheel) << "the wheel turns in place";
    EXPECT_EQ(wheel->rotation, 5.0f);
    // Pressing on meanwhile neither restarts nor lengthens the spin.
    EXPECT_EQ(frames_until_kind(s, 2, 1, "o_alien_wheel", spin + 1), spin);
    EXPECT_EQ(s.at(2, 1), wheel);
    EXPECT_EQ(wheel->rotation, std::fmod(5.0f * static_cast<float>(spin), 360.0f)) << "it keeps its angle";
    const float rest_angle = wheel->rotation;
    // The next press after the stop starts it again.
    const int again = frames_until_kind(s, 2, 1, "o_alien_wheel_spinning", 12);
    EXPECT_GT(again, 0);
    EXPECT_EQ(wheel->rotation, std::fmod(rest_angle + 5.0f, 360.0f));
}

TEST(AlienWheel, StopsByItselfAndTurnsOnlyWhileSpinning) {
    fixture::Scene s(scene({"####", "#PU#", "####"}, "legend U o_alien_wheel alien_wheel_time=40\n"));
    settle(s);
    game::Thing* wheel = s.at(2, 1);
    s.at(1, 1)->try_move_x = 1;  // one press
    s.ticks(1);
    EXPECT_EQ(wheel->kind->name, "o_alien_wheel");
    s.frames(1);
    EXPECT_EQ(wheel->kind->name, "o_alien_wheel_spinning");
    EXPECT_EQ(s->timer_left(*wheel, 2), 40);
    s.frames(39);
    EXPECT_EQ(wheel->kind->name, "o_alien_wheel_spinning");
    s.frames(1);
    EXPECT_EQ(wheel->kind->name, "o_alien_wheel");
    const float angle = wheel->rotation;
    s.frames(30);
    EXPECT_EQ(wheel->rotation, angle);
    EXPECT_EQ(wheel->kind->name, "o_alien_wheel");
}

}  // namespace

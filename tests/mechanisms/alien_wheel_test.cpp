// Alien wheels: started by the player walking against them, spinning for
// their time in frames and resting again by themselves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "creatures/creatures.h"
#include "support/shaft.h"

namespace {

using shaft::count;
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

// The alien runs in a corridor of its own under the player's row. The player
// starts the wheel at the left end and walks off to the right, past the
// alien: while the wheel spins the alien keeps heading left for it, and once
// the wheel rests it turns back for the player.
TEST(AlienWheel, ASpinningWheelDrawsTheAlienAwayFromThePlayerUntilItStops) {
    fixture::Scene s(scene({"#############", "#UP.........#", "#############", "#     A     #", "#############"}));
    settle(s);
    game::Thing* alien = s.at(6, 3);
    game::Thing* wheel = s.at(1, 1);
    s.at(2, 1)->try_move_x = -1;
    s.ticks(1);
    s.frames(1);
    ASSERT_EQ(wheel->kind->name, "o_alien_wheel_spinning");
    s.key_down(engine::Key::right);
    int leftmost = alien->posx;
    for (int guard = 0; guard < 40 && wheel->kind->name == "o_alien_wheel_spinning"; ++guard) {
        const int before = alien->posx;
        s.ticks(1);
        EXPECT_LE(alien->posx, before) << "it never turns toward the player while the wheel spins";
        leftmost = std::min(leftmost, static_cast<int>(alien->posx));
    }
    ASSERT_EQ(wheel->kind->name, "o_alien_wheel");
    EXPECT_EQ(s.kind_at(11, 1), "o_player") << "the player has walked past the alien";
    EXPECT_EQ(leftmost, 1);
    const int at_stop = alien->posx;
    s.ticks(12);
    EXPECT_GE(alien->posx, at_stop + 3) << "back on its way to the player";
}

// A wheel is burnable, so a blast destroys it, resting or spinning; machines
// are not, and stand. The alien then heads for the player again.
TEST(AlienWheel, ABlastDestroysWheelsAndLeavesMachinesAndAliensHeadForThePlayerAgain) {
    fixture::Scene s(scene({"########", "#=&F#P.#", "#VxU####", "#LVW####", "#######A", "########"},
                           "legend x o_explosion\nlegend V o_alien_wheel_spinning\n"));
    game::Thing* alien = s.at(7, 4);
    game::Thing* far_spinning = s.at(2, 3);
    ASSERT_EQ(game::chaser_target(s.game(), *alien), far_spinning)
        << "a spinning wheel, though a resting one and the player are nearer";
    s.frames(12);  // the explosion's time and the frame its block dies in
    EXPECT_EQ(s.rows()[1], "#=&F#P.#");
    EXPECT_EQ(s.rows()[2], "#   ####");
    EXPECT_EQ(s.rows()[3], "#L  ####");
    EXPECT_EQ(count(s, "o_alien_wheel") + count(s, "o_alien_wheel_spinning"), 0u);
    EXPECT_EQ(game::chaser_target(s.game(), *alien), s.at(5, 1));
}

}  // namespace

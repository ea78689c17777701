// The game as a person plays it: the real binary in a real window on a
// virtual display, the pointer and the keys through the X server. Each case
// starts its own display and game.
#include <gtest/gtest.h>

#include <fstream>

#include "support/fixture.h"
#include "window/window_harness.h"

namespace {

using window_test::Display;
using window_test::Rect;
using window_test::Session;

// The window's picture is centred in it: the black margins left and right
// are alike, and so are those above and below (to a pixel, for an odd
// remainder).
void expect_centred(const Session& s, const Rect& p) {
    const Rect w = s.window();
    EXPECT_LE(std::abs(p.x - (w.w - p.x - p.w)), 1) << "picture " << p.x << "," << p.y << " " << p.w << "x" << p.h
                                                     << " in " << w.w << "x" << w.h;
    EXPECT_LE(std::abs(p.y - (w.h - p.y - p.h)), 1) << "picture " << p.x << "," << p.y << " " << p.w << "x" << p.h
                                                     << " in " << w.w << "x" << w.h;
}

// The first map is 640 x 480 with the 40-pixel bar above it; its level 0
// tile stands at (64, 52), 56 pixels a side, and opens dirt_and_emeralds,
// 512 x 416.
struct Scale {
    const char* what;
    int screen_w, screen_h;
    bool fullscreen;
    int factor;  // of the first map's picture
};
const Scale scales[] = {
    {"1x", 1000, 760, false, 1},
    {"2x", 1600, 1200, false, 2},
    {"fullscreen", 1920, 1080, true, 2},
};

TEST(Window, ANewPlayersFirstClickOnTheFirstTileOpensItsLevel) {
    for (const Scale& c : scales) {
        SCOPED_TRACE(c.what);
        Display display(c.screen_w, c.screen_h);
        std::vector<std::string> args;
        if (c.fullscreen) args.push_back("--fullscreen");
        Session s(display, args);
        ASSERT_TRUE(s.ok()) << s.error();
        const Rect p = s.picture();
        EXPECT_EQ(p.w, 640 * c.factor);
        EXPECT_EQ(p.h, 520 * c.factor);
        expect_centred(s, p);
        if (c.fullscreen) {
            EXPECT_EQ(s.window(), (Rect{0, 0, c.screen_w, c.screen_h}));
        }
        const auto [x, y] = s.window_point(64 + 28, 52 + 28);
        s.click(x, y);
        const nlohmann::json st = s.state();
        EXPECT_EQ(st["game"]["scene"], "dirt_and_emeralds");
        // The level's window holds it at the largest whole factor the
        // screen has room for; fullscreen stays fullscreen.
        const Rect level = s.picture();
        if (!c.fullscreen) {
            const Rect w = s.window();
            EXPECT_EQ(w.w, 512 * c.factor);
            EXPECT_EQ(w.h, 456 * c.factor);
        }
        EXPECT_EQ(level.w, 512 * c.factor);
        expect_centred(s, level);
    }
}

}  // namespace

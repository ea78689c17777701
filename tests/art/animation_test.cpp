// Pictures animated by the time: what a cave at rest draws changes seldom,
// so the window can leave its picture on screen most frames, and yet the
// animations show.
#include <gtest/gtest.h>

#include "engine/draw_list.h"
#include "player/caves.h"

namespace {

// Frames, out of `frames`, whose drawing differs from the frame before.
int changed_frames(fixture::Scene& s, int frames) {
    engine::DrawList before, now;
    s->run_frame({}, before);
    int changed = 0;
    for (int f = 0; f < frames; ++f) {
        now.clear();
        s->run_frame({}, now);
        if (!(now == before)) ++changed;
        std::swap(now, before);
    }
    return changed;
}

// Gems glint now and then; lava flows and teleporters pulse every few
// frames, not every frame.
TEST(Animation, AtRestTheCaveChangesItsPictureSeldomButDoesChange) {
    constexpr int frames = 600;  // ten seconds
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int most_changed;
    };
    const Case cases[] = {
        {"a row of gems", {"#########", "#*DRS*DR#", "#########"}, frames / 40},
        {"lava", {"#####", "# ~ #", "#####"}, frames / 4},
        {"a pair of teleporters", {"#######", "#@   @#", "#######"}, frames / 4},
    };
    for (const Case& c : cases) {
        fixture::Scene s(caves::scene(c.rows));
        s.ticks(3);  // settled, the placeholders unpacked, the pair linked
        const int changed = changed_frames(s, frames);
        EXPECT_GT(changed, 0) << c.what << " never animates";
        EXPECT_LE(changed, c.most_changed) << c.what;
    }
}

}  // namespace

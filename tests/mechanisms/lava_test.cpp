// Lava: the placeholder unpacking into an empty cell under a lava overlay,
// and the lava swallowing whatever has entered its cell once it is no
// longer marked acted, without the kill handler and with nothing left.
#include <gtest/gtest.h>

#include "support/shaft.h"

namespace {

using shaft::count;
using shaft::scene;
using shaft::settle;

game::Thing* overlay(fixture::Scene& s, std::string_view kind, std::size_t i = 0) {
    const auto all = s->objects_of(s->kind_ref(kind));
    return i < all.size() ? static_cast<game::Thing*>(all[i]) : nullptr;
}

TEST(Lava, ThePlaceholderUnpacksOneFrameAfterTheFirstTickIntoAnEmptyCellAndTheOverlay) {
    fixture::Scene s(scene({"####", "#~ #", "####", "~   "}));
    s.ticks(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_solidLava");
    EXPECT_EQ(s->timer_left(*s.at(1, 1), 0), 1);
    s.frames(1);
    EXPECT_EQ(s.kind_at(1, 1), "o_empty");
    EXPECT_EQ(s.at(1, 1)->owner, s->CPUowner);
    game::Thing* lava = overlay(s, "o_lava");
    ASSERT_NE(lava, nullptr);
    EXPECT_EQ(count(s, "o_lava"), 1u);
    EXPECT_EQ(lava->posx, 1);
    EXPECT_EQ(lava->posy, 1);
    EXPECT_EQ(lava->x, 32.0f);
    EXPECT_EQ(lava->y, 32.0f);
    EXPECT_EQ(lava->owner, s->CPUowner);
    // One in column 0 never unpacks, and is asked to again at every tick.
    s.ticks(3);
    EXPECT_EQ(s.kind_at(0, 3), "o_solidLava");
    EXPECT_EQ(s->timer_left(*s.at(0, 3), 0), 1);
    EXPECT_EQ(count(s, "o_lava"), 1u);
    s.frames(20);
    EXPECT_EQ(lava->x, 32.0f) << "an overlay stands still";
}

TEST(Lava, ARockFallingInIsTakenAtTheRunAfterTheTickItEnteredAndFallsNoFurther) {
    fixture::Scene s(scene({"#####", "# O #", "# ~ #", "#   #", "#####"}));
    game::Thing* rock = s.at(2, 1);
    const engine::Handle handle = rock->handle;
    for (int guard = 0; guard < 6 && s.at(2, 2) != rock; ++guard) s.ticks(1);
    ASSERT_EQ(s.at(2, 2), rock) << "the rock falls into the lava's cell";
    s.ticks(1);
    EXPECT_EQ(s->get(handle), nullptr);
    EXPECT_EQ(count(s, "o_rock"), 0u);
    EXPECT_EQ(s.kind_at(2, 2), "o_empty");
    EXPECT_EQ(s.kind_at(2, 3), "o_empty");
    EXPECT_EQ(s.at(2, 2)->owner, s->CPUowner);
}

TEST(Lava, ThePlayerSteppingInIsRemovedAndTheLevelStartsAgain) {
    fixture::Scene s(scene({"####", "#P~#", "####"}));
    settle(s);
    s.frames(1);  // unpacked
    s.at(1, 1)->try_move_x = 1;
    s.ticks(1);
    ASSERT_EQ(s.kind_at(2, 1), "o_player");  // dug the empty cell over the lava
    EXPECT_EQ(s->scene_restarts(), 0);
    s.frames(10);
    EXPECT_EQ(s->scene_restarts(), 1);
}

struct Swallowed {
    const char* name;
    const char* kind;
    int mark;       // the acted mark it arrives with
    bool carries;   // a ghost carrying a diamond
};
void PrintTo(const Swallowed& c, std::ostream* os) { *os << c.name; }

class LavaTakes : public testing::TestWithParam<Swallowed> {};

// The element arrives in the lava's cell as a move would leave it: in the
// cell, marked acted. Each tick lowers the mark; the first lava run that
// finds it down to 0 takes it.
TEST_P(LavaTakes, WhateverArrivesOnceItsMarkHasRunOut) {
    const Swallowed& t = GetParam();
    fixture::Scene s(scene({"#####", "#   #", "# ~ #", "#   #", "#####"}));
    s.ticks(2);
    ASSERT_EQ(count(s, "o_lava"), 1u);
    game::Game& g = s.game();
    g.level_at_x_y_replace_with(2, 2, g.kind_ref(t.kind), g.CPUowner);
    game::Thing* e = s.at(2, 2);
    g.set_dirty(*e, t.mark);
    const engine::Handle handle = e->handle;
    engine::Handle carried;
    if (t.carries) {
        carried = g.make_element(g.kind_ref("gem_diamond"), 64, 64).handle;
        e->content = carried;
    }
    // Placed between two ticks, it counts as having arrived in the next one:
    // the run after the tick that lowers its mark to 0 takes it.
    for (int tick = 1; tick <= t.mark; ++tick) {
        s.ticks(1);
        ASSERT_EQ(s.at(2, 2), e) << "still there after tick " << tick;
    }
    s.ticks(1);
    EXPECT_EQ(g.get(handle), nullptr);
    if (t.carries) {
        EXPECT_EQ(g.get(carried), nullptr);
    }
    EXPECT_EQ(s.kind_at(2, 2), "o_empty");
    // Without the kill handler nothing is left around the cell.
    EXPECT_EQ(s.rows_text(), "#####\n#   #\n#   #\n#   #\n#####\n");
    EXPECT_EQ(count(s, "gem_emerald") + count(s, "gem_diamond"), 0u);
}

INSTANTIATE_TEST_SUITE_P(Lava, LavaTakes,
                         testing::Values(Swallowed{"Bug", "o_bug_L", 1, false},
                                         Swallowed{"AlienMarkedForThreeTicks", "o_alien", 3, false},
                                         Swallowed{"GhostWithWhatItCarries", "o_ghost", 1, true},
                                         Swallowed{"YamYam", "o_yum_yum", 2, false},
                                         Swallowed{"Emerald", "gem_emerald", 1, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Lava, DoesNothingWhilePlayIsStopped) {
    fixture::Scene s(scene({"#####", "# O #", "# ~ #", "#   #", "#####"}));
    game::Thing* rock = s.at(2, 1);
    for (int guard = 0; guard < 6 && s.at(2, 2) != rock; ++guard) s.ticks(1);
    ASSERT_EQ(s.at(2, 2), rock);
    s->game_running = 0;
    s->set_timer(*overlay(s, "o_lava"), 0, 1);
    s.frames(30);
    EXPECT_EQ(s.at(2, 2), rock);
}

}  // namespace

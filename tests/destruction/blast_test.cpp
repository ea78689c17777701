// The blast: which cells it reaches, what it leaves, how chains spread frame
// by frame, and that fire and flash are drawn.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>

#include "destruction/blast.h"
#include "support/shaft.h"
#include "platform/sdl/offscreen.h"

namespace {

using shaft::count;
using shaft::scene;

const std::string explosion_legend = "legend x o_explosion\n";

// Runs frames until the element is gone; the frame it was removed in.
std::int64_t frame_removed(fixture::Scene& s, engine::Handle h, int limit = 60) {
    for (int i = 0; i < limit && s->get(h); ++i) s.frames(1);
    return s->get(h) ? -1 : s->frame_index();
}

TEST(Blast, SparesSteelDoorsAndMachinesAndBurnsTheRestEmptyWithFire) {
    fixture::Scene s(scene({"######", "#5.O #", "#LxP #", "#*#  #", "######"}, explosion_legend));
    const std::int64_t made = s->frame_index();
    game::Thing* explosion = s.at(2, 2);
    ASSERT_EQ(explosion->kind->name, "o_explosion");
    const engine::Handle player = s.at(3, 2)->handle;
    EXPECT_EQ(frame_removed(s, explosion->handle), made + 10);
    EXPECT_EQ(s.rows()[1], "#5   #");
    EXPECT_EQ(s.rows()[2], "#L   #");
    EXPECT_EQ(s.rows()[3], "# #  #");
    // Dirt, rock, player, emerald, the empty cell and the centre: six cells.
    EXPECT_EQ(count(s, "o_fire_fx"), 6u);
    // The player reached dies one frame later, and the level starts again.
    EXPECT_NE(s->get(player), nullptr);
    const int restarts = s->scene_restarts();
    s.frames(1);
    EXPECT_EQ(s->get(player), nullptr);
    EXPECT_EQ(s->scene_restarts(), restarts + 1);
}

TEST(Blast, RemainsAreNewElementsOwnedByTheDyingOnesOwnerAndMarkedActed) {
    fixture::Scene s(scene({"#####", "#.x.#", "#####"}, explosion_legend));
    const engine::Handle dirt = s.at(1, 1)->handle;
    frame_removed(s, s.at(2, 1)->handle);
    game::Thing* left = s.at(1, 1);
    ASSERT_NE(left->handle, dirt);
    EXPECT_EQ(left->kind, s->k_empty);
    EXPECT_EQ(left->owner, s->CPUowner);
    EXPECT_EQ(left->pixel_steps, 0);
    EXPECT_EQ(s->dirty(*left), 1);
    // The dirt is out of the grid at once and gone one frame later.
    EXPECT_NE(s->get(dirt), nullptr);
    s.frames(1);
    EXPECT_EQ(s->get(dirt), nullptr);
}

TEST(Blast, AnElementWhoseOwnerIsGoneLeavesNothing) {
    fixture::Scene s(scene({"#####", "#.x.#", "#####"}, explosion_legend));
    game::Thing& gone = s->make_element(*s->k_empty, 0, 0);
    const engine::Handle gone_handle = gone.handle;
    s->remove(gone);
    game::Thing* explosion = s.at(2, 1);
    explosion->owner = gone_handle;
    frame_removed(s, explosion->handle);
    EXPECT_EQ(s.rows()[1], "#.!.#");  // its cell still refers to the removed explosion
    EXPECT_EQ(count(s, "o_fire_fx"), 0u);
}

// Three explosion elements in a row; the second and third would wait much
// longer on their own, so each link is set off by the one before it.
TEST(Blast, AChainOfExplosionsSpreadsOneLinkPerFrame) {
    fixture::Scene s(scene({"#######", "#xxx..#", "#######"}, explosion_legend));
    const std::int64_t made = s->frame_index();
    std::map<int, engine::Handle> original;
    for (int c = 1; c <= 5; ++c) original[c] = s.at(c, 1)->handle;
    s->set_kill_timer(*s.at(2, 1), 100);
    s->set_kill_timer(*s.at(3, 1), 100);
    std::map<int, std::int64_t> died;
    for (int f = 0; f < 40; ++f) {
        s.frames(1);
        for (const auto& [c, h] : original)
            if (!died.count(c) && !s->get(h)) died[c] = s->frame_index() - made;
    }
    // The dirt next to the last link is reached with it and dies a frame
    // later; the dirt beyond is never reached.
    const std::map<int, std::int64_t> want = {{1, 10}, {2, 11}, {3, 12}, {4, 13}};
    EXPECT_EQ(died, want);
    EXPECT_EQ(s.rows()[1], "#    .#");
}

TEST(Blast, AFallingRockSetsAnExplosionOffAtOnce) {
    fixture::Scene s(scene({"#####", "# O #", "#   #", "#.x.#", "#####"}, explosion_legend));
    game::Thing* explosion = s.at(2, 3);
    s->set_kill_timer(*explosion, 1000);
    const engine::Handle h = explosion->handle;
    s.at(2, 1)->falling = 2;  // already falling
    s.ticks(2);
    EXPECT_NE(s->get(h), nullptr);  // the first tick moves nothing, the second brings the rock down a cell
    s.ticks(1);
    EXPECT_EQ(s->get(h), nullptr);
    EXPECT_EQ(s.rows()[3], "#   #");
}

TEST(Blast, TheBombFlashIsAPictureThatGoesAfterTenFrames) {
    fixture::Scene s(scene({"###", "# #", "###"}));
    game::show_bomb_flash(s.game(), 32, 32);
    EXPECT_EQ(count(s, "o_bomb_fx"), 1u);
    EXPECT_EQ(s.rows()[1], "# #");
    s.frames(9);
    EXPECT_EQ(count(s, "o_bomb_fx"), 1u);
    s.frames(1);
    EXPECT_EQ(count(s, "o_bomb_fx"), 0u);
}

bool near(engine::Colour a, engine::Colour b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// Fire is drawn in every cell it reaches, over cells that show nothing
// otherwise, and has burnt out after its animation. The blast lies below the
// head-up display's lines.
TEST(Blast, FireIsDrawnInTheCellsReachedUntilItBurnsOut) {
    namespace fs = std::filesystem;
    const fs::path assets = fs::temp_directory_path() / ("gleamhollow-fire-" + std::to_string(getpid()));
    fs::create_directories(assets / "pictures");
    fixture::Scene s(scene({"#####", "#   #", "#   #", "#   #", "#   #", "#.x #", "#####"}, explosion_legend));
    frame_removed(s, s.at(2, 5)->handle);
    ASSERT_EQ(s.rows()[5], "#   #");
    platform::OffscreenRenderer r(s->scene_width(), s->scene_height(), s->pictures, assets);
    const auto drawn_at = [&](int c) { return r.pixel(c * 32 + 16, 5 * 32 + 16); };
    s->render(r.canvas());
    for (int c = 1; c <= 3; ++c) EXPECT_FALSE(near(drawn_at(c), platform::SdlCanvas::background, 20)) << "column " << c;
    EXPECT_GT(s->particles.count(), 0u);
    s.frames(40);  // the fire's animation and the burst's particles have ended
    ASSERT_EQ(s->particles.count(), 0u);
    s->render(r.canvas());
    for (int c = 1; c <= 3; ++c) EXPECT_TRUE(near(drawn_at(c), platform::SdlCanvas::background, 20)) << "column " << c;
    EXPECT_EQ(count(s, "o_fire_fx"), 0u);
    std::error_code ec;
    fs::remove_all(assets, ec);
}

}  // namespace

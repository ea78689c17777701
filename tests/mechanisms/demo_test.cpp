// The mechanisms cave keeps showing what it is for: rocks copied by the
// replicator cross between the teleporters, ride the belt and are swallowed
// by the lava, while the alien heads away from the player for the spinning
// wheel.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mechanisms/mechanisms.h"
#include "support/shaft.h"

namespace {

TEST(MechanismsDemo, RocksRunFromTheReplicatorThroughTheTeleportersAlongTheBeltIntoTheLava) {
    fixture::Scene s(fixture::level_text("mechanisms_demo.scene"));
    game::Thing* alien = nullptr;
    game::Thing* player = nullptr;
    for (int c = 0; c < s->maxdx; ++c)
        for (int r = 0; r < s->maxdy; ++r) {
            if (s.kind_at(c, r) == "o_alien") alien = s.at(c, r);
            if (s.kind_at(c, r) == "o_player") player = s.at(c, r);
        }
    ASSERT_NE(alien, nullptr);
    ASSERT_NE(player, nullptr);
    const int alien_start = alien->posx;
    const int belt_row = 8;

    // Lava overlays exist only once their placeholders have unpacked, one frame after the first
    // tick, so the list is taken after two ticks.
    s.ticks(2);
    const auto lava = s->objects_of(s->kind_ref("o_lava"));
    ASSERT_EQ(lava.size(), 2u);
    int swallowed = 0, carried_right = 0;
    // Handles, not pointers: a swallowed rock is gone by the next look, and its handle then
    // resolves to null.
    std::vector<engine::Handle> in_lava;
    for (int tick = 0; tick < 60; ++tick) {
        // Rocks riding in row 7, each with its column before the tick. One noted at column 4
        // counts only if it is at 5 afterwards.
        std::vector<std::pair<engine::Handle, int>> on_belt;
        for (int c = 0; c < s->maxdx; ++c)
            if (const game::Thing* t = s.at(c, belt_row - 1); t && t->kind->name == "o_rock" &&
                                                              s.kind_at(c, belt_row) == "o_conveyer")
                on_belt.emplace_back(t->handle, c);
        s.ticks(1);
        // Checks the rocks noted after the previous tick. A survivor is noted again below, so each
        // loss counts once.
        for (const engine::Handle h : in_lava) swallowed += s->get(h) ? 0 : 1;
        for (const auto& [h, c] : on_belt)
            if (const game::Thing* t = s->thing(h); t && t->posx == c + 1) ++carried_right;
        in_lava.clear();
        for (engine::Object* o : lava)
            if (const game::Thing* t = s.at(static_cast<game::Thing*>(o)->posx, static_cast<game::Thing*>(o)->posy);
                t && t->kind->name == "o_rock")
                in_lava.push_back(t->handle);
    }
    // Swallowed counts rocks, but carried_right counts single steps: a rock carried five cells
    // adds 5. Reaching 100 in 60 ticks needs several rocks on the belt at once.
    EXPECT_GE(swallowed, 10);
    EXPECT_GE(carried_right, 100);
    for (engine::Object* o : s->objects_of(s->kind_ref("o_TP")))
        EXPECT_NE(game::teleporter_partner(s.game(), game::teleporter_of(static_cast<game::Thing&>(*o))), nullptr);
    // Strictly less, so the alien must end at least six columns left of its start.
    EXPECT_LT(alien->posx, alien_start - 5) << "the alien heads for the wheel, away from the player";
    EXPECT_LT(alien->posx, player->posx);
    EXPECT_EQ(s->scene_restarts(), 0);
}

}  // namespace

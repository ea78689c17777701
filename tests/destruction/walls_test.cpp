// Brick walls in blasts: plain walls burn away, layered walls lose one layer
// per blast, content walls release what they hide one frame after the blast;
// walls removed without their kill handler, or whose owner is gone, leave
// nothing.
#include <gtest/gtest.h>

#include "support/shaft.h"

namespace {

using shaft::count;
using shaft::scene;

// An explosion element beside the wall burns the block; the frame of its blast.
std::int64_t blast_beside(fixture::Scene& s, int c, int r) {
    s->set_kill_timer(*s.at(c, r), 1);
    s->level_at_x_y_replace_with(c, r, s->kind_ref("o_explosion"), s->CPUowner);
    const engine::Handle h = s.at(c, r)->handle;
    while (s->get(h)) s.frames(1);
    return s->frame_index();
}

struct Release {
    const char* wall;
    const char* leaves;
};

TEST(BrickWall, EveryWallInABlastLeavesItsContentOrTheBlastsRemainsAFrameLater) {
    const Release cases[] = {
        {"o_wall", "o_empty"},
        {"o_wall_round", "o_empty"},
        {"o_wall_wall", "o_wall"},
        {"o_wall_wall_wall", "o_wall_wall"},
        {"o_wall_wall_wall_wall", "o_wall_wall_wall"},
        {"o_wall_emerald", "gem_emerald"},
        {"o_wall_diamond", "gem_diamond"},
        {"o_wall_rubin", "gem_rubin"},
        {"o_wall_saphire", "gem_saphire"},
        {"o_wall_nut", "o_nut_emerald"},
        {"o_wall_rock", "o_rock"},
        {"o_wall_bomb", "o_bomb"},
        {"o_wall_dynamite", "o_dynamite_collectable"},
        {"o_wall_amoba", "o_amoba_green"},
        {"o_wall_yamyam", "o_yum_yum"},
        {"o_wall_magicwall", "o_magic_wall"},
        {"o_wall_tunnel4rocks", "o_tunnel4rocks"},
    };
    for (const Release& c : cases) {
        fixture::Scene s(scene({"#####", "#   #", "#####"}, std::string("put ") + c.wall + " 2 1\n"));
        shaft::settle(s);
        ASSERT_EQ(s.kind_at(2, 1), c.wall);
        const engine::Handle wall = s.at(2, 1)->handle;
        blast_beside(s, 3, 1);
        EXPECT_EQ(s.kind_at(2, 1), "o_empty") << c.wall;  // the blast's remains, for one frame
        const engine::Handle remains = s.at(2, 1)->handle;
        EXPECT_NE(s->get(wall), nullptr);
        s.frames(1);
        EXPECT_EQ(s->get(wall), nullptr) << c.wall;
        game::Thing* left = s.at(2, 1);
        EXPECT_EQ(left->kind->name, c.leaves) << c.wall;
        if (left->handle == remains) continue;  // a plain wall: the remains keep its cell
        EXPECT_EQ(left->owner, s->CPUowner);
        EXPECT_EQ(s->dirty(*left), 1);  // it first acts after the next tick
        // The remains it replaced die a frame later.
        ASSERT_NE(s->get(remains), nullptr);
        s.frames(1);
        EXPECT_EQ(s->get(remains), nullptr) << c.wall;
    }
}

TEST(BrickWall, ReleasedElementsStartWithTheirOwnCreationValuesAndABombIsNotSetOff) {
    struct Case {
        const char* wall;
        std::string_view colour;
        int counter;  // die_when_surrounded
        int pattern;  // movementpattern
    };
    const Case cases[] = {{"o_wall_amoba", "amoba green", 50, 0},
                          {"o_wall_yamyam", "yamyam", 0, 20},
                          {"o_wall_magicwall", "magic wall off", 0, 0},
                          {"o_wall_tunnel4rocks", "tunnel4rocks", 0, 0}};
    for (const Case& c : cases) {
        fixture::Scene s(scene({"#####", "#   #", "#####"}, std::string("put ") + c.wall + " 2 1\n"));
        shaft::settle(s);
        blast_beside(s, 3, 1);
        s.frames(1);
        const game::Thing* t = s.at(2, 1);
        EXPECT_EQ(t->colour, c.colour) << c.wall;
        EXPECT_EQ(t->die_when_surrounded, c.counter) << c.wall;
        EXPECT_EQ(t->movementpattern, c.pattern) << c.wall;
        EXPECT_EQ(s->content_of(*t), t) << c.wall;  // holds nothing
    }
    fixture::Scene s(scene({"#####", "#   #", "#####"}, "put o_wall_bomb 2 1\n"));
    shaft::settle(s);
    blast_beside(s, 3, 1);
    s.frames(1);
    const engine::Handle bomb = s.at(2, 1)->handle;
    s.frames(60);
    EXPECT_NE(s->get(bomb), nullptr);
    EXPECT_EQ(count(s, "o_explosion"), 0u);
}

TEST(BrickWall, AFourLayerWallNeedsFourBlasts) {
    fixture::Scene s(scene({"#####", "#   #", "#####"}, "put o_wall_wall_wall_wall 2 1\n"));
    shaft::settle(s);
    const char* after[] = {"o_wall_wall_wall", "o_wall_wall", "o_wall", "o_empty"};
    for (const char* want : after) {
        blast_beside(s, 3, 1);
        s.frames(1);
        EXPECT_EQ(s.kind_at(2, 1), want);
    }
}

TEST(BrickWall, AWallRemovedWithoutItsKillHandlerOrWhoseOwnerIsGoneLeavesNothing) {
    for (const char* wall : {"o_wall_diamond", "o_wall_bomb", "o_wall_wall"}) {
        fixture::Scene s(scene({"#####", "#   #", "#####"}, std::string("put ") + wall + " 2 1\n"));
        shaft::settle(s);
        s->remove(*s.at(2, 1));
        s.frames(5);
        EXPECT_EQ(s.rows()[1], "# ! #") << wall;  // the cell refers to the removed wall

        fixture::Scene t(scene({"#####", "#   #", "#####"}, std::string("put ") + wall + " 2 1\n"));
        shaft::settle(t);
        game::Thing& gone = t->make_element(*t->k_empty, 0, 0);
        t.at(2, 1)->owner = gone.handle;
        t->remove(gone);
        blast_beside(t, 3, 1);
        t.frames(1);
        EXPECT_EQ(t.kind_at(2, 1), "o_empty") << wall;  // the blast's remains stay
    }
}

}  // namespace

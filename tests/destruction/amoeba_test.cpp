// Amoeba: growth by drops through the seeded generator, the enclosure counter
// spreading through a colony, fading and death into remains, colours eating
// each other, and creatures dying next to resting amoeba.
#include <gtest/gtest.h>

#include <set>

#include "engine/random.h"
#include "support/shaft.h"

namespace {

using shaft::count;
using shaft::scene;
using shaft::settle;

// Coloured amoeba has no character of its own in the default legend. These
// never reach a growth attempt, so only their counters are at work.
const std::string colours =
    "legend u o_amoba_blue grow=30000\nlegend g o_amoba_green grow=30000\nlegend r o_amoba_red grow=30000\n";

// The direction the next growth attempt will draw: 0 right, 1 left, 2 up,
// 3 down. The game's generator is copied, so drawing changes nothing.
int next_way(fixture::Scene& s) {
    engine::Random copy = s->random;
    return static_cast<int>(copy.between(0, 3));
}

struct Cell {
    int c, r;
};
constexpr Cell way_from_centre[] = {{3, 2}, {1, 2}, {2, 1}, {2, 3}};

TEST(AmoebaGrowth, TheFifthVisitPutsADropIntoTheDrawnNeighbourWhichLandsAsAmoeba) {
    std::set<int> ways_seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        fixture::Scene s(scene({"#####", "#...#", "#.a.#", "#...#", "#####"}, "set const_amoba_grow_speed 5\n"), seed);
        settle(s);
        game::Thing* amoeba = s.at(2, 2);
        ASSERT_EQ(amoeba->grow, 5);
        s.ticks(4);
        EXPECT_EQ(count(s, "o_amoba_drop"), 0u) << "seed " << seed << "\n" << s.rows_text();
        const int way = next_way(s);
        ways_seen.insert(way);
        const Cell target = way_from_centre[way];
        game::Thing* dirt = s.at(target.c, target.r);
        s.ticks(1);
        EXPECT_EQ(s.kind_at(target.c, target.r), "o_amoba_drop") << "seed " << seed;
        EXPECT_EQ(s->timer_left(*dirt, 11), 1);  // the dirt it grew into dies
        EXPECT_EQ(count(s, "o_amoba_drop"), 1u);
        EXPECT_EQ(amoeba->grow, 5);
        // The drop rests on dirt, steel or amoeba: it becomes amoeba when it
        // first acts.
        s.ticks(1);
        EXPECT_EQ(s.kind_at(target.c, target.r), "o_amoba");
        EXPECT_EQ(s.at(target.c, target.r)->falling, 0);
    }
    EXPECT_EQ(ways_seen.size(), 4u) << "the seeds should cover every direction";
}

TEST(AmoebaGrowth, TheCountdownRestartsFromTheGrowSpeedInForceAtTheAttempt) {
    fixture::Scene s(scene({"#####", "#...#", "#.a.#", "#...#", "#####"},
                           "set const_amoba_grow_speed 3\nlegend a o_amoba grow=3\n"));
    settle(s);
    game::Thing* amoeba = s.at(2, 2);
    s.ticks(3);
    EXPECT_EQ(count(s, "o_amoba_drop"), 1u);
    EXPECT_EQ(amoeba->grow, 3);
    s->const_amoba_grow_speed = 2;  // the running countdown is not cut short
    const int want[] = {2, 1, 2};
    for (int w : want) {
        s.ticks(1);
        EXPECT_EQ(amoeba->grow, w);
    }
}

TEST(AmoebaGrowth, AttemptsTowardsAnythingButOpenGroundOrOtherAmoebaAreLost) {
    // Steel, a rock, a gem and the player around it: every attempt is lost
    // and nothing else is drawn or changed.
    fixture::Scene s(scene({"#####", "##O##", "#*aP#", "##D##", "#####"}, "set const_amoba_grow_speed 1\n"));
    settle(s);
    const std::vector<std::string> before = s.rows();
    for (int t = 0; t < 12; ++t) s.ticks(1);
    EXPECT_EQ(s.rows(), before);
    EXPECT_EQ(count(s, "o_amoba_drop"), 0u);
}

TEST(AmoebaGrowth, ADropAboveEmptyGroundFallsAndLandsAsAmoeba) {
    // Only the way down is open; the drop falls to the floor.
    fixture::Scene s(scene({"#####", "##a##", "## ##", "## ##", "#####"}, "set const_amoba_grow_speed 1\n"));
    settle(s);
    for (int t = 0; t < 40 && s.kind_at(2, 3) != "o_amoba"; ++t) s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 3), "o_amoba") << s.rows_text();
    EXPECT_EQ(s.at(2, 3)->roundish, 1);  // grown amoeba stays rounded
    EXPECT_EQ(s.at(2, 1)->roundish, 0);  // amoeba placed in the level is not
}

TEST(AmoebaEnclosure, AnEnclosedBlueColonyFadesAndTurnsIntoDiamondsAfterFiftyTicks) {
    fixture::Scene s(scene({"#####", "#uuu#", "#uuu#", "#####"}, colours));
    settle(s);
    int last_brightness = 256;
    for (int t = 1; t <= 49; ++t) {
        s.ticks(1);
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 2; ++r) ASSERT_EQ(s.at(c, r)->die_when_surrounded, 50 - t) << c << "," << r;
        const engine::Colour b = s.at(2, 1)->blend;
        EXPECT_GT(b.b, b.r);  // it stays blue while it darkens
        EXPECT_LT(b.b, last_brightness);
        last_brightness = b.b;
    }
    EXPECT_LE(last_brightness, 10);  // nearly black
    EXPECT_EQ(count(s, "gem_diamond"), 0u);
    s.ticks(1);
    s.frames(1);
    EXPECT_EQ(count(s, "gem_diamond"), 6u) << s.rows_text();
    EXPECT_EQ(s.rows(), (std::vector<std::string>{"#####", "#DDD#", "#DDD#", "#####"}));
}

TEST(AmoebaEnclosure, EachColourDiesIntoItsOwnRemainsAndPlainAmoebaNeverDies) {
    struct Case {
        const char* kind;
        const char* remains;  // nullptr: never dies
        int hue;              // of its fading; below 0: it never fades
    };
    const Case cases[] = {{"o_amoba_blue", "gem_diamond", 150},
                          {"o_amoba_green", "gem_emerald", 85},
                          {"o_amoba_red", "o_bomb", 0},
                          {"o_amoba", nullptr, -1}};
    for (const Case& c : cases) {
        fixture::Scene s(scene({"###", "# #", "###"}, std::string("put ") + c.kind + " 1 1\n"));
        settle(s);
        s.ticks(25);
        // Halfway down: half the brightness, in its own hue.
        const engine::Colour half = c.hue < 0 ? engine::white : engine::colour_from_hsv(c.hue, 255, 127);
        EXPECT_EQ(s.at(1, 1)->blend, half) << c.kind;
        s.ticks(35);
        if (c.remains) {
            EXPECT_EQ(s.kind_at(1, 1), c.remains) << c.kind;
        } else {
            EXPECT_EQ(s.kind_at(1, 1), "o_amoba");
            EXPECT_EQ(s.at(1, 1)->die_when_surrounded, -1);
        }
    }
}

TEST(AmoebaEnclosure, CountersFallAwayFromOpenGroundAndAClosedColonyDiesWithinFiftyTicks) {
    // A corridor of blue amoeba open at its left end; growth is kept away.
    fixture::Scene s(scene({"#######", "# uuuu#", "#######"}, colours));
    settle(s);
    s.ticks(6);
    for (int c = 2; c <= 5; ++c) EXPECT_EQ(s.at(c, 1)->die_when_surrounded, 52 - c) << c;
    // Close the opening: the whole corridor fades, the far end never after
    // the near one.
    s->set_kill_timer(*s.at(1, 1), 1);
    s->level_at_x_y_replace_with(1, 1, s->kind_ref("o_solid"), s->CPUowner);
    int died_at[6] = {};
    for (int t = 1; t <= 50; ++t) {
        s.ticks(1);
        s.frames(1);
        for (int c = 2; c <= 5; ++c)
            if (!died_at[c] && s.kind_at(c, 1) == "gem_diamond") died_at[c] = t;
    }
    for (int c = 2; c <= 5; ++c) EXPECT_GT(died_at[c], 0) << "column " << c << " still lives";
    for (int c = 3; c <= 5; ++c) EXPECT_LE(died_at[c], died_at[c - 1]) << c;
}

TEST(AmoebaEnclosure, AnOpenedNeighbourRefillsTheCounterButTheDarkColourStays) {
    fixture::Scene s(scene({"######", "#uuu##", "######"}, colours));
    settle(s);
    s.ticks(40);
    game::Thing* near = s.at(3, 1);
    ASSERT_EQ(near->die_when_surrounded, 10);
    const engine::Colour dark = near->blend;
    s->set_kill_timer(*s.at(4, 1), 1);
    s->level_at_x_y_replace_with(4, 1, *s->k_empty, s->CPUowner);
    s.ticks(1);
    EXPECT_EQ(near->die_when_surrounded, 50);
    EXPECT_EQ(near->blend, dark);
    // The rest of the colony takes higher counters again and brightens.
    game::Thing* far = s.at(1, 1);
    s.ticks(2);
    EXPECT_EQ(far->die_when_surrounded, 48);
    EXPECT_GT(far->blend.b, dark.b);
}

TEST(AmoebaEnclosure, ACellDyingOfEnclosureAsABlastReachesItLeavesOnlyItsRemains) {
    // The counter runs out in the tick; in the same frame an explosion
    // element beside it blasts, and the blast's remains take the cell first.
    fixture::Scene s(scene({"#####", "#u  #", "#####"}, colours));
    settle(s);
    game::Thing* amoeba = s.at(1, 1);
    amoeba->die_when_surrounded = 1;
    s->set_kill_timer(*s.at(2, 1), 1);
    s->level_at_x_y_replace_with(2, 1, s->kind_ref("o_explosion"), s->CPUowner);
    game::Thing* explosion = s.at(2, 1);
    const engine::Handle eh = explosion->handle;
    s->set_kill_timer(*explosion, 1000);
    s.ticks(1);
    ASSERT_EQ(amoeba->die_when_surrounded, 0);
    s->kill_now(*explosion);
    ASSERT_EQ(s->get(eh), nullptr);
    const engine::Handle remains = s.at(1, 1)->handle;
    s.frames(1);
    EXPECT_EQ(s.kind_at(1, 1), "gem_diamond");
    s.frames(1);
    EXPECT_EQ(s->get(remains), nullptr);  // nothing lives on outside the grid
}

TEST(AmoebaColours, AGrowingColourRemovesTheOtherAtOnceAndPutsItsOwnDropThere) {
    fixture::Scene s(scene({"####", "#  #", "####"}, "set const_amoba_grow_speed 1\nput o_amoba_blue 1 1 grow=1\n"
                                                      "put o_amoba_green 2 1 grow=30000\n"));
    settle(s);
    game::Thing* blue = s.at(1, 1);
    const engine::Handle green = s.at(2, 1)->handle;
    while (next_way(s) != 0) {  // until the blue amoeba draws its right
        s.ticks(1);
        ASSERT_EQ(s.kind_at(2, 1), "o_amoba_green");
    }
    s.ticks(1);
    EXPECT_EQ(s->get(green), nullptr);  // removed at once, leaving nothing
    EXPECT_EQ(s.kind_at(2, 1), "o_amoba_drop_blue");
    EXPECT_EQ(s.at(2, 1)->die_when_surrounded, blue->die_when_surrounded);
    EXPECT_EQ(count(s, "gem_emerald"), 0u);
    s.ticks(1);
    EXPECT_EQ(s.kind_at(2, 1), "o_amoba_blue");
}

TEST(AmoebaColours, ADropCarriesTheLowCounterOfAnEnclosedGrower) {
    // Blue amoeba enclosed by green: its counter sinks, and the drop it puts
    // where it eats the green starts with that low counter.
    fixture::Scene s(scene({"#####", "#ggg#", "#gug#", "#ggg#", "#####"},
                           colours));
    settle(s);
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r) s.at(c, r)->grow = 30000;
    s.ticks(20);
    game::Thing* blue = s.at(2, 2);
    ASSERT_EQ(blue->die_when_surrounded, 30);
    blue->grow = 1;
    const Cell target = way_from_centre[next_way(s)];
    s.ticks(1);
    EXPECT_EQ(s.kind_at(target.c, target.r), "o_amoba_drop_blue");
    EXPECT_EQ(s.at(target.c, target.r)->die_when_surrounded, 29);
}

TEST(AmoebaCreatures, ABugDiesNextToRestingAmoebaButNotNextToAFallingDrop) {
    // The bug is held still; a drop falls down the shaft beside it and lands
    // next to it.
    fixture::Scene s(scene({"####", "# ##", "# ##", "# <#", "####"}, "put o_amoba_drop 1 1\n"));
    settle(s);
    game::Thing* bug = s.at(2, 3);
    s->set_dirty(*bug, 1000);
    game::Thing* drop = s.at(1, 1);
    bool landed_before = false;
    for (int t = 0; t < 6; ++t) {
        s.ticks(1);
        if (s->timer_left(*bug, 11) > 0) {
            EXPECT_EQ(drop->falling, 0);
            EXPECT_EQ(s.at(1, 3), drop);
            break;
        }
        EXPECT_FALSE(landed_before) << "the bug lived through a tick after the drop had landed beside it";
        landed_before = drop->falling == 0;
    }
    EXPECT_EQ(s->timer_left(*bug, 11), 1);
}

TEST(AmoebaCreatures, OnlyOrthogonalRestingAmoebaKillsAndOnlyCreaturesThatHateIt) {
    struct Case {
        std::vector<std::string> rows;
        int col, row;
        bool dies;
    };
    const Case cases[] = {
        {{"#####", "#a<##", "#####"}, 2, 1, true},        // bug beside amoeba
        {{"#####", "#a{##", "#####"}, 2, 1, true},        // butterfly beside amoeba
        {{"#####", "##a##", "##<##", "#####"}, 2, 2, true},  // amoeba above
        {{"#####", "#a###", "##<##", "#####"}, 2, 2, false},  // diagonal
        {{"#####", "#am##", "#####"}, 2, 1, false},       // the mole does not hate it
        {{"#####", "#aA##", "#####"}, 2, 1, false},       // nor does the alien
    };
    for (const Case& c : cases) {
        // The check is made also for an element that has acted, so the
        // first tick, which moves nothing, already makes it.
        fixture::Scene s(scene(c.rows));
        game::Thing* creature = s.at(c.col, c.row);
        s.ticks(1);
        EXPECT_EQ(s->timer_left(*creature, 11) == 1, c.dies) << s.rows_text();
    }
}

}  // namespace
